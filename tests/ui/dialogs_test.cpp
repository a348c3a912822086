/*
 * Runs the open and save dialogs and the message box against a scoped seam that takes the place of
 * the screen. Each test sets properties on a dialog, calls Execute, then compares the result with
 * the request the seam recorded. The seam has to exist before Execute runs, because it becomes
 * what DialogSeam() returns for as long as its scope lasts. Filter conversion to Qt name filters
 * is tested apart, with plain strings and no seam.
 */
#include <gtest/gtest.h>

#include "dialogs.h"
#include "qtdialogseam.h"

TEST(DialogsTest, CancelLeavesFileNameAndReturnsFalse) {
  TScopedDialogSeam seam;
  TOpenDialog dialog(nullptr);
  dialog.SetFileName("old.lg");
  seam.Cancel();
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(dialog.FileName(), "old.lg");
  // Unscripted: the dialog is still recorded, and cancelled.
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(seam.FileRequests().size(), 2u);
}

TEST(DialogsTest, RequestCarriesTheDialogSettings) {
  TScopedDialogSeam seam;
  TSaveDialog save(nullptr);
  save.SetTitle("保存当前语言数据");
  save.SetFilter("语言文件(*.lg)|*.lg");
  save.SetDefaultExt("lg");
  save.SetInitialDir("/tmp");
  save.SetFilterIndex(1);
  TOpenDialog open(nullptr);
  open.SetTitle("打开语言文件");
  // No answer is scripted, so both calls end as cancelled, yet both are recorded in call order:
  // the save at index 0, the open at 1.
  save.Execute();
  open.Execute();
  ASSERT_EQ(seam.FileRequests().size(), 2u);
  const TFileDialogRequest& r = seam.FileRequests()[0];
  EXPECT_TRUE(r.save);
  EXPECT_EQ(r.Title, "保存当前语言数据");
  EXPECT_EQ(r.Filter, "语言文件(*.lg)|*.lg");
  EXPECT_EQ(r.DefaultExt, "lg");
  EXPECT_EQ(r.InitialDir, "/tmp");
  EXPECT_EQ(r.FilterIndex, 1);
  EXPECT_FALSE(seam.FileRequests()[1].save);
  EXPECT_EQ(seam.FileRequests()[1].Title, "打开语言文件");
}

TEST(DialogsTest, DefaultExtIsAddedToANameWithoutExtension) {
  struct Case {
    const char* chosen;
    const char* defaultExt;
    const char* fileName;
  };
  // Only a dot in the last path part counts as an extension, so /data.d/English still gets .lg. A
  // leading dot in the default is not doubled, and an empty default adds nothing.
  const Case cases[] = {
      {"/data/English", "lg", "/data/English.lg"},
      {"/data/English.lg", "lg", "/data/English.lg"},
      {"/data/notes.txt", "lg", "/data/notes.txt"},
      {"/data.d/English", "lg", "/data.d/English.lg"},
      {"/data/简体中文", ".lg", "/data/简体中文.lg"},
      {"/data/English", "", "/data/English"},
  };
  TScopedDialogSeam seam;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    TSaveDialog dialog(nullptr);
    dialog.SetDefaultExt(c.defaultExt);
    seam.AnswerFile(c.chosen);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), c.fileName);
  }
}

TEST(DialogsTest, MessageBoxGoesThroughTheSeamAndTheSeamIsRestored) {
  TDialogSeam* before = &DialogSeam();
  {
    TScopedDialogSeam seam;
    EXPECT_EQ(&DialogSeam(), &seam);
    ShowMessageBox("", "");
    ShowMessageBox("我爱你", "标题", TMsgIcon::Information);
    ASSERT_EQ(seam.MessageBoxes().size(), 2u);
    EXPECT_EQ(seam.MessageBoxes()[0].Icon, TMsgIcon::None);
    EXPECT_EQ(seam.MessageBoxes()[1].Text, "我爱你");
    EXPECT_EQ(seam.MessageBoxes()[1].Caption, "标题");
  }
  EXPECT_EQ(&DialogSeam(), before);
}

TEST(DialogsTest, FilterBecomesQtNameFilters) {
  EXPECT_EQ(ToQtNameFilters("语言文件(*.lg)|*.lg|所有文件|*.*"),
            (QStringList{QStringLiteral("语言文件(*.lg) (*.lg)"), QStringLiteral("所有文件 (*.*)")}));
  // Several patterns in one entry are split at the semicolon and joined with spaces, as Qt
  // expects.
  EXPECT_EQ(ToQtNameFilters("Text|*.txt;*.ini"), QStringList{QStringLiteral("Text (*.txt *.ini)")});
  EXPECT_TRUE(ToQtNameFilters("").isEmpty());
  EXPECT_TRUE(ToQtNameFilters("dangling description").isEmpty());
}
