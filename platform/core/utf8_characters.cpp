/*
 * Decodes UTF-8 one character at a time and measures text in characters or in display columns.
 * CharacterAt does the decoding, and both measuring loops advance by the length it returns, which
 * is at least 1, so they end even on damaged text. The width tests look the decoded code up in
 * sorted range tables.
 */
#include "utf8_characters.h"

namespace UiText {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

struct Range {
  char32_t first, last;
};

template <std::size_t N>
bool InRanges(char32_t c, const Range (&ranges)[N]) {
  for (const Range& range : ranges) {
    if (c < range.first) return false;  // the ranges are sorted
    if (c <= range.last) return true;
  }
  return false;
}

// The blocks of East Asian Wide and Fullwidth characters that UI texts use.
constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x2E80, 0x303E},   {0x3041, 0x33FF},  {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xAC00, 0xD7A3},  {0xF900, 0xFAFF},
    {0xFE30, 0xFE4F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},  {0x1F300, 0x1F64F},
    {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

// Keep both tables sorted when adding a range: InRanges stops at the first range beyond the
// character and would miss one out of place.
constexpr Range kZeroWidth[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x0610, 0x061A}, {0x064B, 0x065F},
    {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}, {0x200B, 0x200F}, {0x2060, 0x2064},
    {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF},
};
}  // namespace

// For the bytes C3 A9 the lead gives 3, and (3 << 6) | 0x29 makes U+00E9, length 2.
Character CharacterAt(std::string_view text, std::size_t offset) {
  const auto lead = static_cast<unsigned char>(text[offset]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t code = 0;
  char32_t least = 0;  // the smallest code of that length: shorter forms are overlong
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07, least = 0x10000;
  } else {
    return {kReplacement, 1};
  }
  // Checked before the loop, which would otherwise read past the end of a cut-off sequence.
  if (offset + length > text.size()) return {kReplacement, 1};
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[offset + i]);
    if (!IsContinuation(byte)) return {kReplacement, 1};
    code = (code << 6) | (byte & 0x3F);
  }
  // E0 80 AF decodes to 0x2F, below 0x800, and ED A0 80 to the surrogate 0xD800; both are refused.
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {kReplacement, 1};
  return {code, length};
}

// Combining marks count too: "e" followed by U+0301 is 2 here but one column in DisplayWidth.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); i += CharacterAt(text, i).length) ++count;
  return count;
}

bool IsZeroWidth(char32_t c) { return InRanges(c, kZeroWidth); }

bool IsWide(char32_t c) { return InRanges(c, kWide); }

std::size_t DisplayWidth(std::string_view text) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < text.size();) {
    const Character c = CharacterAt(text, i);
    i += c.length;
    width += IsZeroWidth(c.code) ? 0 : IsWide(c.code) ? 2 : 1;
  }
  return width;
}

}  // namespace UiText
