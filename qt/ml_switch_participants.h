// The libraries whose windows the switcher does not know by itself (Qt
// Quick windows: MultiLanguages::QtQuick) take part in every switch through
// this hook, so that the switcher and the Widgets libraries never depend on
// them. Such a library adds its participant once, when the program starts
// (Q_COREAPP_STARTUP_FUNCTION); the switcher then calls it at each switch,
// after the file's translator is installed, Qt's own translation and the
// layout direction are set and every window was sent its LanguageChange.
#pragma once

#include <QString>
#include <memory>

class IniDocument;
class QTranslator;

namespace ml {

struct ApplyOptions;

struct LanguageSwitchStep {
  QString languageFile;                         // as setLanguageFile was given it
  QString locale;                               // the file's ("ar", "zh_CN"); empty when it names none
  std::shared_ptr<const IniDocument> document;  // the file's text as read for this switch; null when it is gone
  const ApplyOptions* options = nullptr;        // the switcher's (font)
  quint64 generation = 0;                       // one more at each switch
  // The file's translator, installed; a participant that installs one of
  // Qt's catalogues installs this one again after it, so that the file is
  // asked first (a file may give Qt's own texts too).
  QTranslator* translator = nullptr;
  // The switcher's restoreFormTexts: keys the file lacks put back the texts
  // a window was made with.
  bool restoreFormTexts = false;
};

using SwitchParticipant = void (*)(const LanguageSwitchStep& step);

// Adds the participant, once however often it is added.
void addSwitchParticipant(SwitchParticipant participant);

namespace detail {
// Calls every participant, in the order they were added.
void runSwitchParticipants(const LanguageSwitchStep& step);
}  // namespace detail

}  // namespace ml
