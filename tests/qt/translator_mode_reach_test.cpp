// The translator mode reaches each text by its own key: a tree's cells and
// column headers, a table's cells and headers, a status bar message by the
// tr() text it came from, a message box built from [Strings] by those
// [Strings] keys. And a save or an undo that meets another program's edit
// of the same entry asks, showing both texts, and loses neither.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>

#include "inifiles.h"
#include "ml_languageswitcher.h"
#include "order_window.h"
#include "qt_test_files.h"
#include "translator_mode/entry_editor.h"
#include "translator_mode/tool_window.h"
#include "translator_mode/translator_mode.h"

namespace {

using ml::translator::TranslatorMode;

// Shows windows whose texts come from a language file in a temporary folder, then goes a
// translator's way: pointAt() turns a position into a key, edit() opens a key, Enter saves and
// undo() takes the save back. Reach does this on the small ReachWindow with this German file,
// Orders on the example's OrderWindow with a copy of a shipped file. After a save the tests look
// at both the file and the widget, and several compare the whole file with this text, one entry
// replaced, so that a stray section or another changed line would show.
const QByteArray kGerman =
    "[General]\r\nTitle=Deutsch\r\nLocale=de\r\nEscapes=1\r\n"
    "[Strings]\r\nmessageText=Alles gespeichert.\r\n"
    "files[one]=%n Datei\r\nfiles[other]=%n Dateien\r\n"
    "[Context:ReachWindow]\r\nReady=Bereit\r\n%1 of %2 done=%1 von %2 fertig\r\n"
    "[ReachWindow]\r\n"
    "tree.headerText[0]=Produkt\r\ntree.headerText[1]=Preis\r\n"
    "tree.items[0]=Espresso\r\ntree.items[1]=2,40\r\ntree.items[2]=Tee\r\ntree.items[3]=1,80\r\n"
    "table.horizontalHeaderText[0]=Tag\r\ntable.horizontalHeaderText[1]=Stunden\r\n"
    "table.items[0]=Montag\r\ntable.items[1]=8\r\ntable.items[2]=Dienstag\r\ntable.items[3]=6\r\n"
    "noteLabel.text=Erste Zeile\\nZweite Zeile\r\n";

// A window with a tree, a table and a status bar message from tr(); the
// program's message box from [Strings].
class ReachWindow : public QMainWindow {
 public:
  // The object names tie the widgets to the file: "ReachWindow" is the section, and "tree",
  // "table" and "noteLabel" begin its keys. doneLabel and filesLabel have no name, so no key of
  // that section fits them. retranslate() comes last because it writes to doneLabel.
  ReachWindow() : tree(new QTreeWidget), table(new QTableWidget(2, 2)) {
    setObjectName("ReachWindow");
    tree->setObjectName("tree");
    tree->setColumnCount(2);
    tree->setHeaderLabels({"Product", "Price"});
    tree->addTopLevelItem(new QTreeWidgetItem({"Espresso", "2.40"}));
    tree->addTopLevelItem(new QTreeWidgetItem({"Tea", "1.80"}));
    table->setObjectName("table");
    table->setHorizontalHeaderLabels({"Day", "Hours"});
    for (int i = 0; i < 4; ++i) table->setItem(i / 2, i % 2, new QTableWidgetItem(QString::number(i)));
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(tree);
    layout->addWidget(table);
    noteLabel = new QLabel("First line\nSecond line");
    noteLabel->setObjectName("noteLabel");
    layout->addWidget(noteLabel);
    doneLabel = new QLabel;  // made with arg(), no name
    layout->addWidget(doneLabel);
    filesLabel = new QLabel;  // a plural free string, no name
    layout->addWidget(filesLabel);
    setCentralWidget(central);
    retranslate();
  }
  void retranslate() {
    statusBar()->showMessage(QCoreApplication::translate("ReachWindow", "Ready"));
    // The first arg() fills %1 and the second %2, so the German pattern "%1 von %2 fertig" becomes
    // "3 von 7 fertig".
    doneLabel->setText(QCoreApplication::translate("ReachWindow", "%1 of %2 done").arg(3).arg(7));
  }
  QTreeWidget* tree;
  QTableWidget* table;
  QLabel* noteLabel;
  QLabel* doneLabel;
  QLabel* filesLabel;

 protected:
  // Qt sends LanguageChange when a translator is installed or removed. What translate() returned
  // earlier is a plain string, so the texts have to be asked for again here to follow a new file
  // or a saved edit.
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QMainWindow::changeEvent(event);
  }
};

