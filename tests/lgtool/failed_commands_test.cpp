// A command that fails leaves every file it was given exactly as it was and
// no file of its own behind, and says why: a full disk (the file layer's
// injected failure, and a real full file system where the machine lets a
// test mount one), a text the file's code page cannot hold.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "platform_files.h"
#include "encoded_files.h"
#include "lgtool_test_support.h"

namespace {

const std::string kReference = Lines({"[General]", "Title=", "[Form1]", "A.Caption=OK", "B.Caption=Cancel"});
const std::string kGerman = Lines({"[General]", "Title=Deutsch", "FontCharset=GB2312_CHARSET", "[Form1]", "A.Caption=Gut"});
const std::string kPo = "msgctxt \"Form1|A.Caption\"\nmsgid \"OK\"\nmsgstr \"Jawohl\"\n";
const std::string kOldOutput = Lines({"[General]", "Title=an older output, kept"});

// Every file of the folder with its bytes.
std::map<std::string, std::string> Snapshot(const ScratchFolder& folder) {
  std::map<std::string, std::string> files;
  for (const std::string& name : Listing(folder)) files[name] = folder.Read(name);
  return files;
}

// The next write to a file fails as on a full disk.
struct FullDisk {
  FullDisk() { Platform::Testing::FailNext(Platform::FileOperation::Write, std::errc::no_space_on_device); }
  ~FullDisk() { Platform::Testing::ClearFailures(); }
};

TEST(FailedCommands, AFullDiskLeavesEveryFileAsItWas) {
  ScratchFolder folder;
  const std::string de = folder.Write("de.lg", kGerman), en = folder.Write("en.lg", kReference);
  const std::string po = folder.Write("de.po", kPo), out = folder.Write("out.lg", kOldOutput);
  const std::string utf16 = folder.Write("utf16.lg", Encoded(kGerman, kUtf16LE));
  const struct {
    std::vector<std::string> arguments;
    std::string target;
  } cases[] = {
      {{"update", de, "-r", en}, de},
      {{"update", de, "-r", en, "-o", out}, out},
      {{"update", de, "-r", en, "-o", folder.File("new.lg")}, folder.File("new.lg")},
      {{"import", po, "--into", de}, de},
      {{"import", po, "--into", de, "-o", out}, out},
      {{"export", de, "-r", en, "-f", "xliff", "-o", out}, out},
      {{"pseudo", en, "-o", out}, out},
      {{"convert", utf16}, utf16},
      {{"convert", utf16, "-o", out}, out},
  };
  const std::map<std::string, std::string> before = Snapshot(folder);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const FullDisk full;
    const ToolRun run = RunTool(c.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "lgtool: Unable to write to " + c.target + ": no space left on device\n");
    EXPECT_EQ(Snapshot(folder), before);
  }
}

TEST(FailedCommands, ATextTheCodePageCannotHoldLeavesTheOutputAsItWas) {
  ScratchFolder folder;
  // Chinese in GBK: bytes that are no UTF-8, so the file reads in its code page.
  const std::string de = folder.Write("de.lg", Encoded(kGerman + "B.Caption=取消\r\n", kGbk));
  const std::string po = folder.Write("de.po", "msgctxt \"Form1|A.Caption\"\nmsgid \"OK\"\nmsgstr \"Gut 😀\"\n");
  const std::string out = folder.Write("out.lg", kOldOutput);
  const std::map<std::string, std::string> before = Snapshot(folder);
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"import", po, "--into", de, "-o", out}, {"import", po, "--into", de}}) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    const ToolRun run = RunTool(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("cannot hold the text of key \"A.Caption\" of section [Form1]"), std::string::npos)
        << run.err;
    EXPECT_EQ(Snapshot(folder), before);
  }
}

// The program itself on a small file system of its own that fills up
// between the two steps the old import took (a copy of FILE into OUT, then
// the translations into that copy): OUT must keep its bytes. Needs a mount
// namespace (unshare) and tmpfs; skipped where the machine allows neither.
TEST(FailedCommands, ARealFullDiskLeavesTheOutputAsItWas) {
  ScratchFolder folder;
  std::string german = "[General]\r\nTitle=Deutsch\r\n[Form1]\r\n", po;
  for (int i = 0; i < 1500; ++i) {
    const std::string key = "Label" + std::to_string(i) + ".Caption";
    german += key + "=kurz\r\n";
    po += "msgctxt \"Form1|" + key + "\"\nmsgid \"short\"\nmsgstr \"ein viel längerer Text als zuvor\"\n\n";
  }
  folder.Write("de.lg", german);
  folder.Write("de.po", po);
  folder.Write("out.lg", kOldOutput);
  // In the mount: the files, then a filler that leaves room for one more
  // copy of de.lg and a few pages, not for the translated text.
  const std::string script =
      "set -e; cd '" + folder.Path() + "'; mkdir -p mnt; mount -t tmpfs -o size=1m tmpfs mnt; "
      "cp de.lg de.po out.lg mnt/; cd mnt; "
      "free=$(( $(stat -f -c '%a * %S' .) - $(stat -c %s de.lg) - 8192 )); "
      "head -c $free /dev/zero > filler 2>/dev/null || true; "
      "set +e; '" LGTOOL_PROGRAM "' import de.po --into de.lg -o out.lg >../stdout 2>../stderr; echo $? >../status; "
      "cmp -s out.lg ../out.lg && echo kept >../verdict || echo changed >../verdict; "
      "cmp -s de.lg ../de.lg || echo changed >>../verdict; ls -a >../listing";
  const std::string quoted = "'" + std::string(std::regex_replace(script, std::regex("'"), "'\\''")) + "'";
  if (std::system(("unshare --user --map-root-user --mount sh -c " + quoted + " 2>/dev/null").c_str()) != 0 &&
      std::system(("unshare --mount sh -c " + quoted + " 2>/dev/null").c_str()) != 0) {
    GTEST_SKIP() << "no tmpfs of our own on this machine";
  }
  EXPECT_EQ(folder.Read("status"), "2\n");
  EXPECT_NE(folder.Read("stderr").find("out.lg: no space left on device"), std::string::npos) << folder.Read("stderr");
  EXPECT_EQ(folder.Read("verdict"), "kept\n");
  EXPECT_EQ(folder.Read("listing"), ".\n..\nde.lg\nde.po\nfiller\nout.lg\n");
}

}  // namespace
