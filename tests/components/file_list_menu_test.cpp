// The menu that lists a folder's language files: what it lists, and how it
// behaves each time the user opens it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <QMenu>

#include "MultiLanguages.h"
#include "dialogseam.h"
#include "files.h"
#include "fixture_components.h"
#include "forms.h"
#include "menus.h"
#include "sysutils.h"
#include "test_files.h"

namespace {

std::vector<std::string> Captions(const TMenuItem* item) {
  std::vector<std::string> out;
  for (int i = 0; i < item->Count(); ++i) out.push_back(item->Items(i)->Caption());
  return out;
}

// The names the folder search yields, in its order.
std::vector<std::string> SearchOrder(const std::string& pattern) {
  std::vector<std::string> names;
  TSearchRec rec;
  if (FindFirst(pattern, faAnyFile, rec) == 0) {
    do names.push_back(rec.Name);
    while (FindNext(rec) == 0);
    FindClose(rec);
  }
  return names;
}

// A form with the component, its menu item and a button, and a folder of
// language files.
class MenuFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetName("Form1");
    ml = new TMultiLanguages(form);
    menu = new TMenuItem(form);
    menu->SetName("FL");
    button = new TFixtureControl(form);
    button->SetName("Button1");
  }
  void TearDown() override { delete form; }

  TempFolder folder;
  TForm* form = nullptr;
  TMultiLanguages* ml = nullptr;
  TMenuItem* menu = nullptr;
  TFixtureControl* button = nullptr;
};

class FileListMenu : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    folder.Write("English.lg", {"[General]", "Title=English", "[Form1]", "Button1.Caption=Save"});
    folder.Write("简体中文.lg", {"[General]", "Title=简体中文", "[Form1]", "Button1.Caption=保存"});
  }
};

TEST_F(FileListMenu, ListsTheCurrentFolderByTitleThenSeparatorAndSelector) {
  CurrentFolder here(folder.Path());
  const std::vector<std::string> order = SearchOrder(".\\/*.lg");
  ASSERT_EQ(order.size(), 2u);
  ml->SetFilePath(".\\");
  ml->SetShowSelMenu(true);
  EXPECT_EQ(menu->Count(), 0);  // nothing before a menu item is assigned
  ml->SetMenuItem(menu);

  ASSERT_EQ(menu->Count(), 4);
  for (int i = 0; i < 2; ++i) {
    const TMenuItem* entry = menu->Items(i);
    EXPECT_EQ(entry->Hint(), order[static_cast<std::size_t>(i)]);
    EXPECT_EQ(entry->Caption(), order[static_cast<std::size_t>(i)] == "English.lg" ? "English" : "简体中文");
    EXPECT_EQ(entry->Name(), "");
    EXPECT_EQ(entry->Owner(), form);
  }
  EXPECT_EQ(menu->Items(2)->Caption(), "-");
  EXPECT_EQ(menu->Items(3)->Caption(), "选择语言文件");

  TMenuItem* english = menu->Items(order[0] == "English.lg" ? 0 : 1);
  english->Click();
  EXPECT_EQ(ml->LanguageFile(), ".\\/English.lg");
  EXPECT_EQ(button->caption, "Save");
}

TEST_F(FileListMenu, TitlesComeFromTheHeaderWithTheirDefault) {
  folder.Write("notitle.lg", {"[Form1]", "Button1.Caption=x"});
  folder.Write("empty.lg", {"[General]", "Title="});
  std::filesystem::create_directory(folder.File("folder.lg"));
  ml->SetMenuItem(menu);
  ml->SetFilePath(folder.Path());
  std::map<std::string, std::string> captionOf;
  for (int i = 0; i < menu->Count(); ++i) captionOf[menu->Items(i)->Hint()] = menu->Items(i)->Caption();
  EXPECT_EQ(captionOf["notitle.lg"], "未知语言");
  EXPECT_EQ(captionOf["empty.lg"], "");
  EXPECT_EQ(captionOf["folder.lg"], "未知语言");
  EXPECT_EQ(captionOf["English.lg"], "English");
  EXPECT_EQ(menu->Count(), 5);  // ShowSelMenu is off
}

TEST_F(FileListMenu, FilePathChangesRebuildButCaseOnlyChangesDoNot) {
  ml->SetMenuItem(menu);
  ml->SetFilePath(folder.Path() + "/");
  ASSERT_EQ(menu->Count(), 2);
  const TMenuItem* first = menu->Items(0);
  ml->SetFilePath(UpperCase(folder.Path()) + "/");  // other letter case only
  EXPECT_EQ(ml->FilePath(), folder.Path() + "/");
  EXPECT_EQ(menu->Items(0), first);
  ml->SetFilePath("");
  EXPECT_EQ(menu->Count(), 0);
  ml->SetShowSelMenu(true);
  ml->SetFilePath(folder.File("missing"));
  EXPECT_EQ(Captions(menu), (std::vector<std::string>{"-", "选择语言文件"}));
}

