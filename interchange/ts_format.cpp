#include "ts_format.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <vector>

#include "language_header.h"
#include "plural_forms.h"
#include "xml_input.h"
#include "xml_output.h"

namespace LF = LanguageFile;

namespace {

constexpr const char* kExtraPrefix = "extra-lg-";
// A plural text's plural source, as lconvert writes PO's msgid_plural.
constexpr const char* kPluralSourceExtra = "extra-po-msgid_plural";

// "FontName" <-> "extra-lg-fontname": element names of TS extras are lower
// case by custom.
std::string ExtraName(const std::string& key) {
  std::string name = kExtraPrefix;
  for (const char c : key) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// A numerus message's numerusforms as the variants of the categories Qt
// numbers so for the file's language (plural_forms.h).
void TakeNumerusForms(const Catalog& catalog, std::vector<std::string>& forms, bool unfinished,
                      const std::string& fileName, TranslationUnit& unit) {
  const std::string language = catalog.HeaderValue(LF::kLocaleKey);
  const PluralForms* plurals = PluralFormsOf(language);
  if (!plurals) {
    throw InterchangeError(fileName, unit.line,
                           "a numerus message, but the TS language (\"" + language +
                               "\") is none whose numerus forms are known as plural categories; give each variant "
                               "a message of its own (id \"" + unit.section + "|" + unit.key + "[few]\")");
  }
  const std::span<const LF::PluralCategory> categories = plurals->QtForms();
  if (forms.size() != categories.size()) {
    throw InterchangeError(fileName, unit.line,
                           std::to_string(forms.size()) + " numerus forms, where Qt gives " + language + " " +
                               std::to_string(categories.size()));
  }
  for (std::size_t i = 0; i < forms.size(); ++i) unit.variants.push_back({categories[i], {}, std::move(forms[i])});
  std::sort(unit.variants.begin(), unit.variants.end(),
            [](const PluralVariant& a, const PluralVariant& b) { return a.category < b.category; });
  unit.fuzzy = unfinished && std::any_of(unit.variants.begin(), unit.variants.end(),
                                         [](const PluralVariant& v) { return !v.target.empty(); });
}

std::string KeyOfExtra(const std::string& element) {
  for (const LF::HeaderKeyRules& key : LF::kHeaderKeys) {
    if (key.travels && ExtraName(key.name) == element) return key.name;
  }
  return {};
}


class TsWriter final : public XmlCatalogWriter {
 public:
  TsWriter(const Catalog& head, const TextSink& sink) : XmlCatalogWriter(sink) {
    QXmlStreamWriter& w = xml_.Writer();
    w.writeStartDocument();
    w.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml_.Start("TS");
    xml_.Attribute("version", "2.1");
    const std::string locale = head.HeaderValue(LF::kLocaleKey);
    if (!locale.empty()) xml_.Attribute("language", locale);
    if (!head.sourceLocale.empty()) xml_.Attribute("sourcelanguage", head.sourceLocale);
    for (const auto& [key, value] : head.header) {
      if (key != LF::kLocaleKey) xml_.Element(ExtraName(key).c_str(), value);
    }
    plurals_ = PluralFormsOf(locale);
  }

  void StartSection(const std::string& section) override {
    xml_.Start("context");
    xml_.Element("name", section);
  }

  void WriteUnit(const TranslationUnit& unit) override {
    if (!unit.IsPlural()) return Singular(unit);
    const PluralParts parts = SplitPlural(unit, plurals_ ? plurals_->QtForms() : std::span<const LF::PluralCategory>());
    if (!parts.forms.empty()) {
      StartMessage(unit, true);
      const bool empty = std::all_of(parts.forms.begin(), parts.forms.end(),
                                     [](const PluralVariant* form) { return !form || form->target.empty(); });
      if (empty || unit.fuzzy) xml_.Attribute("type", "unfinished");
      for (const PluralVariant* form : parts.forms) xml_.Element("numerusform", form ? form->target : "");
      xml_.End();
      xml_.Element(kPluralSourceExtra, unit.sourcePlural);  // lconvert makes it PO's msgid_plural
      xml_.End();
    }
    for (const TranslationUnit& apart : parts.apart) Singular(apart);
  }

 private:
  // A message up to its open translation element.
  void StartMessage(const TranslationUnit& unit, bool numerus) {
    xml_.Start("message");
    // The same context as PO's and XLIFF's, which lconvert carries over: a
    // reader takes the key back whatever it holds.
    xml_.Attribute("id", JoinContext(unit.section, unit.key));
    if (numerus) xml_.Attribute("numerus", "yes");
    xml_.Element("source", unit.source);
    xml_.Element("comment", unit.key);
    xml_.Start("translation");
  }

  void Singular(const TranslationUnit& unit) {
    StartMessage(unit, false);
    if (unit.target.empty() || unit.fuzzy) xml_.Attribute("type", "unfinished");
    xml_.Text(unit.target);
    xml_.End();
    xml_.End();
  }

  const PluralForms* plurals_ = nullptr;  // of the TS language
};

}  // namespace

std::unique_ptr<CatalogWriter> StartTs(const Catalog& head, const TextSink& sink) {
  return std::make_unique<TsWriter>(head, sink);
}

Catalog ReadTs(std::string_view text, const std::string& fileName, const UnitSink& unitSink) {
  XmlInput xml(text, fileName, "TS");
  Catalog catalog;
  bool sawRoot = false, inMessage = false, skipMessage = false, numerus = false, unfinished = false;
  std::string section, comment, pluralSource;
  std::vector<std::string> forms;  // a numerus message's numerusforms
  TranslationUnit unit;
  while (xml.Next()) {
    if (xml.IsEnd()) {
      if (inMessage && xml.Is("message")) {
        inMessage = false;
        if (skipMessage) continue;
        if (unit.key.empty()) unit.key = comment;
        // Ids are "Section|Key", as this writer and lconvert (from XLIFF)
        // write them; an id without that prefix is the key itself.
        if (unit.key.starts_with(unit.section + "|")) unit.key.erase(0, unit.section.size() + 1);
        if (unit.key.empty()) {
          throw InterchangeError(fileName, unit.line, "message without an id naming its key");
        }
        if (numerus) {
          TakeNumerusForms(catalog, forms, unfinished, fileName, unit);
          unit.sourcePlural = pluralSource.empty() ? unit.source : pluralSource;
        }
        unitSink(std::move(unit));
      }
      continue;
    }
    if (!sawRoot) {
      if (!xml.Is("TS")) xml.Fail("not a TS file: the root element is <" + xml.Name() + ">");
      if (xml.HasAttribute("language")) catalog.header.emplace_back(LF::kLocaleKey, xml.Attribute("language"));
      catalog.sourceLocale = xml.Attribute("sourcelanguage");
      sawRoot = true;
    } else if (!inMessage && xml.Name().starts_with(kExtraPrefix)) {
      const std::string key = KeyOfExtra(xml.Name());
      std::string value = xml.Text();
      if (!key.empty()) catalog.header.emplace_back(key, std::move(value));
    } else if (xml.Is("name") && !inMessage) {
      section = xml.Text();
    } else if (xml.Is("message")) {
      if (inMessage) xml.Fail("<message> inside another");
      unit = TranslationUnit{};
      unit.section = section;
      unit.key = xml.Attribute("id");
      unit.line = xml.Line();
      comment.clear();
      pluralSource.clear();
      forms.clear();
      inMessage = true;
      skipMessage = unfinished = false;
      numerus = xml.Attribute("numerus") == "yes";
    } else if (inMessage && xml.Is("source")) {
      unit.source = xml.Text();
    } else if (inMessage && xml.Is("comment")) {
      comment = xml.Text();
    } else if (inMessage && xml.Is("translation")) {
      const std::string type = xml.Attribute("type");
      skipMessage = type == "vanished" || type == "obsolete";
      unfinished = type == "unfinished";
      if (numerus) continue;  // its numerusforms follow
      unit.target = xml.Text();
      unit.fuzzy = unfinished && !unit.target.empty();
    } else if (inMessage && numerus && xml.Is("numerusform")) {
      forms.push_back(xml.Text());
    } else if (inMessage && xml.Name() == kPluralSourceExtra) {
      pluralSource = xml.Text();
    } else if (inMessage) {
      xml.Skip();  // locations, other comments, extras
    }
  }
  if (!sawRoot) xml.Fail("no TS element");
  return catalog;
}
