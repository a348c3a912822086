// lgtool sync: a platform's PO tree made from the language files and taken
// back, each in one command, byte-stable when nothing changed; the PO
// files edited as a platform edits them (translate-toolkit's storage
// classes) and started as gettext starts a new language (msginit).
#include <gtest/gtest.h>

#include <filesystem>

#include "lgtool_test_support.h"
#include "shell_run.h"

namespace {

int Shell(const std::string& command, std::string* output = nullptr) {
  const ShellRun run = RunShell(command);
  if (output) *output = run.output;
  return run.status;
}

const std::string kEnglish = Lines({"[General]", "Title=English", "Locale=en", "[Context:MainWindow]", "&Open...=",
                                    "%n file(s)[one]=", "%n file(s)[other]=", "[Form1]", "Button1.Caption=&Save",
                                    "Label1.Caption=Name"});
const std::string kGerman = Lines({"[General]", "Title=Deutsch", "Locale=de", "[Context:MainWindow]",
                                   "&Open...=&Öffnen...", "%n file(s)[one]=%n Datei", "%n file(s)[other]=%n Dateien",
                                   "[Form1]", "Button1.Caption=&Speichern", "Label1.Caption=Name"});
const std::string kChinese = Lines({"[General]", "Title=简体中文", "Locale=zh_CN", "[Context:MainWindow]",
                                    "&Open...=打开(&O)...", "%n file(s)[other]=%n 个文件", "[Form1]",
                                    "Button1.Caption=保存(&S)", "Label1.Caption="});

class Sync : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder.File("lg"));
    std::filesystem::create_directories(folder.File("po"));
    reference = folder.Write("lg/English.lg", kEnglish);
    folder.Write("lg/Deutsch.lg", kGerman);
    folder.Write("lg/简体中文.lg", kChinese);
  }
  ToolRun ToPo() { return RunTool({"sync", "to-po", folder.File("lg"), folder.File("po"), "-r", reference}); }
  ToolRun ToLg(std::vector<std::string> extra = {}) {
    std::vector<std::string> arguments{"sync", "to-lg", folder.File("po"), folder.File("lg"), "-r", reference};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return RunTool(arguments);
  }

  ScratchFolder folder;
  std::string reference;
};

TEST_F(Sync, TreeByLanguageCodeBothWaysAndStableWhenNothingChanged) {
  ToolRun run = ToPo();
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("3 written, 0 unchanged"), std::string::npos) << run.out;
  for (const char* name : {"po/de.po", "po/zh_CN.po", "po/messages.pot"}) {
    std::string output;
    EXPECT_EQ(Shell("msgfmt -c -o /dev/null '" + folder.File(name) + "'", &output), 0) << name << output;
  }
  EXPECT_NE(folder.Read("po/de.po").find("msgstr[1] \"%n Dateien\""), std::string::npos);
  EXPECT_EQ(folder.Read("po/messages.pot").find("Speichern"), std::string::npos);
  const std::string po = folder.Read("po/de.po");

  run = ToPo();
  EXPECT_NE(run.out.find("0 written, 3 unchanged"), std::string::npos) << run.out;
  run = ToLg();
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("0 written, 2 unchanged"), std::string::npos) << run.out;
  EXPECT_EQ(folder.Read("lg/Deutsch.lg"), kGerman);
  EXPECT_EQ(folder.Read("po/de.po"), po);
}

