// CLDR's plural categories and writing direction, as language files use them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plural_rules.h"

namespace {
using LanguageFile::PluralCategory;
constexpr auto Zero = PluralCategory::Zero, One = PluralCategory::One, Two = PluralCategory::Two,
               Few = PluralCategory::Few, Many = PluralCategory::Many, Other = PluralCategory::Other;

struct LanguageCase {
  const char* locale;
  // Compared as a whole vector, so the order counts as well as the members: a row lists its
  // categories in the order PluralCategoriesOf returns them.
  std::vector<PluralCategory> categories;
  // The categories of 0, 1, 2, 5, 11, 22, 101.
  std::vector<PluralCategory> ofNumbers;
};

TEST(PluralRules, CategoriesOfNumbersByLanguage) {
  // Column i here belongs to ofNumbers[i] in each row, and the loop reads that without a bounds
  // check. A number added here needs a category added to all the rows, or the read runs past their
  // end.
  const long long numbers[] = {0, 1, 2, 5, 11, 22, 101};
  // Polish shows the split best: 22 is Few but 11 is Many, and 101 is Many because One there is 1
  // alone. In pt-BR 0 is One too, and Many is listed though none of these numbers reaches it.
  const LanguageCase cases[] = {
      {"en", {One, Other}, {Other, One, Other, Other, Other, Other, Other}},
      {"zh_CN", {Other}, {Other, Other, Other, Other, Other, Other, Other}},
      {"ar", {Zero, One, Two, Few, Many, Other}, {Zero, One, Two, Few, Many, Many, Other}},
      {"pl", {One, Few, Many, Other}, {Many, One, Few, Many, Many, Few, Many}},
      {"pt-BR", {One, Many, Other}, {One, One, Other, Other, Other, Other, Other}},
  };
  for (const LanguageCase& c : cases) {
    EXPECT_EQ(LanguageFile::PluralCategoriesOf(c.locale), c.categories) << c.locale;
    for (std::size_t i = 0; i < std::size(numbers); ++i) {
      EXPECT_EQ(LanguageFile::PluralCategoryOf(c.locale, numbers[i]), c.ofNumbers[i])
          << c.locale << " " << numbers[i];
    }
  }
}

TEST(PluralRules, AnUnknownOrEmptyLocaleHasOtherAlone) {
  for (const char* locale : {"", "xx", "not a locale"}) {
    EXPECT_EQ(LanguageFile::PluralCategoriesOf(locale), std::vector<PluralCategory>{Other}) << locale;
    // 1 would be One under English rules, so Other here shows that an unknown locale doesn't
    // borrow them.
    EXPECT_EQ(LanguageFile::PluralCategoryOf(locale, 1), Other) << locale;
  }
}

TEST(PluralRules, RightToLeftLanguages) {
  for (const char* locale : {"ar", "he", "fa", "ur", "ar_EG", "he_IL"}) EXPECT_TRUE(LanguageFile::IsRightToLeft(locale)) << locale;
  for (const char* locale : {"", "en", "de", "zh_CN", "ja", "ru", "xx"}) {
    EXPECT_FALSE(LanguageFile::IsRightToLeft(locale)) << locale;
  }
}
}  // namespace
