// lgtool export, import and convert as a translator runs them: what they
// print, their exit status, and which files they write.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "lgtool_test_support.h"

namespace {

// Checks export, import and convert by exit status, by fragments of their messages and by the
// files left in a scratch folder. Each test starts from a newly written reference and German file.
// The tests run a command into a separate output or make it fail, then confirm that the source
// kept its bytes; some go on to rewrite the source in place, so those runs come last.
const std::string kReference = Lines({"[General]", "Title=English", "[Strings]", "Message=Hello", "[Form1]",
                                      "Button1.Caption=&Save", "Label1.Caption=Name"});
// Holds three cases for the commands: an empty translation (Message), a real one (Button1) and one
// equal to the reference text (Label1).
const std::string kGerman = Lines({"[General]", "Title=Deutsch", "FontCharset=ANSI_CHARSET", "[Strings]",
                                   "Message=", "[Form1]", "Button1.Caption=&Speichern", "Label1.Caption=Name"});

// UTF-16LE bytes with their byte-order mark.
std::string Utf16LE(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t unit : text) {
    // Low byte first: U+4F60 becomes 60 4F. Working on code units lets surrogate pairs through as
    // two units.
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

class InterchangeCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    reference = folder.Write("en.lg", kReference);
    german = folder.Write("de.lg", kGerman);
  }
  ScratchFolder folder;
  std::string reference, german;
};

TEST_F(InterchangeCommands, ExportWritesToStandardOutputOrTheOutputFile) {
  for (const char* format : {"po", "xliff", "ts"}) {
    SCOPED_TRACE(format);
    const ToolRun printed = RunTool({"export", german, "--reference", reference, "--format", format});
    EXPECT_EQ(printed.status, 0) << printed.err;
    EXPECT_NE(printed.out.find("Speichern"), std::string::npos);
    const std::string out = folder.File(std::string("de.") + format);
    const ToolRun written = RunTool({"export", german, "-r", reference, "-f", format, "-o", out});
    EXPECT_EQ(written.status, 0) << written.err;
    // The printed export serves as the expected content, so both ways out must give the same
    // bytes.
    EXPECT_EQ(folder.Read(std::string("de.") + format), printed.out);
  }
}

// "pot", which the format table takes, is a PO template: the texts to
// translate without their translations.
TEST_F(InterchangeCommands, ExportAsPotWritesATemplate) {
  const ToolRun run = RunTool({"export", german, "-r", reference, "-f", "pot"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The German file does have "&Speichern" for this key, so the empty msgstr shows that the
  // template drops existing translations.
  EXPECT_NE(run.out.find("msgctxt \"Form1|Button1.Caption\"\nmsgid \"&Save\"\nmsgstr \"\"\n"), std::string::npos)
      << run.out;
  EXPECT_EQ(run.out.find("Speichern"), std::string::npos);
}

TEST_F(InterchangeCommands, ExportMisuseFailsWithStatusTwo) {
  // Three kinds of misuse share status 2: a format that isn't known, a missing reference option
  // and an input that doesn't exist. The last must also name the file.
  EXPECT_EQ(RunTool({"export", german, "-r", reference, "-f", "csv"}).status, 2);
  EXPECT_EQ(RunTool({"export", german, "-f", "po"}).status, 2);
  const ToolRun missing = RunTool({"export", folder.File("none.lg"), "-r", reference, "-f", "po"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("none.lg"), std::string::npos);
}

TEST_F(InterchangeCommands, ImportReportsCountsNotesAndStatus) {
  // One entry for each outcome: a translation to write, a fuzzy one to leave out, and one whose
  // key the language file lacks.
  const std::string po = folder.Write(
      "de.po",
      "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
      "msgctxt \"Strings|Message\"\nmsgid \"Hello\"\nmsgstr \"Hallo\"\n\n"                      // line 4
      "#, fuzzy\nmsgctxt \"Form1|Label1.Caption\"\nmsgid \"Name\"\nmsgstr \"Vorname\"\n\n"   // line 9
      "msgctxt \"Form1|Button2.Caption\"\nmsgid \"x\"\nmsgstr \"Neu\"\n");                    // line 13
  // Into a copy: the file itself stays; the stranger is reported.
  ToolRun run = RunTool({"import", po, "--into", german, "-o", folder.File("out.lg")});
  // Status 1 although the import was carried out, because there was something to warn about.
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.out.find(po + ":13: warning: [Form1] Button2.Caption: the language file has no such entry"),
            std::string::npos)
      << run.out;
  // Message is the one written and Label1 the fuzzy one; the unknown Button2 appears in none of
  // the four counts.
  EXPECT_NE(run.out.find("1 written, 0 unchanged, 0 untranslated, 1 fuzzy left out"), std::string::npos) << run.out;
  EXPECT_EQ(folder.Read("de.lg"), kGerman);
  EXPECT_NE(folder.Read("out.lg").find("Message=Hallo\r\n"), std::string::npos);
  EXPECT_EQ(folder.Read("out.lg").find("Button2"), std::string::npos);

  run = RunTool({"import", po, "--into", german, "--include-fuzzy"});
  // de.lg hasn't been touched by the first run, so Message is written again and Label1 joins it,
  // which makes 2.
  EXPECT_NE(run.out.find("2 written"), std::string::npos) << run.out;
  EXPECT_NE(folder.Read("de.lg").find("Label1.Caption=Vorname\r\n"), std::string::npos);
}

TEST_F(InterchangeCommands, MalformedImportFailsWithLineAndWritesNothing) {
  const std::string po = folder.Write("bad.po", "msgctxt \"Strings|Message\"\nmsgid \"Hello\"\nmsgstr \"Hal\n");
  const ToolRun run = RunTool({"import", po, "--into", german, "-o", folder.File("out.lg")});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find(po + ":3: string without its closing quote"), std::string::npos) << run.err;
  EXPECT_EQ(folder.Read("de.lg"), kGerman);
  // The first two lines of the PO file are well formed, yet no output may appear: the error must
  // stop the import before anything is left on disk.
  EXPECT_FALSE(std::filesystem::exists(folder.File("out.lg")));
}

// A save that fails (a code page file cannot hold the translation) leaves
// the file as it was and removes the copy the import made.
TEST_F(InterchangeCommands, AnImportTheFileCannotHoldWritesNothingAndLeavesNoCopy) {
  // The literal is split before "e" because a hex escape takes in as many hex digits as follow:
  // "\xDFe" would be read as one number. The bytes spell "Grüße" in CP1252.
  const std::string bytes = Lines({"[General]", "FontCharset=ANSI_CHARSET", "[Strings]", "Message=Gr\xFC\xDF" "e"});
  const std::string file = folder.Write("cp1252.lg", bytes);
  const std::string po = folder.Write("zh.po", "msgctxt \"Strings|Message\"\nmsgid \"Hello\"\nmsgstr \"你好\"\n");
  const ToolRun run = RunTool({"import", po, "--into", file, "-o", folder.File("out.lg")});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("CP1252 cannot hold"), std::string::npos) << run.err;
  EXPECT_EQ(folder.Read("cp1252.lg"), bytes);
  EXPECT_FALSE(std::filesystem::exists(folder.File("out.lg")));
}

