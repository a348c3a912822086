// The parts of a UI text that are no words to translate: placeholders,
// access-key marks, the "&&" of an ampersand, tags and entities. A
// pseudo-translation keeps them as they are; the checks compare them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace UiText {

struct TextSpan {
  enum class Kind : std::uint8_t { Placeholder, AccessKey, Ampersand, Markup };
  std::size_t offset = 0, length = 0;
  Kind kind = Kind::Placeholder;
};

// Those parts in text order, none overlapping: markup first (a placeholder
// inside a tag belongs to the tag), then placeholders (a malformed one
// too), then "&&" and access-key marks. An access-key mark spans the "&"
// and its key's character.
std::vector<TextSpan> FindTextSpans(std::string_view text);

}  // namespace UiText
