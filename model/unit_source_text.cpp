/*
 * Chooses by section kind: a context section's source is parsed from the key and the reference
 * ignored; elsewhere an empty reference still counts as a source, unlike an absent one.
 */
#include "unit_source_text.h"

#include "language_keys.h"
#include "section_kinds.h"

namespace LanguageFile {

std::optional<std::string> UnitSourceText(std::string_view section, std::string_view key,
                                          std::optional<std::string_view> referenceText) {
  if (SectionKindOf(section) == SectionKind::Context) {
    std::optional<ContextKey> parsed = ParseContextKey(key);
    if (!parsed) return std::nullopt;
    return std::move(parsed->source);
  }
  if (!referenceText) return std::nullopt;
  return std::string(*referenceText);
}

}  // namespace LanguageFile
