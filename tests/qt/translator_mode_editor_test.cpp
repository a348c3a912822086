// The translator mode's editor as a translator sees it: the fit check
// measures the room the laid-out window gives the text, and the list says
// the same; the editor keeps every row when a finding wraps, opens whole
// on the screen clear of the tool window, reads left to right in a
// right-to-left program while the translation is typed right to left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "ml_languageswitcher.h"
#include "qt_test_files.h"
#include "translator_mode_driving.h"
#include "translator_mode/entry_editor.h"
#include "translator_mode/placement.h"
#include "translator_mode/tool_window.h"
#include "translator_mode/translator_mode.h"

namespace {

using ml::translator::EntryState;
using ml::translator::TranslatorMode;

// Runs the mode against windows that are really shown and compares their geometry, the editor's
// labels and the list's states. FitWindow writes this German file to a temporary folder, shows two
// labels named as in its section, then turns the mode on, loads the file and refreshes the list; a
// test opens a key with edit(), types, and saves with Enter. The suggestions test builds its own
// window and files, and the last test calls editorPosition() with plain rectangles. A window has
// to be exposed before the mode measures it, as its sizes are not final earlier.
const QByteArray kGerman =
    "[General]\r\nTitle=Deutsch\r\nLocale=de\r\n"
    "[FitWindow]\r\nnameLabel.text=Name\r\nshortLabel.text=Ort\r\n";

// A label beside a field that takes what is left, and one of fixed width.
struct FitWindow {
  // The order matters: the window is laid out and exposed before the mode is on, the mode exists
  // by the time findChild() looks for it, and refresh() comes last so that the list sees the
  // loaded file and the final sizes.
  FitWindow() {
    file = folder.write("Deutsch.lg", kGerman);
    window.setObjectName("FitWindow");
    auto* layout = new QHBoxLayout(&window);
    nameLabel = new QLabel("Name");
    nameLabel->setObjectName("nameLabel");
    layout->addWidget(nameLabel);
    // The stretch of 1 gives this field the spare width, so a longer name can grow at the field's
    // cost while the window keeps its size.
    layout->addWidget(new QLineEdit, 1);
    shortLabel = new QLabel("Ort");
    shortLabel->setObjectName("shortLabel");
    // The width is frozen at what "Ort" needs, so a longer text is cut whatever space the row has
    // left.
    shortLabel->setFixedWidth(shortLabel->sizeHint().width());
    layout->addWidget(shortLabel);
    window.resize(600, 60);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    switcher.setTranslatorMode(true);
    switcher.setLanguageFile(file);
    mode = switcher.findChild<TranslatorMode*>();
    mode->setCurrentWindow(&window);
    mode->refresh();
  }
  ml::translator::EntryEditor& editor() { return *mode->editor(); }
  void type(const QString& text) { qttest::typeTranslation(editor(), text); }
  EntryState stateOf(const std::string& key) const { return qttest::stateOf(*mode, key); }

