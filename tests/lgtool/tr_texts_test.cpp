// tr() texts, whose source is their key, in every command and format, with
// their states, comments and retired texts; judged by the real tools:
// msgfmt, msgmerge --previous, lconvert, lrelease and a QTranslator, and
// translate-toolkit's storage classes, through which platforms load PO.
#include <gtest/gtest.h>

#include <QTranslator>
#include <filesystem>

#include "lgtool_test_support.h"
#include "shell_run.h"
#include "ts_merge.h"

namespace {

const std::string kQtTools = std::filesystem::path(ORVO_LUPDATE).parent_path().string();

std::string Quoted(const std::string& path) { return ShellWord(path); }

// A reference as merge-ts makes it from lupdate's TS: keys only.
const std::string kReference =
    Lines({"[General]", "Title=English", "Locale=en", "Escapes=1", "[Context:MainWindow]", "&Open...=",
           "Open|verb=", "%n file(s)[one]=", "%n file(s)[other]=", "Two\\nlines=", "%1 of %2=", "\\u0020 Indented=",
           "[Form1]", "Button1.Caption=&Save"});
const std::string kGerman = Lines(
    {"[General]", "Title=Deutsch", "Locale=de", "Escapes=1", "[Context:MainWindow]", "&Open...=&Öffnen...",
     "Open|verb=Öffnen", "%n file(s)[one]=%n Datei", "%n file(s)[other]=%n Dateien", "Two\\nlines=Zwei\\nZeilen",
     "%1 of %2=%1 von %2", "\\u0020 Indented=\\u0020 Eingerückt", "[Form1]", "Button1.Caption=&Speichern",
     "[Obsolete:Context:MainWindow]", "Gone=Weg", "[State:Context:MainWindow]", "Open|verb=fuzzy|Verb oder Nomen?",
     "%1 of %2=finished|%1: Seite, %2: Seiten"});
const std::string kChinese =
    Lines({"[General]", "Title=简体中文", "Locale=zh_CN", "Escapes=1", "[Context:MainWindow]", "&Open...=打开(&O)...",
           "Open|verb=", "%n file(s)[other]=%n 个文件", "Two\\nlines=两\\n行", "%1 of %2=", "\\u0020 Indented=",
           "[Form1]", "Button1.Caption=保存(&S)"});

class TrTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    reference = folder.Write("en.lg", kReference);
    german = folder.Write("de.lg", kGerman);
  }
  std::string Export(const std::string& file, const std::string& format, const std::string& name) {
    const ToolRun run = RunTool({"export", file, "-r", reference, "-f", format, "-o", folder.File(name)});
    EXPECT_EQ(run.status, 0) << run.err;
    return folder.File(name);
  }
  ToolRun Import(const std::string& translated, const std::string& into, bool fuzzy = false) {
    std::vector<std::string> arguments{"import", translated, "--into", into};
    if (fuzzy) arguments.push_back("--include-fuzzy");
    return RunTool(arguments);
  }
  void Run(const std::string& command) {
    const ShellRun run = RunShell(command);
    ASSERT_EQ(run.status, 0) << command << "\n" << run.output;
  }

  ScratchFolder folder;
  std::string reference, german;
};

