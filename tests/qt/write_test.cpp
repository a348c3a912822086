// Writing a window's texts: the header of a new file, what an existing file
// keeps, which texts are written, and failures.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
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

// The header of a new file may name a font other than the window's.
TEST(WriteTest, ANewFilesHeaderTakesTheFontGiven) {
  Window w;
  const qttest::Folder folder;
  const QString file = folder.path("font.lg");
  ml::WriteOptions options;
  options.fontName = "Noto Sans CJK SC";
  options.fontSize = 20;
  ASSERT_TRUE(ml::writeLanguageFile(w.window.get(), file, options).ok());
  EXPECT_EQ(qttest::readSection(file, "General"), (qttest::Section{{"Title", "未知语言"},
                                                                   {"FontName", "Noto Sans CJK SC"},
                                                                   {"FontCharset", "DEFAULT_CHARSET"},
                                                                   {"FontSize", "20"}}));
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

// A window's title is always written; a rule that names it too (QWidget's
// windowTitle) writes it once, and the count is of the entries written.
TEST(WriteTest, ARuleNamingTheWindowTitleWritesItOnce) {
  Window w;
  const qttest::Folder folder;
  const QString file = folder.path("title.lg");
  ml::WriteOptions options;
  options.controlProps = {"QWidget=windowTitle", "QLabel=text"};
  const ml::WriteResult result = ml::writeLanguageFile(w.window.get(), file, options);
  ASSERT_TRUE(result.ok()) << result.error.toStdString();
  const qttest::Section section = qttest::readSection(file, "Window");
  EXPECT_EQ(section, (qttest::Section{{"Window.windowTitle", "Title"}, {"label1.text", "Label text"}}));
  EXPECT_EQ(result.written, 2);
}

TEST(WriteTest, ACustomWidgetsStringPropertyIsAppliedByName) {
  Window w;
  const qttest::Folder folder;
  ml::applyLanguageFile(w.window.get(), folder.write("t.lg", "[Window]\nbanner1.SUBTITLE=Untertitel\n"));
  EXPECT_EQ(w.banner->subtitle(), "Untertitel");
}

TEST(WriteTest, AnActionsOwnToolTipIsWrittenButNotTheOneQtMakesFromItsText) {
  Window w;
  const qttest::Folder folder;
  const QString derived = folder.path("derived.lg");
  ASSERT_TRUE(ml::writeLanguageFile(w.window.get(), derived).ok());
  EXPECT_EQ(qttest::readSection(derived, "Window").count("actionSave.toolTip"), 0u);

  w.action->setToolTip("Saves the file");
  const QString own = folder.path("own.lg");
  ASSERT_TRUE(ml::writeLanguageFile(w.window.get(), own).ok());
  EXPECT_EQ(qttest::readSection(own, "Window")["actionSave.toolTip"], "Saves the file");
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
