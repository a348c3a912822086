// A window built in code that sets every text once from tr() and has no
// changeEvent switches every text it shows: the switcher puts the new
// language's answer wherever an old one shows, in every kind of widget,
// with arg() and plural values made again, and leaves and names what it
// cannot tell.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBox>
#include <QTreeView>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWizard>
#include <QWizardPage>
#include <functional>

#include "ml_answer_notes.h"
#include "ml_languageswitcher.h"
#include "ml_translator.h"
#include "qt_test_files.h"
#include "qttranslation.h"

namespace {

constexpr const char* kContext = "KindsWindow";
// A free function, so that test bodies and helpers can write tr() as a widget class does. Inside a
// class with Q_OBJECT the class's own tr() hides it, and the context is then that class's name
// instead of kContext.
QString tr(const char* source) { return QCoreApplication::translate(kContext, source); }

// Sends the events a switch has posted, as no event loop is running at the places that call this.
// Checks on shown texts come after it, because part of a switch may still be waiting in the queue
// when setLanguageFile returns.
void deliver() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents();
}

// One kind of shown text: how a program sets it once, and how it reads.
struct Kind {
  const char* name;
  // Serves both as the text given to tr() and as the key in the generated language files, so it
  // must be different for each kind.
  const char* source;
  std::function<void(QMainWindow*, const QString&)> set;
  std::function<QString(QMainWindow*)> read;
};

// The search goes through all levels of children, so a widget nested in the layout or in the
// wizard is found by name alone. The result is null when the name is not there, and the table's
// functions use it unchecked: a name must be set before its row runs.
template <class W>
W* child(QMainWindow* window, const char* name) {
  return window->findChild<W*>(QString::fromLatin1(name));
}

QStandardItemModel* standardModel(QMainWindow* w) {
  return qobject_cast<QStandardItemModel*>(child<QTreeView>(w, "view")->model());
}