struct Reach {
  // The window is already built when this body runs, with its source texts. The mode goes on
  // before the file is loaded, so the tr() texts asked for again on the language change, and the
  // text() call for filesLabel, happen while it is on. The refresh comes last, with the window
  // shown and laid out.
  Reach() {
    file = folder.write("Deutsch.lg", kGerman);
    switcher.setTranslatorMode(true);
    mode = switcher.findChild<TranslatorMode*>();
    switcher.setLanguageFile(file);
    window.resize(400, 500);
    window.filesLabel->setText(switcher.text("files", 3, "%n files"));
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    mode->setCurrentWindow(&window);
    mode->refresh();
  }
  // Takes the first of the texts found at pos. Where nothing is found the result is an empty
  // string, so a miss fails the caller's comparison instead of reading from an empty list.
  std::string keyAt(QWidget* widget, QPoint pos) {
    const auto texts = mode->pointAt(widget, pos);
    return texts.empty() ? std::string() : ml::translator::keyLabel(texts.front()).toStdString();
  }
  void type(const QString& text) {
    mode->editor()->translationEdit()->setText(text);
    QTest::keyClick(mode->editor()->translationEdit(), Qt::Key_Return);
  }
  QString error() const { return mode->editor()->findChild<QLabel*>("errorLabel")->text(); }
  // A second TIniFile on the same path shares no state with the mode, as another process would
  // not; UpdateFile() is what puts the change on disk.
  void writeAsAnotherProgram(const std::string& section, const std::string& key, const std::string& value) {
    TIniFile other(file.toStdString());
    other.WriteString(section, key, value);
    other.UpdateFile();
  }

  qttest::Folder folder;
  QString file;
  ml::LanguageSwitcher switcher;
  ReachWindow window;
  TranslatorMode* mode = nullptr;
};

QPoint headerPoint(QHeaderView* header, int section) {
  return QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
}

struct ReachRow {
  const char* label;
  // A function and not a point, because the positions are known once the window is laid out, long
  // after this table is built.
  std::function<std::pair<QWidget*, QPoint>(ReachWindow&)> where;
  std::string key;
};

const ReachRow kReach[] = {
    {"TreeCell",
     [](ReachWindow& w) {
       QTreeWidget* t = w.tree;
       // The item's rectangle spans the row, so half the second column's start is added to its
       // middle. With a row from 0 to 200 and the column starting at 100, x is 100 + 50 = 150,
       // inside that column. Cells count row by row: row 1, column 1 of two columns is 1 * 2 + 1 =
       // 3.
       return std::pair<QWidget*, QPoint>(t->viewport(), t->visualItemRect(t->topLevelItem(1)).center() +
                                                             QPoint(t->columnViewportPosition(1) / 2, 0));
     },
     "tree.items[3]"},
    {"TreeFirstColumn",
     [](ReachWindow& w) {
       QTreeWidget* t = w.tree;
       const QRect row = t->visualItemRect(t->topLevelItem(1));
       return std::pair<QWidget*, QPoint>(t->viewport(), QPoint(t->columnWidth(0) / 2, row.center().y()));
     },
     "tree.items[2]"},
    {"TreeHeader",
     [](ReachWindow& w) {
       return std::pair<QWidget*, QPoint>(w.tree->header()->viewport(), headerPoint(w.tree->header(), 1));
     },
     "tree.headerText[1]"},
    {"TableCell",
     [](ReachWindow& w) {
       QTableWidget* t = w.table;
       return std::pair<QWidget*, QPoint>(t->viewport(), t->visualItemRect(t->item(1, 0)).center());
     },
     "table.items[2]"},
    {"TableHeader",
     [](ReachWindow& w) {
       QHeaderView* h = w.table->horizontalHeader();
       return std::pair<QWidget*, QPoint>(h->viewport(), headerPoint(h, 1));
     },
     "table.horizontalHeaderText[1]"},
    {"StatusMessage",
     [](ReachWindow& w) {
       // The status bar paints its message itself, at its left, with no label to point at; 20
       // pixels in is over the text.
       return std::pair<QWidget*, QPoint>(w.statusBar(), QPoint(20, w.statusBar()->height() / 2));
     },
     "[Context:ReachWindow] Ready"},
};

// The plain tests below use the name TranslatorModeReachEdit because GoogleTest does not let TEST
// and TEST_P share a suite name.
class TranslatorModeReach : public testing::TestWithParam<ReachRow> {};

