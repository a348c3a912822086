// The translator mode over a form of the components: the keys the
// generator writes lead to the form's widgets, and an edit goes into the
// component's current file and shows at once.
#include <gtest/gtest.h>

#include <algorithm>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "MultiLanguages.h"
#include "comctrls.h"
#include "forms.h"
#include "statusbar.h"
#include "stdctrls.h"
#include "valedit.h"
#include "test_files.h"
#include "translator_mode/entry_editor.h"
#include "translator_mode/outline.h"
#include "translator_mode/translator_mode.h"

namespace {

// English.lg is never handed to the component; it only lies in the same folder as Deutsch.lg. It
// has no keys for the check box or the value list.
const std::string kEnglish =
    "[General]\r\nTitle=English\r\nLocale=en\r\n"
    "[Form1]\r\nForm1.Caption=Demo\r\nButton1.Caption=Start\r\nTabSheet1.Caption=Standard\r\n"
    "TabSheet2.Caption=Additional\r\n";
// The tests compare the file with this text byte for byte, so the CRLF line ends are spelled out.
// In "Strings[0]=Name=Wert" the first "=" after the key ends it, and the rest, "Name=Wert", is one
// line of the list.
const std::string kGerman =
    "[General]\r\nTitle=Deutsch\r\nLocale=de\r\n"
    "[Form1]\r\nForm1.Caption=Demo\r\nButton1.Caption=Los\r\nTabSheet1.Caption=Standard\r\n"
    "TabSheet2.Caption=Weitere\r\nCheckBox1.Caption=Rund\r\n"
    "ValueListEditor1.Strings.Strings[0]=Name=Wert\r\nValueListEditor1.Strings.Strings[1]=Farbe=Rot\r\n"
    "ValueListEditor1.TitleCaptions.Strings[0]=Schluessel\r\nValueListEditor1.TitleCaptions.Strings[1]=Wert\r\n";

// The form owns every component made here, so deleting it in TearDown frees them all, and none of
// the raw pointers may be used after that. The translator mode is obtained from the component
// instead of being created here.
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
      // True only on the first pass, so the check box and the value list both land on TabSheet1,
      // the first page, and TabSheet2 stays empty.
      if (!check) {
        check = new TCheckBox(form);
        check->SetName("CheckBox1");
        check->SetParent(sheet);
        check->SetBounds(8, 8, 120, 20);
        values = new TValueListEditor(form);
        values->SetName("ValueListEditor1");
        values->SetParent(sheet);
        values->SetBounds(8, 30, 200, 80);
      }
    }
    ml = new TMultiLanguages(form);
    // Set once all controls exist and have their names, because applying the file looks them up by
    // name.
    ml->SetLanguageFile(german);
    form->Show();
    ml->SetTranslatorMode(true);
    mode = qobject_cast<ml::translator::TranslatorMode*>(ml->TranslatorMode());
    mode->setCurrentWindow(form->Widget());
  }
  void TearDown() override { delete form; }

  // The position is in the widget's own coordinates. Where several texts lie under the point the
  // first one counts, and a point without texts gives an empty string.
  std::string keyAt(QWidget* widget, QPoint pos) {
    const auto texts = mode->pointAt(widget, pos);
    return texts.empty() ? std::string() : texts.front().key;
  }

  TempFolder folder;
  std::string german;
  TForm* form = nullptr;
  TButton* button = nullptr;
  TPageControl* pages = nullptr;
  TCheckBox* check = nullptr;
  TValueListEditor* values = nullptr;
  TMultiLanguages* ml = nullptr;
  ml::translator::TranslatorMode* mode = nullptr;
};

TEST_F(FormTranslatorMode, PointingAtAControlOrATabNamesItsKey) {
  EXPECT_EQ(keyAt(button->Widget(), button->Widget()->rect().center()), "Button1.Caption");
  QTabBar* tabs = pages->TabWidget()->tabBar();
  EXPECT_EQ(keyAt(tabs, tabs->tabRect(1).center()), "TabSheet2.Caption");
}

