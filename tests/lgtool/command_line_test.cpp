// The command line as a translator or a script uses it: "-" for standard
// input and output, names of sub-commands and --version, files that are no
// language files, outputs that would write over an input, and standard
// output that cannot take what is written.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "descriptor_output.h"
#include "encoded_files.h"
#include "lgtool_test_support.h"

namespace {

// Runs the tool's commands, in process through RunTool or RunToolWritingTo and once as the real
// program, and compares exit status, standard output, standard error and the files left on disk.
// The texts below are shared by the tests: a reference, a partial German translation of it, the
// same after an update, and a PO file that changes one text. The fixture writes three of them into
// a scratch folder before each test, so a test may change its files freely. Statuses follow one
// pattern: 0 for success, 1 when check has findings, 2 when a command refuses or fails.
const std::string kReference = Lines({"[General]", "Title=", "[Form1]", "A.Caption=OK", "B.Caption=Cancel"});
const std::string kGerman = Lines({"[General]", "Title=Deutsch", "[Form1]", "A.Caption=Gut"});
// B.Caption is the one key of [Form1] that the German file lacks; update appends it empty, which
// gives the "1 kept, 1 added" expected below. This works as a plain append only because [Form1] is
// the last section.
const std::string kUpdated = kGerman + "B.Caption=\r\n";
// The context is section and key joined by "|". Jawohl differs from the Gut in the German file, so
// an import has one text to write and its result can be told from the input.
const std::string kPo = "msgctxt \"Form1|A.Caption\"\nmsgid \"OK\"\nmsgstr \"Jawohl\"\n";

class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    en = folder.Write("en.lg", kReference);
    de = folder.Write("de.lg", kGerman);
    po = folder.Write("de.po", kPo);
  }
  ScratchFolder folder;
  std::string en, de, po;
};

