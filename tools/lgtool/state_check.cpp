/*
 * Checks each state section against the section it notes. A run first settles which section that
 * is and whether it can hold texts, and stops with one finding at the header line if there is
 * nothing to compare. Otherwise it indexes that section's keys and takes the state entries one by
 * one, judging the value and the key separately, so one entry can give two findings.
 */
#include "state_check.h"

#include <optional>
#include <string_view>
#include <unordered_set>

#include "LanguageFileRules.h"
#include "quoted_text.h"
#include "sysutils.h"
#include "unit_states.h"

namespace LF = LanguageFile;

using TextChecks::CheckId;

namespace {

// Feeds only the list of known names in the message; LF::ParseUnitNotes decides whether a state is
// accepted.
constexpr LF::UnitState kStates[] = {LF::UnitState::Untranslated, LF::UnitState::NeedsReview, LF::UnitState::Finished,
                                     LF::UnitState::Obsolete, LF::UnitState::Vanished};

std::string KnownStates() {
  std::string names;
  for (const LF::UnitState state : kStates) names.append(names.empty() ? "" : ", ").append(LF::UnitStateName(state));
  return names;
}

// The texts of a section, by the keys their state entries stand under: a
// plain text's own key, a plural text's key without its category.
class SectionTexts {
 public:
  // Keeps a reference to the section and a view of the live name, so both must outlive this
  // object. Variants are looked up under the live name for a retired section too.
  SectionTexts(const SectionEntries& section, std::string_view live) : section_(section), live_(live) {
    for (const EntryInfo& entry : section.entries) {
      if (const auto variant = LF::PluralVariantOf(live, entry.key())) pluralIds_.insert(LowerCase(variant->id));
    }
  }
  bool IsPluralText(std::string_view key) const { return pluralIds_.count(LowerCase(key)) > 0; }
  // A plural variant's key does exist in the section, but its state belongs under the id, so it
  // must not pass as a plain text here.
  bool IsPlainText(std::string_view key) const {
    return section_.Find(key) && !LF::PluralVariantOf(live_, key) && !LF::IsPlaceholderEntry(live_, key);
  }

 private:
  const SectionEntries& section_;
  std::string_view live_;
  std::unordered_set<std::string> pluralIds_;  // lower-cased
};

// The work on one state section; it holds references, so it is made for a single Run and not kept.
struct StateSectionRun {
  const std::string& file;
  const SectionEntries& states;
  bool escapes;
  Findings& findings;

  // Findings about the section as a whole leave key empty.
  void Report(Severity severity, int line, std::string message, std::string_view key = {}) {
    findings.Add({file, line, severity, std::move(message), CheckName(CheckId::StateEntry), std::string(states.name),
                  std::string(key)});
  }

  // What the entry's value says, when it says it right.
  void CheckValue(const EntryInfo& entry, bool retired) {
    const std::optional<std::string> text = LF::TextOfValue(entry.value(), escapes);
    if (!text) return;  // a bad escape: the escape check names it
    if (const std::optional<LF::UnitNotes> notes = LF::ParseUnitNotes(*text)) {
      // The state fits when both sides agree: a retired text with a retired state, or a live text
      // with a live one.
      if (retired == LF::IsRetiredState(notes->state)) return;
      Report(Severity::Warning, entry.line,
             "the state " + Quoted(LF::UnitStateName(notes->state)) + " of " + Quoted(entry.key()) + " is ignored: " +
                 (retired ? "a retired text is always obsolete or vanished" : "a live text is never obsolete or vanished"),
             entry.key());
      return;
    }
    // The name ends at the first "|", or is the whole text without one: "xyz|ok" gives "xyz". An
    // empty or blank name is reported as missing, not as unknown.
    const std::string_view name = std::string_view(*text).substr(0, text->find('|'));
    Report(Severity::Error, entry.line,
           (name.find_first_not_of(' ') == std::string_view::npos ? "the state entry of " + Quoted(entry.key()) + " names no state"
                                                                  : "unknown state " + Quoted(name) + " for " + Quoted(entry.key())) +
               " (known: " + KnownStates() + "; then optionally \"|\" and a comment): the entry is ignored",
           entry.key());
  }

  void Run(const EntryTable& table) {
    const std::string_view section = LF::SectionOfState(states.name);
    if (section.empty()) return;  // the line check names it
    // For [State:Obsolete:Context:Foo] the noted section is "Obsolete:Context:Foo" and live is
    // "Context:Foo"; the kind of the live one tells which keys count as texts.
    const bool retired = LF::SectionKindOf(section) == LF::SectionKind::Retired;
    const std::string_view live = retired ? LF::LiveSectionOf(section) : section;
    if (!LF::RulesOf(LF::SectionKindOf(live)).holdsTexts) {
      Report(Severity::Warning, states.headerLine,
             "[" + std::string(states.name) + "] notes " + LF::RulesOf(LF::SectionKindOf(section)).description +
                 ", which holds no texts: its entries are ignored");
      return;
    }
    const SectionEntries* noted = table.Find(section);
    if (!noted) {
      Report(Severity::Warning, states.headerLine,
             "[" + std::string(states.name) + "] notes [" + std::string(section) + "], which the file lacks: its entries "
             "are ignored");
      return;
    }
    const SectionTexts texts(*noted, live);
    for (const EntryInfo& entry : states.entries) {
      CheckValue(entry, retired);
      if (texts.IsPlainText(entry.key()) || texts.IsPluralText(entry.key())) continue;
      // With "files[one]" in the noted section, a state under "files" has already passed above,
      // while one under "files[one]" lands here. A variant whose plural text is absent falls
      // through to the general warning.
      if (const auto variant = LF::PluralVariantOf(live, entry.key()); variant && texts.IsPluralText(variant->id)) {
        Report(Severity::Warning, entry.line,
               Quoted(entry.key()) + " is one variant of the plural text " + Quoted(variant->id) +
                   ", whose state stands under " + Quoted(variant->id) + ": the entry is ignored",
               entry.key());
        continue;
      }
      Report(Severity::Warning, entry.line,
             Quoted(entry.key()) + " names no text of [" + std::string(section) + "]: the entry is ignored", entry.key());
    }
  }
};
}  // namespace

// escapes must say how this file stores its values, since each state entry is decoded with it
// before its name is read.
void CheckStateSections(const std::string& file, const EntryTable& table, bool escapes, Findings& findings) {
  for (const SectionEntries& section : table.Sections()) {
    if (LF::SectionKindOf(section.name) != LF::SectionKind::State) continue;
    StateSectionRun{file, section, escapes, findings}.Run(table);
  }
}