// Each export gives a tr() text its key's source, its disambiguation, its
// plural forms as one entry in the file's own language's forms, its format
// flags, state, comment, and retired texts as such; msgfmt -c accepts it.
TEST_F(TrTexts, ExportsGiveSourcesPluralsStatesAndComments) {
  Export(german, "po", "de.po");
  const std::string de = folder.Read("de.po");
  for (const char* expected : {
           "msgctxt \"Context:MainWindow|&Open...\"\nmsgid \"&Open...\"\nmsgstr \"&Öffnen...\"\n",
           "# Verb oder Nomen?\n#, fuzzy\nmsgctxt \"Context:MainWindow|Open|verb\"\nmsgid \"Open\"\n",
           "#, qt-plural-format\nmsgctxt \"Context:MainWindow|%n file(s)\"\nmsgid \"%n file(s)\"\n"
           "msgid_plural \"%n file(s)\"\nmsgstr[0] \"%n Datei\"\nmsgstr[1] \"%n Dateien\"\n",
           "msgid \"Two\\nlines\"\nmsgstr \"Zwei\\nZeilen\"\n",
           "# %1: Seite, %2: Seiten\n#, qt-format\nmsgctxt \"Context:MainWindow|%1 of %2\"\n",
           "msgid \"  Indented\"\n",
           "#~ msgctxt \"Obsolete:Context:MainWindow|Gone\"\n#~ msgid \"Gone\"\n#~ msgstr \"Weg\"\n",
       }) {
    EXPECT_NE(de.find(expected), std::string::npos) << expected << "\n---\n" << de;
  }
  EXPECT_EQ(de.find("msgid \"\"\nmsgstr \"\"\n", de.find("msgid \"\"") + 1), std::string::npos)
      << "a second empty msgid";
  Run("msgfmt -c -o /dev/null " + Quoted(folder.File("de.po")));

  // Chinese has one plural form: no [one] asked of it.
  const std::string chinese = folder.Write("zh_CN.lg", kChinese);
  Export(chinese, "po", "zh.po");
  const std::string zh = folder.Read("zh.po");
  EXPECT_NE(zh.find("msgid_plural \"%n file(s)\"\nmsgstr[0] \"%n 个文件\"\n\n"), std::string::npos) << zh;
  EXPECT_EQ(zh.find("file(s)[one]"), std::string::npos) << zh;
  Run("msgfmt -c -o /dev/null " + Quoted(folder.File("zh.po")));

  Export(german, "ts", "de.ts");
  const std::string ts = folder.Read("de.ts");
  for (const char* expected : {
           "<name>MainWindow</name>",
           "<source>Open</source>\n      <comment>verb</comment>\n      <translatorcomment>Verb oder "
           "Nomen?</translatorcomment>\n      <translation type=\"unfinished\">Öffnen</translation>",
           "numerus=\"yes\">\n      <source>%n file(s)</source>",
           "<translation type=\"obsolete\">Weg</translation>",
       }) {
    EXPECT_NE(ts.find(expected), std::string::npos) << expected << "\n---\n" << ts;
  }
  Export(german, "xliff", "de.xlf");
  const std::string xlf = folder.Read("de.xlf");
  for (const char* expected : {
           "xml:space=\"preserve\"",
           "<source>  Indented</source>",
           "<target state=\"needs-review-translation\">Öffnen</target>",
           "<note from=\"translator\">Verb oder Nomen?</note>",
           "translate=\"no\"",
       }) {
    EXPECT_NE(xlf.find(expected), std::string::npos) << expected << "\n---\n" << xlf;
  }
}

// Exported and imported back, in each format, a file is byte for byte as it
// was: states, comments and retired texts included. A changed state and
// comment come back as exactly that change.
TEST_F(TrTexts, EachFormatCarriesStatesAndCommentsBothWays) {
  for (const char* format : {"po", "ts", "xliff"}) {
    const std::string exported = Export(german, format, std::string("de.") + format);
    const ToolRun run = Import(exported, german, true);
    ASSERT_EQ(run.status, 0) << format << run.out << run.err;
    EXPECT_EQ(folder.Read("de.lg"), kGerman) << format << "\n" << run.out;
  }
  // The translator finishes the fuzzy text and comments on another.
  std::string po = folder.Read("de.po");
  const std::string fuzzy = "# Verb oder Nomen?\n#, fuzzy\n";
  ASSERT_NE(po.find(fuzzy), std::string::npos);
  po.replace(po.find(fuzzy), fuzzy.size(), "");
  const std::string open = "msgctxt \"Context:MainWindow|&Open...\"";
  po.insert(po.find(open), "# Menü Datei\n");
  folder.Write("edited.po", po);
  ASSERT_EQ(Import(folder.File("edited.po"), german).status, 0);
  std::string expected = kGerman;
  const std::string state = "Open|verb=fuzzy|Verb oder Nomen?\r\n";
  expected.replace(expected.find(state), state.size(), "");
  expected += "&Open...=finished|Menü Datei\r\n";
  EXPECT_EQ(folder.Read("de.lg"), expected);
}

