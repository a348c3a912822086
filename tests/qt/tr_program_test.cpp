// Programs that use tr(), switched by ml::LanguageSwitcher: a window built
// in code whose changeEvent sets its texts again, its message box and Qt's
// own buttons, a uic form's retranslateUi, and a window that has both
// tr() texts and entries of its own section.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

#include "ml_languageswitcher.h"
#include "ml_translator.h"
#include "qt_test_files.h"
#include "qttranslation.h"
#include "ui_tr_form.h"

namespace {

// A main window as a Qt programmer builds one: no object names, every
// text from tr(), set again when the language changes.
class CodeWindow : public QMainWindow {
  Q_OBJECT
 public:
  CodeWindow() {
    fileMenu = menuBar()->addMenu(QString());
    openAction = fileMenu->addAction(QString());
    toolBar = addToolBar(QString());
    toolBar->addAction(openAction);
    label = new QLabel(this);
    setCentralWidget(label);
    box = new QMessageBox(QMessageBox::Question, QString(), QString(), QMessageBox::Save | QMessageBox::Cancel, this);
    retranslate();
  }
  QMenu* fileMenu;
  QAction* openAction;
  QToolBar* toolBar;
  QLabel* label;
  QMessageBox* box;
  int files = 3;

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QMainWindow::changeEvent(event);
  }

 private:
  void retranslate() {
    setWindowTitle(tr("Orders"));
    fileMenu->setTitle(tr("&File"));
    openAction->setText(tr("&Open...", "menu"));
    openAction->setToolTip(tr("Open an order"));
    toolBar->setWindowTitle(tr("Main tool bar"));
    label->setText(tr("%n file(s) open", nullptr, files));
    statusBar()->showMessage(tr("Ready"));
    box->setWindowTitle(tr("Orders"));
    box->setText(tr("Save the order?"));
  }
};

constexpr char kGerman[] =
    "[General]\nTitle=Deutsch\nLocale=de\n"
    "[Context:CodeWindow]\n"
    "Orders=Bestellungen\n&File=&Datei\n&Open...|menu=Ö&ffnen...\nOpen an order=Eine Bestellung öffnen\n"
    "Main tool bar=Hauptwerkzeugleiste\n%n file(s) open[one]=%n Datei offen\n"
    "%n file(s) open[other]=%n Dateien offen\nReady=Bereit\nSave the order?=Die Bestellung speichern?\n"
    "[Context:TrForm]\nOrder=Bestellung\nHello=Hallo\nRed=Rot\nGreen=Grün\nAccept the order=Die Bestellung annehmen\n"
    "&OK=&Gut\n"
    "[TrForm]\ngreeting.text=Guten Tag\n";
constexpr char kEnglish[] = "[General]\nTitle=English\nLocale=en\n";

class TrProgramTest : public ::testing::Test {
 protected:
  void TearDown() override {
    QtTranslation::Use("");
    QLocale::setDefault(QLocale::c());
  }
  // Delivers what a switch posted, then what handling that posted (the
  // switcher's own entries after the windows' LanguageChange), as the
  // event loop does.
  void deliver() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
  }
  qttest::Folder folder;
  QString german = folder.write("Deutsch.lg", kGerman);
  QString english = folder.write("English.lg", kEnglish);
};

TEST_F(TrProgramTest, AWindowBuiltInCodeSwitchesEveryTextItsMessageBoxAndQtsButtons) {
  ml::LanguageSwitcher switcher;
  CodeWindow window;
  window.show();
  window.box->show();
  ASSERT_TRUE(switcher.setLanguageFile(german));
  deliver();
  EXPECT_EQ(window.windowTitle(), "Bestellungen");
  EXPECT_EQ(window.fileMenu->title(), "&Datei");
  EXPECT_EQ(window.openAction->text(), "Ö&ffnen...");
  EXPECT_EQ(window.openAction->toolTip(), "Eine Bestellung öffnen");
  EXPECT_EQ(window.toolBar->windowTitle(), "Hauptwerkzeugleiste");
  EXPECT_EQ(window.label->text(), "3 Dateien offen");  // Qt puts the number in
  EXPECT_EQ(window.statusBar()->currentMessage(), "Bereit");
  EXPECT_EQ(window.box->text(), "Die Bestellung speichern?");
  EXPECT_EQ(window.box->button(QMessageBox::Cancel)->text(), "Abbrechen");  // Qt's own translation
  EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), "1.234,5");               // the default locale
  window.files = 1;
  QEvent change(QEvent::LanguageChange);
  QCoreApplication::sendEvent(&window, &change);
  EXPECT_EQ(window.label->text(), "1 Datei offen");

  ASSERT_TRUE(switcher.setLanguageFile(english));
  deliver();
  EXPECT_EQ(window.windowTitle(), "Orders");
  EXPECT_EQ(window.openAction->text(), "&Open...");
  EXPECT_EQ(window.label->text(), "1 file(s) open");
  EXPECT_EQ(window.box->button(QMessageBox::Cancel)->text(), "Cancel");
  EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), "1,234.5");
}