// A widget of each kind, with its text, under the window's central widget.
const std::vector<Kind>& kinds() {
  // The order of rows matters, as buildWindow runs the setters from top to bottom: "model child
  // item" hangs under the row that "model item" appends, "action" needs the menu that "menu title"
  // names, and "action tip" needs the action named "reply".
  static const std::vector<Kind> table = {
      {"window title", "Kinds", [](QMainWindow* w, const QString& t) { w->setWindowTitle(t); },
       [](QMainWindow* w) { return w->windowTitle(); }},
      {"label", "Name:", [](QMainWindow* w, const QString& t) { child<QLabel>(w, "label")->setText(t); },
       [](QMainWindow* w) { return child<QLabel>(w, "label")->text(); }},
      {"tool tip", "Tip of the label", [](QMainWindow* w, const QString& t) { child<QLabel>(w, "label")->setToolTip(t); },
       [](QMainWindow* w) { return child<QLabel>(w, "label")->toolTip(); }},
      {"status tip", "Status of the button",
       [](QMainWindow* w, const QString& t) { child<QPushButton>(w, "button")->setStatusTip(t); },
       [](QMainWindow* w) { return child<QPushButton>(w, "button")->statusTip(); }},
      {"what's this", "What the button does",
       [](QMainWindow* w, const QString& t) { child<QPushButton>(w, "button")->setWhatsThis(t); },
       [](QMainWindow* w) { return child<QPushButton>(w, "button")->whatsThis(); }},
      {"button", "&Send", [](QMainWindow* w, const QString& t) { child<QPushButton>(w, "button")->setText(t); },
       [](QMainWindow* w) { return child<QPushButton>(w, "button")->text(); }},
      {"check box", "Keep a copy", [](QMainWindow* w, const QString& t) { child<QCheckBox>(w, "check")->setText(t); },
       [](QMainWindow* w) { return child<QCheckBox>(w, "check")->text(); }},
      {"placeholder", "Type a name",
       [](QMainWindow* w, const QString& t) { child<QLineEdit>(w, "edit")->setPlaceholderText(t); },
       [](QMainWindow* w) { return child<QLineEdit>(w, "edit")->placeholderText(); }},
      {"group box", "Sender", [](QMainWindow* w, const QString& t) { child<QGroupBox>(w, "group")->setTitle(t); },
       [](QMainWindow* w) { return child<QGroupBox>(w, "group")->title(); }},
      {"combo item", "Express", [](QMainWindow* w, const QString& t) { child<QComboBox>(w, "combo")->addItem(t); },
       [](QMainWindow* w) { return child<QComboBox>(w, "combo")->itemText(0); }},
      {"tab", "Details", [](QMainWindow* w, const QString& t) { child<QTabWidget>(w, "tabs")->setTabText(0, t); },
       [](QMainWindow* w) { return child<QTabWidget>(w, "tabs")->tabText(0); }},
      {"tab tip", "More about it",
       [](QMainWindow* w, const QString& t) { child<QTabWidget>(w, "tabs")->setTabToolTip(0, t); },
       [](QMainWindow* w) { return child<QTabWidget>(w, "tabs")->tabToolTip(0); }},
      {"tool box", "Extras", [](QMainWindow* w, const QString& t) { child<QToolBox>(w, "toolbox")->setItemText(0, t); },
       [](QMainWindow* w) { return child<QToolBox>(w, "toolbox")->itemText(0); }},
      {"list item", "Inbox", [](QMainWindow* w, const QString& t) { child<QListWidget>(w, "list")->addItem(t); },
       [](QMainWindow* w) { return child<QListWidget>(w, "list")->item(0)->text(); }},
      {"tree header", "Subject",
       [](QMainWindow* w, const QString& t) { child<QTreeWidget>(w, "tree")->setHeaderLabels({t}); },
       [](QMainWindow* w) { return child<QTreeWidget>(w, "tree")->headerItem()->text(0); }},
      {"tree item", "Drafts",
       [](QMainWindow* w, const QString& t) { new QTreeWidgetItem(child<QTreeWidget>(w, "tree"), {t}); },
       [](QMainWindow* w) { return child<QTreeWidget>(w, "tree")->topLevelItem(0)->text(0); }},
      {"table header", "Size",
       [](QMainWindow* w, const QString& t) { child<QTableWidget>(w, "table")->setHorizontalHeaderLabels({t}); },
       [](QMainWindow* w) { return child<QTableWidget>(w, "table")->horizontalHeaderItem(0)->text(); }},
      {"table item", "Unknown",
       [](QMainWindow* w, const QString& t) { child<QTableWidget>(w, "table")->setItem(0, 0, new QTableWidgetItem(t)); },
       [](QMainWindow* w) { return child<QTableWidget>(w, "table")->item(0, 0)->text(); }},
      {"model header", "Received",
       [](QMainWindow* w, const QString& t) { standardModel(w)->setHorizontalHeaderLabels({t}); },
       [](QMainWindow* w) { return standardModel(w)->headerData(0, Qt::Horizontal).toString(); }},
      {"model item", "Unread",
       [](QMainWindow* w, const QString& t) { standardModel(w)->appendRow(new QStandardItem(t)); },
       [](QMainWindow* w) { return standardModel(w)->item(0)->text(); }},
      {"model child item", "Attachment",
       [](QMainWindow* w, const QString& t) { standardModel(w)->item(0)->appendRow(new QStandardItem(t)); },
       [](QMainWindow* w) { return standardModel(w)->item(0)->child(0)->text(); }},
      {"menu title", "&Mail", [](QMainWindow* w, const QString& t) { w->menuBar()->addMenu(t)->setObjectName("menu"); },
       [](QMainWindow* w) { return child<QMenu>(w, "menu")->title(); }},
      {"action", "&Reply",
       [](QMainWindow* w, const QString& t) { child<QMenu>(w, "menu")->addAction(t)->setObjectName("reply"); },
       [](QMainWindow* w) { return child<QAction>(w, "reply")->text(); }},
      {"action tip", "Answers the sender",
       [](QMainWindow* w, const QString& t) { child<QAction>(w, "reply")->setStatusTip(t); },
       [](QMainWindow* w) { return child<QAction>(w, "reply")->statusTip(); }},
      {"status message", "Connected", [](QMainWindow* w, const QString& t) { w->statusBar()->showMessage(t); },
       [](QMainWindow* w) { return w->statusBar()->currentMessage(); }},
      {"button box", "Send &later",
       [](QMainWindow* w, const QString& t) {
         // The box creates this button itself, so it is named here for the reader below to find.
         child<QDialogButtonBox>(w, "buttons")->addButton(t, QDialogButtonBox::ActionRole)->setObjectName("later");
       },
       [](QMainWindow* w) { return child<QPushButton>(w, "later")->text(); }},
      {"wizard page", "Choose an account",
       [](QMainWindow* w, const QString& t) { child<QWizardPage>(w, "page")->setTitle(t); },
       [](QMainWindow* w) { return child<QWizardPage>(w, "page")->title(); }},
      {"message box", "Delete the message?",
       [](QMainWindow* w, const QString& t) { child<QMessageBox>(w, "question")->setText(t); },
       [](QMainWindow* w) { return child<QMessageBox>(w, "question")->text(); }},
  };
  return table;
}