// msgmerge --previous against a template whose source changed: the new
// text gets the old translation as fuzzy, which import takes as fuzzy, and
// the header, which msgmerge may match to a new text, never lands in one.
TEST_F(TrTexts, MsgmergeWithAChangedSourceGivesAFuzzyTextAndNeverTheHeader) {
  Export(german, "po", "de.po");
  std::string changed = kReference;
  changed.replace(changed.find("&Open...="), 9, "&Open…=");
  changed += Lines({"[Context:Other]", "P=", "N=", "Q="});
  const std::string newReference = folder.Write("en2.lg", changed);
  ASSERT_EQ(RunTool({"export", newReference, "-r", newReference, "-f", "pot", "-o", folder.File("new.pot")}).status, 0);
  Run("msgmerge --quiet --previous -o " + Quoted(folder.File("merged.po")) + " " + Quoted(folder.File("de.po")) + " " +
      Quoted(folder.File("new.pot")));
  const std::string merged = folder.Read("merged.po");
  const std::size_t moved = merged.find("msgctxt \"Context:MainWindow|&Open…\"");
  ASSERT_NE(moved, std::string::npos) << merged;
  const std::string_view before(merged.data(), moved);
  ASSERT_NE(before.substr(before.rfind("\n\n")).find("#, fuzzy"), std::string::npos) << merged;

  ASSERT_EQ(RunTool({"update", german, "-r", newReference}).status, 0);
  const ToolRun run = Import(folder.File("merged.po"), german, true);
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  const std::string after = folder.Read("de.lg");
  EXPECT_EQ(after.find("&Open…=\r\n"), std::string::npos) << after;
  EXPECT_NE(after.find("&Open…=fuzzy|"), std::string::npos) << after;
  EXPECT_EQ(after.find("Project-Id-Version"), std::string::npos) << after;

  // A header offered as a translation is refused, the unit named.
  const std::string header =
      "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n#, fuzzy\n"
      "msgctxt \"Context:MainWindow|Two\\\\nlines\"\nmsgid \"Two\\nlines\"\n"
      "msgstr \"\"\n\"Project-Id-Version: language file\\n\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n";
  const std::string unchanged = folder.Read("de.lg");
  const ToolRun refused = Import(folder.Write("header.po", header), german, true);
  EXPECT_NE(refused.status, 0);
  EXPECT_NE(refused.out.find("[Context:MainWindow] Two\\nlines: the translation is a catalog's header"), std::string::npos)
      << refused.out;
  EXPECT_EQ(folder.Read("de.lg"), unchanged);

  // So is an entry whose source is not its text's: some other text's.
  const ToolRun other = Import(
      folder.Write("other.po", "msgctxt \"Context:MainWindow|%1 of %2\"\nmsgid \"Save\"\nmsgstr \"Speichern\"\n"), german);
  EXPECT_NE(other.out.find("[Context:MainWindow] %1 of %2: the entry's source \"Save\" is not this text's"),
            std::string::npos)
      << other.out;
  EXPECT_EQ(folder.Read("de.lg"), unchanged);
}

