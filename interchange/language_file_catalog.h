// Carrying texts between language files and catalogs: export reads a file
// and its reference into a catalog; import writes a catalog's translations
// back into a file through the INI layer, by context only.
#pragma once

#include <string>
#include <vector>

#include "catalog.h"

// One unit per key of each section of the file other than [General] (form
// sections and [Strings]), in file order; the source is the reference's
// value of the same section and key ("" when it has none). The header keys
// the file has travel in the catalog's header.
Catalog CatalogOfLanguageFile(const std::string& file, const std::string& reference);

struct ImportOptions {
  bool includeFuzzy = false;
};

// Something an import did not do as asked, or changed on the way.
struct ImportNote {
  int line = 0;  // in the translated file; 0 for the header
  std::string message;
};

struct ImportResult {
  int written = 0;        // translations that changed the file
  int unchanged = 0;      // translations the file held already
  int untranslated = 0;   // units without a translation
  int fuzzySkipped = 0;   // fuzzy units left out
  std::vector<ImportNote> notes;  // contexts not in the file, texts changed
};

// Writes the catalog's translations into the language file at `into` (the
// file itself, or first a copy of it at `output` when that differs). Only
// contexts the file has are written: a unit naming another section or key
// is reported and adds nothing; the header is taken from the catalog's
// header fields only. Empty translations are untranslated and leave the
// file's text; fuzzy ones are left out unless options.includeFuzzy. A line
// break in a text becomes a space (the INI layer's rule) and is reported.
// Raises EIniFileException when the file cannot be written (it stays as it
// was, and no copy is left at output).
ImportResult ImportCatalog(const Catalog& catalog, const std::string& into, const std::string& output,
                           const ImportOptions& options);
