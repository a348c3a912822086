// Word lists the checks share: words most languages take over unchanged,
// and language names, which a window shows as they are (a language menu)
// or translates by meaning (the name of the language shown now).
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace TextChecks::detail {

// Lower case where the script has case.
const std::set<std::string, std::less<>>& WordsThatStay();
const std::set<std::string, std::less<>>& LanguageNames();

// True when the text, A-Z case ignored and blanks at its ends left out, is
// a language name.
bool IsLanguageName(std::string_view text);

}  // namespace TextChecks::detail
