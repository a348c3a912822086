/*
 * Finds access-key marks and strips them with one scan, Walk, which reports marks and the runs of
 * shown text between them through two callbacks. FindAccessKeys keeps the marks and ignores the
 * runs; WithoutAccessKeys joins the runs and ignores the marks, so both agree on which "&" is a
 * mark. Offsets and lengths count UTF-8 bytes, not characters.
 */
#include "access_keys.h"

#include "markup_spans.h"
#include "sysutils.h"
#include "utf8_characters.h"

namespace UiText {

namespace {

// The full-width parenthesis takes three bytes in UTF-8, so the bound of 3 also keeps the
// subtraction from wrapping below zero.
bool OpensParenthesis(std::string_view text, std::size_t ampersand) {
  return (ampersand >= 1 && text[ampersand - 1] == '(') ||
         (ampersand >= 3 && text.substr(ampersand - 3, 3) == "\xEF\xBC\x88");  // （
}

// at may equal the text's size, where substr gives an empty view; past that it would throw.
bool ClosesParenthesis(std::string_view text, std::size_t at) {
  return (at < text.size() && text[at] == ')') || text.substr(at, 3) == "\xEF\xBC\x89";  // ）
}

// Walks the text: calls onMark for each access key, onText for each run of
// shown text (an "&&" shows as "&").
template <class OnMark, class OnText>
void Walk(std::string_view text, OnMark&& onMark, OnText&& onText) {
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] != '&') {
      ++i;
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '&') {
      // The run ends after the first "&" and the next starts behind the second: "A && B" gives "A
      // &" and " B".
      onText(text.substr(runStart, i + 1 - runStart));
      i += 2;
      runStart = i;
      continue;
    }
    if (const std::size_t entity = EntityLengthAt(text, i)) {
      // runStart stays put, so the entity remains in the shown text as written.
      i += entity;
      continue;
    }
    if (i + 1 >= text.size()) break;
    const Character key = CharacterAt(text, i + 1);
    if (IsBlankOrPunctuation(key.code)) {
      ++i;
      continue;
    }
    onText(text.substr(runStart, i - runStart));
    AccessKeyMark mark{i, 1 + key.length, std::string(text.substr(i + 1, key.length)), false};
    // Only a one-byte key is folded; a longer character is kept as it stands.
    if (key.length == 1) mark.key[0] = FoldAscii(mark.key[0]);
    mark.inParentheses = OpensParenthesis(text, i) && ClosesParenthesis(text, i + mark.length);
    onMark(std::move(mark));
    // Steps over the "&" alone, so the key's character opens the next run: "Save &As" gives "Save
    // " and "As", with a mark at offset 5 of length 2.
    i += 1;
    runStart = i;
  }
  onText(text.substr(runStart));
}
}  // namespace

bool IsBlankOrPunctuation(char32_t c) {
  if (c < 0x80) {
    return c <= 0x20 || c == 0x7F ||
           std::string_view("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~").find(static_cast<char>(c)) != std::string_view::npos;
  }
  return (c >= 0x80 && c <= 0xBF) || c == 0xD7 || c == 0xF7 || (c >= 0x2000 && c <= 0x206F) ||
         (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) ||
         (c >= 0xFF3B && c <= 0xFF40) || (c >= 0xFF5B && c <= 0xFF65) || c == 0xFFFD;
}

std::vector<AccessKeyMark> FindAccessKeys(std::string_view text) {
  std::vector<AccessKeyMark> marks;
  Walk(text, [&](AccessKeyMark mark) { marks.push_back(std::move(mark)); }, [](std::string_view) {});
  return marks;
}

std::optional<std::string> AccessKeyOf(std::string_view text) {
  std::vector<AccessKeyMark> marks = FindAccessKeys(text);
  if (marks.empty()) return std::nullopt;
  return std::move(marks.front().key);
}

std::string WithoutAccessKeys(std::string_view text) {
  std::string shown;
  Walk(text, [](const AccessKeyMark&) {}, [&](std::string_view run) { shown += run; });
  return shown;
}

}  // namespace UiText
