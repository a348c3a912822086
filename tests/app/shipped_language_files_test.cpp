// The language files shipped with the demonstration pass lgtool's checks
// against what "Save language data" writes for the form today, and the
// demonstration's form definition.
#include <gtest/gtest.h>

#include <sstream>

#include "demo_support.h"
#include "dialogseam.h"
#include "lgtool.h"

namespace {

TEST(ShippedLanguageFiles, PassTheChecksAgainstAFreshSaveOfTheForm) {
  TScopedDialogSeam dialogs;
  DemoFolder folder(false);
  {
    TForm1 form(nullptr);
    dialogs.AnswerFile(folder.File("reference.lg"));
    Press(form.Button1);
  }
  ASSERT_TRUE(std::filesystem::exists(folder.File("reference.lg")));

  const std::string english = std::string(ORVO_DATA_DIR) + "/English.lg";
  const std::string chinese = std::string(ORVO_DATA_DIR) + "/简体中文.lg";
  const std::string reference = folder.File("reference.lg");
  const std::string form = std::string(ORVO_SOURCE_DIR) + "/app/Unit1.dfm";
  const char* argv[] = {"lgtool", "check", english.c_str(), chinese.c_str(), "--reference", reference.c_str(),
                        "--form", form.c_str()};
  std::ostringstream out, err;
  EXPECT_EQ(RunLgtool(std::size(argv), argv, out, err), 0);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "");
}

}  // namespace
