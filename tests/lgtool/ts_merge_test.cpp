// lgtool merge-ts and write-ts: language files made and kept up to date
// from the TS files Qt's lupdate writes of a program's tr() texts, and
// written back for Qt Linguist.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "lgtool_test_support.h"

namespace {

// lupdate run on a source file of tr() calls, as a programmer runs it.
std::string Lupdate(const ScratchFolder& folder, const std::string& source, const std::string& ts,
                    const std::string& language) {
  // The source goes to the same program.cpp on each call, so a second call replaces the first
  // program, while a different ts name keeps both TS files. The first test depends on that when it
  // merges v1.ts again at its end, and the test of texts by id runs lupdate again on the
  // program.cpp left here.
  const std::string cpp = folder.Write("program.cpp", source);
  // With -no-obsolete the TS holds just the texts the source has now. A text that is gone is
  // simply absent, so it is merge-ts that has to notice this and retire the key.
  const std::string command = std::string(ORVO_LUPDATE) + " -silent -no-obsolete " + cpp + " -target-language " +
                              language + " -ts " + folder.File(ts);
  // An ASSERT_ macro returns without a value, which a function returning a string can't do. So a
  // failed lupdate is recorded here, the path is returned all the same, and the caller's merge
  // runs on whatever is there.
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return folder.File(ts);
}

// Two classes give two contexts. "Close" and the whole of Dialog are what the second version
// drops, and the two "Open" texts differ in their ampersand, dots and disambiguation, so they must
// become separate keys.
constexpr char kFirstVersion[] = R"cpp(#include <QObject>
class MainWindow : public QObject {
  Q_OBJECT
  void texts() {
    tr("&Open...");
    tr("Close");
    tr("Open", "verb");
  }
};
class Dialog : public QObject {
  Q_OBJECT
  void texts() { tr("Gone with its context"); }
};
)cpp";

// Against the first version this keeps two texts, drops two and adds two. One new text holds a
// line break, "=" and "|", characters that mean something in a key of a language file; the other
// is a plural. In the raw string \n stays a C++ escape, which lupdate reads as a line break.
constexpr char kSecondVersion[] = R"cpp(#include <QObject>
class MainWindow : public QObject {
  Q_OBJECT
  void texts() {
    tr("&Open...");
    tr("Open", "verb");
    tr("Two\nlines = one | text");
    tr("%n file(s)", nullptr, 2);
  }
};
)cpp";

