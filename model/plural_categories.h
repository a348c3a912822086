// The plural categories of Unicode's CLDR: each language sorts numbers into
// some of these ("one" and "other" for English, all six for Arabic), and a
// plural text has one variant per category its language uses.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace LanguageFile {

enum class PluralCategory { Zero, One, Two, Few, Many, Other };

inline constexpr std::array<PluralCategory, 6> kPluralCategories = {
    PluralCategory::Zero, PluralCategory::One,  PluralCategory::Two,
    PluralCategory::Few,  PluralCategory::Many, PluralCategory::Other,
};

// "zero", "one", "two", "few", "many", "other".
std::string_view PluralCategoryName(PluralCategory category);
// The category of that name, A-Z case ignored (keys of a language file
// compare so); nothing for any other text.
std::optional<PluralCategory> PluralCategoryNamed(std::string_view name);
// The names joined for a message: "one, few, many"; every category's when
// none is given.
std::string PluralCategoryNames(std::span<const PluralCategory> categories = kPluralCategories);

}  // namespace LanguageFile
