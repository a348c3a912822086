// Carrying texts between language files and catalogs: export reads a file
// and its reference into a catalog; import writes a catalog's translations
// back into a file through the INI layer, by context only.
#pragma once

#include <string>
#include <vector>

#include "catalog.h"

// One unit per text to translate (section_kinds.h: the entries of window,
// free-string and translation-context sections, but the placeholder; never
// retired ones), in file order; a plural text is one unit, where its first
// variant stands, with a variant for each category the file's language
// uses and each other the file has; the source is the reference's text of the
// same section and key ("" when it has none). Texts are taken with the
// file's escapes resolved. The header keys the file has that travel with
// texts are in the catalog's header.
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
// is reported and adds nothing, but for a variant of a plural text the
// file has, of a category its language uses ("files[few]" beside
// "files[one]" in a Polish file); the header is taken from the catalog's
// header fields only. A plural unit writes each of its variants. Empty translations are untranslated and leave the
// file's text; fuzzy ones are left out unless options.includeFuzzy. A text
// with line breaks is written with escapes (language_file.h).
// Raises EIniFileException when the file cannot be written (it stays as it
// was, and no copy is left at output).
ImportResult ImportCatalog(const Catalog& catalog, const std::string& into, const std::string& output,
                           const ImportOptions& options);
