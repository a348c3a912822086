/*
 * Tells a section's kind from its name and answers questions about sections and keys by that kind.
 * SectionKindOf sorts the name, RulesOf looks up what the kind allows, and several functions below
 * combine the two. Prefixed names are built by one function and taken apart by its counterpart.
 * The problem functions return a phrase for a message, or an empty string when they find nothing
 * wrong. No state is kept between calls.
 */
#include "section_kinds.h"

#include "ini_document.h"
#include "language_keys.h"
#include "sysutils.h"
#include "text_encoding.h"

namespace LanguageFile {

namespace {

// One row per kind, in the order of SectionKind: the fallback in RulesOf uses the enumerator as an
// index into this table.
constexpr SectionKindRules kRules[] = {
    // kind  description  applied  texts  follows reference  plural variants
    {SectionKind::Header, "the header", true, false, false, false},
    {SectionKind::FreeStrings, "the free strings", true, true, false, true},
    {SectionKind::Window, "a window section", true, true, true, false},
    {SectionKind::Context, "a translation-context section", true, true, true, true},
    {SectionKind::Retired, "a retired section", false, false, false, false},
    {SectionKind::State, "a state section", false, false, false, false},
};

bool HasPrefix(std::string_view text, std::string_view prefix) {
  // A text equal to the prefix passes too: "Context:" counts as a context section, and
  // SectionNameProblem then reports the missing name.
  return text.size() >= prefix.size() && SameText(text.substr(0, prefix.size()), prefix);
}

}  // namespace

const SectionKindRules& RulesOf(SectionKind kind) {
  for (const SectionKindRules& rules : kRules) {
    if (rules.kind == kind) return rules;
  }
  // Reached only for a value that has no row; it gets the rules of a window, the kind
  // SectionKindOf also falls back to.
  return kRules[static_cast<int>(SectionKind::Window)];
}

SectionKind SectionKindOf(std::string_view section) {
  if (SameText(section, kHeaderSection)) return SectionKind::Header;
  if (SameText(section, kStringsSection)) return SectionKind::FreeStrings;
  // Only the start of the name counts, so "Obsolete:Context:Main" is retired and not a context
  // section.
  if (HasPrefix(section, kRetiredPrefix)) return SectionKind::Retired;
  if (HasPrefix(section, kStatePrefix)) return SectionKind::State;
  if (HasPrefix(section, kContextPrefix) || SameText(section, kIdsSection)) return SectionKind::Context;
  // Any other name is a window, so a misspelt prefix such as "Contxt:Main" ends up here without a
  // complaint.
  return SectionKind::Window;
}

std::string SectionNameProblem(std::string_view section) {
  switch (SectionKindOf(section)) {
    case SectionKind::Context:
      // [Ids] has to be excepted, since ContextOf gives an empty name for it although nothing is
      // missing.
      return ContextOf(section).empty() && !SameText(section, kIdsSection) ? "a translation-context section that names no context" : "";
    case SectionKind::Retired:
      return LiveSectionOf(section).empty() ? "a retired section that names no section" : "";
    case SectionKind::State:
      return SectionOfState(section).empty() ? "a state section that names no section" : "";
    default:
      return {};
  }
}

std::string RetiredSectionFor(std::string_view liveSection) {
  return std::string(kRetiredPrefix).append(liveSection);
}

std::string_view LiveSectionOf(std::string_view section) {
  // The result is a view into the caller's text and must not outlive it. Cutting by length works
  // in any letter case: "obsolete:Form1" gives "Form1".
  return HasPrefix(section, kRetiredPrefix) ? section.substr(kRetiredPrefix.size()) : std::string_view();
}

std::string StateSectionFor(std::string_view section) { return std::string(kStatePrefix).append(section); }

std::string_view SectionOfState(std::string_view section) {
  return HasPrefix(section, kStatePrefix) ? section.substr(kStatePrefix.size()) : std::string_view();
}

std::optional<PluralVariantKey> PluralVariantOf(std::string_view section, std::string_view key) {
  // The kind is asked first because a key such as "files[one]" is a plural variant only where the
  // table allows them; in a window section it gives nothing.
  if (!RulesOf(SectionKindOf(section)).pluralVariants) return std::nullopt;
  const std::optional<FreeStringKey> variant = ParseFreeStringKey(key);
  if (!variant || !variant->category) return std::nullopt;
  return PluralVariantKey{variant->id, *variant->category};
}

std::string ContextSectionFor(std::string_view context) {
  return context.empty() ? std::string(kIdsSection) : std::string(kContextPrefix).append(context);
}

std::string ContextNameProblem(std::string_view context) {
  if (context.empty()) return {};  // [Ids]
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  // front() and back() need at least one character, which the return for the empty context above
  // ensures. Of several problems, only the first found is reported.
  if (isBlank(context.front()) || isBlank(context.back())) return "blanks at an end of the context name, which readers drop";
  if (!Encoding::IsValidUtf8(context)) return "a context name that is not UTF-8";
  if (context.find_first_of("\r\n") != std::string_view::npos) return "a line break in the context name";
  if (context.find(']') != std::string_view::npos) return "a \"]\" in the context name, which would end the section's name";
  return {};
}

std::string_view ContextOf(std::string_view section) {
  return HasPrefix(section, kContextPrefix) ? section.substr(kContextPrefix.size()) : std::string_view();
}

bool KeysAreSourceTexts(std::string_view section) {
  return SectionKindOf(section) == SectionKind::Context && !SameText(section, kIdsSection);
}

bool IsPlaceholderEntry(std::string_view section, std::string_view key) {
  return SectionKindOf(section) == SectionKind::FreeStrings && SameText(key, kPlaceholderKey);
}

bool IsTranslationUnit(std::string_view section, std::string_view key) {
  const SectionKindRules& rules = RulesOf(SectionKindOf(section));
  // Both flags are needed to express the rule, though the header shows the difference: it is
  // applied but holds no texts. In [Strings], "files[one]" is a unit and "string" is not.
  return rules.applied && rules.holdsTexts && !IsPlaceholderEntry(section, key);
}

std::string KeyProblem(SectionKind kind, std::string_view key) {
  // Comes before the switch because it holds for every kind, including those that have no key
  // grammar of their own below.
  if (std::string reason = IniDocument::UnreadableKeyReason(key); !reason.empty()) return reason;
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  // An empty key skips this test and is left to the check of its kind.
  if (!key.empty() && (isBlank(key.front()) || isBlank(key.back()))) return "blanks at an end, which readers drop";
  switch (kind) {
    case SectionKind::Window: return WindowKeyProblem(key);
    case SectionKind::FreeStrings: return FreeStringKeyProblem(key);
    case SectionKind::Context: return ContextKeyProblem(key);
    case SectionKind::Header:
    case SectionKind::Retired:
    case SectionKind::State: return {};
  }
  // Reached only for a value outside the enumeration. With no default in the switch, a compiler
  // can warn when a new kind is not handled.
  return {};
}

}  // namespace LanguageFile