// The window a program builds once, every text set from tr().
std::unique_ptr<QMainWindow> buildWindow() {
  auto window = std::make_unique<QMainWindow>();
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  // The layout already belongs to the central widget, so adding a widget to it also makes the
  // widget a child of the central one, which then owns it.
  const auto add = [&](QWidget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    layout->addWidget(widget);
  };
  add(new QLabel, "label");
  add(new QPushButton, "button");
  add(new QCheckBox, "check");
  add(new QLineEdit, "edit");
  add(new QGroupBox, "group");
  add(new QComboBox, "combo");
  auto* tabs = new QTabWidget;
  // The page is added with no text so that index 0 exists: the setters for the tab's text and tip
  // change a tab and do not create one. The tool box below gets its page for the same reason.
  tabs->addTab(new QWidget, QString());
  add(tabs, "tabs");
  auto* toolbox = new QToolBox;
  toolbox->addItem(new QWidget, QString());
  add(toolbox, "toolbox");
  add(new QListWidget, "list");
  add(new QTreeWidget, "tree");
  // One row and one column give the item and the header set at index 0 a place in range.
  add(new QTableWidget(1, 1), "table");
  auto* view = new QTreeView;
  // A view does not take ownership of its model, so the model is made a child of the view to be
  // deleted with it.
  view->setModel(new QStandardItemModel(view));
  add(view, "view");
  add(new QDialogButtonBox, "buttons");
  // The wizard is a window of its own and is never shown here, but as a child of the main window
  // it is still found by the search for "page", and its texts must switch like the others.
  auto* wizard = new QWizard(window.get());
  auto* page = new QWizardPage;
  page->setObjectName("page");
  wizard->addPage(page);
  (new QMessageBox(window.get()))->setObjectName("question");
  // This has to come before the setters run: until now the central widget has no parent, and a
  // search from the window would find none of the widgets in it.
  window->setCentralWidget(central);
  // The only place where the texts are set. tr() answers in the language in force at this moment,
  // so a window built before the switch holds source texts and one built after it holds
  // translations.
  for (const Kind& kind : kinds()) kind.set(window.get(), tr(kind.source));
  return window;
}

// The kinds' texts in another language: "[Name:]" for "Name:".
QByteArray bracketedFile() {
  QByteArray text = "[General]\nLocale=de\n[Context:KindsWindow]\n";
  // For example "&Send" gives the line "&Send=[&Send]"; the brackets show at a glance which texts
  // were switched, and the mnemonic's ampersand has to survive.
  for (const Kind& kind : kinds()) text += QByteArray(kind.source) + "=[" + kind.source + "]\n";
  return text;
}
QByteArray englishFile() {
  QByteArray text = "[General]\nLocale=en\n[Context:KindsWindow]\n";
  // An entry with an empty value stands for the source text itself, so "Name:=" is expected to
  // show "Name:" and not a blank label.
  for (const Kind& kind : kinds()) text += QByteArray(kind.source) + "=\n";
  return text;
}

class ShownTextSwitchTest : public ::testing::Test {
 protected:
  // Runs once the test body's own objects, switchers among them, are gone. The default locale
  // belongs to the whole process and decides how %L1 writes numbers, so it is set back for the
  // next test.
  void TearDown() override {
    QtTranslation::Use("");
    QLocale::setDefault(QLocale::c());
  }
  qttest::Folder folder_;
};

void expectEveryKind(QMainWindow* window, bool bracketed) {
  for (const Kind& kind : kinds()) {
    // With brackets "&Send" is expected as "[&Send]"; without them the source itself is expected,
    // which covers both an untranslated window and one switched back to English.
    const QString expected = bracketed ? QString("[%1]").arg(kind.source) : QString::fromUtf8(kind.source);
    EXPECT_EQ(kind.read(window), expected) << kind.name;
  }
}

