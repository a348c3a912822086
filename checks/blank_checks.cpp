// Blanks: the ones at either end of a text usually join it to another, so
// they must stay; a text of blanks shows nothing; a double space the
// reference lacks is a slip.
#include "check_parts.h"
#include "utf8_characters.h"

namespace TextChecks::detail {

namespace {
// The blanks at the start (fromEnd false) or the end of the text, as text.
std::string_view EdgeBlanks(std::string_view text, bool fromEnd) {
  const std::string_view trimmed = TrimBlanks(text);
  if (trimmed.empty()) return text;
  const std::size_t start = static_cast<std::size_t>(trimmed.data() - text.data());
  return fromEnd ? text.substr(start + trimmed.size()) : text.substr(0, start);
}

std::string Described(std::string_view blanks) {
  if (blanks.empty()) return "no blank";
  const std::size_t count = UiText::CharacterCount(blanks);
  return std::to_string(count) + (count == 1 ? " blank" : " blanks");
}
}  // namespace

void CheckBlanks(const Pair& pair, Report& report) {
  if (TrimBlanks(pair.translation).empty()) {
    if (!TrimBlanks(pair.source).empty()) report.Add(CheckId::BlankOnly, "the text is blanks only: the control shows nothing");
    return;
  }
  // A pseudo-translation brackets each text; one character is usually a
  // separator or a unit.
  if (pair.pseudo || (pair.source.size() <= 1 && pair.translation.size() <= 1)) return;
  for (const bool fromEnd : {false, true}) {
    const std::string_view source = EdgeBlanks(pair.source, fromEnd), translation = EdgeBlanks(pair.translation, fromEnd);
    if (source != translation) {
      report.Add(fromEnd ? CheckId::TrailingBlanks : CheckId::LeadingBlanks,
                 std::string(fromEnd ? "ends" : "starts") + " with " + Described(translation) + ", the reference with " +
                     Described(source));
    }
  }
  // Inside the text: blanks at its ends are the checks above's.
  if (TrimBlanks(pair.source).find("  ") == std::string_view::npos &&
      TrimBlanks(pair.translation).find("  ") != std::string_view::npos) {
    report.Add(CheckId::DoubleSpace, "two spaces in a row, which the reference does not have");
  }
}

}  // namespace TextChecks::detail
