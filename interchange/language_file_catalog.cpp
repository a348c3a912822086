#include "language_file_catalog.h"

#include "LanguageFileRules.h"
#include "exceptions.h"
#include "file_content.h"
#include "ini_file_encoding.h"
#include "inifiles.h"
#include "sysutils.h"

namespace {

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

bool IsCatalogHeaderKey(const std::string& key) {
  for (const char* known : kCatalogHeaderKeys) {
    if (key == known) return true;
  }
  return false;
}

std::string Quote(const std::string& section, const std::string& key) { return "[" + section + "] " + key; }

IniDocument ReadLanguageFile(const std::string& name) {
  std::optional<std::string> bytes = ReadFileContent(name);
  return IniDocument(bytes ? Encoding::IniTextOf(std::move(*bytes)) : std::string());
}

}  // namespace

Catalog CatalogHeadOf(const IniDocument& file, const IniDocument& reference) {
  Catalog head;
  for (const char* key : kCatalogHeaderKeys) {
    // A key absent from the file stays absent: its default is no value.
    if (const auto value = file.FindEntry(LanguageFile::kHeaderSection, key)) {
      head.header.emplace_back(key, std::string(value->value));
    }
  }
  head.sourceLocale = reference.Value(LanguageFile::kHeaderSection, kLocaleKey).value_or("");
  return head;
}

void ForEachUnitOf(const IniDocument& file, const IniDocument& reference,
                   const std::function<void(const TranslationUnit&)>& visit) {
  TranslationUnit unit;  // reused: its strings keep their room from unit to unit
  IniDocument::Cursor cursor;
  file.ForEachSectionName([&](std::string_view section) {
    if (SameText(section, LanguageFile::kHeaderSection)) return;
    unit.section.assign(section);
    file.ForEachKey(section, [&](std::string_view key, std::string_view value) {
      unit.key.assign(key);
      unit.target.assign(value);
      const auto source = reference.FindEntry(section, key, &cursor);
      unit.source.assign(source ? source->value : std::string_view());
      visit(unit);
    });
  });
}

Catalog CatalogOfLanguageFile(const std::string& file, const std::string& reference) {
  const IniDocument own = ReadLanguageFile(file), ref = ReadLanguageFile(reference);
  Catalog catalog = CatalogHeadOf(own, ref);
  ForEachUnitOf(own, ref, [&catalog](const TranslationUnit& unit) { catalog.units.push_back(unit); });
  return catalog;
}

CatalogImport::CatalogImport(IniDocument& document, const ImportOptions& options)
    : CatalogImport([&document](const std::string& section, const std::string& key) { return document.Value(section, key); },
                    [&document](const std::string& section, const std::string& key, const std::string& text) {
                      document.Apply({IniEdit::Kind::WriteValue, section, key, IniDocument::StoredValue(text)});
                    },
                    options) {}

void CatalogImport::Take(const std::string& section, const std::string& key, const std::string& text, int line,
                          const std::string& current, std::vector<ImportNote>& notes) {
  if (HasLineBreak(text)) {
    notes.push_back({line, Quote(section, key) + ": line breaks in the text written as spaces"});
  }
  if (OneLine(text) == current) {
    ++result_.unchanged;
    return;
  }
  write_(section, key, text);
  ++result_.written;
}

void CatalogImport::Header(const std::vector<std::pair<std::string, std::string>>& header) {
  for (const auto& [key, value] : header) {
    if (!IsCatalogHeaderKey(key)) {
      headerNotes_.push_back({0, "header value \"" + key + "\" is no header key of a language file; not written"});
      continue;
    }
    if (value.empty()) continue;
    const std::string current = read_(LanguageFile::kHeaderSection, key).value_or("");
    Take(LanguageFile::kHeaderSection, key, value, 0, current, headerNotes_);
  }
}

void CatalogImport::Unit(const TranslationUnit& unit) {
  // Only what the file has: a unit naming anything else adds nothing.
  const std::optional<std::string> current =
      SameText(unit.section, LanguageFile::kHeaderSection) ? std::nullopt : read_(unit.section, unit.key);
  if (!current) {
    result_.notes.push_back(
        {unit.line, Quote(unit.section, unit.key) + ": the language file has no such entry; nothing added"});
    return;
  }
  if (unit.target.empty()) {
    ++result_.untranslated;
    return;
  }
  if (unit.fuzzy && !options_.includeFuzzy) {
    ++result_.fuzzySkipped;
    return;
  }
  Take(unit.section, unit.key, unit.target, unit.line, *current, result_.notes);
}

ImportResult CatalogImport::Result() const {
  ImportResult result = result_;
  result.notes.insert(result.notes.begin(), headerNotes_.begin(), headerNotes_.end());
  return result;
}

ImportResult ImportCatalog(const Catalog& catalog, const std::string& into, const ImportOptions& options) {
  if (!CurrentFileStamp(into)) throw EIniFileException("Unable to read " + into);
  TIniFile ini(into);
  // A unique value tells an absent entry from an empty one.
  const std::string absent = "\x01";
  CatalogImport import(
      [&](const std::string& section, const std::string& key) -> std::optional<std::string> {
        std::string value = ini.ReadString(section, key, absent);
        if (value == absent) return std::nullopt;
        return value;
      },
      [&](const std::string& section, const std::string& key, const std::string& text) {
        ini.WriteString(section, key, text);
      },
      options);
  import.Header(catalog.header);
  for (const TranslationUnit& unit : catalog.units) import.Unit(unit);
  ini.UpdateFile();
  return import.Result();
}
