#include "language_file_catalog.h"

#include <unordered_map>

#include "LanguageFileRules.h"
#include "file_content.h"
#include "files.h"
#include "ini_document.h"
#include "inifiles.h"
#include "platform_files.h"
#include "stringlist.h"
#include "sysutils.h"

namespace {

// A section and key as one map key, compared without regard to A-Z case.
std::string ContextKey(std::string_view section, std::string_view key) {
  return LowerCase(section) + '\n' + LowerCase(key);
}

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

bool IsCatalogHeaderKey(const std::string& key) {
  for (const char* known : kCatalogHeaderKeys) {
    if (key == known) return true;
  }
  return false;
}

std::string Quote(const std::string& section, const std::string& key) { return "[" + section + "] " + key; }

}  // namespace

Catalog CatalogOfLanguageFile(const std::string& file, const std::string& reference) {
  Catalog catalog;
  const TIniFile ini(file);
  const TIniFile ref(reference);
  for (const char* key : kCatalogHeaderKeys) {
    // A key absent from the file stays absent: its default is no value.
    const std::string missing = "\x01";
    const std::string value = ini.ReadString(LanguageFile::kHeaderSection, key, missing);
    if (value != missing) catalog.header.emplace_back(key, value);
  }
  catalog.sourceLocale = ref.ReadString(LanguageFile::kHeaderSection, kLocaleKey, "");
  TStringList sections;
  ini.ReadSections(sections);
  for (int s = 0; s < sections.Count(); ++s) {
    const std::string section = sections.Strings(s);
    if (SameText(section, LanguageFile::kHeaderSection)) continue;
    std::unordered_map<std::string, bool> seen;
    ini.VisitSectionValues(section, [&](std::string_view key, std::string_view value) {
      if (!seen.emplace(LowerCase(key), true).second) return;  // a repeated key: its first entry counts
      TranslationUnit unit;
      unit.section = section;
      unit.key = std::string(key);
      unit.target = std::string(value);
      catalog.units.push_back(std::move(unit));
    });
  }
  for (TranslationUnit& unit : catalog.units) unit.source = ref.ReadString(unit.section, unit.key, "");
  return catalog;
}

ImportResult ImportCatalog(const Catalog& catalog, const std::string& into, const std::string& output,
                           const ImportOptions& options) {
  ImportResult result;
  const bool copy = !output.empty() && output != into;
  const std::string target = copy ? output : into;
  const std::optional<std::string> original = ReadFileContent(into);
  if (!original) throw EIniFileException("Unable to read " + into);
  bool madeCopy = false;
  if (copy) {
    madeCopy = !CurrentFileStamp(output);
    const FileWriteResult copied = RewriteFileContent(output, [&](std::string_view) -> const std::string& { return *original; });
    if (!copied) throw EIniFileException(copied.FailureMessage(output));
  }
  try {
    TIniFile ini(target);
    // What the file has, so that units naming anything else add nothing.
    std::unordered_map<std::string, std::string> existing;
    TStringList sections;
    ini.ReadSections(sections);
    for (int s = 0; s < sections.Count(); ++s) {
      const std::string section = sections.Strings(s);
      if (SameText(section, LanguageFile::kHeaderSection)) continue;
      ini.VisitSectionValues(section, [&](std::string_view key, std::string_view value) {
        existing.emplace(ContextKey(section, key), std::string(value));
      });
    }
    const auto write = [&](const std::string& section, const std::string& key, const std::string& text, int line,
                           const std::string& current) {
      if (HasLineBreak(text)) {
        result.notes.push_back({line, Quote(section, key) + ": line breaks in the text written as spaces"});
      }
      if (OneLine(text) == current) {
        ++result.unchanged;
        return;
      }
      ini.WriteString(section, key, text);
      ++result.written;
    };
    for (const auto& [key, value] : catalog.header) {
      if (!IsCatalogHeaderKey(key)) {
        result.notes.push_back({0, "header value \"" + key + "\" is no header key of a language file; not written"});
        continue;
      }
      if (value.empty()) continue;
      const std::string current = ini.ReadString(LanguageFile::kHeaderSection, key, "");
      write(LanguageFile::kHeaderSection, key, value, 0, current);
    }
    for (const TranslationUnit& unit : catalog.units) {
      const auto found = existing.find(ContextKey(unit.section, unit.key));
      if (found == existing.end()) {
        result.notes.push_back({unit.line, Quote(unit.section, unit.key) +
                                               ": the language file has no such entry; nothing added"});
        continue;
      }
      if (unit.target.empty()) {
        ++result.untranslated;
        continue;
      }
      if (unit.fuzzy && !options.includeFuzzy) {
        ++result.fuzzySkipped;
        continue;
      }
      write(unit.section, unit.key, unit.target, unit.line, found->second);
    }
    ini.UpdateFile();
  } catch (...) {
    if (madeCopy) Platform::RemoveFile(NativePath(output));
    throw;
  }
  return result;
}