TEST_F(ShownTextSwitchTest, EveryKindOfTextSwitchesWithNoChangeEventWhicheverComesFirst) {
  const QString other = folder_.write("Other.lg", bracketedFile());
  const QString english = folder_.write("English.lg", englishFile());
  {
    // The window first, then the switcher (the texts are source texts no
    // translator was asked for).
    std::unique_ptr<QMainWindow> window = buildWindow();
    window->show();
    ml::LanguageSwitcher languages;
    ASSERT_TRUE(languages.setLanguageFile(other));
    deliver();
    expectEveryKind(window.get(), true);
    // Each kind holds exactly one text, so the count shows that none was missed and none was
    // counted twice.
    EXPECT_EQ(languages.lastSwitchReport().switched, static_cast<int>(kinds().size()));
    EXPECT_TRUE(languages.lastSwitchReport().left.isEmpty()) << languages.lastSwitchReport().toText().toStdString();
    // The window now shows "[Name:]" and the like, which are no source texts, so this switch has
    // to trace each shown answer back to its source before it can put the new one.
    ASSERT_TRUE(languages.setLanguageFile(english));
    deliver();
    expectEveryKind(window.get(), false);
    ASSERT_TRUE(languages.setLanguageFile(other));
    deliver();
    expectEveryKind(window.get(), true);
  }
  {
    // The switcher first: the window is the same.
    ml::LanguageSwitcher languages;
    ASSERT_TRUE(languages.setLanguageFile(other));
    deliver();
    // Built with a file already loaded, the window never shows a source text. The switch to
    // English below therefore depends on the answers that tr() gave while it was being built.
    std::unique_ptr<QMainWindow> window = buildWindow();
    window->show();
    expectEveryKind(window.get(), true);
    ASSERT_TRUE(languages.setLanguageFile(english));
    deliver();
    expectEveryKind(window.get(), false);
  }
}

TEST_F(ShownTextSwitchTest, TextsMadeWithArgAndNumbersAreMadeAgainWithTheirValues) {
  // The German text for "copied" names its values in reverse order, %2 before %1, so with 3 and 7
  // it reads "7: 3 kopiert". Values must be matched by their marker's number, not by their
  // position in the text.
  const QString german = folder_.write("German.lg", R"([General]
Locale=de
[Context:KindsWindow]
Welcome, %1=Willkommen, %1
%1 of %2 copied=%2: %1 kopiert
Total: %L1=Summe: %L1
%n file(s)[one]=%n Datei
%n file(s)[other]=%n Dateien
)");
  // Arabic has all six plural forms here but no entry for "copied" or "Total", so these two must
  // fall back to their sources and still keep their values.
  const QString arabic = folder_.write("Arabic.lg", R"([General]
Locale=ar
[Context:KindsWindow]
Welcome, %1=مرحبا، %1
%n file(s)[zero]=لا ملفات
%n file(s)[one]=ملف واحد
%n file(s)[two]=ملفان
%n file(s)[few]=%n ملفات
%n file(s)[many]=%n ملفًا
%n file(s)[other]=%n ملف
)");
  QWidget window;
  auto* welcome = new QLabel(&window);
  auto* copied = new QLabel(&window);
  auto* total = new QLabel(&window);
  auto* files = new QLabel(&window);
  auto* oneFile = new QLabel(&window);
  // Called once, after German is loaded, so each text starts as a translation with its values
  // already filled in. Nothing sets the texts again afterwards; later changes are the switcher's
  // work.
  const auto build = [&] {
    oneFile->setText(QCoreApplication::translate(kContext, "%n file(s)", nullptr, 1));
    welcome->setText(tr("Welcome, %1").arg("Ada"));
    copied->setText(tr("%1 of %2 copied").arg(3).arg(7));
    total->setText(tr("Total: %L1").arg(1234567));
    files->setText(QCoreApplication::translate(kContext, "%n file(s)", nullptr, 5));
  };
  ml::LanguageSwitcher languages;
  ASSERT_TRUE(languages.setLanguageFile(german));
  deliver();
  build();
  window.show();
  EXPECT_EQ(copied->text(), "7: 3 kopiert");
  EXPECT_EQ(total->text(), "Summe: 1.234.567");
  EXPECT_EQ(files->text(), "5 Dateien");
  ASSERT_TRUE(languages.setLanguageFile(arabic));
  deliver();
  EXPECT_EQ(welcome->text(), QString::fromUtf8("مرحبا، Ada"));
  EXPECT_EQ(copied->text(), "3 of 7 copied");  // no Arabic: the source, with its values in place
  // The expected number is made by QLocale because its digits and separators come from Qt's data
  // for the locale. It shows that %L1 is written anew and that the German dots are not carried
  // over.
  EXPECT_EQ(total->text(), QString("Total: ") + QLocale("ar").toString(1234567));
  EXPECT_EQ(files->text(), QString::fromUtf8("5 ملفات"));  // Arabic's "few"
  EXPECT_EQ(oneFile->text(), QString::fromUtf8("ملف واحد"));  // "one" shows no number
  // The way back starts from Arabic texts. "5 ملفات" still shows its number, but the form for one
  // file shows none, so its 1 cannot be read from the label.
  ASSERT_TRUE(languages.setLanguageFile(german));
  deliver();
  EXPECT_EQ(oneFile->text(), "1 Datei");  // made for 1, as noted
  EXPECT_EQ(welcome->text(), "Willkommen, Ada");
  EXPECT_EQ(copied->text(), "7: 3 kopiert");
  EXPECT_EQ(total->text(), "Summe: 1.234.567");
  EXPECT_EQ(files->text(), "5 Dateien");
}