TEST_P(TranslatorModeReach, PointingNamesTheTextsOwnKey) {
  Reach f;
  const auto [widget, pos] = GetParam().where(f.window);
  EXPECT_EQ(f.keyAt(widget, pos), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(TranslatorMode, TranslatorModeReach, testing::ValuesIn(kReach),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(TranslatorModeReachEdit, AStatusMessageIsSavedUnderItsTrTextAndShows) {
  Reach f;
  ASSERT_TRUE(f.mode->edit("[Context:ReachWindow] Ready"));
  f.type("Fertig");
  QCoreApplication::processEvents();
  EXPECT_EQ(qttest::readSection(f.file, "Context:ReachWindow").at("Ready"), "Fertig");
  EXPECT_EQ(f.window.statusBar()->currentMessage(), "Fertig");
}

TEST(TranslatorModeReachEdit, AMessageBoxFromStringsIsSavedUnderItsStringsKey) {
  Reach f;
  QMessageBox box(&f.window);
  box.setText(f.switcher.text("messageText", "All saved."));
  QByteArray after;
  QString shown;
  // exec() blocks until the box is closed, so the steps wait in a timer that fires inside its
  // event loop.
  QTimer::singleShot(0, &box, [&] {
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    EXPECT_EQ(f.keyAt(label, label->rect().center()), "[Strings] messageText");
    // An if and not an ASSERT: leaving the lambda early would skip done() below, and exec() would
    // not return.
    if (f.mode->edit("[Strings] messageText")) f.type("Gespeichert.");
    EXPECT_EQ(f.keyAt(label, label->rect().center()), "[Strings] messageText") << "the box is not built again";
    after = qttest::readAll(f.file);
    shown = box.text();
    box.done(0);
  });
  box.exec();
  QByteArray expected = kGerman;
  expected.replace("messageText=Alles gespeichert.", "messageText=Gespeichert.");
  EXPECT_EQ(after, expected) << "no section of its own for the box";
  EXPECT_EQ(shown, "Gespeichert.");
  // An empty answer from undo() means that it went through. It restores the file and also the
  // box's text, though the box is closed by now.
  EXPECT_EQ(f.mode->undo(), QString());
  EXPECT_EQ(qttest::readAll(f.file), kGerman);
  EXPECT_EQ(box.text(), "Alles gespeichert.");
}

TEST(TranslatorModeReachEdit, AnotherProgramsEditOfTheSameEntryIsShownAndKeptUntilTheTranslatorChooses) {
  Reach f;
  ASSERT_TRUE(f.mode->edit("tree.headerText[0]"));
  // Written after the editor has opened on "Produkt", so when Enter comes the file no longer holds
  // the text the translator started from.
  f.writeAsAnotherProgram("ReachWindow", "tree.headerText[0]", "Ware");
  f.type("Artikel");
  // Asked, both texts shown; theirs is still in the file.
  EXPECT_TRUE(f.mode->editor()->isVisible());
  EXPECT_TRUE(f.error().contains("Ware")) << f.error().toStdString();
  EXPECT_EQ(f.mode->editor()->findChild<QLabel*>("currentValue")->text(), "\u201cWare\u201d");
  EXPECT_EQ(qttest::readSection(f.file, "ReachWindow").at("tree.headerText[0]"), "Ware");
  // Enter again: the translator chose theirs over it.
  QTest::keyClick(f.mode->editor()->translationEdit(), Qt::Key_Return);
  EXPECT_FALSE(f.mode->editor()->isVisible());
  EXPECT_EQ(qttest::readSection(f.file, "ReachWindow").at("tree.headerText[0]"), "Artikel");
  EXPECT_EQ(f.window.tree->headerItem()->text(0), "Artikel");
}

TEST(TranslatorModeReachEdit, UndoOverAnotherProgramsLaterEditAsksAndKeepsIt) {
  Reach f;
  ASSERT_TRUE(f.mode->edit("tree.headerText[0]"));
  f.type("Artikel");
  ASSERT_EQ(qttest::readSection(f.file, "ReachWindow").at("tree.headerText[0]"), "Artikel");
  f.writeAsAnotherProgram("ReachWindow", "tree.headerText[0]", "Ware");

  // A text in the answer is the question: it names what the file holds now and what undo would put
  // back, and the file stays as it is until the second call.
  const QString said = f.mode->undo();
  EXPECT_TRUE(said.contains("Ware") && said.contains("Produkt")) << said.toStdString();
  EXPECT_EQ(qttest::readSection(f.file, "ReachWindow").at("tree.headerText[0]"), "Ware");
  // The window shows a text of the window or the file, never one of neither.
  const QString header = f.window.tree->headerItem()->text(0);
  EXPECT_TRUE(header == "Artikel" || header == "Ware") << header.toStdString();

  // Undo again: the translator chose to put the old text back over it.
  EXPECT_EQ(f.mode->undo(), QString());
  EXPECT_EQ(qttest::readAll(f.file).count("tree.headerText[0]=Produkt"), 1);
  EXPECT_EQ(f.window.tree->headerItem()->text(0), "Produkt");
}

TEST(TranslatorModeReachEdit, ATextWithLineBreaksIsTypedInAMultiLineFieldAndCtrlEnterSaves) {
  Reach f;
  ASSERT_TRUE(f.mode->edit("noteLabel.text"));
  QPlainTextEdit* lines = f.mode->editor()->multiLineEdit();
  ASSERT_TRUE(lines->isVisible());
  EXPECT_EQ(lines->toPlainText(), "Erste Zeile\nZweite Zeile");
  lines->clear();
  QTest::keyClicks(lines, "Oben");
  QTest::keyClick(lines, Qt::Key_Return);  // a line break, no save
  QTest::keyClicks(lines, "Unten");
  EXPECT_TRUE(f.mode->editor()->isVisible());
  QTest::keyClick(lines, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_FALSE(f.mode->editor()->isVisible());
  QByteArray expected = kGerman;
  expected.replace("noteLabel.text=Erste Zeile\\nZweite Zeile", "noteLabel.text=Oben\\nUnten");
  EXPECT_EQ(qttest::readAll(f.file), expected);
  EXPECT_EQ(f.window.noteLabel->text(), "Oben\nUnten");
}

TEST(TranslatorModeReachEdit, ATextMadeWithArgIsReachedByItsPatternAndEditedAsIt) {
  Reach f;
  QLabel* done = f.window.doneLabel;
  ASSERT_EQ(done->text(), "3 von 7 fertig");
  // The label holds the finished text, 3 and 7 included, and still has to lead to the pattern; a
  // key made from the shown text would not be in the file.
  EXPECT_EQ(f.keyAt(done, done->rect().center()), "[Context:ReachWindow] %1 of %2 done");
  ASSERT_TRUE(f.mode->edit("[Context:ReachWindow] %1 of %2 done"));
  EXPECT_EQ(f.mode->editor()->translation(), "%1 von %2 fertig");
  f.type("%1 aus %2 erledigt");
  QCoreApplication::processEvents();
  EXPECT_EQ(qttest::readSection(f.file, "Context:ReachWindow").at("%1 of %2 done"), "%1 aus %2 erledigt");
  EXPECT_EQ(done->text(), "3 aus 7 erledigt");
}

TEST(TranslatorModeReachEdit, APluralFreeStringHasAFieldPerCategoryWithItsNumber) {
  Reach f;
  QLabel* files = f.window.filesLabel;
  ASSERT_EQ(files->text(), "3 Dateien");
  EXPECT_EQ(f.keyAt(files, files->rect().center()), "[Strings] files");
  ASSERT_TRUE(f.mode->edit("[Strings] files"));
  const QList<QLineEdit*> fields = f.mode->editor()->pluralEdits();
  ASSERT_EQ(fields.size(), 2);  // German: one, other
  auto* form = f.mode->editor()->findChild<QWidget*>("pluralFields");
  QStringList captions;
  for (auto* label : form->findChildren<QLabel*>()) captions << label->text();
  EXPECT_TRUE(captions.contains("one (1)") && captions.contains("other (3)")) << captions.join("|").toStdString();
  EXPECT_EQ(fields[1]->text(), "%n Dateien");
  // 3 falls under "other" in German, so this is the variant the label shows; the "one" field is
  // left alone and its line in the file has to stay as it was.
  fields[1]->setText("%n Akten");
  QTest::keyClick(fields[1], Qt::Key_Return);
  QByteArray expected = kGerman;
  expected.replace("files[other]=%n Dateien", "files[other]=%n Akten");
  EXPECT_EQ(qttest::readAll(f.file), expected) << "only the changed variant";
  // ReachWindow::retranslate() does not touch filesLabel, so the new text reaches it without the
  // window's help, with the 3 filled in again.
  EXPECT_EQ(files->text(), "3 Akten");
  EXPECT_EQ(f.mode->undo(), QString());
  EXPECT_EQ(qttest::readAll(f.file), kGerman);
}

// The example built with tr() in the mode, on a copy of its language file.
struct Orders {
  explicit Orders(const QByteArray& bytes) {
    file = folder.write("Orders.lg", bytes);
    switcher.setTranslatorMode(true);
    switcher.setLanguageFile(file);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    mode = switcher.findChild<TranslatorMode*>();
    mode->setCurrentWindow(&window);
    mode->refresh();
  }
  QLabel* selection() const { return window.statusBar()->findChild<QLabel*>(); }
  // The key pointing at the selection's count names, and its number.
  std::pair<std::string, std::int64_t> selectionKey() {
    const auto pointed = mode->pointAt(selection(), selection()->rect().center());
    if (pointed.empty()) return {};
    return {ml::translator::keyLabel(pointed.front()).toStdString(), pointed.front().number};
  }

  qttest::Folder folder;
  QString file;
  OrderWindow window;
  ml::LanguageSwitcher switcher;
  TranslatorMode* mode = nullptr;
};

const QString kOrderLanguages = QStringLiteral(ORVO_SOURCE_DIR "/examples/tr_widgets_demo/languages/");
// The number is the count the plural was asked with. It has to be 2 even in Arabic, whose text for
// two has no digit to read it from.
const std::pair<std::string, std::int64_t> kSelectionKey{"[Context:OrderWindow] %n order(s) selected", 2};

// In Arabic (six plural categories).
TEST(TranslatorModeReachEdit, ATrPluralAndAModelsHeaderAreReachedInTheOrderWindow) {
  const QByteArray arabic = qttest::readAll(kOrderLanguages + "Arabic.lg");
  Orders f(arabic);
  // Two orders are selected: "two" of Arabic's categories, no digit shown.
  ASSERT_EQ(f.selection()->text(), "طلبان محددان");
  EXPECT_EQ(f.selectionKey(), kSelectionKey);
  ASSERT_TRUE(f.mode->edit("[Context:OrderWindow] %n order(s) selected"));
  const QList<QLineEdit*> fields = f.mode->editor()->pluralEdits();
  ASSERT_EQ(fields.size(), 6);
  // With the categories in the order zero, one, two, few, many, other, index 2 is "two", the one
  // in use for two orders.
  EXPECT_EQ(fields[2]->text(), "طلبان محددان");
  fields[2]->setText("تم تحديد طلبين");
  QTest::keyClick(fields[2], Qt::Key_Return, Qt::ControlModifier);
  QByteArray expected = arabic;
  expected.replace("%n order(s) selected[two]=طلبان محددان", "%n order(s) selected[two]=تم تحديد طلبين");
  EXPECT_EQ(qttest::readAll(f.file), expected);
  QCoreApplication::processEvents();
  EXPECT_EQ(f.selection()->text(), "تم تحديد طلبين");

  // A column header of a view over a model, by the tr() text it came from.
  QHeaderView* header = f.window.findChild<QTableView*>()->horizontalHeader();
  const auto headerText = f.mode->pointAt(header->viewport(), headerPoint(header, 0));
  ASSERT_FALSE(headerText.empty());
  EXPECT_EQ(ml::translator::keyLabel(headerText.front()), "[Context:OrderWindow] Customer");

  // The question it shows is in its list too, for the keyboard.
  f.window.deleteQuestion()->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window.deleteQuestion()));
  f.mode->refresh();
  QStringList keys;
  for (const auto& text : f.mode->texts()) keys << ml::translator::keyLabel(text);
  EXPECT_TRUE(keys.contains("[Context:OrderWindow] Delete the selected orders?")) << keys.join("|").toStdString();
  f.window.deleteQuestion()->hide();
}

TEST(TranslatorModeReachEdit, AnUntranslatedTrPluralIsReachedByTheSourceItShows) {
  QByteArray chinese = qttest::readAll(kOrderLanguages + "Chinese.lg");
  // The semicolon turns the entry into a comment line, so the file has no translation for it and
  // the window shows the source with 2 in place of %n. Chinese has the one category "other", so
  // this single line is the whole plural.
  chinese.replace("%n order(s) selected[other]=", "; untranslated: ");
  Orders f(chinese);
  ASSERT_EQ(f.selection()->text(), "2 order(s) selected");
  EXPECT_EQ(f.selectionKey(), kSelectionKey);
}

}  // namespace
