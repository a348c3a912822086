// The switcher for a whole program: open windows and windows shown later,
// LanguageChange, free strings, the language menu, reloading an edited file,
// keeping the first texts, and windows that go away during a switch.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>

#include "ml_languageswitcher.h"
#include "qt_test_files.h"

namespace {

// Counts the LanguageChange events it gets, and sets a text made in code
// from a free string, as a Qt program's changeEvent does.
class CodeTextWindow : public QWidget {
 public:
  explicit CodeTextWindow(ml::LanguageSwitcher& languages) : languages_(languages) {
    setObjectName("Window");
    label = new QLabel("Hello", this);
    label->setObjectName("label1");
    other = new QLabel("Other", this);
    other->setObjectName("label2");
    codeLabel = new QLabel(this);
  }
  int languageChanges = 0;
  QLabel* label;
  QLabel* other;
  QLabel* codeLabel;  // no name: its text is made in code

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) {
      ++languageChanges;
      codeLabel->setText(languages_.text("greeting") + " / " + label->text());
    }
    QWidget::changeEvent(event);
  }

 private:
  ml::LanguageSwitcher& languages_;
};

struct Languages {
  Languages() {
    english = folder.write("English.lg",
                           "[General]\nTitle=English\n[Strings]\ngreeting=Good morning\nempty=\n"
                           "[Window]\nlabel1.text=Hello\nlabel2.text=Other\n[Dialog]\ndialogLabel.text=Dialog\n");
    chinese = folder.write("Chinese.lg",
                           "[General]\nTitle=简体中文\n[Strings]\ngreeting=早上好\n"
                           "[Window]\nlabel1.text=你好\nlabel2.text=其他\nnobody.text=x\n[Dialog]\ndialogLabel.text=对话框\n");
  }
  qttest::Folder folder;
  QString english, chinese;
};

std::unique_ptr<QDialog> makeDialog(QLabel** label = nullptr) {
  auto dialog = std::make_unique<QDialog>();
  dialog->setObjectName("Dialog");
  auto* text = new QLabel("Dialog", dialog.get());
  text->setObjectName("dialogLabel");
  if (label) *label = text;
  return dialog;
}

// Delivers the LanguageChange events a switch posted.
void deliverLanguageChange() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); }

