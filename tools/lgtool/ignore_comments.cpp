/*
 * Gathers, once per file, which checks are silenced on which entry line; CheckRun::Finish later
 * asks Silences about the collected findings and drops those it confirms.
 */
#include "ignore_comments.h"

#include <algorithm>

#include "check_list.h"
#include "silencing_comments.h"

using TextChecks::CheckId;

IgnoreComments::IgnoreComments(const LanguageText& file, Findings& findings) {
  for (TextChecks::SilencedEntry& entry : TextChecks::SilencedEntries(file.text)) {
    // Keyed by the entry's line, not the comment's, because that is the line a finding about the
    // entry carries.
    ignoredByLine_[entry.line] = std::move(entry.checks);
  }
  // A name that is no check is reported on its comment's line.
  file.ForEachLineView([&](const IniLineView& line) {
    if (line.kind != IniLineKind::Comment) return;
    for (const std::string& name : TextChecks::IgnoredChecks(line.text)) {
      if (IsKnownCheck(name)) continue;
      findings.Add({file.name, line.number, Severity::Warning,
                    "\"" + name + "\" is no check (lgtool check --list-checks names them): it silences nothing",
                    CheckName(CheckId::IgnoreComment), {}, {}});
    }
  });
}

bool IgnoreComments::Silences(int line, const std::string& check) const {
  const auto found = ignoredByLine_.find(line);
  // The end test comes first: a line that silences nothing has no list to search.
  return found != ignoredByLine_.end() && std::find(found->second.begin(), found->second.end(), check) != found->second.end();
}
