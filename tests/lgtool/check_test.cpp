// lgtool check: each kind of finding at its exact line, the exit statuses
// and the JSON form.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>


#include "lgtool_test_support.h"
#include "text_rules.h"

namespace {

// The findings of a run, one "LINE: severity: message" per line, without
// the file name, which is a scratch path.
std::vector<std::string> FindingsOf(const ToolRun& run, const std::string& file) {
  std::vector<std::string> out;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    // A line that does not begin with the file's name fails the test but does not end the loop, so
    // the remaining findings are still collected for the comparison.
    EXPECT_EQ(line.rfind(file + ":", 0), 0u) << line;
    // Cuts off the name and its colon: "de.lg:3: error: ..." becomes "3: error: ...". A finding
    // about the whole file has no number and keeps its leading space, which is why such expected
    // strings begin with " error" or " warning".
    out.push_back(line.substr(file.size() + 1));
  }
  return out;
}

TEST(Check, ReportsEveryLineTheReaderSkipsOrIgnoresAndKeysThatReachNothing) {
  ScratchFolder folder;
  const std::string file = folder.Write("de.lg", Lines({
      "[General]",                      // 1
      "Title=Deutsch",                  // 2
      "FontSize=300",                   // 3
      "FontCharset=GB2312",             // 4
      "Locale=de",                      // 5
      "FontSzie=9",                     // 6
      "[Form1]",                        // 7
      "Form1.Caption=Fenster",          // 8
      "a line without equals sign",     // 9
      "CheckBox1.Caption=Fett",         // 10
      "checkbox1.CAPTION=Doppelt",      // 11
      "Caption=ohne Punkt",             // 12
      ".Caption=ohne Komponente",       // 13
      "Memo1.Lines.Strings[x]=a",       // 14
      "Memo1.Lines.Strings[-1]=a",      // 15
      "Memo1.Lines.Strings[ 1]=a",      // 16
      "Memo1..Text=a",                  // 17
      "Memo1.Lines.Strings[2]=gut",     // 18
      "; a comment",                    // 19
      "",                               // 20
      "[form1]",                        // 21
      "Label1.Caption=versteckt",       // 22
      "[Strings]",                      // 23
      "Text=Gr\xFC\xDF" "e",            // 24 (Latin-1 bytes)
      "Other=\x81\x8D",                 // 25 (no text in code page 1252)
      "More=\x90",                       // 26 (again: every such line is reported)
  }));
  const ToolRun run = RunTool({"check", file});
  EXPECT_EQ(run.status, 1);
  // Findings belong on standard output. Standard error stays empty even when there are many of
  // them.
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> expected = {
      // Not UTF-8: read in the code page of FontCharset's charset (1 -> 1252).
      " warning: the file is in CP1252, not UTF-8 (lgtool convert --to utf-8 rewrites it) [encoding]",
      "3: error: FontSize \"300\" is no whole number from 1 to 200 [header]",
      "4: error: FontCharset \"GB2312\" is neither a charset name (such as ANSI_CHARSET) nor 0..255 [header]",
      "6: warning: unknown header key \"FontSzie\": it is not read [header]",
      "9: error: neither a section, an entry (no \"=\") nor a comment: ignored [syntax]",
      "11: error: key \"checkbox1.CAPTION\" appears again (first on line 10, which wins): this line is ignored [duplicate]",
      "12: error: key \"Caption\" cannot reach a text: no \".\" between component and property [key-path]",
      "13: error: key \".Caption\" cannot reach a text: an empty component name [key-path]",
      "14: error: key \"Memo1.Lines.Strings[x]\" cannot reach a text: the index \"[x]\" is no plain number from 0 [key-path]",
      "15: error: key \"Memo1.Lines.Strings[-1]\" cannot reach a text: the index \"[-1]\" is no plain number from 0 [key-path]",
      "16: error: key \"Memo1.Lines.Strings[ 1]\" cannot reach a text: the index \"[ 1]\" is no plain number from 0 [key-path]",
      "17: error: key \"Memo1..Text\" cannot reach a text: an empty property name [key-path]",
      "21: error: section [form1] appears again (first on line 7): its lines are ignored [duplicate]",
      "25: error: bytes that are no text in CP1252 (read as U+FFFD) [undecodable]",
      "26: error: bytes that are no text in CP1252 (read as U+FFFD) [undecodable]",
  };
  EXPECT_EQ(FindingsOf(run, file), expected);
}

