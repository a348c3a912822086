// Very large INI files. Skipped unless ORVO_STRESS is set (scripts/stress.sh)
// so the normal run stays fast.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "child_process.h"
#include "inifiles.h"
#include "stringlist.h"

namespace {

namespace fs = std::filesystem;

// Both tests work in one folder named after the process id, so runs of different processes do not
// meet. SetUp creates it and TearDown removes it with all its contents, so the tests may leave
// their files lying. The member stays empty until the environment check has passed.
class StressIniFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip leaves SetUp at once and the test body does not run, but TearDown still does.
    if (!std::getenv("ORVO_STRESS")) GTEST_SKIP() << "set ORVO_STRESS=1 (scripts/stress.sh) to run";
    folder = fs::temp_directory_path() / ("orvo-stress-" + std::to_string(TestProcess::CurrentProcessId()));
    fs::create_directories(folder);
  }
  void TearDown() override {
    // After a skip the path is still empty and there is nothing to remove.
    if (!folder.empty()) fs::remove_all(folder);
  }
  static std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  fs::path folder;
};

TEST_F(StressIniFile, FiftyMegabyteFileReadsAndKeepsEveryOtherByte) {
  const fs::path path = folder / "big.lg";
  std::string bytes = "[General]\r\nTitle=Big\r\n[Form1]\r\n";
  const std::string filler(70, 'v');
  // The limit is 50 * 1024 * 1024 = 52,428,800 bytes. A line with a six-digit number takes 96
  // bytes, so about 547,000 lines are written, which the count of more than 500,000 below relies
  // on. A longer filler would need a lower count there.
  for (int i = 0; bytes.size() < (50u << 20); ++i) bytes += "Component" + std::to_string(i) + ".Caption=" + filler + "\r\n";
  bytes += "Last.Caption=end\r\n";
  // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
  // before the INI file is opened.
  std::ofstream(path, std::ios::binary) << bytes;

  TIniFile ini(path.string());
  EXPECT_EQ(ini.ReadString("Form1", "Last.Caption", ""), "end");
  TStringList lines;
  ini.ReadSectionValues("Form1", lines);
  EXPECT_GT(lines.Count(), 500000);
  ini.WriteString("Form1", "Component7.Caption", "changed");
  ini.UpdateFile();

  std::string expected = bytes;
  const std::string old = "Component7.Caption=" + filler;
  // The dot after the 7 keeps this from matching "Component70" or "Component17", so exactly the
  // line written above is replaced.
  expected.replace(expected.find(old), old.size(), "Component7.Caption=changed");
  // Compared outside of EXPECT_EQ, which would print both texts of 50 MB on a failure.
  EXPECT_TRUE(ReadBytes(path) == expected) << "only the written line may change";
}

TEST_F(StressIniFile, AMillionKeysWrittenInOneGoReadBack) {
  const fs::path path = folder / "million.lg";
  constexpr int kKeys = 1000000;
  {
    TIniFile ini(path.string());
    // Key 123 goes to section S3, so successive writes change section each time and each of the
    // ten sections ends up with 100,000 keys.
    for (int i = 0; i < kKeys; ++i) ini.WriteString("S" + std::to_string(i % 10), "key" + std::to_string(i), std::to_string(i));
  }
  const TIniFile ini(path.string());
  int wrong = 0;
  for (int i = 0; i < kKeys; ++i) {
    // Written as "key", asked for as "KEY": the lookup has to ignore case. Misses are only
    // counted, so a broken lookup gives one failure and not a million.
    if (ini.ReadString("S" + std::to_string(i % 10), "KEY" + std::to_string(i), "") != std::to_string(i)) ++wrong;
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
