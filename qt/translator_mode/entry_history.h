// Saving one entry into the current language file, and undoing the last
// few saves. Each save reads the file as it is on disk now and replaces it
// in one step under the file's lock (TIniFile's save): another program's
// change meanwhile is kept, and only this one entry changes. A change to
// the same entry (since the editor read it, or since the save an undo
// would take back) is a conflict: nothing is written, and the caller is
// told both texts, to ask which one stays.
#pragma once

#include <QString>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "shown_text.h"

namespace ml::translator {

class EntryHistory {
 public:
  // How many saves can be undone.
  static constexpr std::size_t kDepth = 20;

  // What a save or an undo did.
  struct Outcome {
    QString error;  // why nothing was written; empty when it was
    // A conflict: the entry as it is in the file now (nothing: no entry),
    // which another program wrote; error tells both texts.
    bool conflict = false;
    std::optional<std::string> inFile;
    std::optional<std::string> ours;  // what would have been written (nothing: the entry removed)
    std::string key;                  // the entry in conflict
    bool ok() const { return error.isEmpty(); }
  };

  // The value stored for the key, exactly; nothing without one (or no file).
  static std::optional<std::string> stored(const QString& file, const ShownText& text);

  // Writes the text into the entry of the file, if the entry is still as
  // `expected` (as read when the editor opened); else a conflict.
  Outcome save(const QString& file, const ShownText& text, const std::string& translation,
               const std::optional<std::string>& expected);
  // The same for several entries of the text at once (a plural text's
  // variants): all are written in one save, or none; one undo takes all
  // back.
  struct Change {
    std::string key;
    std::string translation;
    std::optional<std::string> expected;
  };
  Outcome save(const QString& file, const ShownText& text, const std::vector<Change>& changes);
  // The save's mark was written (a state entry of the file, in its own
  // step after the text): the last save's undo puts the state entries
  // back as they were before it, under the same conflict rules.
  void markWritten();
  bool canUndo() const { return !saves_.empty(); }
  // The last save's key; empty when there is none.
  QString lastKey() const;
  // Puts back the entry as it was before the last save (removing it when
  // there was none) in that save's file, which must be the current one,
  // and shows the text the object showed before. When the entry changed
  // since that save: a conflict, unless overwrite (the translator chose
  // to put back the old text over the other one).
  Outcome undo(const QString& currentFile, TextSource& source, bool overwrite = false);

 private:
  struct Entry {
    std::string key;
    std::optional<std::string> before;    // the value stored; nothing: no entry
    std::string written;                  // the value the save stored
    std::optional<std::string> stateBefore;   // its state entry before the save; nothing: none
    std::optional<std::string> stateWritten;  // its state entry after the save and its mark
  };
  struct Save {
    QString file;
    ShownText text;                       // the object, and what it showed before
    std::vector<Entry> entries;
    bool sectionExisted = true;
    bool stateSectionExisted = true;
  };
  std::deque<Save> saves_;
};

}  // namespace ml::translator