TEST(Check, HeaderRules) {
  struct Case {
    const char* header;  // the lines after "[General]"
    // Has the form FindingsOf returns. The cases take both ends of the font size, 1 and 200
    // accepted and 0 refused, and the first charset number that is too large, 256. A missing Title
    // has no line of its own and is reported on that of [General].
    const char* finding;  // "" when none
  } cases[] = {
      {"Title=X\r\nFontSize=1\r\nFontCharset=ANSI_CHARSET", ""},
      {"Title=X\r\nFontSize=200\r\nFontCharset=gb2312_charset", ""},
      {"Title=X\r\nFontCharset=100", ""},
      {"Title=X\r\nLocale=zh_CN", ""},
      {"FontSize=9", "1: error: [General] has no Title [header]"},
      {"Title=", "2: error: the title is empty: the language menu shows no name [header]"},
      {"Title=X\r\nFontSize=0", "3: error: FontSize \"0\" is no whole number from 1 to 200 [header]"},
      {"Title=X\r\nFontSize=+9", "3: error: FontSize \"+9\" is no whole number from 1 to 200 [header]"},
      {"Title=X\r\nFontSize=9pt", "3: error: FontSize \"9pt\" is no whole number from 1 to 200 [header]"},
      {"Title=X\r\nFontCharset=256", "3: error: FontCharset \"256\" is neither a charset name (such as ANSI_CHARSET) nor 0..255 [header]"},
      {"Title=X\r\nFontCharset=134", "3: warning: FontCharset 134 reads as DEFAULT_CHARSET: write GB2312_CHARSET [header]"},
      {"Title=X\r\nLocale=Deutsch (Schweiz)", "3: error: Locale \"Deutsch (Schweiz)\" is no locale name such as de or zh_CN [header]"},
      {"Title=X\r\nLocale=sr_Latn_RS", ""},
      {"Title=X\r\nLocale=Deut", "3: error: Locale \"Deut\" is no locale name such as de or zh_CN [header]"},
      {"Title=X\r\nLocale=de_", "3: error: Locale \"de_\" is no locale name such as de or zh_CN [header]"},
  };
  ScratchFolder folder;
  for (const Case& c : cases) {
    const std::string file = folder.Write("h.lg", "[General]\r\n" + std::string(c.header) + "\r\n");
    const ToolRun run = RunTool({"check", file});
    // An empty string begins with its terminating zero, so *c.finding is false for the cases that
    // expect no finding.
    const std::vector<std::string> expected = *c.finding ? std::vector<std::string>{c.finding} : std::vector<std::string>{};
    EXPECT_EQ(FindingsOf(run, file), expected) << c.header;
    // Warnings count too: FontCharset=134 yields only a warning, and the status is still 1.
    EXPECT_EQ(run.status, *c.finding ? 1 : 0) << c.header;
  }
  // With no [General] there is no line to point to, so the finding is about the whole file.
  const std::string noHeader = folder.Write("n.lg", "[Form1]\r\nForm1.Caption=x\r\n");
  EXPECT_EQ(FindingsOf(RunTool({"check", noHeader}), noHeader),
            std::vector<std::string>{" error: no [General] section: the file has no title [header]"});
}

const char* const kReference[] = {
    "[General]",                           // 1
    "Title=",                              // 2
    "[Strings]",                           // 3
    "string=在这一段你加入自己的字串",        // 4 (the placeholder: never asked for)
    "Hello=Hello %s, you have %d mails",   // 5
    "[Form1]",                             // 6
    "Form1.Caption=Main",                  // 7
    "CheckBox1.Caption=&Bold",             // 8
    "CheckBox2.Caption=Italic",            // 9
    "Label1.Caption=%1 of %2",             // 10
    "Button1.Caption=Close",               // 11
    "Edit1.Text=Name",                     // 12
    "Label2.Caption=Size {0}",             // 13
    "Label3.Caption=50 % done",            // 14
};

