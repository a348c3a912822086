// Writing a window's texts: the header of a new file, what an existing file
// keeps, which texts are written, and failures.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBrowser>
#include <QToolBar>
#include <QWizard>
#include <memory>

#include "ml_languagefile.h"
#include "qt_test_files.h"

namespace {

// A custom widget: its text property is reached by name, and written when a
// rule names it.
class Banner : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString subtitle READ subtitle WRITE setSubtitle)
 public:
  using QWidget::QWidget;
  QString subtitle() const { return subtitle_; }
  void setSubtitle(const QString& text) { subtitle_ = text; }

 private:
  QString subtitle_;
};

struct Window {
  Window() {
    window = std::make_unique<QWidget>();
    window->setObjectName("Window");
    window->setWindowTitle("Title");
    QFont font("Serif");
    font.setPointSize(13);
    window->setFont(font);
    label = new QLabel("Label text", window.get());
    label->setObjectName("label1");
    edit = new QLineEdit("typed", window.get());
    edit->setObjectName("edit1");
    check = new QCheckBox("Check", window.get());
    check->setObjectName("check1");
    action = new QAction("&Save...", window.get());
    action->setObjectName("actionSave");
    banner = new Banner(window.get());
    banner->setObjectName("banner1");
    banner->setSubtitle("Sub");
  }
  std::unique_ptr<QWidget> window;
  QLabel* label;
  QLineEdit* edit;
  QCheckBox* check;
  QAction* action;
  Banner* banner;
};

TEST(WriteTest, ANewFileGetsTheHeaderThenTheWindowsNonEmptyTexts) {
  Window w;
  const qttest::Folder folder;
  const QString file = folder.path("new.lg");
  ml::WriteOptions options;
  options.title = "English";
  const ml::WriteResult result = ml::writeLanguageFile(w.window.get(), file, options);
  ASSERT_TRUE(result.ok()) << result.error.toStdString();
  EXPECT_EQ(result.written, 4);
  EXPECT_EQ(qttest::readAll(file),
            "[General]\r\nTitle=English\r\nFontName=Serif\r\nFontCharset=DEFAULT_CHARSET\r\nFontSize=13\r\n"
            "[Strings]\r\nstring=在这一段你加入自己的字串\r\n"
            "[Window]\r\nWindow.windowTitle=Title\r\nlabel1.text=Label text\r\ncheck1.text=Check\r\n"
            "actionSave.text=&Save...\r\n");
}

TEST(WriteTest, AnExistingFileKeepsEveryOtherLineByteForByte) {
  Window w;
  const qttest::Folder folder;
  const QByteArray before =
      "; translated by hand\n[General]\nTitle=Deutsch\nFontName=Sans\n\n[Strings]\nhello=Hallo\n"
      "[Window]\nlabel1.text=Alt\nold.text=stays\n[Other]\nx.text=y\n";
  const QString file = folder.write("old.lg", before);
  ASSERT_TRUE(ml::writeLanguageFile(w.window.get(), file).ok());
  EXPECT_EQ(qttest::readAll(file),
            "; translated by hand\n[General]\nTitle=Deutsch\nFontName=Sans\n\n[Strings]\nhello=Hallo\n"
            "[Window]\nlabel1.text=Label text\nold.text=stays\nWindow.windowTitle=Title\r\ncheck1.text=Check\r\n"
            "actionSave.text=&Save...\r\n[Other]\nx.text=y\n");
}

TEST(WriteTest, RulesChooseTheTextsOfEachClassAndItsBaseClasses) {
  Window w;
  const qttest::Folder folder;
  const QString file = folder.path("rules.lg");
  ml::WriteOptions options;
  options.controlProps = {"QLineEdit=text", "Banner=subtitle", "QAbstractButton=text|toolTip", "QWidget=whatsThis"};
  w.check->setToolTip("Check tip");
  w.label->setWhatsThis("What");
  ASSERT_TRUE(ml::writeLanguageFile(w.window.get(), file, options).ok());
  const qttest::Section section = qttest::readSection(file, "Window");
  EXPECT_EQ(section, (qttest::Section{{"Window.windowTitle", "Title"},
                                      {"label1.whatsThis", "What"},
                                      {"edit1.text", "typed"},
                                      {"check1.text", "Check"},
                                      {"check1.toolTip", "Check tip"},
                                      {"banner1.subtitle", "Sub"}}));
}

TEST(WriteTest, ACustomWidgetsStringPropertyIsAppliedByName) {
  Window w;
  const qttest::Folder folder;
  ml::applyLanguageFile(w.window.get(), folder.write("t.lg", "[Window]\nbanner1.SUBTITLE=Untertitel\n"));
  EXPECT_EQ(w.banner->subtitle(), "Untertitel");
}

