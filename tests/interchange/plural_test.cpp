// Plural texts through the translators' formats: English, Chinese (one
// form), Arabic (six) and Polish (three gettext forms, "other" apart) are
// exported, judged by msgfmt, lrelease and the XLIFF schema, and imported
// back; the table of forms is checked against gettext's and Qt's own
// numbering; a tool file may add a variant only where the language uses it.
#include <gtest/gtest.h>

#include <QString>
#include <QTranslator>

#include <algorithm>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "formats.h"
#include "interchange_fixture.h"
#include "language_header.h"
#include "language_keys.h"
#include "plural_forms.h"
#include "plural_rules.h"
#include "shell_run.h"

namespace LF = LanguageFile;

namespace {

const std::string kFixtures = ORVO_FIXTURE_DIR "/plurals/";
const std::string kSchemas = ORVO_SOURCE_DIR "/tests/schemas";

// The command that must accept the exported file ("{}"), writing "{out}".
std::string JudgeOf(InterchangeFormat format) {
  switch (format) {
    case InterchangeFormat::Po: return "msgfmt -c -o {out} {}";
    case InterchangeFormat::Ts: return std::string(ORVO_LRELEASE) + " {} -qm {out}";
    case InterchangeFormat::Xliff:
      return "XML_CATALOG_FILES=" + kSchemas + "/catalog.xml xmllint --noout --nonet --schema " + kSchemas +
             "/xliff-core-1.2-strict.xsd {}";
  }
  return "";
}

std::string Command(std::string command, const std::string& file, const std::string& out) {
  command.replace(command.find("{}"), 2, ShellWord(file));
  if (const auto at = command.find("{out}"); at != std::string::npos) command.replace(at, 5, ShellWord(out));
  return command;
}

// The file with every value of its [Strings] section emptied.
std::string WithoutFreeStrings(const std::string& text) {
  std::istringstream lines(text);
  std::string out;
  bool strings = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("[")) strings = line.starts_with("[Strings]");
    if (strings && line.find('=') != std::string::npos) line = line.substr(0, line.find('=') + 1) + "\r";
    out += line + "\n";
  }
  return out;
}

class PluralTravel : public ::testing::TestWithParam<InterchangeFormat> {};

