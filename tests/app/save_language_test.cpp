// "Save language data": the texts the form shows, written into a language
// file chosen in the save dialog, and loaded back.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <set>

#include "application.h"
#include "demo_support.h"
#include "dialogseam.h"
#include "sysutils.h"

namespace fs = std::filesystem;

namespace {

class SaveLanguage : public ::testing::Test {
 protected:
  void TearDown() override {
    for (TForm1* form : forms) delete form;
  }
  TForm1* Start() {
    forms.push_back(new TForm1(nullptr));
    return forms.back();
  }
  std::set<std::string> FolderContent(const DemoFolder& folder) const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path())) names.insert(entry.path().filename().string());
    return names;
  }

  TScopedDialogSeam dialogs;
  std::vector<TForm1*> forms;
};

TEST_F(SaveLanguage, CancelWritesNothing) {
  DemoFolder folder(true);
  TForm1* form = Start();
  const auto before = FolderContent(folder);
  dialogs.Cancel();
  Press(form->Button1);
  EXPECT_EQ(FolderContent(folder), before);
  ASSERT_EQ(dialogs.FileRequests().size(), 1u);
  const auto& request = dialogs.FileRequests()[0];
  EXPECT_TRUE(request.save);
  EXPECT_EQ(request.Title, "保存当前语言数据");
  EXPECT_EQ(request.Filter, "语言文件(*.lg)|*.lg");
  EXPECT_EQ(request.DefaultExt, "lg");
}

TEST_F(SaveLanguage, NewFileHoldsHeaderPlaceholderThenEveryNamedComponentInOrder) {
  DemoFolder folder(false);
  TForm1* form = Start();
  dialogs.AnswerFile(folder.File("mine"));  // no extension typed
  Press(form->Button1);
  ASSERT_TRUE(fs::exists(folder.File("mine.lg")));
  EXPECT_TRUE(dialogs.MessageBoxes().empty());

  const std::string bytes = ReadBytes(folder.File("mine.lg"));
  const std::string head =
      "[General]\r\nTitle=\r\nFontName=MS Sans Serif\r\nFontCharset=DEFAULT_CHARSET\r\nFontSize=8\r\n"
      "[Strings]\r\nstring=在这一段你加入自己的字串\r\n[Form1]\r\nForm1.Caption=Form1\r\nForm1.Hint=\r\n";
  ASSERT_EQ(bytes.substr(0, head.size()), head);

  const std::vector<std::string> keys = SectionKeys(folder.File("mine.lg"), "Form1");
  // Components follow in the order of the form's component list.
  int lastIndex = -1;
  std::set<std::string> named;
  for (const auto& key : keys) {
    const std::string name = key.substr(0, key.find('.'));
    if (name == "Form1") continue;
    TComponent* component = form->FindComponent(name);
    ASSERT_NE(component, nullptr) << key;
    EXPECT_GE(component->ComponentIndex(), lastIndex) << key;
    lastIndex = component->ComponentIndex();
    named.insert(name);
  }
  for (const char* key : {"ComboBox1.Items.Strings[0]", "ComboBox1.Items.Strings[3]", "StatusBar1.SimpleText",
                          "StatusBar1.Panels.Panels[0].Text", "StatusBar1.Panels.Panels[2].Text",
                          "TabbedNotebook1.Pages.Strings[0]", "TabbedNotebook1.Pages.Strings[2]",
                          "Memo1.Lines.String[0]", "ValueListEditor1.Strings.Strings[1]",
                          "LabeledEdit1.EditLabel.Caption", "OpenDialog1.Title", "SaveDialog1.Title"}) {
    EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
  }
  EXPECT_EQ(std::find(keys.begin(), keys.end(), "ComboBox1.Items.Strings[4]"), keys.end());
  // No separators, no nameless file list entries, no menus or language
  // components (they have no texts).
  for (const char* silent : {"N1", "N2", "N3", "N4", "N5", "N8", "MainMenu1", "PopupMenu1", "MultiLanguages1",
                             "GenLangFile1"}) {
    EXPECT_EQ(named.count(silent), 0u) << silent;
  }
  EXPECT_EQ(named.count("N7"), 1u);  // "简体中文" is no separator
  EXPECT_EQ(std::count_if(keys.begin(), keys.end(), [](const std::string& k) { return k.rfind(".", 0) == 0; }), 0);
}

// Without language files the form shows, and a save writes, the texts of
// its stored definition: the two menus without access keys.
TEST_F(SaveLanguage, WithoutLanguageFilesTheDesignTimeMenuCaptionsAreWritten) {
  DemoFolder folder(false);
  TForm1* form = Start();
  dialogs.AnswerFile(folder.File("design.lg"));
  Press(form->Button1);
  const auto entries = SectionEntries(folder.File("design.lg"), "Form1");
  for (const char* entry : {"L1.Caption=Languages", "N9.Caption=新菜单", "FL.Caption=语言文件列表"}) {
    EXPECT_NE(std::find(entries.begin(), entries.end(), entry), entries.end()) << entry;
  }
}