TEST_F(FormTranslatorMode, ACheckBoxOnAPageAndTheCellsAndTitlesOfATableNameTheirOwnKeys) {
  // The list was still empty when SetUp applied the file. With two lines present, the refresh has
  // somewhere to put Strings[0] and Strings[1], and the mode is then refreshed to take in the new
  // state.
  values->Strings()->Add("Name=Value");
  values->Strings()->Add("Colour=Red");
  ml->Refresh(form);
  mode->refresh();
  QWidget* box = check->Widget();
  EXPECT_EQ(keyAt(box, box->rect().center()), "CheckBox1.Caption");
  // As a move without buttons comes: to the tab widget, which tracks the mouse.
  QTabWidget* tabWidget = pages->TabWidget();
  EXPECT_EQ(keyAt(tabWidget, box->mapTo(tabWidget, box->rect().center())), "CheckBox1.Caption");
  // The outline is compared in global coordinates: it covers the check box pointed at last, but
  // not the tab widget's corner.
  EXPECT_TRUE(mode->outline().area().contains(box->mapToGlobal(box->rect().center())));
  EXPECT_FALSE(mode->outline().area().contains(pages->TabWidget()->mapToGlobal(QPoint(2, 2))));
  QTableWidget* table = values->Table();
  // Both columns of row 1 give the same key, since name and value come from the single line
  // "Farbe=Rot".
  for (const int column : {0, 1}) {
    const QRect cell = table->visualRect(table->model()->index(1, column));
    EXPECT_EQ(keyAt(table->viewport(), cell.center()), "ValueListEditor1.Strings.Strings[1]") << column;
  }
  QHeaderView* header = table->horizontalHeader();
  // The middle of the second title: the section's left edge in the viewport plus half its width.
  const QPoint title(header->sectionViewportPosition(1) + header->sectionSize(1) / 2, header->height() / 2);
  EXPECT_EQ(keyAt(header->viewport(), title), "ValueListEditor1.TitleCaptions.Strings[1]");
}

TEST_F(FormTranslatorMode, TextsTheProgramTookFromStringsAreEditedThere) {
  // Rewritten after SetUp applied it and without another SetLanguageFile, so the lookups below
  // have to find the new [Strings] section by themselves.
  folder.WriteBytes("Deutsch.lg", kGerman + "[Strings]\r\nCount[one]=%n Sprache\r\nCount[other]=%n Sprachen\r\n"
                                            "Message=Gespeichert.\r\n");
  // The program writes a count into the status bar's first panel.
  auto* status = new TStatusBar(form);
  status->SetName("StatusBar1");
  status->SetParent(form);
  status->Panels()->Add()->SetText("Panel");
  // 3 takes the "other" variant, "%n Sprachen", which becomes "3 Sprachen". The mode has to trace
  // that finished text back to Count and recover the number.
  status->Panels()->Items(0)->SetText(ml->GetPluralString("Count", 3));
  mode->refresh();
  const auto& texts = mode->texts();
  const auto panel = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.shown == "3 Sprachen"; });
  ASSERT_NE(panel, texts.end());
  EXPECT_EQ(ml::translator::keyLabel(*panel), "[Strings] Count");
  EXPECT_EQ(panel->number, 3);

  // A message box it builds from [Strings]: those keys, no section of its own.
  QMessageBox box(QMessageBox::NoIcon, "", QString::fromStdString(ml->GetString("Message")), QMessageBox::Ok,
                  form->Widget());
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  // The object name Qt gives the label holding a message box's text.
  auto* label = box.findChild<QLabel*>("qt_msgbox_label");
  const auto pointed = mode->pointAt(label, label->rect().center());
  ASSERT_FALSE(pointed.empty());
  EXPECT_EQ(ml::translator::keyLabel(pointed.front()), "[Strings] Message");
  // A key outside the form's section is addressed by its label, section included.
  ASSERT_TRUE(mode->edit("[Strings] Message"));
  QLineEdit* edit = mode->editor()->translationEdit();
  edit->setText("Alles gespeichert.");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_NE(folder.Read("Deutsch.lg").find("Message=Alles gespeichert.\r\n"), std::string::npos);
  EXPECT_EQ(folder.Read("Deutsch.lg").find("[QMessageBox]"), std::string::npos);
  EXPECT_EQ(box.text(), "Alles gespeichert.");
  const auto pointedAfter = mode->pointAt(label, label->rect().center());
  ASSERT_FALSE(pointedAfter.empty());
  EXPECT_EQ(ml::translator::keyLabel(pointedAfter.front()), "[Strings] Message") << "the box is not built again";
}

TEST_F(FormTranslatorMode, AnEditGoesIntoTheFileAndShowsAtOnceAndUndoPutsItBack) {
  ASSERT_TRUE(mode->edit("TabSheet2.Caption"));
  QLineEdit* edit = mode->editor()->translationEdit();
  edit->clear();
  QTest::keyClicks(edit, "Mehr");
  QTest::keyClick(edit, Qt::Key_Return);
  std::string expected = kGerman;
  // 25 is the length of "TabSheet2.Caption=Weitere" (18 up to and including "=", plus 7).
  // Everything else in the file must stay as it was.
  expected.replace(expected.find("TabSheet2.Caption=Weitere"), 25, "TabSheet2.Caption=Mehr");
  EXPECT_EQ(folder.Read("Deutsch.lg"), expected);
  EXPECT_EQ(pages->TabWidget()->tabText(1), "Mehr");

  // An empty result is expected from an undo that worked; file and tab are then checked
  // separately.
  EXPECT_EQ(mode->undo(), QString());
  EXPECT_EQ(folder.Read("Deutsch.lg"), kGerman);
  EXPECT_EQ(pages->TabWidget()->tabText(1), "Weitere");
}

}  // namespace
