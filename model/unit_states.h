// A text's state and a translator's comment on it, as a language file keeps
// them: in the state section of the text's section ([State:Form1],
// [State:Context:MainWindow], [State:Obsolete:Form1]), under the text's own
// key, one value each:
//
//   [State:Context:MainWindow]
//   &Open...=fuzzy
//   Save=finished|Keep it short: the button is narrow.
//
// The value is a state name, then optionally "|" and the comment (with the
// file's escapes, so a comment may hold line breaks). A text without an
// entry there is untranslated when empty and finished otherwise, so files
// without state sections read as before; the libraries that apply a file
// never read these sections (section_kinds.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

class IniDocument;

namespace LanguageFile {

// One list of states for every format: PO's fuzzy and #~, TS's unfinished,
// obsolete and vanished, XLIFF's target states.
enum class UnitState {
  Untranslated,
  NeedsReview,  // PO's fuzzy, TS's unfinished with a translation, XLIFF's needs-review-*
  Finished,
  Obsolete,     // no longer in the program; kept for the translator
  Vanished,     // TS: lupdate no longer finds the text in the sources
};

// "untranslated", "fuzzy", "finished", "obsolete", "vanished".
const char* UnitStateName(UnitState state);
// A-Z case ignored; "needs-review" is taken for "fuzzy".
std::optional<UnitState> UnitStateNamed(std::string_view name);
bool IsRetiredState(UnitState state);

struct UnitNotes {
  UnitState state = UnitState::Untranslated;
  std::string comment;  // the translator's
  bool operator==(const UnitNotes&) const = default;
};

// The state a text has without a state entry: untranslated when empty,
// finished otherwise (obsolete in a retired section).
UnitState DefaultStateOf(std::string_view section, std::string_view text);

// A state entry's text (its escapes resolved) read; nothing when it does
// not begin with a state name.
std::optional<UnitNotes> ParseUnitNotes(std::string_view text);
std::string FormatUnitNotes(const UnitNotes& notes);

// The state and comment of the text of section and key in the document:
// its state entry's, else the default for its text.
UnitNotes NotesOf(const IniDocument& document, std::string_view section, std::string_view key, std::string_view text);

// True when notes need an entry of their own: a comment, or a state that
// is not the default for the text.
bool NeedsStateEntry(std::string_view section, std::string_view text, const UnitNotes& notes);

}  // namespace LanguageFile
