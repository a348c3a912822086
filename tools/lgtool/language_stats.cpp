/*
 * Counts how far a file's texts cover those of a reference, and prints the counts as tables or
 * JSON. CountTranslations walks the reference's sections, so they decide which texts count and in
 * which order the rows come. Ordinary entries are counted one by one and plural variants are
 * grouped by identifier, both through TextStates, which picks the counter. Each section's counts
 * are added to the file's total, and PrintStats formats the finished numbers.
 */
#include "language_stats.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "LanguageFileRules.h"
#include "entry_table.h"
#include "plural_check.h"
#include "plural_rules.h"
#include "sysutils.h"
#include "unit_states.h"

namespace LF = LanguageFile;

double TranslationCounts::Percent() const {
  const int all = translated + fuzzy + untranslated;
  // Fuzzy texts enlarge only the divisor: 6 translated, 1 fuzzy and 1 untranslated give 75.
  // Obsolete and plural stay out of the sum, since plural texts are already in one of the three
  // states.
  return all == 0 ? 100.0 : 100.0 * translated / all;
}

TranslationCounts& TranslationCounts::operator+=(const TranslationCounts& other) {
  translated += other.translated;
  fuzzy += other.fuzzy;
  untranslated += other.untranslated;
  obsolete += other.obsolete;
  plural += other.plural;
  return *this;
}

namespace {

// How a text of the file counts: untranslated without a text; with one,
// fuzzy when its state entry says so, else translated.
struct TextStates {
  const SectionEntries* states;  // the section's state section; nullptr when it has none
  bool escapes;

  // Returns the counter itself, so the caller adds to it. A state entry that is missing or cannot
  // be parsed leaves a present text counted as translated; without a text the state is not looked
  // at.
  int& Count(bool hasText, std::string_view key, TranslationCounts& counts) const {
    if (!hasText) return counts.untranslated;
    const EntryInfo* entry = states ? states->Find(key) : nullptr;
    const std::optional<std::string> value = entry ? LF::TextOfValue(entry->value(), escapes) : std::nullopt;
    const std::optional<LF::UnitNotes> notes = value ? LF::ParseUnitNotes(*value) : std::nullopt;
    return notes && notes->state == LF::UnitState::NeedsReview ? counts.fuzzy : counts.translated;
  }
};

// A null section means the file lacks it, which makes each of its texts untranslated.
bool HasText(const SectionEntries* section, std::string_view key) {
  const EntryInfo* entry = section ? section->Find(key) : nullptr;
  return entry && !entry->value().empty();
}

// True when the reference gives the entry a text to translate: its value,
// or, for a tr() text, its key.
bool HasSource(const SectionEntries& section, std::string_view key) {
  const EntryInfo* entry = section.Find(key);
  return entry && !LF::UnitSourceText(section.name, key, entry->value()).value_or("").empty();
}

// The plural texts of a section, each counted once.
void CountPluralTexts(const SectionEntries& section, const SectionEntries* translation, const TextStates& states,
                      const std::vector<LF::PluralCategory>& used, TranslationCounts& counts) {
  // Variants are grouped by identifier on both sides, because the two languages may use different
  // categories. If the reference has "one" and "other" while the file's language uses "one", "few"
  // and "many", the file needs those three, and the text still adds one to the counts.
  LF::PluralTextKeys sourceTexts, ownTexts;
  for (const EntryInfo& entry : section.entries) sourceTexts.Add(entry.key());
  if (translation) {
    for (const EntryInfo& entry : translation->entries) ownTexts.Add(entry.key());
  }
  for (const LF::PluralTextKeys::Text& text : sourceTexts.Texts()) {
    // One variant with a source text is enough for the plural text to count.
    const bool hasSource = std::any_of(text.categories.begin(), text.categories.end(), [&](LF::PluralCategory c) {
      return HasSource(section, LF::FormatFreeStringKey(text.id, c));
    });
    if (!hasSource) continue;
    // As soon as the file has a variant of this text, its plain entry no longer helps: with "one"
    // filled and "few" empty or absent, the text is untranslated.
    const bool translated = ownTexts.Find(text.id)
                                ? std::all_of(used.begin(), used.end(), [&](LF::PluralCategory c) {
                                    return HasText(translation, LF::FormatFreeStringKey(text.id, c));
                                  })
                                : HasText(translation, text.id);
    // The state is looked up under the identifier without a category, so one state entry covers
    // all the variants.
    states.Count(translated, text.id, counts) += 1;
    ++counts.plural;
  }
}

}  // namespace