// A platform loads the PO through translate-toolkit, a translator changes
// one text, the platform saves: exactly that entry changes in the file.
TEST_F(Sync, AnEntryChangedOnThePlatformChangesThatEntryAlone) {
  if (Shell("/usr/bin/python3 -c 'import translate.storage.po'") != 0) GTEST_SKIP() << "no translate-toolkit";
  ASSERT_EQ(ToPo().status, 0);
  const std::string script = folder.Write(
      "edit.py",
      "import sys\nfrom translate.storage import po\n"
      "store = po.pofile.parsefile(sys.argv[1])\n"
      "for unit in store.units:\n"
      "    if unit.getcontext() == 'Form1|Label1.Caption':\n"
      "        unit.target = 'Bezeichnung'\n"
      "store.savefile(sys.argv[1])\n");
  std::string output;
  ASSERT_EQ(Shell("/usr/bin/python3 '" + script + "' '" + folder.File("po/de.po") + "'", &output), 0) << output;
  const ToolRun run = ToLg();
  ASSERT_EQ(run.status, 0) << run.err;
  std::string expected = kGerman;
  expected.replace(expected.find("Label1.Caption=Name"), 19, "Label1.Caption=Bezeichnung");
  EXPECT_EQ(folder.Read("lg/Deutsch.lg"), expected);
  EXPECT_EQ(folder.Read("lg/简体中文.lg"), kChinese);
}

// A language begun on the platform from the template (msginit, as
// gettext starts one) becomes a language file of its own, named by code
// when asked, its title the language's name.
TEST_F(Sync, ANewLanguageFromTheTemplateGetsAFile) {
  ASSERT_EQ(ToPo().status, 0);
  std::string output;
  ASSERT_EQ(Shell("msginit --no-translator -l fr -i '" + folder.File("po/messages.pot") + "' -o '" +
                      folder.File("po/fr.po") + "'",
                  &output),
            0)
      << output;
  const ToolRun run = ToLg({"--name-by-code"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string french = folder.Read("lg/fr.lg");
  EXPECT_NE(french.find("Title=français\r\nLocale=fr\r\n"), std::string::npos) << french;
  // French's own categories: CLDR gives it "many" (a million files).
  EXPECT_NE(french.find("%n file(s)[one]=\r\n%n file(s)[many]=\r\n%n file(s)[other]=\r\n"), std::string::npos) << french;
  EXPECT_NE(french.find("Button1.Caption=\r\n"), std::string::npos) << french;
}

TEST_F(Sync, TwoFilesForOneLanguageFailAndWriteNothing) {
  folder.Write("lg/Deutsch2.lg", kGerman);
  const ToolRun run = ToPo();
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("are both for de"), std::string::npos) << run.err;
  EXPECT_TRUE(std::filesystem::is_empty(folder.File("po")));
}

}  // namespace

namespace {

// The same as a TS tree: a French plural text's "[many]", which Qt's two
// numerus forms do not carry, goes as a message of its own and comes back.
TEST(SyncTs, TreeBothWaysWithAVariantApart) {
  ScratchFolder folder;
  std::filesystem::create_directories(folder.File("lg"));
  std::filesystem::create_directories(folder.File("ts"));
  const std::string reference = folder.Write("lg/English.lg", kEnglish);
  const std::string french =
      Lines({"[General]", "Title=Français", "Locale=fr", "[Context:MainWindow]", "&Open...=&Ouvrir...",
             "%n file(s)[one]=%n fichier", "%n file(s)[many]=%n de fichiers", "%n file(s)[other]=%n fichiers",
             "[Form1]", "Button1.Caption=&Enregistrer", "Label1.Caption=Nom"});
  folder.Write("lg/fr.lg", french);
  ToolRun run = RunTool({"sync", "to-po", folder.File("lg"), folder.File("ts"), "-r", reference, "-f", "ts"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(folder.Read("ts/fr.ts").find("<message id=\"Context:MainWindow|%n file(s)[many]\">"), std::string::npos);
  folder.Write("lg/fr.lg", Lines({"[General]", "Title=Français", "Locale=fr"}));
  run = RunTool({"sync", "to-lg", folder.File("ts"), folder.File("lg"), "-r", reference});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string back = folder.Read("lg/fr.lg");
  for (const char* line : {"%n file(s)[one]=%n fichier\r\n", "%n file(s)[many]=%n de fichiers\r\n",
                           "%n file(s)[other]=%n fichiers\r\n", "&Open...=&Ouvrir...\r\n"}) {
    EXPECT_NE(back.find(line), std::string::npos) << line << back;
  }
}

}  // namespace
