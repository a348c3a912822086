// File helpers and the folder search.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "child_process.h"
#include "files.h"
#include "sysutils.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

class FolderSearch : public ::testing::Test {
 protected:
  // Process id and test name keep tests that run at the same time out of each other's folder, and
  // remove_all clears what an earlier run with the same id may have left.
  void SetUp() override {
    dir = fs::temp_directory_path() / ("orvo-files-" + std::to_string(TestProcess::CurrentProcessId()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // The names are UTF-8, which a path built straight from a std::string would not take as such on
  // Windows.
  void Touch(const std::string& name) { std::ofstream(dir / PathFromUtf8(name)) << "x"; }

  // FindFirst returns 0 when it has a match and has already filled rec with it, so the name is
  // inserted before FindNext moves on. FindClose is called only after a successful FindFirst. The
  // set makes the result independent of the order in which the folder lists its entries.
  std::set<std::string> Search(const std::string& pattern, int attr) {
    std::set<std::string> found;
    TSearchRec rec;
    if (FindFirst(pattern, attr, rec) == 0) {
      do found.insert(rec.Name);
      while (FindNext(rec) == 0);
      FindClose(rec);
    }
    return found;
  }

  fs::path dir;
};

TEST_F(FolderSearch, FindsMatchingFilesAndFoldersByMask) {
  Touch("English.lg");
  Touch("简体中文.lg");
  Touch("notes.txt");
  Touch("LOUD.LG");
  Touch(".hidden.lg");
  fs::create_directory(dir / "folder.lg");
  const std::string pattern = dir.string() + "/*.lg";
  EXPECT_EQ(Search(pattern, faAnyFile),
            (std::set<std::string>{"English.lg", "简体中文.lg", "LOUD.LG", ".hidden.lg", "folder.lg"}));
  // Without their bits, folders and hidden entries stay out.
  EXPECT_EQ(Search(pattern, 0), (std::set<std::string>{"English.lg", "简体中文.lg", "LOUD.LG"}));
}

TEST_F(FolderSearch, MissingFolderFindsNothing) {
  TSearchRec rec;
  EXPECT_NE(FindFirst((dir / "absent" / "*.lg").string(), faAnyFile, rec), 0);
}

TEST_F(FolderSearch, FileExistsIsForFilesOnly) {
  Touch("a.lg");
  EXPECT_TRUE(FileExists((dir / "a.lg").string()));
  EXPECT_FALSE(FileExists(dir.string()));
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists((dir / "b.lg").string()));
}

// The mask has to cover the whole name: "*.lg" rejects "a.lgx" and "x.lg.bak". A star may stand
// for nothing, as in ".lg", but a question mark needs exactly one character, so "a?" rejects "a".
TEST(Masks, WildcardsMatchWithoutCase) {
  const struct {
    const char* name;
    const char* mask;
    bool match;
  } cases[] = {
      {"a.lg", "*.lg", true},   {"a.LG", "*.lg", true},   {"a.lgx", "*.lg", false}, {"x.lg.bak", "*.lg", false},
      {".lg", "*.lg", true},    {"ab", "a?", true},       {"a", "a?", false},       {"anything", "*", true},
      {"a.b.lg", "*.*.lg", true}, {"lg", "*.lg", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " ~ " + c.mask);
    EXPECT_EQ(MatchesMask(c.name, c.mask), c.match);
  }
}

// The default of -1 marks a rejected text. Blanks, a plus sign, hex prefixes and values outside
// int all yield it: 2147483647 converts, 2147483648 does not. The lowest int is written as a
// subtraction because 2147483648 by itself does not fit an int.
TEST(TextHelpers, IntegerConversionTakesPlainDecimalOnly) {
  const struct {
    const char* text;
    int expected;
  } cases[] = {
      {"12", 12},   {"-3", -3},        {"0", 0},          {"", -1},   {"abc", -1},
      {" 1", -1},   {"+1", -1},        {"0x1", -1},       {"$1", -1}, {"1 ", -1},
      {"-", -1},    {"2147483647", 2147483647},           {"2147483648", -1},
      {"99999999999999999999", -1},   {"-2147483648", -2147483647 - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StrToIntDef(c.text, -1), c.expected);
  }
}

// "Button1" has 7 characters, so its dot is at 8, and 0 means not found. Copy treats start 0 like
// 1, cuts a count that runs past the end, and gives an empty text for a start beyond the end or a
// negative count.
TEST(TextHelpers, CopyAndPosFollowOneBasedRules) {
  EXPECT_EQ(Pos(".", "Button1.Caption"), 8u);
  EXPECT_EQ(Pos("x", "abc"), 0u);
  EXPECT_EQ(Copy("abcdef", 0, 2), "ab");
  EXPECT_EQ(Copy("abcdef", 5, 10), "ef");
  EXPECT_EQ(Copy("abcdef", 7, 1), "");
  EXPECT_EQ(Copy("abcdef", 2, -1), "");
  EXPECT_EQ(CompareText("Straße", "STRAßE"), 0);
  EXPECT_NE(CompareText("é", "É"), 0);  // only A-Z fold
  // The search ignores case, so "[#Index]" hits "[#index]", and only the first hit is replaced.
  EXPECT_EQ(ReplaceFirstText("A.Items[#index].B[#Index]", "[#Index]", "[0]"), "A.Items[0].B[#Index]");
}

}  // namespace
