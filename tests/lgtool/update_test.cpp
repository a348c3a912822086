// lgtool update: new keys added empty, keys gone moved to [Obsolete:...],
// moved back when they return, and a second run changes nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>

#include "lgtool_test_support.h"

namespace {

// Runs lgtool's update, and check on some of its results, over small language files in a scratch
// folder, and compares summary lines, exit status and the exact bytes left behind. A test writes a
// translated file and a reference, calls RunTool and reads the result back. The shared head puts a
// [Strings] section into the references built on it, so Hello counts as kept or added there too,
// while neither Title nor the explanatory "string" entry is counted in the summaries. The first
// test is a chain in which each run starts from the file the previous one left, so its steps
// cannot be reordered.
const std::string kReferenceHead = Lines({"[General]", "Title=", "[Strings]", "string=在这一段你加入自己的字串", "Hello=Hello"});

// Entries keep the order given, which matters because added keys are expected in the reference's
// order. The text ends inside [Form1], with CRLF after every entry.
std::string ReferenceWith(std::initializer_list<const char*> formEntries) {
  std::string out = kReferenceHead + "[Form1]\r\n";
  for (const char* entry : formEntries) out.append(entry).append("\r\n");
  return out;
}

// A file replaced by a new one of the same name normally gets another inode, so this shows a
// replacement that comparing bytes would miss. If stat fails, the test is marked failed and the
// zeroed struct yields 0.
ino_t InodeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0);
  return st.st_ino;
}

// Follows one file through four updates. Mine and [Form2] exist only in the file and stay where
// they are, uncounted: in [Strings] a key unknown to the reference is the translator's own, and a
// section the reference lacks is not made obsolete.
TEST(Update, AddsObsoletesRestoresAndASecondRunChangesNothing) {
  ScratchFolder folder;
  const std::string file = folder.Write("de.lg", Lines({
      "[General]",
      "Title=Deutsch",
      "; a translator's note",
      "[Strings]",
      "Mine=eigener Text",
      "[Form1]",
      "Form1.Caption=Haupt",
      "Label1.Caption=Name (de)",
      "Old1.Caption=Alt",
      "; keep this comment",
      "Button1.Caption=\"  OK  \"",
      "[Form2]",
      "Form2.Caption=Zwei",
  }));
  const std::string first = folder.Write(
      "ref1.lg", ReferenceWith({"Form1.Caption=Main", "Button1.Caption=OK", "Label1.Caption=Name", "Label2.Caption=Size",
                                "Label3.Caption=Colour"}));
  // Kept are Form1.Caption, Label1 and Button1; added are Hello, Label2 and Label3; Old1 is
  // obsoleted. The file's own order wins over the reference's, so Label1 stays before Button1, and
  // the comment that followed Old1 does not move with it.
  ToolRun run = RunTool({"update", file, "--reference", first});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, file + ": 3 kept, 3 added, 1 obsoleted, 0 restored\n");
  const std::string afterFirst = Lines({
      "[General]",
      "Title=Deutsch",
      "; a translator's note",
      "[Strings]",
      "Mine=eigener Text",
      "Hello=",
      "[Form1]",
      "Form1.Caption=Haupt",
      "Label1.Caption=Name (de)",
      "; keep this comment",
      "Button1.Caption=\"  OK  \"",
      "Label2.Caption=",
      "Label3.Caption=",
      "[Form2]",
      "Form2.Caption=Zwei",
      "[Obsolete:Form1]",
      "Old1.Caption=Alt",
  });
  EXPECT_EQ(folder.Read("de.lg"), afterFirst);

  // Again: nothing to do, the file is not even rewritten.
  const ino_t inode = InodeOf(file);
  // The three keys added empty now count as kept, hence 3 + 3 = 6. Old1, already under
  // [Obsolete:Form1], is not counted again.
  run = RunTool({"update", file, "--reference", first});
  EXPECT_EQ(run.out, file + ": 6 kept, 0 added, 0 obsoleted, 0 restored\n");
  EXPECT_EQ(folder.Read("de.lg"), afterFirst);
  EXPECT_EQ(InodeOf(file), inode);

  // The window gets Old1 back and loses Label2.
  const std::string second = folder.Write(
      "ref2.lg", ReferenceWith({"Form1.Caption=Main", "Button1.Caption=OK", "Label1.Caption=Name",
                                "Label3.Caption=Colour", "Old1.Caption=Old"}));
  // Old1 comes back with its translated text "Alt", not the reference's "Old", and goes to the end
  // of [Form1]. Label2 is moved away although its value is empty, so the obsolete section now
  // holds Label2 alone. Kept are Hello and four keys of [Form1].
  run = RunTool({"update", file, "-r", second});
  EXPECT_EQ(run.out, file + ": 5 kept, 0 added, 1 obsoleted, 1 restored\n");
  const std::string withoutLabel2 = Lines({
      "[General]",
      "Title=Deutsch",
      "; a translator's note",
      "[Strings]",
      "Mine=eigener Text",
      "Hello=",
      "[Form1]",
      "Form1.Caption=Haupt",
      "Label1.Caption=Name (de)",
      "; keep this comment",
      "Button1.Caption=\"  OK  \"",
      "Label3.Caption=",
      "Old1.Caption=Alt",
      "[Form2]",
      "Form2.Caption=Zwei",
  });
  EXPECT_EQ(folder.Read("de.lg"), withoutLabel2 + Lines({"[Obsolete:Form1]", "Label2.Caption="}));

  // Label2 returns too: the emptied [Obsolete:Form1] goes.
  const std::string third = folder.Write(
      "ref3.lg", ReferenceWith({"Form1.Caption=Main", "Button1.Caption=OK", "Label1.Caption=Name", "Label2.Caption=Size",
                                "Label3.Caption=Colour", "Old1.Caption=Old"}));
  run = RunTool({"update", file, "-r", third});
  EXPECT_EQ(run.out, file + ": 6 kept, 0 added, 0 obsoleted, 1 restored\n");
  // The expected text is cut before [Form2] so that Label2 can be put in as the last entry of
  // [Form1], after Old1: a restored key does not return to its former place.
  EXPECT_EQ(folder.Read("de.lg"), withoutLabel2.substr(0, withoutLabel2.find("[Form2]")) + "Label2.Caption=\r\n" +
                                      Lines({"[Form2]", "Form2.Caption=Zwei"}));

  // The updated file passes check against its reference: only the texts
  // still to translate, the blanks Button1's text has and its reference
  // lacks, and the other form's section are reported.
  run = RunTool({"check", file, "-r", third});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, file + ":6: warning: untranslated: \"Hello\" is empty [untranslated]\n" +
                         file + ":11: warning: starts with 2 blanks, the reference with no blank [leading-blanks]\n" +
                         file + ":11: warning: ends with 2 blanks, the reference with no blank [trailing-blanks]\n" +
                         file + ":12: warning: untranslated: \"Label3.Caption\" is empty [untranslated]\n" +
                         file + ":14: warning: untranslated: \"Label2.Caption\" is empty [untranslated]\n" +
                         file + ":15: warning: section [Form2] is not in the reference [unknown-section]\n");
}