// One language file is taken through the life of a program: created from the first version,
// translated by hand, merged with the second version, merged again with no change, then merged
// with the first version once more. The steps share de.lg, so each one depends on the state the
// step before left.
TEST(TsMergeTest, AddsNewSourcesRetiresGoneOnesAndKeepsTranslations) {
  ScratchFolder folder;
  const std::string file = folder.File("de.lg");
  // de.lg does not exist yet, so merge-ts creates it, with a [General] section whose title and
  // locale follow from the TS's language "de". The texts come without translations, as lupdate has
  // none to give.
  ASSERT_EQ(RunTool({"merge-ts", Lupdate(folder, kFirstVersion, "v1.ts", "de"), "--into", file}).status, 0);
  EXPECT_EQ(folder.Read("de.lg"), Lines({"[General]", "Title=Deutsch", "Locale=de", "FontName=",
                                         "FontCharset=DEFAULT_CHARSET", "[Context:Dialog]",
                                         "Gone with its context=", "[Context:MainWindow]", "&Open...=", "Close=",
                                         "Open|verb="}));
  // The translator's work, and a comment of theirs.
  folder.Write("de.lg", Lines({"[General]", "Title=Deutsch", "Locale=de", "[Context:MainWindow]",
                               "; checked by Anna", "&Open...=Ö&ffnen...", "Close=Schließen", "Open|verb=Öffnen",
                               "[Context:Dialog]", "Gone with its context=Weg"}));

  // The counts are of keys, not of messages. Kept are "&Open..." and "Open|verb"; added are the
  // text of two lines and the plural's [one] and [other], so two messages make three keys; retired
  // are "Close" and Dialog's text. No translation is taken, since lupdate wrote only empty ones.
  const ToolRun run = RunTool({"merge-ts", Lupdate(folder, kSecondVersion, "v2.ts", "de"), "--into", file});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, file + ": 2 kept, 3 added, 2 retired, 0 restored, 0 translations taken from " +
                         folder.File("v2.ts") + "\n");
  EXPECT_EQ(folder.Read("de.lg"),
            Lines({"[General]", "Title=Deutsch", "Locale=de", "[Context:MainWindow]", "; checked by Anna",
                   "&Open...=Ö&ffnen...", "Open|verb=Öffnen", "Two\\nlines \\u003D one \\u007C text=",
                   "%n file(s)[one]=", "%n file(s)[other]=", "[Obsolete:Context:MainWindow]", "Close=Schließen",
                   "[Obsolete:Context:Dialog]", "Gone with its context=Weg"}));

  // Nothing new: nothing changes. A source back in the program comes back
  // with its translation.
  const std::string settled = folder.Read("de.lg");
  EXPECT_EQ(RunTool({"merge-ts", folder.File("v2.ts"), "--into", file}).status, 0);
  EXPECT_EQ(folder.Read("de.lg"), settled);
  // The first version has "Close" and Dialog's text again, hence 2 restored. Their translations
  // can only come from the [Obsolete:...] sections, as v1.ts itself carries none.
  const ToolRun back = RunTool({"merge-ts", folder.File("v1.ts"), "--into", file});
  EXPECT_NE(back.out.find("2 restored"), std::string::npos) << back.out;
  EXPECT_NE(folder.Read("de.lg").find("[Context:Dialog]\r\nGone with its context=Weg\r\n"), std::string::npos);
}

// The TS covers the cases that decide whether a translation is taken: finished, unfinished with a
// text, unfinished and empty, and a plural. The last has three forms, which the TS leaves unnamed,
// so their position alone says which variant each belongs to.
TEST(TsMergeTest, TakesTheTsTranslationsAndItsPluralFormsInQtsOrder) {
  ScratchFolder folder;
  const std::string ts = folder.Write(
      "pl.ts",
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"pl\">\n"
      "<context><name>Files</name>\n"
      "<message><source>Open</source><translation>Otwórz</translation></message>\n"
      "<message><source>Close</source><translation type=\"unfinished\">Zamknij?</translation></message>\n"
      "<message><source>Keep</source><translation type=\"unfinished\"></translation></message>\n"
      "<message numerus=\"yes\"><source>%n file(s)</source><translation>"
      "<numerusform>%n plik</numerusform><numerusform>%n pliki</numerusform>"
      "<numerusform>%n plików</numerusform></translation></message>\n"
      "</context>\n</TS>\n");
  // "Open" and "Keep" already have translations, to show when the TS wins over the file. "Close"
  // and the plural are missing, so they have to be added as well.
  const std::string file = folder.Write("pl.lg", Lines({"[General]", "Locale=pl", "[Context:Files]", "Open=Stary",
                                                        "Keep=Zostaje"}));
  const ToolRun run = RunTool({"merge-ts", ts, "--into", file});
  ASSERT_EQ(run.status, 0) << run.err;
  // The four are "Open" and the three plural forms. "Close" is unfinished and "Keep" is empty, so
  // neither counts.
  EXPECT_NE(run.out.find("4 translations taken"), std::string::npos) << run.out;
  // A finished translation replaces the old one, so "Stary" becomes "Otwórz", but an empty one
  // never clears what the file has, so "Zostaje" stays. "Close" is added without its unfinished
  // text. Qt's three forms fill [one], [few] and [many]; [other], for which Qt has no Polish form,
  // is added empty.
  EXPECT_EQ(folder.Read("pl.lg"),
            Lines({"[General]", "Locale=pl", "[Context:Files]", "Open=Otwórz", "Keep=Zostaje", "Close=",
                   "%n file(s)[one]=%n plik", "%n file(s)[few]=%n pliki", "%n file(s)[many]=%n plików",
                   "%n file(s)[other]="}));
  // An unfinished translation only when asked for.
  ASSERT_EQ(RunTool({"merge-ts", ts, "--into", file, "--include-fuzzy"}).status, 0);
  EXPECT_NE(folder.Read("pl.lg").find("Close=Zamknij?\r\n"), std::string::npos);
}

