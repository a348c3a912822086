// The demonstration's main form, driven through its menus and buttons.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "Project.h"
#include "Unit1.h"
#include "application.h"
#include "dialogseam.h"
#include "demo_support.h"
#include "files.h"
#include "stringlist.h"

namespace fs = std::filesystem;

namespace {

// Each MainForm test enters a scratch folder, builds the form there, clicks menu items or buttons
// and reads the captions back. The folder has to come first, because the form applies a language
// file from the current folder while it is being constructed. Message boxes and file dialogs end
// in the dialog seam, which records them and gives the answer the test set beforehand. The Program
// tests go through RunProgram instead and check its return value as well as the boxes shown.
std::vector<std::string> SubCaptions(const TMenuItem* item) {
  std::vector<std::string> out;
  for (int i = 0; i < item->Count(); ++i) out.push_back(item->Items(i)->Caption());
  return out;
}

// The test body's DemoFolder is gone by the time TearDown deletes the form, so the form's
// destructor runs with the previous folder current again. The seam is a member and outlives
// TearDown, so it is still in place then.
class MainForm : public ::testing::Test {
 protected:
  void TearDown() override { delete form; }
  // Call it once per test, after entering the folder: TearDown deletes only the form stored last.
  TForm1* Start() {
    form = new TForm1(nullptr);
    return form;
  }
  TScopedDialogSeam dialogs;
  TForm1* form = nullptr;
};

TEST_F(MainForm, WithoutLanguageFilesShowsTheStoredTexts) {
  DemoFolder folder(false);
  Start();
  EXPECT_EQ(form->Caption(), "Form1");
  EXPECT_EQ(form->Button1->Caption(), "Save language data");
  EXPECT_EQ(form->ComboBox1->Items()->Strings(3), "ComboBoxItem3");
  EXPECT_EQ(form->StatusBar1->Panels()->Items(2)->Text(), "StatusPanel2");
  EXPECT_EQ(form->Font()->Name(), "MS Sans Serif");
  EXPECT_EQ(SubCaptions(form->FL), (std::vector<std::string>{"-", "选择语言文件"}));
  // The default file name stays set although no such file exists, and its absence raises no
  // message box.
  EXPECT_EQ(form->MultiLanguages1->LanguageFile(), ".\\简体中文.lg");
  EXPECT_TRUE(dialogs.MessageBoxes().empty());
}

TEST_F(MainForm, StartsInChineseWithBothFilesListed) {
  DemoFolder folder(true);
  // The order in which a folder search returns files is not fixed, so the expected menu is built
  // from the same kind of search instead of being written out. With two files in the folder, a
  // name other than English.lg can only be the Chinese one.
  std::vector<std::string> order;
  TSearchRec rec;
  ASSERT_EQ(FindFirst(".\\/*.lg", faAnyFile, rec), 0);
  do order.push_back(rec.Name == "English.lg" ? "English" : "简体中文");
  while (FindNext(rec) == 0);
  FindClose(rec);
  order.insert(order.end(), {"-", "选择语言文件"});

  Start();
  EXPECT_EQ(SubCaptions(form->FL), order);
  EXPECT_EQ(form->Caption(), "多语言演示");
  EXPECT_EQ(form->Button1->Caption(), "保存语言数据");
  EXPECT_EQ(form->ComboBox1->Items()->Strings(0), "红色");
  EXPECT_EQ(form->Font()->Name(), "WenQuanYi Micro Hei");
  EXPECT_EQ(form->Font()->Charset(), 134);
}

// The form starts in Chinese and each inner pass ends in Chinese, so every English click has a
// real change to make. The two loops cover all four pairings of the menu items.
TEST_F(MainForm, BothMenusSwitchLanguagesAlike) {
  DemoFolder folder(true);
  Start();
  for (TMenuItem* english : {form->E1, form->C1}) {
    for (TMenuItem* chinese : {form->N7, form->N6}) {
      SCOPED_TRACE(english->Name() + "/" + chinese->Name());
      Choose(english);
      EXPECT_EQ(form->Button1->Caption(), "Save language data");
      EXPECT_EQ(form->TabSheet1->Caption(), "Standard");
      EXPECT_EQ(form->Font()->Name(), "DejaVu Sans");
      EXPECT_EQ(form->MultiLanguages1->LanguageFile(), ".\\English.lg");
      Choose(chinese);
      EXPECT_EQ(form->Button1->Caption(), "保存语言数据");
      EXPECT_EQ(form->TabSheet1->Caption(), "标准控件");
      EXPECT_EQ(form->MultiLanguages1->LanguageFile(), ".\\简体中文.lg");
    }
  }
  EXPECT_TRUE(dialogs.MessageBoxes().empty());
}

TEST_F(MainForm, TheWholeWindowSpeaksTheChosenLanguage) {
  DemoFolder folder(true);
  Start();
  // Returns all ticked captions, not just the first, so comparing the whole list also proves that
  // no second entry is ticked.
  const auto checkedEntry = [this] {
    std::vector<std::string> checked;
    for (int i = 0; i < form->FL->Count(); ++i) {
      if (form->FL->Items(i)->Checked()) checked.push_back(form->FL->Items(i)->Caption());
    }
    return checked;
  };
  // Looks up one of Qt's own texts, to show that the switch reaches Qt's translations and not just
  // the form's captions.
  const auto qtCancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(); };
  EXPECT_EQ(checkedEntry(), std::vector<std::string>{"简体中文"});
  EXPECT_EQ(SubCaptions(form->FL).back(), "选择语言文件");
  EXPECT_EQ(qtCancel(), "取消");
  Choose(form->E1);
  EXPECT_EQ(checkedEntry(), std::vector<std::string>{"English"});
  EXPECT_EQ(SubCaptions(form->FL).back(), "Select language file...");
  EXPECT_EQ(qtCancel(), "Cancel");
  Choose(form->N6);
  EXPECT_EQ(checkedEntry(), std::vector<std::string>{"简体中文"});
  EXPECT_EQ(SubCaptions(form->FL).back(), "选择语言文件");
  EXPECT_EQ(qtCancel(), "取消");
}

