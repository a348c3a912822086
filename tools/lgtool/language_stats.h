// "lgtool stats": how far each file's translation has come.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "findings.h"
#include "loaded_file.h"

struct SectionStats {
  std::string section;
  int translated = 0, untranslated = 0, obsolete = 0;
};

struct FileStats {
  std::string file;
  std::vector<SectionStats> sections;
};

FileStats CountTranslations(const LoadedFile& file, const LoadedFile& reference);
void PrintStats(const std::vector<FileStats>& stats, OutputFormat format, std::ostream& out);
