/*
 * Puts the names of lgtool's checks into one list that serves both listing and looking up. The
 * table here covers the checks on the file itself and on the file against its reference and
 * window; the per-string and cross-string tables of the checks library are appended behind it. The
 * joined list is built on the first call to AllChecks and shared from then on by the lookup and
 * the printer, so a name that can be listed is also a name that can be skipped.
 */
#include "check_list.h"

#include <algorithm>
#include <ostream>

namespace {
constexpr TextChecks::Severity kError = TextChecks::Severity::Error;
constexpr TextChecks::Severity kWarning = TextChecks::Severity::Warning;

// The checks of lgtool itself: the file's form, and the file against its
// reference and its window definition.
const std::vector<TextChecks::CheckInfo> kFileChecks = {
    {"syntax", kError, "a line the reader skips: no section, no \"=\", no key, a header without \"]\""},
    {"duplicate", kError, "a section or key that appears again: the first wins, the rest is ignored"},
    {"key-path", kError,
     "a key its section cannot take: a window key that reaches no text (\"Component.Property\", "
     "\"List.Strings[3]\"), an unknown plural category, a bad source-text key"},
    {"escape", kError, "a bad escape (\"\\q\", a \"\\\" at the end) in a file that declares escapes: the text reads as empty"},
    {"header", kError, "[General] missing or wrong: no title, a font size or charset the reader cannot take"},
    {"encoding", kWarning, "a file that is not UTF-8"},
    {"undecodable", kError, "a line with bytes that are no text (read as U+FFFD), on every line it happens"},
    {"plural", kError,
     "a plural text without a variant for a category its language uses (an error), with one for a category it "
     "never uses, or in a file that names no Locale (warnings)"},
    {"missing-section", kError, "a section of the reference that the file lacks"},
    {"missing-key", kError, "a key of the reference that the file lacks"},
    {"untranslated", kWarning, "an empty text where the reference has one"},
    {"key-typo", kError, "a key the reference lacks, close to one it has"},
    {"obsolete-key", kWarning, "a key the reference no longer has"},
    {"unknown-section", kWarning, "a form section the reference does not have"},
    {"access-key-clash", kError, "two texts of one menu or container with the same access key"},
    {"ignore-comment", kWarning, "a \"; lgtool: ignore\" comment naming no check"},
};
}  // namespace

// The lambda runs once, when the function is first called, and the result is kept for the rest of
// the program. The returned reference therefore stays valid, and callers may hold it without
// copying.
const std::vector<TextChecks::CheckInfo>& AllChecks() {
  static const std::vector<TextChecks::CheckInfo> all = [] {
    std::vector<TextChecks::CheckInfo> list = kFileChecks;
    // The two library tables are walked by pointer, so they are not copied before being inserted.
    // The order here is the order of the printed list: file checks, per-string checks,
    // cross-string checks.
    for (const auto* more : {&TextChecks::PerStringChecks(), &TextChecks::CrossStringChecks()}) {
      list.insert(list.end(), more->begin(), more->end());
    }
    return list;
  }();
  return all;
}

// The comparison is exact, including case: "syntax" is found, "Syntax" is not.
bool IsKnownCheck(std::string_view name) {
  const std::vector<TextChecks::CheckInfo>& all = AllChecks();
  return std::any_of(all.begin(), all.end(), [&](const TextChecks::CheckInfo& c) { return c.name == name; });
}

void PrintCheckList(std::ostream& out) {
  // Two passes: the first finds the longest name, the second pads to it. As width is the maximum,
  // the unsigned subtraction below cannot wrap. With a longest name of 16 characters, "syntax" (6)
  // gets 16 + 2 - 6 = 12 spaces. The severity words are padded to 9 characters each, so the
  // reasons line up too.
  std::size_t width = 0;
  for (const TextChecks::CheckInfo& check : AllChecks()) width = std::max(width, check.name.size());
  for (const TextChecks::CheckInfo& check : AllChecks()) {
    out << check.name << std::string(width + 2 - check.name.size(), ' ')
        << (check.severity == kError ? "error    " : "warning  ") << check.reason << '\n';
  }
}
