// What a language brings beyond its texts: plural free strings for a
// number, and the direction the application is laid out in.
#include <gtest/gtest.h>

#include <QApplication>

#include "MultiLanguages.h"
#include "application.h"
#include "forms.h"
#include "plural_cases.h"
#include "stdctrls.h"
#include "test_files.h"

namespace {

class PluralsAndDirection : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetName("Form1");
    form->SetBounds(0, 0, 300, 200);
    label = new TLabel(form);
    label->SetName("Label1");
    label->SetParent(form);
    label->SetAutoSize(false);
    label->SetBounds(10, 10, 100, 20);
    ml = new TMultiLanguages(form);
  }
  void TearDown() override {
    delete form;
    Application->SetBiDiMode(TBiDiMode::bdLeftToRight);
  }
  void SwitchTo(const std::string& file) {
    ml->SetLanguageFile(file);
    ml->Refresh(form);
  }

  TForm* form = nullptr;
  TLabel* label = nullptr;
  TMultiLanguages* ml = nullptr;
};

TEST_F(PluralsAndDirection, PluralStringsFollowTheFilesLanguage) {
  EXPECT_EQ(ml->GetPluralString("files", 1), "");  // no file yet
  SwitchTo(PluralFixture("Polish.lg"));
  EXPECT_EQ(ml->GetPluralString("files", 1), "1 plik");
  EXPECT_EQ(ml->GetPluralString("files", 22), "22 pliki");
  EXPECT_EQ(ml->GetPluralString("files", 101), "101 plików");
  EXPECT_EQ(ml->GetString("files"), "");  // the plain call knows no variants
  SwitchTo(PluralFixture("Arabic.lg"));
  EXPECT_EQ(ml->GetPluralString("files", 2), "ملفان");
  EXPECT_EQ(ml->GetPluralString("files", 11), "11 ملفًا");
  EXPECT_EQ(ml->GetPluralString("nothing", 11), "");
}

TEST_F(PluralsAndDirection, ARightToLeftLanguageMirrorsTheApplicationAndAnotherTurnsItBack) {
  const int clientWidth = form->ClientWidget()->width();
  SwitchTo(PluralFixture("Arabic.lg"));
  EXPECT_EQ(label->Caption(), "الملفات");
  EXPECT_EQ(Application->BiDiMode(), TBiDiMode::bdRightToLeft);
  EXPECT_EQ(label->Widget()->geometry().left(), clientWidth - 10 - 100);
  // Qt's own Arabic translation (installed with the file) does not take
  // the direction back when its change is delivered.
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);

  SwitchTo(PluralFixture("Polish.lg"));
  QCoreApplication::processEvents();
  EXPECT_EQ(Application->BiDiMode(), TBiDiMode::bdLeftToRight);
  EXPECT_EQ(label->Widget()->geometry().left(), 10);
  EXPECT_EQ(label->Left(), 10);
}

}  // namespace
