// Escapes of values and of translation-context keys: every text comes back
// exactly, nothing that would end a line or hide from a reader is written
// as it is, and each bad escape is named with its place.
#include "text_escapes.h"

#include <gtest/gtest.h>

#include <string>

namespace LF = LanguageFile;
using namespace std::string_literals;

namespace {

const std::string kHostileTexts[] = {
    "",
    "plain text",
    "two\nlines",
    "CR LF\r\nand a lone\rCR",
    "\ttab at the start and at the end\t",
    "  blanks around  ",
    "C:\\temp\\new",
    "a literal \\n is no line break",
    "\\",
    "ends in a backslash\\",
    "\u200Fright-to-left mark and \u202Bembedding\u202C",
    "line\u2028separator",
    "NUL \0 and DEL \x7F and NEL \xC2\x85"s,
    "emoji 😀 and a tag \xF3\xA0\x81\x81",
    "\\u0041 is not A here",
    // Found by fuzz_inifile: bytes that are no UTF-8 (here an overlong form
    // of U+0016, a lone byte, a surrogate) pass as they are, not as the
    // character they seem to encode.
    "overlong \xC0\x96, lone \xFF, surrogate \xED\xA0\x80",
};

TEST(TextEscapes, EveryTextComesBackAndNoWrittenFormHoldsAControlCharacter) {
  for (const std::string& text : kHostileTexts) {
    SCOPED_TRACE(text);
    const std::string escaped = LF::Escape(text);
    for (const char c : escaped) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F) << escaped;
    EXPECT_EQ(escaped.find("\u200F"), std::string::npos);
    EXPECT_EQ(LF::EscapeProblem(escaped), "");
    EXPECT_EQ(LF::Unescape(escaped), text);
  }
}

TEST(TextEscapes, WrittenForms) {
  EXPECT_EQ(LF::Escape("a\r\nb\\c\td\u200Fe"), "a\\r\\nb\\\\c\\td\\u200Fe");
  EXPECT_EQ(LF::Escape("x\xF3\xA0\x81\x81"), "x\\U000E0041");
  // Text that needs nothing is left as it is, letters of any script too.
  EXPECT_EQ(LF::Escape("Größe «100 %» 文件 مرحبا"), "Größe «100 %» 文件 مرحبا");
  EXPECT_EQ(LF::Escape("a=b|c[d]", "=|["), "a\\u003Db\\u007Cc\\u005Bd]");
  EXPECT_EQ(LF::Unescape("\\u0041\\u00e9\\U0001F600"), "Aé😀");
  EXPECT_TRUE(LF::NeedsEscapes("a\nb"));
  EXPECT_TRUE(LF::NeedsEscapes("a\rb"));
  EXPECT_FALSE(LF::NeedsEscapes("tab\tand \\ backslash"));
}

TEST(TextEscapes, BadEscapesAreNamedWithTheirPlace) {
  const struct {
    const char* escaped;
    const char* problem;
  } cases[] = {
      {"ends in \\", "a \"\\\" at the end, escaping nothing"},
      {"\\q", "unknown escape \"\\q\" at character 1"},
      {"ab\\x41", "unknown escape \"\\x\" at character 3"},
      {"\\é", "unknown escape \"\\é\" at character 1"},
      {"\\u12", "\"\\u12\" at character 1 needs four hexadecimal digits"},
      {"x\\u12G4", "\"\\u12\" at character 2 needs four hexadecimal digits"},
      {"\\uD800", "\"\\uD800\" at character 1 is a surrogate, no character"},
      {"\\U0001F60", "\"\\U0001F60\" at character 1 needs eight hexadecimal digits"},
      {"\\U00110000", "\"\\U00110000\" at character 1 is beyond U+10FFFF, no character"},
      {"ok \\n then \\z", "unknown escape \"\\z\" at character 12"},
      {"日本\\q", "unknown escape \"\\q\" at character 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.escaped);
    EXPECT_EQ(LF::Unescape(c.escaped), std::nullopt);
    EXPECT_EQ(LF::EscapeProblem(c.escaped).rfind(c.problem, 0), 0u) << LF::EscapeProblem(c.escaped);
  }
}

}  // namespace