TEST(Check, AgainstTheReference) {
  ScratchFolder folder;
  std::string reference;
  // The entries carry no line ends, so each gets its own here; one entry of the array is then one
  // line of the file.
  for (const char* line : kReference) reference.append(line).append("\r\n");
  const std::string ref = folder.Write("ref.lg", reference);
  const std::string file = folder.Write("de.lg", Lines({
      "[General]",                              // 1
      "Title=Deutsch",                          // 2
      "[Strings]",                              // 3
      "Hello=Hallo %d, du hast %d Mails",       // 4
      "Extra=the application's own text",      // 5
      "[Form1]",                                // 6
      "Form1.Caption=Haupt",                    // 7
      "CheckBox1.Caption=Fett",                 // 8
      "CheckBox2.Caption=&Kursiv",              // 9
      "Label1.Caption=%2 von %1",               // 10
      "Chekbox2.Caption=Tippfehler",            // 11
      "Button1.Caption=Close",                  // 12
      "Edit1.Text=",                            // 13
      "Old1.Caption=Alt",                       // 14
      "Label3.Caption=50 % fertig",             // 15
      "[Form2]",                                // 16
      "Form2.Caption=Zweites",                  // 17
  }));
  const std::vector<std::string> expected = {
      "4: error: placeholders differ from the reference's \"Hello %s, you have %d mails\": argument 1 is %d here "
      "but %s in the reference [placeholders]",
      "6: error: [Form1] lacks \"Label2.Caption\" (" + ref + ":13) [missing-key]",
      "8: error: no access key (\"&\"), while the reference's \"&Bold\" has one [access-key]",
      "11: error: key \"Chekbox2.Caption\" is not in the reference: a typo of \"CheckBox2.Caption\"? [key-typo]",
      "12: warning: same text as the reference: \"Close\" [same-text]",
      "13: warning: untranslated: \"Edit1.Text\" is empty [untranslated]",
      "14: warning: key \"Old1.Caption\" is not in the reference (obsolete: lgtool update moves it away) [obsolete-key]",
      "16: warning: section [Form2] is not in the reference [unknown-section]",
  };
  ToolRun run = RunTool({"check", file, "--reference", ref});
  EXPECT_EQ(FindingsOf(run, file), expected);
  EXPECT_EQ(run.status, 1);

  // Texts equal to the reference's are reported by default; the option
  // that once asked for them is still taken.
  run = RunTool({"check", file, "--reference", ref, "--same-text"});
  EXPECT_EQ(FindingsOf(run, file), expected);

  // A missing section is one finding, not one per key.
  const std::string bare = folder.Write("bare.lg", "[General]\r\nTitle=X\r\n");
  // The findings have no line, as the sections are not there to point to. This run also uses the
  // short form of the option.
  EXPECT_EQ(FindingsOf(RunTool({"check", bare, "-r", ref}), bare),
            (std::vector<std::string>{" error: section [Strings] of the reference is missing [missing-section]",
                                      " error: section [Form1] of the reference is missing [missing-section]"}));
}

// A form whose main menu holds File1 (with Open1 and Print1) and Format1,
// and whose panel holds Label1 and Button1.
std::string MenuForm(const ScratchFolder& folder) {
  // Print1 lies inside File1, while Format1 lies beside it. The access key tests rely on that:
  // File1 and Format1 share a menu, Print1 and Format1 do not.
  return folder.Write("Unit1.dfm",
                      "object Form1: TForm1\n"
                      "  object MainMenu1: TMainMenu\n"
                      "    object File1: TMenuItem\n"
                      "      Caption = '&File'\n"
                      "      object Open1: TMenuItem\n"
                      "        Caption = '&Open'\n"
                      "      end\n"
                      "      object Print1: TMenuItem\n"
                      "        Caption = '&Print'\n"
                      "      end\n"
                      "    end\n"
                      "    object Format1: TMenuItem\n"
                      "      Caption = 'F&ormat'\n"
                      "    end\n"
                      "  end\n"
                      "  object Panel1: TPanel\n"
                      "    object Label1: TLabel\n"
                      "      Caption = '&Name'\n"
                      "    end\n"
                      "    object Button1: TButton\n"
                      "      Caption = '&Go'\n"
                      "    end\n"
                      "  end\n"
                      "end\n");
}

TEST(Check, AccessKeysSharedWithinOneMenuOrContainer) {
  ScratchFolder folder;
  // The language file lists its keys flat; which components share a menu or a panel is known only
  // from the form, so it has to be passed with --form.
  const std::string form = MenuForm(folder);
  const std::string file = folder.Write("de.lg", Lines({
      "[General]",                     // 1
      "Title=Deutsch",                 // 2
      "[Form1]",                       // 3
      "File1.Caption=&Datei",          // 4
      "Open1.Caption=Ö&ffnen",         // 5
      "Print1.Caption=&Drucken",       // 6: another menu than File1's
      "Format1.Caption=&Darstellung",  // 7: File1's menu: clash
      "Label1.Caption=&Name",          // 8
      "Button1.Caption=&name it",      // 9: A-Z case does not tell keys apart
  }));
  const ToolRun run = RunTool({"check", file, "--form", form});
  EXPECT_EQ(FindingsOf(run, file),
            (std::vector<std::string>{
                "7: error: access key \"d\" of \"&Darstellung\" is also that of \"&Datei\" (line 4) in the same menu "
                "or container [access-key-clash]",
                "9: error: access key \"n\" of \"&name it\" is also that of \"&Name\" (line 8) in the same menu or "
                "container [access-key-clash]",
            }));
  EXPECT_EQ(run.status, 1);
}

