#include "language_stats.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <ostream>

#include "LanguageFileRules.h"
#include "entry_table.h"
#include "sysutils.h"

namespace LF = LanguageFile;

double TranslationCounts::Percent() const {
  const int all = translated + untranslated;
  return all == 0 ? 100.0 : 100.0 * translated / all;
}

TranslationCounts& TranslationCounts::operator+=(const TranslationCounts& other) {
  translated += other.translated;
  untranslated += other.untranslated;
  obsolete += other.obsolete;
  return *this;
}

FileStats CountTranslations(const LoadedFile& file, const LoadedFile& reference) {
  const EntryTable own(file.document), source(reference.document);
  FileStats stats{file.name, {}, {}};
  for (const SectionEntries& section : source.Sections()) {
    const LF::SectionKindRules& kind = LF::RulesOf(LF::SectionKindOf(section.name));
    if (!kind.holdsTexts) continue;
    TranslationCounts counts;
    const SectionEntries* translation = own.Find(section.name);
    for (const EntryInfo& entry : section.entries) {
      if (entry.value.empty()) continue;
      if (!LF::IsTranslationUnit(section.name, entry.key)) continue;
      const EntryInfo* translated = translation ? translation->Find(entry.key) : nullptr;
      (translated && !translated->value.empty() ? counts.translated : counts.untranslated) += 1;
    }
    if (translation && kind.followsReference) {
      for (const EntryInfo& entry : translation->entries) counts.obsolete += section.Find(entry.key) ? 0 : 1;
    }
    if (const SectionEntries* obsolete = own.Find(LF::RetiredSectionFor(section.name))) {
      counts.obsolete += static_cast<int>(obsolete->entries.size());
    }
    stats.total += counts;
    stats.sections.push_back({std::string(section.name), counts});
  }
  return stats;
}

namespace {
nlohmann::json CountsJson(const TranslationCounts& counts) {
  return {{"translated", counts.translated},
          {"untranslated", counts.untranslated},
          {"obsolete", counts.obsolete},
          {"percent", static_cast<double>(static_cast<long>(counts.Percent() * 10 + 0.5)) / 10}};
}

std::string Row(const std::string& name, const TranslationCounts& counts) {
  char line[256];
  std::snprintf(line, sizeof line, "  %-20s %10d %12d %8d %7.1f%%\n", name.c_str(), counts.translated,
                counts.untranslated, counts.obsolete, counts.Percent());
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
    out << nlohmann::json{{"files", files}}.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    return;
  }
  for (const FileStats& file : stats) {
    out << file.file << '\n';
    char header[256];
    std::snprintf(header, sizeof header, "  %-20s %10s %12s %8s %8s\n", "section", "translated", "untranslated",
                  "obsolete", "percent");
    out << header;
    for (const SectionStats& section : file.sections) out << Row("[" + section.section + "]", section.counts);
    out << Row("total", file.total);
  }
}