// Runs the event loop for a while: long enough for file notifications and
// the switcher's reload delay.
void settle() {
  QDeadlineTimer deadline(400);
  while (!deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
}

// Runs the event loop until the condition holds or five seconds pass.
bool waitFor(const std::function<bool()>& condition) {
  QDeadlineTimer deadline(5000);
  while (!condition() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
  return condition();
}

TEST(SwitcherTest, OpenWindowsSwitchAndThenGetLanguageChange) {
  Languages files;
  ml::LanguageSwitcher switcher;
  CodeTextWindow window(switcher);
  window.show();
  int changed = 0;
  QObject::connect(&switcher, &ml::LanguageSwitcher::languageChanged, [&changed] { ++changed; });
  ASSERT_TRUE(switcher.setLanguageFile(files.chinese));
  EXPECT_EQ(window.label->text(), "你好");
  deliverLanguageChange();
  EXPECT_EQ(window.languageChanges, 1);
  EXPECT_EQ(window.codeLabel->text(), "早上好 / 你好");
  EXPECT_EQ(changed, 1);
  switcher.setLanguageFile(files.english);
  EXPECT_EQ(window.label->text(), "Hello");
  deliverLanguageChange();
  EXPECT_EQ(window.codeLabel->text(), "Good morning / Hello");
  EXPECT_EQ(window.languageChanges, 2);
}

TEST(SwitcherTest, LanguageChangeReachesTheChildrenOfAWindow) {
  struct Child : QWidget {
    using QWidget::QWidget;
    int changes = 0;
    void changeEvent(QEvent* e) override {
      if (e->type() == QEvent::LanguageChange) ++changes;
    }
  };
  Languages files;
  ml::LanguageSwitcher switcher;
  QWidget window;
  auto* child = new Child(&window);
  window.show();
  switcher.setLanguageFile(files.chinese);
  switcher.setLanguageFile(files.english);
  deliverLanguageChange();
  EXPECT_EQ(child->changes, 1);  // two switches in a row, one event
}

TEST(SwitcherTest, AWindowShownAfterASwitchArrivesInTheCurrentLanguage) {
  Languages files;
  ml::LanguageSwitcher switcher;
  QLabel* hiddenLabel = nullptr;
  auto hidden = makeDialog(&hiddenLabel);  // made before the switch, shown after
  switcher.setLanguageFile(files.chinese);
  EXPECT_EQ(hiddenLabel->text(), "Dialog");
  hidden->show();
  EXPECT_EQ(hiddenLabel->text(), "对话框");

  QLabel* laterLabel = nullptr;
  auto later = makeDialog(&laterLabel);  // made on demand after the switch
  later->show();
  EXPECT_EQ(laterLabel->text(), "对话框");

  // Shown again without a switch in between: the program's own change stays.
  laterLabel->setText("changed by the program");
  later->hide();
  later->show();
  EXPECT_EQ(laterLabel->text(), "changed by the program");
}

// Windows and dialogs are hidden and shown again all the time: one that was
// hidden during a switch shows the new language when it comes back, however
// often, and however it was first given a language (open at a switch, or
// when first shown).
TEST(SwitcherTest, AWindowOrDialogHiddenDuringASwitchComesBackInTheNewLanguage) {
  Languages files;
  ml::LanguageSwitcher switcher;
  CodeTextWindow window(switcher);
  QLabel* dialogLabel = nullptr;
  auto dialog = makeDialog(&dialogLabel);
  window.show();
  switcher.setLanguageFile(files.chinese);  // the window is open at the switch
  dialog->show();                           // the dialog gets it when first shown
  ASSERT_EQ(window.label->text(), "你好");
  ASSERT_EQ(dialogLabel->text(), "对话框");

  window.hide();
  dialog->accept();
  switcher.setLanguageFile(files.english);
  EXPECT_EQ(window.label->text(), "你好");  // hidden: nothing to see until shown
  window.show();
  dialog->show();
  EXPECT_EQ(window.label->text(), "Hello");
  EXPECT_EQ(dialogLabel->text(), "Dialog");

  // Once more, the dialog run modally as programs run theirs.
  window.close();
  dialog->hide();
  switcher.setLanguageFile(files.chinese);
  window.show();
  QString shownByDialog;
  QTimer::singleShot(0, dialog.get(), [&] {
    shownByDialog = dialogLabel->text();
    dialog->reject();
  });
  dialog->exec();
  EXPECT_EQ(window.label->text(), "你好");
  EXPECT_EQ(shownByDialog, "对话框");
}

TEST(SwitcherTest, FreeStringsComeFromTheCurrentFileWithAFallback) {
  Languages files;
  ml::LanguageSwitcher switcher;
  EXPECT_EQ(switcher.text("greeting", "none yet"), "none yet");
  switcher.setLanguageFile(files.english);
  EXPECT_EQ(switcher.text("greeting"), "Good morning");
  EXPECT_EQ(switcher.text("GREETING"), "Good morning");
  EXPECT_EQ(switcher.text("empty", "fallback"), "fallback");
  EXPECT_EQ(switcher.text("absent", "fallback"), "fallback");
  switcher.setLanguageFile(files.chinese);
  EXPECT_EQ(switcher.text("greeting"), "早上好");
}

TEST(SwitcherTest, AMissingFileIsRefusedAndChangesNothing) {
  Languages files;
  ml::LanguageSwitcher switcher;
  CodeTextWindow window(switcher);
  window.show();
  switcher.setLanguageFile(files.chinese);
  deliverLanguageChange();
  EXPECT_FALSE(switcher.setLanguageFile(files.folder.path("absent.lg")));
  deliverLanguageChange();
  EXPECT_EQ(switcher.languageFile(), files.chinese);
  EXPECT_EQ(window.label->text(), "你好");
  EXPECT_EQ(window.languageChanges, 1);
}

TEST(SwitcherTest, EachAppliedWindowIsReportedWithTheKeysThatNamedNothing) {
  Languages files;
  ml::LanguageSwitcher switcher;
  CodeTextWindow window(switcher);
  window.show();
  QStringList unmatched;
  QObject::connect(&switcher, &ml::LanguageSwitcher::windowApplied,
                   [&](QWidget* applied, const ml::ApplyReport& report) {
                     if (applied == &window) unmatched = report.unmatchedKeys;
                   });
  switcher.setLanguageFile(files.chinese);
  EXPECT_EQ(unmatched, QStringList{"nobody.text"});
}

// Until a file is chosen there is nothing to apply: windows shown then are
// neither touched nor reported.
TEST(SwitcherTest, WindowsShownBeforeTheFirstSwitchAreLeftAlone) {
  Languages files;
  ml::LanguageSwitcher switcher;
  QStringList applied;
  QObject::connect(&switcher, &ml::LanguageSwitcher::windowApplied,
                   [&](QWidget* window, const ml::ApplyReport&) { applied << window->objectName(); });
  CodeTextWindow window(switcher);
  window.show();
  EXPECT_EQ(applied, QStringList{});
  switcher.setLanguageFile(files.chinese);
  auto dialog = makeDialog();
  dialog->show();
  EXPECT_EQ(applied, (QStringList{"Window", "Dialog"}));
}

TEST(SwitcherTest, TheMenuListsTheFolderChecksTheCurrentFileAndSeesNewFiles) {
  Languages files;
  files.folder.write("Untitled.lg", "[Window]\nlabel1.text=x\n");
  files.folder.write("Ampersand.lg", "[General]\nTitle=R&D\n");
  files.folder.write("notes.txt", "[General]\nTitle=not a language\n");
  ml::LanguageSwitcher switcher;
  QMenu menu;
  switcher.setLanguageFile(files.chinese);
  switcher.fillMenu(&menu, files.folder.path(""));
  const auto captions = [&menu] {
    QStringList list;
    for (QAction* action : menu.actions()) list << action->text() + (action->isChecked() ? "*" : "");
    return list;
  };
  EXPECT_EQ(captions(), (QStringList{"R&&D", "简体中文*", "English", "未知语言"}));

  files.folder.write("German.lg", "[General]\nTitle=Deutsch\n");
  emit menu.aboutToShow();
  EXPECT_EQ(captions(), (QStringList{"R&&D", "简体中文*", "English", "Deutsch", "未知语言"}));

  menu.actions().at(2)->trigger();
  EXPECT_EQ(switcher.languageFile(), files.english);
  EXPECT_EQ(captions(), (QStringList{"R&&D", "简体中文", "English*", "Deutsch", "未知语言"}));
}

TEST(SwitcherTest, AutoReloadAppliesAnEditedFile) {
  Languages files;
  ml::LanguageSwitcher switcher;
  CodeTextWindow window(switcher);
  window.show();
  switcher.setAutoReload(true);
  switcher.setLanguageFile(files.chinese);
  // The switch's own LanguageChange handled first: what follows is the
  // watcher's doing alone.
  settle();
  ASSERT_EQ(window.label->text(), "你好");
  // Edited in place: the same file, written again.
  files.folder.write("Chinese.lg", "[Window]\nlabel1.text=您好\n");
  EXPECT_TRUE(waitFor([&] { return window.label->text() == "您好"; })) << window.label->text().toStdString();

  // Saved the way many editors save: a new file renamed over the old one.
  const QString fresh = files.folder.write("Chinese.tmp", "[Window]\nlabel1.text=大家好\n");
  QFile::remove(files.chinese);
  QFile::rename(fresh, files.chinese);
  EXPECT_TRUE(waitFor([&] { return window.label->text() == "大家好"; })) << window.label->text().toStdString();

  // Another file of the folder changing is no reason to switch.
  int switches = 0;
  QObject::connect(&switcher, &ml::LanguageSwitcher::languageChanged, [&switches] { ++switches; });
  files.folder.write("Chinese.lg~", "backup");
  settle();
  EXPECT_EQ(switches, 0);

  switcher.setAutoReload(false);
  files.folder.write("Chinese.lg", "[Window]\nlabel1.text=不再重新加载\n");
  settle();
  EXPECT_EQ(window.label->text(), "大家好");
}

// Keeping the first texts: a file lacking a key shows what the window first
// showed, whatever language came before.
TEST(SwitcherTest, RestoredFirstTextsMakeAPartialFileLookTheSameAfterAnyLanguage) {
  Languages files;
  const QString partial = files.folder.write("Partial.lg", "[Window]\nlabel1.text=Teil\nlabel2.text=\n");
  const auto screenAfter = [&](bool restore, const QStringList& sequence) {
    ml::LanguageSwitcher switcher;
    switcher.setRestoreFormTexts(restore);
    CodeTextWindow window(switcher);
    window.show();
    for (const QString& file : sequence) switcher.setLanguageFile(file);
    return window.label->text() + "|" + window.other->text();
  };
  const QString overOriginal = screenAfter(true, {partial});
  EXPECT_EQ(overOriginal, "Teil|Other");
  EXPECT_EQ(screenAfter(true, {files.chinese, partial}), overOriginal);
  EXPECT_EQ(screenAfter(true, {files.chinese, partial, files.chinese, partial}), overOriginal);
  // A file without the window's section lacks every key.
  const QString otherWindowOnly = files.folder.write("OtherOnly.lg", "[Dialog]\ndialogLabel.text=x\n");
  EXPECT_EQ(screenAfter(true, {files.chinese, otherWindowOnly}), "Hello|Other");
  // Off (the default), the previous language's text stays.
  EXPECT_EQ(screenAfter(false, {files.chinese, partial}), "Teil|其他");
}

// A kept text of a list entry is put back only while the entry exists: the
// program may have shortened the list since the first switch.
TEST(SwitcherTest, AKeptListEntryIsNotRestoredAfterTheListLostIt) {
  Languages files;
  const QString third = files.folder.write("Third.lg", "[Window]\nlist1.items[0]=Eins\nlist1.items[2]=Drei\n");
  const QString first = files.folder.write("First.lg", "[Window]\nlist1.items[0]=Erste\n");
  ml::LanguageSwitcher switcher;
  switcher.setRestoreFormTexts(true);
  QWidget window;
  window.setObjectName("Window");
  auto* list = new QListWidget(&window);
  list->setObjectName("list1");
  list->addItems({"one", "two", "three"});
  window.show();
  switcher.setLanguageFile(third);
  delete list->takeItem(2);
  switcher.setLanguageFile(first);
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), "Erste");
  EXPECT_EQ(list->item(1)->text(), "two");
}

