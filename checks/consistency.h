// The checks across texts: one source translated two ways, and texts of
// one menu or container that read alike although their sources differ (the
// user can no longer tell the two apart). Texts compare as shown: access
// keys may differ, since a menu's keys must.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace TextChecks {

struct TranslatedText {
  std::string_view source, translation;
  std::string_view language;  // texts are compared within one language
};

// The text at an index of the caller's list, which may keep its texts in a
// form of its own (a check of a million entries keeps them compactly).
using TextAt = std::function<TranslatedText(std::size_t)>;

// A text that disagrees with another: both indexes into the list.
struct TextPair {
  std::size_t text = 0, other = 0;
};

// For each source text (per language) translated in more than one way,
// every text that differs from the translation most of them (the first of
// them on a tie) have, paired with the first text that has it. Language
// names are left out: a language menu keeps them, a "language: ..." label
// translates them.
std::vector<TextPair> FindInconsistentTranslations(std::size_t count, const TextAt& textAt);
std::vector<TextPair> FindInconsistentTranslations(const std::vector<TranslatedText>& texts);

// Within each group (indexes into texts), every text that reads like an
// earlier one of the group although their sources differ, paired with it.
std::vector<TextPair> FindSiblingsReadingAlike(const TextAt& textAt, const std::vector<std::vector<std::size_t>>& groups);
std::vector<TextPair> FindSiblingsReadingAlike(const std::vector<TranslatedText>& texts,
                                               const std::vector<std::vector<std::size_t>>& groups);

}  // namespace TextChecks