// Two panels whose tr() contexts give one source text two translations.
class InboxPanel : public QWidget {
  Q_OBJECT
};
// Q_OBJECT gives each panel a tr() with its own class name as context, which is what makes the two
// answers for "Open" differ.
class OutboxPanel : public QWidget {
  Q_OBJECT
};

TEST_F(ShownTextSwitchTest, AnAnswerOfTwoContextsIsChosenByTheWidgetsClassElseLeftAndReported) {
  const QString german = folder_.write("German.lg", R"([General]
Locale=de
[Context:InboxPanel]
Open=Öffnen
[Context:OutboxPanel]
Open=Aufmachen
)");
  QWidget window;
  auto* inbox = new InboxPanel;
  inbox->setParent(&window);
  auto* outbox = new OutboxPanel;
  outbox->setParent(&window);
  // No file is loaded yet, so all three buttons show the same "Open". Only the class of the panel
  // around a button can tell which context it came from.
  auto* inInbox = new QPushButton(InboxPanel::tr("Open"), inbox);
  auto* inOutbox = new QPushButton(OutboxPanel::tr("Open"), outbox);
  // This button was made from a plain literal and sits directly in a QWidget, so neither context
  // fits it better than the other. It gets a name because the report names the owner by class and
  // object name.
  auto* elsewhere = new QPushButton(QStringLiteral("Open"), &window);
  elsewhere->setObjectName("elsewhere");
  window.show();
  ml::LanguageSwitcher languages;
  ASSERT_TRUE(languages.setLanguageFile(german));
  deliver();
  EXPECT_EQ(inInbox->text(), QString::fromUtf8("Öffnen"));
  EXPECT_EQ(inOutbox->text(), "Aufmachen");
  EXPECT_EQ(elsewhere->text(), "Open");
  const ml::SwitchReport& report = languages.lastSwitchReport();
  // ASSERT rather than EXPECT, as the lines below read the first entry and must not run on an
  // empty list.
  ASSERT_EQ(report.left.size(), 1) << report.toText().toStdString();
  EXPECT_EQ(report.left[0].reason, ml::SwitchReport::Left::Reason::Ambiguous);
  EXPECT_EQ(report.left[0].text, "Open");
  EXPECT_EQ(report.left[0].owner, "QPushButton elsewhere");
  EXPECT_EQ(report.left[0].contexts, QStringList({"InboxPanel", "OutboxPanel"}));
  EXPECT_TRUE(report.toText().contains("left, ambiguous: \"Open\", text of QPushButton elsewhere"))
      << report.toText().toStdString();
}

// A program that sets a text again itself: its own text stays.
class OwnChangeEvent : public QWidget {
  Q_OBJECT
 public:
  OwnChangeEvent() : label(new QLabel(tr("Ready"), this)) {}
  QLabel* label;

 protected:
  void changeEvent(QEvent* event) override {
    // Sets a different message from the constructor's on purpose. If it set "Ready" again, the
    // label would read "Bereit" whether this handler or the switcher had written it, and the test
    // could not tell them apart.
    if (event->type() == QEvent::LanguageChange) label->setText(tr("Waiting"));
    QWidget::changeEvent(event);
  }
};

TEST_F(ShownTextSwitchTest, AProgramsChangeEventWinsAndNameKeyedEntriesWinOverBoth) {
  const QString german = folder_.write("German.lg", R"([General]
Locale=de
[Context:OwnChangeEvent]
Ready=Bereit
Waiting=Wartet
[Context:KindsWindow]
Name:=Name (tr):
[named]
nameLabel.text=Name (Datei):
)");
  OwnChangeEvent own;
  own.show();
  QWidget named;
  named.setObjectName("named");
  auto* nameLabel = new QLabel(tr("Name:"), &named);
  nameLabel->setObjectName("nameLabel");
  // It has the same source as nameLabel but no object name, so the entry in [named] cannot reach
  // it and it shows the tr() answer. Together the two labels prove that the entry keyed by name
  // wins where both apply.
  auto* plain = new QLabel(tr("Name:"), &named);
  named.show();
  ml::LanguageSwitcher languages;
  ASSERT_TRUE(languages.setLanguageFile(german));
  deliver();
  EXPECT_EQ(own.label->text(), "Wartet");  // not "Bereit": its changeEvent set it
  EXPECT_EQ(nameLabel->text(), "Name (Datei):");
  EXPECT_EQ(plain->text(), "Name (tr):");
}

