// The title of the language menu LanguageSwitcher::languageMenu makes, in
// the language of a locale: a program with no translation of its own for
// it still shows its users "Language" in their language.
#pragma once

#include <QString>
#include <string>

namespace ml::detail {

// "&Language" in the locale's language ("de_AT": "&Sprache"); English for a
// language the table lacks.
QString languageMenuTitle(const std::string& locale);

}  // namespace ml::detail