// Findings of one line come in the order they are found: the line's own
// (read as the file is walked), its text's against the reference, then
// its window's (both kept apart until the file's entries are done).
TEST(Check, FindingsOfOneLineInTheOrderTheyAreFound) {
  ScratchFolder folder;
  const std::string form = MenuForm(folder);
  const std::string ref = folder.Write("en.lg", Lines({"[General]", "Title=English", "[Form1]", "File1.Caption=&File",
                                                      "Format1.Caption=F&ormat %1"}));
  const std::string file = folder.Write("de.lg", Lines({
      "[General]",                                // 1
      "Title=Deutsch",                            // 2
      "Locale=de",                                // 3
      "[Form1]",                                  // 4
      "File1.Caption=&Datei",                     // 5
      "Format1.Caption=&Darstellung \uFFFD",      // 6: three checks find it
      "Old.Caption=x",                            // 7
  }));
  EXPECT_EQ(FindingsOf(RunTool({"check", file, "-r", ref, "--form", form}), file),
            (std::vector<std::string>{
                "6: warning: U+FFFD, the mark of a character lost in an earlier conversion [undecodable]",
                "6: error: placeholders differ from the reference's \"F&ormat %1\": %1 is missing [placeholders]",
                "6: error: access key \"d\" of \"&Darstellung \uFFFD\" is also that of \"&Datei\" (line 5) in the same "
                "menu or container [access-key-clash]",
                "7: warning: key \"Old.Caption\" is not in the reference (obsolete: lgtool update moves it away) "
                "[obsolete-key]",
            }));
}

// The three statuses: 0 for no findings, 1 for findings of any severity, 2 when the run itself
// fails.
TEST(Check, ExitStatusAndJson) {
  ScratchFolder folder;
  const std::string good = folder.Write("good.lg", "[General]\r\nTitle=Good\r\n[Form1]\r\nForm1.Caption=x\r\n");
  const std::string bad = folder.Write("bad.lg", "[General]\r\nTitle=Bad\r\nno equals sign\r\n");

  ToolRun run = RunTool({"check", good});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");

  // One bad file among several is enough for status 1, and the good one adds nothing to the
  // report.
  run = RunTool({"check", good, bad, "--format", "json"});
  EXPECT_EQ(run.status, 1);
  const nlohmann::json json = nlohmann::json::parse(run.out);
  // Ends the test if the count is wrong, because reading element 0 of an empty constant array is
  // undefined in this JSON library.
  ASSERT_EQ(json["findings"].size(), 1u);
  EXPECT_EQ(json["findings"][0]["file"], bad);
  // The line is a number in JSON, not a string as in the text form.
  EXPECT_EQ(json["findings"][0]["line"], 3);
  EXPECT_EQ(json["findings"][0]["severity"], "error");

  // Failures: a file that cannot be read, a form definition that does not
  // parse, an option that does not exist, no file at all, a window to
  // measure without the measure (these tests run the tool without Qt).
  const std::string brokenForm = folder.Write("broken.dfm", "object Form1: TForm1\n  Caption = 'x\n");
  // Each entry is the complete argument list of one run; the last one is empty, a call without
  // even a command. In the runs with good.lg the file itself is right, so the failure can only
  // come from the other argument.
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"check", folder.File("absent.lg")},
                                             {"check", good, "--reference", folder.File("absent.lg")},
                                             {"check", good, "--form", brokenForm},
                                             {"check", good, "--no-such-option"},
                                             {"check"},
                                             {"check", good, "--format", "xml"},
                                             {"check", good, "--ui", folder.File("window.ui")},
                                             {}}) {
    run = RunTool(arguments);
    EXPECT_EQ(run.status, 2) << testing::PrintToString(arguments);
    EXPECT_NE(run.err, "") << testing::PrintToString(arguments);
    // A failed run prints nothing on standard output, so a program reading it cannot take half a
    // report for a whole one; the reason goes to standard error.
    EXPECT_EQ(run.out, "") << testing::PrintToString(arguments);
  }
  // Help that was asked for is a success and goes to standard output, unlike the call without
  // arguments above, which fails with 2.
  run = RunTool({"check", "--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("--reference"), std::string::npos);
}

}  // namespace