TEST_F(ShownTextSwitchTest, AWidgetOrTheSwitcherCanKeepTheTexts) {
  const QString other = folder_.write("Other.lg", bracketedFile());
  QWidget window;
  auto* kept = new QLabel(tr("Name:"), &window);
  // The property covers the whole subtree: keptBelow carries no property of its own and stays
  // unchanged because it is a child of this label.
  kept->setProperty("mlKeepTexts", true);
  auto* keptBelow = new QLabel(tr("Sender"), kept);
  // Same text as the kept label, so the only difference between them is the property.
  auto* switched = new QLabel(tr("Name:"), &window);
  window.show();
  {
    ml::LanguageSwitcher languages;
    // Set before the file is loaded, as the switch that loading starts is the one that must leave
    // the texts alone. The report then says that it was off, which tells this case from one where
    // no text was found.
    languages.setSwitchShownTexts(false);
    ASSERT_TRUE(languages.setLanguageFile(other));
    deliver();
    EXPECT_EQ(switched->text(), "Name:");
    EXPECT_TRUE(languages.lastSwitchReport().off);
  }
  // A new switcher with its default setting. The labels still show their sources, so the file that
  // changed nothing above now changes the one label that is not kept.
  ml::LanguageSwitcher languages;
  ASSERT_TRUE(languages.setLanguageFile(other));
  deliver();
  EXPECT_EQ(switched->text(), "[Name:]");
  EXPECT_EQ(kept->text(), "Name:");
  EXPECT_EQ(keptBelow->text(), "Sender");
}

TEST_F(ShownTextSwitchTest, WidgetsDeletedDuringTheWalkAndSwitchesInARowAreSafe) {
  const QString other = folder_.write("Other.lg", bracketedFile());
  const QString english = folder_.write("English.lg", englishFile());
  QMainWindow window;
  QMenu* menu = window.menuBar()->addMenu(tr("&Mail"));
  QAction* reply = menu->addAction(tr("&Reply"));
  auto* doomed = new QPushButton(tr("&Send"), &window);
  // The pointer turns null when the button is deleted. The action may signal a change more than
  // once, and deleting a null pointer does nothing, so only the first signal has an effect.
  QPointer<QPushButton> watch(doomed);
  // A slot that deletes a widget when the action's text is set.
  QObject::connect(reply, &QAction::changed, &window, [&watch] { delete watch.data(); });
  // 1 << 20 is 1,048,576 characters that match no source text. The walk has to get past a text of
  // this size and leave it whole.
  auto* big = new QLabel(QString(1 << 20, QChar('x')), &window);
  window.show();
  ml::LanguageSwitcher languages;
  // Two switches before any event is delivered: the last one shows.
  ASSERT_TRUE(languages.setLanguageFile(english));
  // The first switch still has its events waiting when this one starts. When they are delivered,
  // the leftovers of the English switch must not overwrite the bracketed texts.
  ASSERT_TRUE(languages.setLanguageFile(other));
  deliver();
  EXPECT_EQ(menu->title(), "[&Mail]");
  EXPECT_EQ(reply->text(), "[&Reply]");
  EXPECT_EQ(big->text().size(), 1 << 20);
}

TEST_F(ShownTextSwitchTest, ASourceTheFileWritesInOtherCaseSwitchesToo) {
  // One key holds both ways a program writes it: keys ignore A-Z case.
  const QString german = folder_.write("German.lg", "[General]\nLocale=de\n[Context:KindsWindow]\nSelect &all=&Alles\n");
  QWidget window;
  // The program writes "All" where the file's key has "all", so a comparison that minds case would
  // leave this label in English.
  auto* label = new QLabel(tr("Select &All"), &window);
  window.show();
  ml::LanguageSwitcher languages;
  ASSERT_TRUE(languages.setLanguageFile(german));
  deliver();
  EXPECT_EQ(label->text(), "&Alles");
}

