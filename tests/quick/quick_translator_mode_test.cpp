// The translator mode over a real QML window: pointing finds the item's
// keys, a save writes the one entry and the item shows it, undo puts both
// back; fit is measured in the item's font and width; a mirrored window is
// pointed at where its items are drawn.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QImage>
#include <algorithm>
#include <functional>
#include <string>

#include "ml_languageswitcher.h"
#include "../qt/translator_mode_driving.h"
#include "quick_test_window.h"
#include "translator_mode/entry_editor.h"
#include "translator_mode/outline.h"
#include "translator_mode/tool_window.h"
#include "translator_mode/translator_mode.h"

namespace {

using ml::translator::ShownText;
using ml::translator::TranslatorMode;

const QByteArray kEnglish =
    "[General]\r\nTitle=English\r\nLocale=en\r\nFontName=\r\n"
    "[Context:TranslatorWindow]\r\nSend=Send\r\nShort=Short\r\nBig=Big\r\nReady=Ready\r\n"
    "[MainWindow]\r\nstatus.text=Ready\r\n";

// Lacks "Send" and "Big": those show their source text.
const QByteArray kGerman =
    "[General]\r\nTitle=Deutsch\r\nLocale=de\r\nFontName=\r\n"
    "[Context:TranslatorWindow]\r\nShort=Kurz\r\n"
    "[MainWindow]\r\nstatus.text=Bereit\r\n";

const QByteArray kArabic =
    "[General]\r\nTitle=العربية\r\nLocale=ar\r\nFontName=\r\n"
    "[Context:TranslatorWindow]\r\nShort=قصير\r\n"
    "[MainWindow]\r\nstatus.text=جاهز\r\n";

// The test window in German, the mode on it, English as the reference.
struct Fixture {
  explicit Fixture(const QByteArray& language = kGerman) {
    folder.write("English.lg", kEnglish);
    file = folder.write("Language.lg", language);
    switcher.setLanguageFile(file);
    engine.load(QUrl::fromLocalFile(quicktest::qmlFile("TranslatorWindow.qml")));
    window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    EXPECT_TRUE(window && QTest::qWaitForWindowExposed(window));
    quicktest::settle();
    // On after the window is shown, as a program's menu turns it on: the
    // qsTr() texts shown before are known too.
    switcher.setTranslatorMode(true);
    mode = switcher.findChild<TranslatorMode*>();
    mode->setReferenceFile(folder.path("English.lg"));
    mode->setCurrentScene(window);
  }

  QQuickItem* item(const char* name) const {
    auto* found = window->findChild<QQuickItem*>(name);
    EXPECT_TRUE(found) << name;
    return found;
  }
  QString text(const char* name) const { return item(name)->property("text").toString(); }
  // The point in the window where the item's middle is drawn.
  QPoint middleOf(const char* name) const {
    QQuickItem* found = item(name);
    return found->mapToScene(QPointF(found->width() / 2, found->height() / 2)).toPoint();
  }
  std::vector<std::string> keysAt(QPoint pos) {
    std::vector<std::string> keys;
    for (const ShownText& shown : mode->pointAtScene(window, pos)) keys.push_back(shown.section + " " + shown.key);
    return keys;
  }
  ml::translator::EntryEditor& editor() { return *mode->editor(); }
  void type(const QString& typed) { qttest::typeTranslation(editor(), typed); }

  qttest::Folder folder;
  QString file;
  ml::LanguageSwitcher switcher;
  QQmlApplicationEngine engine;
  QQuickWindow* window = nullptr;
  TranslatorMode* mode = nullptr;
};

struct PointRow {
  const char* label;
  const char* item;
  std::string key;  // section and key, as the mode names the text
};

const PointRow kPointing[] = {
    {"TranslatedButton", "sendButton", "Context:TranslatorWindow Send"},
    {"NameKeyedLabelSetFromJavaScript", "status", "MainWindow status.text"},
    {"TranslatedLabel", "narrowLabel", "Context:TranslatorWindow Short"},
};

class QuickPointing : public testing::TestWithParam<PointRow> {};

TEST_P(QuickPointing, NamesTheKeyOfTheItemUnderThePointerAndOutlinesIt) {
  Fixture f;
  const QPoint pos = f.middleOf(GetParam().item);
  const std::vector<std::string> keys = f.keysAt(pos);
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.front(), GetParam().key);
  EXPECT_TRUE(f.mode->outline().isShown());
  EXPECT_TRUE(f.mode->outline().area().contains(f.window->mapToGlobal(pos)));
}

