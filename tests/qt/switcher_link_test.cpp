// Reloading a language file reached through a symbolic link: translations
// kept elsewhere and linked in are deleted and made again there, or the
// link is pointed at another file; the window follows each change.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QtCore/qtestsupport_core.h>
#include <QWidget>

#include "ml_languageswitcher.h"
#include "qt_test_files.h"

namespace {

// Lets the switcher see and handle what happened so far (its reload waits
// 50 ms), so that the next change comes on its own.
void settle() { QTest::qWait(300); }

}  // namespace

TEST(SwitcherLinkTest, AutoReloadFollowsALinkWhoseTargetIsMadeAgainOrChanged) {
  qttest::Folder files;
  for (const char* folder : {"app", "kept", "elsewhere"}) ASSERT_TRUE(QDir().mkpath(files.path(folder)));
  const QString target = files.write("kept/Chinese.lg", "[Window]\nlabel1.text=你好\n");
  const QString link = files.path("app/Chinese.lg");
  ASSERT_TRUE(QFile::link(target, link));

  QWidget window;
  window.setObjectName("Window");
  auto* label = new QLabel("Hello", &window);
  label->setObjectName("label1");
  window.show();
  ml::LanguageSwitcher switcher;
  switcher.setAutoReload(true);
  ASSERT_TRUE(switcher.setLanguageFile(link));
  EXPECT_EQ(label->text(), "你好");

  // Deleted, then made again: twice, so the watch outlives a reload.
  for (const QString& text : {QString("您好"), QString("大家好")}) {
    ASSERT_TRUE(QFile::remove(target));
    settle();
    files.write("kept/Chinese.lg", "[Window]\nlabel1.text=" + text.toUtf8() + "\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return label->text() == text; })) << label->text().toStdString();
  }

  // The link pointed at a file in another folder, which is then edited.
  const QString other = files.write("elsewhere/Chinese.lg", "[Window]\nlabel1.text=早上好\n");
  ASSERT_TRUE(QFile::remove(link));
  ASSERT_TRUE(QFile::link(other, link));
  EXPECT_TRUE(QTest::qWaitFor([&] { return label->text() == "早上好"; })) << label->text().toStdString();
  settle();
  ASSERT_TRUE(QFile::remove(other));
  settle();
  files.write("elsewhere/Chinese.lg", "[Window]\nlabel1.text=晚上好\n");
  EXPECT_TRUE(QTest::qWaitFor([&] { return label->text() == "晚上好"; })) << label->text().toStdString();
}