TEST_P(PluralTravel, FourLanguagesGoOutJudgedAndComeBack) {
  TempFolder folder;
  for (const char* language : {"English", "Chinese", "Arabic", "Polish"}) {
    SCOPED_TRACE(language);
    const std::string original = TempFolder::ReadFile(kFixtures + language + ".lg");
    const std::string exported =
        ExportFile(folder, kFixtures + language + ".lg", kFixtures + "English.lg", GetParam(), language);
    const ShellRun judged = RunShell(Command(JudgeOf(GetParam()), exported, folder.File("judged")));
    EXPECT_EQ(judged.status, 0) << judged.output;
    EXPECT_EQ(judged.output.find("arning"), std::string::npos) << judged.output;
    // Into a copy whose free strings are empty: every variant comes back.
    const std::string copy = folder.WriteBytes("copy.lg", WithoutFreeStrings(original));
    const ImportResult result = ImportFile(exported, copy);
    EXPECT_TRUE(result.notes.empty()) << result.notes.front().message;
    EXPECT_EQ(folder.Read("copy.lg"), original);
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, PluralTravel,
                         ::testing::Values(InterchangeFormat::Po, InterchangeFormat::Xliff, InterchangeFormat::Ts),
                         [](const auto& info) { return std::string(FormatLabel(info.param)); });

// The shapes each format gives a plural text: gettext's forms in a plural
// entry, Qt's as numerusforms, the variants they do not carry apart.
TEST(PluralShapes, FormsInTheFormatsOrderAndTheRestApart) {
  const std::string polish = kFixtures + "Polish.lg", english = kFixtures + "English.lg";
  const Catalog catalog = CatalogOfLanguageFile(polish, english);
  const std::string po = WriteCatalog(catalog, InterchangeFormat::Po, polish);
  EXPECT_NE(po.find("#, qt-plural-format\nmsgctxt \"Strings|files\"\nmsgid \"%n file\"\nmsgid_plural \"%n files\"\n"
                    "msgstr[0] \"%n plik\"\nmsgstr[1] \"%n pliki\"\nmsgstr[2] \"%n plików\"\n\n"
                    "#, qt-format\nmsgctxt \"Strings|files[other]\"\nmsgid \"%n files\"\nmsgstr \"%n pliku\"\n"),
            std::string::npos)
      << po;
  EXPECT_NE(po.find("\"Plural-Forms: " + std::string(PluralFormsOf("pl")->gettext) + "\\n\""), std::string::npos);
  const std::string ts = WriteCatalog(catalog, InterchangeFormat::Ts, polish);
  EXPECT_NE(ts.find("<numerusform>%n plik</numerusform>\n        <numerusform>%n pliki</numerusform>\n"
                    "        <numerusform>%n plików</numerusform>"),
            std::string::npos)
      << ts;
  const std::string xliff = WriteCatalog(catalog, InterchangeFormat::Xliff, polish);
  for (const char* id : {"Strings|files[one]", "Strings|files[few]", "Strings|files[many]", "Strings|files[other]"}) {
    EXPECT_NE(xliff.find(std::string("<trans-unit id=\"") + id + "\""), std::string::npos) << id;
  }
  EXPECT_NE(xliff.find("restype=\"x-gettext-plurals\""), std::string::npos);
  // A language the table does not hold: every variant apart, no plural entry.
  TempFolder folder;
  const std::string welsh = folder.Write("cy.lg", {"[General]", "Locale=cy", "[Strings]", "files[zero]=dim ffeiliau",
                                                   "files[one]=%n ffeil", "files[other]=%n ffeil"});
  const std::string welshPo = WriteCatalog(CatalogOfLanguageFile(welsh, english), InterchangeFormat::Po, welsh);
  EXPECT_EQ(welshPo.find("msgid_plural"), std::string::npos);
  for (const char* key : {"files[zero]", "files[one]", "files[two]", "files[few]", "files[many]", "files[other]"}) {
    EXPECT_NE(welshPo.find(std::string("msgctxt \"Strings|") + key + "\""), std::string::npos) << key;
  }
}

// A catalog of one plural text whose variants read as their categories.
Catalog CategoryNames(const std::string& locale) {
  Catalog catalog;
  catalog.header.emplace_back(LF::kLocaleKey, locale);
  TranslationUnit unit;
  unit.section = "Strings";
  unit.key = "n";
  unit.source = "one";
  unit.sourcePlural = "many";
  for (const LF::PluralCategory category : LF::PluralCategoriesOf(locale)) {
    unit.variants.push_back({category, "x", std::string(LF::PluralCategoryName(category))});
  }
  catalog.units.push_back(unit);
  return catalog;
}

// For each form a tool picks for the numbers: most of the numbers it gets
// must be of the form's category, and every form must be picked.
void ExpectFormsFollowCategories(const std::string& tool, const std::string& locale, const std::vector<int>& numbers,
                                 const std::vector<std::string>& picked, std::span<const LF::PluralCategory> forms) {
  ASSERT_EQ(picked.size(), numbers.size()) << tool << " " << locale;
  std::map<std::string, std::map<std::string, int>> categoriesOf;  // picked text -> ICU's category -> numbers
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    ++categoriesOf[picked[i]][std::string(LF::PluralCategoryName(LF::PluralCategoryOf(locale, numbers[i])))];
  }
  for (const LF::PluralCategory form : forms) {
    const std::string name(LF::PluralCategoryName(form));
    const auto found = categoriesOf.find(name);
    ASSERT_NE(found, categoriesOf.end()) << tool << " " << locale << ": no number takes " << name;
    const auto most = std::max_element(found->second.begin(), found->second.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_EQ(most->first, name) << tool << " " << locale;
  }
  EXPECT_EQ(categoriesOf.size(), forms.size()) << tool << " " << locale;
}

TEST(PluralFormsTable, GettextAndQtNumberTheFormsAsTheTableSays) {
  TempFolder folder;
  std::vector<int> numbers;
  for (int n = 0; n <= 230; ++n) numbers.push_back(n);
  for (int n : {1000000, 1000001, 2000000}) numbers.push_back(n);
  std::string numberList;
  for (const int n : numbers) numberList += std::to_string(n) + ",";
  for (const char* locale : {"ja", "zh_CN", "en", "de", "he", "hu", "tr", "pt", "pt_BR", "fr", "es", "lv", "ga", "ro",
                             "lt", "ru", "uk", "sr", "cs", "pl", "sl", "ar"}) {
    const PluralForms* forms = PluralFormsOf(locale);
    ASSERT_NE(forms, nullptr) << locale;
    const Catalog catalog = CategoryNames(locale);
    // gettext: msgfmt compiles the PO, Python's gettext evaluates its formula.
    const std::string po = folder.WriteBytes("n.po", WriteCatalog(catalog, InterchangeFormat::Po, "n.lg"));
    const ShellRun compiled = RunShell("msgfmt -c -o " + ShellWord(folder.File("n.mo")) + " " + ShellWord(po));
    ASSERT_EQ(compiled.status, 0) << locale << ": " << compiled.output;
    const ShellRun picked = RunShell("python3 -c 'import gettext,sys; t=gettext.GNUTranslations(open(sys.argv[1],\"rb\"));"
                                   "print(\" \".join(t.npgettext(\"Strings|n\",\"one\",\"many\",int(n)) for n in "
                                   "sys.argv[2].split(\",\") if n))' " +
                                   ShellWord(folder.File("n.mo")) + " " + numberList);
    ASSERT_EQ(picked.status, 0) << picked.output;
    std::vector<std::string> names;
    std::istringstream words(picked.output);
    for (std::string word; words >> word;) names.push_back(word);
    ExpectFormsFollowCategories("gettext", locale, numbers, names, forms->forms);

    // Qt: lrelease compiles the TS, Qt's translator picks the numerusform.
    const std::string ts = folder.WriteBytes("n.ts", WriteCatalog(catalog, InterchangeFormat::Ts, "n.lg"));
    const ShellRun released = RunShell(std::string(ORVO_LRELEASE) + " -silent " + ShellWord(ts) + " -qm " +
                                     ShellWord(folder.File("n.qm")));
    ASSERT_EQ(released.status, 0) << released.output;
    QTranslator translator;
    ASSERT_TRUE(translator.load(QString::fromStdString(folder.File("n.qm"))));
    names.clear();
    for (const int n : numbers) names.push_back(translator.translate("Strings", "one", "n", n).toStdString());
    ExpectFormsFollowCategories("Qt", locale, numbers, names, forms->QtForms());
  }
}

// What a tool file may add to a plural text: only variants the file's
// language uses, of plural texts the file has.
TEST(PluralImport, AddsTheVariantsTheLanguageUsesAndNothingElse) {
  TempFolder folder;
  const std::string file = folder.Write("pl.lg", {"[General]", "Title=Polski", "Locale=pl", "[Strings]",
                                                  "files[one]=%n plik", "files[other]=%n pliku"});
  const std::string po = folder.WriteBytes(
      "in.po", "msgid \"\"\nmsgstr \"\"\n\"Language: pl\\n\"\n\"Plural-Forms: " + std::string(PluralFormsOf("pl")->gettext) +
                   "\\n\"\n\n"
                   "msgctxt \"Strings|files\"\nmsgid \"%n file\"\nmsgid_plural \"%n files\"\n"
                   "msgstr[0] \"%n plik\"\nmsgstr[1] \"%n pliki\"\nmsgstr[2] \"%n plików\"\n\n"
                   "msgctxt \"Strings|files[zero]\"\nmsgid \"x\"\nmsgstr \"zero\"\n\n"
                   "msgctxt \"Strings|dirs\"\nmsgid \"%n dir\"\nmsgid_plural \"%n dirs\"\n"
                   "msgstr[0] \"a\"\nmsgstr[1] \"b\"\nmsgstr[2] \"c\"\n");
  const ImportResult result = ImportFile(po, file);
  EXPECT_EQ(result.written, 2);
  EXPECT_EQ(result.unchanged, 2);  // files[one] and the header's Locale
  ASSERT_EQ(result.notes.size(), 4u);  // files[zero]; dirs[one], dirs[few], dirs[many]
  EXPECT_NE(result.notes[0].message.find("[Strings] files[zero]: the language file has no such entry"),
            std::string::npos)
      << result.notes[0].message;
  EXPECT_EQ(folder.Read("pl.lg"), "[General]\r\nTitle=Polski\r\nLocale=pl\r\n[Strings]\r\nfiles[one]=%n plik\r\n"
                                  "files[other]=%n pliku\r\nfiles[few]=%n pliki\r\nfiles[many]=%n plików\r\n");
}

}  // namespace