TEST_F(SaveLanguage, SavingAgainAfterASwitchKeepsTheHeaderAndReplacesTheTexts) {
  DemoFolder folder(true);
  TForm1* form = Start();
  const std::string target = folder.File("saved.lg");
  dialogs.AnswerFile(target);
  Press(form->Button1);
  const auto chinese = SectionEntries(target, "Form1");
  const auto header = SectionEntries(target, "General");

  Choose(form->E1);
  dialogs.AnswerFile(target);  // an existing file is accepted as it is
  Press(form->Button1);
  const auto english = SectionEntries(target, "Form1");
  EXPECT_EQ(SectionEntries(target, "General"), header);
  EXPECT_EQ(SectionKeys(target, "Form1").size(), chinese.size());  // one entry per key
  EXPECT_NE(std::find(chinese.begin(), chinese.end(), "Button1.Caption=保存语言数据"), chinese.end());
  EXPECT_NE(std::find(english.begin(), english.end(), "Button1.Caption=Save language data"), english.end());
}

// The first status panel shows a count the program computes; a save writes
// the text the language file gave the panel, not the count.
TEST_F(SaveLanguage, TheCountInTheStatusBarIsNotWrittenAsTheFilesText) {
  DemoFolder folder(true);
  TForm1* form = Start();
  Choose(form->E1);
  TStatusPanel* panel = form->StatusBar1->Panels()->Items(0);
  const std::string count = panel->Text();
  ASSERT_NE(count.find("language"), std::string::npos) << count;
  const std::string target = folder.File("saved.lg");
  dialogs.AnswerFile(target);
  Press(form->Button1);
  const auto entries = SectionEntries(target, "Form1");
  EXPECT_NE(std::find(entries.begin(), entries.end(), "StatusBar1.Panels.Panels[0].Text=Ready"), entries.end());
  EXPECT_EQ(panel->Text(), count);
}

TEST_F(SaveLanguage, RoundTripOfBothShippedLanguages) {
  for (const char* language : {"English", "简体中文"}) {
    SCOPED_TRACE(language);
    DemoFolder source(true);
    TForm1* first = Start();
    Choose(std::string(language) == "English" ? first->E1 : first->N7);
    const std::string saved = source.File("roundtrip.lg");
    dialogs.AnswerFile(saved);
    Press(first->Button1);

    // A fresh form, started where there is no language file, loads it.
    DemoFolder empty(false);
    TForm1* second = Start();
    ASSERT_EQ(second->Button1->Caption(), "Save language data");
    dialogs.AnswerFile(saved);
    Choose(second->S1);

    // Every text the second form shows equals what the first one showed:
    // what it writes is what the first one wrote.
    const std::string again = empty.File("again.lg");
    dialogs.AnswerFile(again);
    Press(second->Button1);
    EXPECT_EQ(SectionEntries(again, "Form1"), SectionEntries(saved, "Form1"));
    EXPECT_EQ(second->Caption(), first->Caption());
    EXPECT_EQ(second->ComboBox1->Items()->Text(), first->ComboBox1->Items()->Text());
    source.Enter();
  }
  EXPECT_TRUE(dialogs.MessageBoxes().empty());
}

TEST_F(SaveLanguage, UnwritableTargetShowsTheErrorAndKeepsTheOldFile) {
  DemoFolder folder(false);
  TForm1* form = Start();
  const std::string target = folder.File("locked.lg");
  const std::string old = "[General]\r\nTitle=Old\r\n";
  std::ofstream(target, std::ios::binary) << old;
  ASSERT_EQ(::chmod(target.c_str(), 0444), 0);

  dialogs.AnswerFile(target);
  Press(form->Button1);
  ASSERT_EQ(dialogs.MessageBoxes().size(), 1u);
  EXPECT_NE(dialogs.MessageBoxes()[0].Text.find("Unable to write to"), std::string::npos);
  EXPECT_NE(dialogs.MessageBoxes()[0].Text.find(target), std::string::npos);
  EXPECT_EQ(dialogs.MessageBoxes()[0].Icon, TMsgIcon::Error);
  EXPECT_EQ(ReadBytes(target), old);

  // The application goes on.
  Press(form->Button2);
  EXPECT_EQ(dialogs.MessageBoxes().size(), 2u);
  ::chmod(target.c_str(), 0644);
}

TEST(ShippedLanguageFiles, HoldExactlyTheKeysTheFormWritesAndTheFreeStrings) {
  TScopedDialogSeam dialogs;
  DemoFolder folder(false);
  TForm1 form(nullptr);
  const std::string generated = folder.File("generated.lg");
  form.GenLangFile1->SaveFormLanguage(&form, generated);
  const std::vector<std::string> formKeys = SectionKeys(generated, "Form1");
  ASSERT_GT(formKeys.size(), 100u);
  for (const char* name : {"English.lg", "简体中文.lg"}) {
    SCOPED_TRACE(name);
    const std::string shipped = (fs::path(ORVO_DATA_DIR) / name).string();
    EXPECT_EQ(SectionKeys(shipped, "Form1"), formKeys);
    TIniFile ini(shipped);
    EXPECT_NE(ini.ReadString("Strings", "Message", ""), "");
    EXPECT_NE(ini.ReadString("Strings", "Title", ""), "");
    EXPECT_NE(ini.ReadString("General", "Title", ""), "");
    // A translated file changes what the form shows.
    for (const auto& entry : SectionEntries(shipped, "Form1")) {
      const std::string key = entry.substr(0, entry.find('='));
      const std::string value = entry.substr(entry.find('=') + 1);
      if (SameText(key.substr(key.size() - 5), ".Hint") || key == "StatusBar1.SimpleText") {
        EXPECT_EQ(value, "") << key;  // the form has no hints to translate
      } else {
        EXPECT_NE(value, "") << key;
      }
    }
  }
}

}  // namespace