// Texts Qt makes by itself are not written, so they keep following their
// source; the same words set by the program are written and applied.
TEST(WriteTest, TextsQtMakesAreLeftOutAndTheProgramsOwnAreWritten) {
  Window w;
  auto* button = new QPushButton("&Open", w.window.get());
  button->setObjectName("button1");
  auto* wizard = new QWizard(w.window.get());
  wizard->setWindowFlags(Qt::Widget);
  wizard->setObjectName("wizard1");
  wizard->setButtonText(QWizard::FinishButton, "Done");
  auto* browser = new QTextBrowser(w.window.get());
  browser->setObjectName("browser1");
  w.window->setWindowFilePath("/tmp/untitled.txt");
  w.window->setWindowTitle(QString());
  const qttest::Folder folder;
  const QString derived = folder.path("derived.lg");
  ASSERT_TRUE(ml::writeLanguageFile(w.window.get(), derived).ok());
  qttest::Section section = qttest::readSection(derived, "Window");
  for (const char* key : {"actionSave.toolTip", "actionSave.iconText", "button1.shortcut", "Window.windowTitle",
                          "browser1.html", "wizard1.buttonText[0]", "wizard1.buttonText[1]"}) {
    EXPECT_EQ(section.count(key), 0u) << key;
  }
  EXPECT_EQ(section["wizard1.buttonText[3]"], "Done");
  EXPECT_EQ(w.action->text(), "&Save...") << "the action is as it was";
  EXPECT_EQ(w.action->toolTip(), "Save");

  // The same words, set by the program.
  w.action->setToolTip("Save");
  w.action->setIconText("Save");
  button->setShortcut(QKeySequence("Ctrl+O"));
  w.window->setWindowTitle("Editor[*]");
  browser->setHtml("<p>Read <b>me</b></p>");
  const QString own = folder.path("own.lg");
  ASSERT_TRUE(ml::writeLanguageFile(w.window.get(), own).ok());
  section = qttest::readSection(own, "Window");
  EXPECT_EQ(section["actionSave.toolTip"], "Save");
  EXPECT_EQ(section["actionSave.iconText"], "Save");
  EXPECT_EQ(section["button1.shortcut"], "Ctrl+O");
  EXPECT_NE(section["browser1.html"].find(">me</span>"), std::string::npos) << section["browser1.html"];
  EXPECT_EQ(section.count("Window.windowTitle"), 0u) << "a title with [*] is made by the program";

  ml::applyLanguageFile(w.window.get(),
                        folder.write("de.lg", "[Window]\nactionSave.text=&Sichern\nactionSave.toolTip=Sichern\n"));
  EXPECT_EQ(w.action->toolTip(), "Sichern");
}

TEST(WriteTest, AnAppliedFileLeavesADerivedTitleFollowingItsFile) {
  Window w;
  w.window->setWindowTitle(QString());
  w.window->setWindowFilePath("/tmp/untitled.txt");
  const qttest::Folder folder;
  const QString file = folder.path("texts.lg");
  ASSERT_TRUE(ml::writeLanguageFile(w.window.get(), file).ok());
  ml::applyLanguageFile(w.window.get(), file);
  w.window->setWindowFilePath("/tmp/letter.txt");
  QWidget untitled;
  untitled.setWindowFilePath("/tmp/letter.txt");
  EXPECT_TRUE(w.window->windowTitle().startsWith("letter.txt")) << w.window->windowTitle().toStdString();
  EXPECT_EQ(w.window->windowTitle(), untitled.windowTitle());
}

TEST(WriteTest, OfTwoEqualNamesOnlyTheFirstIsWritten) {
  Window w;
  auto* second = new QLabel("Second", w.window.get());
  second->setObjectName("LABEL1");
  const qttest::Folder folder;
  const QString file = folder.path("dup.lg");
  ASSERT_TRUE(ml::writeLanguageFile(w.window.get(), file).ok());
  const qttest::Section section = qttest::readSection(file, "Window");
  EXPECT_EQ(section.at("label1.text"), "Label text");
  EXPECT_EQ(section.count("LABEL1.text"), 0u);
}

TEST(WriteTest, AFileThatCannotBeWrittenIsReportedByNameAndNothingIsWritten) {
  Window w;
  const qttest::Folder folder;
  const QString file = folder.path("missing-folder/x.lg");
  const ml::WriteResult result = ml::writeLanguageFile(w.window.get(), file);
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.written, 0);
  EXPECT_TRUE(result.error.contains(file)) << result.error.toStdString();
  EXPECT_FALSE(QFile::exists(file));
  EXPECT_FALSE(ml::writeLanguageFile(nullptr, folder.path("y.lg")).ok());
  EXPECT_FALSE(QFile::exists(folder.path("y.lg")));
}

}  // namespace

#include "write_test.moc"
