/*
 * Maps a locale to the way gettext and Qt number its plural forms, and tells whether two
 * Plural-Forms texts agree. The rows sit in one table built on first use. A lookup tries the full
 * locale, then the part before its first separator, and returns a pointer into that table or null.
 * The PO reader compares a file's own formula with the row's before it uses the row's form
 * numbers.
 */
#include "plural_forms.h"

#include <algorithm>

namespace {
using LanguageFile::PluralCategory;
constexpr PluralCategory Zero = PluralCategory::Zero, One = PluralCategory::One, Two = PluralCategory::Two,
                         Few = PluralCategory::Few, Many = PluralCategory::Many, Other = PluralCategory::Other;

// gettext's formulas (its manual's "Plural forms" and msginit's table),
// and what CLDR, as ICU holds it, calls the numbers each form takes. A
// test compiles each row with msgfmt and lrelease and asks Python's
// gettext and Qt's translator which form each number gets.
constexpr const char* kOneForm = "nplurals=1; plural=0;";
constexpr const char* kOneAlone = "nplurals=2; plural=(n != 1);";
// n > 1 is false for 0 as well as for 1, so both take form 0; under kOneAlone 0 takes form 1.
constexpr const char* kZeroAndOne = "nplurals=2; plural=(n > 1);";
// Example: 21 takes form 0 and 22 form 1, but 11 and 12 both take form 2, because the n%100 tests
// keep them out of the first two.
constexpr const char* kRussian =
    "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";
constexpr const char* kCzech = "nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;";

// A row's forms[i] must be the category of number i in its formula, since users pair the two by
// index alone. The table is static and const, so pointers to its rows stay valid after the call.
const std::vector<PluralForms>& Table() {
  static const std::vector<PluralForms> table = {
      {"ja", kOneForm, {Other}, {}},
      {"ko", kOneForm, {Other}, {}},
      {"th", kOneForm, {Other}, {}},
      {"vi", kOneForm, {Other}, {}},
      {"zh", kOneForm, {Other}, {}},
      {"bg", kOneAlone, {One, Other}, {}},
      {"da", kOneAlone, {One, Other}, {}},
      {"de", kOneAlone, {One, Other}, {}},
      {"el", kOneAlone, {One, Other}, {}},
      {"en", kOneAlone, {One, Other}, {}},
      {"eo", kOneAlone, {One, Other}, {}},
      {"es", kOneAlone, {One, Other}, {}},
      {"et", kOneAlone, {One, Other}, {}},
      {"fi", kOneAlone, {One, Other}, {}},
      {"fo", kOneAlone, {One, Other}, {}},
      {"he", kOneAlone, {One, Other}, {}},
      {"hu", kOneAlone, {One, Other}, {Other}},
      {"it", kOneAlone, {One, Other}, {}},
      {"nb", kOneAlone, {One, Other}, {}},
      {"nl", kOneAlone, {One, Other}, {}},
      {"nn", kOneAlone, {One, Other}, {}},
      {"no", kOneAlone, {One, Other}, {}},
      {"pt", kOneAlone, {One, Other}, {}},  // ICU's "pt" takes 0 as "one", gettext's as plural
      {"sv", kOneAlone, {One, Other}, {}},
      {"tr", kOneAlone, {One, Other}, {Other}},
      {"fr", kZeroAndOne, {One, Other}, {}},
      {"pt_BR", kZeroAndOne, {One, Other}, {}},
      {"lv", "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n != 0 ? 1 : 2);", {One, Other, Zero}, {}},
      {"ga", "nplurals=3; plural=n==1 ? 0 : n==2 ? 1 : 2;", {One, Two, Other}, {}},
      {"ro", "nplurals=3; plural=n==1 ? 0 : (n==0 || (n%100 > 0 && n%100 < 20)) ? 1 : 2;", {One, Few, Other}, {}},
      {"lt", "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && (n%100<10 || n%100>=20) ? 1 : 2);",
       {One, Few, Other}, {}},
      {"be", kRussian, {One, Few, Many}, {}},
      {"ru", kRussian, {One, Few, Many}, {}},
      {"uk", kRussian, {One, Few, Many}, {}},
      {"hr", kRussian, {One, Few, Other}, {}},
      {"sr", kRussian, {One, Few, Other}, {}},
      {"cs", kCzech, {One, Few, Other}, {}},
      {"sk", kCzech, {One, Few, Other}, {}},
      {"pl", "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
       {One, Few, Many}, {}},
      {"sl", "nplurals=4; plural=(n%100==1 ? 0 : n%100==2 ? 1 : n%100==3 || n%100==4 ? 2 : 3);",
       {One, Two, Few, Other}, {}},
      {"ar",
       "nplurals=6; plural=n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5;",
       {Zero, One, Two, Few, Many, Other}, {}},
  };
  return table;
}

// "pt-BR" and "pt_br" name "pt_BR".
bool SameLocale(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The separators are made alike first: the | 0x20 below folds the case of ASCII letters but
    // leaves '-' and '_' different.
    const char x = a[i] == '-' ? '_' : a[i], y = b[i] == '-' ? '_' : b[i];
    if ((x | 0x20) != (y | 0x20)) return false;
  }
  return true;
}

// Blanks go first, so that a ";" with a space or line end after it still counts as final. Inner
// ones stay: "nplurals=1; plural=0; " becomes "nplurals=1;plural=0".
std::string WithoutBlanks(std::string_view formula) {
  std::string out;
  for (const char c : formula) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') out += c;
  }
  while (!out.empty() && out.back() == ';') out.pop_back();
  return out;
}

}  // namespace

const PluralForms* PluralFormsOf(std::string_view locale) {
  const auto find = [](std::string_view name) -> const PluralForms* {
    const auto& table = Table();
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const PluralForms& row) { return SameLocale(row.language, name); });
    return found == table.end() ? nullptr : &*found;
  };
  if (locale.empty()) return nullptr;
  // The whole locale goes first: cut to "pt", "pt_BR" would get a formula that puts 0 in the other
  // form.
  if (const PluralForms* exact = find(locale)) return exact;
  // The cut is at the first separator, so "zh_Hant_TW" is looked up as "zh".
  return find(locale.substr(0, locale.find_first_of("_-")));
}

// Compares the texts, not their meaning: "plural=n != 1" and "plural=(n != 1)" differ by their
// parentheses.
bool SamePluralFormula(std::string_view a, std::string_view b) { return WithoutBlanks(a) == WithoutBlanks(b); }
