// Qt's own texts in the pop-ups of a Qt Quick window follow a switch made
// while they are closed.
#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "ml_languageswitcher.h"
#include "quick_test_window.h"

namespace {

// A dialog first opened after a switch shows Qt's standard buttons in the
// file's language too.
TEST(QuickQtTexts, ADialogOpenedAfterASwitchHasItsStandardButtonsInTheFilesLanguage) {
  qttest::Folder folder;
  const QString chinese = folder.write("Chinese.lg", "[General]\nTitle=中文\nLocale=zh_CN\n");
  const QString english = folder.write("English.lg", "[General]\nTitle=English\nLocale=en\n");
  ml::LanguageSwitcher switcher;
  ASSERT_TRUE(switcher.setLanguageFile(english));
  QQmlApplicationEngine engine;
  engine.loadData(R"(import QtQuick
import QtQuick.Controls
ApplicationWindow {
    visible: true
    width: 300; height: 200
    property alias dialog: dialog
    Dialog { id: dialog; title: "Options"; standardButtons: Dialog.Ok | Dialog.Cancel }
}
)", QUrl::fromLocalFile(folder.path("Later.qml")));
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
  ASSERT_TRUE(window);
  quicktest::settle();
  ASSERT_TRUE(switcher.setLanguageFile(chinese));
  quicktest::settle();
  QObject* dialog = window->property("dialog").value<QObject*>();
  QMetaObject::invokeMethod(dialog, "open");
  quicktest::settle();
  QStringList texts;
  QObject* box = dialog->property("footer").value<QObject*>();
  for (QObject* button : box ? box->findChildren<QObject*>() : QList<QObject*>()) {
    if (button->inherits("QQuickAbstractButton")) texts.append(button->property("text").toString());
  }
  texts.sort();
  QStringList expected{QCoreApplication::translate("QPlatformTheme", "Cancel"), QCoreApplication::translate("QPlatformTheme", "OK")};
  expected.sort();
  EXPECT_NE(expected.first(), "Cancel");
  EXPECT_EQ(texts, expected);
}

}  // namespace
