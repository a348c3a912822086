#include "language_stats.h"

FileStats CountTranslations(const LoadedFile& file, const LoadedFile&) { return {file.name, {}}; }
void PrintStats(const std::vector<FileStats>&, OutputFormat, std::ostream&) {}
