/*
 * Scans a text once from left to right for tags and entities, measuring a candidate at each "<" or
 * "&". A length of 0 means the character is plain text, and the scan moves on by one byte;
 * otherwise it jumps past the whole span, so spans never overlap. Entities are recognised by shape
 * alone, not looked up in a list of names.
 */
#include "markup_spans.h"

#include <string>

#include "sysutils.h"

namespace UiText {

namespace {
bool IsHexDigit(char c) { return IsAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Longer names than HTML's longest are no entity.
constexpr std::size_t kLongestEntity = 32;

// The tag's name in lower case ("<Style type=...>" gives "style").
std::string TagName(std::string_view tag) {
  std::string name;
  for (std::size_t i = 1; i < tag.size() && IsAsciiLetter(tag[i]); ++i) name += static_cast<char>(tag[i] | 0x20);
  return name;
}

// Returns the bytes from the "<" to the end of the tag, or 0 when it is text. An unclosed comment
// is text, while an unclosed style sheet or script runs to the end of the text.
std::size_t TagLengthAt(std::string_view text, std::size_t offset) {
  if (offset + 1 >= text.size()) return 0;
  const char next = text[offset + 1];
  if (!IsAsciiLetter(next) && next != '/' && next != '!' && next != '?') return 0;
  if (text.substr(offset, 4) == "<!--") {
    const std::size_t end = text.find("-->", offset + 4);
    return end == std::string_view::npos ? 0 : end + 3 - offset;
  }
  const std::size_t close = text.find_first_of("<>", offset + 1);
  if (close == std::string_view::npos || text[close] == '<') return 0;
  const std::size_t tagEnd = close + 1;
  // A style sheet or script is no text up to its closing tag, which ends
  // the span ("<style>p, li { white-space: pre-wrap; }</style>").
  const std::string name = TagName(text.substr(offset, tagEnd - offset));
  if (next != '/' && (name == "style" || name == "script")) {
    for (std::size_t at = text.find("</", tagEnd); at != std::string_view::npos; at = text.find("</", at + 2)) {
      // The view starts at the "/", which TagName skips as it skips a "<", so "</style>" compares
      // as "style". Other closing tags inside are passed over.
      if (TagName(text.substr(at + 1)) != name) continue;
      const std::size_t end = text.find('>', at);
      return (end == std::string_view::npos ? text.size() : end + 1) - offset;
    }
    return text.size() - offset;
  }
  return tagEnd - offset;
}
}  // namespace

std::size_t EntityLengthAt(std::string_view text, std::size_t offset) {
  std::size_t at = offset + 1;
  if (at >= text.size()) return 0;
  if (text[at] == '#') {
    ++at;
    const bool hex = at < text.size() && (text[at] == 'x' || text[at] == 'X');
    if (hex) ++at;
    const std::size_t digitsStart = at;
    while (at < text.size() && at - offset < kLongestEntity && (hex ? IsHexDigit(text[at]) : IsAsciiDigit(text[at]))) ++at;
    // "&#;" and "&#x;" have no digits and are text.
    if (at == digitsStart) return 0;
  } else {
    if (!IsAsciiLetter(text[at])) return 0;
    while (at < text.size() && at - offset < kLongestEntity && (IsAsciiLetter(text[at]) || IsAsciiDigit(text[at]))) ++at;
  }
  // The loops stop at most 32 bytes past the "&", so at most 31 characters may stand between it
  // and the ";". For "&amp;" at offset 0, at stops at 4 and the length is 5.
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
    // An entity inside a tag, as in an attribute's value, is therefore not reported separately.
    i += length;
  }
  return found;
}

}  // namespace UiText
