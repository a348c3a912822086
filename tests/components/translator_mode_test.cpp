// The translator mode over a form of the components: the keys the
// generator writes lead to the form's widgets, and an edit goes into the
// component's current file and shows at once.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "MultiLanguages.h"
#include "comctrls.h"
#include "forms.h"
#include "stdctrls.h"
#include "test_files.h"
#include "translator_mode/entry_editor.h"
#include "translator_mode/translator_mode.h"

namespace {

const std::string kEnglish =
    "[General]\r\nTitle=English\r\nLocale=en\r\n"
    "[Form1]\r\nForm1.Caption=Demo\r\nButton1.Caption=Start\r\nTabSheet1.Caption=Standard\r\n"
    "TabSheet2.Caption=Additional\r\n";
const std::string kGerman =
    "[General]\r\nTitle=Deutsch\r\nLocale=de\r\n"
    "[Form1]\r\nForm1.Caption=Demo\r\nButton1.Caption=Los\r\nTabSheet1.Caption=Standard\r\n"
    "TabSheet2.Caption=Weitere\r\n";

class FormTranslatorMode : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.WriteBytes("English.lg", kEnglish);
    german = folder.WriteBytes("Deutsch.lg", kGerman);
    form = new TForm(nullptr);
    form->SetName("Form1");
    form->SetBounds(0, 0, 300, 200);
    button = new TButton(form);
    button->SetName("Button1");
    button->SetParent(form);
    button->SetBounds(10, 10, 100, 25);
    pages = new TPageControl(form);
    pages->SetName("PageControl1");
    pages->SetParentComponent(form);
    pages->SetBounds(10, 50, 250, 120);
    for (const char* name : {"TabSheet1", "TabSheet2"}) {
      auto* sheet = new TTabSheet(form);
      sheet->SetName(name);
      sheet->SetParentComponent(pages);
    }
    ml = new TMultiLanguages(form);
    ml->SetLanguageFile(german);
    form->Show();
    ml->SetTranslatorMode(true);
    mode = qobject_cast<ml::translator::TranslatorMode*>(ml->TranslatorMode());
    mode->setCurrentWindow(form->Widget());
  }
  void TearDown() override { delete form; }

  std::string keyAt(QWidget* widget, QPoint pos) {
    const auto texts = mode->pointAt(widget, pos);
    return texts.empty() ? std::string() : texts.front().key;
  }

  TempFolder folder;
  std::string german;
  TForm* form = nullptr;
  TButton* button = nullptr;
  TPageControl* pages = nullptr;
  TMultiLanguages* ml = nullptr;
  ml::translator::TranslatorMode* mode = nullptr;
};

TEST_F(FormTranslatorMode, PointingAtAControlOrATabNamesItsKey) {
  EXPECT_EQ(keyAt(button->Widget(), button->Widget()->rect().center()), "Button1.Caption");
  QTabBar* tabs = pages->TabWidget()->tabBar();
  EXPECT_EQ(keyAt(tabs, tabs->tabRect(1).center()), "TabSheet2.Caption");
}

TEST_F(FormTranslatorMode, AnEditGoesIntoTheFileAndShowsAtOnceAndUndoPutsItBack) {
  ASSERT_TRUE(mode->edit("TabSheet2.Caption"));
  QLineEdit* edit = mode->editor()->translationEdit();
  edit->clear();
  QTest::keyClicks(edit, "Mehr");
  QTest::keyClick(edit, Qt::Key_Return);
  std::string expected = kGerman;
  expected.replace(expected.find("TabSheet2.Caption=Weitere"), 25, "TabSheet2.Caption=Mehr");
  EXPECT_EQ(folder.Read("Deutsch.lg"), expected);
  EXPECT_EQ(pages->TabWidget()->tabText(1), "Mehr");

  EXPECT_EQ(mode->undo(), QString());
  EXPECT_EQ(folder.Read("Deutsch.lg"), kGerman);
  EXPECT_EQ(pages->TabWidget()->tabText(1), "Weitere");
}

}  // namespace
