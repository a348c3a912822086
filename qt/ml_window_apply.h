// Applying one window's section of an open language file, shared by
// applyLanguageFile and the switcher (which keeps the file parsed).
#pragma once

#include <QPointer>
#include <QString>
#include <map>
#include <optional>
#include <vector>
#include <tuple>

#include "ml_languagefile.h"
#include "ml_text_paths.h"

class QFont;
class TIniFile;

namespace ml::detail {

// The texts a window showed before language files first changed them. Kept
// so that a later file that lacks a key (or leaves it empty) puts back the
// text the window had, and the screen is the same whatever language was
// shown before. A text the program set since a file's (a changeEvent's
// tr() text) stays as the program set it.
class KeptTexts {
 public:
  void beginApply();
  // Before a file's text goes to the target: keeps what it shows now, the
  // first time only, and notes that this apply gives it a text.
  void keep(const TextTarget& target);
  // After: notes what the target shows now.
  void wrote(const TextTarget& target);
  // Puts back every kept text the current apply did not give.
  void restoreOthers();

 private:
  using Key = std::tuple<const QObject*, const IndexedList*, int, int>;
  static Key keyOf(const TextTarget& target) { return {target.object, target.list, target.property, target.index}; }
  struct Kept {
    QPointer<QObject> object;  // the key's pointer may name a new object once this one is gone
    TextTarget target;
    QString original;
    QString written;  // what the last apply or restore put there
    bool given = false;
  };
  std::map<Key, Kept> kept_;
};

// Gives the font the family and size the file's header names; false when
// it had them already.
bool takeHeaderFont(QFont& font, const TIniFile& file);

class WindowObjects;

// The texts of a section's entries as Qt strings, by the entry's place in
// the section, for one parsed file: a switcher going back and forth
// between files converts each value once.
struct ConvertedText {
  bool known = false;
  std::optional<QString> text;  // none: a bad escape
};
using SectionTexts = std::vector<ConvertedText>;

// Applies the window's section of the file (see applyLanguageFile); with
// kept, texts the file lacks go back to what the window first showed.
// What the caller keeps between applies: objects, the window's index (else
// made here); texts, the section's texts of this very file, filled as
// converted.
ApplyReport applyToWindow(QWidget* window, const TIniFile& file, const ApplyOptions& options,
                          KeptTexts* kept = nullptr, const WindowObjects* objects = nullptr,
                          SectionTexts* texts = nullptr);

}  // namespace ml::detail
