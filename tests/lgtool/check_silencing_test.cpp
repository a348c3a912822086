// Silencing findings lastingly: an ignore comment above an entry, a
// baseline file, and --skip for one run; and the checks across files.
#include <gtest/gtest.h>

#include <filesystem>

#include "lgtool_test_support.h"

namespace {

// Runs the check command on small language files in a scratch folder and compares exit status,
// output and messages. The silencing tests set a German file against kReference, whose captions
// give the checks something to find: a full stop or an access key to lose, and words that may stay
// untranslated. LinesAndChecks cuts their findings down to line and check name, so the wording of
// messages does not matter there. The tests across files compare the whole output instead, because
// the other place a finding points to stands in its message.
const std::string kReference = Lines({
    "[General]", "Title=English", "Locale=en",                    // 1-3
    "[Form1]",                                                    // 4
    "A.Caption=Save the file.", "B.Caption=Cancel", "C.Caption=&Open", "D.Caption=Print the list",
});

// The findings of a text run, "LINE: check" each, in order.
std::vector<std::string> LinesAndChecks(const ToolRun& run) {
  std::vector<std::string> out;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    // The line number stands between ".lg:" and the next colon, so this works only for findings
    // that have a line; one about the whole file has a space and its severity there.
    const auto afterFile = line.find(".lg:") + 4;
    const auto lineEnd = line.find(':', afterFile);
    // The check's name is what the last pair of brackets holds; the last, because a message may
    // quote a section such as [Form1]. The 2 takes off both brackets: "[double-space]" is 14
    // characters long and leaves 12.
    out.push_back(line.substr(afterFile, lineEnd - afterFile) + ": " +
                  line.substr(line.rfind('[') + 1, line.size() - line.rfind('[') - 2));
  }
  return out;
}

TEST(CheckSilencing, IgnoreCommentSilencesTheNamedChecksOfTheEntryBelow) {
  ScratchFolder folder;
  const std::string ref = folder.Write("ref.lg", kReference);
  const std::string file = folder.Write("de.lg", Lines({
      "[General]", "Title=Deutsch", "Locale=de",          // 1-3
      "[Form1]",                                          // 4
      "; lgtool: ignore ending-punctuation",              // 5
      "A.Caption=Datei  speichern",                       // 6: the double space is still reported
      "; lgtool: ignore same-text, access-key",           // 7
      "B.Caption=Cancel",                                 // 8
      "; lgtool: ignore access-key",                      // 9: not the line above C
      "",                                                 // 10
      "C.Caption=Öffnen",                                 // 11
      "; lgtool: ignore same-txt",                        // 12: no such check
      "D.Caption=Print the list",                         // 13
  }));
  const ToolRun run = RunTool({"check", file, "-r", ref});
  EXPECT_EQ(LinesAndChecks(run),
            (std::vector<std::string>{"6: double-space", "11: access-key", "12: ignore-comment", "13: same-text"}))
      << run.out;
}

