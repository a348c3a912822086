#include "language_update.h"

UpdateCounts UpdateLanguageFile(const LoadedFile&, const LoadedFile&, const std::string&) { return {}; }
