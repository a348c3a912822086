/*
 * Turns the ignore comments of a language file into a list of entries with the check names
 * silenced for each. IgnoredChecks parses a single line; SilencedIn takes the lines in file order
 * and ties the names to the entry right below. Both SilencedEntries overloads share that walk and
 * differ only in where the lines come from.
 */
#include "silencing_comments.h"

#include <algorithm>

#include "ini_document.h"

namespace TextChecks {

namespace {

constexpr std::string_view kMarker = "lgtool:";
constexpr std::string_view kIgnore = "ignore";

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

}  // namespace

std::vector<std::string> IgnoredChecks(std::string_view commentLine) {
  std::string_view rest = Trimmed(commentLine);
  if (rest.empty() || rest[0] != ';') return {};
  rest = Trimmed(rest.substr(1));
  if (!rest.starts_with(kMarker)) return {};
  rest = Trimmed(rest.substr(kMarker.size()));
  if (!rest.starts_with(kIgnore)) return {};
  rest = rest.substr(kIgnore.size());
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start < rest.size()) {
    // Commas and blanks both separate, and empty pieces are dropped: " same-text, x" yields
    // nothing at 0, "same-text" from 1 to 10, nothing at 11, then "x", where min turns npos into
    // the end.
    const std::size_t end = std::min(rest.find_first_of(", \t", start), rest.size());
    if (end > start) names.emplace_back(rest.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

namespace {
// forEachLineView(visit) walks the lines as IniDocument::ForEachLineView.
template <class ForEachLineView>
std::vector<SilencedEntry> SilencedIn(const ForEachLineView& forEachLineView) {
  std::vector<SilencedEntry> silenced;
  std::vector<std::string> pending;  // from the comment on the line before
  std::string section;
  forEachLineView([&](const IniLineView& line) {
    if (line.kind == IniLineKind::SectionHeader) section = std::string(line.section);
    if (line.kind == IniLineKind::Entry && !pending.empty()) {
      silenced.push_back({line.number, section, std::string(line.key), std::move(pending)});
    }
    // Cleared on each visited line, so names reach only the next one: a header or another comment
    // in between drops them. This also empties the vector after the move above.
    pending.clear();
    if (line.kind == IniLineKind::Comment) pending = IgnoredChecks(line.text);
  });
  return silenced;
}
}  // namespace

std::vector<SilencedEntry> SilencedEntries(const IniDocument& document) {
  return SilencedIn([&document](const auto& visit) { document.ForEachLineView(visit); });
}

std::vector<SilencedEntry> SilencedEntries(std::string_view fileText) {
  return SilencedIn([fileText](const auto& visit) { IniDocument::ForEachLineViewIn(fileText, visit); });
}

}  // namespace TextChecks
