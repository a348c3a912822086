// One row per text path of the default rules: each path is written by the
// writer under the key the switch reads, applied from a file, and written
// back as applied.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QDateTimeEdit>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolBox>
#include <QTreeWidget>
#include <QWizard>
#include <QWizardPage>
#include <functional>
#include <memory>

#include "ml_languagefile.h"
#include "qt_test_files.h"

namespace {

// Makes the object named "obj" under the window (or picks the window) and
// gives the path's text the value; read gives it back. A shortcut's texts
// are key sequences.
struct PathRow {
  // Also becomes the last part of the gtest name, so it must be unique in the table and hold only
  // letters, digits or underscores; gtest refuses a duplicate or other characters when the tests
  // are registered.
  const char* label;
  // The part of the key after the object's name. An index in brackets counts from 0, so "items[1]"
  // on "obj" gives the key "obj.items[1]".
  const char* path;
  // Gives back a plain pointer that nobody may delete: the object is the window itself or has the
  // window as its parent and dies with it.
  std::function<QObject*(QWidget* window)> make;
  // Used only for the original text, in SetUp. The translated text has to arrive through the
  // language file, or the test would prove nothing about applying.
  std::function<void(QObject*, const QString&)> set;
  std::function<QString(QObject*)> get;
  // A row that gives only the five values before this keeps both default texts; the shortcut rows
  // replace them, because free text is no key sequence.
  const char* original = "Original text";
  // UTF-8 bytes with a Latin umlaut and Chinese characters, so a step that went through a one-byte
  // encoding would lose part of the text and fail the comparison.
  const char* translated = "Übersetzt 译文";
};

// Each instance has the signature that PathRow::make and property() take, which is why it returns
// QObject* and not W*. W needs a constructor that takes just the parent widget. The name "obj" is
// the one key() puts before the path.
template <class W>
QObject* child(QWidget* window) {
  auto* w = new W(window);
  w->setObjectName("obj");
  return w;
}
// An unchecked cast: W must be the class the row's make function created, or a base of it. A row
// that pairs the wrong two compiles all the same and has undefined behaviour.
template <class W>
W* as(QObject* o) {
  return static_cast<W*>(o);
}

// Lists of three entries, so index 1 is one in the middle.
QObject* combo(QWidget* window) {
  auto* w = as<QComboBox>(child<QComboBox>(window));
  w->addItems({"a", "b", "c"});
  return w;
}
QObject* list(QWidget* window) {
  auto* w = as<QListWidget>(child<QListWidget>(window));
  w->addItems({"a", "b", "c"});
  return w;
}
QObject* tabs(QWidget* window) {
  auto* w = as<QTabWidget>(child<QTabWidget>(window));
  // The pages are made without a parent; addTab takes them into the tab widget, so they are
  // destroyed along with the window.
  for (const char* t : {"a", "b", "c"}) w->addTab(new QWidget, t);
  return w;
}
QObject* toolBox(QWidget* window) {
  auto* w = as<QToolBox>(child<QToolBox>(window));
  for (const char* t : {"a", "b", "c"}) w->addItem(new QWidget, t);
  return w;
}
QObject* tree(QWidget* window) {
  auto* w = as<QTreeWidget>(child<QTreeWidget>(window));
  // Three labels also widen the tree to three columns, so header column 1 exists for the rows that
  // set its text or roles. This tree has no items, so treeChild() must not be used on it.
  w->setHeaderLabels({"a", "b", "c"});
  return w;
}
// Two columns; items as drawn: "top" (0), its child (1), "next" (2). So
// items[3] is the child's second column.
QObject* treeWithItems(QWidget* window) {
  // Items are numbered by cell, row by row: the child is row 1 and its second column is 1, so with
  // two columns its index is 1 * 2 + 1 = 3. The child counts before "next" although nothing here
  // expands "top".
  auto* w = as<QTreeWidget>(child<QTreeWidget>(window));
  w->setColumnCount(2);
  // Passing the tree or another item as the parent both inserts the new item and gives it an
  // owner, so the pointers need not be kept. The order of these lines is the order of the items.
  auto* top = new QTreeWidgetItem(w, QStringList{"top", "top 2"});
  new QTreeWidgetItem(top, QStringList{"child", "child 2"});
  new QTreeWidgetItem(w, QStringList{"next", "next 2"});
  return w;
}
// Works only on what treeWithItems() makes; in a tree without items topLevelItem(0) is null.
QTreeWidgetItem* treeChild(QObject* o) { return as<QTreeWidget>(o)->topLevelItem(0)->child(0); }
QObject* table(QWidget* window) {
  auto* w = as<QTableWidget>(child<QTableWidget>(window));
  // The counts come first: header labels are set only for columns and rows that exist, and setItem
  // needs a cell within the table.
  w->setColumnCount(3);
  w->setRowCount(3);
  w->setHorizontalHeaderLabels({"a", "b", "c"});
  w->setVerticalHeaderLabels({"a", "b", "c"});
  // The one cell with an item; all others have none. Its index, counted row by row over three
  // columns, is 1 * 3 + 2 = 5, the number in the tableItem rows of the table below. Changing the
  // column count or the cell changes that number.
  w->setItem(1, 2, new QTableWidgetItem("cell"));
  return w;
}
// The row that uses this reads index 1 of the button texts, which is the value of
// QWizard::NextButton.
QObject* wizard(QWidget* window) {
  auto* w = as<QWizard>(child<QWizard>(window));
  w->setWindowFlags(Qt::Widget);  // a part of the window, not a dialog of its own
  return w;
}
QObject* action(QWidget* window) {
  // The parent owns the action, and addAction below also lists it among the window's own actions;
  // the two are separate things in Qt.
  auto* a = new QAction(window);
  a->setObjectName("obj");
  // Gives the action a text in the rows that test another property; the ActionText row overwrites
  // it in SetUp.
  a->setText("Action text");
  window->addAction(a);
  return a;
}
// For a path of the window itself: key() sees that the object is the window and uses the name
// "Window" instead of "obj".
QObject* theWindow(QWidget* window) { return window; }

// Setter and Getter are deduced because many of these members are inherited: &QPushButton::setText
// is a pointer to a member of QAbstractButton, which can still be called on a W. An overloaded
// setter or getter cannot be deduced and needs a row written out with lambdas.
template <class W, class Setter, class Getter>
PathRow property(const char* label, const char* path, QObject* (*make)(QWidget*), Setter set, Getter get) {
  return {label, path, make, [set](QObject* o, const QString& t) { (as<W>(o)->*set)(t); },
          [get](QObject* o) { return (as<W>(o)->*get)(); }};
}

// Texts are read and written as PortableText, which does not vary with platform or language, so
// the text read back can be compared with the one in the file character by character.
template <class W>
PathRow shortcut(const char* label, QObject* (*make)(QWidget*)) {
  return {label,
          "shortcut",
          make,
          [](QObject* o, const QString& t) {
            as<W>(o)->setShortcut(QKeySequence::fromString(t, QKeySequence::PortableText));
          },
          [](QObject* o) { return as<W>(o)->shortcut().toString(QKeySequence::PortableText); },
          "Ctrl+Shift+O",
          "Ctrl+Ü"};
}

// The text of one item role: of list item 1, tree header column 1, the
// tree's child item column 1, table cell (1, 2) and table header section 1.
template <int Role>
PathRow listItem(const char* label, const char* path) {
  // Role is a template argument, so the lambdas capture nothing. Entry 1 is there because list()
  // fills in three.
  return {label, path, list, [](QObject* o, const QString& t) { as<QListWidget>(o)->item(1)->setData(Role, t); },
          [](QObject* o) { return as<QListWidget>(o)->item(1)->data(Role).toString(); }};
}
template <int Role>
PathRow treeHeader(const char* label, const char* path) {
  // The header is itself an item of the tree, and its column 1 is the section the paths call [1].
  return {label, path, tree,
          [](QObject* o, const QString& t) { as<QTreeWidget>(o)->headerItem()->setData(1, Role, t); },
          [](QObject* o) { return as<QTreeWidget>(o)->headerItem()->data(1, Role).toString(); }};
}
template <int Role>
PathRow treeItem(const char* label, const char* path) {
  // Column 1 of the child item is the cell with index 3, so every row made with this must have a
  // path ending in [3].
  return {label, path, treeWithItems, [](QObject* o, const QString& t) { treeChild(o)->setData(1, Role, t); },
          [](QObject* o) { return treeChild(o)->data(1, Role).toString(); }};
}
template <int Role>
PathRow tableItem(const char* label, const char* path) {
  // Goes with paths ending in [5], the index of cell (1, 2). item() is null for any other cell of
  // this table.
  return {label, path, table, [](QObject* o, const QString& t) { as<QTableWidget>(o)->item(1, 2)->setData(Role, t); },
          [](QObject* o) { return as<QTableWidget>(o)->item(1, 2)->data(Role).toString(); }};
}
template <int Role>
PathRow tableHeaders(const char* label, const char* path) {
  return {label, path, table,
          [](QObject* o, const QString& t) {
            // Both header items exist only because table() labelled all three sections. The two
            // headers start with the same text, but the getter reads the horizontal one alone, so
            // paths used with this must name the horizontal header.
            as<QTableWidget>(o)->horizontalHeaderItem(1)->setData(Role, t);
            as<QTableWidget>(o)->verticalHeaderItem(1)->setData(Role, t);
          },
          [](QObject* o) { return as<QTableWidget>(o)->horizontalHeaderItem(1)->data(Role).toString(); }};
}

// Building the table stores only functions and literals; widgets are made later, when SetUp calls
// make, so it can be initialised before a QApplication exists. Paths with an index have rows of
// their own or use the role helpers, since property() handles only setters that take nothing but
// the text.
const PathRow kRows[] = {
    property<QWidget>("WidgetToolTip", "toolTip", child<QWidget>, &QWidget::setToolTip, &QWidget::toolTip),
    property<QWidget>("WidgetStatusTip", "statusTip", child<QWidget>, &QWidget::setStatusTip, &QWidget::statusTip),
    property<QWidget>("WidgetWhatsThis", "whatsThis", child<QWidget>, &QWidget::setWhatsThis, &QWidget::whatsThis),
    property<QWidget>("WindowTitle", "windowTitle", theWindow, &QWidget::setWindowTitle, &QWidget::windowTitle),
    property<QPushButton>("ButtonText", "text", child<QPushButton>, &QPushButton::setText, &QPushButton::text),
    property<QLabel>("LabelText", "text", child<QLabel>, &QLabel::setText, &QLabel::text),
    property<QGroupBox>("GroupBoxTitle", "title", child<QGroupBox>, &QGroupBox::setTitle, &QGroupBox::title),
    property<QLineEdit>("LineEditPlaceholder", "placeholderText", child<QLineEdit>, &QLineEdit::setPlaceholderText,
                        &QLineEdit::placeholderText),
    property<QTextEdit>("TextEditPlaceholder", "placeholderText", child<QTextEdit>, &QTextEdit::setPlaceholderText,
                        &QTextEdit::placeholderText),
    property<QPlainTextEdit>("PlainTextEditPlaceholder", "placeholderText", child<QPlainTextEdit>,
                             &QPlainTextEdit::setPlaceholderText, &QPlainTextEdit::placeholderText),
    {"ComboBoxItem", "items[1]", combo, [](QObject* o, const QString& t) { as<QComboBox>(o)->setItemText(1, t); },
     [](QObject* o) { return as<QComboBox>(o)->itemText(1); }},
    {"ListWidgetItem", "items[1]", list, [](QObject* o, const QString& t) { as<QListWidget>(o)->item(1)->setText(t); },
     [](QObject* o) { return as<QListWidget>(o)->item(1)->text(); }},
    {"TabText", "tabText[1]", tabs, [](QObject* o, const QString& t) { as<QTabWidget>(o)->setTabText(1, t); },
     [](QObject* o) { return as<QTabWidget>(o)->tabText(1); }},
    {"TabToolTip", "tabToolTip[1]", tabs, [](QObject* o, const QString& t) { as<QTabWidget>(o)->setTabToolTip(1, t); },
     [](QObject* o) { return as<QTabWidget>(o)->tabToolTip(1); }},
    {"ToolBoxItemText", "itemText[1]", toolBox,
     [](QObject* o, const QString& t) { as<QToolBox>(o)->setItemText(1, t); },
     [](QObject* o) { return as<QToolBox>(o)->itemText(1); }},
    {"TreeHeaderText", "headerText[1]", tree,
     [](QObject* o, const QString& t) { as<QTreeWidget>(o)->headerItem()->setText(1, t); },
     [](QObject* o) { return as<QTreeWidget>(o)->headerItem()->text(1); }},
    {"TableHorizontalHeader", "horizontalHeaderText[1]", table,
     [](QObject* o, const QString& t) { as<QTableWidget>(o)->horizontalHeaderItem(1)->setText(t); },
     [](QObject* o) { return as<QTableWidget>(o)->horizontalHeaderItem(1)->text(); }},
    {"TableVerticalHeader", "verticalHeaderText[1]", table,
     [](QObject* o, const QString& t) { as<QTableWidget>(o)->verticalHeaderItem(1)->setText(t); },
     [](QObject* o) { return as<QTableWidget>(o)->verticalHeaderItem(1)->text(); }},
    property<QMenu>("MenuTitle", "title", child<QMenu>, &QMenu::setTitle, &QMenu::title),
    property<QAction>("ActionText", "text", action, &QAction::setText, &QAction::text),
    property<QAction>("ActionToolTip", "toolTip", action, &QAction::setToolTip, &QAction::toolTip),
    property<QAction>("ActionStatusTip", "statusTip", action, &QAction::setStatusTip, &QAction::statusTip),
    property<QDockWidget>("DockWindowTitle", "windowTitle", child<QDockWidget>, &QDockWidget::setWindowTitle,
                          &QDockWidget::windowTitle),
    property<QWizardPage>("WizardPageTitle", "title", child<QWizardPage>, &QWizardPage::setTitle, &QWizardPage::title),
    property<QWizardPage>("WizardPageSubTitle", "subTitle", child<QWizardPage>, &QWizardPage::setSubTitle,
                          &QWizardPage::subTitle),
    property<QWidget>("AccessibleName", "accessibleName", child<QWidget>, &QWidget::setAccessibleName,
                      &QWidget::accessibleName),
    property<QWidget>("AccessibleDescription", "accessibleDescription", child<QWidget>,
                      &QWidget::setAccessibleDescription, &QWidget::accessibleDescription),
    property<QAction>("ActionWhatsThis", "whatsThis", action, &QAction::setWhatsThis, &QAction::whatsThis),
    property<QAction>("ActionIconText", "iconText", action, &QAction::setIconText, &QAction::iconText),
    shortcut<QAction>("ActionShortcut", action),
    shortcut<QPushButton>("ButtonShortcut", child<QPushButton>),
    property<QCommandLinkButton>("CommandLinkDescription", "description", child<QCommandLinkButton>,
                                 &QCommandLinkButton::setDescription, &QCommandLinkButton::description),
    property<QComboBox>("ComboBoxPlaceholder", "placeholderText", child<QComboBox>, &QComboBox::setPlaceholderText,
                        &QComboBox::placeholderText),
    property<QSpinBox>("SpinBoxPrefix", "prefix", child<QSpinBox>, &QSpinBox::setPrefix, &QSpinBox::prefix),
    property<QSpinBox>("SpinBoxSuffix", "suffix", child<QSpinBox>, &QSpinBox::setSuffix, &QSpinBox::suffix),
    property<QSpinBox>("SpinBoxSpecialValue", "specialValueText", child<QSpinBox>, &QSpinBox::setSpecialValueText,
                       &QSpinBox::specialValueText),
    property<QDoubleSpinBox>("DoubleSpinBoxPrefix", "prefix", child<QDoubleSpinBox>, &QDoubleSpinBox::setPrefix,
                             &QDoubleSpinBox::prefix),
    property<QDoubleSpinBox>("DoubleSpinBoxSuffix", "suffix", child<QDoubleSpinBox>, &QDoubleSpinBox::setSuffix,
                             &QDoubleSpinBox::suffix),
    property<QDateTimeEdit>("DateEditSpecialValue", "specialValueText", child<QDateTimeEdit>,
                            &QDateTimeEdit::setSpecialValueText, &QDateTimeEdit::specialValueText),
    property<QProgressBar>("ProgressBarFormat", "format", child<QProgressBar>, &QProgressBar::setFormat,
                           &QProgressBar::format),
    property<QToolBar>("ToolBarTitle", "windowTitle", child<QToolBar>, &QToolBar::setWindowTitle,
                       &QToolBar::windowTitle),
    listItem<Qt::ToolTipRole>("ListWidgetItemToolTip", "itemToolTip[1]"),
    listItem<Qt::StatusTipRole>("ListWidgetItemStatusTip", "itemStatusTip[1]"),
    listItem<Qt::WhatsThisRole>("ListWidgetItemWhatsThis", "itemWhatsThis[1]"),
    {"TabWhatsThis", "tabWhatsThis[1]", tabs,
     [](QObject* o, const QString& t) { as<QTabWidget>(o)->setTabWhatsThis(1, t); },
     [](QObject* o) { return as<QTabWidget>(o)->tabWhatsThis(1); }},
    {"ToolBoxItemToolTip", "itemToolTip[1]", toolBox,
     [](QObject* o, const QString& t) { as<QToolBox>(o)->setItemToolTip(1, t); },
     [](QObject* o) { return as<QToolBox>(o)->itemToolTip(1); }},
    treeHeader<Qt::ToolTipRole>("TreeHeaderToolTip", "headerToolTip[1]"),
    treeHeader<Qt::StatusTipRole>("TreeHeaderStatusTip", "headerStatusTip[1]"),
    treeHeader<Qt::WhatsThisRole>("TreeHeaderWhatsThis", "headerWhatsThis[1]"),
    treeItem<Qt::DisplayRole>("TreeChildItemText", "items[3]"),
    treeItem<Qt::ToolTipRole>("TreeChildItemToolTip", "itemToolTip[3]"),
    treeItem<Qt::StatusTipRole>("TreeChildItemStatusTip", "itemStatusTip[3]"),
    treeItem<Qt::WhatsThisRole>("TreeChildItemWhatsThis", "itemWhatsThis[3]"),
    tableItem<Qt::DisplayRole>("TableItemText", "items[5]"),
    tableItem<Qt::ToolTipRole>("TableItemToolTip", "itemToolTip[5]"),
    tableItem<Qt::StatusTipRole>("TableItemStatusTip", "itemStatusTip[5]"),
    tableItem<Qt::WhatsThisRole>("TableItemWhatsThis", "itemWhatsThis[5]"),
    tableHeaders<Qt::ToolTipRole>("TableHorizontalHeaderToolTip", "horizontalHeaderToolTip[1]"),
    tableHeaders<Qt::StatusTipRole>("TableHorizontalHeaderStatusTip", "horizontalHeaderStatusTip[1]"),
    tableHeaders<Qt::WhatsThisRole>("TableHorizontalHeaderWhatsThis", "horizontalHeaderWhatsThis[1]"),
    {"TableVerticalHeaderToolTip", "verticalHeaderToolTip[1]", table,
     [](QObject* o, const QString& t) { as<QTableWidget>(o)->verticalHeaderItem(1)->setToolTip(t); },
     [](QObject* o) { return as<QTableWidget>(o)->verticalHeaderItem(1)->toolTip(); }},
    {"WizardButtonText", "buttonText[1]", wizard,
     [](QObject* o, const QString& t) { as<QWizard>(o)->setButtonText(QWizard::NextButton, t); },
     [](QObject* o) { return as<QWizard>(o)->buttonText(QWizard::NextButton); }},
};

// Found by gtest through the namespace of PathRow, so a failure names the row by its label instead
// of dumping the bytes of the struct.
void PrintTo(const PathRow& row, std::ostream* out) { *out << row.label; }

// Every row gets its own instance, and with it a new folder, window and object, so no text or file
// carries over from one row to the next.
class PathTableTest : public ::testing::TestWithParam<PathRow> {
 protected:
  void SetUp() override {
    window_ = std::make_unique<QWidget>();
    window_->setObjectName("Window");
    // The object must exist before its text can be set, and both steps use the same row, so set
    // receives the type that make created.
    object_ = GetParam().make(window_.get());
    GetParam().set(object_, QString::fromUtf8(GetParam().original));
  }
  // Gives "Window.windowTitle" for the window's own title and, for instance, "obj.tabText[1]" for
  // a child. The section name is not part of it.
  std::string key() const {
    return (object_ == window_.get() ? std::string("Window") : std::string("obj")) + "." + GetParam().path;
  }