namespace {
// Case does not count: "checkbox2.caption" has distance 0 from "CheckBox2.Caption". Two swapped
// neighbours count as two edits, so "Captoin" is 2 away from "Caption".
TEST(CheckRules, EditDistanceUpToTwo) {
  struct Case {
    const char* a;
    const char* b;
    // The value is the limit plus one, not the true distance: turning "Edit1" into "Memo1" takes
    // four edits and still gives 3.
    int distance;  // 3: more than two
  } cases[] = {
      {"CheckBox2.Caption", "CheckBox2.Caption", 0}, {"CheckBox1.Captoin", "CheckBox1.Caption", 2},
      {"Chekbox2.Caption", "CheckBox2.Caption", 1},  {"checkbox2.caption", "CheckBox2.Caption", 0},
      {"Label1.Caption", "Label12.Caption", 1},      {"Label1.Caption", "Label123.Caption", 2},
      {"Label1.Caption", "Label1234.Caption", 3},    {"Edit1.Text", "Memo1.Text", 3},
      {"", "ab", 2},                                 {"abc", "", 3},
      {"abcdef", "badcfe", 3},
  };
  for (const Case& c : cases) {
    // The limit of 2 is the one by which a key counts as a typo of a reference key.
    EXPECT_EQ(EditDistanceUpTo(c.a, c.b, 2), c.distance) << c.a << " / " << c.b;
    // The distance must not depend on the order of the arguments, also when one text is empty or
    // longer than the other.
    EXPECT_EQ(EditDistanceUpTo(c.b, c.a, 2), c.distance) << c.b << " / " << c.a;
  }
}
}  // namespace

namespace {
// A key the reference lacks is a typo when one or two edits from one of its
// keys (then named), else obsolete.
TEST(Check, KeysUpToTwoEditsFromAReferenceKeyAreTypos) {
  ScratchFolder folder;
  const std::string ref = folder.Write("ref.lg", Lines({"[General]", "Title=", "[Form1]", "CheckBox2.Caption=Italic",
                                                        "Label2.Caption=Size"}));
  // The distances are 1 for the missing "c", 2 for the swapped letters, and 3 for the added "345",
  // which is one too many for a typo.
  const struct {
    const char* key;
    const char* finding;
  } cases[] = {
      {"Chekbox2.Caption", "error: key \"Chekbox2.Caption\" is not in the reference: a typo of \"CheckBox2.Caption\"? [key-typo]"},
      {"Label2.Captoin", "error: key \"Label2.Captoin\" is not in the reference: a typo of \"Label2.Caption\"? [key-typo]"},
      {"Label2345.Caption",
       "warning: key \"Label2345.Caption\" is not in the reference (obsolete: lgtool update moves it away) [obsolete-key]"},
  };
  for (const auto& c : cases) {
    const std::string file = folder.Write("de.lg", Lines({"[General]", "Title=Deutsch", "[Form1]",
                                                          "CheckBox2.Caption=Kursiv", "Label2.Caption=Größe"}) +
                                                       c.key + "=x\r\n");
    EXPECT_EQ(FindingsOf(RunTool({"check", file, "-r", ref}), file), std::vector<std::string>{"6: " + std::string(c.finding)});
  }
}
}  // namespace

