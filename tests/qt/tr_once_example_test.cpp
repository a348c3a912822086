// The example that sets every text once with tr() and has no changeEvent
// (examples/tr_once_demo), with the README's lines only: every text it
// shows switches with its shipped files, each way and back, and its files
// hold every text Qt's lupdate lists of its sources.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QAction>
#include <QProcess>
#include <map>

#include "library_window.h"
#include "ml_languageswitcher.h"
#include "ml_shown_texts.h"
#include "qt_test_files.h"
#include "qttranslation.h"

namespace {

const QString kLanguages = QStringLiteral(ORVO_SOURCE_DIR "/examples/tr_once_demo/languages/");

void deliver() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents();
}

// Every text the window and its question show, by what shows it.
std::map<std::pair<const QObject*, QString>, QString> shownTexts(QWidget* window) {
  std::map<std::pair<const QObject*, QString>, QString> texts;
  ml::detail::ShownTextsWalk walk;
  ml::detail::replaceShownTexts(
      window,
      [&](QObject* owner, const ml::detail::TextPlace& place, const QString& shown) -> std::optional<QString> {
        texts[{owner, place.toString()}] = shown;
        return std::nullopt;
      },
      walk);
  return texts;
}

// Texts that are the program's data, Qt's name, or Qt's own that its
// translations lack (a tab bar's scroll buttons), in every language.
bool staysInEveryLanguage(const QString& text) {
  static const QStringList kData = {"Scroll Left", "Scroll Right", "Middlemarch", "George Eliot", "1871", "Kokoro", "Natsume Soseki", "1914",
                                    "Season of Migration to the North", "Tayeb Salih", "1966"};
  return kData.contains(text) || text.contains("Qt");
}

class TrOnceExampleTest : public ::testing::Test {
 protected:
  void TearDown() override {
    QtTranslation::Use("");
    QLocale::setDefault(QLocale::c());
  }
};

TEST_F(TrOnceExampleTest, EveryTextSwitchesWithTheReadmesLinesOnly) {
  LibraryWindow window(QStringLiteral("Ada"));
  ml::LanguageSwitcher languages;
  window.menuBar()->addMenu(languages.languageMenu(kLanguages, &window));
  ASSERT_TRUE(languages.setSystemLanguage(kLanguages, "English.lg"));
  window.show();
  deliver();
  // The window as the program built it, in its source language.
  ASSERT_TRUE(languages.setLanguageFile(kLanguages + "English.lg"));
  deliver();
  const auto english = shownTexts(&window);
  ASSERT_GT(english.size(), 40u);
  EXPECT_EQ(window.statusBar()->currentMessage(), "Welcome, Ada");
  for (const char* language : {"Chinese.lg", "Arabic.lg", "German.lg", "English.lg", "Arabic.lg"}) {
    ASSERT_TRUE(languages.setLanguageFile(kLanguages + language));
    deliver();
    const auto shown = shownTexts(&window);
    ASSERT_EQ(shown.size(), english.size()) << language;
    EXPECT_TRUE(languages.lastSwitchReport().left.isEmpty())
        << language << ": " << languages.lastSwitchReport().toText().toStdString();
    if (QByteArray(language) == "English.lg") {
      EXPECT_EQ(shown, english);
      continue;
    }
    for (const auto& [where, text] : shown) {
      const QString& before = english.at(where);
      if (staysInEveryLanguage(before)) continue;
      EXPECT_NE(text, before) << language << ": " << where.second.toStdString() << " of "
                              << where.first->metaObject()->className();
    }
  }
  // Arabic's plural and the value put in with arg().
  EXPECT_EQ(window.statusBar()->currentMessage(), QString::fromUtf8("مرحبًا، Ada"));
  EXPECT_EQ(window.removeQuestion()->text(), QString::fromUtf8("هل تريد إزالة الكتاب المحدد؟"));
  EXPECT_EQ(window.removeQuestion()->button(QMessageBox::Yes)->text(), QString::fromUtf8("&نعم"));
}

TEST_F(TrOnceExampleTest, ItsFilesHoldEveryTextLupdateLists) {
  qttest::Folder folder;
  const QString ts = folder.path("library.ts");
  QProcess lupdate;
  lupdate.start(ORVO_LUPDATE, {"-silent", ORVO_SOURCE_DIR "/examples/tr_once_demo", "-ts", ts});
  ASSERT_TRUE(lupdate.waitForFinished(60000));
  ASSERT_EQ(lupdate.exitCode(), 0);
  const std::string text = qttest::readAll(ts).toStdString();
  for (const char* language : {"Chinese.lg", "Arabic.lg", "German.lg"}) {
    const qttest::Section section = qttest::readSection(kLanguages + language, "Context:LibraryWindow");
    std::size_t listed = 0;
    for (std::size_t at = text.find("<source>"); at != std::string::npos; at = text.find("<source>", at + 1)) {
      const std::size_t end = text.find("</source>", at);
      std::string source = text.substr(at + 8, end - at - 8);
      for (const auto& [entity, plain] : {std::pair<std::string, std::string>{"&amp;", "&"}}) {
        for (std::size_t e = source.find(entity); e != std::string::npos; e = source.find(entity, e + 1)) {
          source.replace(e, entity.size(), plain);
        }
      }
      ++listed;
      const bool plural = source.find("%n") != std::string::npos;
      EXPECT_TRUE(section.count(plural ? source + "[other]" : source)) << language << ": " << source;
    }
    EXPECT_GT(listed, 30u);
  }
}

}  // namespace
