// Saving large files piece by piece, telling an unchanged file without
// reading a copy of it, and replaying writes kept as the lines they wrote
// onto a file another program changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "child_process.h"
#include "file_content.h"
#include "inifiles.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

class IniSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int serial = 0;
    folder_ = fs::temp_directory_path() / ("orvo_save_" + std::to_string(TestProcess::CurrentProcessId()) + "_" + std::to_string(++serial));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { RemoveFolder(folder_); }
  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
  std::size_t EntriesInFolder() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
  }

  fs::path folder_;
};

// The other program: writes into the file through an object of its own.
void TheirWrite(const std::string& path, const std::string& section, const std::string& key, const std::string& value) {
  TIniFile theirs(path);
  theirs.WriteString(section, key, value);
  theirs.UpdateFile();
}

}  // namespace

// Far more bytes than the save's buffer holds, a line longer than it among
// them: the file must come out byte for byte, new and rewritten alike.
TEST_F(IniSaveTest, LargeFilesAreWrittenByteForByte) {
  const std::string path = PathOf("large.lg");
  const std::string longValue(100 * 1024, 'x');
  std::string expected = "[S]\r\n";
  {
    TIniFile ini(path);
    for (int i = 0; i < 5000; ++i) {
      const std::string value = i == 2500 ? longValue : "value " + std::to_string(i);
      ini.WriteString("S", "k" + std::to_string(i), value);
      expected += "k" + std::to_string(i) + "=" + value + "\r\n";
    }
  }
  ASSERT_EQ(TempFolder::ReadFile(path), expected);

  // The same file with a byte order mark and LF line ends, one value changed.
  std::string loaded = "\xEF\xBB\xBF[S]\n";
  for (int i = 0; i < 5000; ++i) loaded += "k" + std::to_string(i) + "=" + (i == 2500 ? longValue : "v") + "\n";
  TempFolder::WriteFile(path, loaded);
  {
    TIniFile ini(path);
    ini.WriteString("S", "k4999", "changed");
  }
  std::string changed = loaded;
  changed.replace(changed.rfind("k4999=v"), 7, "k4999=changed");
  EXPECT_EQ(TempFolder::ReadFile(path), changed);
  EXPECT_EQ(EntriesInFolder(), 1u) << "no temporary file is left behind";
}