INSTANTIATE_TEST_SUITE_P(TranslatorMode, QuickPointing, testing::ValuesIn(kPointing),
                         [](const auto& info) { return std::string(info.param.label); });

// An open dialog: its contents by their own keys, its title bar by the dialog's.
TEST(QuickPointing, AnOpenDialogsItemsAndTitle) {
  Fixture f;
  QObject* dialog = f.window->findChild<QObject*>("confirmDialog");
  ASSERT_TRUE(dialog);
  QMetaObject::invokeMethod(dialog, "open");
  QTest::qWait(400);  // its opening transition
  f.mode->refresh();
  const std::vector<std::string> inside = f.keysAt(f.middleOf("question"));
  ASSERT_FALSE(inside.empty());
  EXPECT_EQ(inside.front(), "Context:TranslatorWindow Send the files?");
  // The title is drawn above the contents, inside the dialog's frame.
  auto* contents = dialog->property("contentItem").value<QQuickItem*>();
  ASSERT_TRUE(contents);
  const QPointF above = contents->mapToScene(QPointF(contents->width() / 2, -10));
  const std::vector<std::string> title = f.keysAt(above.toPoint());
  ASSERT_FALSE(title.empty());
  EXPECT_EQ(title.front(), "Context:TranslatorWindow Confirm");
}

TEST(QuickPointing, AnEmptyPlaceOfTheWindowNamesNothing) {
  Fixture f;
  EXPECT_TRUE(f.keysAt(QPoint(f.window->width() - 4, f.window->height() - 4)).empty());
  EXPECT_FALSE(f.mode->outline().isShown());
}

// A mirrored window draws the status line at its right edge: pointing
// there finds it, and its left edge is empty; unmirrored, the other way.
TEST(QuickPointing, AMirroredWindowIsPointedAtWhereItsItemsAreDrawn) {
  for (const QByteArray& language : {kGerman, kArabic}) {
    Fixture f(language);
    const bool mirrored = language == kArabic;
    const int y = f.middleOf("status").y();
    const int nearLeft = 10, nearRight = f.window->width() - 10;
    const std::vector<std::string> keys = f.keysAt(QPoint(mirrored ? nearRight : nearLeft, y));
    ASSERT_FALSE(keys.empty()) << language.constData();
    EXPECT_EQ(keys.front(), "MainWindow status.text") << language.constData();
    EXPECT_TRUE(f.keysAt(QPoint(mirrored ? nearLeft : nearRight, y)).empty()) << language.constData();
  }
}

struct EditRow {
  const char* label;
  QString key;  // as the mode's list names it
  const char* item;
  QString typed;
  QByteArray lineBefore;  // replaced by lineAfter; empty: lineAfter comes after insertAfter
  QByteArray lineAfter;
  QByteArray insertAfter;
};

const EditRow kEdits[] = {
    {"TranslatedTextNotInTheFile", "[Context:TranslatorWindow] Send", "sendButton", "Senden", "", "Send=Senden\r\n",
     "Short=Kurz\r\n"},
    {"TranslatedTextInTheFile", "[Context:TranslatorWindow] Short", "narrowLabel", "Knapp", "Short=Kurz\r\n",
     "Short=Knapp\r\n", ""},
    {"NameKeyedText", "status.text", "status", "Fertig", "status.text=Bereit\r\n", "status.text=Fertig\r\n", ""},
};

class QuickEditing : public testing::TestWithParam<EditRow> {};

