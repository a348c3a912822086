// Saving one entry into the current language file, and undoing the last
// few saves. Each save reads the file as it is on disk now and replaces it
// in one step under the file's lock (TIniFile's save): another program's
// change meanwhile is kept, and only this one entry changes.
#pragma once

#include <QString>
#include <deque>
#include <optional>
#include <string>

#include "shown_text.h"

namespace ml::translator {

class EntryHistory {
 public:
  // How many saves can be undone.
  static constexpr std::size_t kDepth = 20;

  // Writes the text into the entry of the file; the reason it could not,
  // with the file left as it was, or empty.
  QString save(const QString& file, const ShownText& text, const std::string& translation);
  bool canUndo() const { return !saves_.empty(); }
  // The last save's key; empty when there is none.
  QString lastKey() const;
  // Puts back the entry as it was before the last save (removing it when
  // there was none) in that save's file, which must be the current one,
  // and shows the text the object showed before.
  QString undo(const QString& currentFile, TextSource& source);

 private:
  struct Save {
    QString file;
    ShownText text;                       // the object, and what it showed before
    std::optional<std::string> before;    // the value stored; nothing: no entry
    bool sectionExisted = true;
  };
  std::deque<Save> saves_;
};

}  // namespace ml::translator
