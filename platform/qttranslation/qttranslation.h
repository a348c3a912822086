// The texts Qt draws itself (file dialog labels, message box buttons, the
// edit fields' context menu) in the language of the window: one of Qt's own
// translations, installed for the whole application and replaced at the
// next language switch.
#pragma once

#include <string>

namespace QtTranslation {

// Installs Qt's translation for the locale ("zh_CN", "de"; "de_AT" falls
// back to "de") in place of the one installed before. An empty locale, a
// locale Qt has no translation for, or no running application removes the
// one installed, so Qt's English shows. True when one is installed now.
// The translations of the last few locales stay loaded (and a locale Qt has
// none for is remembered), so switching back reads no file again.
// The catalogue is that of one Qt module: "qtbase" (widgets, dialogs,
// standard buttons), "qtdeclarative" (Qt Quick's own texts); each is
// installed and replaced on its own.
inline constexpr const char* kQtBase = "qtbase";
bool Use(const std::string& locale, const std::string& catalogue = kQtBase);

// The locale Use was last given with success for the catalogue; empty
// while none is installed.
std::string Installed(const std::string& catalogue = kQtBase);

// True when the text is one of Qt's own (its widgets' and dialogs' texts,
// which Qt's translations hold), as one of Qt's translations tells:
// German's, else the first Qt has. False when Qt has none installed.
bool IsQtText(const char* context, const char* source, const char* disambiguation);

}  // namespace QtTranslation
