// The translator mode driven as a translator drives it: point at a text,
// see its key, type, save with Enter, see the window change, undo; the
// file holds the one new value and nothing else changed.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <optional>

#include "inifiles.h"
#include "ml_languageswitcher.h"
#include "qt_test_files.h"
#include "translator_mode_driving.h"
#include "translator_mode/entry_editor.h"
#include "translator_mode/outline.h"
#include "translator_mode/tool_window.h"
#include "translator_mode/translator_mode.h"

namespace {

using ml::translator::EntryState;
using ml::translator::TranslatorMode;

// Keys are object name, a dot and the property, with an index in brackets for tabs and combo box
// items; the section is the window's object name. Several tests compare the files byte for byte,
// so the \r\n line ends count too.
const QByteArray kEnglish =
    "[General]\r\nTitle=English\r\nLocale=en\r\n"
    "[MainWindow]\r\n"
    "MainWindow.windowTitle=Files\r\n"
    "menuFile.title=&File\r\n"
    "actionOpen.text=&Open...\r\n"
    "actionSave.text=Save\r\n"
    "okButton.text=OK\r\n"
    "nameLabel.text=Name\r\n"
    "countLabel.text=%1 files in %2\r\n"
    "tabs.tabText[0]=General\r\n"
    "tabs.tabText[1]=Advanced\r\n"
    "sizeCombo.items[0]=Small\r\n"
    "sizeCombo.items[1]=Large\r\n"
    "expertLabel.text=Expert\r\n";

// Lacks actionSave.text, tabs.tabText[0] and expertLabel.text; sizeCombo.items[0] is empty,
// okButton.text and nameLabel.text are the English ones (OK, all capitals, stays), countLabel.text loses a placeholder.
const QByteArray kGerman =
    "[General]\r\nTitle=Deutsch\r\nLocale=de\r\n"
    "; kept as it is\r\n"
    "[MainWindow]\r\n"
    "MainWindow.windowTitle=Dateien\r\n"
    "menuFile.title=&Datei\r\n"
    "actionOpen.text=Ö&ffnen...\r\n"
    "okButton.text=OK\r\n"
    "nameLabel.text=Name\r\n"
    "countLabel.text=%1 Dateien\r\n"
    "tabs.tabText[1]=Erweitert\r\n"
    "sizeCombo.items[0]=\r\n"
    "sizeCombo.items[1]=Groß\r\n"
    "[Other]\r\n"
    "x.text=y\r\n";

// A main window with a menu, a tool bar, a button, tabs, a combo box and
// two labels, shown in German; the mode on, English as the reference.
struct Fixture {
  // Writes both language files first, then builds and shows the window, and only then loads the
  // German file and turns the mode on, so the mode starts with a complete, visible window. The
  // texts given to the widgets here are the English ones of kEnglish.
  Fixture() {
    english = folder.write("English.lg", kEnglish);
    german = folder.write("Deutsch.lg", kGerman);
    // Must equal the section name [MainWindow] in both files, as the entries of this window are
    // kept there.
    window.setObjectName("MainWindow");
    QMenu* menu = window.menuBar()->addMenu("&File");
    menu->setObjectName("menuFile");
    open = menu->addAction("&Open...");
    open->setObjectName("actionOpen");
    toolBar = window.addToolBar("tools");
    toolBar->setObjectName("toolBar");
    save = toolBar->addAction("Save");
    save->setObjectName("actionSave");
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    okButton = new QPushButton("OK");
    okButton->setObjectName("okButton");
    nameLabel = new QLabel("Name");
    nameLabel->setObjectName("nameLabel");
    // A fixed width, 20 pixels more than "Name" needs, gives the fit tests a known limit: "Nm"
    // fits, "Vollstaendiger Name der Person" does not, and a new text cannot widen the label.
    nameLabel->setFixedWidth(nameLabel->sizeHint().width() + 20);
    // The placeholders stay in the text unfilled, so the label shows the entry exactly as the file
    // has it.
    countLabel = new QLabel("%1 files in %2");
    countLabel->setObjectName("countLabel");
    tabs = new QTabWidget;
    tabs->setObjectName("tabs");
    tabs->addTab(new QWidget, "General");
    auto* advanced = new QWidget;
    // The first tab added is the current one, so this label starts out hidden; the list test
    // relies on that to see the tab turned.
    expertLabel = new QLabel("Expert", advanced);
    expertLabel->setObjectName("expertLabel");
    tabs->addTab(advanced, "Advanced");
    combo = new QComboBox;
    combo->setObjectName("sizeCombo");
    combo->addItems({"Small", "Large"});
    // The casts give the braced list one element type; with mixed pointer types the loop would not
    // compile.
    for (QWidget* w : {static_cast<QWidget*>(okButton), static_cast<QWidget*>(nameLabel),
                       static_cast<QWidget*>(countLabel), static_cast<QWidget*>(tabs), static_cast<QWidget*>(combo)}) {
      layout->addWidget(w);
    }
    // The window takes ownership of the central widget and with it of the widgets in its layout,
    // so the pointers kept in the fixture own nothing.
    window.setCentralWidget(central);
    window.show();
    // Pointing and outlines need real positions on the screen, so wait until the window is there.
    // EXPECT and not ASSERT, because ASSERT returns from the function and a constructor does not
    // allow that.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    switcher.setLanguageFile(german);
    switcher.setTranslatorMode(true);
    // The mode object is a child of the switcher and exists while the mode is on, so it can be
    // looked up only after setTranslatorMode(true).
    mode = switcher.findChild<TranslatorMode*>();
    mode->setCurrentWindow(&window);
  }
  // The menu and combo box rows of kPointing leave their popup open. It is closed here, before the
  // members go, so that it does not take the input of the next test. A row opens at most one, so
  // one close is enough.
  ~Fixture() {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }

