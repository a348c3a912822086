// Saves that cannot succeed: each says why, in the system's words, and
// leaves the file and its folder as they were. Conditions a machine cannot
// be brought into without rights (a full disk, a quota, a failed rename)
// are injected through the platform file layer, so every machine runs them.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "file_content.h"
#include "inifiles.h"
#include "platform_files.h"
#include "test_files.h"

namespace fs = std::filesystem;
using Platform::FileOperation;

namespace {

// The message of the EIniFileException a save of one entry raises.
std::string SaveFailure(const std::string& path) {
  try {
    TIniFile ini(path);
    ini.WriteString("S", "k", "new");
    ini.UpdateFile();
  } catch (const EIniFileException& e) {
    return e.Message();
  }
  return "(saved)";
}

class SaveFailures : public ::testing::Test {
 protected:
  void TearDown() override { Platform::Testing::ClearFailures(); }

  const std::string oldBytes = "; keep me\r\n[S]\r\nk=old\r\n";
  TempFolder folder;
};

// Sets the lock wait for one test.
class LockWaitFor {
 public:
  explicit LockWaitFor(SaveLockWait wait) : previous_(SetSaveLockWait(std::move(wait))) {}
  ~LockWaitFor() { SetSaveLockWait(previous_); }

 private:
  SaveLockWait previous_;
};

}  // namespace

