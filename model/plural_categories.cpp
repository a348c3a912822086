/*
 * Turns plural categories into their names and back; the lookup by name and the joined list both
 * go through the one name table.
 */
#include "plural_categories.h"

#include "sysutils.h"

namespace LanguageFile {

namespace {
// Indexed by the enumerator's value, so the order here must stay that of PluralCategory.
constexpr std::string_view kNames[] = {"zero", "one", "two", "few", "many", "other"};
}  // namespace

std::string_view PluralCategoryName(PluralCategory category) { return kNames[static_cast<int>(category)]; }

std::optional<PluralCategory> PluralCategoryNamed(std::string_view name) {
  for (const PluralCategory category : kPluralCategories) {
    if (SameText(name, PluralCategoryName(category))) return category;
  }
  return std::nullopt;
}

std::string PluralCategoryNames(std::span<const PluralCategory> categories) {
  std::string list;
  for (const PluralCategory category : categories) {
    list.append(list.empty() ? "" : ", ").append(PluralCategoryName(category));
  }
  return list;
}

}  // namespace LanguageFile
