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

namespace LF = LanguageFile;

namespace {

// A section and key as one map key, compared without regard to A-Z case.
std::string ContextKey(std::string_view section, std::string_view key) {
  return LowerCase(section) + '\n' + LowerCase(key);
}

std::string Quote(const std::string& section, const std::string& key) { return "[" + section + "] " + key; }

}  // namespace

Catalog CatalogOfLanguageFile(const std::string& file, const std::string& reference) {
  Catalog catalog;
  const TIniFile ini = LF::Open(file);
  const TIniFile ref = LF::Open(reference);
  for (const LF::HeaderKeyRules& key : LF::kHeaderKeys) {
    if (!key.travels) continue;
    // A key absent from the file stays absent: its default is no value.
    const std::string missing = "\x01";
    const std::string value = LF::ReadText(ini, LF::kHeaderSection, key.name, missing);
    if (value != missing) catalog.header.emplace_back(key.name, value);
  }
  catalog.sourceLocale = LF::ReadText(ref, LF::kHeaderSection, LF::kLocaleKey, "");
  const bool escapes = LF::UsesEscapes(ini);
  TStringList sections;
  ini.ReadSections(sections);
  for (int s = 0; s < sections.Count(); ++s) {
    const std::string section = sections.Strings(s);
    std::unordered_map<std::string, bool> seen;
    ini.VisitSectionValues(section, [&](std::string_view key, std::string_view value) {
      if (!LF::IsTranslationUnit(section, key)) return;
      if (!seen.emplace(LowerCase(key), true).second) return;  // a repeated key: its first entry counts
      TranslationUnit unit;
      unit.section = section;
      unit.key = std::string(key);
      // A text whose escapes are bad is not known: it goes untranslated.
      unit.target = LF::TextOfValue(value, escapes).value_or(std::string());
      catalog.units.push_back(std::move(unit));
    });
  }
  for (TranslationUnit& unit : catalog.units) unit.source = LF::ReadText(ref, unit.section, unit.key, "");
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
    TIniFile ini = LF::Open(target);
    LF::TextWriter writer(ini);
    // The texts the file has, so that units naming anything else add nothing.
    std::unordered_map<std::string, std::string> existing;
    TStringList sections;
    ini.ReadSections(sections);
    for (int s = 0; s < sections.Count(); ++s) {
      const std::string section = sections.Strings(s);
      ini.VisitSectionValues(section, [&](std::string_view key, std::string_view value) {
        if (!LF::IsTranslationUnit(section, key)) return;
        existing.emplace(ContextKey(section, key), LF::TextOfValue(value, writer.Escapes()).value_or(std::string()));
      });
    }
    const auto write = [&](const std::string& section, const std::string& key, const std::string& text,
                           const std::string& current) {
      if (text == current) {
        ++result.unchanged;
        return;
      }
      writer.Write(section, key, text);
      ++result.written;
    };
    for (const auto& [key, value] : catalog.header) {
      const LF::HeaderKeyRules* known = LF::HeaderKeyNamed(key);
      if (!known || !known->travels) {
        result.notes.push_back({0, "header value \"" + key + "\" is no header key of a language file; not written"});
        continue;
      }
      if (value.empty()) continue;
      write(LF::kHeaderSection, known->name, value, LF::ReadText(ini, LF::kHeaderSection, known->name, ""));
    }
    for (const TranslationUnit& unit : catalog.units) {
      const auto found = existing.find(ContextKey(unit.section, unit.key));
      if (found == existing.end()) {
        const bool noText = !LF::IsTranslationUnit(unit.section, unit.key);
        result.notes.push_back({unit.line, Quote(unit.section, unit.key) +
                                               (noText ? ": no text to translate (a header, retired or placeholder "
                                                         "entry); nothing written"
                                                       : ": the language file has no such entry; nothing added")});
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
      write(unit.section, unit.key, unit.target, found->second);
    }
    ini.UpdateFile();
  } catch (...) {
    if (madeCopy) Platform::RemoveFile(NativePath(output));
    throw;
  }
  return result;
}
