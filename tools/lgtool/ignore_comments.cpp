#include "ignore_comments.h"

#include <algorithm>

#include "check_list.h"

using TextChecks::CheckId;

namespace {
constexpr std::string_view kMarker = "lgtool:";
constexpr std::string_view kIgnore = "ignore";

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

// The check names of an ignore comment ("; lgtool: ignore a, b"); nothing
// for any other comment.
std::vector<std::string> IgnoredNames(std::string_view comment) {
  std::string_view rest = Trimmed(comment);
  if (rest.empty() || rest[0] != ';') return {};
  rest = Trimmed(rest.substr(1));
  if (!rest.starts_with(kMarker)) return {};
  rest = Trimmed(rest.substr(kMarker.size()));
  if (!rest.starts_with(kIgnore)) return {};
  rest = rest.substr(kIgnore.size());
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start < rest.size()) {
    const std::size_t end = std::min(rest.find_first_of(", \t", start), rest.size());
    if (end > start) names.emplace_back(rest.substr(start, end - start));
    start = end + 1;
  }
  return names;
}
}  // namespace

IgnoreComments::IgnoreComments(const LoadedFile& file, Findings& findings) {
  std::vector<std::string> pending;  // from the comment on the line before
  file.document.ForEachLineView([&](const IniLineView& line) {
    if (line.kind == IniLineKind::Entry && !pending.empty()) ignoredByLine_[line.number] = std::move(pending);
    pending.clear();
    if (line.kind != IniLineKind::Comment) return;
    pending = IgnoredNames(line.text);
    for (const std::string& name : pending) {
      if (IsKnownCheck(name)) continue;
      findings.Add({file.name, line.number, Severity::Warning,
                    "\"" + name + "\" is no check (lgtool check --list-checks names them): it silences nothing",
                    CheckName(CheckId::IgnoreComment), {}, {}});
    }
  });
}

bool IgnoreComments::Silences(int line, const std::string& check) const {
  const auto found = ignoredByLine_.find(line);
  return found != ignoredByLine_.end() && std::find(found->second.begin(), found->second.end(), check) != found->second.end();
}
