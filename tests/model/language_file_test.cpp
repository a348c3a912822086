// The language-file model over the INI layer: the kinds of section and
// which entries are texts for translators, the header's rules, the code
// page a file names, and values with escapes, including a file upgraded to
// them when a text needs them.
#include "LanguageFileRules.h"

#include <gtest/gtest.h>

#include <string>

#include "inifiles.h"
#include "test_files.h"

namespace LF = LanguageFile;

namespace {

// Section names compare without regard to case, and a prefix counts only with its colon:
// "Contexts" has none, so it is an ordinary window section. The "Obsolete:" prefix decides before
// anything behind it, which is why "Obsolete:Context:Main" is Retired and not Context.
TEST(SectionKinds, ByNameAndWhatTheyHold) {
  const struct {
    const char* section;
    LF::SectionKind kind;
  } cases[] = {
      {"General", LF::SectionKind::Header},          {"GENERAL", LF::SectionKind::Header},
      {"Strings", LF::SectionKind::FreeStrings},     {"Form1", LF::SectionKind::Window},
      {"Context:MainWindow", LF::SectionKind::Context}, {"context:MainWindow", LF::SectionKind::Context},
      {"Contexts", LF::SectionKind::Window},         {"Obsolete:Form1", LF::SectionKind::Retired},
      {"Obsolete:Context:Main", LF::SectionKind::Retired}, {"Ids", LF::SectionKind::Context},
      {"IDS", LF::SectionKind::Context},             {"Obsolete:Ids", LF::SectionKind::Retired},
  };
  for (const auto& c : cases) EXPECT_EQ(LF::SectionKindOf(c.section), c.kind) << c.section;

  // Retiring puts the prefix before the whole name, so the kind of the live section survives and
  // can be recovered. For a section that is not retired, LiveSectionOf answers with an empty
  // string.
  EXPECT_EQ(LF::RetiredSectionFor("Context:Main"), "Obsolete:Context:Main");
  EXPECT_EQ(LF::LiveSectionOf("Obsolete:Context:Main"), "Context:Main");
  EXPECT_EQ(LF::LiveSectionOf("Form1"), "");
  EXPECT_EQ(LF::ContextOf(LF::ContextSectionFor("MainWindow")), "MainWindow");
  // A prefix with nothing behind it is refused. The empty context therefore needs a name of its
  // own, "Ids", instead of "Context:".
  EXPECT_NE(LF::SectionNameProblem("Context:"), "");
  EXPECT_NE(LF::SectionNameProblem("Obsolete:"), "");
  EXPECT_EQ(LF::SectionNameProblem("Context:Main"), "");
  // Texts by id (qsTrId) are those of the empty context.
  EXPECT_EQ(LF::ContextSectionFor(""), "Ids");
  EXPECT_EQ(LF::ContextOf("Ids"), "");
  EXPECT_EQ(LF::SectionNameProblem("Ids"), "");
  // Under "Context:" the key itself is the text to translate; under "Ids" and in window sections
  // it only identifies an entry.
  EXPECT_TRUE(LF::KeysAreSourceTexts("Context:Main"));
  EXPECT_FALSE(LF::KeysAreSourceTexts("Ids"));
  EXPECT_FALSE(LF::KeysAreSourceTexts("MainWindow"));

  // Texts for translators: live entries only, never the placeholder.
  EXPECT_TRUE(LF::IsTranslationUnit("Form1", "Button1.Caption"));
  EXPECT_TRUE(LF::IsTranslationUnit("Strings", "Message"));
  EXPECT_TRUE(LF::IsTranslationUnit("Context:Main", "Open"));
  // The placeholder key "string" is matched without regard to case, but only in the free strings
  // section; under Form1 the same key is an ordinary one.
  EXPECT_FALSE(LF::IsTranslationUnit("strings", "STRING"));
  EXPECT_FALSE(LF::IsTranslationUnit("Obsolete:Form1", "Button1.Caption"));
  EXPECT_FALSE(LF::IsTranslationUnit("General", "Title"));
  EXPECT_TRUE(LF::IsPlaceholderEntry("Strings", "string"));
  EXPECT_FALSE(LF::IsPlaceholderEntry("Form1", "string"));

  // A unit's source: the reference's text; a tr() text's key, escapes,
  // disambiguation and category read, whatever the reference says.
  struct SourceCase {
    // The reference field is the text the reference language holds for the same entry, and source
    // is what the translator should see.
    const char *section, *key, *reference, *source;
  };
  const SourceCase sources[] = {
      {"Form1", "Button1.Caption", "&Save", "&Save"},
      {"Form1", "Button1.Caption", "", ""},
      {"Strings", "files[one]", "", ""},
      {"Context:Main", "&Open...", "", "&Open..."},
      {"context:main", "Open|menu", "", "Open"},
      {"Context:Main", "%n file(s)[one]", "", "%n file(s)"},
      {"Context:Main", R"(a\u003Db\nc)", "", "a=b\nc"},
      {"Context:Main", "%n file(s)[one]", "%n file", "%n file(s)"},
      {"Context:Main", R"(Open\u007Cmenu)", "Open", "Open|menu"},
      {"Obsolete:Context:Main", "Open", "", ""},
  };
  for (const SourceCase& c : sources) {
    EXPECT_EQ(LF::UnitSourceText(c.section, c.key, c.reference).value_or(""), c.source) << c.section << " " << c.key;
  }

  // Each kind judges keys by its own grammar.
  EXPECT_EQ(LF::KeyProblem(LF::SectionKind::Window, "save-button.text"), "");
  // The same key can be good in one kind of section and bad in another: "files[one]" is a plural
  // variant among free strings, but a window key has no plurals.
  EXPECT_NE(LF::KeyProblem(LF::SectionKind::Window, "files[one]"), "");
  EXPECT_EQ(LF::KeyProblem(LF::SectionKind::FreeStrings, "files[one]"), "");
  EXPECT_NE(LF::KeyProblem(LF::SectionKind::FreeStrings, "files[fiel]"), "");
  EXPECT_EQ(LF::KeyProblem(LF::SectionKind::Context, "Open file\\u003D"), "");
  // Retired entries are kept under whatever key they had, so no grammar is applied to them.
  EXPECT_EQ(LF::KeyProblem(LF::SectionKind::Retired, "anything"), "");
  // An INI line splits at its first "=", so this key would come back as "a" with "b" moved into
  // the value.
  EXPECT_NE(LF::KeyProblem(LF::SectionKind::FreeStrings, "a=b"), "");
}

TEST(LanguageHeader, ValueRules) {
  const struct {
    const char* key;
    const char* value;
    const char* finding;  // "" for none; "W:" marks a warning
  } cases[] = {
      {"Title", "Deutsch", ""},
      {"Title", "", "the title is empty: the language menu shows no name"},
      {"FontSize", "1", ""},
      {"FontSize", "200", ""},
      {"FontSize", "-9", ""},
      {"FontSize", "0", "FontSize \"0\" is no whole number from 1 to 200"},
      {"FontSize", "201", "FontSize \"201\" is no whole number from 1 to 200"},
      {"FontSize", "-201", "FontSize \"-201\" is no whole number from 1 to 200"},
      {"FontSize", "+9", "FontSize \"+9\" is no whole number from 1 to 200"},
      {"FontCharset", "gb2312_charset", ""},
      {"FontCharset", "100", ""},
      {"FontCharset", "134", "W:FontCharset 134 reads as DEFAULT_CHARSET: write GB2312_CHARSET"},
      {"FontCharset", "-1", "FontCharset \"-1\" is neither a charset name (such as ANSI_CHARSET) nor 0..255"},
      {"Locale", "sr_Latn_RS", ""},
      {"Locale", "Deutsch", "Locale \"Deutsch\" is no locale name such as de or zh_CN"},
      {"Escapes", "1", ""},
      {"Escapes", "0", ""},
      {"Escapes", "yes", "Escapes \"yes\" is neither 1 (values use escapes such as \\n) nor 0"},
      {"FontSzie", "9", "W:unknown header key \"FontSzie\": it is not read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    const auto finding = LF::HeaderEntryProblem(c.key, c.value);
    const std::string_view expected = c.finding;
    if (expected.empty()) {
      // The message is evaluated only when the assertion fails, that is, when there is a finding
      // to dereference.
      EXPECT_FALSE(finding) << finding->message;
      continue;
    }
    // ASSERT leaves the test here, so the lines below never dereference an empty finding.
    ASSERT_TRUE(finding);
    EXPECT_EQ(finding->warning, expected.starts_with("W:"));
    // The two characters of "W:" belong to the table, not to the message, and are cut off before
    // comparing.
    EXPECT_EQ(finding->message, expected.starts_with("W:") ? expected.substr(2) : expected);
  }
  // The sign is allowed and the magnitude must lie from 1 to 200, so -200 is still usable and 0 is
  // not.
  EXPECT_TRUE(LF::IsUsableFontSize(-200));
  EXPECT_FALSE(LF::IsUsableFontSize(0));
  // This is the smallest int, written as a subtraction because 2147483648 does not fit an int. Its
  // magnitude has no int value either, so a range check that simply negates the size would
  // overflow on it.
  EXPECT_FALSE(LF::IsUsableFontSize(-2147483647 - 1));
  EXPECT_FALSE(LF::HeaderKeyNamed("escapes")->travels);
  EXPECT_TRUE(LF::HeaderKeyNamed("LOCALE")->travels);
}

// The INI layer decodes an 8-bit file in the code page its caller names; a
// language file names its own in the header.
TEST(LanguageFileAccess, TheCodePageOfAnOlderFileIsTheOneItsHeaderNames) {
  TempFolder folder;
  // 0xE9 is "é" in code page 1252 and "й" in 1251.
  const std::string path = folder.WriteBytes("ru.lg", "[General]\r\nFontCharset=RUSSIAN_CHARSET\r\n[S]\r\nk=\xE9\r\n");
  // Without a lookup from the caller, the INI layer does not consult FontCharset, and the byte
  // reads as in code page 1252.
  EXPECT_EQ(TIniFile(path).ReadString("S", "k", ""), "é");
  // The callback's answer decides: in code page 1253 the same byte is a Greek iota, although the
  // header says Russian.
  EXPECT_EQ(TIniFile(path, [](const Encoding::IniValueLookup&) { return std::string("CP1253"); }).ReadString("S", "k", ""),
            "ι");
  // LF::Open takes the code page from the header, where RUSSIAN_CHARSET leads to 1251; DecodeBytes
  // reports the same choice for the raw bytes.
  EXPECT_EQ(LF::Open(path).ReadString("S", "k", ""), "й");
  EXPECT_EQ(LF::DecodeBytes(folder.Read("ru.lg"))->encoding.codePage, "CP1251");
}

// Without Escapes=1 a value is what it says; with it, escapes are resolved
// and a value with a bad one reads as empty.
TEST(LanguageFileAccess, ValuesReadWithAndWithoutEscapes) {
  TempFolder folder;
  // The stored field is the raw text after "=", once the C++ escapes are gone; text is what
  // ReadText must return for it.
  const struct {
    const char* escapes;
    const char* key;
    const char* stored;
    const char* text;
  } cases[] = {
      {"0", "Path", "C:\\temp\\new", "C:\\temp\\new"},
      {"0", "Odd", "\\q\\u12", "\\q\\u12"},
      {"1", "Text", "\" two\\nlines\\tand \\\\ \"", " two\nlines\tand \\ "},
      {"1", "Bad", "ok \\q", ""},
      {"1", "End", "\\", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    const std::string path = folder.Write("f.lg", {"[General]", std::string("Escapes=") + c.escapes, "[Strings]",
                                                   std::string(c.key) + "=" + c.stored});
    const TIniFile ini = LF::Open(path);
    EXPECT_EQ(LF::UsesEscapes(ini), *c.escapes == '1');
    EXPECT_EQ(LF::ReadText(ini, "Strings", c.key, "?"), c.text);
    // The default is returned only for a key that is not there, whichever way the file treats
    // escapes.
    EXPECT_EQ(LF::ReadText(ini, "Strings", "Absent", "?"), "?");
  }
}

TEST(LanguageFileAccess, WritingAFileWithEscapesEscapesTheText) {
  TempFolder folder;
  const std::string path = folder.Write("escaped.lg", {"[General]", "Escapes=1"});
  {
    // The block ends the writer and the file object before the bytes are compared. UpdateFile is
    // not called here, so the text must have reached the disk by then without it.
    TIniFile ini = LF::Open(path);
    LF::TextWriter writer(ini);
    // Outer blanks make the writer quote the value, since they would be trimmed on reading; the
    // second value has none and stays unquoted. Its backslash is doubled, as "C:\new" would
    // otherwise read back with a line break.
    writer.Write("Strings", "Text", " a\\b\tc ");
    writer.Write("Strings", "Path", "C:\\new");
  }
  EXPECT_EQ(folder.Read("escaped.lg"),
            "[General]\r\nEscapes=1\r\n[Strings]\r\nText=\" a\\\\b\\tc \"\r\nPath=C:\\\\new\r\n");
}

// A line break written into a file without escapes upgrades the file: every
// value keeps its meaning, and lines without a backslash keep their bytes.
TEST(LanguageFileAccess, ALineBreakUpgradesAFileToEscapesAndEveryTextKeepsItsMeaning) {
  TempFolder folder;
  // The values cover what an upgrade could damage: backslashes that would turn into escapes, a raw
  // tab, odd spacing around a quoted value, a comment and a retired section.
  const std::string original =
      "; a translator's note\r\n"
      "[General]\r\nTitle=Deutsch\r\nFontName=Arial\r\n"
      "[Strings]\r\nPath=C:\\temp\\new\r\nPlain=abc\r\n  Spaced = \" x \" \r\n"
      "[Form1]\r\nLabel1.Caption=a\\b\r\nLabel2.Caption=Tab\there\r\n"
      "[Obsolete:Form1]\r\nOld.Caption=\\\\server\r\n";
  const std::string path = folder.WriteBytes("de.lg", original);
  {
    TIniFile ini = LF::Open(path);
    LF::TextWriter writer(ini);
    EXPECT_FALSE(writer.Escapes());
    // Only a text that cannot stand on one line forces the upgrade. It happens inside this Write,
    // so Escapes() already answers differently on the next line.
    writer.Write("Form1", "Label1.Hint", "line one\r\nline two");
    EXPECT_TRUE(writer.Escapes());
    ini.UpdateFile();
  }
  // Escapes=1 joins the end of [General], and each old backslash is doubled: "C:\temp\new" becomes
  // "C:\\temp\\new", or else \t and \n would read as a tab and a line break. The raw tab in Label2
  // stays raw, because that line has no backslash. Retired entries are converted too, since the
  // header key applies to the whole file.
  EXPECT_EQ(folder.Read("de.lg"),
            "; a translator's note\r\n"
            "[General]\r\nTitle=Deutsch\r\nFontName=Arial\r\nEscapes=1\r\n"
            "[Strings]\r\nPath=C:\\\\temp\\\\new\r\nPlain=abc\r\n  Spaced = \" x \" \r\n"
            "[Form1]\r\nLabel1.Caption=a\\\\b\r\nLabel2.Caption=Tab\there\r\nLabel1.Hint=line one\\r\\nline two\r\n"
            "[Obsolete:Form1]\r\nOld.Caption=\\\\\\\\server\r\n");
  // Reopening the file makes these reads depend on the bytes on disk and not on what the writer
  // had in memory. Apart from the new hint, each value must equal what it meant before the
  // upgrade.
  const TIniFile ini = LF::Open(path);
  EXPECT_EQ(LF::ReadText(ini, "Strings", "Path", ""), "C:\\temp\\new");
  EXPECT_EQ(LF::ReadText(ini, "Strings", "Spaced", ""), " x ");
  EXPECT_EQ(LF::ReadText(ini, "Form1", "Label1.Caption", ""), "a\\b");
  EXPECT_EQ(LF::ReadText(ini, "Form1", "Label2.Caption", ""), "Tab\there");
  EXPECT_EQ(LF::ReadText(ini, "Form1", "Label1.Hint", ""), "line one\r\nline two");
  EXPECT_EQ(LF::ReadText(ini, "Obsolete:Form1", "Old.Caption", ""), "\\\\server");
}

}  // namespace