  // The position is in the widget's own coordinates. The keys stay in the order in which the mode
  // gives them; Pointing checks the first.
  std::vector<std::string> keysAt(QWidget* widget, QPoint pos) {
    std::vector<std::string> keys;
    for (const auto& text : mode->pointAt(widget, pos)) keys.push_back(text.key);
    return keys;
  }
  ml::translator::EntryEditor& editor() { return *mode->editor(); }
  void type(const QString& text) { qttest::typeTranslation(editor(), text); }
  EntryState stateOf(const std::string& key) const { return qttest::stateOf(*mode, key); }

  // Members are destroyed in reverse order: the switcher goes first and takes the mode with it,
  // then the window the mode looks at, and the folder with the files last. Keep this order when
  // adding members.
  qttest::Folder folder;
  QString english, german;
  QMainWindow window;
  QAction* open;
  QAction* save;
  QToolBar* toolBar;
  QPushButton* okButton;
  QLabel* nameLabel;
  QLabel* countLabel;
  QLabel* expertLabel;  // on the second tab
  QTabWidget* tabs;
  QComboBox* combo;
  ml::LanguageSwitcher switcher;
  TranslatorMode* mode = nullptr;
};

// Where the translator points, and the key the mode names there.
struct PointRow {
  const char* label;
  // A function and not a ready position, because the widgets exist only once the test has built
  // its Fixture; it may also open a popup first. The point is in the coordinates of the returned
  // widget.
  std::function<std::pair<QWidget*, QPoint>(Fixture&)> where;
  std::string key;
};

const PointRow kPointing[] = {
    {"Button", [](Fixture& f) { return std::pair<QWidget*, QPoint>(f.okButton, f.okButton->rect().center()); },
     "okButton.text"},
    {"MenuItem",
     [](Fixture& f) {
       auto* menu = f.window.findChild<QMenu*>("menuFile");
       // popup() returns at once, where exec() would wait for a choice, so the test goes on with
       // the menu open. An item's geometry is asked for after the menu is on the screen.
       menu->popup(f.window.mapToGlobal(QPoint(0, 0)));
       EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
       return std::pair<QWidget*, QPoint>(menu, menu->actionGeometry(f.open).center());
     },
     "actionOpen.text"},
    {"MenuTitle",
     [](Fixture& f) {
       QMenuBar* bar = f.window.menuBar();
       // A menu's title is drawn by the menu bar, so that is the widget pointed at, not the QMenu.
       // The bar has one menu, hence the first action.
       return std::pair<QWidget*, QPoint>(bar, bar->actionGeometry(bar->actions().first()).center());
     },
     "menuFile.title"},
    {"Tab",
     [](Fixture& f) {
       // The tab texts belong to the tab bar inside the QTabWidget. Tab 1 is pointed at while tab
       // 0 is the current one, so the key has to come from the position and not from the
       // selection.
       QTabBar* bar = f.tabs->tabBar();
       return std::pair<QWidget*, QPoint>(bar, bar->tabRect(1).center());
     },
     "tabs.tabText[1]"},
    {"ComboItem",
     [](Fixture& f) {
       f.combo->showPopup();
       QAbstractItemView* view = f.combo->view();
       EXPECT_TRUE(QTest::qWaitForWindowExposed(view->window()));
       // visualRect() is in the coordinates of the viewport, which is also the widget that gets
       // the mouse in an item view. Row 1 of the model is the entry with index 1.
       return std::pair<QWidget*, QPoint>(view->viewport(), view->visualRect(view->model()->index(1, 0)).center());
     },
     "sizeCombo.items[1]"},
    {"ToolBarAction",
     [](Fixture& f) {
       // An action is not a widget; the tool bar makes a button for it, and the key must still be
       // the action's, not one of that unnamed button.
       QWidget* button = f.toolBar->widgetForAction(f.save);
       return std::pair<QWidget*, QPoint>(button, button->rect().center());
     },
     "actionSave.text"},
};

class Pointing : public testing::TestWithParam<PointRow> {};

// Asks the mode directly instead of moving a mouse. The outline's area is in screen coordinates,
// hence the mapToGlobal() of the point before the comparison.
TEST_P(Pointing, NamesTheKeyOfTheTextUnderThePointerAndOutlinesIt) {
  Fixture f;
  const auto [widget, pos] = GetParam().where(f);
  const std::vector<std::string> keys = f.keysAt(widget, pos);
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.front(), GetParam().key);
  EXPECT_TRUE(f.mode->outline().isShown());
  EXPECT_TRUE(f.mode->outline().area().contains(widget->mapToGlobal(pos)));
}