// The steps build on each other: the first run makes the baseline file, the later ones read it,
// and the language file is rewritten in between.
TEST(CheckSilencing, BaselineWrittenOnceThenOnlyNewFindingsAreReported) {
  ScratchFolder folder;
  const std::string ref = folder.Write("ref.lg", kReference);
  const std::string file = folder.Write("de.lg", Lines({
      "[General]", "Title=Deutsch", "Locale=de", "[Form1]",
      "A.Caption=Datei speichern",  // ending-punctuation
      "B.Caption=Cancel",           // same-text
      "C.Caption=Öffnen",           // access-key
      "D.Caption=Liste drucken",
  }));
  const std::string baseline = folder.File("baseline.json");

  // The baseline file does not exist yet, so this run writes it. Its three findings count as
  // known: status 0, nothing on standard output, and the count goes to standard error.
  ToolRun run = RunTool({"check", file, "-r", ref, "--baseline", baseline});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("3 findings taken as the baseline"), std::string::npos) << run.err;
  // Stops the test here, since without the file the next run would make a baseline itself and also
  // end with status 0 and no output.
  ASSERT_TRUE(std::filesystem::exists(baseline));

  run = RunTool({"check", file, "-r", ref, "--baseline", baseline});
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out, "");
  // Machines get an empty report, not none, when the baseline is made.
  run = RunTool({"check", file, "-r", ref, "--baseline", folder.File("other.json"), "--format", "json"});
  // other.json is a new name, so this run makes a baseline too instead of reading the first one.
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "{\n  \"findings\": []\n}\n");

  // Entries move and a new fault comes: only the new one is reported. The
  // baseline is found from another working folder, by relative names.
  folder.Write("de.lg", Lines({
      "[General]", "Title=Deutsch", "Locale=de", "[Form1]", "; moved down by a comment", "",
      "A.Caption=Datei speichern", "B.Caption=Cancel", "C.Caption=Öffnen",
      "D.Caption=Liste  drucken",  // 10: new
  }));
  // The working folder belongs to the whole process, so it is put back right after the run; later
  // tests would otherwise start in this scratch folder.
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.File(""));
  run = RunTool({"check", "de.lg", "-r", "ref.lg", "--baseline", "baseline.json"});
  std::filesystem::current_path(previous);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(LinesAndChecks(run), std::vector<std::string>{"10: double-space"});

  // A baseline that is none fails the run and names the file.
  const std::string broken = folder.Write("broken.json", "[1, 2");
  run = RunTool({"check", file, "-r", ref, "--baseline", broken});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find(broken), std::string::npos);
  EXPECT_EQ(run.out, "");
  // A baseline that cannot be parsed must stay as it is; writing a new one over it would lose what
  // it held and hide the error.
  EXPECT_EQ(folder.Read("broken.json"), "[1, 2");
}