TEST_F(FileListMenu, ShowSelMenuAddsOrDetachesTheLastTwo) {
  // No sub-items: only stored.
  ml->SetShowSelMenu(true);
  ml->SetShowSelMenu(false);
  ml->SetMenuItem(menu);
  EXPECT_EQ(menu->Count(), 0);

  // Two sub-items (no language file, selector on): nothing removed, and
  // switching on again appends a second pair.
  ml->SetShowSelMenu(true);
  ml->SetFilePath(folder.File("missing"));
  ASSERT_EQ(menu->Count(), 2);
  ml->SetShowSelMenu(false);
  EXPECT_EQ(menu->Count(), 2);
  ml->SetShowSelMenu(true);
  EXPECT_EQ(Captions(menu), (std::vector<std::string>{"-", "选择语言文件", "-", "选择语言文件"}));

  // Five sub-items: the last two are detached, not destroyed.
  folder.Write("third.lg", {"[General]", "Title=Third"});
  ml->SetFilePath(folder.Path());
  ASSERT_EQ(menu->Count(), 5);
  TMenuItem* selector = menu->Items(4);
  const int owned = form->ComponentCount();
  ml->SetShowSelMenu(false);
  EXPECT_EQ(menu->Count(), 3);
  EXPECT_EQ(form->ComponentCount(), owned);
  EXPECT_EQ(selector->Owner(), form);
  ml->SetShowSelMenu(true);
  EXPECT_EQ(menu->Count(), 5);
  EXPECT_NE(menu->Items(4), selector);
}

TEST_F(FileListMenu, AnotherMenuItemDestroysTheOldSubItems) {
  auto* mine = new TMenuItem(form);
  mine->SetCaption("placed before");
  menu->Add(mine);
  ml->SetFilePath(folder.Path());
  ml->SetMenuItem(menu);
  ASSERT_EQ(menu->Count(), 3);
  const int before = form->ComponentCount();
  auto* other = new TMenuItem(form);
  ml->SetMenuItem(other);
  EXPECT_EQ(menu->Count(), 0);
  EXPECT_EQ(form->ComponentCount(), before + 1 - 3 + 2);
  EXPECT_EQ(other->Count(), 2);
  ml->SetMenuItem(nullptr);
  EXPECT_EQ(other->Count(), 0);
}

TEST_F(FileListMenu, SelectorEntryOpensAFileThroughTheDialog) {
  TScopedDialogSeam dialogs;
  ml->SetShowSelMenu(true);
  ml->SetFilePath(folder.File("missing"));
  ml->SetMenuItem(menu);
  TMenuItem* selector = menu->Items(1);
  const int owned = form->ComponentCount();

  dialogs.Cancel();
  selector->Click();
  EXPECT_EQ(ml->LanguageFile(), "");
  ASSERT_EQ(dialogs.FileRequests().size(), 1u);
  EXPECT_FALSE(dialogs.FileRequests()[0].save);
  EXPECT_EQ(dialogs.FileRequests()[0].Filter, "");

  dialogs.AnswerFile(folder.File("简体中文.lg"));
  selector->Click();
  EXPECT_EQ(ml->LanguageFile(), folder.File("简体中文.lg"));
  EXPECT_EQ(button->caption, "保存");
  EXPECT_EQ(form->ComponentCount(), owned);  // the dialog is gone again
}

TEST_F(FileListMenu, EntryOfAVanishedFileStoresTheNameOnly) {
  ml->SetFilePath(folder.Path());
  ml->SetMenuItem(menu);
  button->caption = "unchanged";
  std::filesystem::remove(folder.File("English.lg"));
  for (int i = 0; i < menu->Count(); ++i) {
    if (menu->Items(i)->Hint() == "English.lg") menu->Items(i)->Click();
  }
  EXPECT_EQ(ml->LanguageFile(), folder.Path() + "/English.lg");
  EXPECT_EQ(button->caption, "unchanged");
}

TEST_F(FileListMenu, DesignModeCreatesAndDestroysNothing) {
  auto* mine = new TMenuItem(form);
  menu->Add(mine);
  ml->SetDesigning(true);
  ml->SetShowSelMenu(true);
  ml->SetMenuItem(menu);
  ml->SetFilePath(folder.Path());
  EXPECT_EQ(menu->Count(), 1);
  ml->SetMenuItem(nullptr);
  EXPECT_EQ(menu->Count(), 1);
}

TEST_F(FileListMenu, NoDanglingReferencesEitherWay) {
  ml->SetFilePath(folder.Path());
  ml->SetMenuItem(menu);
  TMenuItem* entry = menu->Items(0);
  // The component goes first: its entries stay with the form and a click on
  // them does nothing.
  delete ml;
  ml = nullptr;
  entry->Click();
  EXPECT_EQ(button->caption, "");
  // A menu item destroyed elsewhere is forgotten.
  auto* ml2 = new TMultiLanguages(form);
  auto* other = new TMenuItem(form);
  ml2->SetMenuItem(other);
  delete other;
  EXPECT_EQ(ml2->MenuItem(), nullptr);
  ml2->SetFilePath(folder.File("elsewhere"));  // would touch the freed item
}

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
  for (const std::string& name : SearchOrder(folder + "/*.lg")) titles.push_back(name.substr(0, name.size() - 3));
  return titles;
}

// The file list menu as the user meets it: built again each time it opens,
// the current file checked, and its selector entry named by the file.
class FileListMenuOpen : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    Language("English", {"SelectLanguageFile=Choose a language file..."});
    Language("Deutsch", {"SelectLanguageFile=Sprachdatei wählen..."});
    Language("Plain", {});
    ml->SetShowSelMenu(true);
    ml->SetFilePath(folder.Path());
    ml->SetMenuItem(menu);
  }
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
