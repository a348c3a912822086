// lgtool pseudo: look-alike letters, lengthened bracketed texts, access keys
// and placeholders intact, a header of its own.
#include <gtest/gtest.h>

#include "lgtool_test_support.h"
#include "pseudo_translation.h"
#include "text_rules.h"

namespace {

TEST(Pseudo, TextRules) {
  struct Case {
    const char* text;
    int expand;
    const char* pseudo;
  } cases[] = {
      {"Save", 0, "[Šåṽé]"},
      {"Save", 50, "[Šåṽé ļ]"},
      {"&File", 0, "[&Fîļé]"},
      {"Save &As...", 0, "[Šåṽé &Aš...]"},
      {"Fish && Chips", 0, "[Ƒîšĥ && Çĥîþš]"},
      {"%1 of %2 (%s, %5.2f, {0})", 0, "[%1 öƒ %2 (%s, %5.2f, {0})]"},
      {"50 % done", 0, "[50 % ðöñé]"},
      {"&中文", 0, "[&中文]"},
      {"中文", 100, "[中文 ļ]"},
      {"", 40, ""},
      {"-", 40, "-"},
  };
  for (const Case& c : cases) EXPECT_EQ(PseudoText(c.text, c.expand), c.pseudo) << c.text;
  // Default lengthening: 40 % more characters, rounded up.
  const std::string ten = PseudoText("abcdefghij", 40);
  EXPECT_EQ(ten, "[åƀçðéƒĝĥîĵ ļöŕ]");
}

TEST(Pseudo, FileHasAHeaderOfItsOwnAndEveryTextOfTheReference) {
  ScratchFolder folder;
  const std::string reference = folder.Write("English.lg", Lines({
      "[General]", "Title=English", "FontName=Arial", "FontCharset=ANSI_CHARSET", "FontSize=11",
      "[Strings]", "string=在这一段你加入自己的字串", "Hello=Hello %s",
      "[Form1]", "Form1.Caption=Main", "Form1.Hint=", "File1.Caption=&File", "N1.Caption=-",
      "[Obsolete:Form1]", "Old1.Caption=Old",
  }));
  ToolRun run = RunTool({"pseudo", reference});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, folder.File("Pseudo.lg") + ": 5 texts\n");
  EXPECT_EQ(folder.Read("Pseudo.lg"), Lines({
                                          "[General]", "Title=Pseudo", "FontName=DejaVu Sans",
                                          "FontCharset=DEFAULT_CHARSET", "FontSize=11", "Locale=en_XA",
                                          "[Strings]", "Hello=[Ĥéļļö %s ļöŕ]",
                                          "[Form1]", "Form1.Caption=[Ṁåîñ ļ]", "Form1.Hint=",
                                          "File1.Caption=[&Fîļé ļ]", "N1.Caption=-",
                                      }));
  // The file passes check against its reference but for placeholders and
  // access keys, which it keeps.
  run = RunTool({"check", folder.File("Pseudo.lg"), "-r", reference});
  EXPECT_EQ(run.status, 0) << run.out;

  run = RunTool({"pseudo", reference, "-o", folder.File("long.lg"), "--expand", "100"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(folder.Read("long.lg").find("Form1.Caption=[Ṁåîñ ļöŕ]"), std::string::npos);

  EXPECT_EQ(RunTool({"pseudo", reference, "--expand", "-5"}).status, 2);
  EXPECT_EQ(RunTool({"pseudo", folder.File("absent.lg")}).status, 2);
  EXPECT_EQ(RunTool({"pseudo", reference, "-o", folder.File("no/folder/x.lg")}).status, 2);
}

}  // namespace
