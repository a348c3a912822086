/*
 * Scans a text once from left to right and lists its tags and character entities by offset, length
 * and kind, in ascending order and without overlap. A length of 0 from either helper means that no
 * markup starts there, and the scan moves on by one byte.
 */
#include "markup_spans.h"

namespace UiText {

namespace {
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Longer names than HTML's longest are no entity.
constexpr std::size_t kLongestEntity = 32;

std::size_t TagLengthAt(std::string_view text, std::size_t offset) {
  if (offset + 1 >= text.size()) return 0;
  const char next = text[offset + 1];
  if (!IsAsciiLetter(next) && next != '/' && next != '!' && next != '?') return 0;
  const std::size_t close = text.find_first_of("<>", offset + 1);
  // A second "<" before any ">" leaves the first as plain text: in "a <b <i>" only "<i>" is a tag.
  if (close == std::string_view::npos || text[close] == '<') return 0;
  return close + 1 - offset;
}
}  // namespace

// Takes for granted that offset holds "&", which is not tested here.
std::size_t EntityLengthAt(std::string_view text, std::size_t offset) {
  std::size_t at = offset + 1;
  if (at >= text.size()) return 0;
  if (text[at] == '#') {
    ++at;
    const bool hex = at < text.size() && (text[at] == 'x' || text[at] == 'X');
    if (hex) ++at;
    const std::size_t digitsStart = at;
    while (at < text.size() && at - offset < kLongestEntity && (hex ? IsHexDigit(text[at]) : IsDigit(text[at]))) ++at;
    // "&#;" and "&#x;" have no digits and are no entities.
    if (at == digitsStart) return 0;
  } else {
    if (!IsAsciiLetter(text[at])) return 0;
    while (at < text.size() && at - offset < kLongestEntity && (IsAsciiLetter(text[at]) || IsDigit(text[at]))) ++at;
  }
  // "&amp;" at offset 0 stops with at = 4 and gives 5; a run longer than the limit stops at a
  // letter or digit and gives 0.
  return at < text.size() && text[at] == ';' ? at + 1 - offset : 0;
}

std::vector<MarkupSpan> FindMarkup(std::string_view text) {
  std::vector<MarkupSpan> found;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 0;
    MarkupSpan::Kind kind = MarkupSpan::Kind::Tag;
    if (text[i] == '<') {
      length = TagLengthAt(text, i);
    } else if (text[i] == '&') {
      length = EntityLengthAt(text, i);
      kind = MarkupSpan::Kind::Entity;
    }
    if (length == 0) {
      ++i;
      continue;
    }
    found.push_back({i, length, kind});
    // Passes over the whole span, so an "&" inside a tag is not listed as an entity.
    i += length;
  }
  return found;
}

}  // namespace UiText
