// The file list menu as the user meets it: built again each time it opens,
// the current file checked, and its selector entry named by the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <QMenu>

#include "MultiLanguages.h"
#include "files.h"
#include "fixture_components.h"
#include "forms.h"
#include "menus.h"
#include "test_files.h"

namespace {

struct Entry {
  std::string caption;
  bool checked;
  bool operator==(const Entry&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Entry& e) {
  return out << "{" << e.caption << (e.checked ? ", checked}" : "}");
}

std::vector<Entry> Entries(const TMenuItem* item) {
  std::vector<Entry> out;
  for (int i = 0; i < item->Count(); ++i) out.push_back({item->Items(i)->Caption(), item->Items(i)->Checked()});
  return out;
}

// The captions of the files the search yields, in its order, as Change
// lists them.
std::vector<std::string> TitlesInSearchOrder(const std::string& folder) {
  std::vector<std::string> titles;
  TSearchRec rec;
  if (FindFirst(folder + "/*.lg", faAnyFile, rec) == 0) {
    do titles.push_back(rec.Name.substr(0, rec.Name.size() - 3));
    while (FindNext(rec) == 0);
    FindClose(rec);
  }
  return titles;
}

class FileListMenuOpen : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetName("Form1");
    ml = new TMultiLanguages(form);
    menu = new TMenuItem(form);
    menu->SetName("FL");
    button = new TFixtureControl(form);
    button->SetName("Button1");
    Language("English", {"SelectLanguageFile=Choose a language file..."});
    Language("Deutsch", {"SelectLanguageFile=Sprachdatei wählen..."});
    Language("Plain", {});
    ml->SetShowSelMenu(true);
    ml->SetFilePath(folder.Path());
    ml->SetMenuItem(menu);
  }
  void TearDown() override { delete form; }

  // A file titled after its name; its own free strings follow [Strings].
  void Language(const std::string& title, std::initializer_list<std::string> strings) {
    std::string text = "[General]\r\nTitle=" + title + "\r\n[Strings]\r\n";
    for (const std::string& s : strings) text += s + "\r\n";
    text += "[Form1]\r\nButton1.Caption=" + title + "\r\n";
    folder.WriteBytes(title + ".lg", text);
  }
  // What opening the menu shows.
  std::vector<Entry> Open() {
    QMenu* shown = menu->SubMenu();
    shown->popup(QPoint(0, 0));
    shown->hide();
    return Entries(menu);
  }
  // The entries expected: the files in search order, the one with that
  // title checked, then the separator and the selector.
  std::vector<Entry> Expected(const std::string& current, const std::string& selector) {
    std::vector<Entry> out;
    for (const std::string& title : TitlesInSearchOrder(folder.Path())) out.push_back({title, title == current});
    out.push_back({"-", false});
    out.push_back({selector, false});
    return out;
  }
  void Choose(const std::string& title) {
    for (int i = 0; i < menu->Count(); ++i) {
      if (menu->Items(i)->Caption() == title) return menu->Items(i)->Click();
    }
    FAIL() << "no entry " << title;
  }

  TempFolder folder;
  TForm* form = nullptr;
  TMultiLanguages* ml = nullptr;
  TMenuItem* menu = nullptr;
  TFixtureControl* button = nullptr;
};

TEST_F(FileListMenuOpen, TheCurrentFileIsCheckedAndTheSelectorSpeaksItsLanguage) {
  EXPECT_EQ(Entries(menu), Expected("", "选择语言文件"));
  Choose("English");
  EXPECT_EQ(button->caption, "English");
  EXPECT_EQ(Entries(menu), Expected("English", "Choose a language file..."));
  Choose("Deutsch");
  EXPECT_EQ(Entries(menu), Expected("Deutsch", "Sprachdatei wählen..."));
  EXPECT_EQ(Open(), Expected("Deutsch", "Sprachdatei wählen..."));
  // A file without the free string: the built-in caption again.
  Choose("Plain");
  EXPECT_EQ(Open(), Expected("Plain", "选择语言文件"));
}

TEST_F(FileListMenuOpen, TheCurrentFileIsFoundUnderAnotherSpelling) {
  CurrentFolder here(folder.Path());
  ml->SetLanguageFile(".\\Deutsch.lg");  // as the demo's own menu names it
  EXPECT_EQ(Open(), Expected("Deutsch", "Sprachdatei wählen..."));
  ml->SetLanguageFile("./missing.lg");
  EXPECT_EQ(Open(), Expected("", "选择语言文件"));  // no file, no strings of its own
}

TEST_F(FileListMenuOpen, FilesAddedOrRemovedShowWhenTheMenuOpens) {
  Choose("English");
  Language("Français", {});
  std::filesystem::remove(folder.File("Plain.lg"));
  EXPECT_EQ(Entries(menu).size(), 5u);  // not rebuilt until it opens
  const std::vector<Entry> opened = Open();
  EXPECT_EQ(opened, Expected("English", "Choose a language file..."));
  EXPECT_EQ(opened.size(), 5u);
  // Opening again changes nothing and leaves no stray entries.
  EXPECT_EQ(Open(), opened);
  EXPECT_EQ(menu->SubMenu()->actions().size(), 5);
}

TEST_F(FileListMenuOpen, AMenuItemGivenUpIsNoLongerRebuilt) {
  auto* other = new TMenuItem(form);
  ml->SetMenuItem(other);
  auto* stranger = new TMenuItem(form);
  stranger->SetCaption("kept");
  menu->Add(stranger);
  Open();
  ASSERT_EQ(menu->Count(), 1);
  EXPECT_EQ(menu->Items(0)->Caption(), "kept");
  EXPECT_EQ(other->Count(), 5);
}

}  // namespace
