#include "ts_format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <span>
#include <vector>

#include "LanguageFileRules.h"
#include "plural_forms.h"
#include "plural_rules.h"
#include "sysutils.h"
#include "xml_input.h"
#include "xml_output.h"

namespace LF = LanguageFile;

namespace {

enum class TsMessages { LanguageFileEntries, TrTexts };

constexpr const char* kExtraPrefix = "extra-lg-";
// A plural text's plural source, as lconvert writes PO's msgid_plural.
constexpr const char* kPluralSourceExtra = "extra-po-msgid_plural";

// "FontName" <-> "extra-lg-fontname": element names of TS extras are lower
// case by custom.
std::string ExtraName(const std::string& key) {
  return kExtraPrefix + LowerCase(key);
}

// A numerus message's numerusforms as the variants of the categories Qt
// numbers so for the file's language (plural_forms.h).
void TakeNumerusForms(const Catalog& catalog, std::vector<std::string>& forms, const std::string& fileName,
                      TranslationUnit& unit) {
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
}

// Lower case cannot be undone, so the element is compared with the extra name of each header key
// that travels. The result is empty when none matches, and ReadTs then drops the value.
std::string KeyOfExtra(const std::string& element) {
  for (const LF::HeaderKeyRules& key : LF::kHeaderKeys) {
    if (key.travels && ExtraName(key.name) == element) return key.name;
  }
  return {};
}

// One tr() message of lupdate's TS as the units of a language file.
struct TrMessage {
  std::string context, source, disambiguation;
  bool numerus = false;
  std::string target;              // a plain message's translation
  std::vector<std::string> forms;  // a numerus message's, in Qt's order
  bool fuzzy = false;
  int line = 0;
  std::string idText;  // a text by id's own source text (lupdate's from //%)
  std::string translatorComment;
};

// The plural categories of a language: those its keys have, and those its
// numerus forms stand for, in Qt's order (empty: a language whose forms
// plural_forms.h does not know).
struct NumerusCategories {
  // The two lists can differ: a key may exist for a category that has no numerus form. The forms
  // point into the static table of plural_forms.cpp and need no owner here.
  std::vector<LF::PluralCategory> keys;
  std::span<const LF::PluralCategory> forms;
};

void AddTrUnits(Catalog& catalog, const TrMessage& message, const NumerusCategories& categories,
                const std::string& fileName) {
  if (std::string problem = LF::ContextNameProblem(message.context); !problem.empty()) {
    throw InterchangeError(fileName, message.line,
                           "the context \"" + message.context + "\" can have no section: " + problem);
  }
  if (message.source.empty()) throw InterchangeError(fileName, message.line, "a message without a source text");
  TranslationUnit unit;
  unit.section = LF::ContextSectionFor(message.context);
  unit.source = message.idText.empty() ? message.source : message.idText;
  unit.state = message.fuzzy ? LF::UnitState::NeedsReview : LF::UnitState::Finished;
  unit.comment = message.translatorComment;
  unit.line = message.line;
  if (!message.numerus) {
    unit.key = *LF::FormatContextKey({message.source, message.disambiguation, std::nullopt});
    unit.target = message.target;
    catalog.units.push_back(std::move(unit));
    return;
  }
  // Forms are matched to categories only where their numbers agree; one
  // form serves every number. Translations that match no category are
  // refused rather than lost; lupdate's empty forms are only taken as such.
  std::array<std::string, LF::kPluralCategories.size()> texts;
  if (message.forms.size() == categories.forms.size()) {
    for (std::size_t i = 0; i < message.forms.size(); ++i) {
      texts[static_cast<std::size_t>(categories.forms[i])] = message.forms[i];
    }
  } else if (message.forms.size() == 1) {
    texts[static_cast<std::size_t>(LF::PluralCategory::Other)] = message.forms[0];
  } else if (std::any_of(message.forms.begin(), message.forms.end(), [](const std::string& f) { return !f.empty(); })) {
    throw InterchangeError(fileName, message.line,
                           std::to_string(message.forms.size()) + " translated numerus forms, where Qt gives the language " +
                               (categories.forms.empty() ? std::string("forms not known here")
                                                         : std::to_string(categories.forms.size())) +
                               "; give each variant a key of its own (\"source[few]\")");
  }
  for (const LF::PluralCategory category : categories.keys) {
    TranslationUnit variant = unit;
    variant.key = *LF::FormatContextKey({message.source, message.disambiguation, category});
    variant.target = texts[static_cast<std::size_t>(category)];
    catalog.units.push_back(std::move(variant));
  }
}

NumerusCategories CategoriesOf(const std::string& locale) {
  const PluralForms* plurals = PluralFormsOf(locale);
  // A language without a row gets an empty span, which the users of forms take as "not known".
  return {LF::PluralCategoriesOf(locale), plurals ? plurals->QtForms() : std::span<const LF::PluralCategory>()};
}

// The units of translation-context sections as tr() messages, in the order
// their first units come; a message with any plural variant is a numerus
// one, its forms in Qt's order.
std::vector<TrMessage> TrMessagesOf(const Catalog& catalog, const NumerusCategories& categories) {
  struct Texts {
    TrMessage message;
    std::array<std::string, LF::kPluralCategories.size()> variants;
  };
  std::vector<Texts> messages;
  std::map<std::string, std::size_t> byKey;  // folded section, source, disambiguation
  for (const TranslationUnit& unit : catalog.units) {
    const std::string_view context = LF::ContextOf(unit.section);  // empty: [Ids]
    const std::optional<LF::ContextKey> key = LF::ParseContextKey(unit.key);
    if (LF::SectionKindOf(unit.section) != LF::SectionKind::Context || !key) continue;
    const std::string folded = LowerCase(unit.section) + '\n' + LowerCase(key->source) + '\n' + LowerCase(key->disambiguation);
    auto [at, added] = byKey.try_emplace(folded, messages.size());
    if (added) {
      Texts texts;
      texts.message.context = context;
      texts.message.source = key->source;
      texts.message.disambiguation = key->disambiguation;
      messages.push_back(std::move(texts));
    }
    Texts& texts = messages[at->second];
    texts.message.fuzzy = texts.message.fuzzy || unit.NeedsReview();
    if (!unit.comment.empty()) texts.message.translatorComment = unit.comment;
    if (unit.IsPlural()) {
      texts.message.numerus = true;
      for (const PluralVariant& variant : unit.variants) {
        texts.variants[static_cast<std::size_t>(variant.category)] = variant.target;
      }
    } else if (key->category) {
      texts.message.numerus = true;
      texts.variants[static_cast<std::size_t>(*key->category)] = unit.target;
    } else {
      texts.message.target = unit.target;
    }
  }
  // A language whose numerus forms are not known here gets its categories
  // in CLDR's order, which is Qt's for most languages.
  const std::span<const LF::PluralCategory> forms = categories.forms.empty() ? categories.keys : categories.forms;
  std::vector<TrMessage> out;
  for (Texts& texts : messages) {
    if (texts.message.numerus) {
      for (const LF::PluralCategory category : forms) {
        texts.message.forms.push_back(texts.variants[static_cast<std::size_t>(category)]);
      }
    }
    out.push_back(std::move(texts.message));
  }
  return out;
}

void WriteTrMessages(XmlOutput& xml, const std::vector<TrMessage>& messages) {
  const std::string* openContext = nullptr;
  for (const TrMessage& message : messages) {
    if (!openContext || *openContext != message.context) {
      if (openContext) xml.End();
      openContext = &message.context;
      xml.Start("context");
      xml.Element("name", message.context);
    }
    xml.Start("message");
    if (message.context.empty()) xml.Attribute("id", message.source);  // [Ids]: the source is the text's id
    if (message.numerus) xml.Attribute("numerus", "yes");
    xml.Element("source", message.source);
    if (!message.disambiguation.empty()) xml.Element("comment", message.disambiguation);
    if (!message.translatorComment.empty()) xml.Element("translatorcomment", message.translatorComment);
    xml.Start("translation");
    bool unfinished = message.fuzzy || (message.numerus ? message.forms.empty() : message.target.empty());
    for (const std::string& form : message.forms) unfinished = unfinished || form.empty();
    if (unfinished) xml.Attribute("type", "unfinished");
    if (message.numerus) {
      for (const std::string& form : message.forms) xml.Element("numerusform", form);
    } else {
      xml.Text(message.target);
    }
    xml.End();
    xml.End();
  }
  if (openContext) xml.End();
}

// The TS element with the catalog's language and header, left open.
void StartTsDocument(XmlOutput& xml, const Catalog& head) {
  QXmlStreamWriter& w = xml.Writer();
  w.writeStartDocument();
  w.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
  xml.Start("TS");
  xml.Attribute("version", "2.1");
  const std::string locale = head.HeaderValue(LF::kLocaleKey);
  if (!locale.empty()) xml.Attribute("language", locale);
  if (!head.sourceLocale.empty()) xml.Attribute("sourcelanguage", head.sourceLocale);
  for (const auto& [key, value] : head.header) {
    if (key != LF::kLocaleKey) xml.Element(ExtraName(key).c_str(), value);
  }
}

class TsWriter final : public XmlCatalogWriter {
 public:
  TsWriter(const Catalog& head, const TextSink& sink) : XmlCatalogWriter(sink) {
    StartTsDocument(xml_, head);
    plurals_ = PluralFormsOf(head.HeaderValue(LF::kLocaleKey));
  }

