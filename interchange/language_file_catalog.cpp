/*
 * Export walks a language file beside its reference and gives one unit per text, pairing the
 * file's text as target with the reference's as source. Import goes the other way: CatalogImport
 * looks up each unit's entry in the file, writes the text when it differs, and counts or notes
 * what became of it. Both compare and carry texts with escapes resolved, not the stored values. An
 * importer learns the file's plural texts and language when it is constructed, before any header
 * or unit is taken.
 */
#include "language_file_catalog.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_set>

#include "LanguageFileRules.h"
#include "exceptions.h"
#include "file_content.h"
#include "plural_rules.h"
#include "stringlist.h"
#include "sysutils.h"

namespace LF = LanguageFile;

namespace {

std::string Quote(const std::string& section, const std::string& key) { return "[" + section + "] " + key; }

IniDocument ReadLanguageFile(const std::string& name) {
  std::optional<std::string> bytes = ReadFileContent(name);
  // A file that cannot be read counts as an empty document: as the reference it leaves every
  // source empty, as the file itself it gives no units.
  if (!bytes) return IniDocument();
  std::optional<Encoding::DecodedText> decoded = LF::DecodeBytes(*bytes);
  // Bytes that do not decode are taken as they stand.
  return IniDocument(decoded ? std::move(decoded->text) : std::move(*bytes));
}

// The texts of a language file's document, its escapes resolved.
class FileTexts {
 public:
  // Whether the file uses escapes is settled once here, for all its texts. The document is only
  // referred to and must outlive this object.
  explicit FileTexts(const IniDocument& document) : document_(document), escapes_(LF::UsesEscapes(document)) {}

  // The stored value as its text into out ("" when its escapes are bad);
  // copied as it stands in a file without escapes.
  void Assign(std::string_view stored, std::string& out) const {
    if (!escapes_) return static_cast<void>(out.assign(stored));
    // A text whose escapes are bad is not known: it goes untranslated.
    out = LF::TextOfValue(stored, true).value_or(std::string());
  }
  // The entry's text into out, "" when the file has none; false then.
  bool Find(std::string_view section, std::string_view key, std::string& out) {
    // The cursor is carried from one lookup to the next, so Find and Text are not const.
    const auto entry = document_.FindEntry(section, key, &cursor_);
    if (!entry) {
      out.clear();
      return false;
    }
    Assign(entry->value, out);
    return true;
  }
  std::string Text(std::string_view section, std::string_view key) {
    std::string text;
    Find(section, key, text);
    return text;
  }
  const IniDocument& Document() const { return document_; }

 private:
  const IniDocument& document_;
  bool escapes_;
  IniDocument::Cursor cursor_;
};

// The variants of a plural text: each category the file's language uses
// and each the file has besides, with the reference's texts as sources.
void TakePluralText(FileTexts& file, FileTexts& reference, const std::vector<LF::PluralCategory>& used,
                    TranslationUnit& unit) {
  // Without a category this asks for the plain key, such as "files" rather than "files[one]".
  const auto text = [&](FileTexts& texts, std::optional<LF::PluralCategory> category) {
    return texts.Text(unit.section, LF::FormatFreeStringKey(unit.key, category));
  };
  const auto firstOf = [](std::initializer_list<std::string> texts) {
    for (const std::string& t : texts) {
      if (!t.empty()) return t;
    }
    return std::string();
  };
  const std::string plain = text(reference, std::nullopt), other = text(reference, LF::PluralCategory::Other);
  // An empty text counts as missing in these fallbacks. A reference with "files[one]" = "file" and
  // "files[other]" = "files" gives the source "file" and the plural "files"; one with only a plain
  // "files" gives that text for both.
  unit.source = firstOf({text(reference, LF::PluralCategory::One), other, plain});
  unit.sourcePlural = firstOf({other, unit.source});
  unit.target.clear();
  unit.variants.clear();
  std::string target;
  for (const LF::PluralCategory category : LF::kPluralCategories) {
    // Find empties target when the file lacks the variant, so the text of the category before
    // never carries over.
    const bool has = file.Find(unit.section, LF::FormatFreeStringKey(unit.key, category), target);
    // A category of the language that the file lacks still gets a variant, with an empty target
    // for the translator to fill. One outside the language is kept only when the file has it.
    if (!has && std::find(used.begin(), used.end(), category) == used.end()) continue;
    unit.variants.push_back({category, firstOf({text(reference, category), other, plain}), target});
  }
}

}  // namespace

