/*
 * Reads and writes the state and comment of a text, and supplies a default where no usable entry
 * is stored. NotesOf looks up the entry, resolves its escapes and parses it; NeedsStateEntry
 * measures notes against the same DefaultStateOf, so an entry it calls unnecessary reads back the
 * same when left out.
 */
#include "unit_states.h"

#include "ini_document.h"
#include "language_file.h"
#include "section_kinds.h"
#include "sysutils.h"

namespace LanguageFile {
namespace {

struct StateName {
  UnitState state;
  const char* name;
};
// Order matters: UnitStateName takes the first name of a state, so NeedsReview is written as
// "fuzzy" though both names are read.
constexpr StateName kStateNames[] = {
    {UnitState::Untranslated, "untranslated"}, {UnitState::NeedsReview, "fuzzy"},
    {UnitState::NeedsReview, "needs-review"},  {UnitState::Finished, "finished"},
    {UnitState::Obsolete, "obsolete"},         {UnitState::Vanished, "vanished"},
};
constexpr char kCommentSeparator = '|';

}  // namespace

const char* UnitStateName(UnitState state) {
  for (const StateName& entry : kStateNames) {
    if (entry.state == state) return entry.name;
  }
  return "";
}

std::optional<UnitState> UnitStateNamed(std::string_view name) {
  for (const StateName& entry : kStateNames) {
    if (SameText(entry.name, name)) return entry.state;
  }
  return std::nullopt;
}

bool IsRetiredState(UnitState state) { return state == UnitState::Obsolete || state == UnitState::Vanished; }

UnitState DefaultStateOf(std::string_view section, std::string_view text) {
  // Comes before the test for empty text, so in a retired section even an empty text is Obsolete,
  // and Finished needs an entry there.
  if (SectionKindOf(section) == SectionKind::Retired) return UnitState::Obsolete;
  return text.empty() ? UnitState::Untranslated : UnitState::Finished;
}

std::optional<UnitNotes> ParseUnitNotes(std::string_view text) {
  // Only the first bar separates: "finished |a|b" gives Finished and the comment "a|b". Without a
  // bar the whole text is the name.
  const std::size_t bar = text.find(kCommentSeparator);
  std::string_view name = text.substr(0, bar);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  const std::optional<UnitState> state = UnitStateNamed(name);
  if (!state) return std::nullopt;
  UnitNotes notes;
  notes.state = *state;
  if (bar != std::string_view::npos) notes.comment = text.substr(bar + 1);
  return notes;
}

std::string FormatUnitNotes(const UnitNotes& notes) {
  std::string text = UnitStateName(notes.state);
  if (!notes.comment.empty()) text.append(1, kCommentSeparator).append(notes.comment);
  return text;
}

UnitNotes NotesOf(const IniDocument& document, std::string_view section, std::string_view key, std::string_view text) {
  const std::optional<std::string> stored = document.Value(StateSectionFor(section), key);
  if (stored) {
    const std::optional<std::string> value = TextOfValue(*stored, UsesEscapes(document));
    if (value) {
      if (std::optional<UnitNotes> notes = ParseUnitNotes(*value)) return *notes;
    }
  }
  // Also reached when the stored value cannot be read or names no known state; its comment is then
  // not returned.
  return {DefaultStateOf(section, text), {}};
}

bool NeedsStateEntry(std::string_view section, std::string_view text, const UnitNotes& notes) {
  return !notes.comment.empty() || notes.state != DefaultStateOf(section, text);
}

}  // namespace LanguageFile
