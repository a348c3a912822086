// Tool files that translators' tools have rewritten import to the expected
// texts: msgcat re-wrapping lines, msgmerge against a changed template
// (fuzzy and obsolete entries), lconvert rewriting a TS.
#include <gtest/gtest.h>

#include <string>

#include "inifiles.h"
#include "interchange_fixture.h"
#include "shell_run.h"

namespace {

const std::string kLconvert = ORVO_LCONVERT;

class ChangedByTools : public ::testing::Test {
 protected:
  void SetUp() override {
    english = TempFolder::ReadFile(ShippedFile("English.lg"));
  }
  // A fresh copy of English.lg to import into.
  std::string EnglishCopy() { return folder.WriteBytes("target.lg", english); }
  void Run(const std::string& command) {
    const ShellRun run = RunShell(command);
    ASSERT_EQ(run.status, 0) << command << "\n" << run.output;
  }

  TempFolder folder;
  std::string english;
};

TEST_F(ChangedByTools, MsgcatRewrappedPoImportsEveryText) {
  const std::string po = ExportFile(folder, ShippedFile("简体中文.lg"), ShippedFile("English.lg"), InterchangeFormat::Po);
  // Narrow lines: long texts become strings continued over several lines.
  Run("msgcat --width=24 -o " + ShellWord(folder.File("wrapped.po")) + " " + ShellWord(po));
  ASSERT_NE(folder.Read("wrapped.po"), folder.Read("export.po"));
  const std::string target = EnglishCopy();
  ImportFile(folder.File("wrapped.po"), target);
  EXPECT_EQ(folder.Read("target.lg"), ChineseOverEnglish());
}

TEST_F(ChangedByTools, MsgmergeFuzzyAndObsoleteEntriesStayOutUnlessAsked) {
  const std::string po = ExportFile(folder, ShippedFile("简体中文.lg"), ShippedFile("English.lg"), InterchangeFormat::Po);
  // The application changed: a text of the reference changed, one went away.
  std::string changed = english;
  changed.replace(changed.find("Label1.Caption=First label"), 26, "Label1.Caption=First labels");
  changed.erase(changed.find("Label2.Caption=Second label"), 28);
  const std::string newReference = folder.WriteBytes("new-en.lg", changed);
  Catalog templ = CatalogOfLanguageFile(newReference, newReference);
  for (TranslationUnit& unit : templ.units) unit.target.clear();
  folder.WriteBytes("new.pot", WriteCatalog(templ, InterchangeFormat::Po, newReference));
  Run("msgmerge --quiet --previous -o " + ShellWord(folder.File("merged.po")) + " " + ShellWord(po) + " " +
      ShellWord(folder.File("new.pot")));
  const std::string merged = folder.Read("merged.po");
  ASSERT_NE(merged.find("#, fuzzy"), std::string::npos) << merged;
  ASSERT_NE(merged.find("#~ msgctxt \"Form1|Label2.Caption\""), std::string::npos) << merged;

  const std::string target = EnglishCopy();
  ImportResult result = ImportFile(folder.File("merged.po"), target);
  EXPECT_EQ(result.fuzzySkipped, 1);
  TIniFile ini(target);
  EXPECT_EQ(ini.ReadString("Form1", "Label1.Caption", ""), "First label");   // fuzzy: left out
  EXPECT_EQ(ini.ReadString("Form1", "Label2.Caption", ""), "Second label");  // obsolete: gone from the PO
  EXPECT_EQ(ini.ReadString("Form1", "TabSheet1.Caption", ""), "标准控件");
  EXPECT_EQ(ini.ReadString("General", "Title", ""), "简体中文");

  result = ImportFile(folder.File("merged.po"), target, /*includeFuzzy=*/true);
  EXPECT_EQ(result.written, 1);
  EXPECT_EQ(TIniFile(target).ReadString("Form1", "Label1.Caption", ""), "第一个标签");
}

TEST_F(ChangedByTools, LconvertRewrittenTsImportsEveryText) {
  const std::string ts = ExportFile(folder, ShippedFile("简体中文.lg"), ShippedFile("English.lg"), InterchangeFormat::Ts);
  Run(kLconvert + " -i " + ShellWord(ts) + " -o " + ShellWord(folder.File("rewritten.ts")));
  const std::string target = EnglishCopy();
  ImportFile(folder.File("rewritten.ts"), target);
  EXPECT_EQ(folder.Read("target.lg"), ChineseOverEnglish());
}

TEST_F(ChangedByTools, LconvertTsFromXliffImportsEveryText) {
  const std::string xlf =
      ExportFile(folder, ShippedFile("简体中文.lg"), ShippedFile("English.lg"), InterchangeFormat::Xliff);
  Run(kLconvert + " -i " + ShellWord(xlf) + " -if xlf -o " + ShellWord(folder.File("from-xliff.ts")));
  const std::string target = EnglishCopy();
  const ImportResult result = ImportFile(folder.File("from-xliff.ts"), target);
  // lconvert carries contexts, keys and texts; header values stay in XLIFF.
  EXPECT_GT(result.written, 20);
  TIniFile ini(target);
  EXPECT_EQ(ini.ReadString("Form1", "Form1.Caption", ""), "多语言演示");
  EXPECT_EQ(ini.ReadString("Strings", "Title", ""), "自由字符串");
}

}  // namespace
