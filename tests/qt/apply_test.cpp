// Applying a window's section: what a key reaches, what it must not reach,
// and what the report tells.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <memory>

#include "ml_languagefile.h"
#include "qt_test_files.h"

namespace {

// A window "Window" with a label, a combo box of three items, a line edit
// and a dialog of its own that has a label of the same name.
struct Fixture {
  // Everything below the window is owned by it through Qt's parent links. The dialog is a child
  // too, yet as a window of its own it has its own section, so label2 must not be reached through
  // [Window].
  Fixture() {
    window = std::make_unique<QWidget>();
    window->setObjectName("Window");
    label = new QLabel("label", window.get());
    label->setObjectName("label1");
    combo = new QComboBox(window.get());
    combo->setObjectName("combo1");
    combo->addItems({"a", "b", "c"});
    edit = new QLineEdit(window.get());
    edit->setObjectName("edit1");
    dialog = new QDialog(window.get());
    dialog->setObjectName("Dialog");
    dialogLabel = new QLabel("dialog label", dialog);
    dialogLabel->setObjectName("label2");
  }
  // A snapshot for comparing before and after. Object name and style sheet are included because
  // some keys below try to set them. The combo box must still exist when this is called.
  QString texts() const {
    return QStringList{window->windowTitle(), label->text(), combo->itemText(0), combo->itemText(1),
                       combo->itemText(2), edit->text(), edit->placeholderText(), dialogLabel->text(),
                       label->objectName(), label->styleSheet()}
        .join('|');
  }
  // Writes to the same name t.lg each time, so a test can apply several files in turn to one
  // window; what an earlier call changed stays in force for the next.
  ml::ApplyReport apply(const QByteArray& file, const ml::ApplyOptions& options = {}) {
    return ml::applyLanguageFile(window.get(), folder.write("t.lg", file), options);
  }

