// Characters that do not show but change what is shown: a zero-width space
// (Khmer, Lao, Thai, Burmese and Tibetan use it between words) and control
// characters the reference lacks.
#include <set>

#include "check_parts.h"
#include "utf8_characters.h"

namespace TextChecks::detail {

namespace {
// Takes in tab, line feed and carriage return as well as DEL and the C1 range, so a line break
// that only the translation has is reported too.
bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F); }

// Advances by whole decoded characters: "À" is the bytes C3 80, and reading bytes singly would
// take the 80 for a C1 control. The set keeps neither count nor position.
std::set<char32_t> ControlsOf(std::string_view text) {
  std::set<char32_t> found;
  for (std::size_t i = 0; i < text.size();) {
    const UiText::Character c = UiText::CharacterAt(text, i);
    if (IsControl(c.code)) found.insert(c.code);
    i += c.length;
  }
  return found;
}

// Four digits are enough because IsControl accepts nothing above 0x9F; a line feed, 0x0A, gives
// "U+000A".
std::string CodeName(char32_t c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "U+";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(c >> shift) & 0xF];
  return out;
}

constexpr std::string_view kZeroWidthSpace = "\u200B";
}  // namespace

void CheckCharacters(const Pair& pair, Report& report) {
  const bool wordsSeparatedInvisibly =
      pair.language == "km" || pair.language == "lo" || pair.language == "th" || pair.language == "my" || pair.language == "bo";
  if (!wordsSeparatedInvisibly && pair.translation.find(kZeroWidthSpace) != std::string_view::npos &&
      pair.source.find(kZeroWidthSpace) == std::string_view::npos) {
    report.Add("zero-width-space", "a zero-width space (U+200B), which the reference does not have");
  }
  const std::set<char32_t> source = ControlsOf(pair.source);
  std::string extra;
  // Goes one way only: a control character the translation dropped is not reported. Extra ones
  // share a single issue, in code order.
  for (const char32_t c : ControlsOf(pair.translation)) {
    if (!source.count(c)) extra += (extra.empty() ? "" : ", ") + CodeName(c);
  }
  if (!extra.empty()) report.Add("control-characters", "control characters the reference does not have: " + extra);
}

}  // namespace TextChecks::detail
