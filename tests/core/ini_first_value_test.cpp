// The scan for one value of a file read for nothing else (the charset a
// legacy file's header names) must find what the full reader finds.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ini_document.h"

TEST(IniFirstValue, FindsWhatTheReaderFinds) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* section;
    const char* key;
  } cases[] = {
      {"plain", "[General]\r\nFontCharset=GB2312_CHARSET\r\n[Form1]\r\nA=1\r\n", "General", "FontCharset"},
      {"names without case or blanks", "\xEF\xBB\xBF  [ general ]\n fontcharset = ' x '\n", " GENERAL", "FontCharset "},
      {"first of a repeated key", "[S]\rk=first\rk=second\r", "S", "k"},
      {"a repeated section is invisible", "[S]\r\na=1\r\n[T]\r\n[S]\r\nk=hidden\r\n", "S", "k"},
      {"key after the section's end", "[S]\r\n[T]\r\nk=elsewhere\r\n", "S", "k"},
      {"comment and other lines", "[S]\r\n;k=comment\r\nk\r\n  k=  v  \r\n", "S", "k"},
      {"absent section", "[T]\r\nk=v\r\n", "S", "k"},
      {"no line end at the end", "[S]\nk=\"quoted\"", "S", "k"},
      {"lines before any section", "k=loose\r\n[S]\r\n", "S", "k"},
      {"empty file", "", "S", "k"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<std::string> expected = IniDocument(c.bytes).Value(c.section, c.key);
    EXPECT_EQ(IniDocument::FirstValueIn(c.bytes, c.section, c.key), expected);
  }
  // The cases above must hold both answers, or they would test little.
  EXPECT_EQ(IniDocument::FirstValueIn(cases[0].bytes, "General", "FontCharset"), "GB2312_CHARSET");
  EXPECT_EQ(IniDocument::FirstValueIn(cases[1].bytes, "General", "FontCharset"), " x ");
  EXPECT_EQ(IniDocument::FirstValueIn(cases[3].bytes, "S", "k"), std::nullopt);
}