namespace {
// U+FFFD is a character a UTF-8 file may hold: it is no bytes that are no
// text (an error), only the mark of a character an earlier conversion lost.
TEST(Check, AReplacementCharacterInAUtf8FileIsAWarningNotBadBytes) {
  ScratchFolder folder;
  // The three bytes are U+FFFD in correct UTF-8. The file therefore gets no encoding finding, and
  // no code page comes into play.
  const std::string file =
      folder.Write("de.lg", Lines({"[General]", "Title=Deutsch", "[Strings]", "Unknown=Zeichen \xEF\xBF\xBD"}));
  const ToolRun run = RunTool({"check", file});
  EXPECT_EQ(FindingsOf(run, file),
            std::vector<std::string>{"4: warning: U+FFFD, the mark of a character lost in an earlier conversion [undecodable]"});
  // A warning alone is enough for status 1.
  EXPECT_EQ(run.status, 1);
}

// Each kind of section takes the keys of its own grammar, and a file with
// escapes has each bad one named; retired sections are not judged.
TEST(Check, KeysByTheKindOfTheirSectionAndEscapes) {
  ScratchFolder folder;
  const std::string file = folder.Write("de.lg", Lines({
      "[General]",                  // 1
      "Title=Deutsch",              // 2
      "Escapes=1",                  // 3
      "[Strings]",                  // 4
      "files[one]=%n Datei",        // 5
      "files[other]=%n Dateien",    // 6
      "files[fiel]=x",              // 7
      "Unterminated=ab\\",          // 8
      "Unknown=a\\qb",              // 9
      "BadU=\\u12G4",               // 10
      "Good=Zeile\\nzwei\\\\",      // 11
      "[Form1]",                    // 12
      "Label1.text[one]=x",         // 13
      "save-button.text=ok",        // 14
      "Dialog/ok.text=ok",          // 15
      "[Context:MainWindow]",       // 16
      "Open=Öffnen",                // 17
      "Open|menu[one]=x",           // 18
      "Open[fiel]=x",               // 19
      "a\\q=x",                     // 20
      "[Context:]",                 // 21
      "[Obsolete:Form1]",           // 22
      "anything goes=x",            // 23
  }));
  const ToolRun run = RunTool({"check", file});
  EXPECT_EQ(run.status, 1);
  const std::string known = " (known: \\n \\r \\t \\\\ \\uXXXX \\UXXXXXXXX)";
  const std::vector<std::string> expected = {
      "5: warning: the file names no Locale, by which its plural texts pick a variant (the libraries take zh_CN): "
      "set Locale in [General] [plural]",
      "7: error: key \"files[fiel]\" of the free strings: \"[fiel]\" names no plural category (zero, one, two, few, "
      "many, other); \"[...]\" at the end of a key is kept for them [key-path]",
      "8: error: the text of \"Unterminated\" reads as empty: a \"\\\" at the end, escaping nothing (write \\\\ for a "
      "backslash) [escape]",
      "9: error: the text of \"Unknown\" reads as empty: unknown escape \"\\q\" at character 2" + known + " [escape]",
      "10: error: the text of \"BadU\" reads as empty: \"\\u12\" at character 1 needs four hexadecimal digits [escape]",
      "13: error: key \"Label1.text[one]\" cannot reach a text: \"[one]\" is a plural category: only free strings "
      "have plural variants [key-path]",
      "19: error: key \"Open[fiel]\" of a translation-context section: \"[fiel]\" names no plural category (zero, "
      "one, two, few, many, other) [key-path]",
      "20: error: key \"a\\q\" of a translation-context section: unknown escape \"\\q\" at character 2" + known +
          " [key-path]",
      "21: error: section [Context:]: a translation-context section that names no context [syntax]",
  };
  EXPECT_EQ(FindingsOf(run, file), expected);
}

// Plural texts by the file's language, and against the reference's: each
// variant is compared with the reference's of its category, else "other".
TEST(Check, PluralTextsByTheFilesLanguage) {
  ScratchFolder folder;
  const std::string ref = folder.Write("en.lg", Lines({
      "[General]", "Title=English", "Locale=en", "[Strings]",  //
      "files[one]=%n file", "files[other]=%n files",          //
      "dirs[one]=%n folder", "dirs[other]=%n folders",        //
      "songs[one]=%n song", "songs[other]=%n songs",          //
      "items[one]=%n item", "items[other]=%n items",
  }));
  // Polish uses one, few, many and other, so its variants cannot be matched one to one with the
  // English ones. Each text below leaves out or adds something different.
  const std::string polish = folder.Write("pl.lg", Lines({
      "[General]",                  // 1
      "Title=Polski",               // 2
      "Locale=pl",                  // 3
      "[Strings]",                  // 4
      "files[one]=plik",            // 5  one holds 1 alone: the count may go
      "files[few]=pliki",           // 6  few does not
      "files[other]=%n pliku",      // 7  many is missing
      "dirs[zero]=brak katalogów",  // 8  pl has no zero
      "dirs[one]=%n katalog",       // 9
      "dirs[few]=%n katalogi",      // 10
      "dirs[many]=%n katalogów",    // 11
      "dirs[other]=",               // 12
      "items=%n elementów",         // 13 the plain entry alone stands for every number
      "own[one]=%n własny",         // 14 the application's own plural text, no reference
  }));
  const std::vector<std::string> expected = {
      "4: error: [Strings] lacks the plural text \"songs\" (" + ref + ":9) [missing-key]",
      "5: error: plural text \"files\" lacks the variants for many, which pl uses [plural]",
      "6: error: placeholders differ from the reference's \"%n files\": %n is missing [placeholders]",
      "8: warning: \"dirs[zero]\": pl never uses the category \"zero\" (it uses one, few, many, other) [plural]",
      "12: warning: untranslated: \"dirs[other]\" is empty [untranslated]",
      "14: error: plural text \"own\" lacks the variants for few, many, other, which pl uses [plural]",
  };
  EXPECT_EQ(FindingsOf(RunTool({"check", polish, "--reference", ref}), polish), expected);

  // Chinese has "other" alone; a file naming no Locale is told once.
  const std::string chinese = folder.Write("zh.lg", Lines({
      "[General]", "Title=中文", "Locale=zh_CN", "[Strings]", "files[one]=%n 个文件", "files[other]=%n 个文件",
  }));
  // The variant "one" is never picked in Chinese, so it is only a warning; "other" is there, so
  // nothing is missing.
  EXPECT_EQ(FindingsOf(RunTool({"check", chinese}), chinese),
            (std::vector<std::string>{"5: warning: \"files[one]\": zh_CN never uses the category \"one\" (it uses "
                                      "other) [plural]"}));
  // Two plural texts, each with a single variant. Without a language nobody can say which variants
  // are missing, so the one warning about Locale is all that is expected.
  const std::string unnamed = folder.Write("x.lg", Lines({
      "[General]", "Title=X", "FontCharset=ANSI_CHARSET", "[Strings]", "files[one]=a", "dirs[few]=b",
  }));
  // With FontCharset=ANSI_CHARSET the message says that no language is taken, whereas a file
  // without a FontCharset is told zh_CN.
  EXPECT_EQ(FindingsOf(RunTool({"check", unnamed}), unnamed),
            (std::vector<std::string>{"5: warning: the file names no Locale, by which its plural texts pick a variant "
                                      "(the libraries take no language): set Locale in [General] [plural]"}));
}

// The plural texts of English, Chinese, Arabic (six forms, three that
// leave the count out) and Polish pass against the English reference.
TEST(Check, PluralTextsOfFourLanguagesPass) {
  const std::string folder = std::string(ORVO_FIXTURE_DIR) + "/plurals/";
  for (const char* language : {"English", "Chinese", "Arabic", "Polish"}) {
    const std::string file = folder + language + ".lg";
    const ToolRun run = RunTool({"check", file, "--reference", folder + "English.lg"});
    // English is also compared with itself here, and even its identical texts must not be
    // reported.
    EXPECT_EQ(run.out, "") << language;
    EXPECT_EQ(run.status, 0) << language;
  }
}

// 10,000 variants of one free string, each with a category that does not
// exist, and the same variant 10,000 times: a finding each (and, for the
// one plural text, that the file names no Locale).
TEST(Check, TenThousandVariants) {
  ScratchFolder folder;
  std::string unknown = "[General]\r\nTitle=X\r\n[Strings]\r\n", repeated = unknown;
  for (int i = 0; i < 10000; ++i) {
    unknown += "files[c" + std::to_string(i) + "]=x\r\n";
    repeated += "files[one]=x\r\n";
  }
  const std::string unknownFile = folder.Write("unknown.lg", unknown), repeatedFile = folder.Write("repeated.lg", repeated);
  const std::vector<std::string> unknownFindings = FindingsOf(RunTool({"check", unknownFile}), unknownFile);
  const std::vector<std::string> repeatedFindings = FindingsOf(RunTool({"check", repeatedFile}), repeatedFile);
  // Has to stop the test on a wrong count, because back() of an empty vector is undefined.
  ASSERT_EQ(unknownFindings.size(), 10000u);
  // Searching backwards from position 0 can match only at the start, so this compares the
  // beginning of the finding and leaves the rest of the message open.
  EXPECT_EQ(unknownFindings.back().rfind("10003: error: key \"files[c9999]\" of the free strings: \"[c9999]\"", 0), 0u)
      << unknownFindings.back();
  // The first entry is right, so there are 9999 repetitions, and the warning about the Locale
  // makes 10000.
  ASSERT_EQ(repeatedFindings.size(), 10000u);  // and the file names no Locale for its plural text
  EXPECT_EQ(repeatedFindings.back(),
            "10003: error: key \"files[one]\" appears again (first on line 4, which wins): this line is ignored [duplicate]");
}

}  // namespace

