// Qt Quick windows follow ml::LanguageSwitcher with nothing but the library
// linked: qsTr()/qsTranslate()/qsTrId()/plural bindings, name-keyed texts,
// the writing direction and Qt's own texts, while models and page stacks
// keep their state.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QProcess>
#include <QGuiApplication>
#include <QQmlExpression>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickView>

#include "ml_languageswitcher.h"
#include "ml_quick.h"
#include "ml_quick_items.h"
#include "qttranslation.h"
#include "quick_test_window.h"

namespace {

using quicktest::MainWindow;

// Every test gets its own folder, three language files and a switcher. SetUp only writes the files
// and switches to none, so a window made at the start of a test shows the texts of its QML until
// switchTo() is called.
class QuickSwitch : public ::testing::Test {
 protected:
  void SetUp() override {
    english_ = folder_.write("English.lg", quicktest::kEnglish);
    german_ = folder_.write("Deutsch.lg", quicktest::kGerman);
    arabic_ = folder_.write("Arabic.lg", quicktest::kArabic);
  }
  // Direction and default locale belong to the process, not to the switcher: after a switch to
  // Arabic, the next test's window would start mirrored without this.
  void TearDown() override {
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QLocale::setDefault(QLocale::c());
  }
  // A failed ASSERT here leaves this helper only, and the test goes on. The settle() lets layouts
  // and posted work finish, so that callers can read positions and texts at once.
  void switchTo(const QString& file) {
    ASSERT_TRUE(switcher_.setLanguageFile(file));
    quicktest::settle();
  }

