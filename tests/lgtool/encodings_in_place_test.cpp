// The sub-commands that write a language file where it is (update, import,
// convert) or beside its reference (pseudo), on files in UTF-8, UTF-16 of
// either byte order and a code page: each file stays whole and in its
// encoding, and what was done is counted right.
#include <gtest/gtest.h>

#include <string>

#include "encoded_files.h"
#include "lgtool_test_support.h"

namespace {

// Runs each test once per encoding, with the language file encoded by iconv and its bytes compared
// with text that iconv encoded as a whole. The fixture's WriteFile applies the current encoding,
// while folder.Write stores its text as UTF-8. kFile names a GB2312 character set because its GBK
// form has no byte-order mark to go by.
const std::string kFile = Lines({"[General]", "Title=中文", "FontCharset=GB2312_CHARSET", "[Form1]", "A.Caption=确定"});
const std::string kReference = Lines({"[General]", "Title=", "[Form1]", "A.Caption=OK", "B.Caption=Cancel"});

class EncodingsInPlace : public ::testing::TestWithParam<FileEncoding> {
 protected:
  std::string WriteFile(const std::string& name, const std::string& utf8) {
    return folder.Write(name, Encoded(utf8, GetParam()));
  }
  ScratchFolder folder;
};

TEST_P(EncodingsInPlace, UpdateAddsToTheFileInItsEncoding) {
  const std::string file = WriteFile("de.lg", kFile);
  // Stays in UTF-8 whatever the parameter, so in three of the four runs the two files differ in
  // encoding.
  const std::string reference = folder.Write("en.lg", kReference);
  const ToolRun run = RunTool({"update", file, "-r", reference});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, file + ": 1 kept, 1 added, 0 obsoleted, 0 restored\n");
  // The whole expected text is encoded at once, so an added line in the wrong encoding or a second
  // byte-order mark would show.
  EXPECT_EQ(folder.Read("de.lg"), Encoded(kFile + "B.Caption=\r\n", GetParam()));
}

TEST_P(EncodingsInPlace, ImportWritesTheTranslationInTheFilesEncoding) {
  const std::string file = WriteFile("de.lg", kFile);
  const std::string po = folder.Write("de.po", "msgctxt \"Form1|A.Caption\"\nmsgid \"OK\"\nmsgstr \"好的\"\n");
  const ToolRun run = RunTool({"import", po, "--into", file});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("1 written"), std::string::npos) << run.out;
  std::string expected = kFile;
  // size() counts bytes, 6 for these two characters in UTF-8, which is the unit replace works in.
  expected.replace(expected.find("确定"), std::string("确定").size(), "好的");
  EXPECT_EQ(folder.Read("de.lg"), Encoded(expected, GetParam()));
}

TEST_P(EncodingsInPlace, ConvertRewritesTheFileAsUtf8) {
  const std::string file = WriteFile("de.lg", kFile);
  const ToolRun run = RunTool({"convert", file, "--to", "utf-8"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The expected text has no byte-order mark, so the one in the UTF-16 files must be gone. For the
  // UTF-8 parameter the file simply stays as it was.
  EXPECT_EQ(folder.Read("de.lg"), kFile);
}

TEST_P(EncodingsInPlace, PseudoReadsTheReferenceAndReplacesAnOldPseudoFileWhole) {
  const std::string reference = WriteFile("en.lg", kFile);
  const std::string before = folder.Read("en.lg");
  WriteFile("Pseudo.lg", Lines({"[General]", "Title=旧的", "[Form1]", "A.Caption=旧的旧的旧的旧的旧的旧的"}));
  const ToolRun run = RunTool({"pseudo", reference});
  EXPECT_EQ(run.status, 0) << run.err;
  // A.Caption is the one text counted; Title is left out and gets the value "Pseudo" below.
  EXPECT_EQ(run.out, folder.File("Pseudo.lg") + ": 1 texts\n");
  const std::string pseudo = folder.Read("Pseudo.lg");
  // Compared as plain UTF-8: the new file follows neither the reference's encoding nor that of the
  // old Pseudo.lg.
  EXPECT_EQ(pseudo.rfind("[General]\r\nTitle=Pseudo\r\n", 0), 0u) << pseudo;
  EXPECT_NE(pseudo.find("\r\n[Form1]\r\nA.Caption=[确定"), std::string::npos) << pseudo;
  EXPECT_EQ(pseudo.find("旧"), std::string::npos) << pseudo;
  EXPECT_EQ(folder.Read("en.lg"), before);
}

// The label names the test because GoogleTest takes letters, digits and underscores there, which
// rules out iconv's "UTF-16LE" with its hyphen.
INSTANTIATE_TEST_SUITE_P(Encodings, EncodingsInPlace, ::testing::Values(kUtf8, kUtf16LE, kUtf16BE, kGbk),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
