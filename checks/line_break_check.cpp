// Line breaks: a translation breaks its lines as often as the source (a
// label or a message box is laid out for them), and a break typed as
// "/n" or as the two characters "\n" shows as text.
#include <algorithm>

#include "check_parts.h"

namespace TextChecks::detail {

namespace {
std::size_t CountOf(std::string_view text, std::string_view what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

std::string Breaks(std::size_t count) { return std::to_string(count) + (count == 1 ? " line break" : " line breaks"); }
}  // namespace

void CheckLineBreaks(const Pair& pair, Report& report) {
  const std::size_t source = CountOf(pair.source, "\n"), translation = CountOf(pair.translation, "\n");
  if (source == translation) return;
  std::string message = Breaks(translation) + ", the source " + std::to_string(source);
  if (translation < source) {
    for (const std::string_view typed : {std::string_view("/n"), std::string_view("\\n")}) {
      if (CountOf(pair.translation, typed) > CountOf(pair.source, typed)) {
        message += ": \"" + std::string(typed) + "\" is typed where a line break belongs";
        break;
      }
    }
  }
  report.Add(CheckId::LineBreaks, message);
}

}  // namespace TextChecks::detail