TEST_P(QuickEditing, EnterSavesTheOneEntryTheItemShowsItAndUndoPutsBothBack) {
  const EditRow& row = GetParam();
  Fixture f;
  const QString shownBefore = f.text(row.item);
  ASSERT_TRUE(f.mode->edit(row.key));
  ASSERT_TRUE(f.editor().isVisible());
  // The editor sits beside the item, which stays outlined.
  EXPECT_TRUE(f.mode->outline().area().contains(f.window->mapToGlobal(f.middleOf(row.item))));
  f.type(row.typed);
  QTest::keyClick(f.editor().translationEdit(), Qt::Key_Return);
  quicktest::settle();

  QByteArray expected = kGerman;
  if (row.lineBefore.isEmpty()) {
    expected.replace(row.insertAfter, row.insertAfter + row.lineAfter);
  } else {
    expected.replace(row.lineBefore, row.lineAfter);
  }
  EXPECT_EQ(qttest::readAll(f.file).toStdString(), expected.toStdString());
  EXPECT_EQ(f.text(row.item), row.typed);
  EXPECT_FALSE(f.editor().isVisible());

  EXPECT_EQ(f.mode->undo(), QString());
  quicktest::settle();
  EXPECT_EQ(qttest::readAll(f.file), kGerman);
  EXPECT_EQ(f.text(row.item), shownBefore);
}

INSTANTIATE_TEST_SUITE_P(TranslatorMode, QuickEditing, testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.label); });