TEST(SwitcherTest, WindowsDestroyedDuringASwitchAreNotTouched) {
  Languages files;
  ml::LanguageSwitcher switcher;
  CodeTextWindow first(switcher);
  first.show();
  auto* second = new CodeTextWindow(switcher);
  second->show();
  auto* third = new CodeTextWindow(switcher);
  third->show();
  QPointer<QWidget> secondAlive(second), thirdAlive(third);
  // One is deleted at once by the first window's report, one later.
  QObject::connect(&switcher, &ml::LanguageSwitcher::windowApplied, [&](QWidget*, const ml::ApplyReport&) {
    delete thirdAlive.data();
  });
  QObject::connect(&switcher, &ml::LanguageSwitcher::languageChanged, [&] {
    if (secondAlive) secondAlive->deleteLater();
  });
  switcher.setLanguageFile(files.chinese);
  EXPECT_TRUE(thirdAlive.isNull());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(secondAlive.isNull());
  switcher.setLanguageFile(files.english);
  EXPECT_EQ(first.label->text(), "Hello");
}

TEST(SwitcherTest, ASwitchAskedForDuringASwitchFollowsItAndSwitchesCannotLoop) {
  Languages files;
  ml::LanguageSwitcher switcher;
  CodeTextWindow window(switcher);
  window.show();
  bool once = true;
  auto connection = QObject::connect(&switcher, &ml::LanguageSwitcher::languageChanged, [&] {
    if (std::exchange(once, false)) switcher.setLanguageFile(files.english);
  });
  switcher.setLanguageFile(files.chinese);
  EXPECT_EQ(window.label->text(), "Hello");
  EXPECT_EQ(switcher.languageFile(), files.english);
  QObject::disconnect(connection);

  // Each switch asks for the other file: the switcher stops after a few.
  QObject::connect(&switcher, &ml::LanguageSwitcher::languageChanged, [&] {
    switcher.setLanguageFile(switcher.languageFile() == files.english ? files.chinese : files.english);
  });
  switcher.setLanguageFile(files.chinese);
  deliverLanguageChange();
  EXPECT_LT(window.languageChanges, 30);
}