// The label becomes the end of the test's name, so it must be unique within the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(TranslatorMode, Pointing, testing::ValuesIn(kPointing),
                         [](const auto& info) { return std::string(info.param.label); });

// An edit of each kind of text: the file gets exactly the one line, the
// window shows the text, and undo puts back both.
struct EditRow {
  const char* label;
  std::string key;
  QString typed;
  QByteArray lineBefore;  // empty: the file has no entry yet
  QByteArray lineAfter;
  // Reads the text from the live widget or action, so the test sees what the program shows and not
  // what the mode believes.
  std::function<QString(Fixture&)> shown;
};

// The rows cover three starting points: an entry with a text, an entry left empty, and no entry at
// all. For the last, lineBefore is empty and the test expects a new line instead of a changed one.
const EditRow kEdits[] = {
    {"Button", "okButton.text", "Gut", "okButton.text=OK\r\n", "okButton.text=Gut\r\n",
     [](Fixture& f) { return f.okButton->text(); }},
    {"MenuItem", "actionOpen.text", "&Laden...", "actionOpen.text=Ö&ffnen...\r\n", "actionOpen.text=&Laden...\r\n",
     [](Fixture& f) { return f.open->text(); }},
    {"Tab", "tabs.tabText[1]", "Mehr", "tabs.tabText[1]=Erweitert\r\n", "tabs.tabText[1]=Mehr\r\n",
     [](Fixture& f) { return f.tabs->tabText(1); }},
    {"ComboItemLeftEmpty", "sizeCombo.items[0]", "Klein", "sizeCombo.items[0]=\r\n", "sizeCombo.items[0]=Klein\r\n",
     [](Fixture& f) { return f.combo->itemText(0); }},
    {"ToolBarActionNotInTheFile", "actionSave.text", "Speichern", "", "actionSave.text=Speichern\r\n",
     [](Fixture& f) { return f.save->text(); }},
};

class Editing : public testing::TestWithParam<EditRow> {};

TEST_P(Editing, EnterSavesTheOneEntryAndShowsItAndUndoPutsBothBack) {
  const EditRow& row = GetParam();
  Fixture f;
  // Taken from the window and not from the row, since for a missing or empty entry the file does
  // not say what the window shows.
  const QString shownBefore = row.shown(f);
  ASSERT_TRUE(f.mode->edit(QString::fromStdString(row.key)));
  ASSERT_TRUE(f.editor().isVisible());
  f.type(row.typed);
  QTest::keyClick(f.editor().translationEdit(), Qt::Key_Return);

  QByteArray expected = kGerman;
  if (row.lineBefore.isEmpty()) {
    // A new entry is expected at the end of its section: actionSave.text=Speichern comes after
    // sizeCombo.items[1]=Groß and right before [Other]. The header occurs once in kGerman, so the
    // replacement adds one line.
    expected.replace("[Other]", row.lineAfter + "[Other]");
  } else {
    // replace() changes each occurrence, so lineBefore must occur once in kGerman; with its key
    // and line end it does.
    expected.replace(row.lineBefore, row.lineAfter);
  }
  EXPECT_EQ(qttest::readAll(f.german), expected);
  EXPECT_EQ(row.shown(f), row.typed);
  EXPECT_FALSE(f.editor().isVisible());

  // undo() returns an empty string when it worked and the reason when it did not.
  EXPECT_EQ(f.mode->undo(), QString());
  EXPECT_EQ(qttest::readAll(f.german), kGerman);
  EXPECT_EQ(row.shown(f), shownBefore);
}

INSTANTIATE_TEST_SUITE_P(TranslatorMode, Editing, testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.label); });

// Undo takes back the mark the save wrote too: the state entry as it was
// before, or none, and no empty state section left behind.
struct MarkUndoRow {
  const char* label;
  QByteArray states;  // the file's state section before the save; empty: none
  bool toReview;      // the mark the save writes
  // An optional, so that a missing state entry is told apart from one with an empty value.
  std::optional<std::string> stateAfterSave;  // okButton.text's state entry; nothing: none
  const char* stateMeanwhile = nullptr;       // another program's state entry after the save
};

// The second row starts from a fuzzy mark and saves with the box unticked. That removes the entry,
// as finished is not written, so undo has to bring back both the entry and its section.
const MarkUndoRow kMarkUndos[] = {
    {"ToReviewThenUndo", "", true, "fuzzy"},
    {"FinishedOverFuzzyThenUndo", "[State:MainWindow]\r\nokButton.text=fuzzy\r\n", false, std::nullopt},
    // The other program's mark is not undone unasked; asked again, it is.
    {"ReviewedMeanwhileIsAConflict", "", true, "fuzzy", "finished|Too long"},
};

