// Export then import: an unchanged tool file leaves the language file
// byte-identical, in whatever encoding it is; a translated one carries every
// text and the header across.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "interchange_fixture.h"
#include "inifiles.h"
#include "shell_run.h"

namespace {

constexpr InterchangeFormat kFormats[] = {InterchangeFormat::Po, InterchangeFormat::Xliff, InterchangeFormat::Ts};

class RoundTrip : public ::testing::TestWithParam<InterchangeFormat> {
 protected:
  TempFolder folder;
};

TEST_P(RoundTrip, UnchangedExportImportsToTheSameBytes) {
  // The shipped files, a GBK file and a UTF-16 one, made by iconv.
  const std::string chinese = TempFolder::ReadFile(ShippedFile("简体中文.lg"));
  folder.WriteBytes("utf8.lg", chinese);
  ASSERT_EQ(RunShell("iconv -f UTF-8 -t GBK " + ShellWord(folder.File("utf8.lg")) + " > " +
                    ShellWord(folder.File("gbk.lg")))
                .status,
            0);
  const ShellRun utf16 = RunShell("iconv -f UTF-8 -t UTF-16LE " + ShellWord(folder.File("utf8.lg")));
  ASSERT_EQ(utf16.status, 0);
  folder.WriteBytes("utf16.lg", "\xFF\xFE" + utf16.output);
  for (const char* name : {"utf8.lg", "gbk.lg", "utf16.lg"}) {
    SCOPED_TRACE(name);
    const std::string before = folder.Read(name);
    const std::string exported = ExportFile(folder, folder.File(name), ShippedFile("English.lg"), GetParam());
    const ImportResult result = ImportFile(exported, folder.File(name));
    EXPECT_EQ(result.written, 0);
    EXPECT_TRUE(result.notes.empty()) << result.notes.front().message;
    EXPECT_EQ(folder.Read(name), before);
  }
}

TEST_P(RoundTrip, TranslationsAndHeaderReachAnotherLanguageFile) {
  // English.lg has the same keys: importing the Chinese texts into it must
  // give the Chinese file byte for byte (and English's "one" variant).
  const std::string exported = ExportFile(folder, ShippedFile("简体中文.lg"), ShippedFile("English.lg"), GetParam());
  const std::string english = folder.WriteBytes("English.lg", TempFolder::ReadFile(ShippedFile("English.lg")));
  const ImportResult result = ImportFile(exported, english);
  EXPECT_GT(result.written, 20);
  EXPECT_EQ(folder.Read("English.lg"), ChineseOverEnglish());
}

TEST_P(RoundTrip, EditedTranslationsFuzzyAndLocaleImportAsMarked) {
  const std::string file = folder.Write("de.lg", {"[General]", "Title=Deutsch", "Locale=de_DE", "[Strings]",
                                                  "Message=", "[Form1]", "Button1.Caption=Alt", "Label1.Caption=Alt"});
  const std::string ref = folder.Write("en.lg", {"[General]", "Locale=en", "[Strings]", "Message=Hello", "[Form1]",
                                                 "Button1.Caption=&Save", "Label1.Caption=Label"});
  Catalog catalog = CatalogOfLanguageFile(file, ref);
  ASSERT_EQ(catalog.units.size(), 3u);
  EXPECT_EQ(catalog.sourceLocale, "en");
  EXPECT_EQ(catalog.units[1].source, "&Save");
  catalog.units[0].target = "Hallo \"Welt\" \\ <&>";
  catalog.units[1].target = "&Speichern";
  catalog.units[2].target = "Beschriftung";
  catalog.units[2].state = LanguageFile::UnitState::NeedsReview;
  catalog.header[1].second = "de_AT";
  const std::string translated =
      folder.WriteBytes(std::string("de.") + ExtensionOf(GetParam()), WriteCatalog(catalog, GetParam(), file));

  ImportResult result = ImportFile(translated, file);
  EXPECT_EQ(result.written, 3);
  EXPECT_EQ(result.fuzzySkipped, 1);
  TIniFile after(file);
  EXPECT_EQ(after.ReadString("Strings", "Message", ""), "Hallo \"Welt\" \\ <&>");
  EXPECT_EQ(after.ReadString("Form1", "Button1.Caption", ""), "&Speichern");
  EXPECT_EQ(after.ReadString("Form1", "Label1.Caption", ""), "Alt");
  EXPECT_EQ(after.ReadString("General", "Locale", ""), "de_AT");
  EXPECT_EQ(after.ReadString("General", "Title", ""), "Deutsch");

  result = ImportFile(translated, file, /*includeFuzzy=*/true);
  EXPECT_EQ(result.written, 1);
  EXPECT_EQ(TIniFile(file).ReadString("Form1", "Label1.Caption", ""), "Beschriftung");
}

// Tools leave header fields empty ("Language: " in a file made from a
// template): an empty value is no header, and the file keeps its own.
TEST_P(RoundTrip, EmptyHeaderValuesLeaveTheFilesHeader) {
  const std::string file =
      folder.Write("de.lg", {"[General]", "Title=Deutsch", "Locale=de", "[Form1]", "Button1.Caption=Alt"});
  const std::string before = folder.Read("de.lg");
  Catalog catalog;
  catalog.header = {{"Title", ""}, {"Locale", ""}};
  catalog.units = {{"Form1", "Button1.Caption", "Old", "Alt", LanguageFile::UnitState::Finished, {}, 0, "", {}}};
  const std::string translated =
      folder.WriteBytes(std::string("de.") + ExtensionOf(GetParam()), WriteCatalog(catalog, GetParam(), file));
  const ImportResult result = ImportFile(translated, file);
  EXPECT_EQ(result.written, 0);
  EXPECT_EQ(folder.Read("de.lg"), before);
}

// A text with line breaks is stored on one line; importing it again finds
// it there and changes nothing.
TEST_P(RoundTrip, ATextWithLineBreaksImportedAgainIsUnchanged) {
  const std::string file = folder.Write("de.lg", {"[General]", "Title=Deutsch", "[Form1]", "Label1.Caption=Alt"});
  Catalog catalog;
  catalog.units = {{"Form1", "Label1.Caption", "Old", "Zwei\nZeilen", LanguageFile::UnitState::Finished, {}, 0, "", {}}};
  const std::string translated =
      folder.WriteBytes(std::string("de.") + ExtensionOf(GetParam()), WriteCatalog(catalog, GetParam(), file));
  EXPECT_EQ(ImportFile(translated, file).written, 1);
  const std::string once = folder.Read("de.lg");
  const ImportResult again = ImportFile(translated, file);
  EXPECT_EQ(again.written, 0);
  EXPECT_EQ(again.unchanged, 1);
  EXPECT_EQ(folder.Read("de.lg"), once);
}

INSTANTIATE_TEST_SUITE_P(Formats, RoundTrip, ::testing::ValuesIn(kFormats),
                         [](const auto& info) { return std::string(FormatLabel(info.param)); });

}  // namespace