// The state sections against the texts they note: right entries stay
// silent (any case of a name or key, a plural text under its id, a comment
// holding "|" or an escaped line break); each wrong one is named on its line.
TEST(Check, StateEntries) {
  // Every case gets these 15 lines, which have no finding themselves. They offer one of each kind
  // of text a state can note: free strings, a plural text, a form, a context and a retired
  // section.
  const std::vector<std::string> texts = {
      "[General]", "Title=Deutsch", "Locale=de", "Escapes=1",                      // 1-4
      "[Strings]", "string=在这一段你加入自己的字串", "Hello=Hallo",                // 5-7
      "files[one]=%n Datei", "files[other]=%n Dateien",                             // 8-9
      "[Form1]", "Label1.Caption=Name",                                             // 10-11
      "[Context:MainWindow]", "&Open...=&Öffnen...",                                // 12-13
      "[Obsolete:Form1]", "Old1.Caption=Alt",                                       // 14-15
  };
  // With 15 lines of texts this is 16. It is computed, so lines added above move the expected
  // numbers along.
  const int first = static_cast<int>(texts.size()) + 1;  // the state section's header line
  struct Case {
    std::vector<std::string> stateSection;
    std::vector<std::pair<int, std::string>> expected;  // line within the state section (0: its header), finding
  };
  const std::vector<Case> cases = {
      {{"[State:Strings]", "Hello=fuzzy|Check the tone: a | is no separator here.", "FILES=Finished|Zeile\\nzwei",
        "hello=needs-review"},
       {{3, "error: key \"hello\" appears again (first on line " + std::to_string(first + 1) +
                ", which wins): this line is ignored [duplicate]"}}},
      {{"[State:Context:MainWindow]", "&Open...=NEEDS-REVIEW"}, {}},
      {{"[state:form1]", "label1.caption=untranslated|Not yet."}, {}},
      {{"[State:Obsolete:Form1]", "Old1.Caption=vanished"}, {}},
      {{"[State:Strings]", "Hello=done|a typo", "files=|a comment alone", "Hello2="},
       {{1, "error: unknown state \"done\" for \"Hello\" (known: untranslated, fuzzy, finished, obsolete, vanished; "
            "then optionally \"|\" and a comment): the entry is ignored [state]"},
        {2, "error: the state entry of \"files\" names no state (known: untranslated, fuzzy, finished, obsolete, "
            "vanished; then optionally \"|\" and a comment): the entry is ignored [state]"},
        {3, "error: the state entry of \"Hello2\" names no state (known: untranslated, fuzzy, finished, obsolete, "
            "vanished; then optionally \"|\" and a comment): the entry is ignored [state]"},
        {3, "warning: \"Hello2\" names no text of [Strings]: the entry is ignored [state]"}}},
      {{"[State:Strings]", "Gone=fuzzy", "files[one]=fuzzy", "string=finished"},
       {{1, "warning: \"Gone\" names no text of [Strings]: the entry is ignored [state]"},
        {2, "warning: \"files[one]\" is one variant of the plural text \"files\", whose state stands under \"files\": "
            "the entry is ignored [state]"},
        {3, "warning: \"string\" names no text of [Strings]: the entry is ignored [state]"}}},
      {{"[State:Form1]", "Label1.Caption=obsolete"},
       {{1, "warning: the state \"obsolete\" of \"Label1.Caption\" is ignored: a live text is never obsolete or "
            "vanished [state]"}}},
      {{"[State:Obsolete:Form1]", "Old1.Caption=fuzzy", "New1.Caption=obsolete"},
       {{1, "warning: the state \"fuzzy\" of \"Old1.Caption\" is ignored: a retired text is always obsolete or "
            "vanished [state]"},
        {2, "warning: \"New1.Caption\" names no text of [Obsolete:Form1]: the entry is ignored [state]"}}},
      {{"[State:Form2]", "Label1.Caption=fuzzy"},
       {{0, "warning: [State:Form2] notes [Form2], which the file lacks: its entries are ignored [state]"}}},
      {{"[State:General]", "Title=fuzzy"},
       {{0, "warning: [State:General] notes the header, which holds no texts: its entries are ignored [state]"}}},
  };
  for (const Case& c : cases) {
    // A new folder for each case, so no file is left over from the one before.
    ScratchFolder folder;
    std::string content;
    // Goes through pointers to the two lists, so neither is copied, and writes the texts first:
    // the state section has to begin on line "first".
    for (const std::vector<std::string>* part : {&texts, &c.stateSection}) {
      for (const std::string& line : *part) content += line + "\r\n";
    }
    const std::string file = folder.Write("de.lg", content);
    const ToolRun run = RunTool({"check", file});
    std::vector<std::string> expected;
    for (const auto& [line, finding] : c.expected) expected.push_back(std::to_string(first + line) + ": " + finding);
    // The section's header tells which case failed, but several cases share [State:Strings]; the
    // tool's error output is added to help.
    EXPECT_EQ(FindingsOf(run, file), expected) << c.stateSection.front() << "\n" << run.err;
    // Here too a case with nothing but warnings ends with 1; only the silent ones give 0.
    EXPECT_EQ(run.status, expected.empty() ? 0 : 1) << c.stateSection.front();
  }
}