TEST_F(ShownTextSwitchTest, ASwitchFromInsideAModalDialogSwitchesItAndTheWindowBehind) {
  const QString other = folder_.write("Other.lg", bracketedFile());
  QMainWindow window;
  auto* behind = new QLabel(tr("Name:"), &window);
  window.show();
  QDialog dialog(&window);
  auto* inside = new QLabel(tr("Sender"), &dialog);
  ml::LanguageSwitcher languages;
  // The text is stored while the dialog is open, because the check after exec() could not tell a
  // switch made in time from one that came only on closing.
  QString insideWhileOpen;
  QTimer::singleShot(0, &dialog, [&] {
    languages.setLanguageFile(other);  // from a slot, in the dialog's own event loop
    // A second timer, started after the switch, lets the dialog's loop take another turn, so that
    // the events the switch posted are handled before the text is read.
    QTimer::singleShot(0, &dialog, [&] {
      insideWhileOpen = inside->text();
      // Ends the loop that exec() runs below; without it the test would never return.
      dialog.accept();
    });
  });
  dialog.exec();
  EXPECT_EQ(insideWhileOpen, "[Sender]");
  EXPECT_EQ(behind->text(), "[Name:]");
}

TEST_F(ShownTextSwitchTest, GluedTextsAreNamedNotGuessed) {
  const QString other = folder_.write("Other.lg", bracketedFile());
  QWidget window;
  // Two answers of tr() with plain text between them make "Name: Ada, Sender". No single source
  // gives this whole text, so it must stay as it is, even though the file translates both "Name:"
  // and "Sender".
  auto* glued = new QLabel(tr("Name:") + QStringLiteral(" Ada, ") + tr("Sender"), &window);
  window.show();
  ml::LanguageSwitcher languages;
  ASSERT_TRUE(languages.setLanguageFile(other));
  deliver();
  EXPECT_EQ(glued->text(), "Name: Ada, Sender");
  const ml::SwitchReport& report = languages.lastSwitchReport();
  ASSERT_EQ(report.left.size(), 1) << report.toText().toStdString();
  EXPECT_EQ(report.left[0].reason, ml::SwitchReport::Left::Reason::Glued);
}

// A program's own translator, as one loaded from a .qm answers.
class ProgramTranslator : public QTranslator {
 public:
  using QTranslator::QTranslator;
  // A QTranslator that has loaded nothing counts as empty. This one answers from code, so it says
  // otherwise in order to be treated like one with a file.
  bool isEmpty() const override { return false; }
  QString translate(const char*, const char* source, const char*, int) const override {
    // A null string means "no answer", so Qt goes on to the next translator and in the end to the
    // source text. Only "Sender" is answered here.
    return QByteArray(source) == "Sender" ? QStringLiteral("Absender (qm)") : QString();
  }
};

TEST_F(ShownTextSwitchTest, AProgramsOwnTranslatorsAreSupersededOrRemoved) {
  const QString english = folder_.write("English.lg", englishFile());
  auto* qm = new ProgramTranslator(QCoreApplication::instance());
  QCoreApplication::installTranslator(qm);
  QWidget window;
  auto* sender = new QLabel(tr("Sender"), &window);
  window.show();
  EXPECT_EQ(sender->text(), "Absender (qm)");
  {
    ml::LanguageSwitcher languages;
    ASSERT_TRUE(languages.setLanguageFile(english));
    deliver();
    // By default the program's translator is only listed in the report and stays installed, so the
    // second switcher below still meets it.
    EXPECT_EQ(languages.lastSwitchReport().programTranslators.size(), 1);
    EXPECT_FALSE(languages.lastSwitchReport().programTranslatorsRemoved);
  }
  ml::LanguageSwitcher languages;
  // Must be set before the file is loaded, because the removal is part of the switch.
  languages.setRemoveProgramTranslators(true);
  ASSERT_TRUE(languages.setLanguageFile(english));
  deliver();
  EXPECT_TRUE(languages.lastSwitchReport().programTranslatorsRemoved);
  // Asks tr() anew instead of reading a label, which shows that the old translator no longer
  // answers for texts the program makes later.
  EXPECT_EQ(tr("Sender"), "Sender");  // English, not half German
  EXPECT_EQ(sender->text(), "Sender");
  // The application is its parent and would keep it until the end of the process; deleting it here
  // keeps it out of the tests that follow.
  delete qm;
}

