/*
 * Scans a text's placeholders once, noting which styles occur, then walks the style table, so the
 * flags come out in table order and without repeats, whatever order the text uses.
 */
#include "format_flags.h"

#include "placeholders.h"

namespace {

struct StyleFlag {
  UiText::PlaceholderStyle style;
  const char* flag;
};
constexpr StyleFlag kStyleFlags[] = {
    {UiText::PlaceholderStyle::Printf, "c-format"},
    {UiText::PlaceholderStyle::Pascal, "object-pascal-format"},
    {UiText::PlaceholderStyle::Qt, "qt-format"},
    {UiText::PlaceholderStyle::Brace, "csharp-format"},
};

bool IsCount(const UiText::Placeholder& p) { return p.conversion == "n" || p.conversion == "Ln"; }

}  // namespace

std::vector<std::string> FormatFlagsOf(std::string_view source, bool plural) {
  // Indexed by the style's enum value, so a style's value has to stay below the table's row count.
  bool seen[std::size(kStyleFlags)] = {};
  bool qtOtherThanCount = false;
  for (const UiText::Placeholder& p : UiText::FindPlaceholders(source)) {
    if (!p.problem.empty()) continue;
    seen[static_cast<std::size_t>(p.style)] = true;
    if (p.style == UiText::PlaceholderStyle::Qt && !IsCount(p)) qtOtherThanCount = true;
  }
  std::vector<std::string> flags;
  for (const StyleFlag& entry : kStyleFlags) {
    if (!seen[static_cast<std::size_t>(entry.style)]) continue;
    // In a plural text, %n as the sole Qt placeholder gives qt-plural-format; a %1 beside it gives
    // qt-format.
    const bool countOnly = entry.style == UiText::PlaceholderStyle::Qt && plural && !qtOtherThanCount;
    flags.emplace_back(countOnly ? "qt-plural-format" : entry.flag);
  }
  return flags;
}
