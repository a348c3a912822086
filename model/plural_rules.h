// Which plural category a number takes in a language, and which way the
// language is written, and how it writes a whole number: CLDR's rules, as
// ICU holds them. The one place the library asks ICU, so that a build
// without ICU replaces one file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "plural_categories.h"

namespace LanguageFile {

// The categories the language's numbers fall into, in the order of
// kPluralCategories ("one", "other" for en; "other" alone for zh; all six
// for ar). A locale ICU does not know gives its root rules: "other" alone.
// Locale names as language files write them: "de", "zh_CN", "sr_Latn_RS"
// ("-" is taken for "_").
std::vector<PluralCategory> PluralCategoriesOf(std::string_view locale);

// The category of the whole number n in the language (1 is "one" in en,
// 22 is "two" in ar, 5 is "many" in pl).
PluralCategory PluralCategoryOf(std::string_view locale, std::int64_t n);

// The whole number in the language's digits and grouping: "1,234" in en,
// "1.234" in de, "١٬٢٣٤" in ar. Plain digits for an empty locale.
std::string FormatWholeNumber(std::string_view locale, std::int64_t n);

// True for a language written right to left (ar, he, fa, ur, ...).
bool IsRightToLeft(std::string_view locale);

}  // namespace LanguageFile
