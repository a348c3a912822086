#include "language_file_catalog.h"

#include <algorithm>
#include <unordered_map>

#include "LanguageFileRules.h"
#include "file_content.h"
#include "files.h"
#include "ini_document.h"
#include "inifiles.h"
#include "platform_files.h"
#include "plural_rules.h"
#include "stringlist.h"
#include "sysutils.h"

namespace LF = LanguageFile;

namespace {

// A section and key as one map key, compared without regard to A-Z case.
std::string ContextKey(std::string_view section, std::string_view key) {
  return LowerCase(section) + '\n' + LowerCase(key);
}

std::string Quote(const std::string& section, const std::string& key) { return "[" + section + "] " + key; }


// The variants of a plural text: each category the file's language uses
// and each the file has besides, with the reference's texts as sources.
void TakePluralText(const TIniFile& ini, const TIniFile& ref, const std::vector<LF::PluralCategory>& used,
                    TranslationUnit& unit) {
  const auto text = [&](const TIniFile& file, std::optional<LF::PluralCategory> category) {
    return LF::ReadText(file, unit.section, LF::FormatFreeStringKey(unit.key, category), "");
  };
  const auto firstOf = [](std::initializer_list<std::string> texts) {
    for (const std::string& t : texts) {
      if (!t.empty()) return t;
    }
    return std::string();
  };
  const std::string plain = text(ref, std::nullopt), other = text(ref, LF::PluralCategory::Other);
  unit.source = firstOf({text(ref, LF::PluralCategory::One), other, plain});
  unit.sourcePlural = firstOf({other, unit.source});
  const std::string absent(1, '\n');  // no value holds a line break
  for (const LF::PluralCategory category : LF::kPluralCategories) {
    const bool has = LF::ReadText(ini, unit.section, LF::FormatFreeStringKey(unit.key, category), absent) != absent;
    if (!has && std::find(used.begin(), used.end(), category) == used.end()) continue;
    unit.variants.push_back({category, firstOf({text(ref, category), other, plain}), text(ini, category)});
  }
}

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
  const std::vector<LF::PluralCategory> used = LF::PluralCategoriesOf(LF::LocaleOfFile(ini));
  const bool escapes = LF::UsesEscapes(ini);
  std::vector<std::size_t> pluralUnits;
  TStringList sections;
  ini.ReadSections(sections);
  for (int s = 0; s < sections.Count(); ++s) {
    const std::string section = sections.Strings(s);
    const bool freeStrings = LF::SectionKindOf(section) == LF::SectionKind::FreeStrings;
    std::unordered_map<std::string, bool> seen;
    ini.VisitSectionValues(section, [&](std::string_view key, std::string_view value) {
      if (!LF::IsTranslationUnit(section, key)) return;
      if (!seen.emplace(LowerCase(key), true).second) return;  // a repeated key: its first entry counts
      TranslationUnit unit;
      unit.section = section;
      if (const auto variant = LF::ParseFreeStringKey(key); freeStrings && variant && variant->category) {
        // A plural text is one unit, where its first variant stands.
        if (!seen.emplace("\n" + LowerCase(variant->id), true).second) return;
        unit.key = std::string(variant->id);
        pluralUnits.push_back(catalog.units.size());
        catalog.units.push_back(std::move(unit));
        return;
      }
      unit.key = std::string(key);
      // A text whose escapes are bad is not known: it goes untranslated.
      unit.target = LF::TextOfValue(value, escapes).value_or(std::string());
      catalog.units.push_back(std::move(unit));
    });
  }
  for (TranslationUnit& unit : catalog.units) unit.source = LF::ReadText(ref, unit.section, unit.key, "");
  for (const std::size_t plural : pluralUnits) TakePluralText(ini, ref, used, catalog.units[plural]);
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
    // A plural text the file has may gain the variants its language uses.
    LF::PluralTextKeys plurals;
    ini.VisitSectionValues(LF::kStringsSection, [&](std::string_view key, std::string_view) { plurals.Add(key); });
    const std::vector<LF::PluralCategory> used = LF::PluralCategoriesOf(LF::LocaleOfFile(ini));
    const auto isNewVariant = [&](const std::string& section, const std::string& key) {
      const auto variant = LF::ParseFreeStringKey(key);
      return LF::SectionKindOf(section) == LF::SectionKind::FreeStrings && variant && variant->category &&
             plurals.Find(variant->id) && std::find(used.begin(), used.end(), *variant->category) != used.end();
    };
    const auto take = [&](const std::string& section, const std::string& key, const std::string& text, bool fuzzy,
                          int line) {
      const auto found = existing.find(ContextKey(section, key));
      if (found == existing.end() && !isNewVariant(section, key)) {
        const bool noText = !LF::IsTranslationUnit(section, key);
        result.notes.push_back({line, Quote(section, key) +
                                          (noText ? ": no text to translate (a header, retired or placeholder "
                                                    "entry); nothing written"
                                                  : ": the language file has no such entry; nothing added")});
        return;
      }
      if (text.empty()) {
        ++result.untranslated;
        return;
      }
      if (fuzzy && !options.includeFuzzy) {
        ++result.fuzzySkipped;
        return;
      }
      write(section, key, text, found == existing.end() ? std::string() : found->second);
    };
    for (const TranslationUnit& unit : catalog.units) {
      if (!unit.IsPlural()) {
        take(unit.section, unit.key, unit.target, unit.fuzzy, unit.line);
        continue;
      }
      for (const PluralVariant& variant : unit.variants) {
        take(unit.section, LF::FormatFreeStringKey(unit.key, variant.category), variant.target, unit.fuzzy, unit.line);
      }
    }
    ini.UpdateFile();
  } catch (...) {
    if (madeCopy) Platform::RemoveFile(NativePath(output));
    throw;
  }
  return result;
}