  // Declared before the switcher, so it is destroyed after it: the folder outlasts the switcher
  // that was given its files.
  qttest::Folder folder_;
  QString english_, german_, arabic_;
  ml::LanguageSwitcher switcher_;
};

TEST_F(QuickSwitch, TranslatedBindingsFollowEachSwitch) {
  MainWindow main;
  ASSERT_TRUE(main.window());
  EXPECT_EQ(main.windowProperty("title"), "Files");
  // English has no [Context:Main], so its row expects the source texts, with %n replaced by the
  // number: "3 file(s)". German picks a form by count: 3 takes [other], "3 Dateien", and 1 takes
  // [one], "1 Datei". German comes twice to show that a return from the source texts works too.
  const struct {
    const QString* file;
    const char *title, *byId, *shared, *verb, *action, *plural3, *plural1;
  } steps[] = {
      {&german_, "Dateien", "Willkommen", "Schließen", "Aufmachen", "Öffnen", "3 Dateien", "1 Datei"},
      {&english_, "Files", "Welcome", "Close", "Open", "Open", "3 file(s)", "1 file(s)"},
      {&german_, "Dateien", "Willkommen", "Schließen", "Aufmachen", "Öffnen", "3 Dateien", "1 Datei"},
  };
  for (const auto& step : steps) {
    switchTo(*step.file);
    SCOPED_TRACE(step.file->toStdString());
    // Each pass ends with a count of 1, so 3 has to be set again before pluralLabel is read.
    main.window()->setProperty("count", 3);
    EXPECT_EQ(main.windowProperty("title"), step.title);
    EXPECT_EQ(main.windowProperty("byId"), step.byId);      // qsTrId, from [Ids]
    EXPECT_EQ(main.windowProperty("shared"), step.shared);  // qsTranslate's own context
    EXPECT_EQ(main.windowProperty("verb"), step.verb);      // the disambiguation tells it from the action
    EXPECT_EQ(main.text("openAction"), step.action);
    EXPECT_EQ(main.text("openButton"), step.action);  // a tool button shows its action's text
    EXPECT_EQ(main.text("pluralLabel"), step.plural3);
    // No switch and no settle() here: the plural binding is evaluated again as soon as count
    // changes, in the language now in force.
    main.window()->setProperty("count", 1);
    EXPECT_EQ(main.windowProperty("plural"), step.plural1);
  }
  // The cost is that of the last switch alone; a sum over the three switches would give 3 engines.
  const ml::quick::SwitchCost cost = ml::quick::lastSwitchCost();
  EXPECT_EQ(cost.engines, 1);
  EXPECT_EQ(cost.windows, 1);
}

TEST_F(QuickSwitch, EveryEngineOfTheProgramIsFoundAndRetranslated) {
  MainWindow main;
  // A QQuickView constructed without an engine makes its own, so the program now has two and the
  // count below must be 2. Its caption can only come from [Context:Shared], the one place where
  // the German file has "Schließen".
  QQuickView view;  // another engine, not made by the first
  view.setSource(QUrl::fromLocalFile(quicktest::qmlFile("View.qml")));
  view.show();
  ASSERT_TRUE(view.rootObject());
  switchTo(german_);
  EXPECT_EQ(view.rootObject()->property("caption").toString(), "Schließen");
  EXPECT_EQ(ml::quick::lastSwitchCost().engines, 2);
}

TEST_F(QuickSwitch, ModelsPageStacksAndTypedTextsSurviveASwitch) {
  MainWindow main;
  // A QML function with untyped parameters takes them as QVariant, so the argument has to be
  // wrapped for the call to be found.
  QMetaObject::invokeMethod(main.window(), "addFile", Q_ARG(QVariant, QStringLiteral("a.txt")));
  QMetaObject::invokeMethod(main.window(), "addFile", Q_ARG(QVariant, QStringLiteral("b.txt")));
  QMetaObject::invokeMethod(main.window(), "pushSecondPage");
  quicktest::settle();
  QObject* stack = main.object("stack");
  ASSERT_TRUE(stack);
  ASSERT_EQ(stack->property("depth").toInt(), 2);
  // The pointer is kept for comparison: a stack that rebuilt its pages would still have a depth of
  // 2, but another object on top.
  QObject* page = stack->property("currentItem").value<QObject*>();
  ASSERT_TRUE(page);
  QObject* list = main.object("fileList");
  QObject* name = main.object("nameField");
  name->setProperty("text", QStringLiteral("typed by the user"));
  QObject* sizeBox = main.object("sizeBox");
  sizeBox->setProperty("currentIndex", 1);

  // Three switches, ending in German, so that the translated texts below are proof that the
  // language changed while the state stayed.
  switchTo(german_);
  switchTo(english_);
  switchTo(german_);
  EXPECT_EQ(stack->property("depth").toInt(), 2);
  EXPECT_EQ(stack->property("currentItem").value<QObject*>(), page);  // the same page, not a new one
  EXPECT_EQ(page->property("title").toString(), "Zweite Seite");
  EXPECT_EQ(list->property("count").toInt(), 2);
  EXPECT_EQ(name->property("text").toString(), "typed by the user");
  // The file replaces entry 1 of the model, which is the one selected: the index has to stay 1
  // while the text shown for it becomes "Groß".
  EXPECT_EQ(sizeBox->property("currentIndex").toInt(), 1);
  EXPECT_EQ(sizeBox->property("currentText").toString(), "Groß");
}

// No qsTr() entry covers this text; it is found by object name and property, as status.text in
// [MainWindow]. All three files have that key, so each step expects the text of its own file.
TEST_F(QuickSwitch, ATextSetFromJavaScriptFollowsTheWindowsSection) {
  MainWindow main;
  EXPECT_EQ(main.text("status"), "Ready");
  switchTo(german_);
  EXPECT_EQ(main.text("status"), "Bereit");
  switchTo(arabic_);
  EXPECT_EQ(main.text("status"), "جاهز");
  switchTo(english_);
  EXPECT_EQ(main.text("status"), "Ready");
  // A window shown after the switch gets its section when shown.
  switchTo(german_);
  // Made while German is in force and with no switch afterwards, so only its being shown can bring
  // it the section.
  MainWindow later;
  quicktest::settle();
  EXPECT_EQ(later.text("status"), "Bereit");
}

TEST_F(QuickSwitch, NameKeyedTextsOfControlsAttachedObjectsAndPlainListModels) {
  MainWindow main;
  switchTo(german_);
  EXPECT_EQ(main.text("nameField", "placeholderText"), "Ihr Name");
  EXPECT_EQ(main.text("confirmDialog", "title"), "Bestätigen");
  EXPECT_EQ(main.text("quitItem"), "Beenden");
  EXPECT_EQ(main.text("note"), "Notiz");  // by its QML id
  // ToolTip is an attached type, not a property of the button; the name is resolved through the
  // imports of the QML context, hence the third argument.
  const QVariant tip = QQmlProperty::read(main.object("sendButton"), QStringLiteral("ToolTip.text"),
                                          qmlContext(main.object("sendButton")));
  EXPECT_EQ(tip.toString(), "Schickt die Dateien");
  // The result is an optional: a model that isn't a plain list would compare unequal and fail here
  // as well. The file names only model[1], so entry 0 keeps "Small".
  const std::optional<QStringList> sizes = ml::quick::detail::plainListModel(main.object("sizeBox"));
  EXPECT_EQ(sizes, (QStringList{"Small", "Groß"}));  // the entry the file lacks stays

  // The same through applyLanguageFile, which also tells what matched nothing.
  const QString stray = folder_.write("Stray.lg", "[MainWindow]\nnoSuchItem.text=x\nsendButton.noSuchText=y\nstatus.text=Z\n");
  const ml::ApplyReport report = ml::quick::applyLanguageFile(main.window(), stray);
  EXPECT_TRUE(report.sectionFound);
  EXPECT_EQ(report.applied, 1);
  EXPECT_EQ(report.unmatchedKeys, (QStringList{"noSuchItem.text", "sendButton.noSuchText"}));
  EXPECT_EQ(main.text("status"), "Z");
}

TEST_F(QuickSwitch, AnArabicFileMirrorsTheWindowAndGivesItsFont) {
  MainWindow main;
  QQuickItem* first = qobject_cast<QQuickItem*>(main.object("firstBox"));
  ASSERT_TRUE(first);
  // Kept from before the first switch, so that the way back to English can be checked for the
  // exact same place and not just for a move.
  const qreal leftToRightX = first->x();
  switchTo(arabic_);
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
  // Asks the QML engine itself, with a new expression on each call, since bindings in QML depend
  // on what it sees and not on the C++ getter checked above.
  const auto qmlSeesRightToLeft = [&] {
    return QQmlExpression(main.engine().rootContext(), nullptr,
                          QStringLiteral("Qt.application.layoutDirection === Qt.RightToLeft"))
        .evaluate()
        .toBool();
  };
  EXPECT_TRUE(qmlSeesRightToLeft());
  EXPECT_GT(first->x(), leftToRightX);  // a Row lays its items out from the right
  EXPECT_TRUE(main.object("sendButton")->property("mirrored").toBool());
  QObject* dialog = main.object("confirmDialog");
  QMetaObject::invokeMethod(dialog, "open");  // a pop-up is in the scene while open
  quicktest::settle();
  EXPECT_TRUE(dialog->property("mirrored").toBool());
  const QFont font = main.window()->property("font").value<QFont>();
  // family() gives the name that was asked for, not the font found for it, so this holds on a
  // machine without that font.
  EXPECT_EQ(font.family(), "DejaVu Sans");
  EXPECT_EQ(font.pointSize(), 13);

  switchTo(english_);
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  EXPECT_FALSE(qmlSeesRightToLeft());
  EXPECT_EQ(first->x(), leftToRightX);
  EXPECT_FALSE(main.object("sendButton")->property("mirrored").toBool());
}

TEST_F(QuickSwitch, QtQuickControlsOwnTextsFollowQtsTranslation) {
  MainWindow main;
  QObject* dialog = main.object("confirmDialog");
  QMetaObject::invokeMethod(dialog, "open");
  quicktest::settle();
  // Reads the buttons from the dialog's footer, dropping empty and repeated texts. Sorting makes
  // lists comparable whatever the order of the buttons; without a footer the list is empty, which
  // the ASSERT_FALSE below catches.
  const auto buttonTexts = [&] {
    QStringList texts;
    QObject* box = dialog->property("footer").value<QObject*>();
    for (QObject* button : box ? box->findChildren<QObject*>() : QList<QObject*>()) {
      if (button->metaObject()->indexOfProperty("standardButton") >= 0 || button->inherits("QQuickAbstractButton")) {
        const QString text = button->property("text").toString();
        if (!text.isEmpty() && !texts.contains(text)) texts.append(text);
      }
    }
    texts.sort();
    return texts;
  };
  const QStringList english = buttonTexts();
  ASSERT_FALSE(english.isEmpty());
  // The file has no texts of its own beyond its title, so the Chinese on the buttons has to come
  // from Qt's catalogue for its Locale.
  const QString chinese = folder_.write("Chinese.lg", "[General]\nTitle=中文\nLocale=zh_CN\n");
  switchTo(chinese);
  const QStringList translated = buttonTexts();
  // Needed beside the next check: were no catalogue loaded, translate() would return "Cancel" and
  // the untranslated list would contain it.
  EXPECT_NE(translated, english);
  EXPECT_TRUE(translated.contains(QCoreApplication::translate("QPlatformTheme", "Cancel"))) << translated.join(",").toStdString();
  // Qt Quick's own catalogue, beside qtbase's; the file is asked first.
  EXPECT_EQ(QtTranslation::Installed("qtdeclarative"), "zh_CN");
  const char* context = "QQuickPlatformDialog";
  const char* source = "Dialog is an abstract base class";
  EXPECT_EQ(QCoreApplication::translate(context, source), "Dialog 是一个抽象基类");
  const QString own = folder_.write(
      "Own.lg", "[General]\nLocale=zh_CN\n[Context:QQuickPlatformDialog]\nDialog is an abstract base class=自己的\n");
  // Both Chinese files have the same Locale; going through English takes the catalogue out first.
  // Qt asks the translator installed last before the others, so a catalogue added after the file's
  // translator could hide the file's entry.
  switchTo(english_);
  switchTo(own);  // Qt Quick's catalogue is installed anew, after the file's translator
  EXPECT_EQ(QCoreApplication::translate(context, source), "自己的");
  switchTo(english_);
  EXPECT_EQ(buttonTexts(), english);
  EXPECT_EQ(QtTranslation::Installed("qtdeclarative"), "");  // Qt has no English one: its source texts show
}

TEST(QuickLanguageChoice, ListsTheFolderByFileNameAndSwitchesToTheChosenFile) {
  qttest::Folder folder;
  const QString german = folder.write("Deutsch.lg", quicktest::kGerman);
  folder.write("English.lg", quicktest::kEnglish);
  folder.write("notes.txt", "not a language file");
  ml::LanguageSwitcher switcher;
  // The folder also holds notes.txt, which must not be listed. The titles are compared in order,
  // so "Deutsch" has to come before "English".
  ml::quick::LanguageChoice choice(&switcher, folder.path(QString()));
  QStringList titles;
  for (const QVariant& file : choice.files()) titles.append(file.toMap().value("title").toString());
  EXPECT_EQ(titles, (QStringList{"Deutsch", "English"}));
  // Made before the choice, so its title shows that choosing also retranslates a window already
  // open.
  MainWindow main;
  int changes = 0;
  QObject::connect(&choice, &ml::quick::LanguageChoice::currentChanged, [&] { ++changes; });
  // The first entry is Deutsch.lg. The choice is made by the path the list itself gives, and
  // current() must then be the absolute path.
  ASSERT_TRUE(choice.choose(choice.files().first().toMap().value("file").toString()));
  EXPECT_EQ(choice.current(), QFileInfo(german).absoluteFilePath());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(main.windowProperty("title"), "Dateien");
  EXPECT_FALSE(choice.choose(folder.path("Missing.lg")));
}

// The example is a QGuiApplication program (no widgets): it switches live
// from English and saves its window.
TEST(QuickExample, SwitchesLiveUnderAPlainGuiApplication) {
#ifndef ORVO_QML_DEMO
  GTEST_SKIP() << "built without the examples (MULTILANGUAGES_BUILD_EXAMPLES=OFF)";
#else
  qttest::Folder folder;
  const QString shot = folder.path("arabic.png");
  QProcess example;
  // Starts from this process's environment, so that library paths and the like stay, and changes
  // the platform for the child only.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  example.setProcessEnvironment(environment);
  example.start(QStringLiteral(ORVO_QML_DEMO), {"--language", "Arabic.lg", "--dialog", "--screenshot", shot});
  // Waits up to a minute; it is also false when the program could not be started.
  ASSERT_TRUE(example.waitForFinished(60000));
  EXPECT_EQ(example.exitCode(), 0) << example.readAllStandardError().toStdString();
  const QImage image(shot);
  // A picture that was not written or can't be read loads as a null image. Of a good one only the
  // size is checked, not what it shows.
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(560, 400));
#endif
}

}  // namespace