class MarkUndo : public testing::TestWithParam<MarkUndoRow> {};

TEST_P(MarkUndo, UndoPutsBackTheStateEntryAsItWas) {
  const MarkUndoRow& row = GetParam();
  Fixture f;
  // kGerman ends with a line end, so the state section can simply be appended after [Other].
  const QByteArray before = kGerman + row.states;
  f.folder.write("Deutsch.lg", before);
  f.mode->setMarks(ml::translator::marksInTheFile());  // read anew
  ASSERT_TRUE(f.mode->edit("okButton.text"));
  // Set after edit(), which fills the box from the mark of the text being opened, and before
  // Enter, which saves text and mark together.
  f.editor().findChild<QCheckBox*>("reviewCheck")->setChecked(row.toReview);
  f.type("Gut");
  QTest::keyClick(f.editor().translationEdit(), Qt::Key_Return);
  ASSERT_FALSE(f.editor().isVisible());
  const qttest::Section states = qttest::readSection(f.german, "State:MainWindow");
  const auto found = states.find("okButton.text");
  EXPECT_EQ(found == states.end() ? std::nullopt : std::optional<std::string>(found->second), row.stateAfterSave);

  if (row.stateMeanwhile) {
    {
      // The inner block ends the other program's TIniFile before the file is read again.
      TIniFile other(f.german.toStdString());
      other.WriteString("State:MainWindow", "okButton.text", row.stateMeanwhile);
      other.UpdateFile();
    }
    const QByteArray changed = qttest::readAll(f.german);
    // The first undo must refuse with a reason, because the state entry is now "finished|Too long"
    // and not the "fuzzy" that the save wrote. Nothing may be written then, not even the text put
    // back alone.
    EXPECT_NE(f.mode->undo(), QString());
    EXPECT_EQ(qttest::readAll(f.german).toStdString(), changed.toStdString());
  }
  // For a row without a change in between this is the first undo; for the conflict row it is the
  // second, which goes through and removes the other program's mark as well.
  EXPECT_EQ(f.mode->undo(), QString());
  EXPECT_EQ(qttest::readAll(f.german).toStdString(), before.toStdString());
}

INSTANTIATE_TEST_SUITE_P(TranslatorMode, MarkUndo, testing::ValuesIn(kMarkUndos),
                         [](const auto& info) { return std::string(info.param.label); });

// A window whose label has no name and takes its text from tr(), again at
// each language change, as a window built in code does.
class CodeWindow : public QWidget {
 public:
  CodeWindow() : label(new QLabel(this)) {
    setObjectName("CodeWindow");
    retranslate();
  }
  // The context is named outright because the class has no Q_OBJECT macro; a plain tr() would look
  // the text up under QWidget.
  void retranslate() { label->setText(QCoreApplication::translate("CodeWindow", "Hello")); }
  QLabel* label;

 protected:
  void changeEvent(QEvent* event) override {
    // Setting the text again here is what makes a saved translation visible; without it the label
    // would keep the text from the constructor.
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
  }
};