// The path is a full circle: language file to TS by write-ts, lupdate over that TS, an edit as
// made in Qt Linguist, and merge-ts back into the same language file. Form1 is there to show that
// a window section takes no part in it.
TEST(TsMergeTest, WriteTsGivesLupdatesFormBackAndMergeTakesItAgain) {
  ScratchFolder folder;
  const std::string file =
      folder.Write("de.lg", Lines({"[General]", "Title=Deutsch", "Locale=de", "Escapes=1", "[Context:MainWindow]",
                                   "Open|verb=Öffnen", "Two\\nlines=Zwei\\nZeilen", "Untranslated=",
                                   "%n file(s)[one]=%n Datei", "%n file(s)[other]=%n Dateien", "[Form1]",
                                   "Button1.Caption=Nicht im TS"}));
  const ToolRun written = RunTool({"write-ts", file, "-o", folder.File("de.ts")});
  ASSERT_EQ(written.status, 0) << written.err;
  const std::string ts = folder.Read("de.ts");
  EXPECT_NE(ts.find("<TS version=\"2.1\" language=\"de\">"), std::string::npos) << ts;
  // The key "Open|verb" is split at the bar: the part before it is the source, the part after it
  // the disambiguation, which a TS holds in its comment element. Without the split lupdate could
  // not match it to tr("Open", "verb").
  EXPECT_NE(ts.find("<source>Open</source>\n      <comment>verb</comment>\n      <translation>Öffnen</translation>"),
            std::string::npos)
      << ts;
  // The two keys of the plural text become one message, their variants dropped from the source and
  // their texts set in Qt's order: [one] first, then [other].
  EXPECT_NE(ts.find("<message numerus=\"yes\">\n      <source>%n file(s)</source>\n      <translation>\n"
                    "        <numerusform>%n Datei</numerusform>\n        <numerusform>%n Dateien</numerusform>"),
            std::string::npos)
      << ts;
  EXPECT_EQ(ts.find("Button1"), std::string::npos);  // window sections are no tr() texts
  // lupdate takes the file as its own: it keeps every translation and adds
  // what the program has new.
  const std::string program = folder.Write("program.cpp", R"cpp(#include <QObject>
class MainWindow : public QObject {
  Q_OBJECT
  void f(int n) { tr("Open", "verb"); tr("Two\nlines"); tr("Untranslated"); tr("%n file(s)", nullptr, n); }
};
class Dialog : public QObject {
  Q_OBJECT
  void f() { tr("New"); }
};
)cpp");
  // Unlike Lupdate(), this runs on a TS that exists already and names no target language, since
  // the TS says "de" itself. The program has all four MainWindow texts of the file and adds "New"
  // in a second context.
  const std::string command = std::string(ORVO_LUPDATE) + " -silent " + program + " -ts " + folder.File("de.ts");
  ASSERT_EQ(std::system(command.c_str()), 0);
  // A translator finishes a text in Qt Linguist; the merge takes it back.
  std::string edited = folder.Read("de.ts");
  // Several messages can have an empty unfinished translation, so the search begins at the source
  // wanted and takes the first one after it. Were the source absent, at would be npos, the second
  // find would give npos too, and the assertion would stop the test before replace() could throw.
  const std::size_t at = edited.find("<source>Untranslated</source>");
  const std::string unfinished = "<translation type=\"unfinished\"></translation>";
  const std::size_t translation = edited.find(unfinished, at);
  ASSERT_NE(translation, std::string::npos) << edited;
  // The new element has no type="unfinished", which is why the merge below takes the text without
  // --include-fuzzy.
  edited.replace(translation, unfinished.size(), "<translation>Unübersetzt</translation>");
  folder.Write("de.ts", edited);
  const ToolRun merged = RunTool({"merge-ts", folder.File("de.ts"), "--into", file});
  ASSERT_EQ(merged.status, 0) << merged.err;
  const std::string after = folder.Read("de.lg");
  EXPECT_NE(after.find("Open|verb=Öffnen\r\n"), std::string::npos) << after;
  EXPECT_NE(after.find("Two\\nlines=Zwei\\nZeilen\r\n"), std::string::npos) << after;
  EXPECT_NE(after.find("%n file(s)[one]=%n Datei\r\n"), std::string::npos) << after;
  EXPECT_NE(after.find("Untranslated=Unübersetzt\r\n"), std::string::npos) << after;
  // A context new to the file gets a section of its own, its key left empty for the translator.
  EXPECT_NE(after.find("[Context:Dialog]\r\nNew=\r\n"), std::string::npos) << after;
  // Button1.Caption is absent from the TS, yet it is neither retired nor moved: being gone from
  // the program counts only for keys of tr() texts.
  EXPECT_NE(after.find("Button1.Caption=Nicht im TS"), std::string::npos) << after;
}

