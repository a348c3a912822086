// The language files shipped with the demonstration pass lgtool's checks
// against what "Save language data" writes for the form today and against
// the English source, and fit the demonstration's form.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "demo_support.h"
#include "dialogseam.h"
#include "lgtool.h"
#include "qt_window_measure.h"
#include "access_keys.h"

namespace {

// "Save language data" of a new form into the file.
void SaveFreshForm(TScopedDialogSeam& dialogs, const std::string& path) {
  TForm1 form(nullptr);
  dialogs.AnswerFile(path);
  Press(form.Button1);
}

// lgtool as the program runs it: with the window measure, so --form also
// builds the form offscreen and measures its texts.
int Lgtool(std::vector<std::string> arguments, std::string* out = nullptr) {
  arguments.insert(arguments.begin(), "lgtool");
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::ostringstream output, errors;
  const QtWindowMeasure measure;
  const int status = RunLgtool(static_cast<int>(argv.size()), argv.data(), output, errors, &measure);
  if (out) *out = output.str() + errors.str();
  return status;
}

TEST(ShippedLanguageFiles, PassTheChecksAgainstAFreshSaveOfTheForm) {
  TScopedDialogSeam dialogs;
  DemoFolder folder(false);
  SaveFreshForm(dialogs, folder.File("reference.lg"));
  ASSERT_TRUE(std::filesystem::exists(folder.File("reference.lg")));

  const std::string english = std::string(ORVO_DATA_DIR) + "/English.lg";
  const std::string chinese = std::string(ORVO_DATA_DIR) + "/简体中文.lg";
  const std::string arabic = std::string(ORVO_DATA_DIR) + "/العربية.lg";
  const std::string reference = folder.File("reference.lg");
  const std::string form = std::string(ORVO_SOURCE_DIR) + "/app/Unit1.dfm";
  std::string output;
  // The form's own texts are component names ("RadioButton1") and Chinese
  // samples, not the English of a source: the checks of how the texts read
  // are the next run's.
  EXPECT_EQ(Lgtool({"check", english, chinese, arabic, "--reference", reference, "--form", form, "--skip",
                    "same-text,ending-punctuation,length,inconsistent"},
                   &output),
            0);
  EXPECT_EQ(output, "");
  // The Chinese and the Arabic file against the demo's source language,
  // English: every check of its texts, and every text measured in the form.
  EXPECT_EQ(Lgtool({"check", chinese, arabic, "--reference", english, "--form", form}, &output), 0);
  EXPECT_EQ(output, "");
}

// The pseudo-language made from a fresh save, applied to the form by its
// language component, changes every text the form shows and keeps each
// access key: what the form then saves is the pseudo-language file's texts.
TEST(PseudoLanguage, ChangesEveryTextOfTheDemoFormAndKeepsAccessKeys) {
  TScopedDialogSeam dialogs;
  DemoFolder folder(false);
  SaveFreshForm(dialogs, folder.File("reference.lg"));
  ASSERT_EQ(Lgtool({"pseudo", folder.File("reference.lg"), "-o", folder.File("Pseudo.lg")}), 0);
  {
    TForm1 form(nullptr);
    form.MultiLanguages1->SetLanguageFile(folder.File("Pseudo.lg"));
    dialogs.AnswerFile(folder.File("shown.lg"));
    Press(form.Button1);
  }
  const std::vector<std::string> before = SectionEntries(folder.File("reference.lg"), "Form1");
  const std::vector<std::string> pseudo = SectionEntries(folder.File("Pseudo.lg"), "Form1");
  const std::vector<std::string> shown = SectionEntries(folder.File("shown.lg"), "Form1");
  ASSERT_EQ(shown.size(), before.size());
  ASSERT_EQ(pseudo.size(), before.size());
  int changed = 0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    const std::string key = before[i].substr(0, before[i].find('='));
    const std::string text = before[i].substr(key.size() + 1), now = shown[i].substr(key.size() + 1);
    ASSERT_EQ(shown[i].substr(0, key.size() + 1), key + "=");
    if (text.empty()) {
      EXPECT_EQ(now, "") << key;
      continue;
    }
    EXPECT_EQ(shown[i], pseudo[i]) << "not switched: " << key;
    EXPECT_NE(now, text) << key;
    EXPECT_EQ(UiText::AccessKeyOf(now), UiText::AccessKeyOf(text)) << key;
    ++changed;
  }
  EXPECT_GE(changed, 90) << "the demo form shows about a hundred texts";
}

}  // namespace