// A tr() text is edited under its context key, in a file that has the
// context's section and in one that lacks it: the save writes the one
// entry (adding the section), and undo puts back the file as it was,
// without a section header left behind.
TEST(TranslatorMode, ATextFromTrIsReachedByItsContextKeyAndEditedThere) {
  // In the second case the file knows another context only, so the label shows the source text
  // "Hello" and the save has to append [Context:CodeWindow] at the end of the file.
  const struct {
    const char* label;
    QByteArray german;
    QByteArray saved;
    QString shown;  // before the edit and after its undo
  } cases[] = {
      {"section there", "[General]\r\nLocale=de\r\n[Context:CodeWindow]\r\nHello=Hallo\r\n",
       "[General]\r\nLocale=de\r\n[Context:CodeWindow]\r\nHello=Servus\r\n", "Hallo"},
      {"new section", "[General]\r\nLocale=de\r\n[Context:Other]\r\nBye=Tschüss\r\n",
       "[General]\r\nLocale=de\r\n[Context:Other]\r\nBye=Tschüss\r\n[Context:CodeWindow]\r\nHello=Servus\r\n",
       "Hello"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    qttest::Folder folder;
    const QString file = folder.write("Deutsch.lg", c.german);
    ml::LanguageSwitcher switcher;
    switcher.setTranslatorMode(true);
    CodeWindow window;
    window.show();
    switcher.setLanguageFile(file);
    // Qt posts the language change to the top-level windows, so the label gets its new text only
    // when events are processed. The same holds after the save and after the undo below.
    QCoreApplication::processEvents();
    ASSERT_EQ(window.label->text(), c.shown);
    auto* mode = switcher.findChild<TranslatorMode*>();
    mode->setCurrentWindow(&window);
    mode->refresh();

    const auto pointed = mode->pointAt(window.label, window.label->rect().center());
    ASSERT_FALSE(pointed.empty());
    EXPECT_EQ(pointed.front().section, "Context:CodeWindow");
    EXPECT_EQ(pointed.front().key, "Hello");

    // The section stands in front of the key here; the entries of the main window are opened by
    // key alone in the other tests.
    ASSERT_TRUE(mode->edit("[Context:CodeWindow] Hello"));
    mode->editor()->translationEdit()->setText("Servus");
    QTest::keyClick(mode->editor()->translationEdit(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(qttest::readAll(file), c.saved);
    EXPECT_EQ(window.label->text(), "Servus");

    EXPECT_EQ(mode->undo(), QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(qttest::readAll(file), c.german);
    EXPECT_EQ(window.label->text(), c.shown);
  }
}

TEST(TranslatorMode, ClickWhilePointingEditsTheTextAndTheProgramDoesNotSeeTheClick) {
  Fixture f;
  f.mode->setPointing(true);
  // The spy counts what the program itself would notice: 0 clicks while pointing, then 1 for the
  // same click with pointing off, which shows that the button works and the mode held the first
  // one back.
  QSignalSpy clicked(f.okButton, &QPushButton::clicked);
  QTest::mouseClick(f.okButton, Qt::LeftButton, {}, f.okButton->rect().center());
  EXPECT_EQ(clicked.count(), 0);
  ASSERT_TRUE(f.editor().isVisible());
  EXPECT_EQ(f.mode->toolWindow()->selectedKey(), "okButton.text");
  EXPECT_EQ(f.editor().translation(), "OK");

  f.mode->setPointing(false);
  f.editor().hide();
  QTest::mouseClick(f.okButton, Qt::LeftButton, {}, f.okButton->rect().center());
  EXPECT_EQ(clicked.count(), 1);
}

// The text is typed but not saved. The window is checked as well as the file, since neither may
// keep a trace of "Prima".
TEST(TranslatorMode, EscapeLeavesTheFileAndTheWindowAsTheyWere) {
  Fixture f;
  ASSERT_TRUE(f.mode->edit("okButton.text"));
  f.type("Prima");
  QTest::keyClick(f.editor().translationEdit(), Qt::Key_Escape);
  EXPECT_FALSE(f.editor().isVisible());
  EXPECT_EQ(qttest::readAll(f.german), kGerman);
  EXPECT_EQ(f.okButton->text(), "OK");
}

TEST(TranslatorMode, FindingsAndFitFollowTheTyping) {
  Fixture f;
  ASSERT_TRUE(f.mode->edit("countLabel.text"));
  // The reference is "%1 files in %2", so %3 in place of %2 is a finding. It must go away while
  // typing, as soon as the placeholders match again, without a save.
  f.type("%1 Dateien in %3");
  EXPECT_TRUE(f.editor().findings().contains("placeholders")) << f.editor().findings().toStdString();
  f.type("%1 Dateien in %2");
  EXPECT_FALSE(f.editor().findings().contains("placeholders")) << f.editor().findings().toStdString();
  // Typing measures, never shows: the label keeps its text.
  EXPECT_EQ(f.countLabel->text(), "%1 Dateien");

  // Goes to another key with the typed text unsaved, which is allowed.
  ASSERT_TRUE(f.mode->edit("nameLabel.text"));
  f.type("Vollstaendiger Name der Person");
  const QRegularExpressionMatch fit =
      QRegularExpression("^needs (\\d+) px, has (\\d+) px$").match(f.editor().fit());
  ASSERT_TRUE(fit.hasMatch()) << f.editor().fit().toStdString();
  EXPECT_GT(fit.captured(1).toInt(), fit.captured(2).toInt());
  // The second number is the width the label has, fixed by the fixture; the first is what the
  // typed text would need.
  EXPECT_EQ(fit.captured(2).toInt(), f.nameLabel->width());
  f.type("Nm");
  EXPECT_EQ(f.editor().fit(), "fits");
  EXPECT_EQ(f.nameLabel->text(), "Name");
}

TEST(TranslatorMode, AFileChangedMeanwhileKeepsTheOtherSidesEdit) {
  Fixture f;
  ASSERT_TRUE(f.mode->edit("okButton.text"));
  {
    // Writes after the editor was opened and before Enter. A save from what was read earlier would
    // wipe out "Vorname", so the save has to work on the file as it is on the disk.
    TIniFile other(f.german.toStdString());
    other.WriteString("MainWindow", "nameLabel.text", "Vorname");
    other.UpdateFile();
  }
  f.type("Gut");
  QTest::keyClick(f.editor().translationEdit(), Qt::Key_Return);
  const qttest::Section section = qttest::readSection(f.german, "MainWindow");
  EXPECT_EQ(section.at("okButton.text"), "Gut");
  EXPECT_EQ(section.at("nameLabel.text"), "Vorname");
  // The window shows the other side's text too, so the save brings in the whole file and not just
  // the edited entry.
  EXPECT_EQ(f.nameLabel->text(), "Vorname");
}

TEST(TranslatorMode, TheListTellsEachKeysStateAndTheProgress) {
  Fixture f;
  f.mode->refresh();
  // okButton.text equals the English text but counts as translated because it is all capitals,
  // while nameLabel.text does not. countLabel.text has lost %2. The title of the tool bar is in
  // neither file and so is missing.
  const std::pair<std::string, EntryState> expected[] = {
      {"actionSave.text", EntryState::Missing},       {"tabs.tabText[0]", EntryState::Missing},
      {"toolBar.windowTitle", EntryState::Missing},   {"expertLabel.text", EntryState::Missing},
      {"sizeCombo.items[0]", EntryState::Untranslated}, {"okButton.text", EntryState::Translated},
      {"nameLabel.text", EntryState::SameAsSource},
      {"countLabel.text", EntryState::HasFindings},    {"tabs.tabText[1]", EntryState::Translated},
  };
  for (const auto& [key, state] : expected) EXPECT_EQ(f.stateOf(key), state) << key;
  QTreeWidget* list = f.mode->toolWindow()->keyList();
  // One row for each text, so keys that are missing from the file are listed too.
  ASSERT_EQ(list->topLevelItemCount(), static_cast<int>(f.mode->texts().size()));
  EXPECT_EQ(list->topLevelItem(0)->text(0), "MainWindow.windowTitle");
  // The window shows 13 texts; 5 of them have no text in the file.
  EXPECT_EQ(f.mode->toolWindow()->findChild<QLabel*>("progressLabel")->text(), "8 of 13 translated");

  // Choosing a row finds its widget, on a tab not shown too.
  f.mode->toolWindow()->selectKey("expertLabel.text");
  EXPECT_EQ(f.tabs->currentIndex(), 1);
  EXPECT_TRUE(f.mode->outline().area().contains(f.expertLabel->mapToGlobal(f.expertLabel->rect().center())));

  // By keyboard alone: from the program to the list, down to a row, Enter
  // edits its key.
  QTest::keyClick(f.okButton, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(f.mode->toolWindow()->isVisible());
  // focusWidget() of the tool window tells which child has its focus even if the window system has
  // not made that window the active one.
  EXPECT_EQ(f.mode->toolWindow()->focusWidget(), list);
  f.mode->toolWindow()->selectKey("tabs.tabText[0]");
  QTest::keyClick(list, Qt::Key_Return);
  ASSERT_TRUE(f.editor().isVisible());
  EXPECT_EQ(f.editor().findChild<QLabel*>("keyValue")->text(), "tabs.tabText[0]");
}

TEST(TranslatorMode, ACutTextIsMarkedInTheList) {
  Fixture f;
  // Set on the label directly, past the file, so the width alone changes the state: the entry in
  // the file is still "Name", which otherwise gives SameAsSource.
  f.nameLabel->setText("Vollständiger Name der Person");
  f.mode->refresh();
  EXPECT_EQ(f.stateOf("nameLabel.text"), EntryState::Cut);
}

TEST(TranslatorMode, ItsOwnTextsFollowTheProgramsLanguage) {
  Fixture f;
  EXPECT_EQ(f.mode->toolWindow()->windowTitle(), "Translator");
  // The file has a title and a locale but no texts, so the tool's Chinese texts cannot come from
  // it.
  const QString chinese = f.folder.write("Chinese.lg", "[General]\r\nTitle=简体中文\r\nLocale=zh_CN\r\n");
  f.switcher.setLanguageFile(chinese);
  EXPECT_EQ(f.mode->toolWindow()->windowTitle(), "翻译工具");
  EXPECT_EQ(f.editor().findChild<QPushButton*>("saveButton")->text(), "保存(&S)");
  // Its findings too.
  ASSERT_TRUE(f.mode->edit("countLabel.text"));
  // Drops %2 of the English reference. The name of the finding stays "placeholders"; its
  // explanation is translated.
  f.type("%1 files");
  EXPECT_EQ(f.editor().findings(), "placeholders: 缺少、多出或改变了参考文字中的占位符");
}

TEST(TranslatorMode, OffUnlessAskedForAndOnFromTheEnvironment) {
  ml::LanguageSwitcher plain;
  EXPECT_FALSE(plain.translatorMode());
  EXPECT_EQ(plain.findChild<TranslatorMode*>(), nullptr);
  // The variable is read when a switcher is constructed. It is unset right after that, so that
  // later tests start without the mode, and the switcher already made keeps it on.
  qputenv(TranslatorMode::kEnvironmentVariable, "1");
  ml::LanguageSwitcher asked;
  qunsetenv(TranslatorMode::kEnvironmentVariable);
  EXPECT_TRUE(asked.translatorMode());
  asked.setTranslatorMode(false);
  // The mode is gone at once, without events being processed in between.
  EXPECT_EQ(asked.findChild<TranslatorMode*>(), nullptr);
}

TEST(TranslatorMode, ASaveAfterTheProgramSwitchedFilesWritesNeither) {
  Fixture f;
  ASSERT_TRUE(f.mode->edit("okButton.text"));
  // The editor is still open for a German entry when the program moves to English. Saving now
  // could put a German text into the English file, so the save has to refuse and leave both alone.
  f.switcher.setLanguageFile(f.english);
  f.type("Gut");
  QTest::keyClick(f.editor().translationEdit(), Qt::Key_Return);
  EXPECT_TRUE(f.editor().findChild<QLabel*>("errorLabel")->text().startsWith("Not saved"));
  EXPECT_EQ(qttest::readAll(f.german), kGerman);
  EXPECT_EQ(qttest::readAll(f.english), kEnglish);
}

TEST(TranslatorMode, AFailedSaveSaysWhyAndLeavesTheFile) {
  Fixture f;
  ASSERT_TRUE(f.mode->edit("okButton.text"));
  QFile::setPermissions(f.german, QFile::ReadOwner);
  f.type("Gut");
  QTest::keyClick(f.editor().translationEdit(), Qt::Key_Return);
  // Made writable again before the checks, so that the file is left in its usual state whatever
  // they find.
  QFile::setPermissions(f.german, QFile::ReadOwner | QFile::WriteOwner);
  // Unlike after a good save the editor stays open, so the typed text is not lost.
  EXPECT_TRUE(f.editor().isVisible());
  EXPECT_TRUE(f.editor().findChild<QLabel*>("errorLabel")->text().contains("Deutsch.lg"));
  EXPECT_EQ(qttest::readAll(f.german), kGerman);
  EXPECT_EQ(f.okButton->text(), "OK");
}

// Keys of the list that are shown, in order.
QStringList shownKeys(QTreeWidget* list) {
  QStringList keys;
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    // The filter hides rows and does not remove them, so topLevelItemCount() stays the same under
    // each filter and the hidden flag has to be asked.
    if (!list->topLevelItem(i)->isHidden()) keys << list->topLevelItem(i)->text(0);
  }
  return keys;
}

TEST(TranslatorModeStates, ASaveMarksTheTextFinishedOrToReviewAndTheListFiltersByMark) {
  Fixture f;
  using Show = ml::translator::ToolWindow::Show;
  ASSERT_TRUE(f.mode->edit("okButton.text"));
  f.editor().findChild<QCheckBox*>("reviewCheck")->setChecked(true);
  f.type("Gut");
  QTest::keyClick(f.editor().translationEdit(), Qt::Key_Return);
  ASSERT_TRUE(f.mode->edit("nameLabel.text"));
  // The box was ticked for okButton.text just before; it must follow the text being opened and not
  // keep its last setting.
  EXPECT_FALSE(f.editor().findChild<QCheckBox*>("reviewCheck")->isChecked());
  f.type("Vorname");
  QTest::keyClick(f.editor().translationEdit(), Qt::Key_Return);

  // The file keeps the mark as the translators' tools read it: "to review"
  // is a state entry, "finished" a translated text's default.
  const qttest::Section states = qttest::readSection(f.german, "State:MainWindow");
  EXPECT_EQ(states.at("okButton.text"), "fuzzy");
  EXPECT_EQ(states.count("nameLabel.text"), 0u);
  f.mode->setMarks(ml::translator::marksInTheFile());  // read anew

  QTreeWidget* list = f.mode->toolWindow()->keyList();
  f.mode->toolWindow()->setShown(Show::NeedingReview);
  EXPECT_EQ(shownKeys(list), QStringList{"okButton.text"});
  f.mode->toolWindow()->setShown(Show::Finished);
  const QStringList finished = shownKeys(list);
  EXPECT_TRUE(finished.contains("nameLabel.text") && finished.contains("tabs.tabText[1]"));
  EXPECT_FALSE(finished.contains("okButton.text") || finished.contains("actionSave.text"));
  // Needing work and needing review are separate: okButton.text is to review and not in this list,
  // while countLabel.text is in it for its finding though it has a translation.
  f.mode->toolWindow()->setShown(Show::NeedingWork);
  const QStringList work = shownKeys(list);
  EXPECT_TRUE(work.contains("actionSave.text") && work.contains("countLabel.text"));
  EXPECT_FALSE(work.contains("okButton.text") || work.contains("tabs.tabText[1]"));
  f.mode->toolWindow()->setShown(Show::All);
  EXPECT_EQ(shownKeys(list).size(), list->topLevelItemCount());

  // The mark shows in the editor again, and Ctrl+Shift+K finds it from the program.
  f.mode->toolWindow()->selectKey("nameLabel.text");
  // The key goes to the program's window, not to the tool window. okButton.text is the one text to
  // review, so there is one place to land, although the list has nameLabel.text selected.
  QTest::keyClick(f.okButton, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(f.editor().isVisible());
  EXPECT_EQ(f.editor().findChild<QLabel*>("keyValue")->text(), "okButton.text");
  EXPECT_TRUE(f.editor().findChild<QCheckBox*>("reviewCheck")->isChecked());
}

TEST(TranslatorModeStates, CtrlShiftJGoesToTheNextTextNeedingWorkAndCtrlEnterSavesAndGoesOn) {
  Fixture f;
  f.mode->refresh();
  // The texts needing work, in the list's order.
  QStringList work;
  for (std::size_t i = 0; i < f.mode->texts().size(); ++i) {
    const QString key = ml::translator::keyLabel(f.mode->texts()[i]);
    // texts() and reviews() run in parallel, index by index. A key that occurs more than once is
    // taken once, so that work[1] and work[2] are different keys.
    if (f.mode->reviews()[i].state != EntryState::Translated && !work.contains(key)) work << key;
  }
  // Three are needed: the row to start from, the one Ctrl+Shift+J goes to, and the one reached
  // after the save.
  ASSERT_GE(work.size(), 3);
  f.mode->toolWindow()->selectKey(work[0]);
  QTest::keyClick(f.okButton, Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(f.editor().isVisible());
  const auto keyShown = [&] { return f.editor().findChild<QLabel*>("keyValue")->text(); };
  EXPECT_EQ(keyShown(), work[1]);
  f.type("Erledigt");
  QTest::keyClick(f.editor().translationEdit(), Qt::Key_Return, Qt::ControlModifier);
  // Pending events are processed before the test looks at where the editor has gone.
  QCoreApplication::processEvents();
  ASSERT_TRUE(f.editor().isVisible());
  EXPECT_EQ(keyShown(), work[2]);
  bool saved = false;
  // Searched again by key, because the save may have changed the lists. The translation is an
  // optional, so a missing entry compares unequal and leaves saved false.
  for (std::size_t i = 0; i < f.mode->texts().size(); ++i) {
    if (ml::translator::keyLabel(f.mode->texts()[i]) == work[1]) {
      saved = f.mode->reviews()[i].translation == std::optional<std::string>("Erledigt");
    }
  }
  EXPECT_TRUE(saved) << work[1].toStdString();
}

TEST(TranslatorModeStates, AnIgnoreCommentKeepsATextTheSameAsItsSourceTranslated) {
  Fixture f;
  EXPECT_EQ(f.stateOf("nameLabel.text"), EntryState::SameAsSource);
  QByteArray silenced = kGerman;
  // The comment is first put above okButton.text, the line before nameLabel.text, to show that it
  // reaches no further than the entry directly below it.
  silenced.replace("okButton.text=OK\r\n", "; lgtool: ignore same-text\r\nokButton.text=OK\r\n");
  f.folder.write("Deutsch.lg", silenced);
  f.mode->refresh();
  EXPECT_EQ(f.stateOf("nameLabel.text"), EntryState::SameAsSource) << "only the entry below the comment";
  silenced.replace("nameLabel.text=Name\r\n", "; lgtool: ignore same-text\r\nnameLabel.text=Name\r\n");
  f.folder.write("Deutsch.lg", silenced);
  f.mode->refresh();
  EXPECT_EQ(f.stateOf("nameLabel.text"), EntryState::Translated);
}

TEST(TranslatorModePictures, APicturePerKeyWithItsWidgetOutlinedAndAnIndex) {
  Fixture f;
  const QString folder = f.folder.path("pictures");
  EXPECT_TRUE(f.mode->writePictures(folder).contains("index.tsv"));
  // The empty parts skipped are those between lines, such as the one after the last line end.
  // Empty columns are kept by the split below, so a key without a picture still has its four
  // columns.
  const QStringList lines = QString::fromUtf8(qttest::readAll(folder + "/index.tsv")).split('\n', Qt::SkipEmptyParts);
  ASSERT_GT(lines.size(), 1);
  EXPECT_EQ(lines[0], "key\tsection\tpicture\ttext");
  std::map<QString, QString> pictureOf;
  for (const QString& line : lines.mid(1)) {
    const QStringList columns = line.split('\t');
    ASSERT_EQ(columns.size(), 4) << line.toStdString();
    pictureOf[columns[0]] = columns[2];
  }
  // A closed menu's item has no picture; the button has one, outlined in red.
  EXPECT_EQ(pictureOf.at("actionOpen.text"), "");
  const QImage button(folder + "/" + pictureOf.at("okButton.text"));
  ASSERT_FALSE(button.isNull());
  // The picture shows the whole window, so that the translator sees where the text stands, and not
  // just the widget.
  EXPECT_EQ(button.size(), f.window.size() * button.devicePixelRatio());
  // Two pixels left of and above the button, where the outline runs. With the button at (9, 30)
  // and 24 high, the corner is (7, 28) and the pixel looked at below is (7, 40), halfway down the
  // left side.
  const QPoint corner = f.okButton->mapTo(&f.window, QPoint(0, 0)) - QPoint(2, 2);
  const QColor edge = button.pixelColor(corner + QPoint(0, f.okButton->height() / 2));
  // Wide limits instead of one exact red, so that the shade of the outline may change a little.
  EXPECT_GT(edge.red(), 150);
  EXPECT_LT(edge.green(), 80);
  const QImage label(folder + "/" + pictureOf.at("nameLabel.text"));
  // The same pixel beside the button in the label's picture: the outline must have moved to the
  // label and not be left over from the picture before.
  EXPECT_NE(label.pixelColor(corner + QPoint(0, f.okButton->height() / 2)), edge) << "each picture its own outline";
}

}  // namespace
