/*
 * Helpers that take catalog units apart, compare them and join their keys, working on the data
 * passed in and keeping no state between calls.
 */
#include "catalog.h"

#include <algorithm>

#include "language_keys.h"

std::string Catalog::HeaderValue(const std::string& key) const {
  // The first of equal names wins, compared with case; an empty value looks the same as an absent
  // key.
  for (const auto& [name, value] : header) {
    if (name == key) return value;
  }
  return {};
}

std::string JoinContext(const std::string& section, const std::string& key) { return section + "|" + key; }

bool SplitContext(const std::string& context, std::string& section, std::string& key) {
  const std::size_t bar = context.find('|');
  // Neither output has been touched yet when this fails.
  if (bar == std::string::npos) return false;
  section = context.substr(0, bar);
  // Later bars stay in the key: "Form1|A|B" gives "Form1" and "A|B".
  key = context.substr(bar + 1);
  return true;
}

bool TranslationUnit::HasTranslation() const {
  if (!IsPlural()) return !target.empty();
  return std::any_of(variants.begin(), variants.end(), [](const PluralVariant& v) { return !v.target.empty(); });
}

void TranslationUnit::ClearTarget() {
  target.clear();
  for (PluralVariant& variant : variants) variant.target.clear();
}

bool TranslationUnit::SameTexts(const TranslationUnit& other) const {
  // Only the line is left out; variants must also match in order.
  return section == other.section && key == other.key && source == other.source && target == other.target &&
         state == other.state && comment == other.comment && sourcePlural == other.sourcePlural && variants == other.variants;
}

// With one and other carried, a text having one, few and other gives two forms and one unit apart,
// "files[few]". The forms point into the unit's variants, so it must outlive them unchanged.
PluralParts SplitPlural(const TranslationUnit& unit, std::span<const LanguageFile::PluralCategory> carried) {
  PluralParts parts;
  for (const LanguageFile::PluralCategory category : carried) {
    const auto found = std::find_if(unit.variants.begin(), unit.variants.end(),
                                    [&](const PluralVariant& v) { return v.category == category; });
    parts.forms.push_back(found == unit.variants.end() ? nullptr : &*found);
  }
  for (const PluralVariant& variant : unit.variants) {
    if (std::find(carried.begin(), carried.end(), variant.category) != carried.end()) continue;
    TranslationUnit apart;
    apart.section = unit.section;
    apart.key = LanguageFile::FormatFreeStringKey(unit.key, variant.category);
    apart.source = variant.source;
    apart.target = variant.target;
    apart.state = unit.state;
    apart.comment = unit.comment;
    parts.apart.push_back(std::move(apart));
  }
  return parts;
}