TEST_F(MainForm, EnglishMissingKeepsTheTextsAndEmptiesTheDialog) {
  DemoFolder folder(true);
  // Removed before the form is built; the relative path works because DemoFolder made its folder
  // current.
  fs::remove("English.lg");
  Start();
  Choose(form->E1);
  EXPECT_EQ(form->MultiLanguages1->LanguageFile(), ".\\English.lg");
  // The file name has changed but there was nothing to load, so the Chinese captions remain. The
  // dialog's strings come from the file now named, which is why both are empty below.
  EXPECT_EQ(form->Button1->Caption(), "保存语言数据");
  Press(form->Button2);
  ASSERT_EQ(dialogs.MessageBoxes().size(), 1u);
  EXPECT_EQ(dialogs.MessageBoxes()[0].Text, "");
  EXPECT_EQ(dialogs.MessageBoxes()[0].Caption, "");
}

TEST_F(MainForm, DialogShowsTheFreeStringsWithoutIcon) {
  DemoFolder folder(true);
  Start();
  Press(form->Button2);
  Choose(form->E1);
  Press(form->Button2);
  ASSERT_EQ(dialogs.MessageBoxes().size(), 2u);
  EXPECT_EQ(dialogs.MessageBoxes()[0].Text, "这条消息来自 简体中文.lg 的 [Strings] 段。");
  EXPECT_EQ(dialogs.MessageBoxes()[0].Caption, "自由字符串");
  EXPECT_EQ(dialogs.MessageBoxes()[1].Text, "This message comes from the [Strings] section of English.lg.");
  EXPECT_EQ(dialogs.MessageBoxes()[1].Caption, "A free string");
  for (const auto& box : dialogs.MessageBoxes()) EXPECT_EQ(box.Icon, TMsgIcon::None);
}

TEST_F(MainForm, DialogWithoutAnyLanguageFileIsEmpty) {
  DemoFolder folder(false);
  Start();
  Press(form->Button2);
  ASSERT_EQ(dialogs.MessageBoxes().size(), 1u);
  EXPECT_EQ(dialogs.MessageBoxes()[0].Text, "");
  EXPECT_EQ(dialogs.MessageBoxes()[0].Caption, "");
}

TEST_F(MainForm, SelectLanguageAsksForAFile) {
  DemoFolder folder(true);
  Start();
  // The answer must be set before the click, since the dialog is answered while the click is being
  // handled.
  dialogs.Cancel();
  Choose(form->S1);
  EXPECT_EQ(form->MultiLanguages1->LanguageFile(), ".\\简体中文.lg");
  ASSERT_EQ(dialogs.FileRequests().size(), 1u);
  EXPECT_EQ(dialogs.FileRequests()[0].Title, "打开语言文件");
  EXPECT_EQ(dialogs.FileRequests()[0].Filter, "语言文件(*.lg)|*.lg|所有文件|*.*");
  EXPECT_FALSE(dialogs.FileRequests()[0].save);

  const std::string english = (folder.Path() / "English.lg").string();
  dialogs.AnswerFile(english);
  Choose(form->S1);
  // A file picked in the dialog is kept under the full path given, unlike the ".\" names the fixed
  // menu items set.
  EXPECT_EQ(form->MultiLanguages1->LanguageFile(), english);
  EXPECT_EQ(form->Button1->Caption(), "Save language data");
}