// A language file of windows and tr() texts: merge-ts looks only at its
// [Context:...] sections; the window sections stay as they are, where they
// are. A key the TS gives twice (keys ignore the case of A-Z) keeps its
// first translation.
TEST(TsMergeTest, LeavesWindowSectionsAloneAndTakesTheFirstOfAKeyGivenTwice) {
  ScratchFolder folder;
  const std::string ts = folder.Write(
      "de.ts",
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de\">\n"
      "<context><name>MainWindow</name>\n"
      "<message><source>Open</source><translation>Öffnen</translation></message>\n"
      "<message><source>Save</source><translation>Speichern</translation></message>\n"
      "<message><source>SAVE</source><translation>SICHERN</translation></message>\n"
      "</context>\n</TS>\n");
  // The window sections stand before the context section and have no counterpart in the TS, so a
  // merge that retired or reordered them would change the exact text compared below. "Open=Alt" is
  // there to be replaced.
  const std::string file = folder.Write(
      "de.lg", Lines({"[General]", "Title=Deutsch", "Locale=de", "[Form1]", "Button1.Caption=Speichern",
                      "Label1.Caption=Name:", "[Strings]", "Greeting=Hallo", "[Context:MainWindow]", "Open=Alt"}));
  const ToolRun run = RunTool({"merge-ts", ts, "--into", file});
  ASSERT_EQ(run.status, 0) << run.err;
  // "Save" and "SAVE" are one key, so a single line is added, with the first spelling and
  // "Speichern"; the later "SICHERN" is dropped without failing the merge.
  EXPECT_EQ(folder.Read("de.lg"),
            Lines({"[General]", "Title=Deutsch", "Locale=de", "[Form1]", "Button1.Caption=Speichern",
                   "Label1.Caption=Name:", "[Strings]", "Greeting=Hallo", "[Context:MainWindow]", "Open=Öffnen",
                   "Save=Speichern"}));
}

