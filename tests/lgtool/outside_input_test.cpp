// Any bytes as a language file: every sub-command finishes with a status of
// its convention, and update's result is stable (a second update of it
// changes nothing). The inputs are the INI fuzzer's seeds, then the
// shipped files as references.
#include <gtest/gtest.h>

#include <filesystem>

#include "lgtool_test_support.h"

namespace {

TEST(OutsideInput, EverySubCommandFinishesAndUpdateIsStable) {
  ScratchFolder folder;
  const std::string reference = std::string(ORVO_DATA_DIR) + "/English.lg";
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(ORVO_SOURCE_DIR) + "/fuzz/corpus/fuzz_inifile")) {
    const std::string input = entry.path().string();
    SCOPED_TRACE(input);
    ++inputs;
    const ToolRun check = RunTool({"check", input, "-r", reference, "--format", "json"});
    EXPECT_TRUE(check.status == 0 || check.status == 1) << check.err;

    const std::string once = folder.File("once.lg"), twice = folder.File("twice.lg");
    ASSERT_EQ(RunTool({"update", input, "-r", reference, "-o", once}).status, 0);
    ASSERT_EQ(RunTool({"update", once, "-r", reference, "-o", twice}).status, 0);
    EXPECT_EQ(folder.Read("twice.lg"), folder.Read("once.lg"));
    const ToolRun stats = RunTool({"stats", once, "-r", reference});
    EXPECT_EQ(stats.status, 0);
    EXPECT_NE(stats.out.find("[Form1]"), std::string::npos);

    EXPECT_EQ(RunTool({"pseudo", input, "-o", folder.File("pseudo.lg")}).status, 0);
  }
  EXPECT_GT(inputs, 0);
}

}  // namespace