// The blank and comment lines after a section's last entry belong to what
// follows: new keys go before them.
TEST(Update, NewKeysFollowTheSectionsLastEntry) {
  ScratchFolder folder;
  const std::string file = folder.Write(
      "de.lg", Lines({"[General]", "Title=Deutsch", "[Form1]", "Form1.Caption=Haupt", "", "; the free texts",
                      "[Strings]", "Hello=Hallo"}));
  const std::string reference = folder.Write("ref.lg", ReferenceWith({"Form1.Caption=Main", "Label1.Caption=L"}));
  const ToolRun run = RunTool({"update", file, "-r", reference});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(folder.Read("de.lg"), Lines({"[General]", "Title=Deutsch", "[Form1]", "Form1.Caption=Haupt",
                                         "Label1.Caption=", "", "; the free texts", "[Strings]", "Hello=Hallo"}));
}

TEST(Update, WritesToAnotherFileKeepsByteOrderMarkAndLineEnds) {
  ScratchFolder folder;
  // The first three bytes are the UTF-8 byte order mark. A hex escape takes in every hex digit
  // after it; here the bracket ends the last one, but a text beginning with a letter from A to F
  // would have to be a separate literal.
  const std::string original = "\xEF\xBB\xBF[General]\nTitle=Deutsch\n[Form1]\nForm1.Caption=Haupt";  // LF, no final end
  const std::string file = folder.Write("de.lg", original);
  const std::string reference = folder.Write("ref.lg", ReferenceWith({"Form1.Caption=Main", "Label1.Caption=L"}));
  // With -o the input stays as it was. In the output the old lines keep their LF, the unfinished
  // last line is closed with CRLF before Label1 is added, and [Strings], new to this file, goes to
  // the end although the reference has it before [Form1].
  const ToolRun run = RunTool({"update", file, "-r", reference, "-o", folder.File("out.lg")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(folder.Read("de.lg"), original);
  EXPECT_EQ(folder.Read("out.lg"),
            "\xEF\xBB\xBF[General]\nTitle=Deutsch\n[Form1]\nForm1.Caption=Haupt\r\nLabel1.Caption=\r\n"
            "[Strings]\r\nHello=\r\n");
}

// A plural text of the reference gets the variants of the file's language,
// where its first variant stands in the reference; those it has stay.
TEST(Update, PluralTextsGetTheVariantsOfTheFilesLanguage) {
  ScratchFolder folder;
  const std::string reference = folder.Write("en.lg", Lines({
      "[General]", "Title=English", "Locale=en", "[Strings]", "Hello=Hello", "files[one]=%n file",
      "files[other]=%n files", "Bye=Bye",
  }));
  const std::string polish = folder.Write("pl.lg", Lines({
      "[General]", "Title=Polski", "Locale=pl", "[Strings]", "files[few]=%n pliki",
  }));
  const std::string chinese = folder.Write("zh.lg", Lines({"[General]", "Title=中文", "Locale=zh_CN", "[Strings]"}));
  // Polish has the variants one, few, many and other. The file has few, which is kept although the
  // English reference lacks it; Hello, the three other variants and Bye make 5 added.
  ToolRun run = RunTool({"update", polish, "-r", reference});
  EXPECT_EQ(run.out, polish + ": 1 kept, 5 added, 0 obsoleted, 0 restored\n");
  EXPECT_EQ(folder.Read("pl.lg"), Lines({
      "[General]", "Title=Polski", "Locale=pl", "[Strings]", "files[few]=%n pliki", "Hello=", "files[one]=",
      "files[many]=", "files[other]=", "Bye=",
  }));
  // Chinese has the variant other alone, so the reference's files[one] is not added, and
  // files[other] stands between Hello and Bye.
  run = RunTool({"update", chinese, "-r", reference});
  EXPECT_EQ(folder.Read("zh.lg"),
            Lines({"[General]", "Title=中文", "Locale=zh_CN", "[Strings]", "Hello=", "files[other]=", "Bye="}));
  // Updated files pass the plural check.
  run = RunTool({"check", polish, chinese});
  // Only the plural tag is looked for, so other findings, such as empty texts, do not fail this
  // test.
  EXPECT_EQ(run.out.find("[plural]"), std::string::npos) << run.out;
}

TEST(Update, FailuresExitWithTwo) {
  ScratchFolder folder;
  const std::string file = folder.Write("de.lg", "[General]\r\nTitle=X\r\n");
  const std::string reference = folder.Write("ref.lg", ReferenceWith({"Form1.Caption=Main"}));
  // The cases are a missing input, a missing reference, no reference given, and an output in a
  // folder that does not exist. The valid reference has keys that de.lg lacks, so a failing run
  // that still wrote de.lg would show in the last comparison.
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"update", folder.File("absent.lg"), "-r", reference},
           {"update", file, "-r", folder.File("absent.lg")},
           {"update", file},
           {"update", file, "-r", reference, "-o", folder.File("no/such/folder/out.lg")},
       }) {
    const ToolRun run = RunTool(arguments);
    EXPECT_EQ(run.status, 2) << testing::PrintToString(arguments);
    EXPECT_NE(run.err, "") << testing::PrintToString(arguments);
  }
  EXPECT_EQ(folder.Read("de.lg"), "[General]\r\nTitle=X\r\n");
}

