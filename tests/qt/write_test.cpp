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

// A small window with one object of each kind the tests need. The unique_ptr owns the window, and
// Qt's parent-child ownership deletes the rest with it, so the raw pointers are valid as long as
// the window is.
struct Window {
  Window() {
    window = std::make_unique<QWidget>();
    // Object names become the file's names: this one gives the section [Window] and the key
    // Window.windowTitle, and label1 gives label1.text.
    window->setObjectName("Window");
    window->setWindowTitle("Title");
    // The font is set explicitly so that FontName and FontSize in a new file's header do not
    // depend on the machine's default font.
    QFont font("Serif");
    font.setPointSize(13);
    window->setFont(font);
    label = new QLabel("Label text", window.get());
    label->setObjectName("label1");
    // What stands in a line edit is the user's input, so "typed" is expected in a file only when a
    // rule asks for it.
    edit = new QLineEdit("typed", window.get());
    edit->setObjectName("edit1");
    check = new QCheckBox("Check", window.get());
    check->setObjectName("check1");
    action = new QAction("&Save...", window.get());
    action->setObjectName("actionSave");
    banner = new Banner(window.get());
    banner->setObjectName("banner1");
    // Like the line edit's text, this is left out unless a rule names the property, so a plain
    // write of this window has four texts and not six.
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
  options.title = "English (Canada)";
  options.locale = "en_CA";
  const ml::WriteResult result = ml::writeLanguageFile(w.window.get(), file, options);
  ASSERT_TRUE(result.ok()) << result.error.toStdString();
  EXPECT_EQ(result.written, 4);
  // The whole file is compared as bytes, which fixes the order of header and entries, the CRLF
  // line ends and the absence of blank lines and empty texts.
  EXPECT_EQ(qttest::readAll(file),
            "[General]\r\nTitle=English (Canada)\r\nLocale=en_CA\r\nFontName=Serif\r\nFontCharset=DEFAULT_CHARSET\r\n"
            "FontSize=13\r\n"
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
  // The window's own font is Serif at 13 points, so Noto Sans CJK SC and 20 can have come from the
  // options alone. Title and locale were not given and become English and en.
  ASSERT_TRUE(ml::writeLanguageFile(w.window.get(), file, options).ok());
  EXPECT_EQ(qttest::readSection(file, "General"), (qttest::Section{{"Title", "English"},
                                                                   {"Locale", "en"},
                                                                   {"FontName", "Noto Sans CJK SC"},
                                                                   {"FontCharset", "DEFAULT_CHARSET"},
                                                                   {"FontSize", "20"}}));
}

// A new file's header names the language its texts are in, never a
// stand-in of another language.
TEST(WriteTest, ANewFilesHeaderNamesTheLanguageOfItsTexts) {
  // Empty strings stand for options not given. A missing title is derived from the locale, so "de"
  // gives "Deutsch", while a title that is given wins over the derived one, as in the "fr" case.
  struct Case {
    const char* locale;
    const char* title;
    const char* writtenTitle;
    const char* writtenLocale;
  } cases[] = {
      {"", "", "English", "en"},
      {"de", "", "Deutsch", "de"},
      {"zh_CN", "", "简体中文", "zh_CN"},
      {"fr", "Français (Québec)", "Français (Québec)", "fr"},
      {"xx", "", "xx", "xx"},  // a locale Qt does not know names itself
  };
  for (const Case& c : cases) {
    // The window and folder are made anew for each case: the header belongs to a new file, and one
    // left from the case before would keep its old header.
    Window w;
    const qttest::Folder folder;
    const QString file = folder.path("new.lg");
    ml::WriteOptions options;
    options.locale = QString::fromUtf8(c.locale);
    options.title = QString::fromUtf8(c.title);
    ASSERT_TRUE(ml::writeLanguageFile(w.window.get(), file, options).ok());
    const qttest::Section header = qttest::readSection(file, "General");
    EXPECT_EQ(header.at("Title"), c.writtenTitle) << c.locale;
    EXPECT_EQ(header.at("Locale"), c.writtenLocale) << c.locale;
    TIniFile ini(file.toStdString());
    EXPECT_FALSE(ini.SectionExists("Strings")) << "no placeholder line for the program's own strings";
  }
}

TEST(WriteTest, AnExistingFileKeepsEveryOtherLineByteForByte) {
  Window w;
  const qttest::Folder folder;
  // The lines end in LF here, unlike the CRLF the writer uses, so that any line it rewrites
  // without need shows up in the comparison.
  const QByteArray before =
      "; translated by hand\n[General]\nTitle=Deutsch\nFontName=Sans\n\n[Strings]\nhello=Hallo\n"
      "[Window]\nlabel1.text=Alt\nold.text=stays\n[Other]\nx.text=y\n";
  const QString file = folder.write("old.lg", before);
  ASSERT_TRUE(ml::writeLanguageFile(w.window.get(), file).ok());
  // The value of label1.text is replaced where it stands and keeps its LF. Missing keys go to the
  // end of [Window], before [Other], with CRLF. The header is left alone: no Locale is added and
  // the font stays Sans, though the window has Serif.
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
  // Given rules take the place of the default choice: with none for QLabel or QAction, label1.text
  // and actionSave.text are not written. A rule reaches derived classes too, so check1, a
  // QCheckBox, gets text and toolTip through QAbstractButton, and label1 gets whatsThis through
  // QWidget.
  options.controlProps = {"QLineEdit=text", "Banner=subtitle", "QAbstractButton=text|toolTip", "QWidget=whatsThis"};
  w.check->setToolTip("Check tip");
  w.label->setWhatsThis("What");
  ASSERT_TRUE(ml::writeLanguageFile(w.window.get(), file, options).ok());
  const qttest::Section section = qttest::readSection(file, "Window");
  // The QWidget rule covers every widget here, but label1 is the one with a whatsThis text; empty
  // properties give no entry.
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
  // The title is reached twice, by the fixed rule and by the given one. Counting each visit would
  // give 3.
  EXPECT_EQ(result.written, 2);
}

TEST(WriteTest, ACustomWidgetsStringPropertyIsAppliedByName) {
  Window w;
  const qttest::Folder folder;
  // The key's property is in capitals while the class declares "subtitle", so the name is matched
  // with case ignored. No rule is needed for applying, unlike for writing.
  ml::applyLanguageFile(w.window.get(), folder.write("t.lg", "[Window]\nbanner1.SUBTITLE=Untertitel\n"));
  EXPECT_EQ(w.banner->subtitle(), "Untertitel");
}

// Texts Qt makes by itself are not written, so they keep following their
// source; the same words set by the program are written and applied.
TEST(WriteTest, TextsQtMakesAreLeftOutAndTheProgramsOwnAreWritten) {
  Window w;
  // Qt makes the shortcut Alt+O from the "&O" in this text; it is one of the derived values that
  // must stay out of the file.
  auto* button = new QPushButton("&Open", w.window.get());
  button->setObjectName("button1");
  auto* wizard = new QWizard(w.window.get());
  // A wizard is a window of its own even with a parent; this flag makes it an ordinary child
  // widget of the window under test.
  wizard->setWindowFlags(Qt::Widget);
  wizard->setObjectName("wizard1");
  // FinishButton has the value 3 in Qt's enumeration, hence the key wizard1.buttonText[3] below.
  // Back (0) and Next (1) keep Qt's own texts and are not written.
  wizard->setButtonText(QWizard::FinishButton, "Done");
  auto* browser = new QTextBrowser(w.window.get());
  browser->setObjectName("browser1");
  w.window->setWindowFilePath("/tmp/untitled.txt");
  // A title that is set takes precedence over the file path. Clearing it lets Qt derive one from
  // untitled.txt.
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
  // Qt derives this from "&Save..." by dropping the "&" and the dots. Still reading "Save" shows
  // that writing did not change how the action behaves.
  EXPECT_EQ(w.action->toolTip(), "Save");

  // The same words, set by the program.
  w.action->setToolTip("Save");
  // These values equal the derived ones letter for letter, so the writer cannot decide by
  // comparing texts; it has to tell whether the program set them.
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
  // Qt returns a complete document of its own making, with the bold part as a styled span, not the
  // markup that was set. Hence the search for a fragment instead of a comparison.
  EXPECT_NE(section["browser1.html"].find(">me</span>"), std::string::npos) << section["browser1.html"];
  EXPECT_EQ(section.count("Window.windowTitle"), 0u) << "a title with [*] is made by the program";

  ml::applyLanguageFile(w.window.get(),
                        folder.write("de.lg", "[Window]\nactionSave.text=&Sichern\nactionSave.toolTip=Sichern\n"));
  // The tool tip was set explicitly above and no longer follows the text, so it would still read
  // "Save" if its own key had not been applied.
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
  // The path changes after the file was applied. Had the derived title been written and applied as
  // a fixed text, the window would go on showing untitled.txt.
  w.window->setWindowFilePath("/tmp/letter.txt");
  // A window that never met a language file serves as the measure, so the test need not know what
  // else Qt puts into a derived title.
  QWidget untitled;
  untitled.setWindowFilePath("/tmp/letter.txt");
  EXPECT_TRUE(w.window->windowTitle().startsWith("letter.txt")) << w.window->windowTitle().toStdString();
  EXPECT_EQ(w.window->windowTitle(), untitled.windowTitle());
}

// Objects that show text no key reaches are listed: hidden by an earlier
// one of the same name, or without a name. Parts Qt makes inside its own
// widgets are not the program's to name, and are not listed.
TEST(WriteTest, TheResultListsObjectsWithTextNoKeyReaches) {
  Window w;
  for (const char* text : {"Second", "Third"}) {
    auto* same = new QCheckBox(text, w.window.get());
    // The name differs from check1 in case alone and still counts as the same, since keys are
    // compared with case ignored. The checkbox made first keeps the key.
    same->setObjectName("CHECK1");
  }
  (new QLabel("Unnamed", w.window.get()))->setToolTip("tip");
  new QLabel(w.window.get());  // shows no text
  // Qt makes the OK and Cancel buttons and their texts, so they are not reported. "Apply to all"
  // is the program's own text on a button without a name, and is.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, w.window.get());
  buttons->setObjectName("buttons");
  buttons->addButton("Apply to all", QDialogButtonBox::ApplyRole);
  auto* bar = new QToolBar(w.window.get());
  bar->setObjectName("bar");
  // The tool bar makes a button for this action by itself. It shows text and was not named by the
  // program, but the text is reached through actionSave.
  bar->addAction(w.action);
  auto* menu = new QMenu("&Edit", w.window.get());
  menu->setObjectName("menuEdit");
  auto* spin = new QSpinBox(w.window.get());
  spin->setObjectName("spin");
  auto* wizard = new QWizard(w.window.get());
  wizard->setWindowFlags(Qt::Widget);
  wizard->setObjectName("wizard");
  auto* page = new QWizardPage;
  page->setObjectName("page");
  page->setTitle("Welcome");
  (new QLabel("On a page", page))->setObjectName(QString());
  // The page has no parent until now; addPage() gives it to the wizard, which puts its unnamed
  // label inside the window that is searched.
  wizard->addPage(page);

  const qttest::Folder folder;
  const QString file = folder.path("t.lg");
  const ml::WriteResult result = ml::writeLanguageFile(w.window.get(), file);
  ASSERT_TRUE(result.ok());
  QStringList told;
  for (const ml::SkippedObject& skipped : result.skipped) {
    const char* reason = skipped.reason == ml::SkippedObject::Reason::NoName ? "no name" : "duplicate";
    // An empty name leaves two spaces in a row, as in the expected lines for unnamed objects.
    told << QStringLiteral("%1 %2 %3 \"%4\"").arg(reason, skipped.className, skipped.name, skipped.text);
  }
  const QStringList expected{"duplicate QCheckBox CHECK1 \"Second\"", "duplicate QCheckBox CHECK1 \"Third\"",
                             "no name QLabel  \"Unnamed\"", "no name QPushButton  \"Apply to all\"",
                             "no name QLabel  \"On a page\""};
  // The lists are joined into one string so that a failure prints both in full; the order of the
  // reports is checked along with them.
  EXPECT_EQ(told.join(" | ").toStdString(), expected.join(" | ").toStdString());
  // The hidden checkboxes must not overwrite the entry of the first: the value is neither "Second"
  // nor "Third".
  EXPECT_EQ(qttest::readSection(file, "Window").at("check1.text"), "Check");
}

TEST(WriteTest, AFileThatCannotBeWrittenIsReportedByNameAndNothingIsWritten) {
  Window w;
  const qttest::Folder folder;
  // The folder in this path does not exist, and the writer is expected to fail instead of creating
  // it.
  const QString file = folder.path("missing-folder/x.lg");
  const ml::WriteResult result = ml::writeLanguageFile(w.window.get(), file);
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.written, 0);
  EXPECT_TRUE(result.error.contains(file)) << result.error.toStdString();
  EXPECT_FALSE(QFile::exists(file));
  // A null window is an ordinary failure, found before the file is made, so not even an empty one
  // is left behind.
  EXPECT_FALSE(ml::writeLanguageFile(nullptr, folder.path("y.lg")).ok());
  EXPECT_FALSE(QFile::exists(folder.path("y.lg")));
}

}  // namespace

#include "write_test.moc"
