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
  };
  for (const auto& c : cases) EXPECT_EQ(Encoding::IsValidUtf8(c.bytes), c.valid) << c.label;
}

}  // namespace
