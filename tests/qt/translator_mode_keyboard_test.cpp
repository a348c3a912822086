// The translator mode and the keyboard, on the example built with tr():
// while the editor is open every key goes to it, over the program's modal
// question too, and after Enter or Escape the keyboard is back in the tool
// window. Keys go in as the window system gives them, to the window that
// has the focus, so a key that would reach the program shows here.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "ml_languageswitcher.h"
#include "order_window.h"
#include "qt_test_files.h"
#include "translator_mode/entry_editor.h"
#include "translator_mode/tool_window.h"
#include "translator_mode/translator_mode.h"

namespace {

using ml::translator::TranslatorMode;

const QString kLanguages = QStringLiteral(ORVO_SOURCE_DIR "/examples/tr_widgets_demo/languages/");

// Keys as a keyboard sends them: to the window that has the focus now.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QWindow* focus = QGuiApplication::focusWindow();
  ASSERT_NE(focus, nullptr);
  QTest::keyClick(focus, key, modifiers);
}
void typeText(const QString& text) {
  for (const QChar c : text) {
    QWindow* focus = QGuiApplication::focusWindow();
    ASSERT_NE(focus, nullptr);
    QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, c, Qt::NoModifier);
  }
}

// The order window in Chinese (a copy of the shipped file), the mode on.
struct OrdersInTheMode {
  OrdersInTheMode() {
    file = folder.write("Chinese.lg", qttest::readAll(kLanguages + "Chinese.lg"));
    // On before the file, as from the environment: it notes the tr() texts.
    switcher.setTranslatorMode(true);
    switcher.setLanguageFile(file);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    mode = switcher.findChild<TranslatorMode*>();
    QCoreApplication::processEvents();
  }
  int rows() const { return window.findChild<QTableView*>()->model()->rowCount(); }
  QTreeWidget* keyList() const { return mode->toolWindow()->keyList(); }
  // Runs what the question's own loop runs, then closes the question if it
  // is still open; what exec() answered.
  int whileAsked(const std::function<void()>& steps) {
    QMessageBox* question = window.deleteQuestion();
    QTimer::singleShot(0, question, [&, question] {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(question));
      steps();
      if (question->isVisible()) question->done(QMessageBox::Cancel);
    });
    return question->exec();
  }

  qttest::Folder folder;
  QString file;
  OrderWindow window;
  ml::LanguageSwitcher switcher;
  TranslatorMode* mode = nullptr;
};

TEST(TranslatorModeKeyboard, OverTheProgramsModalQuestionTheEditorTakesEveryKey) {
  OrdersInTheMode f;
  const int rowsBefore = f.rows();
  ASSERT_GE(f.window.findChild<QTableView*>()->selectionModel()->selectedRows().size(), 1);
  QMessageBox* question = f.window.deleteQuestion();
  bool openAfterEnter = false;
  const int answer = f.whileAsked([&] {
    auto* label = question->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(label, nullptr);
    const auto pointed = f.mode->pointAt(label, label->rect().center());
    ASSERT_FALSE(pointed.empty());
    ASSERT_TRUE(f.mode->edit(ml::translator::keyLabel(pointed.front())));
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.mode->editor()));
    f.mode->editor()->translationEdit()->clear();
    typeText(QStringLiteral("删除订单？"));
    press(Qt::Key_Return);
    openAfterEnter = question->isVisible();
    // The keyboard is the tool window's again, not the question's.
    press(Qt::Key_Return);
    press(Qt::Key_Space);
    openAfterEnter = openAfterEnter && question->isVisible();
  });
  EXPECT_TRUE(openAfterEnter);
  EXPECT_NE(answer, QMessageBox::Yes);
  EXPECT_EQ(f.rows(), rowsBefore);
  EXPECT_TRUE(qttest::readAll(f.file).contains("删除订单？")) << "the typed text did not reach the editor";
}

TEST(TranslatorModeKeyboard, AfterEnterOrEscapeTheKeyboardIsTheToolWindows) {
  for (const Qt::Key closing : {Qt::Key_Return, Qt::Key_Escape}) {
    OrdersInTheMode f;
    f.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    f.mode->setCurrentWindow(&f.window);
    ASSERT_TRUE(f.mode->edit("[Context:OrderWindow] Orders"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.mode->editor()));
    typeText(QStringLiteral("好"));
    press(closing);
    EXPECT_FALSE(f.mode->editor()->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), f.mode->toolWindow()) << int(closing);
    EXPECT_EQ(QApplication::focusWidget(), f.keyList()) << int(closing);
  }
}

}  // namespace