// write-ts gives Qt Linguist the translator's comments and fuzzy states;
// merge-ts takes a comment made there back into the state section.
TEST_F(TrTexts, WriteTsAndMergeTsCarryComments) {
  ASSERT_EQ(RunTool({"write-ts", german, "-o", folder.File("linguist.ts")}).status, 0);
  std::string ts = folder.Read("linguist.ts");
  EXPECT_NE(ts.find("<comment>verb</comment>\n      <translatorcomment>Verb oder Nomen?</translatorcomment>\n"
                    "      <translation type=\"unfinished\">Öffnen</translation>"),
            std::string::npos)
      << ts;
  const std::string finished = "<translation>&amp;Öffnen...</translation>";
  ASSERT_NE(ts.find(finished), std::string::npos) << ts;
  ts.insert(ts.find(finished), "<translatorcomment>Menü Datei</translatorcomment>");
  folder.Write("linguist.ts", ts);
  const ToolRun run = RunTool({"merge-ts", folder.File("linguist.ts"), "--into", german, "--include-fuzzy"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string after = folder.Read("de.lg");
  EXPECT_NE(after.find("&Open...=finished|Menü Datei\r\n"), std::string::npos) << after;
  EXPECT_NE(after.find("Open|verb=fuzzy|Verb oder Nomen?\r\n"), std::string::npos) << after;
}

// Qt's tools: lconvert rewrites the TS and it imports to the same file;
// lrelease compiles it and a QTranslator answers the program's tr() with
// each text, its disambiguation and plural forms.
TEST_F(TrTexts, LconvertAndLreleaseTakeTheTs) {
  const std::string ts = Export(german, "ts", "de.ts");
  Run(kQtTools + "/lconvert -i " + Quoted(ts) + " -o " + Quoted(folder.File("again.ts")));
  const ToolRun again = Import(folder.File("again.ts"), german, true);
  ASSERT_EQ(again.status, 0) << again.out << again.err;
  EXPECT_EQ(folder.Read("de.lg"), kGerman);

  Run(kQtTools + "/lrelease -silent " + Quoted(ts) + " -qm " + Quoted(folder.File("de.qm")));
  QTranslator compiled;
  ASSERT_TRUE(compiled.load(QString::fromStdString(folder.File("de.qm"))));
  EXPECT_EQ(compiled.translate("MainWindow", "&Open...").toStdString(), "&Öffnen...");
  EXPECT_EQ(compiled.translate("MainWindow", "Two\nlines").toStdString(), "Zwei\nZeilen");
  EXPECT_EQ(compiled.translate("MainWindow", "  Indented").toStdString(), "  Eingerückt");
  EXPECT_EQ(compiled.translate("MainWindow", "%n file(s)", nullptr, 1).toStdString(), "%n Datei");
  EXPECT_EQ(compiled.translate("MainWindow", "%n file(s)", nullptr, 5).toStdString(), "%n Dateien");
  EXPECT_EQ(compiled.translate("MainWindow", "Open", "verb").toStdString(), "Öffnen");  // unfinished: lrelease keeps it
}

// XLIFF through translate-toolkit's xliff2po, and PO through its storage
// classes, as a platform loads, edits and saves it: exactly the entry
// edited changes in the language file.
TEST_F(TrTexts, TranslateToolkitChangesExactlyTheEntryEdited) {
  if (RunShell("/usr/bin/python3 -c 'import translate.storage.po'").status != 0) GTEST_SKIP() << "no translate-toolkit";
  const std::string po = Export(german, "po", "de.po");
  const std::string script =
      "from translate.storage import po\n"
      "store = po.pofile.parsefile('" + po + "')\n"
      "for unit in store.units:\n"
      "    if unit.source == 'Two\\nlines':\n"
      "        unit.target = 'Zwei\\nneue Zeilen'\n"
      "store.savefile('" + folder.File("platform.po") + "')\n";
  folder.Write("edit.py", script);
  Run("/usr/bin/python3 " + Quoted(folder.File("edit.py")));
  ASSERT_EQ(Import(folder.File("platform.po"), german, true).status, 0);
  std::string expected = kGerman;
  expected.replace(expected.find("Two\\nlines=Zwei\\nZeilen"), 23, "Two\\nlines=Zwei\\nneue Zeilen");
  EXPECT_EQ(folder.Read("de.lg"), expected);

  // xliff2po, then po2xliff over the first file again, then back.
  const std::string xlf = Export(german, "xliff", "de.xlf");
  Run("xliff2po --progress=none " + Quoted(xlf) + " " + Quoted(folder.File("tk.po")));
  const std::string tk = folder.Read("tk.po");
  EXPECT_NE(tk.find("msgid \"  Indented\""), std::string::npos) << tk;
  Run("po2xliff --progress=none " + Quoted(folder.File("tk.po")) + " " + Quoted(folder.File("tk.xlf")));
  const std::string back = folder.Read("tk.xlf");
  EXPECT_NE(back.find("  Eingerückt"), std::string::npos) << back;
}

// pseudo and stats read a tr() text's source from its key.
TEST_F(TrTexts, PseudoAndStatsTakeTheKeyAsSource) {
  ASSERT_EQ(RunTool({"pseudo", reference, "-o", folder.File("Pseudo.lg")}).status, 0);
  const std::string pseudo = folder.Read("Pseudo.lg");
  EXPECT_EQ(pseudo.find("&Open...=\r\n"), std::string::npos) << pseudo;
  EXPECT_NE(pseudo.find("&Open...=[&"), std::string::npos) << pseudo;
  const ToolRun stats = RunTool({"stats", german, "-r", reference, "--format", "json"});
  // "Open|verb" is marked fuzzy in the state section: not translated.
  EXPECT_NE(stats.out.find("\"translated\": 6"), std::string::npos) << stats.out;
  EXPECT_NE(stats.out.find("\"fuzzy\": 1"), std::string::npos) << stats.out;
  EXPECT_NE(stats.out.find("\"plural\": 1"), std::string::npos) << stats.out;
}

// A new file's title: the language's name, with the region's where the
// locale names one, so that two variants of a language differ.
TEST(DefaultTitles, NameTheRegionWhereTheLocaleDoes) {
  const struct {
    const char *locale, *title;
  } cases[] = {
      {"de", "Deutsch"},
      {"pt_BR", "português (Brasil)"},
      {"pt_PT", "português (Portugal)"},
      {"en_US", "English (United States)"},
      {"en_GB", "English (United Kingdom)"},
      {"zh_CN", "中文（中国）"},
      {"", "English"},
  };
  for (const auto& c : cases) EXPECT_EQ(DefaultTitle(c.locale), c.title) << c.locale;
}

}  // namespace

namespace {

// update gives a tr() plural text the variants of the file's own language:
// a Polish file keeps its "[few]" and "[many]", which an English reference
// lacks, and a Chinese one is asked for no "[one]".
TEST(TrTextsUpdate, PluralVariantsOfTheFilesOwnLanguage) {
  ScratchFolder folder;
  const std::string reference = folder.Write("en.lg", kReference);
  const std::string polish = Lines({"[General]", "Locale=pl", "[Context:MainWindow]", "%n file(s)[one]=%n plik",
                                    "%n file(s)[few]=%n pliki", "%n file(s)[many]=%n plików"});
  folder.Write("pl.lg", polish);
  ASSERT_EQ(RunTool({"update", folder.File("pl.lg"), "-r", reference}).status, 0);
  const std::string updated = folder.Read("pl.lg");
  EXPECT_NE(updated.find("%n file(s)[few]=%n pliki\r\n%n file(s)[many]=%n plików\r\n"), std::string::npos) << updated;
  EXPECT_NE(updated.find("%n file(s)[other]=\r\n"), std::string::npos) << updated;
  EXPECT_EQ(updated.find("[Obsolete:"), std::string::npos) << updated;

  folder.Write("zh.lg", Lines({"[General]", "Locale=zh_CN", "[Context:MainWindow]", "%n file(s)[other]=%n 个文件"}));
  ASSERT_EQ(RunTool({"update", folder.File("zh.lg"), "-r", reference}).status, 0);
  EXPECT_EQ(folder.Read("zh.lg").find("[one]"), std::string::npos) << folder.Read("zh.lg");
}

}  // namespace

namespace {

// update --previous-reference: a translation whose source changed since
// the last update is marked fuzzy, its comment kept, and exports so.
TEST(TrTextsUpdate, AChangedSourceMarksItsTranslationFuzzy) {
  ScratchFolder folder;
  const std::string before = folder.Write(
      "en-old.lg", Lines({"[General]", "Locale=en", "[Form1]", "Button1.Caption=&Save", "Label1.Caption=Name"}));
  const std::string after = folder.Write(
      "en.lg", Lines({"[General]", "Locale=en", "[Form1]", "Button1.Caption=&Save all", "Label1.Caption=Name"}));
  const std::string german = folder.Write(
      "de.lg", Lines({"[General]", "Locale=de", "[Form1]", "Button1.Caption=&Speichern", "Label1.Caption=Name",
                      "[State:Form1]", "Button1.Caption=finished|short!"}));
  ToolRun run = RunTool({"update", german, "-r", after, "--previous-reference", before});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("1 marked fuzzy"), std::string::npos) << run.out;
  EXPECT_EQ(folder.Read("de.lg"), Lines({"[General]", "Locale=de", "[Form1]", "Button1.Caption=&Speichern",
                                         "Label1.Caption=Name", "[State:Form1]", "Button1.Caption=fuzzy|short!"}));
  run = RunTool({"export", german, "-r", after, "-f", "po"});
  EXPECT_NE(run.out.find("# short!\n#, fuzzy\nmsgctxt \"Form1|Button1.Caption\"\nmsgid \"&Save all\""), std::string::npos)
      << run.out;
  run = RunTool({"update", german, "-r", after, "--previous-reference", before});
  EXPECT_NE(run.out.find("0 marked fuzzy"), std::string::npos) << run.out;
}

}  // namespace