TEST_F(TrProgramTest, TheDefaultLocaleStaysWhenTheProgramSaysSo) {
  QLocale::setDefault(QLocale(QLocale::French));
  ml::LanguageSwitcher switcher;
  switcher.setChangeDefaultLocale(false);
  switcher.setLanguageFile(german);
  EXPECT_EQ(QLocale().language(), QLocale::French);
}

// A uic form: retranslateUi sets every text from tr() in its changeEvent.
class UicForm : public QWidget {
 public:
  UicForm() { ui.setupUi(this); }
  Ui::TrForm ui;

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) ui.retranslateUi(this);
    QWidget::changeEvent(event);
  }
};

TEST_F(TrProgramTest, AUicFormsRetranslateUiTakesTheFilesTextsAndItsOwnEntriesWin) {
  ml::LanguageSwitcher switcher;
  UicForm form;
  form.show();
  switcher.setLanguageFile(german);
  deliver();
  EXPECT_EQ(form.windowTitle(), "Bestellung");
  EXPECT_EQ(form.ui.colours->itemText(0), "Rot");
  EXPECT_EQ(form.ui.colours->itemText(1), "Grün");
  EXPECT_EQ(form.ui.okButton->text(), "&Gut");
  EXPECT_EQ(form.ui.okButton->toolTip(), "Die Bestellung annehmen");
  // [TrForm] names the label: its entry wins over tr("Hello"), also after
  // retranslateUi has run, and again after any later LanguageChange.
  EXPECT_EQ(form.ui.greeting->text(), "Guten Tag");
  QEvent change(QEvent::LanguageChange);
  QCoreApplication::sendEvent(&form, &change);
  deliver();
  EXPECT_EQ(form.ui.greeting->text(), "Guten Tag");
}

TEST_F(TrProgramTest, BothLayersOnOneWindowDoNotFightWhenTextsAreKept) {
  // Kept first texts go back only where the program has not set a text
  // since: a tr() text set by retranslateUi stays.
  const QString partial = folder.write("Partial.lg",
                                       "[General]\nLocale=de\n[Context:TrForm]\nHello=Hallo\n&OK=&Gut\n"
                                       "[TrForm]\nokButton.toolTip=Annehmen\n");
  ml::LanguageSwitcher switcher;
  switcher.setRestoreFormTexts(true);
  UicForm form;
  form.show();
  switcher.setLanguageFile(german);
  deliver();
  EXPECT_EQ(form.ui.greeting->text(), "Guten Tag");
  switcher.setLanguageFile(partial);
  deliver();
  EXPECT_EQ(form.ui.greeting->text(), "Hallo");       // tr(), not the kept "Hello"
  EXPECT_EQ(form.ui.okButton->text(), "&Gut");
  EXPECT_EQ(form.ui.okButton->toolTip(), "Annehmen");  // the section's entry over tr()
  switcher.setLanguageFile(english);
  deliver();
  EXPECT_EQ(form.ui.greeting->text(), "Hello");
  EXPECT_EQ(form.ui.okButton->toolTip(), "Accept the order");
}

TEST_F(TrProgramTest, EachSwitchReplacesTheTranslatorItInstalled) {
  ml::LanguageSwitcher switcher;
  switcher.setLanguageFile(german);
  const ml::Translator* first = switcher.translator();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->locale(), "de");
  switcher.setLanguageFile(english);
  EXPECT_EQ(switcher.translator()->locale(), "en");
  EXPECT_EQ(QCoreApplication::translate("CodeWindow", "Orders"), "Orders");  // the German one is gone
}

TEST_F(TrProgramTest, CaptureNotesTheTextsOfAWholeWindowAcrossSwitches) {
  ml::LanguageSwitcher switcher;
  switcher.setCaptureTexts(true);
  CodeWindow window;
  window.show();
  switcher.setLanguageFile(german);
  deliver();
  switcher.setLanguageFile(english);
  deliver();
  const QString captured = folder.path("Captured.lg");
  const ml::CaptureWriteResult result = switcher.writeMissingTexts(captured);
  ASSERT_TRUE(result.ok()) << result.error.toStdString();
  const qttest::Section texts = qttest::readSection(captured, "Context:CodeWindow");
  EXPECT_EQ(texts,
            (qttest::Section{{"%n file(s) open[one]", ""},
                             {"%n file(s) open[other]", ""},
                             {"&File", ""},
                             {"&Open...|menu", ""},
                             {"Main tool bar", ""},
                             {"Open an order", ""},
                             {"Orders", ""},
                             {"Ready", ""},
                             {"Save the order?", ""}}));
  // Qt's own texts (the message box's buttons) are Qt's translations' part.
  EXPECT_EQ(qttest::readSection(captured, "Context:QPlatformTheme"), qttest::Section{});
}

}  // namespace

#include "tr_program_test.moc"
