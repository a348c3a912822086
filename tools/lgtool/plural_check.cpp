/*
 * Compares the plural variants a translation holds with the plural categories its language uses.
 * PluralLanguageOf takes the language from the header; CheckPluralTexts walks the sections and
 * hands free strings and contexts to CheckSection, which groups keys into texts. A variant the
 * language never uses is a warning, a lacking one an error. A file that names no Locale gets one
 * warning instead, kept single by a flag the sections share.
 */
#include "plural_check.h"

#include <algorithm>

#include "LanguageFileRules.h"
#include "plural_rules.h"
#include "quoted_text.h"

namespace LF = LanguageFile;

using TextChecks::CheckId;

namespace {
std::string LanguageName(const std::string& locale) { return locale.empty() ? "no language" : locale; }
}  // namespace

// The locale is worked out from the font charset key as well, so named records separately whether
// Locale itself is present and not empty.
PluralLanguage PluralLanguageOf(const EntryTable& table) {
  const auto value = [&](const char* key) -> std::optional<std::string_view> {
    const EntryInfo* entry = table.Find(LF::kHeaderSection, key);
    return entry ? std::optional<std::string_view>(entry->value()) : std::nullopt;
  };
  const std::optional<std::string_view> locale = value(LF::kLocaleKey);
  return {LF::LocaleOfHeader(locale, value(LF::kFontCharsetKey)), locale && !locale->empty()};
}

namespace {
// The plural texts of one section: [Strings] or a tr() context's.
void CheckSection(const std::string& file, const SectionEntries& section, const PluralLanguage& language,
                  bool& namedNoLocale, Findings& findings) {
  const bool context = LF::SectionKindOf(section.name) == LF::SectionKind::Context;
  LF::PluralTextKeys plurals;
  for (const EntryInfo& entry : section.entries) plurals.Add(entry.key(), context);
  // Leaving before the Locale test means that a file without plural texts is not asked for a
  // Locale.
  if (plurals.Texts().empty()) return;
  // Rebuilds the key from its parts to find the entry. The result is used without a null test, so
  // ask only for categories that plurals collected from this same section.
  const auto variant = [&](const std::string& id, LF::PluralCategory category) {
    return section.Find(LF::FormatFreeStringKey(id, category));
  };
  const std::string sectionName(section.name);
  if (!language.named) {
    // Once per file, in place of the rest.
    if (namedNoLocale) return;
    namedNoLocale = true;
    const EntryInfo* first = variant(plurals.Texts().front().id, plurals.Texts().front().categories.front());
    findings.Add({file, first->line, Severity::Warning,
                  "the file names no Locale, by which its plural texts pick a variant (the libraries take " +
                      LanguageName(language.locale) + "): set Locale in [General]",
                  CheckName(CheckId::Plural), sectionName, plurals.Texts().front().id});
    return;
  }
  const std::vector<LF::PluralCategory> used = LF::PluralCategoriesOf(language.locale);
  for (const LF::PluralTextKeys::Text& text : plurals.Texts()) {
    int firstLine = 0;
    for (const LF::PluralCategory category : text.categories) {
      const EntryInfo* entry = variant(text.id, category);
      firstLine = firstLine ? std::min(firstLine, entry->line) : entry->line;
      if (std::find(used.begin(), used.end(), category) != used.end()) continue;
      findings.Add({file, entry->line, Severity::Warning,
                    Quoted(entry->key()) + ": " + language.locale + " never uses the category " +
                        Quoted(LF::PluralCategoryName(category)) + " (it uses " + LF::PluralCategoryNames(used) + ")",
                    CheckName(CheckId::Plural), sectionName, std::string(entry->key())});
    }
    // One error names all lacking categories together. If the language uses one, few and many and
    // the text has one and other, other was warned about above, and few and many are reported
    // here.
    std::vector<LF::PluralCategory> missing;
    std::copy_if(used.begin(), used.end(), std::back_inserter(missing),
                 [&](LF::PluralCategory category) { return !text.Has(category); });
    if (missing.empty()) continue;
    findings.Add({file, firstLine, Severity::Error,
                  "plural text " + Quoted(text.id) + " lacks the variants for " + LF::PluralCategoryNames(missing) +
                      ", which " + language.locale + " uses",
                  CheckName(CheckId::Plural), sectionName, text.id});
  }
}
}  // namespace

void CheckPluralTexts(const std::string& file, const EntryTable& table, const PluralLanguage& language,
                      Findings& findings) {
  // Lives outside the loop so that the missing Locale is reported at the first section with plural
  // texts and not again.
  bool namedNoLocale = false;
  for (const SectionEntries& section : table.Sections()) {
    const LF::SectionKind kind = LF::SectionKindOf(section.name);
    if (kind == LF::SectionKind::FreeStrings || kind == LF::SectionKind::Context) {
      CheckSection(file, section, language, namedNoLocale, findings);
    }
  }
}
