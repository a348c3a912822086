#include "xliff_format.h"

#include <algorithm>

#include "language_header.h"
#include "xml_input.h"
#include "xml_output.h"

namespace {

const QString kXliffNamespace = QStringLiteral("urn:oasis:names:tc:xliff:document:1.2");
// The header travels in notes of the header, one "Key=Value" each, marked
// as the language file's: the strict schema has no properties, and Qt's
// tools refuse elements of other namespaces. Files written before took
// the transitional schema's <prop-group name="language-file">; they are
// still read.
constexpr const char* kHeaderGroup = "language-file";
constexpr const char* kContextGroup = "x-trolltech-linguist-context";
constexpr const char* kPluralGroup = "x-gettext-plurals";

// XLIFF names languages as BCP 47 tags ("zh-CN"); language files as "zh_CN".
std::string LanguageTag(std::string locale) {
  std::replace(locale.begin(), locale.end(), '_', '-');
  return locale.empty() ? "und" : locale;
}

bool NeedsReview(const std::string& state) { return state.starts_with("needs-review"); }
bool Untranslated(const std::string& state) { return state == "new" || state == "needs-translation"; }

void WriteTransUnit(XmlOutput& xml, const TranslationUnit& unit) {
  xml.Start(kXliffNamespace, "trans-unit");
  xml.Attribute("id", JoinContext(unit.section, unit.key));
  xml.Attribute("resname", unit.key);
  // Qt's tools take only approved units as finished.
  if (!unit.target.empty() && !unit.fuzzy) xml.Attribute("approved", "yes");
  xml.Element(kXliffNamespace, "source", unit.source);
  if (!unit.target.empty()) {
    xml.Start(kXliffNamespace, "target");
    xml.Attribute("state", unit.fuzzy ? "needs-review-translation" : "translated");
    xml.Text(unit.target);
    xml.End();
  }
  xml.End();
}

}  // namespace

std::string WriteXliff(const Catalog& catalog, const std::string& originalFile) {
  XmlOutput xml;
  QXmlStreamWriter& w = xml.Writer();
  w.writeStartDocument();
  w.writeDefaultNamespace(kXliffNamespace);
  xml.Start(kXliffNamespace, "xliff");
  xml.Attribute("version", "1.2");
  xml.Start(kXliffNamespace, "file");
  xml.Attribute("original", originalFile);
  xml.Attribute("datatype", "plaintext");
  xml.Attribute("source-language", LanguageTag(catalog.sourceLocale));
  const std::string locale = catalog.HeaderValue(LanguageFile::kLocaleKey);
  if (!locale.empty()) xml.Attribute("target-language", LanguageTag(locale));
  xml.Start(kXliffNamespace, "header");
  for (const auto& [key, value] : catalog.header) {
    xml.Start(kXliffNamespace, "note");
    xml.Attribute("from", kHeaderGroup);
    xml.Text(key + "=" + value);
    xml.End();
  }
  xml.End();
  xml.Start(kXliffNamespace, "body");
  const std::string* openSection = nullptr;
  for (const TranslationUnit& unit : catalog.units) {
    if (!openSection || *openSection != unit.section) {
      if (openSection) xml.End();
      openSection = &unit.section;
      xml.Start(kXliffNamespace, "group");
      xml.Attribute("id", unit.section);
      xml.Attribute("restype", kContextGroup);
      xml.Attribute("resname", unit.section);
    }
    if (!unit.IsPlural()) {
      WriteTransUnit(xml, unit);
      continue;
    }
    // A plural text: a group of one unit per variant, keyed as in the
    // language file, as gettext's tools group the forms of a plural entry.
    xml.Start(kXliffNamespace, "group");
    xml.Attribute("id", JoinContext(unit.section, unit.key));
    xml.Attribute("restype", kPluralGroup);
    xml.Attribute("resname", unit.key);
    for (const TranslationUnit& variant : SplitPlural(unit, {}).apart) WriteTransUnit(xml, variant);
    xml.End();
  }
  if (openSection) xml.End();
  return xml.Finish();
}

Catalog ReadXliff(std::string_view text, const std::string& fileName) {
  XmlInput xml(text, fileName);
  Catalog catalog;
  bool sawRoot = false;
  TranslationUnit unit;
  bool inUnit = false, inHeader = false, inFileHeader = false;
  while (xml.Next()) {
    if (xml.IsEnd()) {
      if (xml.Is("prop-group")) inHeader = false;
      if (xml.Is("header")) inFileHeader = false;
      if (inUnit && xml.Is("trans-unit")) {
        catalog.units.push_back(std::move(unit));
        inUnit = false;
      }
      continue;
    }
    if (!sawRoot) {
      if (!xml.Is("xliff")) xml.Fail("not an XLIFF file: the root element is <" + xml.Name() + ">");
      const std::string version = xml.Attribute("version");
      if (version != "1.2" && version != "1.1") xml.Fail("XLIFF version \"" + version + "\" is not 1.2");
      sawRoot = true;
    } else if (xml.Is("header")) {
      inFileHeader = true;
    } else if (xml.Is("note") && inFileHeader && xml.Attribute("from") == kHeaderGroup) {
      const std::string entry = xml.Text();
      const std::size_t equals = entry.find('=');
      if (equals == std::string::npos) xml.Fail("header note \"" + entry + "\" is no \"Key=Value\"");
      catalog.header.emplace_back(entry.substr(0, equals), entry.substr(equals + 1));
    } else if (xml.Is("prop-group") && !inUnit) {
      inHeader = xml.Attribute("name") == kHeaderGroup;
    } else if (xml.Is("prop") && inHeader) {
      const std::string key = xml.Attribute("prop-type");
      catalog.header.emplace_back(key, xml.Text());
    } else if (xml.Is("trans-unit")) {
      if (inUnit) xml.Fail("<trans-unit> inside another");
      unit = TranslationUnit{};
      unit.line = xml.Line();
      if (!SplitContext(xml.Attribute("id"), unit.section, unit.key)) {
        xml.Fail("trans-unit id \"" + xml.Attribute("id") + "\" is no \"Section|Key\"");
      }
      inUnit = true;
    } else if (inUnit && xml.Is("source")) {
      unit.source = xml.Text();
    } else if (inUnit && xml.Is("target")) {
      const std::string state = xml.Attribute("state");
      unit.fuzzy = NeedsReview(state);
      unit.target = xml.Text();
      if (Untranslated(state)) unit.target.clear();
    } else if (xml.Is("alt-trans") || xml.Is("bin-unit")) {
      xml.Skip();  // suggestions and binaries hold no text of ours
    }
  }
  if (!sawRoot) xml.Fail("no XLIFF element");
  return catalog;
}
