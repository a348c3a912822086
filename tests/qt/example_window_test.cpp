// The example's Designer windows (compiled by uic): written, translated,
// applied and written again identical; and its shipped language files
// cover exactly the texts the windows show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <algorithm>
#include <cctype>

#include "demo_window.h"
#include "ml_languagefile.h"
#include "ml_languageswitcher.h"
#include "preferences_dialog.h"
#include "qt_test_files.h"

namespace {

// ORVO_DATA_DIR has to be a macro for a string literal, since it is joined to the literal beside
// it at compile time.
const QString kShippedFolder = QStringLiteral(ORVO_DATA_DIR "/../examples/qt_widgets_demo/languages");

// The file with every value of the window's section turned into a marked
// "translation", header and other sections left out.
QByteArray translated(const qttest::Section& section, const std::string& name) {
  QByteArray file = QByteArray("[") + name.c_str() + "]\n";
  // Keys stay as they are and each value gets the same prefix, so "Dark" becomes "译·Dark": no
  // marked text equals its original, and the prefix takes non-ASCII bytes through the round trip.
  for (const auto& [key, value] : section) file += QByteArray::fromStdString(key + "=译·" + value + "\n");
  return file;
}

template <class Window>
void roundTrip(Window& window, const std::string& section) {
  const qttest::Folder folder;
  const QString original = folder.path("original.lg");
  ASSERT_TRUE(ml::writeLanguageFile(&window, original).ok());
  const qttest::Section texts = qttest::readSection(original, section);
  // An empty section would let the rest pass with nothing tested: zero applied would equal zero
  // texts, and two empty maps are equal.
  ASSERT_GT(texts.size(), 5u);

  const QString translation = folder.write("translated.lg", translated(texts, section));
  const ml::ApplyReport report = ml::applyLanguageFile(&window, translation);
  EXPECT_EQ(report.applied, static_cast<int>(texts.size()));
  EXPECT_TRUE(report.unmatchedKeys.isEmpty()) << report.unmatchedKeys.join(", ").toStdString();
  EXPECT_TRUE(report.duplicateNames.isEmpty());

  const QString again = folder.path("again.lg");
  ASSERT_TRUE(ml::writeLanguageFile(&window, again).ok());
  // The second writing is compared with the marked file, not the original, so a text that was
  // counted as applied but not really changed shows up here. Both sides are maps, so the order of
  // lines in the files does not matter.
  EXPECT_EQ(qttest::readSection(again, section), qttest::readSection(translation, section));
}

TEST(ExampleWindowTest, MainWindowWrittenTranslatedAppliedAndWrittenAgainIdentical) {
  ml::LanguageSwitcher switcher;
  DemoWindow window(switcher, QString());
  roundTrip(window, "DemoWindow");
  // These read the widgets directly, so a mistake that the writer and the apply share cannot
  // cancel itself out as it could in the round trip.
  EXPECT_EQ(window.ui.tabWidget->tabText(1), "译·Catalogue");
  EXPECT_EQ(window.ui.editName->placeholderText(), "译·Enter the customer's name");
  EXPECT_EQ(window.ui.treeProducts->headerItem()->text(2), "译·In stock");
  EXPECT_EQ(window.ui.actionQuit->statusTip(), "译·Closes the program");
}

TEST(ExampleWindowTest, DialogWrittenTranslatedAppliedAndWrittenAgainIdentical) {
  PreferencesDialog dialog;
  roundTrip(dialog, "PreferencesDialog");
  EXPECT_EQ(dialog.ui.comboTheme->itemText(1), "译·Dark");
}

// Every text the windows show in English has its Chinese, German and
// Arabic translation, and the files name nothing the windows lack.
TEST(ExampleWindowTest, ShippedFilesTranslateEveryTextOfBothWindows) {
  ml::LanguageSwitcher switcher;
  DemoWindow window(switcher, kShippedFolder);
  PreferencesDialog dialog;
  const qttest::Folder folder;
  const QString written = folder.path("written.lg");
  ASSERT_TRUE(ml::writeLanguageFile(&window, written).ok());
  // Both windows go into the same file, so this second call must leave the DemoWindow section of
  // the first in place; the loop below reads both sections from it.
  ASSERT_TRUE(ml::writeLanguageFile(&dialog, written).ok());

  const QString english = kShippedFolder + "/English.lg";
  const QString chinese = kShippedFolder + "/Chinese.lg";
  const QString german = kShippedFolder + "/Deutsch.lg";
  const QString arabic = kShippedFolder + "/Arabic.lg";
  for (const std::string section : {"DemoWindow", "PreferencesDialog"}) {
    const qttest::Section shown = qttest::readSection(written, section);
    EXPECT_EQ(qttest::readSection(english, section), shown) << section;
    for (const QString& file : {chinese, german, arabic}) {
      const qttest::Section translation = qttest::readSection(file, section);
      // Equal sizes here and every shown key found below together prove that the two sets of keys
      // are the same, with none missing and none extra.
      ASSERT_EQ(translation.size(), shown.size()) << section;
      for (const auto& [key, value] : shown) {
        ASSERT_EQ(translation.count(key), 1u) << key;
        // German keeps "OK" and "Name:"; a number ("2.40" in the tree of
        // products) reads the same in Chinese.
        const bool words =
            std::any_of(value.begin(), value.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
        if (file != german && words) {
          EXPECT_NE(translation.at(key), value) << key << " is not translated";
        }
      }
    }
  }
  // Each file also holds the dialog's section, yet only the main window is given here: keys of
  // another window's section must not be reported as unmatched.
  for (const QString& file : {english, chinese, german, arabic}) {
    const ml::ApplyReport report = ml::applyLanguageFile(&window, file);
    EXPECT_TRUE(report.unmatchedKeys.isEmpty()) << report.unmatchedKeys.join(", ").toStdString();
  }
  // The loop above ended with Arabic, so Chinese is applied once more before its title and font
  // are checked.
  ml::applyLanguageFile(&window, chinese);
  EXPECT_EQ(window.windowTitle(), "咖啡店订单");
  EXPECT_EQ(window.font().family(), "WenQuanYi Micro Hei");
}

TEST(ExampleWindowTest, TheLanguageMenuListsTheShippedLanguages) {
  ml::LanguageSwitcher switcher;
  DemoWindow window(switcher, kShippedFolder);
  switcher.setLanguageFile(kShippedFolder + "/Chinese.lg");
  // Emitting the signal by hand runs the connected slots at once, as opening the menu would,
  // without a popup that waits for the user.
  emit window.ui.menuLanguage->aboutToShow();
  QStringList captions;
  for (QAction* action : window.ui.menuLanguage->actions()) captions << action->text() + (action->isChecked() ? "*" : "");
  // The star marks the checked action, so one comparison covers captions, order and current
  // language. The order is that of the file names (Arabic, Chinese, Deutsch, English), not of the
  // captions.
  EXPECT_EQ(captions, (QStringList{"العربية", "简体中文*", "Deutsch", "English"}));
}

}  // namespace