// Each section of the reference that the file lacks is added whole: ten
// times the sections take about ten times as long (a search of the new
// sections for each key made it a hundred). CPU time, the best of three.
TEST(Update, TimeGrowsLinearlyWithSectionsNewToTheFile) {
  ScratchFolder folder;
  // Returns the lowest processor time of the rounds. Each section brings two new keys and the head
  // brings Hello, so 2,000 sections give 4,001 added keys.
  const auto seconds = [&](int sections) {
    std::string reference = kReferenceHead;
    for (int s = 0; s < sections; ++s) {
      reference += "[Form" + std::to_string(s) + "]\r\nLabel1.Caption=One\r\nLabel2.Caption=Two\r\n";
    }
    const std::string ref = folder.Write("ref.lg", reference);
    const std::string file = folder.Write("de.lg", "[General]\r\nTitle=Deutsch\r\n");
    double best = 1e9;
    for (int round = 0; round < 3; ++round) {
      const std::clock_t start = std::clock();
      // Writing to out.lg leaves de.lg without the new sections, so each round has the same work;
      // updating in place would leave the later rounds nothing to add.
      const ToolRun run = RunTool({"update", file, "-r", ref, "-o", folder.File("out.lg")});
      best = std::min(best, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
      EXPECT_EQ(run.out, folder.File("out.lg") + ": 0 kept, " + std::to_string(2 * sections + 1) +
                             " added, 0 obsoleted, 0 restored\n");
    }
    return best;
  };
  const double small = seconds(2000), large = seconds(20000);
  // Linear growth gives a ratio near 10 and quadratic growth one near 100; 25 leaves room for
  // noise and still tells the two apart.
  EXPECT_LT(large, 25 * small) << small << " s for 2,000 sections, " << large << " s for 20,000";
}

}  // namespace
