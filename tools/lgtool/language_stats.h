// "lgtool stats": how far each file's translation has come, per section.
//
// A text counts when the reference gives it (texts the reference leaves
// empty need no translation): translated when the file has it non-empty,
// untranslated when the file lacks it or leaves it empty. A plural text
// counts once, whatever its variants: translated when the file has a
// variant for each category its language uses, none of them empty (or,
// without variants, its plain entry); plural counts how many of the texts
// counted are plural texts. A translated text its state section marks
// fuzzy counts as fuzzy, not translated. Obsolete are the file's keys that
// the reference lacks, and those in [Obsolete:<section>].
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "findings.h"
#include "loaded_file.h"

struct TranslationCounts {
  int translated = 0, fuzzy = 0, untranslated = 0, obsolete = 0, plural = 0;
  // translated of translated + fuzzy + untranslated, 100 when there is nothing to translate.
  double Percent() const;
  TranslationCounts& operator+=(const TranslationCounts& other);
  bool operator==(const TranslationCounts&) const = default;
};

struct SectionStats {
  std::string section;
  TranslationCounts counts;
};

struct FileStats {
  std::string file;
  std::vector<SectionStats> sections;  // in the reference's order
  TranslationCounts total;
};

FileStats CountTranslations(const LoadedFile& file, const LoadedFile& reference);

// Text: a table per file. JSON: {"files": [{"file", "sections": [{"section",
// "translated", "fuzzy", "untranslated", "obsolete", "plural", "percent"}],
// "total":
// {...}}]}.
void PrintStats(const std::vector<FileStats>& stats, OutputFormat format, std::ostream& out);
