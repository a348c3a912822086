// The markup a UI text may hold: tags of Qt's rich text ("<b>", "</a>",
// "<br/>") and character entities ("&amp;", "&#169;", "&#x2026;").
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace UiText {

struct MarkupSpan {
  enum class Kind : std::uint8_t { Tag, Entity };
  std::size_t offset = 0, length = 0;
  Kind kind = Kind::Tag;
};

// The length of the entity that starts with the "&" at offset, or 0 when
// none does.
std::size_t EntityLengthAt(std::string_view text, std::size_t offset);

// The tags and entities of the text, in text order. A "<" starts a tag
// only when a letter, "/", "!" or "?" follows and a ">" closes it before
// the next "<" ("a < b" is text). A comment ("<!-- ... -->") and a style
// sheet or script with its tags are one tag each.
std::vector<MarkupSpan> FindMarkup(std::string_view text);

}  // namespace UiText
