// The table of checks and the run of the per-string ones.
#include <algorithm>

#include "check_parts.h"
#include "sysutils.h"
#include "utf8_characters.h"

namespace TextChecks {

namespace {
constexpr Severity kError = Severity::Error;
constexpr Severity kWarning = Severity::Warning;
}  // namespace

// The table is a function-local static, built on the first call and constant afterwards. FindCheck
// returns pointers to its rows, so those stay usable after the call.
const std::vector<CheckInfo>& PerStringChecks() {
  static const std::vector<CheckInfo> checks = {
      {"placeholders", kError, "a placeholder of the reference is missing, added, or takes another type or argument"},
      {"placeholder-syntax", kError, "a placeholder that starts but is malformed, or mixes numbered and unnumbered arguments"},
      {"access-key", kError, "no access key where the reference has one, or more than one"},
      {"access-key-letter", kWarning, "another access key, while the reference's letter is in the text too"},
      {"blank-only", kError, "a translation of blanks only"},
      {"leading-blanks", kWarning, "other blanks at the start than the reference's"},
      {"trailing-blanks", kWarning, "other blanks at the end than the reference's"},
      {"double-space", kWarning, "two spaces in a row that the reference lacks"},
      {"ending-punctuation", kWarning,
       "another final full stop, colon, question or exclamation mark, ellipsis or semicolon than the reference's "
       "(per script; sources of four characters or fewer are skipped)"},
      {"separator", kError, "a menu separator (\"-\") that is no longer one, or a text that became one"},
      {"ui-sequences", kWarning, "\"...\", \">>\", \"<<\" or \"&&\" on one side only"},
      {"zero-width-space", kWarning, "a zero-width space the reference lacks"},
      {"control-characters", kError, "a control character the reference lacks"},
      {"same-text", kWarning,
       "the same text as the reference (skipped: one character, all capitals, digits and punctuation, web and "
       "e-mail addresses, file names, words that stay, language names)"},
      {"length", kWarning, "much longer or shorter than the reference: a guess, made only where no window measures it"},
  };
  return checks;
}

// CheckTranslation sees one source and one translation, so it cannot produce these findings. They
// are listed here so that FindCheck can still resolve their names and severities.
const std::vector<CheckInfo>& CrossStringChecks() {
  static const std::vector<CheckInfo> checks = {
      {"inconsistent", kWarning, "one source text translated two ways in the files checked"},
      {"sibling-same-text", kWarning, "two texts of one menu or container that read the same, where the reference's differ"},
      {"fit", kWarning, "a text wider than its widget, measured in the window (an error with --strict)"},
  };
  return checks;
}

// Searches the per-string table first, then the cross-string one, for an exact, case-sensitive
// name. The loop goes over the addresses of the two tables, so no row is copied and the returned
// pointer refers to the table itself.
const CheckInfo* FindCheck(std::string_view name) {
  for (const std::vector<CheckInfo>* list : {&PerStringChecks(), &CrossStringChecks()}) {
    const auto found = std::find_if(list->begin(), list->end(), [&](const CheckInfo& c) { return c.name == name; });
    if (found != list->end()) return &*found;
  }
  return nullptr;
}

// Folds case and separators first, so "en-XA" and "en_xa" both compare as "en_xa". The first two
// names must match as a whole, while "qps" is a prefix: "qps-ploc" becomes "qps_ploc" and matches.
bool IsPseudoLocale(std::string_view locale) {
  std::string folded;
  for (const char c : locale) folded += (c == '-') ? '_' : FoldAscii(c);
  return folded == "en_xa" || folded == "ar_xb" || folded.starts_with("qps");
}

// Runs the checks in a fixed order on one shared Pair, and the issues come back in that order. The
// Pair holds views of both texts and a reference to the options, so all three must live until the
// call returns.
std::vector<Issue> CheckTranslation(std::string_view source, std::string_view translation, const Options& options) {
  std::vector<Issue> issues;
  // An empty translation yields no issues at all. One made of spaces is not empty and still goes
  // through every check below.
  if (translation.empty()) return issues;
  detail::Pair pair{source, translation, options, detail::LanguageOf(options.locale),
                    options.sourceLocale.empty() ? "en" : detail::LanguageOf(options.sourceLocale),
                    IsPseudoLocale(options.locale)};
  detail::Report report(issues);
  detail::CheckPlaceholders(pair, report);
  detail::CheckAccessKeys(pair, report);
  detail::CheckBlanks(pair, report);
  detail::CheckEndingPunctuation(pair, report);
  detail::CheckUiSequences(pair, report);
  detail::CheckCharacters(pair, report);
  detail::CheckUnchanged(pair, report);
  detail::CheckLength(pair, report);
  return issues;
}

namespace detail {

// Takes the severity from the table row of that name. A name without a row is still reported,
// under the name given and as an error, so the finding is not lost.
void Report::Add(std::string_view check, std::string message) {
  const CheckInfo* info = FindCheck(check);
  issues_.push_back({info ? info->name : check, info ? info->severity : Severity::Error, std::move(message)});
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == 0xA0 || c == 0x3000; }

// Trims from the front by whole decoded characters, then from the back. In a text of blanks only,
// the first loop reaches the end, the second does not run and the result is empty. The result is a
// view into the argument, not a copy.
std::string_view TrimBlanks(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    const UiText::Character c = UiText::CharacterAt(text, start);
    if (!IsBlank(c.code)) break;
    start += c.length;
  }
  std::size_t end = text.size();
  while (end > start) {
    // Step back to the start of the last character.
    std::size_t last = end - 1;
    while (last > start && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80) --last;
    if (!IsBlank(UiText::CharacterAt(text, last).code)) break;
    end = last;
  }
  return text.substr(start, end - start);
}

// Copies folded characters up to the first separator: "pt_BR.UTF-8" gives "pt" and "sr@latin"
// gives "sr". An empty locale gives "", which the checks read as an unknown language.
std::string LanguageOf(std::string_view locale) {
  std::string language;
  for (const char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    language += FoldAscii(c);
  }
  return language;
}

}  // namespace detail

}  // namespace TextChecks