// Writes kept as the lines they wrote, across saves, removals and another
// program's changes, replay in their order onto the file as it is now.
TEST_F(IniSaveTest, WritesReplayOntoAnotherProgramsChange) {
  struct Case {
    const char* name;
    void (*ours)(TIniFile& ini, const std::string& path);
    const char* expected;
  } cases[] = {
      {"a write after a save replays alone",
       [](TIniFile& ini, const std::string& path) {
         ini.WriteString("S", "a", "2");
         ini.UpdateFile();
         ini.WriteString("S", "c", "3");
         TheirWrite(path, "S", "b", "theirs");
       },
       "[S]\r\na=2\r\nb=theirs\r\nc=3\r\n"},
      {"a key written twice gives its last value",
       [](TIniFile& ini, const std::string& path) {
         ini.WriteString("S", "a", "first");
         ini.WriteString("S", "a", "last");
         TheirWrite(path, "S", "a", "theirs");
       },
       "[S]\r\na=last\r\nb=1\r\n"},
      {"writes before and after a removal keep their order",
       [](TIniFile& ini, const std::string& path) {
         ini.WriteString("S", "a", "mine");
         ini.WriteString("S", "new", "1");
         ini.DeleteKey("S", "a");
         ini.WriteString("S", "a", "again");
         TheirWrite(path, "T", "t", "theirs");
       },
       "[S]\r\nb=1\r\nnew=1\r\na=again\r\n[T]\r\nt=theirs\r\n"},
      {"names keep their blanks and spelling as written",
       [](TIniFile& ini, const std::string& path) {
         ini.WriteString(" New ", " Key ", "v");
         ini.WriteString("s", "A", "case");
         TheirWrite(path, "S", "b", "theirs");
       },
       "[S]\r\na=case\r\nb=theirs\r\n[ New ]\r\n Key =v\r\n"},
      {"a section erased by them comes back with our writes",
       [](TIniFile& ini, const std::string& path) {
         ini.WriteString("S", "a", "mine");
         TIniFile theirs(path);
         theirs.EraseSection("S");
         theirs.UpdateFile();
       },
       "[S]\r\na=mine\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = PathOf("replay.lg");
    TempFolder::WriteFile(path, "[S]\r\na=1\r\nb=1\r\n");
    {
      TIniFile ours(path);
      ASSERT_EQ(ours.ReadString("S", "a", ""), "1");  // loaded before they change it
      c.ours(ours, path);
    }
    EXPECT_EQ(TempFolder::ReadFile(path), c.expected);
  }
}

// After a save the object knows the file as it wrote it: a write that
// changes nothing then finds another program's change, and saves nothing.
TEST_F(IniSaveTest, AfterASaveTheObjectFollowsTheFile) {
  const std::string path = PathOf("follow.lg");
  TempFolder::WriteFile(path, "[S]\r\na=1\r\n");
  TIniFile ours(path);
  ours.WriteString("S", "a", "2");
  ours.UpdateFile();
  TheirWrite(path, "S", "b", "theirs");
  ours.WriteString("S", "a", "2");  // as saved: no change of ours
  ours.UpdateFile();
  EXPECT_EQ(ours.ReadString("S", "b", ""), "theirs");
  EXPECT_EQ(TempFolder::ReadFile(path), "[S]\r\na=2\r\nb=theirs\r\n");
}

TEST(FileHolds, ComparesEveryByte) {
  const std::string path = (fs::temp_directory_path() / ("orvo_holds_" + std::to_string(TestProcess::CurrentProcessId()))).string();
  const std::string big(200 * 1024, 'a');  // more than one piece of the comparison
  struct Case {
    std::string onDisk;
    std::string asked;
    bool expected;
  } cases[] = {
      {"", "", true},
      {"abc", "abc", true},
      {big, big, true},
      {big, big.substr(0, big.size() - 1) + "b", false},
      {big, big + "a", false},
      {big + "a", big, false},
      {"abc", "", false},
      {"", "abc", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.onDisk.size()) + " bytes against " + std::to_string(c.asked.size()));
    TempFolder::WriteFile(path, c.onDisk);
    EXPECT_EQ(FileHolds(path, c.asked), c.expected);
  }
  fs::remove(path);
  EXPECT_FALSE(FileHolds(path, "")) << "an absent file holds nothing, not an empty text";
}

// A rewrite that fails half-way leaves the old file and no temporary one.
TEST_F(IniSaveTest, ARewriteThatRaisesHalfWayChangesNothing) {
  const std::string path = PathOf("kept.lg");
  const std::string old = "[S]\r\nk=old\r\n";
  TempFolder::WriteFile(path, old);
  const auto halfWay = [](FileRewrite& file) {
    for (int i = 0; i < 1000; ++i) file.Write(std::string(1000, 'n'));  // past the buffer: some reach the disk
    throw std::runtime_error("failed half-way");
  };
  EXPECT_THROW(RewriteFileContent(path, halfWay), std::runtime_error);
  EXPECT_EQ(TempFolder::ReadFile(path), old);
  EXPECT_EQ(EntriesInFolder(), 1u);

  ASSERT_TRUE(RewriteFileContent(path, [&](FileRewrite& file) {
    EXPECT_TRUE(file.Holds(old));
    EXPECT_EQ(file.Current(), old);
    file.Write("[S]\r\n");
    file.Write("k=new\r\n");
  }));
  EXPECT_EQ(TempFolder::ReadFile(path), "[S]\r\nk=new\r\n");
}
