// The demo's texts fit in every shipped language: the fit report is empty
// on each page for the shipped files and for a German translation, and not
// for a pseudo-language file whose texts run 40 % longer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>

#include "Unit1.h"
#include "demo_support.h"
#include "dialogseam.h"
#include "textfit.h"

namespace {

// Every finding on any page after the file is applied over the stored texts.
std::vector<std::string> FindingsWith(const std::string& languageFile) {
  DemoFolder folder(false);
  auto* form = new TForm1(nullptr);
  form->MultiLanguages1->SetLanguageFile(languageFile);
  form->MultiLanguages1->Refresh(form);
  form->Show();
  std::vector<std::string> findings;
  for (int page = 0; page < form->PageControl1->PageCount(); ++page) {
    form->PageControl1->SetActivePageIndex(page);
    QApplication::processEvents();
    for (const TextFit::Finding& fit : TextFit::Report(form)) findings.push_back(TextFit::Describe(fit));
  }
  delete form;
  return findings;
}

TEST(DemoFitReport, EmptyForTheShippedFilesAndGerman) {
  for (const std::string& file : {std::string(ORVO_DATA_DIR) + "/English.lg",
                                 std::string(ORVO_DATA_DIR) + "/简体中文.lg",
                                 std::string(ORVO_FIXTURE_DIR) + "/Deutsch.lg"}) {
    TScopedDialogSeam dialogs;
    EXPECT_EQ(FindingsWith(file), std::vector<std::string>{}) << file;
  }
}

TEST(DemoFitReport, APseudoLanguageRunsOutOfRoom) {
  TScopedDialogSeam dialogs;
  const std::vector<std::string> findings = FindingsWith(std::string(ORVO_FIXTURE_DIR) + "/Pseudo.lg");
  ASSERT_FALSE(findings.empty());
  bool saveButtonCut = false;
  for (const std::string& f : findings) saveButtonCut = saveButtonCut || f.rfind("Button1: ", 0) == 0;
  EXPECT_TRUE(saveButtonCut) << ::testing::PrintToString(findings);
}

}  // namespace
