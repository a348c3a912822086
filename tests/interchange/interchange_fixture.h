// Shared steps of the interchange tests: the shipped language files, and
// export and import through the library as lgtool does them.
#pragma once

#include <algorithm>
#include <string>

#include "formats.h"
#include "language_file_catalog.h"
#include "test_files.h"

inline std::string ShippedFile(const std::string& name) { return std::string(ORVO_DATA_DIR) + "/" + name; }

// The shipped Chinese texts imported into the shipped English file: the
// Chinese file, but for the English "one" variant of its plural text,
// which Chinese does not use and an import leaves as it is, and for the
// Chinese file's comments (an import carries texts, not a file's notes).
inline std::string ChineseOverEnglish() {
  const std::string shipped = TempFolder::ReadFile(ShippedFile("简体中文.lg"));
  std::string chinese;
  for (std::size_t at = 0, end; at < shipped.size(); at = end) {
    end = std::min(shipped.find('\n', at), shipped.size() - 1) + 1;
    if (shipped[at] != ';') chinese.append(shipped, at, end - at);
  }
  const std::string other = "LanguageCount[other]=";
  chinese.insert(chinese.find(other), "LanguageCount[one]=%n language\r\n");
  return chinese;
}

// Writes the file's catalog in the format into the folder; returns its path.
inline std::string ExportFile(const TempFolder& folder, const std::string& file, const std::string& reference,
                              InterchangeFormat format, const std::string& name = "export") {
  const Catalog catalog = CatalogOfLanguageFile(file, reference);
  return folder.WriteBytes(name + "." + ExtensionOf(format), WriteCatalog(catalog, format, file));
}

inline ImportResult ImportFile(const std::string& translated, const std::string& into, bool includeFuzzy = false) {
  const InterchangeFormat format = *FormatOfFile(translated);
  const Catalog catalog = ReadCatalog(TempFolder::ReadFile(translated), format, translated);
  return ImportCatalog(catalog, into, ImportOptions{includeFuzzy});
}

inline const char* FormatLabel(InterchangeFormat format) {
  switch (format) {
    case InterchangeFormat::Po: return "Po";
    case InterchangeFormat::Xliff: return "Xliff";
    case InterchangeFormat::Ts: return "Ts";
  }
  return "";
}
