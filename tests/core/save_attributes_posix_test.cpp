// What a save keeps of the file it replaces besides its text: extended
// attributes and access control lists; a private file's new content private
// from its first byte; and a file with more than one hard link, which it
// refuses rather than split.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "file_content.h"
#include "inifiles.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

const std::string kOldBytes = "[S]\r\nk=old\r\n";

void SaveOneEntry(const std::string& path) {
  TIniFile ini(path);
  ini.WriteString("S", "k", "new");
  ini.UpdateFile();
}

// What a command prints; nothing when it cannot be run or fails.
std::optional<std::string> OutputOf(const std::string& command) {
  FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string out;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  if (::pclose(pipe) != 0) return std::nullopt;
  return out;
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

}  // namespace

TEST(SaveAttributes, ExtendedAttributesAreKept) {
  TempFolder folder;
  const std::string path = folder.WriteBytes("de.lg", kOldBytes);
  const std::string value = std::string("reviewed by Ana\0and Ben", 23);
  if (::setxattr(path.c_str(), "user.translation.status", value.data(), value.size(), 0) != 0) {
    GTEST_SKIP() << "this file system takes no extended attributes: " << std::strerror(errno);
  }
  SaveOneEntry(path);
  ASSERT_EQ(folder.Read("de.lg"), "[S]\r\nk=new\r\n");
  std::string kept(64, '\0');
  const ssize_t size = ::getxattr(path.c_str(), "user.translation.status", kept.data(), kept.size());
  ASSERT_GE(size, 0) << std::strerror(errno);
  kept.resize(static_cast<std::size_t>(size));
  EXPECT_EQ(kept, value);
}

// getfacl judges: the list after the save is the list before it.
TEST(SaveAttributes, AccessControlListsAreKept) {
  TempFolder folder;
  const std::string path = folder.WriteBytes("de.lg", kOldBytes);
  if (!OutputOf("setfacl -m u:nobody:r--,g:nogroup:rw- " + Quoted(path))) {
    GTEST_SKIP() << "setfacl is missing, or this file system has no access control lists";
  }
  const std::optional<std::string> before = OutputOf("getfacl --omit-header " + Quoted(path));
  ASSERT_TRUE(before);
  ASSERT_NE(before->find("user:nobody:r--"), std::string::npos) << *before;
  SaveOneEntry(path);
  EXPECT_EQ(folder.Read("de.lg"), "[S]\r\nk=new\r\n");
  EXPECT_EQ(OutputOf("getfacl --omit-header " + Quoted(path)), before);
}

// Replacing a file with other hard links would leave them with the old
// text, and writing it in place could tear it: a save refuses it, through
// either name, and says why.
// The new content is written into a temporary file that takes the
// original's permission bits only once it is complete: until then only its
// owner may read it, whatever the umask lets through. A thread saves a large
// text over a private file while this one looks at the temporary files still
// being written (shorter than the text).
TEST(SaveAttributes, APrivateFilesNewContentIsNeverReadableByOthers) {
  ::umask(022);  // the usual one: a file made 0666 would be readable by all
  TempFolder folder;
  const std::string path = folder.WriteBytes("private.lg", kOldBytes);
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  const std::string text = "[S]\r\nk=" + std::string(16 << 20, 'x') + "\r\n";
  std::atomic<bool> enough{false};
  bool saved = true;
  std::thread saver([&] {
    for (int round = 0; round < 20 && !enough && saved; ++round) {
      saved = static_cast<bool>(RewriteFileContent(path, [&](std::string_view) -> const std::string& { return text; }));
    }
    enough = true;
  });
  std::vector<fs::perms> seen;  // of temporary files caught half-written
  while (!enough) {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path(), ignored)) {
      if (entry.path().filename() == "private.lg") continue;
      const std::uintmax_t size = fs::file_size(entry.path(), ignored);
      const fs::perms mode = fs::status(entry.path(), ignored).permissions();
      if (!ignored && size < text.size()) seen.push_back(mode & fs::perms::mask);
    }
    if (seen.size() >= 5) enough = true;
  }
  saver.join();
  EXPECT_TRUE(saved);
  ASSERT_FALSE(seen.empty()) << "no temporary file was caught while being written";
  for (const fs::perms mode : seen) {
    EXPECT_EQ(mode, fs::perms::owner_read | fs::perms::owner_write) << std::oct << static_cast<int>(mode);
  }
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write);
}

TEST(SaveAttributes, AFileWithOtherHardLinksIsRefused) {
  TempFolder folder;
  const std::string path = folder.WriteBytes("de.lg", kOldBytes);
  const std::string other = folder.File("shared.lg");
  fs::create_hard_link(path, other);
  for (const std::string& name : {path, other}) {
    SCOPED_TRACE(name);
    try {
      SaveOneEntry(name);
      ADD_FAILURE() << "saved";
    } catch (const EIniFileException& e) {
      EXPECT_EQ(e.Message(), "Unable to write to " + name +
                                 ": the file has more than one hard link, and a save would leave the other names "
                                 "with the old text");
    }
    EXPECT_EQ(folder.Read("de.lg"), kOldBytes);
    EXPECT_EQ(fs::hard_link_count(path), 2u);
  }
  // With one name left, it saves again.
  fs::remove(other);
  SaveOneEntry(path);
  EXPECT_EQ(folder.Read("de.lg"), "[S]\r\nk=new\r\n");
}
