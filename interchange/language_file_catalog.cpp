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
                    std::string_view live, TranslationUnit& unit) {
  const auto source = [&](std::optional<LF::PluralCategory> category) {
    const std::string key = LF::FormatFreeStringKey(unit.key, category);
    return LF::UnitSourceText(live, key, reference.Text(live, key)).value_or("");
  };
  const auto firstOf = [](std::initializer_list<std::string> texts) {
    for (const std::string& t : texts) {
      if (!t.empty()) return t;
    }
    return std::string();
  };
  const std::string plain = source(std::nullopt), other = source(LF::PluralCategory::Other);
  unit.source = firstOf({source(LF::PluralCategory::One), other, plain});
  unit.sourcePlural = firstOf({other, unit.source});
  unit.target.clear();
  unit.variants.clear();
  std::string target;
  for (const LF::PluralCategory category : LF::kPluralCategories) {
    const bool has = file.Find(unit.section, LF::FormatFreeStringKey(unit.key, category), target);
    if (!has && std::find(used.begin(), used.end(), category) == used.end()) continue;
    unit.variants.push_back({category, firstOf({source(category), other, plain}), target});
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
  bool hasStates = false;  // the current section has a state section: most have none
  const auto takeNotes = [&](std::string_view key, const std::string& text) {
    LF::UnitNotes notes = hasStates ? LF::NotesOf(file, unit.section, key, text)
                                    : LF::UnitNotes{LF::DefaultStateOf(unit.section, text), {}};
    // A retired text stays retired whatever its entry says; a live one is
    // never obsolete.
    const bool retired = LF::SectionKindOf(unit.section) == LF::SectionKind::Retired;
    if (retired != LF::IsRetiredState(notes.state)) notes.state = LF::DefaultStateOf(unit.section, text);
    unit.state = notes.state;
    unit.comment = std::move(notes.comment);
  };
  file.ForEachSectionName([&](std::string_view section) {
    const LF::SectionKind kind = LF::SectionKindOf(section);
    // Retired texts go out as obsolete units, with their live section's
    // sources: a tr() text's is its key.
    const std::string_view live = kind == LF::SectionKind::Retired ? LF::LiveSectionOf(section) : section;
    if (kind == LF::SectionKind::Retired && !LF::RulesOf(LF::SectionKindOf(live)).holdsTexts) return;
    std::unordered_set<std::string> pluralTexts;  // lower-cased identifiers done
    unit.section.assign(section);
    hasStates = file.HasSection(LF::StateSectionFor(section));
    file.ForEachKey(section, [&](std::string_view key, std::string_view value) {
      if (!LF::IsTranslationUnit(live, key)) return;
      if (const auto variant = LF::PluralVariantOf(live, key)) {
        // A plural text is one unit, where its first variant stands.
        if (!pluralTexts.insert(LowerCase(variant->id)).second) return;
        unit.key.assign(variant->id);
        TakePluralText(own, ref, used, live, unit);
        takeNotes(unit.key, unit.HasTranslation() ? "-" : "");
        return visit(unit);
      }
      unit.key.assign(key);
      unit.variants.clear();
      unit.sourcePlural.clear();
      own.Assign(value, unit.target);
      ref.Find(live, key, unit.source);
      unit.source = LF::UnitSourceText(live, key, unit.source).value_or("");
      takeNotes(key, unit.target);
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

CatalogImport::CatalogImport(Reader read, Eraser erase, LF::TextWriter writer, const ImportOptions& options)
    : read_(std::move(read)), erase_(std::move(erase)), writer_(writer), options_(options) {}

CatalogImport::CatalogImport(IniDocument& document, const ImportOptions& options)
    : CatalogImport([&document](const std::string& section, const std::string& key) { return document.Value(section, key); },
                    [&document](const std::string& section, const std::string& key) {
                      document.Apply({IniEdit::Kind::DeleteKey, section, key, {}});
                    },
                    LF::TextWriter(document), options) {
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
          [&ini](const std::string& section, const std::string& key) { ini.DeleteKey(section, key); },
          LF::TextWriter(ini), options) {
  used_ = LF::PluralCategoriesOf(LF::LocaleOfFile(ini));
}

// An entry whose escapes are bad gives "" and not nothing: it exists, so Take may still replace
// its text.
std::optional<std::string> CatalogImport::Text(const std::string& section, const std::string& key) const {
  const std::optional<std::string> stored = read_(section, key);
  if (!stored) return std::nullopt;
  return LF::TextOfValue(*stored, writer_.Escapes()).value_or(std::string());
}

// A variant the file may gain: of a plural text it has (a variant of it
// is there), of a category its language uses.
bool CatalogImport::IsNewVariant(const std::string& section, const std::string& key) const {
  const auto variant = LF::PluralVariantOf(section, key);
  if (!variant || std::find(used_.begin(), used_.end(), variant->category) == used_.end()) return false;
  return std::any_of(LF::kPluralCategories.begin(), LF::kPluralCategories.end(), [&](LF::PluralCategory category) {
    return read_(section, LF::FormatFreeStringKey(variant->id, category)).has_value();
  });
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

namespace {

// True for a catalog's header as a text: "Name: value" lines, among them a
// field only a header has.
bool IsCatalogHeader(std::string_view text) {
  for (const std::string_view field : {"Project-Id-Version:", "Content-Type:", "Plural-Forms:", "MIME-Version:"}) {
    const std::size_t at = text.find(field);
    if (at != std::string_view::npos && (at == 0 || text[at - 1] == '\n')) return true;
  }
  return false;
}

}  // namespace

bool CatalogImport::Take(const TranslationUnit& unit, const std::string& key, const std::string& text) {
  // Only texts the file has: a unit naming anything else adds nothing. A
  // retired unit writes into the retired entry the file has.
  const std::string& section = unit.section;
  const bool retired = LF::SectionKindOf(section) == LF::SectionKind::Retired;
  const bool isUnit = LF::IsTranslationUnit(retired ? LF::LiveSectionOf(section) : std::string_view(section), key);
  const std::optional<std::string> current = isUnit ? Text(section, key) : std::nullopt;
  // Retired texts the file has not kept stay in the tool file alone.
  if (!current && retired) return false;
  if (!current && !(isUnit && !retired && IsNewVariant(section, key))) {
    result_.notes.push_back({unit.line, Quote(section, key) +
                                            (isUnit ? ": the language file has no such entry; nothing added"
                                                    : ": no text to translate (a header or placeholder entry); "
                                                      "nothing written")});
    return false;
  }
  // A tr() text's source is its key: an entry giving another is some
  // other text's.
  const std::string_view live = retired ? LF::LiveSectionOf(section) : std::string_view(section);
  const std::optional<std::string> keySource =
      LF::SectionKindOf(live) == LF::SectionKind::Context ? LF::UnitSourceText(live, key, unit.source) : std::nullopt;
  if (!unit.source.empty() && keySource && unit.source != *keySource) {
    result_.notes.push_back({unit.line, Quote(section, key) + ": the entry's source \"" + unit.source +
                                            "\" is not this text's; not written"});
    return false;
  }
  if (IsCatalogHeader(text) && !IsCatalogHeader(unit.source)) {
    result_.notes.push_back({unit.line, Quote(section, key) +
                                            ": the translation is a catalog's header, not this text's (a fuzzy "
                                            "match to the header?); not written"});
    return false;
  }
  if (text.empty()) {
    ++result_.untranslated;
    // The file's own text stays, and so does what its state says of it.
    return current.value_or("").empty();
  }
  if (unit.NeedsReview() && !options_.includeFuzzy) {
    ++result_.fuzzySkipped;
    return false;
  }
  Write(section, key, text, current.value_or(""));
  return true;
}

void CatalogImport::WriteNotes(const TranslationUnit& unit, const std::string& text) {
  LF::UnitNotes notes{unit.state, unit.comment};
  const bool retired = LF::SectionKindOf(unit.section) == LF::SectionKind::Retired;
  // A unit's state follows its place: a live text is never obsolete, a
  // retired one never live.
  if (retired != LF::IsRetiredState(notes.state)) notes.state = LF::DefaultStateOf(unit.section, text);
  if (text.empty() && notes.state == LF::UnitState::Finished) notes.state = LF::UnitState::Untranslated;
  const std::string stateSection = LF::StateSectionFor(unit.section);
  const std::optional<std::string> current = Text(stateSection, unit.key);
  if (!LF::NeedsStateEntry(unit.section, text, notes)) {
    if (current) {
      erase_(stateSection, unit.key);
      ++result_.statesWritten;
    }
    return;
  }
  const std::string value = LF::FormatUnitNotes(notes);
  if (current == value) return;
  writer_.Write(stateSection, unit.key, value);
  ++result_.statesWritten;
}

void CatalogImport::Unit(const TranslationUnit& unit) {
  // A tool's obsolete entry of a live section (msgmerge's #~) is the
  // retired text of that section.
  if (unit.IsRetired() && LF::SectionKindOf(unit.section) != LF::SectionKind::Retired) {
    TranslationUnit retired = unit;
    retired.section = LF::RetiredSectionFor(unit.section);
    return Unit(retired);
  }
  if (!unit.IsPlural()) {
    if (Take(unit, unit.key, unit.target)) WriteNotes(unit, unit.target);
    return;
  }
  bool taken = false;
  std::string anyText;
  for (const PluralVariant& variant : unit.variants) {
    taken = Take(unit, LF::FormatFreeStringKey(unit.key, variant.category), variant.target) || taken;
    if (!variant.target.empty()) anyText = variant.target;
  }
  if (taken) WriteNotes(unit, anyText);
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