TEST_F(ShownTextSwitchTest, TheStartFileFollowsTheSystemsLanguages) {
  folder_.write("Deutsch.lg", "[General]\nLocale=de\n");
  folder_.write("Schweiz.lg", "[General]\nLocale=de_CH\n");
  folder_.write("English.lg", "[General]\nLocale=en\n");
  folder_.write("Portugues.lg", "[General]\nLocale=pt_BR\n");
  struct Case {
    QStringList languages;
    const char* file;
  } cases[] = {
      {{"de-CH"}, "Schweiz.lg"},          // the whole locale
      {{"de-DE", "de"}, "Deutsch.lg"},    // the language alone
      {{"pt-PT"}, "Portugues.lg"},        // the language in another country
      {{"fr-FR", "de-AT"}, "Deutsch.lg"}, // the next language the system names
      {{"fr-FR"}, "English.lg"},          // the fallback
  };
  // For {"fr-FR", "de-AT"} no file is French, so the next language is tried: no file is de_AT, and
  // the plain "de" file is taken, not the Swiss one. System names use a hyphen and files an
  // underscore, yet "de-CH" must find "de_CH".
  for (const Case& c : cases) {
    EXPECT_EQ(QFileInfo(ml::LanguageSwitcher::fileForLanguages(folder_.path(""), c.languages, "English.lg")).fileName(),
              c.file)
        << c.languages.join(",").toStdString();
  }
  // When no language matches and the fallback file does not exist either, the result is empty
  // rather than a path to a missing file, so callers can test for it.
  EXPECT_TRUE(ml::LanguageSwitcher::fileForLanguages(folder_.path(""), {"fr"}, "Missing.lg").isEmpty());
}

TEST_F(ShownTextSwitchTest, TheLanguageMenuIsTitledInEachLanguage) {
  const QString german = folder_.write("German.lg", "[General]\nLocale=de\nTitle=Deutsch\n");
  const QString chinese = folder_.write("Chinese.lg", "[General]\nLocale=zh_CN\nTitle=中文\n");
  QMainWindow window;
  ml::LanguageSwitcher languages;
  QMenu* menu = languages.languageMenu(folder_.path(""), &window);
  window.menuBar()->addMenu(menu);
  ASSERT_TRUE(languages.setLanguageFile(german));
  deliver();
  // Neither file contains this word: the title comes from the switcher itself, chosen by the
  // language that is loaded.
  EXPECT_EQ(menu->title(), "&Sprache");
  // One action for each of the two language files in the folder.
  EXPECT_EQ(menu->actions().size(), 2);
  ASSERT_TRUE(languages.setLanguageFile(chinese));
  deliver();
  EXPECT_EQ(menu->title(), QString::fromUtf8("语言(&L)"));
}

TEST(AnswerNotes, NotesEachAnswerOnceAndStopsAtItsBound) {
  // The bound counts messages, not answers: source, disambiguation and plural flag tell messages
  // apart, so the five notes below make three messages and just fit.
  ml::detail::AnswerNotes notes(3);
  notes.note("C", "Open", "", false, "Öffnen");
  notes.note("C", "Open", "", false, "Öffnen");
  // The same message with another answer, as after a change of language. The new answer is kept
  // beside the old one, because texts in either language may still be showing.
  notes.note("C", "Open", "", false, "Ouvrir");
  // A null answer still makes the message known, but adds nothing to its list of answers.
  notes.note("C", "Open", "verb", false, QString());
  notes.note("C", "%n file(s)", "", true, "%n Dateien");
  EXPECT_EQ(notes.size(), 3u);
  // Holding as many messages as the bound allows is not yet "full"; that turns true only when a
  // further message has to be refused, as "Close" is next.
  EXPECT_FALSE(notes.full());
  notes.note("C", "Close", "", false, "Schließen");
  EXPECT_TRUE(notes.full());
  EXPECT_EQ(notes.notNoted(), 1u);
  std::vector<std::vector<QString>> answers;
  notes.forEach([&](const ml::detail::AnswerNotes::Message& message) {
    std::vector<QString> texts;
    // The answers come as views, so they are copied into strings that stay valid after the visit.
    for (QStringView answer : message.answers) texts.push_back(answer.toString());
    answers.push_back(texts);
  });
  ASSERT_EQ(answers.size(), 3u);
  // Messages are visited in the order they were first noted, and so are the answers within each;
  // the comparisons by index rely on this.
  EXPECT_EQ(answers[0], (std::vector<QString>{"Öffnen", "Ouvrir"}));
  EXPECT_TRUE(answers[1].empty());
  EXPECT_EQ(answers[2], (std::vector<QString>{"%n Dateien"}));
}

}  // namespace

#include "shown_text_switch_test.moc"
