// Telling UTF-8 from other bytes: what decides whether a language file is
// read as UTF-8 or in a code page, and whether a PO file is taken.
#include <gtest/gtest.h>

#include <string>

#include "text_encoding.h"

namespace {

TEST(Utf8Validation, WellFormedSequencesOnly) {
  const struct {
    const char* label;
    std::string bytes;
    bool valid;
  } cases[] = {
      {"ascii", "plain text, longer than eight bytes", true},
      {"two bytes", "Gr\xC3\xBC\xC3\x9F" "e", true},
      {"three bytes", "\xE4\xBD\xA0\xE5\xA5\xBD", true},
      {"last character U+10FFFF", "\xF4\x8F\xBF\xBF", true},
      {"above U+10FFFF", "\xF4\x90\x80\x80", false},
      {"lead byte above F4", "\xF5\x80\x80\x80", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"last before surrogates", "\xED\x9F\xBF", true},
      {"overlong two bytes", "\xC1\xBF", false},
      {"overlong three bytes", "\xE0\x9F\xBF", false},
      {"overlong four bytes", "\xF0\x8F\xBF\xBF", false},
      {"lone continuation byte", "a\x80", false},
      {"bad byte after eight ASCII", "abcdefgh\xFF", false},
      {"bad byte among ASCII runs", "abcdefghijk\xE9lmnopqrstu", false},
      {"cut off at the end", "abc\xE4\xBD", false},
      {"continuation missing", "\xE4" "a\xA0", false},
      // Inside a run of three-byte characters, which is read a word at a time.
      {"run of three bytes", "\xE4\xBD\xA0\xE5\xA5\xBD\xE0\xA0\x80\xED\x9F\xBF!", true},
      {"surrogate in a run", "\xE4\xBD\xA0\xED\xA0\x80\xE5\xA5\xBD", false},
      {"overlong in a run", "\xE4\xBD\xA0\xE0\x9F\xBF\xE5\xA5\xBD", false},
      {"bad second byte in a run", "\xE4\xBD\xA0\xE5\x25\xBD\xE5\xA5\xBD", false},
      {"bad third byte in a run", "\xE4\xBD\xA0\xE5\xA5\xFD\xE5\xA5\xBD", false},
      {"four-byte character after a run", "\xE4\xBD\xA0\xF0\x9F\x98\x80", true},
  };
  for (const auto& c : cases) EXPECT_EQ(Encoding::IsValidUtf8(c.bytes), c.valid) << c.label;
}

// ASCII is skipped a word at a time up to the first other byte: a
// character or a bad byte at any place of a word is found where it is.
TEST(Utf8Validation, ACharacterAfterAnyRunOfAscii) {
  for (std::size_t ascii = 0; ascii < 20; ++ascii) {
    const std::string before(ascii, 'a'), after(ascii % 9, 'b');
    SCOPED_TRACE(ascii);
    EXPECT_TRUE(Encoding::IsValidUtf8(before + "\xC3\xBC" + after));
    EXPECT_TRUE(Encoding::IsValidUtf8(before + "\xE4\xBD\xA0" + after + "\xF0\x9F\x98\x80"));
    EXPECT_FALSE(Encoding::IsValidUtf8(before + "\xFF" + after));
    EXPECT_FALSE(Encoding::IsValidUtf8(before + "\xC3" + after + "c"));
    EXPECT_FALSE(Encoding::IsValidUtf8(before + "\xE4\xBD"));
  }
}

}  // namespace