// The switcher keeps each window's index of named objects between switches:
// every change to the window's objects between two switches must reach the
// next one.
TEST(SwitcherTest, ObjectsAddedRemovedMovedOrRenamedBetweenSwitchesAreReached) {
  qttest::Folder folder;
  const QString english = folder.write("English.lg", "[Window]\nlabel1.text=One\nlabel3.text=Three\n");
  const QString chinese = folder.write("Chinese.lg", "[Window]\nlabel1.text=一\nlabel3.text=三\n");
  struct Windows {
    static QLabel* label(const char* name, QWidget* parent) {
      auto* made = new QLabel("-", parent);
      made->setObjectName(name);
      return made;
    }
    QWidget window, other;
    QLabel* unnamed = label("", &window);
    QLabel* old = label("old", &window);
    QLabel* firstOfTwo = label("twin", &window);  // named label3 where a case needs two of that name
    QLabel* secondOfTwo = label("twin", &window);
  };
  struct Case {
    const char* change;
    // Changes the windows after a first switch; gives the label that
    // label3.text must reach at the next.
    std::function<QLabel*(Windows&)> make;
  };
  const Case cases[] = {
      {"created in the window", [](Windows& w) { return Windows::label("label3", &w.window); }},
      {"created in a panel made before", [](Windows& w) {
         auto* panel = new QWidget(&w.window);
         return Windows::label("label3", panel);
       }},
      {"an unnamed label named", [](Windows& w) {
         w.unnamed->setObjectName("label3");
         return w.unnamed;
       }},
      {"renamed", [](Windows& w) {
         w.old->setObjectName("label3");
         return w.old;
       }},
      {"the first of a name deleted", [](Windows& w) {
         delete w.firstOfTwo;  // the second of the name is reached now
         return w.secondOfTwo;
       }},
      {"moved in from another window", [](Windows& w) {
         QLabel* label = Windows::label("label3", &w.other);
         label->setParent(&w.window);
         return label;
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.change);
    ml::LanguageSwitcher switcher;
    Windows w;
    w.window.setObjectName("Window");
    w.other.setObjectName("Window2");
    if (std::string(test.change) == "the first of a name deleted") {
      w.firstOfTwo->setObjectName("label3");
      w.secondOfTwo->setObjectName("label3");
    }
    w.window.show();
    w.other.show();
    ASSERT_TRUE(switcher.setLanguageFile(chinese));
    if (std::string(test.change) == "the first of a name deleted") {
      EXPECT_EQ(w.firstOfTwo->text(), "三");
    }
    QLabel* target = test.make(w);
    switcher.setLanguageFile(english);
    EXPECT_EQ(target->text(), "Three");
    switcher.setLanguageFile(chinese);
    EXPECT_EQ(target->text(), "三");
  }
}

// A part of the window made a window of its own has a section of its own
// from then on; Qt sends no child event for it.
TEST(SwitcherTest, APartMadeAWindowOfItsOwnBetweenSwitchesIsLeftToItsOwnSection) {
  qttest::Folder folder;
  const QString english = folder.write("English.lg", "[Window]\nlabel1.text=One\n");
  const QString chinese = folder.write("Chinese.lg", "[Window]\nlabel1.text=一\n");
  ml::LanguageSwitcher switcher;
  QWidget window;
  window.setObjectName("Window");
  auto* panel = new QWidget(&window);
  auto* label = new QLabel("-", panel);
  label->setObjectName("label1");
  window.show();
  switcher.setLanguageFile(chinese);
  EXPECT_EQ(label->text(), "一");
  panel->setWindowFlags(Qt::Window);
  switcher.setLanguageFile(english);
  EXPECT_EQ(label->text(), "一");
}

}  // namespace
