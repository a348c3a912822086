// Access keys in UI texts: "&" marks the character after it as the key
// ("&File", "Save &As..."). "&&" shows one "&". An "&" before a blank or a
// punctuation mark, or at the end, marks nothing ("Fish & Chips",
// "Cut &/Paste"), and one that starts an entity ("&amp;") is markup. The
// CJK form puts the key in parentheses after the text: "文件(&F)".
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace UiText {

struct AccessKeyMark {
  std::size_t offset = 0;  // of the "&"
  std::size_t length = 0;  // the "&" and the key's character
  std::string key;         // the key's character, A-Z folded to lower case
  bool inParentheses = false;  // the CJK form "(&F)"
};

// Every mark of the text, in text order (a well-made text has one at most).
std::vector<AccessKeyMark> FindAccessKeys(std::string_view text);

// The key of the text's first mark; nothing when it has none.
std::optional<std::string> AccessKeyOf(std::string_view text);

// The text as a control shows it: marks taken out, "&&" shown as "&".
std::string WithoutAccessKeys(std::string_view text);

// True for blanks and punctuation marks (ASCII, Latin-1, general and CJK
// punctuation, full-width forms): no access key is such a character.
bool IsBlankOrPunctuation(char32_t c);

}  // namespace UiText
