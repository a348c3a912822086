// What a save keeps of the file it replaces besides its text: extended
// attributes and access control lists; and a file with more than one hard
// link, which it refuses rather than split.
#include <gtest/gtest.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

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