TEST(CheckSilencing, SkipLeavesChecksOutForOneRun) {
  ScratchFolder folder;
  const std::string ref = folder.Write("ref.lg", kReference);
  const std::string file = folder.Write("de.lg", Lines({
      "[General]", "Title=Deutsch", "Locale=de", "[Form1]", "A.Caption=Datei speichern", "B.Caption=Cancel",
      "C.Caption=&Öffnen", "D.Caption=Liste drucken",
  }));
  EXPECT_EQ(LinesAndChecks(RunTool({"check", file, "-r", ref, "--skip", "same-text"})),
            std::vector<std::string>{"5: ending-punctuation"});
  // Several names are separated by commas. With both findings left out the run counts as clean,
  // hence status 0.
  EXPECT_EQ(RunTool({"check", file, "-r", ref, "--skip", "same-text,ending-punctuation"}).status, 0);
  // A misspelt name is a failure (2), not a finding (1), and is repeated in the message; otherwise
  // the typo would go unnoticed and the check would still run.
  const ToolRun unknown = RunTool({"check", file, "-r", ref, "--skip", "same-txt"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("same-txt"), std::string::npos);
}

// Texts are compared between files of one Locale, so the French "Ouvrir" is no contradiction to
// the German words.
TEST(CheckAcrossFiles, OneSourceTranslatedTwoWaysInOneLanguage) {
  ScratchFolder folder;
  const std::string ref = folder.Write("ref.lg", Lines({"[General]", "Title=", "[Form1]", "A.Caption=Open",
                                                        "[Form2]", "B.Caption=Open"}));
  const auto translation = [&](const char* name, const char* locale, const char* a, const char* b) {
    return folder.Write(name, Lines({"[General]", "Title=x", locale, "[Form1]", a, "[Form2]", b}));
  };
  const std::string first = translation("de1.lg", "Locale=de", "A.Caption=Öffnen", "B.Caption=Öffnen");
  const std::string second = translation("de2.lg", "Locale=de", "A.Caption=Öffnen", "B.Caption=Aufmachen");
  const std::string french = translation("fr.lg", "Locale=fr", "A.Caption=Ouvrir", "B.Caption=Ouvrir");
  const ToolRun run = RunTool({"check", first, second, french, "-r", ref});
  EXPECT_EQ(run.out, second + ":7: warning: \"Open\" is translated \"Aufmachen\" here, \"Öffnen\" at " + first +
                         ":5 [inconsistent]\n");
}

// Texts kept as their escapes resolve (the reference's, a tr() key's, a
// translation's) are quoted as shown, each from its own file.
TEST(CheckAcrossFiles, TextsWithEscapesAreComparedAsTheyResolve) {
  ScratchFolder folder;
  // The doubled backslashes put a backslash and a "t" into the file; with Escapes=1 they are read
  // as a tab.
  const std::string ref = folder.Write("ref.lg", Lines({"[General]", "Title=", "Escapes=1", "[Form1]",
                                                        "A.Caption=Open\\tfile", "[Form2]", "B.Caption=Open\\tfile"}));
  const std::string first = folder.Write("de1.lg", Lines({"[General]", "Title=x", "Locale=de", "Escapes=1", "[Form1]",
                                                          "A.Caption=Datei\\t\\u00F6ffnen", "[Context:Dialog]",
                                                          "Close\\tall=Alle\\tschlie\\u00DFen"}));
  const std::string second = folder.Write("de2.lg", Lines({"[General]", "Title=x", "Locale=de", "Escapes=1", "[Form2]",
                                                           "B.Caption=Datei\\taufmachen", "[Context:Other]",
                                                           "Close\\tall=Alles\\tschlie\\u00DFen"}));
  // Each file has just one of the reference's two forms, and context sections that the reference
  // lacks. The two section checks are skipped to leave only the comparison between the files.
  const ToolRun run = RunTool({"check", first, second, "-r", ref, "--skip", "missing-section,unknown-section"});
  // Here "\t" is a real tab, as the messages quote resolved texts. In the context sections the key
  // itself is the source text, so "Close all" is compared although the contexts are called Dialog
  // and Other.
  EXPECT_EQ(run.out, second + ":6: warning: \"Open\tfile\" is translated \"Datei\taufmachen\" here, \"Datei\töffnen\" at " +
                         first + ":6 [inconsistent]\n" + second +
                         ":8: warning: \"Close\tall\" is translated \"Alles\tschließen\" here, \"Alle\tschließen\" at " +
                         first + ":8 [inconsistent]\n");
}

TEST(CheckAcrossFiles, TextsOfOneMenuThatReadAlike) {
  ScratchFolder folder;
  const std::string form = folder.Write("Unit1.dfm",
                                        "object Form1: TForm1\n"
                                        "  object MainMenu1: TMainMenu\n"
                                        "    object File1: TMenuItem\n"
                                        "      object Open1: TMenuItem\n"
                                        "        Caption = '&Open'\n"
                                        "      end\n"
                                        "      object Load1: TMenuItem\n"
                                        "        Caption = '&Load'\n"
                                        "      end\n"
                                        "    end\n"
                                        "  end\n"
                                        "end\n");
  const std::string ref = folder.Write("ref.lg", Lines({"[General]", "Title=", "[Form1]", "Open1.Caption=&Open",
                                                        "Load1.Caption=&Load"}));
  // Without the "&" both texts read "Öffnen". Their access keys, f and n, differ, so this is no
  // access key clash.
  const std::string file = folder.Write("de.lg", Lines({"[General]", "Title=x", "Locale=de", "[Form1]",
                                                        "Open1.Caption=Ö&ffnen", "Load1.Caption=Öffne&n"}));
  const ToolRun run = RunTool({"check", file, "-r", ref, "--form", form});
  EXPECT_EQ(run.out, file + ":6: warning: \"Öffne&n\" reads like \"Ö&ffnen\" (line 5) beside it, while the "
                            "reference's \"&Load\" and \"&Open\" differ [sibling-same-text]\n");
}

}  // namespace
