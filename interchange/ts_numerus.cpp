#include "ts_numerus.h"

#include <array>

#include "plural_rules.h"
#include "sysutils.h"

namespace LF = LanguageFile;

std::vector<LF::PluralCategory> TsNumerusCategories(std::string_view locale) {
  const std::string_view language = locale.substr(0, locale.find_first_of("_-"));
  if (SameText(language, "lv")) return {LF::PluralCategory::One, LF::PluralCategory::Other, LF::PluralCategory::Zero};
  // Below a thousand every category Qt's rules know shows up; CLDR's "many"
  // of a million in French, Spanish or Italian is none of Qt's.
  std::array<bool, LF::kPluralCategories.size()> taken{};
  for (int n = 0; n < 1000; ++n) taken[static_cast<std::size_t>(LF::PluralCategoryOf(locale, n))] = true;
  std::vector<LF::PluralCategory> categories;
  for (const LF::PluralCategory category : LF::kPluralCategories) {
    if (taken[static_cast<std::size_t>(category)]) categories.push_back(category);
  }
  return categories;
}