namespace {

// msgcat rewrites the PO, and xliff2po then pomerge carry an edit made in
// PO back into the XLIFF: imported, the file is as it was, or has exactly
// the edit. (pomerge finds a unit by its source when ids differ, as they
// always do between PO and XLIFF: texts sharing one source, such as a
// tr() plural text's variants, all get the first one's translation, so
// this runs on texts with sources of their own.)
TEST(TrTextsTools, MsgcatAndPomergeRoundTrips) {
  ScratchFolder folder;
  const std::string reference = folder.Write(
      "en.lg", Lines({"[General]", "Locale=en", "Escapes=1", "[Context:MainWindow]", "&Open...=", "Two\\nlines=",
                      "\\u0020 Indented=", "[Form1]", "Button1.Caption=&Save"}));
  const std::string original =
      Lines({"[General]", "Locale=de", "Escapes=1", "[Context:MainWindow]", "&Open...=&Öffnen...",
             "Two\\nlines=Zwei\\nZeilen", "\\u0020 Indented=\\u0020 Eingerückt", "[Form1]", "Button1.Caption=&Speichern",
             "[State:Context:MainWindow]", "&Open...=fuzzy|Menü"});
  const std::string german = folder.Write("de.lg", original);
  const auto shell = [](const std::string& command) {
    const ShellRun run = RunShell(command);
    EXPECT_EQ(run.status, 0) << command << "\n" << run.output;
  };
  ASSERT_EQ(RunTool({"export", german, "-r", reference, "-f", "po", "-o", folder.File("de.po")}).status, 0);
  shell("msgcat --width=20 -o " + Quoted(folder.File("cat.po")) + " " + Quoted(folder.File("de.po")));
  ASSERT_EQ(RunTool({"import", folder.File("cat.po"), "--into", german, "--include-fuzzy"}).status, 0);
  EXPECT_EQ(folder.Read("de.lg"), original);

  if (RunShell("command -v xliff2po").status != 0) GTEST_SKIP() << "no translate-toolkit";
  ASSERT_EQ(RunTool({"export", german, "-r", reference, "-f", "xliff", "-o", folder.File("de.xlf")}).status, 0);
  shell("xliff2po --progress=none " + Quoted(folder.File("de.xlf")) + " " + Quoted(folder.File("tk.po")));
  shell("pomerge --progress=none -t " + Quoted(folder.File("de.xlf")) + " -i " + Quoted(folder.File("tk.po")) +
        " -o " + Quoted(folder.File("same.xlf")));
  ASSERT_EQ(RunTool({"import", folder.File("same.xlf"), "--into", german, "--include-fuzzy"}).status, 0);
  EXPECT_EQ(folder.Read("de.lg"), original);

  std::string po = folder.Read("tk.po");
  const std::string old = "msgstr \"  Eingerückt\"";
  ASSERT_NE(po.find(old), std::string::npos) << po;
  po.replace(po.find(old), old.size(), "msgstr \"  Eingerückt!\"");
  folder.Write("tk.po", po);
  shell("pomerge --progress=none -t " + Quoted(folder.File("de.xlf")) + " -i " + Quoted(folder.File("tk.po")) +
        " -o " + Quoted(folder.File("edited.xlf")));
  ASSERT_EQ(RunTool({"import", folder.File("edited.xlf"), "--into", german, "--include-fuzzy"}).status, 0);
  std::string expected = original;
  const std::string indented = "\\u0020 Indented=\\u0020 Eingerückt";
  expected.replace(expected.find(indented), indented.size(), "\\u0020 Indented=\"  Eingerückt!\"");
  EXPECT_EQ(folder.Read("de.lg"), expected);
}

}  // namespace
