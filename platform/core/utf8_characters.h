// Walking a UTF-8 text character by character, and how wide it shows.
#pragma once

#include <cstddef>
#include <string_view>

namespace UiText {

struct Character {
  char32_t code = 0;
  std::size_t length = 1;  // its bytes in the text
};

// The character that starts at offset (which must lie inside the text). A
// byte that starts no well-formed sequence reads as U+FFFD, alone, so a
// walk over damaged text still moves on byte by byte.
Character CharacterAt(std::string_view text, std::size_t offset);

// How many characters the text holds.
std::size_t CharacterCount(std::string_view text);

// The columns the text takes in a fixed-width rendering: wide and
// full-width characters (CJK ideographs, kana, hangul, full-width forms)
// count two, combining marks and zero-width characters none, others one.
std::size_t DisplayWidth(std::string_view text);

// True for characters that join the one before (combining marks) or take
// no room (zero-width space and joiners, the byte-order mark).
bool IsZeroWidth(char32_t c);

// True for wide and full-width characters.
bool IsWide(char32_t c);

}  // namespace UiText