// Texts by id (qtTrId, QML's qsTrId) are those of the empty context: [Ids],
// keyed by the id, whatever //% text the program gives them.
TEST(TsMergeTest, TextsByIdGoToTheIdsSectionAndBackToLupdate) {
  // The three ids cover a text with a source, a plural with a source and an id with none. The same
  // German TS is merged first into a German file and then into an English one.
  ScratchFolder folder;
  const std::string file = folder.File("de.lg");
  const std::string program = R"cpp(#include <QtGlobal>
void texts(int n) {
  //% "Welcome"
  qtTrId("greeting-id");
  //% "%n file(s)"
  qtTrId("files-id", n);
  qtTrId("bare-id");
}
)cpp";
  ASSERT_EQ(RunTool({"merge-ts", Lupdate(folder, program, "de.ts", "de"), "--into", file}).status, 0);
  // The program's texts "Welcome" and "%n file(s)" are not put into the German file, where they
  // would pass for translations. The id called with a count gets one key for each German plural
  // variant.
  EXPECT_EQ(folder.Read("de.lg"), Lines({"[General]", "Title=Deutsch", "Locale=de", "FontName=",
                                         "FontCharset=DEFAULT_CHARSET", "[Ids]", "greeting-id=", "files-id[one]=",
                                         "files-id[other]=", "bare-id="}));
  // A file in the program's own language takes the program's texts for ids
  // new to it; a text it has already stays.
  const std::string english = folder.File("en.lg");
  folder.Write("en.lg", Lines({"[General]", "Locale=en", "[Ids]", "bare-id=Plain"}));
  ASSERT_EQ(RunTool({"merge-ts", folder.File("de.ts"), "--into", english}).status, 0);
  // The same TS that left the German keys empty fills the English ones. The plural's single source
  // goes to both variants, "Plain" stays, and the new ids come after the one already there.
  EXPECT_EQ(folder.Read("en.lg"), Lines({"[General]", "Locale=en", "[Ids]", "bare-id=Plain", "greeting-id=Welcome",
                                         "files-id[one]=%n file(s)", "files-id[other]=%n file(s)"}));
  // Translations are put in by hand here, replacing the file merge-ts made, so that write-ts has
  // something to carry. "bare-id" stays empty.
  folder.Write("de.lg", Lines({"[General]", "Locale=de", "[Ids]", "greeting-id=Willkommen", "files-id[one]=%n Datei",
                               "files-id[other]=%n Dateien", "bare-id="}));
  ASSERT_EQ(RunTool({"write-ts", file, "-o", folder.File("back.ts")}).status, 0);
  // lupdate knows the messages by their ids and keeps their translations,
  // marked unfinished: the file holds no //% text, so the TS's source is
  // the id, which lupdate sees changed.
  const std::string command = std::string(ORVO_LUPDATE) + " -silent " + folder.File("program.cpp") + " -ts " +
                              folder.File("back.ts");
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string ts = folder.Read("back.ts");
  EXPECT_NE(ts.find("<message id=\"greeting-id\">"), std::string::npos) << ts;
  EXPECT_NE(ts.find(">Willkommen</translation>"), std::string::npos) << ts;
  EXPECT_NE(ts.find("<numerusform>%n Datei</numerusform>"), std::string::npos) << ts;
  // As lupdate has marked the translations unfinished, --include-fuzzy is needed for the merge to
  // consider them at all.
  ASSERT_EQ(RunTool({"merge-ts", folder.File("back.ts"), "--into", file, "--include-fuzzy"}).status, 0);
  const std::string after = folder.Read("de.lg");
  EXPECT_NE(after.find("[Ids]\r\ngreeting-id=Willkommen\r\nfiles-id[one]=%n Datei\r\nfiles-id[other]=%n Dateien\r\n"),
            std::string::npos)
      << after;
}

