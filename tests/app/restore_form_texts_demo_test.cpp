// The demo keeps its stored texts and puts them back where a file lacks a
// key: a German file with gaps shows the same screen whichever language
// was shown before it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "FormTextWalk.h"
#include "MLDesignUtil.h"
#include "Unit1.h"
#include "demo_support.h"
#include "dialogseam.h"
#include "stringlist.h"

namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

// Every text the generator would write for the form, in its order.
Texts Screen(TForm* form) {
  TStringList rules;
  TGenLangFile::GetSpecControllist(&rules);
  Texts texts;
  LanguageFile::FormTextWalk(rules).Form(form, [&](const std::string& key, const std::string& text) {
    texts.emplace_back(key, text);
  });
  return texts;
}

std::string TextOf(const Texts& texts, const std::string& key) {
  for (const auto& [k, text] : texts) {
    if (k == key) return text;
  }
  return "<none>";
}

class RestoreFormTextsDemo : public ::testing::Test {
 protected:
  // The screen after the German file with gaps, shown over another file.
  Texts GermanOver(TMenuItem* (TForm1::*language)) {
    DemoFolder folder(true);
    auto* form = new TForm1(nullptr);
    EXPECT_TRUE(form->MultiLanguages1->RestoreFormTexts());
    (form->*language)->Click();
    form->MultiLanguages1->SetLanguageFile(std::string(ORVO_FIXTURE_DIR) + "/Deutsch-partial.lg");
    form->MultiLanguages1->Refresh(form);
    Texts texts = Screen(form);
    delete form;
    return texts;
  }
  TScopedDialogSeam dialogs;
};

TEST_F(RestoreFormTextsDemo, GermanWithGapsLooksTheSameOverChineseAndOverEnglish) {
  const Texts overChinese = GermanOver(&TForm1::N7);
  const Texts overEnglish = GermanOver(&TForm1::E1);
  EXPECT_EQ(overChinese, overEnglish);
  // The gaps show the form's stored texts; the rest is German.
  struct Expect {
    const char* key;
    const char* text;
  };
  const Expect expected[] = {
      {"Form1.Caption", "Form1"},          {"Label1.Caption", "Label1"},
      {"CheckBox3.Caption", "CheckBox3"},  {"CheckBox4.Caption", "CheckBox4"},  // empty in the file
      {"TabSheet2.Caption", "TabSheet2"},  {"Button2.Caption", "Dialog"},
      {"File1.Caption", "&File"},          {"ComboBox1.Items.Strings[2]", "ComboBoxItem2"},
      {"StatusBar1.Panels.Panels[0].Text", "StatusPanel0"},
      {"LabeledEdit1.EditLabel.Caption", "LabeledEdit1"},
      {"Label2.Caption", "Zweite Beschriftung"}, {"Button1.Caption", "Sprachdaten speichern"},
      {"CheckBox5.Caption", "CheckBox5"},  {"RadioGroup1.Items.Strings[1]", "RadioButton1"},
  };
  for (const Expect& e : expected) EXPECT_EQ(TextOf(overEnglish, e.key), e.text) << e.key;
}

}  // namespace
