// Any bytes as a language file: every sub-command finishes with a status of
// its convention; a file that is no language file (binary data) is refused
// by all but check, which reports it, and nothing is written; update's
// result is stable (a second update of it changes nothing). The inputs are
// the INI fuzzer's seeds, as they are and with their control bytes taken
// out, then the shipped files as references.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "lgtool_test_support.h"

namespace {

TEST(OutsideInput, EverySubCommandFinishesAndUpdateIsStable) {
  ScratchFolder folder;
  const std::string reference = std::string(ORVO_DATA_DIR) + "/English.lg";
  int refused = 0, taken = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(ORVO_SOURCE_DIR) + "/fuzz/corpus/fuzz_inifile")) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string seed(std::istreambuf_iterator<char>(in), {});
    std::string text = seed;
    text.erase(std::remove_if(text.begin(), text.end(),
                              [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\r' && c != '\n' && c != '\t'; }),
               text.end());
    for (const std::string& bytes : {seed, text}) {
      const std::string input = folder.Write("input.lg", bytes);
      SCOPED_TRACE(entry.path().string() + (bytes == seed ? "" : " (text only)"));
      const ToolRun check = RunTool({"check", input, "-r", reference, "--format", "json"});
      EXPECT_TRUE(check.status == 0 || check.status == 1) << check.err;

      const std::string once = folder.File("once.lg"), twice = folder.File("twice.lg");
      std::filesystem::remove(once);
      std::filesystem::remove(folder.File("pseudo.lg"));
      const ToolRun update = RunTool({"update", input, "-r", reference, "-o", once});
      if (update.status == 2) {
        ++refused;
        EXPECT_NE(update.err.find("no language file"), std::string::npos) << update.err;
        EXPECT_FALSE(std::filesystem::exists(once));
        for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
                 {"stats", input, "-r", reference},
                 {"export", input, "-r", reference, "-f", "po"},
                 {"pseudo", input, "-o", folder.File("pseudo.lg")}}) {
          EXPECT_EQ(RunTool(command).status, 2) << command[0];
        }
        EXPECT_FALSE(std::filesystem::exists(folder.File("pseudo.lg")));
        continue;
      }
      ++taken;
      ASSERT_EQ(update.status, 0) << update.err;
      ASSERT_EQ(RunTool({"update", once, "-r", reference, "-o", twice}).status, 0);
      EXPECT_EQ(folder.Read("twice.lg"), folder.Read("once.lg"));
      const ToolRun stats = RunTool({"stats", once, "-r", reference});
      EXPECT_EQ(stats.status, 0);
      EXPECT_NE(stats.out.find("[Form1]"), std::string::npos);
      EXPECT_EQ(RunTool({"pseudo", input, "-o", folder.File("pseudo.lg")}).status, 0);
    }
  }
  // Binary seeds are refused, their text is taken.
  EXPECT_GT(refused, 0);
  EXPECT_GT(taken, 0);
}

}  // namespace
