// RestoreFormTexts: a file that lacks keys shows the form's own texts
// there, not those of the language shown before.
#include <gtest/gtest.h>

#include <string>

#include "MultiLanguages.h"
#include "fixture_components.h"
#include "forms.h"
#include "test_files.h"

namespace {

class RestoreFormTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetName("Form1");
    form->SetCaption("Stored caption");
    ml = new TMultiLanguages(form);
    control = new TFixtureControl(form);
    control->SetName("Button1");
    control->caption = "Stored";
    control->hint = "stored hint";
    control->items.Add("stored 0");
    control->items.Add("stored 1");
    control->editLabel.caption = "stored label";
    full = folder.Write("full.lg", {"[Form1]", "Form1.Caption=Full caption", "Button1.Caption=Full",
                                    "Button1.Hint=full hint", "Button1.Items.Strings[0]=full 0",
                                    "Button1.Items.Strings[1]=full 1", "Button1.EditLabel.Caption=full label"});
    // Lacks the caption, an item and the label; leaves the hint empty.
    partial = folder.Write("partial.lg", {"[Form1]", "Button1.Caption=Partial", "Button1.Hint=",
                                          "Button1.Items.Strings[0]=partial 0"});
  }
  void TearDown() override { delete form; }
  void Switch(const std::string& file) {
    ml->SetLanguageFile(file);
    ml->Refresh(form);
  }
  // The rule for the fixture class, so the walk reaches its list and label.
  std::string Shown() const {
    return form->Caption() + "|" + control->caption + "|" + control->hint + "|" + control->items.Strings(0) + "|" +
           control->items.Strings(1) + "|" + control->editLabel.caption;
  }

  TempFolder folder;
  TForm* form = nullptr;
  TMultiLanguages* ml = nullptr;
  TFixtureControl* control = nullptr;
  std::string full, partial;
};

TEST_F(RestoreFormTexts, OffByDefaultTheLastLanguageStays) {
  EXPECT_FALSE(ml->RestoreFormTexts());
  Switch(full);
  Switch(partial);
  EXPECT_EQ(Shown(), "Full caption|Partial|full hint|partial 0|full 1|full label");
}

TEST_F(RestoreFormTexts, OnTheStoredTextsFillWhatTheFileLacks) {
  ml->SetRestoreFormTexts(true);
  Switch(full);
  EXPECT_EQ(Shown(), "Full caption|Full|full hint|full 0|full 1|full label");
  Switch(partial);
  // Caption, hint (empty in the file) come back; the fixture class has no
  // rule of the generator, so its list and label are not among the texts
  // kept and stay as the last file left them.
  EXPECT_EQ(Shown(), "Stored caption|Partial|stored hint|partial 0|full 1|full label");
  // Texts are kept once: what the full file showed is never taken for the
  // form's own.
  Switch(full);
  Switch(partial);
  EXPECT_EQ(Shown(), "Stored caption|Partial|stored hint|partial 0|full 1|full label");
}

TEST_F(RestoreFormTexts, AFileThatAppliesNothingRestoresNothing) {
  ml->SetRestoreFormTexts(true);
  Switch(full);
  Switch(folder.Write("other.lg", {"[Form2]", "Button1.Caption=elsewhere"}));
  EXPECT_EQ(Shown(), "Full caption|Full|full hint|full 0|full 1|full label");
}

}  // namespace