// A click with Ctrl+Shift held opens the editor on the item's text and the
// program never sees it; once the editor is closed, a plain click is the
// program's again, even when the editor took the first click's release.
TEST(QuickEditing, AClickWhilePointingEditsAndTheNextPlainClickIsTheProgramsAgain) {
  Fixture f;
  QObject* button = f.item("sendButton");
  QSignalSpy clicked(button, SIGNAL(clicked()));
  const QPoint pos = f.middleOf("sendButton");
  QTest::mousePress(f.window, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, pos);
  ASSERT_TRUE(f.editor().isVisible());
  EXPECT_EQ(f.mode->toolWindow()->selectedKey(), "[Context:TranslatorWindow] Send");
  QTest::mouseRelease(&f.editor(), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(f.editor().translationEdit(), Qt::Key_Escape);
  ASSERT_FALSE(f.editor().isVisible());
  EXPECT_EQ(clicked.count(), 0);
  QTest::mouseClick(f.window, Qt::LeftButton, Qt::NoModifier, pos);
  EXPECT_EQ(clicked.count(), 1);
}

// Another program changed the entry after the save: the undo says so and
// leaves its text; asked again, it puts the old text back.
TEST(QuickEditing, UndoAfterAnotherProgramsEditIsAConflictUntilAskedAgain) {
  Fixture f;
  ASSERT_TRUE(f.mode->edit("status.text"));
  f.type("Fertig");
  QTest::keyClick(f.editor().translationEdit(), Qt::Key_Return);
  QByteArray theirs = kGerman;
  theirs.replace("status.text=Bereit\r\n", "status.text=Erledigt\r\n");
  f.folder.write("Language.lg", theirs);
  EXPECT_NE(f.mode->undo(), QString());
  EXPECT_EQ(qttest::readAll(f.file), theirs);
  EXPECT_EQ(f.mode->undo(), QString());
  quicktest::settle();
  EXPECT_EQ(qttest::readAll(f.file), kGerman);
  EXPECT_EQ(f.text("status"), "Bereit");
}

struct FitRow {
  const char* label;
  QString key;
  const char* item;
  QString typed;
  bool cut;
};

const FitRow kFits[] = {
    {"ShortInANarrowLabel", "[Context:TranslatorWindow] Short", "narrowLabel", "Kurz", false},
    {"LongInANarrowLabel", "[Context:TranslatorWindow] Short", "narrowLabel", "Eine viel zu lange Beschriftung", true},
    // 40-pixel letters: what fits in the window's font does not in the item's.
    {"ShortInABigFont", "[Context:TranslatorWindow] Big", "bigLabel", "Groß", false},
    {"LongerInABigFont", "[Context:TranslatorWindow] Big", "bigLabel", "Riesig groß", true},
    // As wide as its text: it grows up to the window's edge.
    {"LongerOnAButtonThatGrows", "[Context:TranslatorWindow] Send", "sendButton", "Alle Dateien jetzt senden", false},
    {"BeyondTheWindowsEdge", "[Context:TranslatorWindow] Send", "sendButton", QString(80, QLatin1Char('W')), true},
};

class QuickFit : public testing::TestWithParam<FitRow> {};

TEST_P(QuickFit, IsMeasuredInTheItemsFontAndWidth) {
  const FitRow& row = GetParam();
  Fixture f;
  ASSERT_TRUE(f.mode->edit(row.key));
  f.type(row.typed);
  const QString fit = f.editor().fit();
  EXPECT_EQ(fit.startsWith(QLatin1String("needs")), row.cut) << fit.toStdString();
  if (row.cut && QLatin1String(row.item) != QLatin1String("sendButton")) {
    const int width = static_cast<int>(f.item(row.item)->width());
    EXPECT_TRUE(fit.endsWith(QStringLiteral("has %1 px").arg(width))) << fit.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(TranslatorMode, QuickFit, testing::ValuesIn(kFits),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace

namespace {

// The pictures of the keys: one per key the window shows, its own item
// framed where it is drawn (no other), and the index naming it.
TEST(QuickPictures, EachKeyGetsThePictureOfTheWindowWithItsItemFramed) {
  Fixture f;
  const QString folder = f.folder.path("pictures");
  f.mode->writePictures(folder);
  const QStringList index = QString::fromUtf8(qttest::readAll(folder + "/index.tsv")).split(QLatin1Char('\n'));
  const char* items[] = {"status", "narrowLabel"};
  std::vector<QImage> pictures;
  for (const char* item : items) {
    const QString shown = f.text(item);
    const auto row = std::find_if(index.begin(), index.end(),
                                  [&](const QString& line) { return line.endsWith(QLatin1Char('\t') + shown); });
    ASSERT_NE(row, index.end()) << item;
    pictures.emplace_back(folder + "/" + row->split(QLatin1Char('\t')).value(2));
    ASSERT_FALSE(pictures.back().isNull()) << item;
  }
  for (std::size_t picture = 0; picture < pictures.size(); ++picture) {
    for (std::size_t item = 0; item < pictures.size(); ++item) {
      // The frame's left side, just outside the item.
      const QPoint frame(qRound(f.item(items[item])->mapToScene(QPointF(0, 0)).x()) - 2, f.middleOf(items[item]).y());
      const QColor color = pictures[picture].pixelColor(frame);
      EXPECT_EQ(color.red() > 180 && color.green() < 80, picture == item)
          << "picture of " << items[picture] << " at " << items[item] << ": " << color.name().toStdString();
    }
  }
}

}  // namespace

namespace {

// Items that share a name are offered under the qualified keys the writer
// writes for them, so that a save reaches the item pointed at.
TEST(QuickPointing, ItemsThatShareANameAreNamedByTheirQualifiedKeys) {
  qttest::Folder folder;
  const QString file = folder.write("Language.lg", "[General]\r\nTitle=Deutsch\r\nLocale=de\r\n");
  ml::LanguageSwitcher switcher;
  switcher.setLanguageFile(file);
  QQmlApplicationEngine engine(QUrl::fromLocalFile(quicktest::qmlFile("SharedNames.qml")));
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
  ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window));
  quicktest::settle();
  switcher.setTranslatorMode(true);
  auto* mode = switcher.findChild<TranslatorMode*>();
  ASSERT_TRUE(mode);
  mode->setCurrentScene(window);
  for (const char* card : {"home", "settings"}) {
    QObject* page = qmlContext(window)->objectForName(QLatin1String(card));
    ASSERT_TRUE(page) << card;
    QQuickItem* label = nullptr;
    for (QQuickItem* child : page->findChildren<QQuickItem*>()) {
      if (child->metaObject()->indexOfProperty("text") >= 0) label = child;
    }
    ASSERT_TRUE(label) << card;
    const QPoint middle = label->mapToScene(QPointF(label->width() / 2, label->height() / 2)).toPoint();
    const std::vector<ShownText> shown = mode->pointAtScene(window, middle);
    ASSERT_FALSE(shown.empty()) << card;
    EXPECT_EQ(shown.front().section + " " + shown.front().key, std::string("Pages ") + card + "/title.text");
  }
}

}  // namespace
