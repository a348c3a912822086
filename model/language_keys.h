// The keys of a language file, by the kind of section they stand in
// (section_kinds.h). Each form has a parser, a validator that names the
// fault, and a formatter; readers and writers of every layer use these.
//
// Window sections ([Form1], [MainWindow]): Name "." Path.
//   Name is an object's name, or a qualified name "Ancestor/Name" (nearest
//   named ancestors first, joined by "/") for windows in which two objects
//   share a name. The name ends at the key's first ".". A name may hold any
//   character but ". / = [ ] |", control characters and line breaks; it may
//   not begin with ";" or have blanks at its ends. A writer leaves out an
//   object whose name breaks these rules (no key could reach it).
//   Path is a property name ("Caption", "text"), a path through objects
//   ("EditLabel.Caption"), a line of a list ("Items.Strings[2]", "items[2]")
//   or a property of a collection's item ("Panels.Panels[0].Text"). Property
//   names are letters, digits and "_"; an index is a plain number from 0.
//   Readers resolve paths by the rules of their own object model; the ones
//   the form library's reader follows are BracketIndex and PathAfterItem.
//
// Free strings ([Strings]): Id, or Id "[" Category "]" for one plural
//   variant of a text ("files[one]", "files[other]"; categories in
//   plural_categories.h). "[...]" at the end of a key is kept for categories.
//
// Translation-context sections ([Context:MainWindow]): a source text, then
//   optionally "|" and a disambiguation, then optionally "[" Category "]".
//   Source and disambiguation are written with escapes (text_escapes.h),
//   and also "=" as \u003D, "|" as \u007C and "[" as \u005B, a ";" or blank
//   at the key's start and a blank at its end as \u003B and \u0020: so any
//   text is a key and reads back exactly. Keys compare without regard to
//   the case of A-Z, as every key does: two source texts that differ only
//   so are one key.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plural_categories.h"

namespace LanguageFile {

// ---- Names ----------------------------------------------------------------

inline constexpr char kQualifierSeparator = '/';

// Why an object's name cannot stand in a key; empty when it can.
std::string ObjectNameProblem(std::string_view name);

// The names of a qualified name, nearest named ancestors first and the
// object's own last ("Dialog/Buttons/ok" gives three); a plain name gives
// itself.
std::vector<std::string_view> ParseQualifiedName(std::string_view name);
// Why a (possibly qualified) name cannot stand in a key; empty when it can.
std::string QualifiedNameProblem(std::string_view name);
std::string FormatQualifiedName(const std::vector<std::string>& names);

// ---- Keys of window sections ------------------------------------------------

struct WindowKey {
  std::string_view name;  // possibly qualified
  std::string_view path;
};
// The key split at its first "."; nothing when it holds none.
std::optional<WindowKey> ParseWindowKey(std::string_view key);
// Why the key cannot reach a text; empty when its form is one a language
// switch can follow.
std::string WindowKeyProblem(std::string_view key);
std::string FormatWindowKey(std::string_view name, std::string_view path);

// One step of a path that names an entry of a list: "stem[i]" with i a
// plain number from 0 and nothing after the "]".
struct ListEntry {
  std::string_view stem;
  int index = 0;
};
std::optional<ListEntry> ParseListEntry(std::string_view step);
std::string FormatListEntry(std::string_view stem, int index);

// How the form library's reader takes an index: the text between the first
// "[" (or the start, when there is none) and the first "]", read as a whole
// number. -1 when there is no "]" after the "[" or the text is no number.
// So "Items.Word[2]" and "Items.[2]" both name line 2.
int BracketIndex(std::string_view text);
// The path inside a collection's item: what follows the "]" of the index
// and the one character after it (the "."), whatever that character is.
std::string_view PathAfterItem(std::string_view rest);

// ---- Keys of free strings ---------------------------------------------------

struct FreeStringKey {
  std::string_view id;
  std::optional<PluralCategory> category;  // a plural variant's
};
// Nothing when the key's "[...]" names no plural category.
std::optional<FreeStringKey> ParseFreeStringKey(std::string_view key);
std::string FreeStringKeyProblem(std::string_view key);
std::string FormatFreeStringKey(std::string_view id, std::optional<PluralCategory> category = {});

// ---- Keys of translation-context sections ---------------------------------

struct ContextKey {
  std::string source;
  std::string disambiguation;  // empty: none
  std::optional<PluralCategory> category;
  bool operator==(const ContextKey&) const = default;
};
std::optional<ContextKey> ParseContextKey(std::string_view key);
std::string ContextKeyProblem(std::string_view key);
// Nothing for an empty source text, which no key can carry.
std::optional<std::string> FormatContextKey(const ContextKey& key);

}  // namespace LanguageFile
