// lgtool stats: translated, fuzzy, untranslated and obsolete counts per section.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "lgtool_test_support.h"

namespace {

// Two translations against one reference fix how the counts add up. A row splits the reference's
// texts into translated, fuzzy and untranslated, and the percentage is translated over the sum of
// these three; obsolete entries stay outside it. The German [Form1] has 2 + 0 + 2 texts, hence
// 50.0%, whatever its 3 obsolete ones.
TEST(Stats, CountsPerFileAndSectionAsTableAndJson) {
  ScratchFolder folder;
  // Three kinds of entry here are not counted: those of [General], which gets no row, the "string"
  // entry of [Strings], and Form1.Hint, whose reference text is empty. That leaves 2 texts in
  // [Strings] and 4 in [Form1].
  const std::string reference = folder.Write("ref.lg", Lines({
      "[General]", "Title=",
      "[Strings]", "string=在这一段你加入自己的字串", "Hello=Hello", "Bye=Bye",
      "[Form1]", "Form1.Caption=Main", "Form1.Hint=", "Label1.Caption=Name", "Label2.Caption=Size",
      "Button1.Caption=OK",
  }));
  // An empty translation (Label1.Caption) and a missing one (Label2.Caption) both count as
  // untranslated. The 3 obsolete entries of [Form1] are Gone1.Caption, which the reference lacks,
  // and the two under [Obsolete:Form1]. Mine in [Strings] is unknown to the reference too, yet
  // that row expects 0 obsolete.
  const std::string german = folder.Write("de.lg", Lines({
      "[General]", "Title=Deutsch",
      "[Strings]", "Hello=Hallo", "Mine=eigener Text",
      "[Form1]", "Form1.Caption=Haupt", "Form1.Hint=", "Label1.Caption=", "Button1.Caption=OK",
      "Gone1.Caption=Weg",
      "[Obsolete:Form1]", "Old1.Caption=Alt", "Old2.Caption=Älter",
  }));
  // Without a [Strings] section the file still gets that row, with both texts untranslated. Texts
  // equal to the reference count as translated, so the total is 4 of 6, or 66.7%.
  const std::string english = folder.Write("en.lg", Lines({
      "[General]", "Title=English", "[Form1]", "Form1.Caption=Main", "Label1.Caption=Name", "Label2.Caption=Size",
      "Button1.Caption=OK",
  }));
  ToolRun run = RunTool({"stats", german, english, "--reference", reference});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, german + "\n"
                     "  section              translated fuzzy untranslated obsolete plural  percent\n"
                     "  [Strings]                     1     0            1        0      0    50.0%\n"
                     "  [Form1]                       2     0            2        3      0    50.0%\n"
                     "  total                         3     0            3        3      0    50.0%\n" +
                     english + "\n"
                     "  section              translated fuzzy untranslated obsolete plural  percent\n"
                     "  [Strings]                     0     0            2        0      0     0.0%\n"
                     "  [Form1]                       4     0            0        0      0   100.0%\n"
                     "  total                         4     0            2        0      0    66.7%\n");

  run = RunTool({"stats", german, "-r", reference, "--format", "json"});
  EXPECT_EQ(run.status, 0);
  const nlohmann::json json = nlohmann::json::parse(run.out);
  // Sections come in the order of the table rows, without [General], so index 1 is [Form1].
  const nlohmann::json& form = json["files"][0]["sections"][1];
  EXPECT_EQ(form["section"], "Form1");
  EXPECT_EQ(form["translated"], 2);
  EXPECT_EQ(form["untranslated"], 2);
  EXPECT_EQ(form["obsolete"], 3);
  EXPECT_EQ(form["percent"], 50.0);
  EXPECT_EQ(json["files"][0]["total"]["obsolete"], 3);

  EXPECT_EQ(RunTool({"stats", german}).status, 2);  // no reference
  EXPECT_EQ(RunTool({"stats", folder.File("absent.lg"), "-r", reference}).status, 2);
}

