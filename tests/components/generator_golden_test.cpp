// Files written from forms of real controls, byte for byte: a small main
// form, and the list view and status bar that the default rules reach
// through collections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MLDesignUtil.h"
#include "font.h"
#include "forms.h"
#include "generator_fixtures.h"
#include "listview.h"
#include "published.h"
#include "statusbar.h"
#include "stdctrls.h"
#include "test_files.h"

namespace {

// Each test builds controls owned by a fresh TForm, saves that form with a TGenLangFile the form
// also owns, and compares the result with literal text. SetUp sets the caption and font that the
// form section and a new file's header are filled from; TearDown frees the form and everything it
// owns. Components are written in the order they were created, so reordering the constructors in a
// test changes its expected text. The first two tests compare whole files, the last only the form
// section.
class GeneratorGolden : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetName("Form1");
    form->SetCaption("Form1");
    form->Font()->SetName("MS Sans Serif");
    form->Font()->SetSize(8);
    // A new file's header gives the charset by name, so 1 comes out as
    // FontCharset=DEFAULT_CHARSET.
    form->Font()->SetCharset(1);
    path = folder.File("English.lg");
  }
  void TearDown() override { delete form; }

  TGenLangFile* AddGenerator() {
    auto* gen = new TGenLangFile(form);
    gen->SetName("GenLangFile1");
    return gen;
  }

  TempFolder folder;
  std::string path;
  TForm* form = nullptr;
};

TEST_F(GeneratorGolden, ASmallMainFormInANewFile) {
  auto* button = new TButton(form);
  button->SetName("Button1");
  button->SetParent(form);
  button->SetCaption("Save language data");
  auto* combo = new TComboBox(form);
  combo->SetName("ComboBox1");
  combo->SetParent(form);
  combo->Items()->Add("ComboBoxItem0");
  combo->Items()->Add("ComboBoxItem1");
  combo->SetText("ComboBox1");
  TGenLangFile* gen = AddGenerator();
  gen->SetTitle("English");

  gen->SaveFormLanguage(form, path);
  // A component's own Hint and Text come before the lines its rule captures, and an empty hint
  // still gets its key with nothing after the "=".
  EXPECT_EQ(TempFolder::ReadFile(path),
            "[General]\r\n"
            "Title=English\r\n"
            "FontName=MS Sans Serif\r\n"
            "FontCharset=DEFAULT_CHARSET\r\n"
            "FontSize=8\r\n"
            "[Strings]\r\n"
            "string=在这一段你加入自己的字串\r\n"
            "[Form1]\r\n"
            "Form1.Caption=Form1\r\n"
            "Form1.Hint=\r\n"
            "Button1.Caption=Save language data\r\n"
            "Button1.Hint=\r\n"
            "ComboBox1.Hint=\r\n"
            "ComboBox1.Text=ComboBox1\r\n"
            "ComboBox1.Items.Strings[0]=ComboBoxItem0\r\n"
            "ComboBox1.Items.Strings[1]=ComboBoxItem1\r\n");
}

TEST_F(GeneratorGolden, ListViewColumnsAndStatusBarPanels) {
  TGenLangFile* gen = AddGenerator();
  auto* listView = new TListView(form);
  listView->SetName("ListView1");
  listView->SetParent(form);
  listView->Columns()->Add()->SetCaption("Column0");
  listView->Columns()->Add()->SetCaption("Column1");
  auto* statusBar = new TStatusBar(form);
  statusBar->SetName("StatusBar1");
  statusBar->SetParent(form);
  for (int i = 0; i < 3; ++i) statusBar->Panels()->Add()->SetText("StatusPanel" + std::to_string(i));
  // The file exists before the save, so its header is left alone: no font entries and no [Strings]
  // section are added, although the form has a font.
  folder.Write("English.lg", {"[General]", "Title=English"});

  gen->SaveFormLanguage(form, path);
  // A collection key names the property, then the item by index, then the item's property: the
  // second column is Columns.Columns[1].Caption.
  EXPECT_EQ(TempFolder::ReadFile(path),
            "[General]\r\n"
            "Title=English\r\n"
            "[Form1]\r\n"
            "Form1.Caption=Form1\r\n"
            "Form1.Hint=\r\n"
            "ListView1.Hint=\r\n"
            "ListView1.Columns.Columns[0].Caption=Column0\r\n"
            "ListView1.Columns.Columns[1].Caption=Column1\r\n"
            "StatusBar1.Hint=\r\n"
            "StatusBar1.SimpleText=\r\n"
            "StatusBar1.Panels.Panels[0].Text=StatusPanel0\r\n"
            "StatusBar1.Panels.Panels[1].Text=StatusPanel1\r\n"
            "StatusBar1.Panels.Panels[2].Text=StatusPanel2\r\n");
}

// Rules match the exact class: a list box of the application's own class
// shows its items, but they are not captured unless its class is listed.
class TAppListBox : public TListBox {
  ORVO_CLASS(TAppListBox, TListBox)
 public:
  using TListBox::TListBox;
};

const TClassInfo& TAppListBox::StaticClass() {
  // The name given here is the one a rule line would have to list.
  static const TClassInfo info = ClassDef<TAppListBox>("TAppListBox");
  return info;
}

TEST_F(GeneratorGolden, AListBoxOfADerivedClassGetsNoRule) {
  TGenLangFile* gen = AddGenerator();
  // Neither list box gets a parent; being owned by the form is enough to be saved.
  auto* plain = new TListBox(form);
  plain->SetName("ListBox1");
  plain->Items()->Add("item");
  auto* derived = new TAppListBox(form);
  derived->SetName("AppListBox1");
  derived->Items()->Add("item");

  gen->SaveFormLanguage(form, path);
  // Going without a rule costs AppListBox1 only its items; its Hint is still written.
  EXPECT_EQ(SectionLines(path, "Form1"),
            (std::vector<std::string>{"Form1.Caption=Form1", "Form1.Hint=", "ListBox1.Hint=",
                                      "ListBox1.Items.Strings[0]=item", "AppListBox1.Hint="}));
}

}  // namespace