  qttest::Folder folder_;
  // Owns the object under test, whether that is the window or something below it.
  std::unique_ptr<QWidget> window_;
  // Not owned; valid for as long as window_ is.
  QObject* object_ = nullptr;
};

TEST_P(PathTableTest, WrittenAppliedAndWrittenBack) {
  const QString written = folder_.path("written.lg");
  // Stops here on failure, since without the file the comparison below would say nothing about the
  // path.
  ASSERT_TRUE(ml::writeLanguageFile(window_.get(), written).ok());
  const PathRow& row = GetParam();
  // A key the writer left out reads as an empty string, because operator[] adds it to the
  // temporary map, and so fails the comparison instead of throwing.
  EXPECT_EQ(qttest::readSection(written, "Window")[key()], row.original);

  // The file holds this single key, which is why exactly one applied text is expected below,
  // whatever else the object has.
  const std::string line = "[Window]\n" + key() + "=" + row.translated + "\n";
  const QString translated = folder_.write("translated.lg", line.c_str());
  const ml::ApplyReport report = ml::applyLanguageFile(window_.get(), translated);
  EXPECT_EQ(report.applied, 1);
  // Tells a key that named nothing apart from a text that was found but set wrongly, and lists the
  // key in the failure.
  EXPECT_TRUE(report.unmatchedKeys.isEmpty()) << report.unmatchedKeys.join(", ").toStdString();
  // Reads the object directly, so a mistake shared by reading and writing files cannot hide a text
  // that never reached the widget.
  EXPECT_EQ(row.get(object_), QString::fromUtf8(row.translated));

  // A new file, so what is read next cannot be left over from the first writing.
  const QString again = folder_.path("again.lg");
  ASSERT_TRUE(ml::writeLanguageFile(window_.get(), again).ok());
  EXPECT_EQ(qttest::readSection(again, "Window")[key()], row.translated);
}

// The label completes the test's name, as in
// EveryPath/PathTableTest.WrittenAppliedAndWrittenBack/ComboBoxItem, so a single path can be run
// with a gtest filter and keeps its name when rows are added before it.
INSTANTIATE_TEST_SUITE_P(EveryPath, PathTableTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<PathRow>& info) { return std::string(info.param.label); });

}  // namespace