  // Declared before the window, so it is destroyed after it.
  qttest::Folder folder;
  std::unique_ptr<QWidget> window;
  // This and the pointers below do not own their objects; they are valid only as long as the
  // window lives and no test deletes the object itself.
  QLabel* label;
  QComboBox* combo;
  QLineEdit* edit;
  QDialog* dialog;
  QLabel* dialogLabel;
};

// Keys that name nothing: each changes nothing and is reported.
struct NothingRow {
  // Becomes the last part of the test's name, so it must be unique and made of letters, digits and
  // underscores only.
  const char* label;
  QByteArray key;
};
// The rows go wrong at different points: the object, the property, its type or setter, or the
// index. The combo box has items 0 to 2, so 3 is the first index past the end, and 99999999999
// does not fit a 32-bit int. The label has no items, because that list belongs to the combo box.
const NothingRow kNothing[] = {
    {"UnknownObject", "nobody.text"},
    {"UnknownProperty", "label1.caption"},
    {"NotAString", "label1.enabled"},
    {"ReadOnlyString", "edit1.displayText"},
    {"ObjectNameNotAText", "label1.objectName"},
    {"StyleSheetNotAText", "label1.styleSheet"},
    {"NoPath", "label1"},
    {"EmptyPath", "label1."},
    {"NegativeIndex", "combo1.items[-1]"},
    {"HugeIndex", "combo1.items[99999999999]"},
    {"IndexNotANumber", "combo1.items[x]"},
    {"IndexPastEnd", "combo1.items[3]"},
    {"TextAfterIndex", "combo1.items[1]x"},
    {"NoClosingBracket", "combo1.items[1"},
    {"IndexOnAProperty", "label1.text[0]"},
    {"ListOfAnotherClass", "label1.items[0]"},
    {"NestedPath", "label1.text.more"},
    {"TenThousandSegments", "label1" + QByteArray(".x").repeated(10000)},
    {"ObjectOfAnotherWindow", "label2.text"},
};

class NamesNothingTest : public ::testing::TestWithParam<NothingRow> {};

// The section itself is found, so the unmatched key comes from the lookup inside it. The report
// must give the key exactly as the file wrote it, even the one of ten thousand segments.
TEST_P(NamesNothingTest, ChangesNothingAndIsReported) {
  Fixture f;
  const QString before = f.texts();
  const ml::ApplyReport report = f.apply("[Window]\n" + GetParam().key + "=changed\n");
  EXPECT_TRUE(report.sectionFound);
  EXPECT_EQ(report.applied, 0);
  EXPECT_EQ(report.unmatchedKeys, QStringList{QString::fromUtf8(GetParam().key)});
  EXPECT_EQ(f.texts(), before);
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NothingRow. Without it a failure would print the raw bytes of the struct.
void PrintTo(const NothingRow& row, std::ostream* out) { *out << row.label; }

INSTANTIATE_TEST_SUITE_P(Keys, NamesNothingTest, ::testing::ValuesIn(kNothing),
                         [](const ::testing::TestParamInfo<NothingRow>& info) { return std::string(info.param.label); });

TEST(ApplyTest, NamesMatchWithoutRegardToCaseOfAToZ) {
  Fixture f;
  // Covers the section, the object, the property and the list name. The third key shows that the
  // window can be named as an object inside its own section.
  const ml::ApplyReport report =
      f.apply("[WINDOW]\nLABEL1.TEXT=upper\nCombo1.ITEMS[2]=third\nwindow.WINDOWTITLE=title\n");
  EXPECT_EQ(report.applied, 3);
  EXPECT_EQ(f.label->text(), "upper");
  EXPECT_EQ(f.combo->itemText(2), "third");
  EXPECT_EQ(f.window->windowTitle(), "title");
}

TEST(ApplyTest, AnEmptyValueChangesNothingAndIsNoUnmatchedKey) {
  Fixture f;
  // An empty value means not yet translated: the original text stays, and the key is left out of
  // both the applied count and the unmatched keys.
  const ml::ApplyReport report = f.apply("[Window]\nlabel1.text=\ncombo1.items[0]=\n");
  EXPECT_EQ(report.applied, 0);
  EXPECT_TRUE(report.unmatchedKeys.isEmpty());
  EXPECT_EQ(f.label->text(), "label");
  EXPECT_EQ(f.combo->itemText(0), "a");
}

TEST(ApplyTest, AnyWritableStringPropertyIsReachedByName) {
  Fixture f;
  // accessibleName is not shown on screen; it is reached because it is a writable string property,
  // like the line edit's text.
  f.apply("[Window]\nedit1.text=typed\nlabel1.accessibleName=spoken\n");
  EXPECT_EQ(f.edit->text(), "typed");
  EXPECT_EQ(f.label->accessibleName(), "spoken");
}

// A shortcut is read from its portable text; one that names no keys (a
// translator's "Strg+S") leaves the shortcut as it was.
TEST(ApplyTest, AShortcutThatNamesNoKeysLeavesTheShortcut) {
  Fixture f;
  auto* button = new QPushButton("Save", f.window.get());
  button->setObjectName("button1");
  button->setShortcut(QKeySequence("Ctrl+S"));
  f.apply("[Window]\nbutton1.shortcut=Strg+S\n");
  EXPECT_EQ(button->shortcut(), QKeySequence("Ctrl+S"));
  // The comma separates two key combinations of one sequence, pressed one after the other, so the
  // expected value has two parts.
  f.apply("[Window]\nbutton1.shortcut=Ctrl+Shift+S, Alt+F4\n");
  EXPECT_EQ(button->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S, Qt::ALT | Qt::Key_F4));
}

TEST(ApplyTest, TheDialogHasItsOwnSectionAndTheWindowsIsNotItsOwn) {
  Fixture f;
  const QString file = f.folder.write("t.lg", "[Window]\nlabel1.text=window\n[Dialog]\nlabel2.text=dialog\n"
                                               "label1.text=not in the dialog\n");
  // Applied to the dialog, the file is read from [Dialog] only. label1 belongs to the outer
  // window, so naming it there is an unmatched key.
  const ml::ApplyReport report = ml::applyLanguageFile(f.dialog, file);
  EXPECT_EQ(f.dialogLabel->text(), "dialog");
  EXPECT_EQ(f.label->text(), "label");
  EXPECT_EQ(report.unmatchedKeys, QStringList{"label1.text"});
}

TEST(ApplyTest, AWindowWithoutNameUsesItsClassName) {
  QLabel window("plain");
  const qttest::Folder folder;
  // The class name stands in for the missing object name twice: as the section and as the object
  // in the key.
  const QString file = folder.write("t.lg", "[QLabel]\nQLabel.text=named by class\n");
  EXPECT_EQ(ml::applyLanguageFile(&window, file).applied, 1);
  EXPECT_EQ(window.text(), "named by class");
}

TEST(ApplyTest, OfTwoEqualNamesTheFirstWinsAndTheReportNamesTheSecond) {
  Fixture f;
  auto* second = new QLabel("second", f.window.get());
  // Differs from label1 only in case, which is enough to make the names equal. The first created
  // keeps the name, and the report gives the second in its own spelling.
  second->setObjectName("LABEL1");
  const ml::ApplyReport report = f.apply("[Window]\nlabel1.text=first gets it\n");
  EXPECT_EQ(f.label->text(), "first gets it");
  EXPECT_EQ(second->text(), "second");
  EXPECT_EQ(report.duplicateNames, QStringList{"LABEL1"});
}

TEST(ApplyTest, TheFirstOfARepeatedKeyCounts) {
  Fixture f;
  f.apply("[Window]\nlabel1.text=first\nlabel1.text=second\n");
  EXPECT_EQ(f.label->text(), "first");
}

TEST(ApplyTest, WithoutTheWindowsSectionNothingChangesNotEvenTheFont) {
  Fixture f;
  const QFont font = f.window->font();
  // Both font values are valid, so an unchanged font shows that the header is not used until the
  // window's section has been found.
  const ml::ApplyReport report = f.apply("[General]\nFontName=Serif\nFontSize=31\n[Other]\nlabel1.text=x\n");
  EXPECT_TRUE(report.fileRead);
  EXPECT_FALSE(report.sectionFound);
  EXPECT_EQ(f.window->font(), font);
  EXPECT_EQ(f.label->text(), "label");
}

TEST(ApplyTest, AMissingFileReadsNothing) {
  Fixture f;
  const ml::ApplyReport report = ml::applyLanguageFile(f.window.get(), f.folder.path("absent.lg"));
  EXPECT_FALSE(report.fileRead);
  EXPECT_EQ(f.label->text(), "label");
}

// The three files are applied to one window, and each step builds on the font the previous one
// left. QFont::family returns the family asked for, so the test does not need these fonts
// installed.
TEST(ApplyTest, TheHeaderFontIsGivenUnlessTurnedOffAndAbsurdSizesAreIgnored) {
  Fixture f;
  f.apply("[General]\nFontName=Serif\nFontSize=17\n[Window]\nlabel1.text=x\n");
  EXPECT_EQ(f.window->font().family(), "Serif");
  EXPECT_EQ(f.window->font().pointSize(), 17);
  // The label was given no font of its own; it takes the size from its parent window.
  EXPECT_EQ(f.label->font().pointSize(), 17);

  // Family and size are judged separately: the new family is taken while the absurd size leaves
  // the 17 points of the first file.
  f.apply("[General]\nFontName=Monospace\nFontSize=99999999\n[Window]\nlabel1.text=x\n");
  EXPECT_EQ(f.window->font().family(), "Monospace");
  EXPECT_EQ(f.window->font().pointSize(), 17);

  ml::ApplyOptions keepFont;
  keepFont.changeFont = false;
  f.apply("[General]\nFontName=Serif\nFontSize=8\n[Window]\nlabel1.text=y\n", keepFont);
  EXPECT_EQ(f.window->font().family(), "Monospace");
  EXPECT_EQ(f.label->text(), "y");
}

// A file may give sizes from 1 to 200 points, both ends included; others
// leave the window's size.
TEST(ApplyTest, FontSizesFromOneToTwoHundredPointsAreGiven) {
  const struct {
    const char* size;
    // The size expected afterwards. 11 is what the window is given first, so it stands for a
    // refused size.
    int pointSize;
  } cases[] = {{"1", 1}, {"200", 200}, {"0", 11}, {"201", 11}};
  for (const auto& c : cases) {
    // A new window for each case, so that no size given by an earlier case can pass for the
    // expected one.
    Fixture f;
    QFont font = f.window->font();
    font.setPointSize(11);
    f.window->setFont(font);
    f.apply("[General]\nFontSize=" + QByteArray(c.size) + "\n[Window]\nlabel1.text=x\n");
    EXPECT_EQ(f.window->font().pointSize(), c.pointSize) << "FontSize=" << c.size;
  }
}

TEST(ApplyTest, MenusOfTheWindowAreReachedThroughTheirPopUps) {
  Fixture f;
  // A QMenu is a pop-up window of its own, yet unlike the dialog it belongs to the section of the
  // window it is in, and so does the action below it.
  auto* menu = new QMenu("File", f.window.get());
  menu->setObjectName("menuFile");
  QAction* quit = menu->addAction("Quit");
  quit->setObjectName("actionQuit");
  f.apply("[Window]\nmenuFile.title=文件\nactionQuit.text=退出\n");
  EXPECT_EQ(menu->title(), "文件");
  EXPECT_EQ(quit->text(), "退出");
}

TEST(ApplyTest, AWindowDestroyedByASlotWhileItsTextsAreSetIsNotTouchedAgain) {
  // Held by a plain pointer because the slot deletes it during the apply; a smart pointer would
  // delete it a second time.
  auto* window = new QWidget;
  window->setObjectName("Window");
  auto* label = new QLabel("label", window);
  label->setObjectName("label1");
  QPointer<QWidget> alive(window);
  // The title's signal is the last thing its setter does: a slot may end the
  // window there.
  QObject::connect(window, &QWidget::windowTitleChanged, [window] { delete window; });
  const qttest::Folder folder;
  const QString file = folder.write("t.lg", "[Window]\nWindow.windowTitle=boom\nlabel1.text=after\n");
  const ml::ApplyReport report = ml::applyLanguageFile(window, file);
  EXPECT_TRUE(alive.isNull());
  // The title was set before the window went, so it counts; label1 comes later in the file and
  // must not be touched.
  EXPECT_EQ(report.applied, 1);
}

TEST(ApplyTest, AChildDestroyedByASlotIsSkippedAndTheRestApplied) {
  Fixture f;
  // Deleting the combo box also takes it out of its parent's children, so the window does not
  // delete it again. From then on f.combo is dangling and f.texts() must not be called.
  QObject::connect(f.edit, &QLineEdit::textChanged, [&f] { delete f.combo; });
  const ml::ApplyReport report = f.apply("[Window]\nedit1.text=boom\ncombo1.items[0]=x\nlabel1.text=after\n");
  EXPECT_EQ(f.label->text(), "after");
  EXPECT_EQ(report.applied, 2);
  // A key whose object has vanished during the apply is reported like one that never named
  // anything.
  EXPECT_EQ(report.unmatchedKeys, QStringList{"combo1.items[0]"});
}

}  // namespace
