// lgtool pseudo: look-alike letters, lengthened bracketed texts, access keys,
// placeholders, markup and shortcuts intact, a header of its own.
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
      {" Save ", 0, " [Šåṽé] "},
      {"   ", 40, "   "},
      // Placeholders of printf, Qt and .NET, and "%%".
      {"%1$s and %2$.2f of %3$d", 0, "[%1$s åñð %2$.2f öƒ %3$d]"},
      {"%L1 files, %n items, %1%", 0, "[%L1 ƒîļéš, %n îţéṁš, %1%]"},
      {"%v of %m (%p%), %very", 0, "[%v öƒ %m (%p%), %ṽéŕý]"},
      {"{0:N2} of {1,-8} ({2})", 0, "[{0:N2} öƒ {1,-8} ({2})]"},
      {"100%% sure", 0, "[100%% šûŕé]"},
      // Markup: tags and entities stay, brackets go inside a rich text.
      {"<html><head/><body><p>Hello <b>World</b></p></body></html>", 0,
       "<html><head/><body><p>[Ĥéļļö <b>Ŵöŕļð]</b></p></body></html>"},
      {"<p>abcdefghij</p>", 40, "<p>[åƀçðéƒĝĥîĵ ļöŕ]</p>"},
      {"Fish &amp; Chips&nbsp;&#160;&#xA0;!", 0, "[Ƒîšĥ &amp; Çĥîþš&nbsp;&#160;&#xA0;!]"},
      {"<a href=\"https://example.org/Path\">Link</a> here", 0, "<a href=\"https://example.org/Path\">[Ļîñķ</a> ĥéŕé]"},
      {"<style type=\"text/css\">p, li { white-space: pre-wrap; }</style><p>Hi</p>", 0,
       "<style type=\"text/css\">p, li { white-space: pre-wrap; }</style><p>[Ĥî]</p>"},
      {"<!-- a <b> note --><i>Hi</i>", 0, "<!-- a <b> note --><i>[Ĥî]</i>"},
      {"<br/>", 40, "<br/>"},
      // A "<" that opens no tag, or a tag never closed, is text.
      {"< &Back", 0, "[< &Båçķ]"},
      {"a < b > c", 0, "[å < ƀ > ç]"},
      {"x <b never closed", 0, "[ẋ <ƀ ñéṽéŕ çļöšéð]"},
      {"R&D; done", 0, "[Ŕ&D; ðöñé]"},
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
      "actionSave.shortcut=Ctrl+S",
      "[Obsolete:Form1]", "Old1.Caption=Old",
  }));
  ToolRun run = RunTool({"pseudo", reference});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, folder.File("Pseudo.lg") + ": 6 texts\n");
  EXPECT_EQ(folder.Read("Pseudo.lg"), Lines({
                                          "[General]", "Title=Pseudo", "FontName=DejaVu Sans",
                                          "FontCharset=DEFAULT_CHARSET", "FontSize=11", "Locale=en_XA",
                                          "[Strings]", "Hello=[Ĥéļļö %s ļöŕ]",
                                          "[Form1]", "Form1.Caption=[Ṁåîñ ļ]", "Form1.Hint=",
                                          "File1.Caption=[&Fîļé ļ]", "N1.Caption=-",
                                          "actionSave.shortcut=Ctrl+S",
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

// Texts are pseudo-translated as they read, not as they are stored: a
// reference with escapes gives a file with escapes, line breaks kept.
TEST(Pseudo, EscapesOfTheReferenceAreKept) {
  ScratchFolder folder;
  const std::string reference = folder.Write("English.lg", Lines({
      "[General]", "Title=English", "Escapes=1", "[Form1]", "Label1.Caption=Line one\\nTwo\\\\", "Label2.Caption=bad\\q",
  }));
  const ToolRun run = RunTool({"pseudo", reference, "--expand", "0"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(folder.Read("Pseudo.lg"), Lines({
                                          "[General]", "Title=Pseudo", "FontName=DejaVu Sans",
                                          "FontCharset=DEFAULT_CHARSET", "FontSize=10", "Escapes=1",
                                          "Locale=en_XA", "[Form1]", "Label1.Caption=[Ļîñé öñé\\nŢŵö\\\\]",
                                      }));
}

}  // namespace
