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
  // "und" is BCP 47's tag for an undetermined language; XLIFF requires source-language, so an
  // empty locale must still yield a tag.
  return locale.empty() ? "und" : locale;
}

namespace LF = LanguageFile;

// Retired texts: XLIFF 1.2 has no state for them, and allows "x-" ones.
constexpr const char* kObsoleteState = "x-obsolete";
constexpr const char* kVanishedState = "x-vanished";
// The translator's comment: a note of the translator's.
constexpr const char* kTranslatorNote = "translator";

const char* TargetState(LF::UnitState state) {
  switch (state) {
    case LF::UnitState::Untranslated: return "new";
    case LF::UnitState::NeedsReview: return "needs-review-translation";
    case LF::UnitState::Finished: return "translated";
    case LF::UnitState::Obsolete: return kObsoleteState;
    case LF::UnitState::Vanished: return kVanishedState;
  }
  return "new";
}

LF::UnitState StateOfTarget(const std::string& state, bool translated, bool retired) {
  if (state == kVanishedState) return LF::UnitState::Vanished;
  if (state == kObsoleteState || retired) return LF::UnitState::Obsolete;
  if (!translated || state == "new") return LF::UnitState::Untranslated;
  // translate-toolkit, and so Weblate, mark a fuzzy translation
  // "needs-translation".
  if (state.starts_with("needs-review") || state == "needs-translation" || state == "needs-adaptation" ||
      state == "needs-l10n") {
    return LF::UnitState::NeedsReview;
  }
  return LF::UnitState::Finished;
}

class XliffWriter final : public XmlCatalogWriter {
 public:
  XliffWriter(const Catalog& head, const std::string& originalFile, const TextSink& sink)
      : XmlCatalogWriter(sink) {
    QXmlStreamWriter& w = xml_.Writer();
    w.writeStartDocument();
    // Declared before the root starts, so that elements of this namespace are written without a
    // generated prefix.
    w.writeDefaultNamespace(kXliffNamespace);
    xml_.Start(kXliffNamespace, "xliff");
    xml_.Attribute("version", "1.2");
    xml_.Start(kXliffNamespace, "file");
    xml_.Attribute("original", originalFile);
    xml_.Attribute("datatype", "plaintext");
    xml_.Attribute("source-language", LanguageTag(head.sourceLocale));
    const std::string locale = head.HeaderValue(LanguageFile::kLocaleKey);
    if (!locale.empty()) xml_.Attribute("target-language", LanguageTag(locale));
    xml_.Start(kXliffNamespace, "header");
    for (const auto& [key, value] : head.header) {
      xml_.Start(kXliffNamespace, "note");
      xml_.Attribute("from", kHeaderGroup);
      xml_.Text(key + "=" + value);
      xml_.End();
    }
    xml_.End();
    xml_.Start(kXliffNamespace, "body");
  }

  void StartSection(const std::string& section) override {
    xml_.Start(kXliffNamespace, "group");
    xml_.Attribute("id", section);
    xml_.Attribute("restype", kContextGroup);
    xml_.Attribute("resname", section);
  }

  void WriteUnit(const TranslationUnit& unit) override {
    if (!unit.IsPlural()) return WriteTransUnit(unit);
    // A plural text: a group of one unit per variant, keyed as in the
    // language file, as gettext's tools group the forms of a plural entry.
    xml_.Start(kXliffNamespace, "group");
    xml_.Attribute("id", JoinContext(unit.section, unit.key));
    xml_.Attribute("restype", kPluralGroup);
    xml_.Attribute("resname", unit.key);
    for (const TranslationUnit& variant : SplitPlural(unit, {}).apart) WriteTransUnit(variant);
    xml_.End();
  }

 private:
  void WriteTransUnit(const TranslationUnit& unit) {
    xml_.Start(kXliffNamespace, "trans-unit");
    xml_.Attribute("id", JoinContext(unit.section, unit.key));
    xml_.Attribute("resname", unit.key);
    // Blanks and line breaks are the text's: no tool may fold them.
    xml_.Attribute("xml:space", "preserve");
    // A retired text is none to translate, as Qt's tools mark theirs.
    if (unit.IsRetired()) xml_.Attribute("translate", "no");
    // Qt's tools take only approved units as finished.
    if (!unit.target.empty() && !unit.NeedsReview() && !unit.IsRetired()) xml_.Attribute("approved", "yes");
    xml_.Element(kXliffNamespace, "source", unit.source);
    if (!unit.target.empty() || unit.IsRetired()) {
      xml_.Start(kXliffNamespace, "target");
      // A text given a translation without a state is finished.
      const LF::UnitState state = unit.IsRetired()                          ? unit.state
                                  : unit.target.empty()                     ? LF::UnitState::Untranslated
                                  : unit.state == LF::UnitState::Untranslated ? LF::UnitState::Finished
                                                                             : unit.state;
      xml_.Attribute("state", TargetState(state));
      xml_.Text(unit.target);
      xml_.End();
    }
    if (!unit.comment.empty()) {
      xml_.Start(kXliffNamespace, "note");
      xml_.Attribute("from", kTranslatorNote);
      xml_.Text(unit.comment);
      xml_.End();
    }
    xml_.End();
  }
};

}  // namespace

std::unique_ptr<CatalogWriter> StartXliff(const Catalog& head, const std::string& originalFile, const TextSink& sink) {
  return std::make_unique<XliffWriter>(head, originalFile, sink);
}

Catalog ReadXliff(std::string_view text, const std::string& fileName, const UnitSink& unitSink) {
  XmlInput xml(text, fileName);
  Catalog catalog;
  bool sawRoot = false;
  TranslationUnit unit;
  std::string targetState;  // the unit's target's
  bool retiredUnit = false;  // translate="no": no text to translate
  bool inUnit = false, inHeader = false, inFileHeader = false;
  while (xml.Next()) {
    if (xml.IsEnd()) {
      if (xml.Is("prop-group")) inHeader = false;
      if (xml.Is("header")) inFileHeader = false;
      if (inUnit && xml.Is("trans-unit")) {
        unit.state = StateOfTarget(targetState, !unit.target.empty(), retiredUnit);
        unitSink(std::move(unit));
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
      targetState.clear();
      retiredUnit = xml.Attribute("translate") == "no";
      unit.line = xml.Line();
      if (!SplitContext(xml.Attribute("id"), unit.section, unit.key)) {
        xml.Fail("trans-unit id \"" + xml.Attribute("id") + "\" is no \"Section|Key\"");
      }
      inUnit = true;
    } else if (inUnit && xml.Is("source")) {
      unit.source = xml.Text();
    } else if (inUnit && xml.Is("target")) {
      targetState = xml.Attribute("state");
      unit.target = xml.Text();
      if (targetState == "new") unit.target.clear();
    } else if (inUnit && xml.Is("note") && xml.Attribute("from") == kTranslatorNote) {
      unit.comment = xml.Text();
    } else if (xml.Is("alt-trans") || xml.Is("bin-unit")) {
      xml.Skip();  // suggestions and binaries hold no text of ours
    }
  }
  if (!sawRoot) xml.Fail("no XLIFF element");
  return catalog;
}