  qttest::Folder folder;
  QString file;
  // Declared before the switcher and so destroyed after it: the mode, found among the switcher's
  // children, is gone before the window it works on.
  QWidget window;
  QLabel* nameLabel;
  QLabel* shortLabel;
  ml::LanguageSwitcher switcher;
  TranslatorMode* mode = nullptr;
};

TEST(TranslatorModeFit, TheRoomIsWhatTheLaidOutWindowGivesAndTheListAgrees) {
  struct Case {
    const char* key;
    QString typed;
    bool cut;
  };
  const Case cases[] = {
      {"nameLabel.text", "Vollstaendiger Name der Person", false},  // its layout widens it
      {"shortLabel.text", "Wohnort oder Ortsteil", true},          // fixed: cut
  };
  for (const Case& c : cases) {
    FitWindow f;
    const QSize windowBefore = f.window.size();
    ASSERT_TRUE(f.mode->edit(c.key));
    f.type(c.typed);
    EXPECT_EQ(f.editor().fit().startsWith("needs"), c.cut) << c.key << ": " << f.editor().fit().toStdString();
    EXPECT_EQ(f.window.size(), windowBefore) << "measuring leaves the window as it was";
    // Up to here the verdict is the editor's, on unsaved text; after Enter the same verdict has to
    // come from the list, where a text too wide has the state Cut.
    QTest::keyClick(f.editor().translationEdit(), Qt::Key_Return);
    EXPECT_EQ(f.stateOf(c.key) == EntryState::Cut, c.cut) << c.key;
  }
}

TEST(TranslatorModeEditorLayout, AWrappedFindingKeepsEveryRowWhole) {
  FitWindow f;
  ASSERT_TRUE(f.mode->edit("nameLabel.text"));
  const QString longLine = QString("placeholders: the translation lacks %1 and %2 of the reference. ").repeated(6);
  f.editor().setFindings(longLine + "\n" + longLine);
  f.editor().setError(longLine);
  // The new label heights come from a layout pass that waits in the event queue; without this the
  // old sizes would be measured.
  QCoreApplication::processEvents();
  for (const char* name : {"findingsLabel", "errorLabel", "keyValue", "fitLabel"}) {
    auto* label = f.editor().findChild<QLabel*>(name);
    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name;
  }
  for (auto* button : f.editor().findChildren<QPushButton*>()) {
    EXPECT_TRUE(f.editor().rect().contains(button->geometry())) << button->objectName().toStdString();
  }
}

TEST(TranslatorModeEditorLayout, TheEditorOpensWholeOnTheScreenClearOfTheToolWindow) {
  FitWindow f;
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  // In the bottom right corner there is no room for the editor below the text or to its right, so
  // the usual place would push it off the screen.
  f.window.move(room.right() - f.window.frameGeometry().width(), room.bottom() - f.window.frameGeometry().height());
  QCoreApplication::processEvents();
  ASSERT_TRUE(f.mode->edit("shortLabel.text"));
  const QRect editor = f.editor().frameGeometry();
  EXPECT_TRUE(room.contains(editor)) << editor.x() << "," << editor.y() << " " << editor.width() << "x"
                                     << editor.height();
  EXPECT_FALSE(editor.intersects(f.mode->toolWindow()->frameGeometry()));
  EXPECT_FALSE(editor.intersects(QRect(f.shortLabel->mapToGlobal(QPoint(0, 0)), f.shortLabel->size())));
  // The tool window leaves the program most of the screen.
  const QRect tools = f.mode->toolWindow()->frameGeometry();
  EXPECT_LE(tools.width() * tools.height(), room.width() * room.height() / 3) << tools.width() << "x" << tools.height();
}

TEST(TranslatorModeEditorLayout, InARightToLeftProgramItsOwnWindowsReadLeftToRightAndTheTranslationRightToLeft) {
  FitWindow f;
  const QString arabic = f.folder.write("Arabic.lg", "[General]\r\nTitle=العربية\r\nLocale=ar\r\n[FitWindow]\r\n"
                                                    "nameLabel.text=الاسم\r\n");
  f.switcher.setLanguageFile(arabic);
  ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
  ASSERT_TRUE(f.mode->edit("nameLabel.text"));
  EXPECT_EQ(f.mode->toolWindow()->layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(f.editor().layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(f.editor().translationEdit()->layoutDirection(), Qt::RightToLeft);
  // The layout direction belongs to the whole application, so loading the German file again also
  // keeps right to left from reaching later tests.
  f.switcher.setLanguageFile(f.file);
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

TEST(TranslatorModeSuggestions, TheSameSourceTranslatedElsewhereAndTheGlossarysTermsAreAKeystrokeAway) {
  qttest::Folder folder;
  // Both keys have the source "Save file", and second.text has no entry in Deutsch.lg, so its
  // suggestions come from first.text in the same file, from the de_AT file and from the glossary.
  folder.write("English.lg", "[General]\r\nLocale=en\r\n[SaveWindow]\r\nfirst.text=Save file\r\nsecond.text=Save file\r\n");
  const QString german = folder.write("Deutsch.lg", "[General]\r\nLocale=de\r\n[SaveWindow]\r\nfirst.text=Datei speichern\r\n");
  folder.write("Deutsch (AT).lg", "[General]\r\nLocale=de_AT\r\n[SaveWindow]\r\nsecond.text=Datei sichern\r\n");
  folder.write("Français.lg", "[General]\r\nLocale=fr\r\n[SaveWindow]\r\nsecond.text=Enregistrer\r\n");
  const QString glossary = folder.write("terms.lg", "[de]\r\nfile=Datei\r\norder=Bestellung\r\n");
  QWidget window;
  window.setObjectName("SaveWindow");
  auto* layout = new QHBoxLayout(&window);
  for (const char* name : {"first", "second"}) {
    auto* label = new QLabel("Save file");
    label->setObjectName(name);
    layout->addWidget(label);
  }
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ml::LanguageSwitcher switcher;
  switcher.setTranslatorMode(true);
  switcher.setLanguageFile(german);
  auto* mode = switcher.findChild<TranslatorMode*>();
  mode->setGlossaryFile(glossary);
  mode->setCurrentWindow(&window);
  mode->refresh();

  ASSERT_TRUE(mode->edit("second.text"));
  ml::translator::EntryEditor& editor = *mode->editor();
  const QStringList lines = editor.suggestions().split('\n');
  // Three lines and no more: the glossary's "order" does not occur in "Save file", and the French
  // file is in another language.
  ASSERT_EQ(lines.size(), 3) << editor.suggestions().toStdString();
  EXPECT_TRUE(lines[0].startsWith("Alt+1  Datei speichern") && lines[0].contains("first.text")) << lines[0].toStdString();
  EXPECT_TRUE(lines[1].startsWith("Alt+2  Datei sichern") && lines[1].contains("Deutsch (AT).lg"));
  EXPECT_TRUE(lines[2].startsWith("Alt+3  Datei") && lines[2].contains("file")) << "the French file is no sibling";
  QTest::keyClick(editor.translationEdit(), Qt::Key_1, Qt::AltModifier);
  EXPECT_EQ(editor.translation(), "Datei speichern");
  editor.translationEdit()->setText("Neue ");
  QTest::keyClick(editor.translationEdit(), Qt::Key_3, Qt::AltModifier);
  EXPECT_EQ(editor.translation(), "Neue Datei");
}

// Where the editor goes, on a 1000 x 800 screen whose tool window takes the
// right third.
TEST(TranslatorModeEditorLayout, PlacesTheEditorBesideTheTextWholeAndClear) {
  const QRect room(0, 0, 1000, 800);
  const QRect tools(700, 0, 300, 500);
  const QSize editor(300, 200);
  struct Case {
    const char* what;
    QRect text;
    Qt::LayoutDirection direction;
    QPoint expected;
  };
  // The gap to the text is 8, so below it is 100 + 20 + 8 = 128. At y 700 the editor would end at
  // 928, past 800, so it goes above: 700 - 8 - 200 = 492. Right to left the right edges meet: 300
  // + 80 - 300 = 80; with the text at x 10 that gives -210, which becomes 0. At x 600 it would
  // reach 900, over the tool window, so it moves to 700 - 8 - 300 = 392.
  const Case cases[] = {
      {"below the text", QRect(50, 100, 80, 20), Qt::LeftToRight, QPoint(50, 128)},
      {"above, at the bottom", QRect(50, 700, 80, 20), Qt::LeftToRight, QPoint(50, 492)},
      {"right-aligned right to left", QRect(300, 100, 80, 20), Qt::RightToLeft, QPoint(80, 128)},
      {"kept on the screen at its left edge", QRect(10, 100, 80, 20), Qt::RightToLeft, QPoint(0, 128)},
      {"moved off the tool window", QRect(600, 100, 80, 20), Qt::LeftToRight, QPoint(392, 128)},
  };
  for (const Case& c : cases) {
    const QPoint at = ml::translator::editorPosition(editor, c.text, room, tools, c.direction);
    EXPECT_EQ(at, c.expected) << c.what << ": " << at.x() << "," << at.y();
    EXPECT_TRUE(room.contains(QRect(at, editor))) << c.what;
  }
}

}  // namespace