TEST_F(MainForm, FileListEntriesSwitchToTheirFile) {
  DemoFolder folder(true);
  Start();
  for (int i = 0; i < form->FL->Count(); ++i) {
    if (form->FL->Items(i)->Caption() == "English") Choose(form->FL->Items(i));
  }
  // List entries carry the prefix of the folder search, ".\/", so this name differs from the
  // ".\English.lg" that E1 sets for the same file.
  EXPECT_EQ(form->MultiLanguages1->LanguageFile(), ".\\/English.lg");
  EXPECT_EQ(form->Button2->Caption(), "Dialog");
}

// The first status panel counts the language files in the language shown
// (a plural text); the Arabic file mirrors the window, English turns it back.
TEST_F(MainForm, CountsTheLanguagesAndArabicMirrorsTheWindow) {
  DemoFolder folder(true);
  // Copied before the form is built, so that it is listed and the count is 3 instead of 2.
  fs::copy_file(fs::path(ORVO_DATA_DIR) / "العربية.lg", folder.Path() / "العربية.lg");
  Start();
  const auto count = [this] { return form->StatusBar1->Panels()->Items(0)->Text(); };
  const auto dialogButtonLeft = [this] { return form->Button2->Widget()->geometry().left(); };
  EXPECT_EQ(count(), "3 种语言");
  Choose(form->E1);
  EXPECT_EQ(count(), "3 languages");
  EXPECT_EQ(dialogButtonLeft(), 8);
  for (int i = 0; i < form->FL->Count(); ++i) {
    if (form->FL->Items(i)->Caption() == "العربية") Choose(form->FL->Items(i));
  }
  EXPECT_EQ(form->Button2->Caption(), "مربع حوار");
  EXPECT_EQ(count(), "٣ لغات");
  EXPECT_EQ(Application->BiDiMode(), TBiDiMode::bdRightToLeft);
  // Mirroring turns the gap of 8 on the left into the same gap on the right, with 150 as the
  // button's width: a client area 600 wide would give 442.
  EXPECT_EQ(dialogButtonLeft(), form->ClientWidget()->width() - 8 - 150);
  Choose(form->E1);
  EXPECT_EQ(Application->BiDiMode(), TBiDiMode::bdLeftToRight);
  EXPECT_EQ(dialogButtonLeft(), 8);
}

TEST_F(MainForm, AnErrorInAHandlerIsShownAndTheFormGoesOn) {
  DemoFolder folder(true);
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // loaded. The negative index makes applying it fail inside the click handler.
  std::ofstream("bad.lg", std::ios::binary) << "[Form1]\r\nComboBox1.Items.Strings[-2]=x\r\n";
  Start();
  dialogs.AnswerFile((folder.Path() / "bad.lg").string());
  Choose(form->S1);
  ASSERT_EQ(dialogs.MessageBoxes().size(), 1u);
  // ")" orders before ".", so no full stop is added.
  EXPECT_EQ(dialogs.MessageBoxes()[0].Text, "List index out of bounds (-2)");
  EXPECT_EQ(dialogs.MessageBoxes()[0].Icon, TMsgIcon::Error);
  EXPECT_EQ(dialogs.MessageBoxes()[0].Caption, Application->Title());
  Choose(form->E1);  // still working
  EXPECT_EQ(form->Button1->Caption(), "Save language data");
}

// A thrown int carries no message, so the box is empty; the return value is 0 all the same.
TEST(Program, AValueThatIsNoExceptionShowsAnEmptyErrorBox) {
  TScopedDialogSeam dialogs;
  EXPECT_EQ(RunProgram([] { throw 42; }), 0);
  ASSERT_EQ(dialogs.MessageBoxes().size(), 1u);
  EXPECT_EQ(dialogs.MessageBoxes()[0].Text, "");
  EXPECT_EQ(dialogs.MessageBoxes()[0].Icon, TMsgIcon::Error);
  EXPECT_EQ(RunProgram([] { throw EConvertError("Bad value"); }), 0);
  ASSERT_EQ(dialogs.MessageBoxes().size(), 2u);
  // "Bad value" ends in a letter, which orders after ".", so a full stop is added here.
  EXPECT_EQ(dialogs.MessageBoxes()[1].Text, "Bad value.");
}

TEST(Program, ExitEndsTheLoopWithZero) {
  TScopedDialogSeam dialogs;
  DemoFolder folder(true);
  // Once the loop runs, choose File > Exit.
  QTimer::singleShot(0, [] { Form1->Exit1->Action()->trigger(); });
  EXPECT_EQ(RunProgram(StartDemo), 0);
  ASSERT_NE(Form1, nullptr);
  EXPECT_EQ(Form1->Button1->Caption(), "保存语言数据");  // applied at start
  // Exit hides the form without destroying it, so it can still be inspected after the loop has
  // ended.
  EXPECT_FALSE(Form1->Widget()->isVisible());
  EXPECT_TRUE(dialogs.MessageBoxes().empty());
}

}  // namespace
