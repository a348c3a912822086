// One row per line of the table of text paths: each path is written by the
// writer under the key the switch reads, applied from a file, and written
// back as applied.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBox>
#include <QTreeWidget>
#include <QWizardPage>
#include <functional>
#include <memory>

#include "ml_languagefile.h"
#include "qt_test_files.h"

namespace {

// Makes the object named "obj" under the window (or picks the window) and
// gives the path's text the value; read gives it back.
struct PathRow {
  const char* label;
  const char* path;
  std::function<QObject*(QWidget* window)> make;
  std::function<void(QObject*, const QString&)> set;
  std::function<QString(QObject*)> get;
};

template <class W>
QObject* child(QWidget* window) {
  auto* w = new W(window);
  w->setObjectName("obj");
  return w;
}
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
  w->setHeaderLabels({"a", "b", "c"});
  return w;
}
QObject* table(QWidget* window) {
  auto* w = as<QTableWidget>(child<QTableWidget>(window));
  w->setColumnCount(3);
  w->setRowCount(3);
  w->setHorizontalHeaderLabels({"a", "b", "c"});
  w->setVerticalHeaderLabels({"a", "b", "c"});
  return w;
}
QObject* action(QWidget* window) {
  auto* a = new QAction(window);
  a->setObjectName("obj");
  a->setText("Action text");
  window->addAction(a);
  return a;
}
QObject* theWindow(QWidget* window) { return window; }

template <class W, class Setter, class Getter>
PathRow property(const char* label, const char* path, QObject* (*make)(QWidget*), Setter set, Getter get) {
  return {label, path, make, [set](QObject* o, const QString& t) { (as<W>(o)->*set)(t); },
          [get](QObject* o) { return (as<W>(o)->*get)(); }};
}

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
    {"TabToolTip", "tabToolTip[1]", tabs,
     [](QObject* o, const QString& t) { as<QTabWidget>(o)->setTabToolTip(1, t); },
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
};

void PrintTo(const PathRow& row, std::ostream* out) { *out << row.label; }

class PathTableTest : public ::testing::TestWithParam<PathRow> {
 protected:
  void SetUp() override {
    window_ = std::make_unique<QWidget>();
    window_->setObjectName("Window");
    object_ = GetParam().make(window_.get());
    GetParam().set(object_, "Original text");
  }
  std::string key() const {
    return (object_ == window_.get() ? std::string("Window") : std::string("obj")) + "." + GetParam().path;
  }

  qttest::Folder folder_;
  std::unique_ptr<QWidget> window_;
  QObject* object_ = nullptr;
};

TEST_P(PathTableTest, WrittenAppliedAndWrittenBack) {
  const QString written = folder_.path("written.lg");
  ASSERT_TRUE(ml::writeLanguageFile(window_.get(), written).ok());
  EXPECT_EQ(qttest::readSection(written, "Window")[key()], "Original text");

  const QString translated = folder_.write("translated.lg", ("[Window]\n" + key() + "=Übersetzt 译文\n").c_str());
  const ml::ApplyReport report = ml::applyLanguageFile(window_.get(), translated);
  EXPECT_EQ(report.applied, 1);
  EXPECT_TRUE(report.unmatchedKeys.isEmpty()) << report.unmatchedKeys.join(", ").toStdString();
  EXPECT_EQ(GetParam().get(object_), QString::fromUtf8("Übersetzt 译文"));

  const QString again = folder_.path("again.lg");
  ASSERT_TRUE(ml::writeLanguageFile(window_.get(), again).ok());
  EXPECT_EQ(qttest::readSection(again, "Window")[key()], "Übersetzt 译文");
}

INSTANTIATE_TEST_SUITE_P(EveryPath, PathTableTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<PathRow>& info) { return std::string(info.param.label); });

}  // namespace