  // A tr() context's texts under its own name, as lupdate writes them and
  // lrelease wants them; every other section under its name.
  void StartSection(const std::string& section) override {
    xml_.Start("context");
    const std::string_view live = LF::SectionKindOf(section) == LF::SectionKind::Retired ? LF::LiveSectionOf(section)
                                                                                        : std::string_view(section);
    const std::string_view context = LF::ContextOf(live);
    xml_.Element("name", context.empty() ? section : std::string(context));
  }

  void WriteUnit(const TranslationUnit& unit) override {
    if (!unit.IsPlural()) return Singular(unit);
    const PluralParts parts = SplitPlural(unit, plurals_ ? plurals_->QtForms() : std::span<const LF::PluralCategory>());
    if (!parts.forms.empty()) {
      StartMessage(unit, true);
      const bool empty = std::all_of(parts.forms.begin(), parts.forms.end(),
                                     [](const PluralVariant* form) { return !form || form->target.empty(); });
      TranslationType(unit, empty);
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
    // reader takes the key back whatever it holds. A tr() text needs none:
    // its context, source and comment are its key, as in lupdate's TS (and
    // lconvert writes an id's "&" unescaped).
    // A variant that Qt's numerus forms do not carry ("[many]" in French)
    // has one, as its source is the plural text's.
    // [Ids] keeps its ids: its keys are no source texts.
    const auto trKey = !LF::ContextOf(unit.section).empty() ? LF::ParseContextKey(unit.key) : std::nullopt;
    if (!trKey || trKey->category) xml_.Attribute("id", JoinContext(unit.section, unit.key));
    if (numerus) xml_.Attribute("numerus", "yes");
    xml_.Element("source", unit.source);
    // A tr() text's disambiguation is its comment, as tr() gives it;
    // another text's key.
    const std::string_view live = LF::SectionKindOf(unit.section) == LF::SectionKind::Retired
                                      ? LF::LiveSectionOf(unit.section)
                                      : std::string_view(unit.section);
    if (LF::SectionKindOf(live) != LF::SectionKind::Context) {
      xml_.Element("comment", unit.key);
    } else if (const auto key = LF::ParseContextKey(unit.key); key && !key->disambiguation.empty()) {
      xml_.Element("comment", key->disambiguation);
    }
    if (!unit.comment.empty()) xml_.Element("translatorcomment", unit.comment);
    xml_.Start("translation");
  }

  // The translation's type: its state, as Qt's tools name it.
  void TranslationType(const TranslationUnit& unit, bool empty) {
    const char* type = unit.state == LF::UnitState::Obsolete   ? "obsolete"
                       : unit.state == LF::UnitState::Vanished ? "vanished"
                       : empty || unit.NeedsReview()           ? "unfinished"
                                                               : nullptr;
    if (type) xml_.Attribute("type", type);
  }

  void Singular(const TranslationUnit& unit) {
    StartMessage(unit, false);
    TranslationType(unit, unit.target.empty());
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

std::string WriteTrTs(const Catalog& catalog) {
  std::string text;
  {
    XmlOutput xml([&text](std::string_view bytes) { text.append(bytes); });
    StartTsDocument(xml, catalog);
    WriteTrMessages(xml, TrMessagesOf(catalog, CategoriesOf(catalog.HeaderValue(LF::kLocaleKey))));
    xml.Finish();
  }
  return text;
}

namespace {

// The section and key a message of a language file's TS names: its id,
// "Section|Key" as this writer and lconvert (from XLIFF) write it, under
// its context ("Form1", or "MainWindow" for [Context:MainWindow]); an id
// without that prefix is the key itself; a message without an id is a
// tr() text, its comment the disambiguation, as lupdate writes them.
void TakeMessageKey(TranslationUnit& unit, const std::string& comment) {
  const std::string context = unit.section;
  std::string section, key;
  if (SplitContext(unit.key, section, key)) {
    const std::string_view live = LF::SectionKindOf(section) == LF::SectionKind::Retired ? LF::LiveSectionOf(section)
                                                                                        : std::string_view(section);
    if (SameText(section, context) || SameText(LF::ContextOf(live), context)) {
      unit.section = std::move(section);
      unit.key = std::move(key);
      return;
    }
  }
  if (!unit.key.empty()) return;
  if (LF::ContextNameProblem(context).empty()) {
    unit.section = LF::ContextSectionFor(context);
    unit.key = LF::FormatContextKey({unit.source, comment, std::nullopt}).value_or("");
  }
}

// Both kinds of TS: a language file's entries, each unit handed to the
// sink, or a program's tr() texts, gathered into the catalog.
Catalog ReadTsMessages(std::string_view text, const std::string& fileName, TsMessages messages,
                       const std::string& locale, const UnitSink& unitSink) {
  XmlInput xml(text, fileName, "TS");
  Catalog catalog;
  const bool trTexts = messages == TsMessages::TrTexts;
  std::optional<NumerusCategories> categories;  // of the TS's language, once it is known
  bool sawRoot = false, inMessage = false, skipMessage = false, numerus = false;
  std::string type;  // the translation's
  std::string section, comment, pluralSource;
  std::vector<std::string> forms;  // a numerus message's numerusforms
  TranslationUnit unit;
  while (xml.Next()) {
    if (xml.IsEnd()) {
      if (inMessage && xml.Is("message")) {
        inMessage = false;
        if (skipMessage) continue;
        if (trTexts) {
          if (!categories) categories = CategoriesOf(locale.empty() ? catalog.HeaderValue(LF::kLocaleKey) : locale);
          const bool fuzzy = type == "unfinished" && (numerus ? std::any_of(forms.begin(), forms.end(),
                                                                             [](const std::string& f) { return !f.empty(); })
                                                                 : !unit.target.empty());
          // A text by id (qsTrId, qtTrId) is asked for with no context and
          // its id: [Ids], keyed by the id; its <source> is the text the
          // program's //% comment gives it.
          const bool byId = !unit.key.empty();
          AddTrUnits(catalog,
                     {byId ? std::string() : section, byId ? unit.key : unit.source, byId ? std::string() : comment,
                      numerus, unit.target, forms, fuzzy, unit.line, byId ? unit.source : std::string(), unit.comment},
                     *categories, fileName);
          continue;
        }
        TakeMessageKey(unit, comment);
        if (unit.key.empty()) {
          throw InterchangeError(fileName, unit.line, "message without an id naming its key");
        }
        // "Section|Key" is split at its first "|" wherever it is carried
        // (PO's msgctxt, XLIFF's id), so no section's name holds one.
        if (unit.section.find('|') != std::string::npos) {
          throw InterchangeError(fileName, unit.line,
                                 "context \"" + unit.section + "\" holds a \"|\", which no section of a language file can");
        }
        if (numerus) {
          TakeNumerusForms(catalog, forms, fileName, unit);
          unit.sourcePlural = pluralSource.empty() ? unit.source : pluralSource;
        }
        const bool translated = unit.HasTranslation();
        unit.state = type == "obsolete"   ? LF::UnitState::Obsolete
                     : type == "vanished" ? LF::UnitState::Vanished
                     : !translated        ? LF::UnitState::Untranslated
                     : type == "unfinished" ? LF::UnitState::NeedsReview
                                            : LF::UnitState::Finished;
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
      skipMessage = false;
      type.clear();
      numerus = xml.Attribute("numerus") == "yes";
    } else if (inMessage && xml.Is("source")) {
      unit.source = xml.Text();
    } else if (inMessage && xml.Is("comment")) {
      comment = xml.Text();
    } else if (inMessage && xml.Is("translation")) {
      type = xml.Attribute("type");
      // A program's texts lupdate no longer finds are no texts of it.
      skipMessage = trTexts && (type == "vanished" || type == "obsolete");
      if (numerus) continue;  // its numerusforms follow
      unit.target = xml.Text();
    } else if (inMessage && xml.Is("translatorcomment")) {
      unit.comment = xml.Text();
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

}  // namespace

Catalog ReadTs(std::string_view text, const std::string& fileName, const UnitSink& unitSink) {
  return ReadTsMessages(text, fileName, TsMessages::LanguageFileEntries, {}, unitSink);
}

Catalog ReadTrTs(std::string_view text, const std::string& fileName, const std::string& locale) {
  return ReadTsMessages(text, fileName, TsMessages::TrTexts, locale, [](TranslationUnit&&) {});
}
