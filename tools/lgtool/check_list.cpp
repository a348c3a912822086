/*
 * Answers from the TextChecks registry alone, so a check added there is recognised and printed
 * without a change here.
 */
#include "check_list.h"

#include <algorithm>
#include <ostream>

const std::vector<TextChecks::CheckInfo>& AllChecks() { return TextChecks::Checks(); }

bool IsKnownCheck(std::string_view name) {
  const std::vector<TextChecks::CheckInfo>& all = AllChecks();
  return std::any_of(all.begin(), all.end(), [&](const TextChecks::CheckInfo& c) { return c.name == name; });
}

void PrintCheckList(std::ostream& out) {
  // The longest name sets the column, so the subtraction below cannot go under zero: when the
  // longest has 9 letters, a 4-letter name gets 7 spaces.
  std::size_t width = 0;
  for (const TextChecks::CheckInfo& check : AllChecks()) width = std::max(width, check.name.size());
  for (const TextChecks::CheckInfo& check : AllChecks()) {
    out << check.name << std::string(width + 2 - check.name.size(), ' ')
        << (check.severity == TextChecks::Severity::Error     ? "error    "
            : check.severity == TextChecks::Severity::Warning ? "warning  "
                                                               : "note     ")
        << check.reason << '\n';
  }
}