TEST_F(SaveFailures, EachCauseReachesTheMessageAndNothingChanges) {
  struct Case {
    const char* what;
    std::string name;  // in the folder
    std::function<void()> prepare;
    std::optional<FileOperation> failing;  // injected, with error
    std::errc error{};
    const char* reason;
  } cases[] = {
      {"a missing folder", "missing/x.lg", [] {}, {}, {}, "no such file or folder"},
      {"a file where a folder should be", "plain.txt/x.lg", [&] { folder.WriteBytes("plain.txt", oldBytes); }, {}, {},
       "a part of its path is no folder"},
      {"a folder in the way", "folder.lg", [&] { fs::create_directory(folder.File("folder.lg")); }, {}, {},
       "it is a folder"},
      {"no write permission bit", "readonly.lg",
       [&] {
         folder.WriteBytes("readonly.lg", oldBytes);
         fs::permissions(folder.File("readonly.lg"), fs::perms::owner_read | fs::perms::group_read);
       },
       {}, {}, "the file is read-only"},
#ifndef _WIN32
      {"a device", "device.lg", [&] { fs::create_symlink("/dev/null", folder.File("device.lg")); }, {}, {},
       "it is no regular file"},
#endif
      {"a full disk", "x.lg", [&] { folder.WriteBytes("x.lg", oldBytes); }, FileOperation::Write,
       std::errc::no_space_on_device, "no space left on device"},
      {"a full disk found at the sync", "x.lg", [&] { folder.WriteBytes("x.lg", oldBytes); }, FileOperation::Sync,
       std::errc::no_space_on_device, "no space left on device"},
#ifdef EDQUOT  // Windows reports a full quota as a full disk
      {"a quota found at the close", "x.lg", [&] { folder.WriteBytes("x.lg", oldBytes); }, FileOperation::Close,
       static_cast<std::errc>(EDQUOT), "disk quota exceeded"},
#endif
      {"no inodes left", "x.lg", [&] { folder.WriteBytes("x.lg", oldBytes); }, FileOperation::Create,
       std::errc::no_space_on_device, "no space left on device"},
      {"a folder without write permission", "x.lg", [&] { folder.WriteBytes("x.lg", oldBytes); },
       FileOperation::Create, std::errc::permission_denied, "permission denied"},
      {"a file without write permission for this user", "x.lg", [&] { folder.WriteBytes("x.lg", oldBytes); },
       FileOperation::Open, std::errc::permission_denied, "permission denied"},
      {"a sticky folder and another user's file", "x.lg", [&] { folder.WriteBytes("x.lg", oldBytes); },
       FileOperation::Replace, std::errc::operation_not_permitted, "operation not permitted"},
      {"a read-only file system", "x.lg", [&] { folder.WriteBytes("x.lg", oldBytes); }, FileOperation::Open,
       std::errc::read_only_file_system, "read-only file system"},
      {"a final rename that fails", "x.lg", [&] { folder.WriteBytes("x.lg", oldBytes); }, FileOperation::Replace,
       std::errc::device_or_resource_busy, "device or resource busy"},
      {"attributes that cannot be kept", "x.lg", [&] { folder.WriteBytes("x.lg", oldBytes); },
       FileOperation::Attributes, std::errc::operation_not_permitted, "operation not permitted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.prepare();
    const std::string path = folder.File(c.name);
    const std::optional<std::string> before = ReadFileContent(path);
    const std::set<std::string> entries = EntriesOf(folder.Path());
    if (c.failing) Platform::Testing::FailNext(*c.failing, c.error);
    EXPECT_EQ(SaveFailure(path), "Unable to write to " + path + ": " + c.reason);
    Platform::Testing::ClearFailures();
    if (before) {
      EXPECT_EQ(ReadFileContent(path), before);
    }
    EXPECT_EQ(EntriesOf(folder.Path()), entries) << "nothing made, no temporary file left";
  }
}

// Writes after the first are the ones a large file fails on: the file and
// the folder stay as they were all the same.
TEST_F(SaveFailures, AWriteFailingHalfWayThroughALargeFileChangesNothing) {
  const std::string path = folder.WriteBytes("big.lg", oldBytes);
  Platform::Testing::FailNext(FileOperation::Write, std::errc::no_space_on_device, 3);
  try {
    TIniFile ini(path);
    for (int i = 0; i < 2000; ++i) ini.WriteString("S", "key" + std::to_string(i), std::string(300, 'v'));
    ini.UpdateFile();
    ADD_FAILURE() << "saved";
  } catch (const EIniFileException& e) {
    EXPECT_EQ(e.Message(), "Unable to write to " + path + ": no space left on device");
  }
  EXPECT_EQ(folder.Read("big.lg"), oldBytes);
  EXPECT_EQ(EntriesOf(folder.Path()), std::set<std::string>{"big.lg"});
}

// The folder is brought to the disk after the replace; when that fails the
// save says so (a power cut could bring the old file back), though the file
// holds the new content already.
TEST_F(SaveFailures, AFolderThatCannotBeSyncedIsReported) {
  const std::string path = folder.WriteBytes("x.lg", oldBytes);
  Platform::Testing::FailNext(FileOperation::SyncFolder, std::errc::io_error);
  EXPECT_EQ(SaveFailure(path), "Unable to write to " + path + ": input/output error");
  EXPECT_EQ(TIniFile(path).ReadString("S", "k", ""), "new");
  EXPECT_EQ(EntriesOf(folder.Path()), std::set<std::string>{"x.lg"});
}

// Another program holding the file's lock makes a save wait, a bounded
// time, telling once that it waits; then the save fails and says why.
// Readers never wait. A lock given up within the wait lets the save go on.
TEST_F(SaveFailures, AHeldLockIsWaitedForABoundedTime) {
  const std::string path = folder.WriteBytes("x.lg", oldBytes);
  std::vector<std::string> told;
  const LockWaitFor wait({std::chrono::milliseconds(400), std::chrono::milliseconds(100),
                          [&told](const std::string& waitingFor) { told.push_back(waitingFor); }});
  auto holder = std::make_unique<Platform::File>();
  bool locked = false;
  ASSERT_FALSE(Platform::File::Open(path, Platform::OpenMode::Read, *holder));
  ASSERT_FALSE(holder->TryLock(locked));
  ASSERT_TRUE(locked);

  EXPECT_EQ(TIniFile(path).ReadString("S", "k", ""), "old") << "readers take no lock";
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(SaveFailure(path), "Unable to write to " + path + ": locked by another program");
  auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(400));
  EXPECT_LT(waited, std::chrono::seconds(3));
  EXPECT_EQ(told, std::vector<std::string>{path});
  EXPECT_EQ(folder.Read("x.lg"), oldBytes);
  EXPECT_EQ(EntriesOf(folder.Path()), std::set<std::string>{"x.lg"});

  const LockWaitFor longer({std::chrono::seconds(10), std::chrono::seconds(5), {}});
  std::thread release([&holder] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    holder.reset();
  });
  start = std::chrono::steady_clock::now();
  EXPECT_EQ(SaveFailure(path), "(saved)");
  waited = std::chrono::steady_clock::now() - start;
  release.join();
  EXPECT_GE(waited, std::chrono::milliseconds(150));
  EXPECT_EQ(TIniFile(path).ReadString("S", "k", ""), "new");
}

// Without a setting a save waits a few seconds, not forever.
TEST(SaveLockWaitDefault, IsAFewSeconds) {
  const SaveLockWait defaults = SetSaveLockWait({});
  SetSaveLockWait(defaults);
  EXPECT_GE(defaults.limit, std::chrono::seconds(1));
  EXPECT_LE(defaults.limit, std::chrono::seconds(10));
  EXPECT_LE(defaults.noticeAfter, defaults.limit);
}