namespace {

// A CR in a text is never written as it is: XML readers turn a literal
// CR LF into LF (found by fuzz_xml_reader), and line-based tools split a PO
// string at it. XML writes a reference, PO the escape \r.
TEST(TextRoundTrip, CarriageReturnsInTextsSurviveWritingAndReading) {
  for (const InterchangeFormat format : kFormats) {
    SCOPED_TRACE(FormatLabel(format));
    Catalog catalog;
    catalog.header = {{"Title", "a\rb"}};
    catalog.units = {{"Form1", "A.Caption", "x\r\ny", "甲\r\n乙\r", LanguageFile::UnitState::Finished, {}, 0, "", {}}};
    const std::string written = WriteCatalog(catalog, format, "a.lg");
    EXPECT_EQ(written.find('\r'), std::string::npos);
    const Catalog back = ReadCatalog(written, format, "a");
    ASSERT_EQ(back.units.size(), 1u);
    EXPECT_EQ(back.units[0].source, "x\r\ny");
    EXPECT_EQ(back.units[0].target, "甲\r\n乙\r");
    EXPECT_EQ(back.HeaderValue("Title"), "a\rb");
  }
}

// A translator's comment reads back as written in every format, whatever
// its empty lines (the PO writer once dropped an empty last line).
TEST(TextRoundTrip, TranslatorsCommentsKeepTheirEmptyLines) {
  const char* const comments[] = {"one line", "its last line empty\n", "\nits first line empty",
                                  "two\n\nparts", "ends in two\n\n", "  indented\n\ttabbed  "};
  for (const InterchangeFormat format : kFormats) {
    for (const char* comment : comments) {
      SCOPED_TRACE(std::string(FormatLabel(format)) + ": " + comment);
      Catalog catalog;
      catalog.units = {{"Form1", "A.Caption", "a", "b", LanguageFile::UnitState::Finished, comment, 0, "", {}}};
      const Catalog back = ReadCatalog(WriteCatalog(catalog, format, "a.lg"), format, "a");
      ASSERT_EQ(back.units.size(), 1u);
      EXPECT_EQ(back.units[0].comment, comment);
    }
  }
}

}  // namespace

namespace {

// Found by fuzz_xml_reader: a TS message without an id whose comment read
// "Form1|Form1|" was taken, as the key "Form1|" once its context prefix was
// dropped, but the file the writer made of it was refused. A message
// without an id is a tr() text now, its comment the disambiguation,
// whatever that holds.
TEST(XmlRoundTrip, KeysThatLookLikeContextsReadBackAsWritten) {
  const char* const comments[] = {"Form1|Form1|", "Form1|Form1|Form1|x.Caption", "Form1|a|b", "Button1.Caption"};
  for (const char* comment : comments) {
    SCOPED_TRACE(comment);
    const std::string ts = std::string("<?xml version=\"1.0\"?>\n<TS version=\"2.1\"><context><name>Form1</name>") +
                           "<message><source>s</source><comment>" + comment +
                           "</comment><translation>t</translation></message></context></TS>\n";
    const Catalog read = ReadCatalog(ts, InterchangeFormat::Ts, "in.ts");
    ASSERT_EQ(read.units.size(), 1u);
    for (const InterchangeFormat format : {InterchangeFormat::Ts, InterchangeFormat::Xliff, InterchangeFormat::Po}) {
      const Catalog back = ReadCatalog(WriteCatalog(read, format, "a.lg"), format, "written");
      ASSERT_EQ(back.units.size(), 1u) << FormatLabel(format);
      EXPECT_EQ(read.units[0].section, "Context:Form1");
      EXPECT_EQ(back.units[0].section, read.units[0].section) << FormatLabel(format);
      EXPECT_EQ(back.units[0].key, read.units[0].key) << FormatLabel(format);
    }
  }
}

}  // namespace
