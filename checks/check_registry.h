// Every check of the translators' side in one table: its identity, the
// name that ignore comments, baselines, --skip and SARIF rules use, its
// severity, where it looks, a line on what it finds and, for a check of
// one text, the function that runs it. lgtool, its SARIF output and the
// translator mode all go by this table; a call site names a check by its
// CheckId, never by a string of its own.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace TextChecks {

namespace detail {
struct Pair;
class Report;
}  // namespace detail

// A note is worth a look and never fails a run.
enum class Severity : std::uint8_t { Error, Warning, Note };

enum class CheckScope : std::uint8_t {
  File,         // the file's own form: lines, keys, header, plural variants
  Reference,    // the file against its reference: missing and obsolete keys
  Text,         // one translation against its source text
  AcrossTexts,  // texts against each other
  Window,       // texts in their window: menus, containers, widths
};

enum class CheckId : std::uint8_t {
  // File
  Syntax, Duplicate, KeyPath, Escape, Header, Encoding, Undecodable, Plural, StateEntry, IgnoreComment,
  // Reference
  MissingSection, MissingKey, Untranslated, KeyTypo, ObsoleteKey, UnknownSection,
  // Text
  Placeholders, PlaceholderSyntax, AccessKey, AccessKeyLetter, BlankOnly, LeadingBlanks, TrailingBlanks, DoubleSpace,
  EndingPunctuation, Separator, UiSequences, Markup, Addresses, Numbers, LineBreaks, MixedScripts, InvisibleCharacters,
  ControlCharacters, SameText, Length,
  // AcrossTexts
  Inconsistent, SiblingSameText,
  // Window
  AccessKeyClash, Fit,
};

using TextCheckFunction = void (*)(const detail::Pair&, detail::Report&);

struct CheckInfo {
  CheckId id;
  std::string_view name;  // "placeholders", "ending-punctuation", ...
  Severity severity;
  CheckScope scope;
  std::string_view reason;  // what it finds, in a line
  // A text check's function. One function may report several checks of a
  // kind (placeholders and their syntax): it stands beside the first.
  TextCheckFunction run = nullptr;
};

// Every check, in the order they run and are listed.
const std::vector<CheckInfo>& Checks();

const CheckInfo& Check(CheckId id);
inline std::string_view NameOf(CheckId id) { return Check(id).name; }

// The check of that name; nullptr when there is none.
const CheckInfo* FindCheck(std::string_view name);

}  // namespace TextChecks