TEST_F(CommandLine, DashIsStandardInputAndOutput) {
  const struct {
    std::vector<std::string> arguments;
    // The input is fed to standard input. When the language file goes to standard output, the
    // count line is expected on standard error, so the two never mix in a pipe.
    std::string input, out, err;
  } cases[] = {
      {{"update", "-", "-r", en}, kGerman, kUpdated, "-: 1 kept, 1 added, 0 obsoleted, 0 restored\n"},
      {{"update", de, "-r", en, "-o", "-"}, "", kUpdated, "-: 1 kept, 1 added, 0 obsoleted, 0 restored\n"},
      {{"update", "-", "-r", "-"}, kGerman, "", "lgtool: standard input (\"-\") can be read once only\n"},
      {{"import", "-", "--into", de, "-o", "-"}, kPo, Lines({"[General]", "Title=Deutsch", "[Form1]", "A.Caption=Jawohl"}),
       "-: 1 written, 0 unchanged, 0 untranslated, 0 fuzzy left out\n"},
      {{"import", po, "--into", "-"}, kGerman, Lines({"[General]", "Title=Deutsch", "[Form1]", "A.Caption=Jawohl"}),
       "-: 1 written, 0 unchanged, 0 untranslated, 0 fuzzy left out\n"},
      {{"convert", "-"}, Encoded(kGerman, kUtf16BE), kGerman, "-: UTF-16BE -> UTF-8\n"},
      {{"stats", "-", "-r", en}, kGerman,
       "-\n  section              translated fuzzy untranslated obsolete plural  percent\n"
       "  [Form1]                       1     0            1        0      0    50.0%\n"
       "  total                         1     0            1        0      0    50.0%\n",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const ToolRun run = RunTool(c.arguments, c.input);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
  // Two of the cases name de.lg but send the result to "-", so the file itself must not have been
  // touched.
  EXPECT_EQ(folder.Read("de.lg"), kGerman);

  // Findings name the file "-".
  ToolRun run = RunTool({"check", "-", "-r", en}, kGerman);
  // Status 1 comes from the missing B.Caption, a finding and not a failure to run.
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_TRUE(run.out.starts_with("-:") && run.out.find("B.Caption") != std::string::npos) << run.out;

  // What goes to standard output whole: an export, a pseudo-language.
  run = RunTool({"export", "-", "-r", en, "-f", "po"}, kGerman);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("msgctxt \"Form1|A.Caption\"\nmsgid \"OK\"\nmsgstr \"Gut\"\n"), std::string::npos) << run.out;
  run = RunTool({"pseudo", "-", "-o", "-"}, kReference);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\r\nA.Caption=[ÖĶ"), std::string::npos) << run.out;
  EXPECT_EQ(run.err, "-: 2 texts\n");
}

TEST_F(CommandLine, NamesAnUnknownCommandAndTellsItsVersion) {
  ToolRun run = RunTool({"frobnicate", de});
  EXPECT_EQ(run.status, 2);
  // rfind with position 0 can match only at the start, so this tests a prefix and leaves the rest
  // of the command list open.
  EXPECT_EQ(run.err.rfind("lgtool: unknown command 'frobnicate' (the commands: check, update,", 0), 0u) << run.err;
  run = RunTool({"--version"});
  EXPECT_EQ(run.status, 0);
  // Index 7 is the first character after "lgtool "; the size test stands before it so that a
  // shorter output is never indexed there.
  EXPECT_TRUE(run.out.starts_with("lgtool ") && run.out.size() > 8 && std::isdigit(run.out[7])) << run.out;
}

TEST_F(CommandLine, FilesThatAreNoLanguageFilesAreRefused) {
  // The length is given because the bytes contain zeros: without it the string would end at the
  // first one, after 8 bytes.
  const std::string junk = folder.Write("junk.lg", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01", 20));
  // A line with "=" is not enough to make a language file; this one has no section header.
  const std::string text = folder.Write("notes.lg", "these are my notes\r\nabout=nothing\r\n");
  // Three inputs times seven commands: the bad file takes the place of the translation, the
  // reference and the import target in turn.
  for (const std::string& input : {junk, text, po}) {
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"stats", input, "-r", en},
             {"stats", de, "-r", input},
             {"update", input, "-r", en, "-o", folder.File("out.lg")},
             {"export", input, "-r", en, "-f", "po", "-o", folder.File("out.lg")},
             {"import", po, "--into", input, "-o", folder.File("out.lg")},
             {"pseudo", input, "-o", folder.File("out.lg")},
             {"convert", input, "-o", folder.File("out.lg")},
         }) {
      SCOPED_TRACE(testing::PrintToString(arguments));
      const ToolRun run = RunTool(arguments);
      EXPECT_EQ(run.status, 2);
      // The message must name the bad file, also where a good one such as de.lg stands first in
      // the arguments.
      EXPECT_EQ(run.err.rfind("lgtool: " + input + ": ", 0), 0u) << run.err;
      EXPECT_NE(run.err.find("no language file"), std::string::npos) << run.err;
      EXPECT_EQ(run.out, "");
      EXPECT_FALSE(std::filesystem::exists(folder.File("out.lg")));
    }
  }
  // check reports it; an empty file is a language file without texts yet.
  EXPECT_EQ(RunTool({"check", junk}).status, 1);
  const std::string empty = folder.Write("empty.lg", "");
  const ToolRun run = RunTool({"update", empty, "-r", en});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(folder.Read("empty.lg"), Lines({"[Form1]", "A.Caption=", "B.Caption="}));
}

