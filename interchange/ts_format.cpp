#include "ts_format.h"

#include <cctype>

#include "xml_input.h"
#include "xml_output.h"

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
  for (const char* key : kCatalogHeaderKeys) {
    if (ExtraName(key) == element) return key;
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
    const std::string locale = head.HeaderValue(kLocaleKey);
    if (!locale.empty()) xml_.Attribute("language", locale);
    if (!head.sourceLocale.empty()) xml_.Attribute("sourcelanguage", head.sourceLocale);
    for (const auto& [key, value] : head.header) {
      if (key != kLocaleKey) xml_.Element(ExtraName(key).c_str(), value);
    }
  }

  void StartSection(const std::string& section) override {
    xml_.Start("context");
    xml_.Element("name", section);
  }

  void WriteUnit(const TranslationUnit& unit) override {
    xml_.Start("message");
    xml_.Attribute("id", unit.key);
    xml_.Element("source", unit.source);
    xml_.Element("comment", unit.key);
    xml_.Start("translation");
    if (unit.target.empty() || unit.fuzzy) xml_.Attribute("type", "unfinished");
    xml_.Text(unit.target);
    xml_.End();
    xml_.End();
  }
};

}  // namespace

std::unique_ptr<CatalogWriter> StartTs(const Catalog& head, const TextSink& sink) {
  return std::make_unique<TsWriter>(head, sink);
}

Catalog ReadTs(std::string_view text, const std::string& fileName, const UnitSink& unitSink) {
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
        // lconvert turns XLIFF's "Section|Key" ids into message ids.
        if (unit.key.starts_with(unit.section + "|")) unit.key.erase(0, unit.section.size() + 1);
        if (unit.key.empty()) {
          throw InterchangeError(fileName, unit.line, "message without an id naming its key");
        }
        unitSink(std::move(unit));
      }
      continue;
    }
    if (!sawRoot) {
      if (!xml.Is("TS")) xml.Fail("not a TS file: the root element is <" + xml.Name() + ">");
      if (xml.HasAttribute("language")) catalog.header.emplace_back(kLocaleKey, xml.Attribute("language"));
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