TEST_F(InterchangeCommands, ConvertRewritesLegacyFilesAsUtf8) {
  // FontCharset keeps its GB2312 value after the conversion; the encoding of the bytes changes,
  // not the entries.
  const std::string utf8 = Lines({"[General]", "FontCharset=GB2312_CHARSET", "[Strings]", "Message=你好"});
  // The same text in two encodings, so both rows must convert to the identical UTF-8 file. C4 E3
  // BA C3 is 你好 in GBK.
  const struct {
    const char* name;
    std::string bytes;
    std::string says;
  } cases[] = {
      {"gbk.lg", Lines({"[General]", "FontCharset=GB2312_CHARSET", "[Strings]", "Message=\xC4\xE3\xBA\xC3"}),
       "CP936 -> UTF-8"},
      {"utf16.lg", Utf16LE(u"[General]\r\nFontCharset=GB2312_CHARSET\r\n[Strings]\r\nMessage=你好\r\n"),
       "UTF-16LE -> UTF-8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = folder.Write(c.name, c.bytes);
    // The three runs build on one another: the first writes elsewhere and must leave the source
    // alone, the second rewrites the source, and the third finds it converted.
    ToolRun run = RunTool({"convert", file, "--to", "utf-8", "-o", folder.File("out.lg")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(c.says), std::string::npos) << run.out;
    EXPECT_EQ(folder.Read("out.lg"), utf8);
    // Has to be checked before the next run, which replaces these bytes.
    EXPECT_EQ(folder.Read(c.name), c.bytes);
    run = RunTool({"convert", file, "--to", "utf-8"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(folder.Read(c.name), utf8);
    run = RunTool({"convert", file, "--to", "utf-8"});
    EXPECT_NE(run.out.find("UTF-8 already"), std::string::npos);
  }
}

TEST_F(InterchangeCommands, ConvertRefusesBytesTheCodePageDoesNotDefine) {
  // CP1252 assigns no character to byte 81, so the text can't be converted without inventing
  // something.
  const std::string bytes = Lines({"[General]", "FontCharset=ANSI_CHARSET", "[Strings]", "Message=a\x81"});
  const std::string file = folder.Write("bad.lg", bytes);
  const ToolRun run = RunTool({"convert", file, "--to", "utf-8"});
  EXPECT_EQ(run.status, 2);
  // The Message line is the fourth of the file, and the error points to it by number.
  EXPECT_NE(run.err.find(file + ":4: bytes that are no text in CP1252"), std::string::npos) << run.err;
  EXPECT_EQ(folder.Read("bad.lg"), bytes);
  EXPECT_EQ(RunTool({"convert", file, "--to", "latin1"}).status, 2);
}

}  // namespace