// Each case is run twice, into a file that exists and into one that does not. Both runs must end
// with status 2, the first leaving its file byte for byte as it was, the second creating none.
TEST(TsMergeTest, BadInputIsRefusedWithFileAndLineAndNothingIsWritten) {
  const struct {
    const char* name;
    // The entities case is refused for the declarations inside its DOCTYPE; the bare <!DOCTYPE TS>
    // of the other tests is accepted.
    const char* ts;
    const char* message;
  } cases[] = {
      {"entities", "<?xml version=\"1.0\"?>\n<!DOCTYPE TS [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>\n"
                   "<TS><context><name>C</name><message><source>&b;</source></message></context></TS>\n",
       "document type declarations are refused"},
      {"a context no section can hold",
       "<TS version=\"2.1\">\n<context><name>Main]Window</name>\n<message><source>Open</source></message>\n"
       "</context></TS>\n",
       ":3: the context \"Main]Window\" can have no section"},
      {"a context of blanks", "<TS><context><name> </name><message><source>Open</source></message></context></TS>",
       "can have no section"},
      {"no source", "<TS><context><name>C</name>\n<message><source></source></message></context></TS>",
       ":2: a message without a source text"},
      {"translated numerus forms Qt does not give the language",
       "<TS language=\"de\"><context><name>C</name>\n<message numerus=\"yes\"><source>%n file(s)</source>"
       "<translation><numerusform>a</numerusform><numerusform>b</numerusform><numerusform>c</numerusform>"
       "</translation></message></context></TS>",
       ":2: 3 translated numerus forms, where Qt gives the language 2"},
      {"broken XML", "<TS><context><name>C</name>\n<message><source>Open</context></TS>", ":2:"},
      {"no TS", "<html/>", "not a TS file"},
  };
  for (const auto& c : cases) {
    // A new folder for each case, so that a new.lg written by one case could not be mistaken for
    // the next one's.
    ScratchFolder folder;
    const std::string ts = folder.Write("in.ts", c.ts);
    // The file already has the context C and the text "Open" that most of the cases name, so a
    // merge that wrote before it had read the whole TS would show here.
    const std::string existing = folder.Write("de.lg", Lines({"[General]", "Locale=de", "[Context:C]", "Open=Öffnen"}));
    const ToolRun run = RunTool({"merge-ts", ts, "--into", existing});
    EXPECT_EQ(run.status, 2) << c.name;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
    EXPECT_EQ(folder.Read("de.lg"), Lines({"[General]", "Locale=de", "[Context:C]", "Open=Öffnen"})) << c.name;
    EXPECT_EQ(RunTool({"merge-ts", ts, "--into", folder.File("new.lg")}).status, 2) << c.name;
    EXPECT_FALSE(std::filesystem::exists(folder.File("new.lg"))) << c.name;
  }
}

// A million messages: read and merged in time and memory that grow with
// the file. Run by scripts/stress.sh, which reports both.
TEST(StressTsMerge, AMillionMessagesOfLupdatesForm) {
  // Without the variable the test is skipped, so ordinary runs don't pay for a TS of a million
  // messages.
  if (!std::getenv("ORVO_STRESS")) GTEST_SKIP() << "set ORVO_STRESS=1 (scripts/stress.sh) to run";
  ScratchFolder folder;
  std::string ts = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de\">\n";
  // 1000 contexts of 1000 messages each. The same thousand sources recur in every context, so a
  // key is unique only within its section, and a merge that looked keys up by source alone would
  // not count a million added.
  for (int context = 0; context < 1000; ++context) {
    ts += "<context><name>Context" + std::to_string(context) + "</name>\n";
    for (int message = 0; message < 1000; ++message) {
      ts += "<message><source>Text " + std::to_string(message) + "</source><translation>Text " +
            std::to_string(message) + " übersetzt</translation></message>\n";
    }
    ts += "</context>\n";
  }
  ts += "</TS>\n";
  const std::string file = folder.File("de.lg");
  const ToolRun run = RunTool({"merge-ts", folder.Write("big.ts", ts), "--into", file});
  ASSERT_EQ(run.status, 0) << run.err;
  // The file is new, so every key is added, and every translation is finished, so every one is
  // taken. Only these counts are asserted; the test sets no limit on time or memory.
  EXPECT_NE(run.out.find("1000000 added"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("1000000 translations taken"), std::string::npos) << run.out;
}

}  // namespace
