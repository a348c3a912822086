// The translator mode's own texts, from language files of its own built
// into the library (languages/*.lg): Chinese while the program shows a
// Chinese file, else English. Its windows are named after their sections.
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <string_view>

class IniDocument;
class QWidget;

namespace ml::translator {

class ModeTexts {
 public:
  ModeTexts();
  ~ModeTexts();
  // Takes the language of the program's current file (its header's Locale).
  void chooseFor(const QString& programFile);
  // Gives the window its section's texts.
  void apply(QWidget* window) const;
  // The free string of that identifier ([Strings]).
  QString text(const char* id) const;
  // What a check of lgtool finds, in the mode's language ([Checks]); empty
  // where the file does not say (English: the check's own message).
  QString checkReason(std::string_view check) const;

 private:
  std::string name_;
  std::shared_ptr<const IniDocument> document_;
};

}  // namespace ml::translator
