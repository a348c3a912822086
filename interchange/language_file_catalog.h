// Carrying texts between language files and catalogs: export reads a file
// and its reference into a catalog; import writes a catalog's translations
// back into a file, by context only.
//
// Both work unit by unit on the language files' documents, so that neither
// a large file's catalog nor the tool file is held whole.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalog.h"
#include "ini_document.h"

// The catalog of a language file against its reference, units left out:
// the header keys the file has, and the reference's Locale.
Catalog CatalogHeadOf(const IniDocument& file, const IniDocument& reference);

// Calls unit() for each key of each section of the file other than
// [General] (form sections and [Strings]), in file order; the source is the
// reference's value of the same section and key ("" when it has none).
void ForEachUnitOf(const IniDocument& file, const IniDocument& reference,
                   const std::function<void(const TranslationUnit&)>& unit);

// The whole catalog of the language files of these names (UTF-16 and code
// page files decoded as the INI layer reads them).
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

// Writes a catalog's translations into a language file, unit by unit: read
// gives the file's text of an entry (nothing when it has none), write sets
// one. Only contexts the file has are written: a unit naming another
// section or key is reported and adds nothing; the header is taken from the
// catalog's header fields only. Empty translations are untranslated and
// leave the file's text; fuzzy ones are left out unless
// options.includeFuzzy. A line break in a text becomes a space (the INI
// layer's rule) and is reported.
class CatalogImport {
 public:
  using Reader = std::function<std::optional<std::string>(const std::string& section, const std::string& key)>;
  using Writer = std::function<void(const std::string& section, const std::string& key, const std::string& text)>;
  CatalogImport(Reader read, Writer write, const ImportOptions& options)
      : read_(std::move(read)), write_(std::move(write)), options_(options) {}
  // Into a document.
  CatalogImport(IniDocument& document, const ImportOptions& options);

  void Header(const std::vector<std::pair<std::string, std::string>>& header);
  void Unit(const TranslationUnit& unit);
  // What was done; the header's notes come first.
  ImportResult Result() const;

 private:
  void Take(const std::string& section, const std::string& key, const std::string& text, int line,
             const std::string& current, std::vector<ImportNote>& notes);

  Reader read_;
  Writer write_;
  ImportOptions options_;
  ImportResult result_;
  std::vector<ImportNote> headerNotes_;
};

// The whole catalog into the language file at `into`, in place, through the
// INI layer (locked, atomic, the file's encoding kept; a file the catalog
// does not change is not written). Raises EIniFileException when the file
// cannot be read or written; it then stays as it was.
ImportResult ImportCatalog(const Catalog& catalog, const std::string& into, const ImportOptions& options);
