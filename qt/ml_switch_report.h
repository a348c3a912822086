// ml::SwitchReport: what a switch did to the texts windows showed, as
// LanguageSwitcher::lastSwitchReport() and textsSwitched() give it (and
// ML_SWITCH_REPORT=1 prints to standard error after each switch).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstddef>

namespace ml {

struct SwitchReport {
  int textsRead = 0;    // non-empty texts the windows showed
  int switched = 0;     // old answers replaced by the new language's
  int alreadyNew = 0;   // showing a new answer already (a changeEvent set it)
  // A text left as it was, and why.
  struct Left {
    enum class Reason {
      Ambiguous,  // several messages fit and no class chooses among them
      Glued,      // the program glued answers to other pieces of text
    };
    Reason reason;
    QString window;  // its class, and object name where it has one
    QString owner;   // the class of the object showing it
    QString what;    // which of its texts ("text", "toolTip", "item 3,0")
    QString text;
    QStringList contexts;  // the tr() contexts that fit, for Ambiguous
  };
  static constexpr int kMaxListed = 500;
  QList<Left> left;           // the first kMaxListed
  int leftNotListed = 0;      // more of them
  int cellsNotRead = 0;       // item-model cells past the walk's bound
  std::size_t answersNotNoted = 0;  // asks the full answer notes did not note
  // The program's own translators (their .qm files): superseded, or
  // removed where asked for.
  QStringList programTranslators;
  bool programTranslatorsRemoved = false;
  bool off = false;           // the switcher does not set shown texts (setSwitchShownTexts)

  // A few lines for a person.
  QString toText() const;
};

}  // namespace ml
