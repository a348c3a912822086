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
#include "inifiles.h"
#include "language_file.h"
#include "plural_texts.h"

// The catalog of a language file against its reference, units left out:
// the header keys the file has that travel with texts, and the reference's
// Locale.
Catalog CatalogHeadOf(const IniDocument& file, const IniDocument& reference);

// Calls unit() for each text to translate (section_kinds.h: the entries of
// window, free-string and translation-context sections, but the
// placeholder; never retired ones), in file order; a plural text is one
// unit, where its first variant stands, with a variant for each category
// the file's language uses and each other the file has; the source is the
// reference's text of the same section and key ("" when it has none).
// Texts are taken with the file's escapes resolved.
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
  int statesWritten = 0;  // states and comments that changed the file
  bool Changes() const { return written + statesWritten > 0; }
  std::vector<ImportNote> notes;  // contexts not in the file, texts changed
};

// Writes a catalog's translations into a language file, unit by unit. Only
// contexts the file has are written: a unit naming another section or key
// is reported and adds nothing, but for a variant of a plural text the
// file has, of a category its language uses ("files[few]" beside
// "files[one]" in a Polish file); the header is taken from the catalog's
// header fields only. A plural unit writes each of its variants. Empty
// translations are untranslated and leave the file's text; fuzzy ones are
// left out unless options.includeFuzzy, and then marked fuzzy. A retired
// unit writes into the file's [Obsolete:...] entry. Each text taken gets
// the unit's state and comment in the file's state section
// (unit_states.h). A translation that is a catalog's header (a tool's
// fuzzy match of a new text to it) is refused with the unit named. A text
// with line breaks is written with escapes (language_file.h).
class CatalogImport {
 public:
  // Into a document of the file's text, or through the INI layer.
  CatalogImport(IniDocument& document, const ImportOptions& options);
  CatalogImport(TIniFile& ini, const ImportOptions& options);

  void Header(const std::vector<std::pair<std::string, std::string>>& header);
  void Unit(const TranslationUnit& unit);
  // What was done; the header's notes come first.
  ImportResult Result() const;

 private:
  // The stored value of an entry; nothing when the file has none.
  using Reader = std::function<std::optional<std::string>(const std::string& section, const std::string& key)>;
  using Eraser = std::function<void(const std::string& section, const std::string& key)>;
  CatalogImport(Reader read, Eraser erase, LanguageFile::TextWriter writer, const ImportOptions& options);

  // The file's text of an entry; nothing when it has none.
  std::optional<std::string> Text(const std::string& section, const std::string& key) const;
  bool IsNewVariant(const std::string& section, const std::string& key) const;
  // False when the text was not taken (no such entry, fuzzy left out).
  bool Take(const TranslationUnit& unit, const std::string& key, const std::string& text);
  void Write(const std::string& section, const std::string& key, const std::string& text, const std::string& current);
  // The unit's state and comment into the file's state section.
  void WriteNotes(const TranslationUnit& unit, const std::string& text);

  Reader read_;
  Eraser erase_;
  LanguageFile::TextWriter writer_;
  ImportOptions options_;
  std::vector<LanguageFile::PluralCategory> used_;  // the categories of its language
  ImportResult result_;
  std::vector<ImportNote> headerNotes_;
};

// The whole catalog into the language file at `into`, in place, through the
// INI layer (locked, atomic, the file's encoding kept; a file the catalog
// does not change is not written). Raises EIniFileException when the file
// cannot be read or written; it then stays as it was.
ImportResult ImportCatalog(const Catalog& catalog, const std::string& into, const ImportOptions& options);
