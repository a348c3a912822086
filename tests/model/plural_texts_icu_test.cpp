// Plural texts: the variant a number picks in the file's language, the
// fallbacks when it is missing, tr()'s count put in, and the variants a
// section's keys give.
#include "plural_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LanguageFileRules.h"
#include "file_content.h"
#include "ini_document.h"
#include "inifiles.h"
#include "plural_cases.h"
#include "plural_rules.h"
#include "test_files.h"

namespace LF = LanguageFile;

namespace {
using LF::PluralCategory;

TEST(PluralText, EachLanguagePicksItsVariant) {
  for (const PluralCase& c : kPluralCases) {
    const TIniFile ini = LF::Open(PluralFixture(c.file));
    for (std::size_t i = 0; i < kPluralNumbers.size(); ++i) {
      EXPECT_EQ(LF::PluralText(ini, "files", kPluralNumbers[i]), c.texts[i]) << c.file << " " << kPluralNumbers[i];
    }
  }
}

TEST(PluralText, FallsBackToOtherThenToThePlainEntry) {
  TempFolder folder;
  const std::string file = folder.Write(
      "ru.lg", {"[General]", "Locale=ru", "Escapes=1", "[Strings]", "apples[one]=%n яблоко", "apples[many]=",
                "apples[other]=%n яблока", "pears=%n груш", "pears[few]=", "plums[one]=одна слива",
                "lines[other]=%n\\nстрок", "bad[one]=\\q"});
  const TIniFile ini = LF::Open(file);
  const struct {
    const char* id;
    long long n;
    const char* text;
  } cases[] = {
      {"apples", 1, "1 яблоко"},
      {"apples", 21, "21 яблоко"},  // ru: 21 is "one"
      {"apples", 5, "5 яблока"},    // "many" is empty: not translated, "other" stands in
      {"APPLES", 3, "3 яблока"},    // no "few": "other"; identifiers ignore A-Z case
      {"pears", 3, "3 груш"},       // neither "few" nor "other": the plain entry
      {"plums", 5, ""},             // nothing for "many"
      {"lines", 2, "2\nстрок"},     // escapes resolved
      {"bad", 1, ""},               // a bad escape reads as empty
      {"missing", 1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LF::PluralText(ini, c.id, c.n), c.text) << c.id << " " << c.n;
}

TEST(PluralText, TheLanguageComesFromLocaleElseFromTheCharset) {
  TempFolder folder;
  // No Locale: HEBREW_CHARSET names he, whose "two" holds 2.
  const TIniFile hebrew = LF::Open(folder.Write(
      "he.lg", {"[General]", "FontCharset=HEBREW_CHARSET", "[Strings]", "days[two]=יומיים", "days[other]=%n ימים"}));
  EXPECT_EQ(LF::LocaleOfFile(hebrew), "he");
  EXPECT_EQ(LF::PluralText(hebrew, "days", 2), "יומיים");
  EXPECT_EQ(LF::PluralText(hebrew, "days", 3), "3 ימים");
  // Neither: no language, so every number takes "other".
  const TIniFile unknown = LF::Open(folder.Write(
      "x.lg", {"[General]", "FontCharset=ANSI_CHARSET", "[Strings]", "days[one]=%n day", "days[other]=%n days"}));
  EXPECT_EQ(LF::LocaleOfFile(unknown), "");
  EXPECT_EQ(LF::PluralText(unknown, "days", 1), "1 days");
}

TEST(PluralText, AFileAndItsDocumentTellTheSameLanguage) {
  // The header read through TIniFile and straight from the parsed text, as
  // the Qt layer and lgtool read it: one rule, escapes included.
  const struct {
    const char* header;
    const char* locale;
  } cases[] = {
      {"Locale=de_DE\r\n", "de_DE"},
      {"Escapes=1\r\nLocale=pt\\u005fBR\r\n", "pt_BR"},
      {"FontCharset=HEBREW_CHARSET\r\n", "he"},
      {"Locale=\r\nFontCharset=GB2312_CHARSET\r\n", "zh_CN"},
      {"", "zh_CN"},
  };
  TempFolder folder;
  for (const auto& c : cases) {
    const std::string file = folder.WriteBytes("header.lg", std::string("[General]\r\n") + c.header);
    EXPECT_EQ(LF::LocaleOfFile(LF::Open(file)), c.locale) << c.header;
    EXPECT_EQ(LF::LocaleOfFile(IniDocument(ReadFileContent(file).value())), c.locale) << c.header;
  }
}

TEST(PutCount, PlainAndLocalDigits) {
  const struct {
    const char* text;
    long long n;
    const char* locale;
    const char* expected;
  } cases[] = {
      {"%n of %n", 1234, "en", "1234 of 1234"},
      {"%Ln files", 1234, "en", "1,234 files"},
      {"%Ln Dateien", 1234567, "de", "1.234.567 Dateien"},
      {"%Ln ملف", 1234, "ar", "١٬٢٣٤ ملف"},
      {"%Ln", 1234, "", "1234"},
      {"%n below zero", -3, "en", "-3 below zero"},
      // Other placeholders, a lone "%" and printf's "%%" stay as written.
      {"%1: %n (100%, %%n)", 7, "en", "%1: 7 (100%, %%n)"},
      {"no count", 7, "en", "no count"},
  };
  for (const auto& c : cases) EXPECT_EQ(LF::PutCount(c.text, c.n, c.locale), c.expected) << c.text;
}

TEST(PluralRules, CategoriesThatHoldOneNumberAlone) {
  const struct {
    const char* locale;
    PluralCategory category;
    bool one;
  } cases[] = {
      {"en", PluralCategory::One, true},   {"en", PluralCategory::Other, false}, {"ar", PluralCategory::Zero, true},
      {"ar", PluralCategory::Two, true},   {"ar", PluralCategory::Few, false},   {"ru", PluralCategory::One, false},
      {"pl", PluralCategory::One, true},   {"pl", PluralCategory::Few, false},   {"sl", PluralCategory::Two, false},
      {"fr", PluralCategory::Many, false}, {"zh", PluralCategory::One, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LF::HoldsOneNumberOnly(c.locale, c.category), c.one)
        << c.locale << " " << LF::PluralCategoryName(c.category);
  }
}

TEST(PluralTextKeys, GroupsTheVariantsOfEachIdentifier) {
  LF::PluralTextKeys keys;
  for (const char* key : {"Message", "files[other]", "Files[ONE]", "files[one]", "dirs[many]", "files[lots]", "[one]",
                          "dirs"}) {
    keys.Add(key);
  }
  ASSERT_EQ(keys.Texts().size(), 2u);
  EXPECT_EQ(keys.Texts()[0].id, "files");
  EXPECT_EQ(keys.Texts()[0].categories, (std::vector<PluralCategory>{PluralCategory::One, PluralCategory::Other}));
  EXPECT_EQ(keys.Texts()[1].id, "dirs");
  ASSERT_NE(keys.Find("FILES"), nullptr);
  EXPECT_TRUE(keys.Find("FILES")->Has(PluralCategory::Other));
  EXPECT_FALSE(keys.Find("FILES")->Has(PluralCategory::Few));
  EXPECT_EQ(keys.Find("Message"), nullptr);
}

}  // namespace