FileStats CountTranslations(const LoadedFile& file, const LoadedFile& reference) {
  const EntryTable own(file.document), source(reference.document);
  // The categories come from the translation's own language, not the reference's.
  const std::vector<LF::PluralCategory> used = LF::PluralCategoriesOf(PluralLanguageOf(own).locale);
  const bool escapes = LF::UsesEscapes(file.document);
  FileStats stats{file.name, {}, {}};
  for (const SectionEntries& section : source.Sections()) {
    const LF::SectionKind sectionKind = LF::SectionKindOf(section.name);
    const LF::SectionKindRules& kind = LF::RulesOf(sectionKind);
    if (!kind.holdsTexts) continue;
    TranslationCounts counts;
    const SectionEntries* translation = own.Find(section.name);
    const TextStates states{own.Find(LF::StateSectionFor(section.name)), escapes};
    for (const EntryInfo& entry : section.entries) {
      if (!LF::IsTranslationUnit(section.name, entry.key()) || !HasSource(section, entry.key())) continue;
      // Variants are left to CountPluralTexts; counting them here too would count one text several
      // times.
      if (LF::PluralVariantOf(section.name, entry.key())) continue;
      states.Count(HasText(translation, entry.key()), entry.key(), counts) += 1;
    }
    if (kind.pluralVariants) CountPluralTexts(section, translation, states, used, counts);
    // Sections that don't follow the reference may hold keys of their own, so extra keys there are
    // not obsolete.
    if (translation && kind.followsReference) {
      for (const EntryInfo& entry : translation->entries) counts.obsolete += section.Find(entry.key()) ? 0 : 1;
    }
    // Checked separately from the live section, so retired entries count even when the file no
    // longer has that section.
    if (const SectionEntries* obsolete = own.Find(LF::RetiredSectionFor(section.name))) {
      counts.obsolete += static_cast<int>(obsolete->entries.size());
    }
    stats.total += counts;
    // A section the file lacks still gets its row, with its texts as untranslated.
    stats.sections.push_back({std::string(section.name), counts});
  }
  return stats;
}

namespace {
// The percentage is rounded to one decimal by scaling: 2 of 3 gives 66.67, then 667.17 after the
// half is added, cut to 667 and stored as 66.7.
nlohmann::json CountsJson(const TranslationCounts& counts) {
  return {{"translated", counts.translated},
          {"fuzzy", counts.fuzzy},
          {"untranslated", counts.untranslated},
          {"obsolete", counts.obsolete},
          {"plural", counts.plural},
          {"percent", static_cast<double>(static_cast<long>(counts.Percent() * 10 + 0.5)) / 10}};
}

std::string Row(const std::string& name, const TranslationCounts& counts) {
  // The widths must match the header's in PrintStats; the percentage takes 7 places plus its sign,
  // which fills the header's 8.
  char line[256];
  std::snprintf(line, sizeof line, "  %-20s %10d %5d %12d %8d %6d %7.1f%%\n", name.c_str(), counts.translated,
                counts.fuzzy, counts.untranslated, counts.obsolete, counts.plural, counts.Percent());
  return line;
}
}  // namespace

void PrintStats(const std::vector<FileStats>& stats, OutputFormat format, std::ostream& out) {
  if (format == OutputFormat::Json) {
    nlohmann::json files = nlohmann::json::array();
    for (const FileStats& file : stats) {
      nlohmann::json sections = nlohmann::json::array();
      for (const SectionStats& section : file.sections) {
        nlohmann::json row = CountsJson(section.counts);
        row["section"] = section.section;
        sections.push_back(std::move(row));
      }
      files.push_back({{"file", file.file}, {"sections", sections}, {"total", CountsJson(file.total)}});
    }
    // With the replace handler, bytes that are not valid UTF-8, as a file name may hold, become
    // replacement characters; the default handler would throw.
    out << nlohmann::json{{"files", files}}.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    return;
  }
  for (const FileStats& file : stats) {
    out << file.file << '\n';
    char header[256];
    std::snprintf(header, sizeof header, "  %-20s %10s %5s %12s %8s %6s %8s\n", "section", "translated", "fuzzy",
                  "untranslated", "obsolete", "plural", "percent");
    out << header;
    for (const SectionStats& section : file.sections) out << Row("[" + section.section + "]", section.counts);
    out << Row("total", file.total);
  }
}