// A plural text counts once, translated when each category of the file's
// language has a text; the reference's variants are no texts of their own.
TEST(Stats, PluralTextsCountOnce) {
  ScratchFolder folder;
  // "empty" has no text in either variant and is not counted, which leaves five texts: Hello and
  // the plurals files, dirs, songs and items.
  const std::string reference = folder.Write("en.lg", Lines({
      "[General]", "Title=English", "Locale=en", "[Strings]", "Hello=Hello",  //
      "files[one]=%n file", "files[other]=%n files",                         //
      "dirs[one]=%n folder", "dirs[other]=%n folders",                       //
      "songs[one]=%n song", "songs[other]=%n songs",                         //
      "items[one]=%n item", "items[other]=%n items",                         //
      "empty[one]=", "empty[other]=",
  }));
  // Polish needs one, few, many and other. An empty variant fails a text just as a missing one
  // does: songs has "few" without a text, dirs has no "many". The plain items entry, with no
  // category at all, is accepted as translated.
  const std::string polish = folder.Write("pl.lg", Lines({
      "[General]", "Title=Polski", "Locale=pl", "[Strings]", "Hello=Cześć",
      "files[one]=%n plik", "files[few]=%n pliki", "files[many]=%n plików", "files[other]=%n pliku",
      "dirs[one]=%n katalog", "dirs[few]=%n katalogi", "dirs[other]=%n katalogu",  // no "many"
      "songs[one]=%n piosenka", "songs[few]=", "songs[many]=%n piosenek", "songs[other]=%n piosenki",
      "items=%n elementów",  // the plain entry alone
  }));
  const ToolRun run = RunTool({"stats", polish, "-r", reference, "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json strings = nlohmann::json::parse(run.out)["files"][0]["sections"][0];
  EXPECT_EQ(strings["section"], "Strings");
  EXPECT_EQ(strings["translated"], 3);    // Hello, files, items
  EXPECT_EQ(strings["untranslated"], 2);  // dirs, songs
  // The plural column overlaps the others: these 4 are already among the 3 translated and 2
  // untranslated texts.
  EXPECT_EQ(strings["plural"], 4);
}

// A section with no text to translate (only empty texts in the reference)
// is complete, not 0 % done.
TEST(Stats, ASectionWithNothingToTranslateIsComplete) {
  ScratchFolder folder;
  const std::string reference =
      folder.Write("ref.lg", Lines({"[General]", "Title=", "[Form1]", "Form1.Caption=Main", "[Form2]", "Form2.Hint="}));
  // [Form2] is absent here as well, yet its row must appear, because the rows follow the
  // reference. Its 0 of 0 texts must print as 100.0% and leave the total at 1 of 1.
  const std::string german = folder.Write("de.lg", Lines({"[General]", "Title=Deutsch", "[Form1]", "Form1.Caption=Haupt"}));
  const ToolRun run = RunTool({"stats", german, "-r", reference});
  EXPECT_EQ(run.out, german + "\n"
                     "  section              translated fuzzy untranslated obsolete plural  percent\n"
                     "  [Form1]                       1     0            0        0      0   100.0%\n"
                     "  [Form2]                       0     0            0        0      0   100.0%\n"
                     "  total                         1     0            0        0      0   100.0%\n");
}

// A translation its state section marks fuzzy (any case, "needs-review"
// too, a plural text under its key without the category) counts as fuzzy,
// not translated; an empty one stays untranslated, whatever its entry
// says; a finished one, an entry with an unknown state and one of another
// section's key count as translated.
TEST(Stats, FuzzyByTheStateSection) {
  ScratchFolder folder;
  // Open= has an empty reference text but is counted, unlike an empty entry in a form section:
  // under [Context:...] the key itself is the source text.
  const std::string reference = folder.Write("en.lg", Lines({
      "[General]", "Title=English", "Locale=en", "[Strings]", "Hello=Hello", "Bye=Bye", "Yes=Yes",  //
      "files[one]=%n file", "files[other]=%n files",                                             //
      "[Form1]", "Label1.Caption=Name", "Label2.Caption=Size", "Label3.Caption=Date", "Label4.Caption=Time",
      "[Context:Main]", "Open=",
  }));
  // A state entry holds the state, then optionally "|" and a note, which must not disturb the
  // match: "FUZZY|Check the tone." is still fuzzy. Keys match in any case too, so label3.caption
  // marks Label3.Caption. The state "obsolete" on Label4.Caption leaves it translated and adds
  // nothing to the obsolete column.
  const std::string german = folder.Write("de.lg", Lines({
      "[General]", "Title=Deutsch", "Locale=de", "Escapes=1",
      "[Strings]", "Hello=Hallo", "Bye=", "Yes=Ja", "files[one]=%n Datei", "files[other]=%n Dateien",
      "[Form1]", "Label1.Caption=Name", "Label2.Caption=Größe", "Label3.Caption=Datum", "Label4.Caption=Zeit",
      "[Context:Main]", "Open=Öffnen",
      "[State:Strings]", "Hello=FUZZY|Check the tone.", "Bye=fuzzy", "Yes=finished|Zeile\\neins", "files=needs-review",
      "[State:Form1]", "Label1.Caption=finished|Kept: a name.", "Label2.Caption=done", "label3.caption=fuzzy",
      "Label4.Caption=obsolete",
      "[State:Context:Main]", "Open=fuzzy",
  }));
  ToolRun run = RunTool({"stats", german, "-r", reference});
  ASSERT_EQ(run.status, 0) << run.err;
  // Fuzzy texts weigh on the percentage like untranslated ones: the total is 4 of 4 + 4 + 1, or
  // 44.4%. The [State:...] sections are read for their marks and get no rows of their own.
  EXPECT_EQ(run.out, german + "\n"
                     "  section              translated fuzzy untranslated obsolete plural  percent\n"
                     "  [Strings]                     1     2            1        0      1    25.0%\n"
                     "  [Form1]                       3     1            0        0      0    75.0%\n"
                     "  [Context:Main]                0     1            0        0      0     0.0%\n"
                     "  total                         4     4            1        0      1    44.4%\n");
  run = RunTool({"stats", german, "-r", reference, "--format", "json"});
  const nlohmann::json json = nlohmann::json::parse(run.out)["files"][0];
  EXPECT_EQ(json["sections"][0]["fuzzy"], 2);
  EXPECT_EQ(json["sections"][0]["translated"], 1);
  EXPECT_EQ(json["total"]["fuzzy"], 4);
  // The JSON percentage is rounded to one decimal like the table's; an unrounded 4/9 would fail
  // this exact comparison.
  EXPECT_EQ(json["total"]["percent"], 44.4);
}

}  // namespace
