#include "ts_format.h"

#include <cctype>

#include "language_header.h"
#include "xml_input.h"
#include "xml_output.h"

namespace LF = LanguageFile;

namespace {

constexpr const char* kExtraPrefix = "extra-lg-";

// "FontName" <-> "extra-lg-fontname": element names of TS extras are lower
// case by custom.
std::string ExtraName(const std::string& key) {
  std::string name = kExtraPrefix;
  for (const char c : key) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

std::string KeyOfExtra(const std::string& element) {
  for (const LF::HeaderKeyRules& key : LF::kHeaderKeys) {
    if (key.travels && ExtraName(key.name) == element) return key.name;
  }
  return {};
}

}  // namespace

std::string WriteTs(const Catalog& catalog) {
  XmlOutput xml;
  QXmlStreamWriter& w = xml.Writer();
  w.writeStartDocument();
  w.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
  xml.Start("TS");
  xml.Attribute("version", "2.1");
  const std::string locale = catalog.HeaderValue(LF::kLocaleKey);
  if (!locale.empty()) xml.Attribute("language", locale);
  if (!catalog.sourceLocale.empty()) xml.Attribute("sourcelanguage", catalog.sourceLocale);
  for (const auto& [key, value] : catalog.header) {
    if (key != LF::kLocaleKey) xml.Element(ExtraName(key).c_str(), value);
  }
  const std::string* openSection = nullptr;
  for (const TranslationUnit& unit : catalog.units) {
    if (!openSection || *openSection != unit.section) {
      if (openSection) xml.End();
      openSection = &unit.section;
      xml.Start("context");
      xml.Element("name", unit.section);
    }
    xml.Start("message");
    // The same context as PO's and XLIFF's, which lconvert carries over: a
    // reader takes the key back whatever it holds.
    xml.Attribute("id", JoinContext(unit.section, unit.key));
    xml.Element("source", unit.source);
    xml.Element("comment", unit.key);
    xml.Start("translation");
    if (unit.target.empty() || unit.fuzzy) xml.Attribute("type", "unfinished");
    xml.Text(unit.target);
    xml.End();
    xml.End();
  }
  if (openSection) xml.End();
  xml.End();
  return xml.Finish();
}

Catalog ReadTs(std::string_view text, const std::string& fileName) {
  XmlInput xml(text, fileName, "TS");
  Catalog catalog;
  bool sawRoot = false, inMessage = false, skipMessage = false;
  std::string section, comment;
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
        catalog.units.push_back(std::move(unit));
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
      if (xml.Attribute("numerus") == "yes") {
        xml.Fail("plural (numerus) messages have no place in a language file; give each form its own key");
      }
      unit = TranslationUnit{};
      unit.section = section;
      unit.key = xml.Attribute("id");
      unit.line = xml.Line();
      comment.clear();
      inMessage = true;
      skipMessage = false;
    } else if (inMessage && xml.Is("source")) {
      unit.source = xml.Text();
    } else if (inMessage && xml.Is("comment")) {
      comment = xml.Text();
    } else if (inMessage && xml.Is("translation")) {
      const std::string type = xml.Attribute("type");
      skipMessage = type == "vanished" || type == "obsolete";
      unit.target = xml.Text();
      unit.fuzzy = type == "unfinished" && !unit.target.empty();
    } else if (inMessage) {
      xml.Skip();  // locations, other comments, extras
    }
  }
  if (!sawRoot) xml.Fail("no TS element");
  return catalog;
}