TEST_F(CommandLine, AnOutputThatIsAnInputIsRefused) {
  const std::string link = folder.File("link.lg"), hard = folder.File("hard.lg");
  std::filesystem::create_symlink(en, link);
  // A hard link has a path of its own that resolves to nothing else, so comparing resolved paths
  // would miss it; only the identity of the file shows that it is en.lg.
  std::filesystem::create_hard_link(en, hard);
  const std::string dotted = folder.Path() + "/./en.lg";
  const std::string pseudo = folder.Write("Pseudo.lg", kReference);
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"update", de, "-r", en, "-o", en},
           {"update", de, "-r", en, "-o", link},
           {"update", de, "-r", en, "-o", hard},
           {"export", de, "-r", en, "-f", "po", "-o", de},
           {"export", de, "-r", en, "-f", "po", "-o", dotted},
           {"pseudo", en, "-o", link},
           {"pseudo", pseudo},  // its default output is the file itself
           {"import", po, "--into", de, "-o", po},
       }) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    const ToolRun run = RunTool(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(" is an input of the command"), std::string::npos) << run.err;
  }
  EXPECT_EQ(folder.Read("en.lg"), kReference);
  EXPECT_EQ(folder.Read("de.lg"), kGerman);
  EXPECT_EQ(folder.Read("de.po"), kPo);
  EXPECT_EQ(folder.Read("Pseudo.lg"), kReference);

  // Where writing into the file is what the command does, any name of it will do.
  const ToolRun update = RunTool({"update", de, "-r", en, "-o", folder.Path() + "/./de.lg"});
  EXPECT_EQ(update.status, 0) << update.err;
  // The update has to come before the import below, which writes Jawohl into this same file.
  EXPECT_EQ(folder.Read("de.lg"), kUpdated);
  const ToolRun import = RunTool({"import", po, "--into", de, "-o", de});
  EXPECT_EQ(import.status, 0) << import.err;
  EXPECT_NE(folder.Read("de.lg").find("A.Caption=Jawohl\r\n"), std::string::npos);
}

// RunTool with standard output going to an open file, as main() does.
ToolRun RunToolWritingTo(const std::vector<std::string>& arguments, Platform::File file) {
  // These pointers borrow from the arguments, which must stay alive and unchanged until the run is
  // over.
  std::vector<const char*> argv{"lgtool"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  DescriptorOutput output(std::move(file));
  std::ostream out(&output);
  std::istringstream in;
  std::ostringstream err;
  ToolRun run;
  run.status = RunLgtool(static_cast<int>(argv.size()), argv.data(), in, out, err);
  run.err = err.str();
  return run;
}

TEST_F(CommandLine, StandardOutputThatCannotBeWrittenFailsTheRun) {
  // About 140 KB of labels, against the few lines of the other files.
  const std::string big = folder.Write("big.lg", [] {
    std::string text = "[General]\r\nTitle=Big\r\n[Form1]\r\n";
    for (int i = 0; i < 5000; ++i) text += "Label" + std::to_string(i) + ".Caption=Text " + std::to_string(i) + "\r\n";
    return text;
  }());
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"stats", de, "-r", en},
           {"export", big, "-r", en, "-f", "po"},
           {"check", de, "-r", en},
           {"update", de, "-r", en, "-o", "-"},
           {"import", po, "--into", de, "-o", folder.File("out.lg")},
           {"pseudo", en, "-o", "-"},
       }) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    Platform::File full;
    // /dev/full opens normally but fails each write with "no space left". Open returns something
    // that tests false on success. The file is opened anew for each run because the run takes it
    // over.
    ASSERT_FALSE(Platform::File::Open("/dev/full", Platform::OpenMode::ReadWrite, full));
    const ToolRun run = RunToolWritingTo(arguments, std::move(full));
    // Check would give 1 for its finding in de.lg; the failed output takes precedence.
    EXPECT_EQ(run.status, 2);
    // Only the end is compared, since commands writing to "-" may put their count line on standard
    // error first.
    EXPECT_TRUE(run.err.ends_with("lgtool: cannot write to standard output: no space left on device\n")) << run.err;
  }
  EXPECT_EQ(folder.Read("de.lg"), kGerman);

  // The program itself, its output sent to /dev/full by the shell.
  const std::string err = folder.File("err.txt");
  const int status = std::system(("'" LGTOOL_PROGRAM "' stats '" + de + "' -r '" + en + "' >/dev/full 2>'" + err + "'").c_str());
  // system() returns a wait status, not the exit code: on Linux exit code 2 arrives as 512, which
  // is the number a failure would print. WEXITSTATUS means something only after WIFEXITED holds.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
  EXPECT_EQ(folder.Read("err.txt"), "lgtool: cannot write to standard output: no space left on device\n");
}

}  // namespace
