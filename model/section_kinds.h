// The kinds of section a language file has, told by their names, and what
// each is for: one table that the libraries, lgtool and the translators'
// formats all go by.
//
//   [General]             the header: title, font, locale, escapes
//   [Strings]             free strings the program asks for by identifier
//   [Context:<context>]   translations of source texts, by tr() context
//   [Ids]                 translations by text id (qsTrId, qtTrId): the
//                         texts of the empty context, keyed by their id
//   [Obsolete:<section>]  a retired section: texts kept for the translator,
//                         never applied, moved back when needed again
//   [State:<section>]     the translators' notes on a section's texts: each
//                         text's state and comment, never applied
//                         (unit_states.h)
//   [<window name>]       a window's texts (any other name)
#pragma once

#include <string>
#include <optional>
#include <string_view>

#include "plural_categories.h"

namespace LanguageFile {

inline constexpr const char* kHeaderSection = "General";
inline constexpr const char* kStringsSection = "Strings";
inline constexpr std::string_view kContextPrefix = "Context:";
// The translation-context section of the empty context: Qt asks for a text
// by id (qtTrId, QML's qsTrId) with no context and the id as source text.
inline constexpr const char* kIdsSection = "Ids";
inline constexpr std::string_view kRetiredPrefix = "Obsolete:";
inline constexpr std::string_view kStatePrefix = "State:";

// The one free string a new file gets: tells the translator to add the
// program's own strings to this section. It is no text of the program.
inline constexpr const char* kPlaceholderKey = "string";
inline constexpr const char* kPlaceholderText = "在这一段你加入自己的字串";

enum class SectionKind { Header, FreeStrings, Window, Context, Retired, State };

struct SectionKindRules {
  SectionKind kind;
  const char* description;  // for messages: "the header", "a window section", ...
  bool applied;             // the libraries read its entries
  bool holdsTexts;          // its entries are texts to translate
  bool followsReference;    // an update retires the keys its reference lost
  bool pluralVariants;      // a key may be one variant of a plural text ("files[one]")
};
const SectionKindRules& RulesOf(SectionKind kind);

// By the name alone, A-Z case ignored ("obsolete:Form1" is retired).
SectionKind SectionKindOf(std::string_view section);

// Why a section of that name cannot be read as its kind intends ("Context:"
// names no context); empty when it can.
std::string SectionNameProblem(std::string_view section);

std::string RetiredSectionFor(std::string_view liveSection);
// The live section a retired one keeps; empty for any other section.
std::string_view LiveSectionOf(std::string_view section);
std::string ContextSectionFor(std::string_view context);
// [Ids] for the empty context.
// Why no section can hold the texts of a tr() context of that name (a "]"
// or line break, which end a section's name; blanks at an end, which
// readers drop); empty when [Context:<context>] (or [Ids]) holds them.
std::string ContextNameProblem(std::string_view context);
// The context a translation-context section is for; empty for any other
// section and for [Ids] (tell them apart by SectionKindOf).
std::string_view ContextOf(std::string_view section);
// The section whose texts' states and comments a state section holds, and
// back; empty for any other section.
std::string StateSectionFor(std::string_view section);
std::string_view SectionOfState(std::string_view stateSection);

// The key as one variant of a plural text, in a section whose kind has
// them ("files[few]" in [Strings], "%n file(s)[one]" in [Context:...]);
// nothing for any other key.
struct PluralVariantKey {
  std::string_view id;  // the plural text's key without its category
  PluralCategory category;
};
std::optional<PluralVariantKey> PluralVariantOf(std::string_view section, std::string_view key);

// True when the section's keys are source texts: a translation-context
// section's, but not [Ids], whose keys are ids.
bool KeysAreSourceTexts(std::string_view section);

// The placeholder entry of [Strings].
bool IsPlaceholderEntry(std::string_view section, std::string_view key);
// True when the entry is a text handed to translators (exported as a
// unit, counted, checked against its reference): an entry of a live
// section that holds texts, but the placeholder.
bool IsTranslationUnit(std::string_view section, std::string_view key);

// Why the key cannot stand in a section of that kind, by the key grammar
// of the kind (language_keys.h), or be read back from a file at all; empty
// when it can. Header keys are judged with their values
// (language_header.h), retired sections not at all.
std::string KeyProblem(SectionKind kind, std::string_view key);

}  // namespace LanguageFile
