// A QML window's texts written into a language file and read back, and a
// language file made from QML sources by Qt's lupdate and lgtool merge-ts.
#include <gtest/gtest.h>

#include <QProcess>

#include "ml_languageswitcher.h"
#include "ml_quick.h"
#include "ml_translator.h"
#include "quick_test_window.h"

namespace {

using quicktest::MainWindow;

TEST(QuickFile, WriteLanguageFileWritesTheNamedItemsTextsUnderKeysTheApplyReads) {
  qttest::Folder folder;
  MainWindow main;
  const QString file = folder.path("English.lg");
  const ml::WriteResult written = ml::quick::writeLanguageFile(main.window(), file);
  ASSERT_TRUE(written.ok()) << written.error.toStdString();
  const qttest::Section section = qttest::readSection(file, "MainWindow");
  const qttest::Section expected = {
      {"MainWindow.title", "Files"},
      {"openAction.text", "Open"},
      {"openButton.text", "Open"},
      {"pluralLabel.text", "3 file(s)"},
      {"status.text", "Ready"},  // set from JavaScript
      {"note.text", "Note"},     // by its id
      {"nameField.placeholderText", "Your name"},
      {"sizeBox.model[0]", "Small"},
      {"sizeBox.model[1]", "Large"},
      {"sendButton.text", "Send"},
      {"sendButton.ToolTip.text", "Sends the files"},
      {"filesTab.text", "Files"},
      {"firstPage.title", "First page"},
      {"fileMenu.title", "File"},
      {"quitItem.text", "Quit"},
      {"confirmDialog.title", "Confirm"},
  };
  EXPECT_EQ(section, expected);
  EXPECT_EQ(written.written, static_cast<int>(expected.size()));
  EXPECT_EQ(qttest::readSection(file, "General").at("Locale"), "en");
  // The parts Qt Quick Controls' style makes (a button's label) are not the
  // program's: nothing unnamed of the program shows text here.
  for (const ml::SkippedObject& skipped : written.skipped) ADD_FAILURE() << skipped.className.toStdString();

  // Read back into a window that shows other texts, every entry reaches its text.
  MainWindow other;
  const QString changed = folder.write("Changed.lg", "[MainWindow]\nstatus.text=x\nsendButton.ToolTip.text=y\nsizeBox.model[0]=z\n");
  ASSERT_EQ(ml::quick::applyLanguageFile(other.window(), changed).applied, 3);
  const ml::ApplyReport back = ml::quick::applyLanguageFile(other.window(), file);
  EXPECT_EQ(back.applied, static_cast<int>(expected.size()));
  EXPECT_TRUE(back.unmatchedKeys.isEmpty()) << back.unmatchedKeys.join(",").toStdString();
  EXPECT_EQ(other.text("status"), "Ready");
  EXPECT_EQ(other.text("sizeBox", "currentText"), "Small");
}

// A window without an objectName has the section of its QML file's base
// name, as its qsTr() texts have the context of it.
TEST(QuickFile, AWindowWithoutANameIsTheSectionOfItsQmlFile) {
  qttest::Folder folder;
  QQmlApplicationEngine engine;
  engine.loadData("import QtQuick\nWindow { title: \"Plain\" }", QUrl::fromLocalFile(folder.path("Settings.qml")));
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
  ASSERT_TRUE(window);
  const QString file = folder.write("de.lg", "[General]\nLocale=de\n[Settings]\nx.text=y\n");
  EXPECT_TRUE(ml::quick::applyLanguageFile(window, file).sectionFound);
  window->setObjectName("SettingsWindow");
  EXPECT_FALSE(ml::quick::applyLanguageFile(window, file).sectionFound);
}

TEST(QuickFile, LupdateOverQmlAndMergeTsMakeTheFileTheWindowSwitchesBy) {
  qttest::Folder folder;
  const QString ts = folder.path("main_de.ts");
  QProcess lupdate;
  lupdate.start(QStringLiteral(ORVO_LUPDATE), {quicktest::qmlFile("Main.qml"), quicktest::qmlFile("View.qml"),
                                               QStringLiteral("-target-language"), QStringLiteral("de"),
                                               QStringLiteral("-ts"), ts});
  ASSERT_TRUE(lupdate.waitForFinished(60000));
  ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
  const QString german = folder.path("Deutsch.lg");
  QProcess merge;
  merge.start(QStringLiteral(LGTOOL_PROGRAM), {QStringLiteral("merge-ts"), ts, QStringLiteral("--into"), german});
  ASSERT_TRUE(merge.waitForFinished(60000));
  ASSERT_EQ(merge.exitCode(), 0) << merge.readAllStandardError().toStdString();

  const qttest::Section main = qttest::readSection(german, "Context:Main");
  for (const char* key : {"Files", "Open", "Open|verb", "%n file(s)[one]", "%n file(s)[other]", "Ready",
                          "Sends the files", "Second page"}) {
    EXPECT_EQ(main.count(key), 1u) << key;
  }
  EXPECT_EQ(qttest::readSection(german, "Context:Shared").count("Close"), 1u);
  EXPECT_EQ(qttest::readSection(german, "Ids"), (qttest::Section{{"files-welcome", ""}}));

  // The translator fills it in; the window then switches by it.
  {
    TIniFile ini(german.toStdString());
    ini.WriteString("Ids", "files-welcome", "Willkommen");
    ini.WriteString("Context:Main", "Files", "Dateien");
    ini.UpdateFile();
  }
  MainWindow window;
  ml::LanguageSwitcher switcher;
  ASSERT_TRUE(switcher.setLanguageFile(german));
  EXPECT_EQ(window.windowProperty("byId"), "Willkommen");
  EXPECT_EQ(window.windowProperty("title"), "Dateien");
  EXPECT_EQ(window.windowProperty("verb"), "Open");  // not translated yet: the source text shows
}

}  // namespace