Catalog CatalogHeadOf(const IniDocument& file, const IniDocument& reference) {
  Catalog head;
  FileTexts own(file), ref(reference);
  std::string value;
  for (const LF::HeaderKeyRules& key : LF::kHeaderKeys) {
    // A key absent from the file stays absent: its default is no value.
    if (key.travels && own.Find(LF::kHeaderSection, key.name, value)) head.header.emplace_back(key.name, value);
  }
  head.sourceLocale = ref.Text(LF::kHeaderSection, LF::kLocaleKey);
  return head;
}

void ForEachUnitOf(const IniDocument& file, const IniDocument& reference,
                   const std::function<void(const TranslationUnit&)>& visit) {
  FileTexts own(file), ref(reference);
  const std::vector<LF::PluralCategory> used = LF::PluralCategoriesOf(LF::LocaleOfFile(file));
  TranslationUnit unit;  // reused: its strings keep their room from unit to unit
  file.ForEachSectionName([&](std::string_view section) {
    const bool freeStrings = LF::SectionKindOf(section) == LF::SectionKind::FreeStrings;
    // Declared per section, so the same identifier in another section is a unit again.
    // Lower-casing makes "Files[one]" and "files[other]" one text, under the spelling met first.
    std::unordered_set<std::string> pluralTexts;  // lower-cased identifiers done
    unit.section.assign(section);
    file.ForEachKey(section, [&](std::string_view key, std::string_view value) {
      if (!LF::IsTranslationUnit(section, key)) return;
      // A free-string key without a category falls through and is taken as an ordinary text.
      if (const auto variant = freeStrings ? LF::ParseFreeStringKey(key) : std::nullopt; variant && variant->category) {
        // A plural text is one unit, where its first variant stands.
        if (!pluralTexts.insert(LowerCase(variant->id)).second) return;
        unit.key.assign(variant->id);
        TakePluralText(own, ref, used, unit);
        return visit(unit);
      }
      unit.key.assign(key);
      // The unit is reused, so what a plural text left must go; otherwise IsPlural would still
      // hold for this one.
      unit.variants.clear();
      unit.sourcePlural.clear();
      own.Assign(value, unit.target);
      // Find also empties the source when the reference has no such entry.
      ref.Find(section, key, unit.source);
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

CatalogImport::CatalogImport(Reader read, LF::TextWriter writer, const ImportOptions& options)
    : read_(std::move(read)), writer_(writer), options_(options) {}

// The delegated constructor sets up reading and writing first; the body then collects the plural
// texts and categories that IsNewVariant checks against.
CatalogImport::CatalogImport(IniDocument& document, const ImportOptions& options)
    : CatalogImport([&document](const std::string& section, const std::string& key) { return document.Value(section, key); },
                    LF::TextWriter(document), options) {
  document.ForEachKey(LF::kStringsSection, [this](std::string_view key, std::string_view) { plurals_.Add(key); });
  used_ = LF::PluralCategoriesOf(LF::LocaleOfFile(document));
}

CatalogImport::CatalogImport(TIniFile& ini, const ImportOptions& options)
    : CatalogImport(
          [&ini](const std::string& section, const std::string& key) -> std::optional<std::string> {
            // No value holds a line break: it tells an absent entry.
            const std::string absent(1, '\n');
            std::string value = ini.ReadString(section, key, absent);
            if (value == absent) return std::nullopt;
            return value;
          },
          LF::TextWriter(ini), options) {
  ini.VisitSectionValues(LF::kStringsSection, [this](std::string_view key, std::string_view) { plurals_.Add(key); });
  used_ = LF::PluralCategoriesOf(LF::LocaleOfFile(ini));
}

// An entry whose escapes are bad gives "" and not nothing: it exists, so Take may still replace
// its text.
std::optional<std::string> CatalogImport::Text(const std::string& section, const std::string& key) const {
  const std::optional<std::string> stored = read_(section, key);
  if (!stored) return std::nullopt;
  return LF::TextOfValue(*stored, writer_.Escapes()).value_or(std::string());
}

// A variant the file may gain: of a plural text it has, of a category its
// language uses.
bool CatalogImport::IsNewVariant(const std::string& section, const std::string& key) const {
  const auto variant = LF::ParseFreeStringKey(key);
  return LF::SectionKindOf(section) == LF::SectionKind::FreeStrings && variant && variant->category &&
         plurals_.Find(variant->id) && std::find(used_.begin(), used_.end(), *variant->category) != used_.end();
}

// Equal texts are not written again, so importing the same catalog twice counts them as unchanged
// the second time.
void CatalogImport::Write(const std::string& section, const std::string& key, const std::string& text,
                          const std::string& current) {
  if (text == current) {
    ++result_.unchanged;
    return;
  }
  writer_.Write(section, key, text);
  ++result_.written;
}

void CatalogImport::Header(const std::vector<std::pair<std::string, std::string>>& header) {
  for (const auto& [key, value] : header) {
    const LF::HeaderKeyRules* known = LF::HeaderKeyNamed(key);
    if (!known || !known->travels) {
      headerNotes_.push_back({0, "header value \"" + key + "\" is no header key of a language file; not written"});
      continue;
    }
    // An empty header value leaves the file's own in place, as an empty translation does.
    if (value.empty()) continue;
    // The entry is written under the known key's spelling, not the catalog's. Header values count
    // in written and unchanged like translations.
    Write(LF::kHeaderSection, known->name, value, Text(LF::kHeaderSection, known->name).value_or(""));
  }
}

// The checks run in a fixed order and each text ends in one outcome: unknown context, then empty,
// then fuzzy, then written or unchanged. A fuzzy unit without a text thus counts as untranslated,
// not as skipped.
void CatalogImport::Take(const std::string& section, const std::string& key, const std::string& text, bool fuzzy,
                         int line) {
  // Only texts the file has: a unit naming anything else adds nothing.
  const bool unit = LF::IsTranslationUnit(section, key);
  const std::optional<std::string> current = unit ? Text(section, key) : std::nullopt;
  if (!current && !(unit && IsNewVariant(section, key))) {
    result_.notes.push_back({line, Quote(section, key) +
                                       (unit ? ": the language file has no such entry; nothing added"
                                             : ": no text to translate (a header, retired or placeholder entry); "
                                               "nothing written")});
    return;
  }
  if (text.empty()) {
    ++result_.untranslated;
    return;
  }
  if (fuzzy && !options_.includeFuzzy) {
    ++result_.fuzzySkipped;
    return;
  }
  // A new variant has no current text; since text is not empty here, it differs from "" and is
  // written.
  Write(section, key, text, current.value_or(""));
}

void CatalogImport::Unit(const TranslationUnit& unit) {
  if (!unit.IsPlural()) return Take(unit.section, unit.key, unit.target, unit.fuzzy, unit.line);
  // Each variant is counted by itself, so a unit with three empty variants adds three to
  // untranslated. The fuzzy mark of the unit holds for all of them.
  for (const PluralVariant& variant : unit.variants) {
    Take(unit.section, LF::FormatFreeStringKey(unit.key, variant.category), variant.target, unit.fuzzy, unit.line);
  }
}

ImportResult CatalogImport::Result() const {
  ImportResult result = result_;
  // Header notes are kept apart until now, so they come first even when Header is called after
  // units. The result is a copy, and asking again does not repeat them.
  result.notes.insert(result.notes.begin(), headerNotes_.begin(), headerNotes_.end());
  return result;
}

ImportResult ImportCatalog(const Catalog& catalog, const std::string& into, const ImportOptions& options) {
  // Checked before opening, so that an unreadable file raises an error instead of being imported
  // into.
  if (!CurrentFileStamp(into)) throw EIniFileException("Unable to read " + into);
  TIniFile ini = LF::Open(into);
  CatalogImport import(ini, options);
  import.Header(catalog.header);
  for (const TranslationUnit& unit : catalog.units) import.Unit(unit);
  // The changes go to the file only after all units are taken.
  ini.UpdateFile();
  return import.Result();
}
