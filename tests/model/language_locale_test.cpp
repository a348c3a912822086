// Which language a language file stands for: its header's Locale, else the
// one its charset names.
#include <gtest/gtest.h>

#include <string>

#include "LanguageFileRules.h"

namespace {

struct LocaleCase {
  const char* localeKey;
  const char* charsetName;
  const char* expected;
};

TEST(LanguageLocale, FromTheLocaleKeyElseFromTheCharset) {
  const LocaleCase cases[] = {
      {"", "GB2312_CHARSET", "zh_CN"},   {"", "CHINESEBIG5_CHARSET", "zh_TW"}, {"", "SHIFTJIS_CHARSET", "ja"},
      {"", "HANGEUL_CHARSET", "ko"},     {"", "RUSSIAN_CHARSET", "ru"},        {"", "GREEK_CHARSET", "el"},
      {"", "TURKISH_CHARSET", "tr"},     {"", "HEBREW_CHARSET", "he"},         {"", "ARABIC_CHARSET", "ar"},
      {"", "THAI_CHARSET", "th"},        {"", "VIETNAMESE_CHARSET", "vi"},
      // Charsets of no one language, and the neutral ones: no locale.
      {"", "EASTEUROPE_CHARSET", ""},    {"", "BALTIC_CHARSET", ""},           {"", "ANSI_CHARSET", ""},
      {"", "DEFAULT_CHARSET", ""},       {"", "OEM_CHARSET", ""},              {"", "100", ""},
      // The key wins over the charset, whatever that says.
      {"de", "GB2312_CHARSET", "de"},    {"zh_TW", "ANSI_CHARSET", "zh_TW"},   {"pt_BR", "BALTIC_CHARSET", "pt_BR"},
  };
  for (const LocaleCase& c : cases) {
    const TFontCharset charset = LanguageFile::CharsetFromName(c.charsetName);
    EXPECT_EQ(LanguageFile::LanguageLocale(c.localeKey, charset), c.expected)
        << "Locale=" << c.localeKey << " FontCharset=" << c.charsetName;
  }
}

}  // namespace
