// The example built in code with tr() (examples/tr_widgets_demo): every
// text it shows switches with its shipped files, and a capture made by
// using it holds every text Qt's lupdate lists of its sources.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>

#include "ml_languageswitcher.h"
#include "order_window.h"
#include "qt_test_files.h"
#include "qttranslation.h"
#include "ts_format.h"

namespace {

const QString kLanguages = QStringLiteral(ORVO_SOURCE_DIR "/examples/tr_widgets_demo/languages/");

// Every text the window and its question show, by where it is.
std::map<QString, QString> shownTexts(OrderWindow& window) {
  std::map<QString, QString> texts;
  texts["title"] = window.windowTitle();
  const QList<QAction*> menus = window.menuBar()->actions();
  for (qsizetype m = 0; m < menus.size(); ++m) {
    const QString place = "menu " + QString::number(m);
    texts[place] = menus[m]->text();
    // The language menu lists each language in its own name.
    if (menus[m]->menu() == window.languageMenu()) continue;
    const QList<QAction*> actions = menus[m]->menu()->actions();
    for (qsizetype a = 0; a < actions.size(); ++a) {
      if (actions[a]->isSeparator()) continue;
      texts[place + " action " + QString::number(a)] = actions[a]->text();
      if (!actions[a]->statusTip().isEmpty()) texts[place + " tip " + QString::number(a)] = actions[a]->statusTip();
    }
  }
  texts["tool bar"] = window.findChild<QToolBar*>()->windowTitle();
  const auto* model = window.findChild<QTableView*>()->model();
  for (int column = 0; column < model->columnCount(); ++column) {
    texts["header " + QString::number(column)] = model->headerData(column, Qt::Horizontal).toString();
  }
  texts["status"] = window.statusBar()->currentMessage();
  texts["selection"] = window.statusBar()->findChild<QLabel*>()->text();
  QMessageBox* question = window.deleteQuestion();
  texts["question"] = question->text();
  texts["question detail"] = question->informativeText();
  texts["yes"] = question->button(QMessageBox::Yes)->text();
  texts["cancel"] = question->button(QMessageBox::Cancel)->text();
  return texts;
}

void deliver() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents();
}

class TrExampleTest : public ::testing::Test {
 protected:
  void TearDown() override {
    QtTranslation::Use("");
    QLocale::setDefault(QLocale::c());
  }
};

TEST_F(TrExampleTest, EveryTextSwitchesWithTheShippedFiles) {
  ml::LanguageSwitcher languages;
  OrderWindow window;
  languages.fillMenu(window.languageMenu(), kLanguages);
  window.show();
  ASSERT_TRUE(languages.setLanguageFile(kLanguages + "English.lg"));
  deliver();
  const std::map<QString, QString> english = shownTexts(window);
  EXPECT_EQ(english.at("selection"), "2 orders selected");
  for (const char* language : {"Chinese.lg", "Arabic.lg"}) {
    ASSERT_TRUE(languages.setLanguageFile(kLanguages + language));
    deliver();
    const std::map<QString, QString> shown = shownTexts(window);
    ASSERT_EQ(shown.size(), english.size()) << language;
    auto before = english.begin();
    for (const auto& [where, text] : shown) {
      EXPECT_FALSE(text.isEmpty()) << language << ": " << where.toStdString();
      // Only "Qt" may stay as it is.
      if (!before->second.contains("Qt")) {
        EXPECT_NE(text, before->second) << language << ": " << where.toStdString();
      }
      ++before;
    }
  }
  EXPECT_EQ(shownTexts(window).at("selection"), QString::fromUtf8("طلبان محددان"));  // Arabic's "two"
}

TEST_F(TrExampleTest, ACaptureMadeByUsingItHoldsEveryTextLupdateLists) {
  qttest::Folder folder;
  const QString ts = folder.path("orders.ts");
  QProcess lupdate;
  lupdate.start(ORVO_LUPDATE, {"-silent", ORVO_SOURCE_DIR "/examples/tr_widgets_demo", "-ts", ts});
  ASSERT_TRUE(lupdate.waitForFinished(60000));
  ASSERT_EQ(lupdate.exitCode(), 0);

  ml::LanguageSwitcher languages;
  languages.setCaptureTexts(true);
  OrderWindow window;
  window.show();
  languages.setLanguageFile(kLanguages + "English.lg");
  deliver();
  // Used as a person uses it: deleting the selected orders (yes), and the
  // about box.
  QTimer::singleShot(0, [&window] { window.deleteQuestion()->button(QMessageBox::Yes)->click(); });
  window.findChild<QTableView*>()->setFocus();
  for (QAction* action : window.menuBar()->actions()[0]->menu()->actions()) {
    if (action->text() == "&Delete") action->trigger();
  }
  QTimer::singleShot(0, [] {
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  for (QAction* action : window.menuBar()->actions().last()->menu()->actions()) {
    if (action->text() == "&About Orders") action->trigger();
  }

  const QString captured = folder.path("captured.lg");
  ASSERT_TRUE(languages.writeMissingTexts(captured).ok());
  // lupdate's messages, read as tr() texts of English, are the captured
  // file's keys.
  const Catalog listed = ReadTs(qttest::readAll(ts).toStdString(), ts.toStdString(), TsMessages::TrTexts, "en");
  EXPECT_EQ(listed.units.size(), 25u);  // 21 texts, and two plural ones in English's two categories
  const qttest::Section texts = qttest::readSection(captured, "Context:OrderWindow");
  for (const TranslationUnit& unit : listed.units) {
    EXPECT_EQ(unit.section, "Context:OrderWindow");
    EXPECT_TRUE(texts.count(unit.key)) << unit.key;
  }
  EXPECT_EQ(texts.size(), listed.units.size());
}

}  // namespace
