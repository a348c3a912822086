// Tool files that try to forge entries or sections of a language file, XML
// that declares entities, and malformed input. No import may add a section
// or an entry (but the header's Escapes, when a text holds a line break);
// refused input names its file and line and writes nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>
#include <vector>

#include "inifiles.h"
#include "language_file.h"
#include "interchange_fixture.h"
#include "plural_forms.h"
#include "stringlist.h"

namespace {

// Every section and entry of a language file, as the INI layer reads them.
std::vector<std::string> Entries(const std::string& file) {
  // Section names go in with brackets and keys without, in the order the INI layer gives them. A
  // [General] section with one Title yields "[General]", "Title". Values are left out, so
  // comparing two lists shows added, lost or moved entries but not changed texts.
  std::vector<std::string> out;
  TIniFile ini(file);
  TStringList sections;
  ini.ReadSections(sections);
  for (int s = 0; s < sections.Count(); ++s) {
    out.push_back("[" + sections.Strings(s) + "]");
    ini.VisitSectionValues(sections.Strings(s),
                           [&](std::string_view key, std::string_view) { out.push_back(std::string(key)); });
  }
  return out;
}

const std::string kPoHeader =
    "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\"X-Lg-Title: Deutsch\\n\"\n\n";

std::string PoEntry(const std::string& context, const std::string& text) {
  return "msgctxt \"" + context + "\"\nmsgid \"x\"\nmsgstr \"" + text + "\"\n\n";
}

std::string Xliff(const std::string& header, const std::string& units) {
  return "<?xml version=\"1.0\"?>\n<xliff version=\"1.2\" xmlns=\"urn:oasis:names:tc:xliff:document:1.2\">\n<file original=\"x\" datatype=\"plaintext\" "
         "source-language=\"en\"><header>" +
         header + "</header><body>\n" + units + "</body></file></xliff>\n";
}

std::string Ts(const std::string& context, const std::string& id, const std::string& text) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n<context><name>" + context +
         "</name>\n<message id=\"" + id + "\"><source>x</source><translation>" + text +
         "</translation></message></context>\n</TS>\n";
}

std::string PoPluralHeader(const std::string& language, const std::string& formula) {
  return "msgid \"\"\nmsgstr \"\"\n\"Language: " + language + "\\n\"\n\"Plural-Forms: " + formula + "\\n\"\n\n";
}

// A plural entry with that many forms, from line 6 of a file with a header.
std::string PoPlural(int forms) {
  std::string entry = "msgctxt \"Strings|f\"\nmsgid \"f\"\nmsgid_plural \"fs\"\n";
  for (int i = 0; i < forms; ++i) entry += "msgstr[" + std::to_string(i) + "] \"x\"\n";
  return entry;
}

struct ForgeryCase {
  // Becomes the last part of the test's name, so it must be unique in its list and hold only
  // letters and digits.
  const char* label;
  // ImportFile picks the format by the file's extension, so this decides which reader gets the
  // content.
  const char* extension;
  std::string content;
  std::string expectNote;  // in one of the import's notes ("" for none)
  std::string section, key, expectValue;  // a text to check afterwards
  bool escapes = false;    // the text holds a line break: the file declares escapes
};

// Line breaks in a context, id or header key must match nothing in the target, while the same
// breaks in a text are legitimate and must come back as part of the value. For example, the
// context Form1|Button1.Caption\n[General]\nTitle decodes to a key of three lines; it is noted as
// "no such entry" and Title stays Deutsch.
std::vector<ForgeryCase> ForgeryCases() {
  return {
      {"PoLineBreakInContext", "po", kPoHeader + PoEntry("Form1|Button1.Caption\\n[General]\\nTitle", "Evil"),
       "no such entry", "General", "Title", "Deutsch"},
      {"PoHeaderContext", "po", kPoHeader + PoEntry("General|Title", "Evil"), "no text to translate", "General",
       "Title", "Deutsch"},
      {"PoForgedSectionContext", "po", kPoHeader + PoEntry("[General]|Title", "Evil"), "no such entry", "General",
       "Title", "Deutsch"},
      {"PoKeyStartingWithEquals", "po", kPoHeader + PoEntry("Form1|=Button1.Caption", "Evil"), "no such entry",
       "Form1", "Button1.Caption", "Save"},
      {"PoKeyStartingWithSemicolon", "po", kPoHeader + PoEntry("Form1|;Button1.Caption", "Evil"), "no such entry",
       "Form1", "Button1.Caption", "Save"},
      {"PoLineBreaksInText", "po", kPoHeader + PoEntry("Form1|Button1.Caption", "Ok\\r\\n[General]\\nTitle=Evil"),
       "", "Form1", "Button1.Caption", "Ok\r\n[General]\nTitle=Evil", true},
      {"PoSectionLookalikeText", "po", kPoHeader + PoEntry("Strings|Message", "[General]"), "", "Strings", "Message",
       "[General]"},
      {"PoLineBreakInHeaderField", "po",
       "msgid \"\"\nmsgstr \"X-Lg-Title: A\\r[Form1]\\rButton2.Caption=Evil\\n\"\n\n", "", "General",
       "Title", "A\r[Form1]\rButton2.Caption=Evil", true},
      {"XliffUnknownHeaderKey", "xlf",
       Xliff("<prop-group name=\"language-file\"><prop prop-type=\"Title]&#10;[Evil\">x</prop></prop-group>", ""),
       "no header key", "General", "Title", "Deutsch"},
      {"XliffUnknownHeaderKeyInNote", "xlf", Xliff("<note from=\"language-file\">Title]&#10;[Evil=x</note>", ""),
       "no header key", "General", "Title", "Deutsch"},
      {"XliffLineBreakInId", "xlf",
       Xliff("", "<trans-unit id=\"Form1|Button1.Caption&#10;[Evil]\"><source>x</source><target>Evil</target>"
                 "</trans-unit>"),
       "no such entry", "Form1", "Button1.Caption", "Save"},
      {"TsLineBreakInContextName", "ts", Ts("Form1&#10;[General]", "Title", "Evil"), "no such entry", "General",
       "Title", "Deutsch"},
      {"TsLineBreakInText", "ts", Ts("Form1", "Button1.Caption", "a&#13;&#10;=b"), "", "Form1",
       "Button1.Caption", "a\r\n=b", true},
  };
}

class Forgery : public ::testing::TestWithParam<ForgeryCase> {};

TEST_P(Forgery, AddsNoSectionOrEntryAndSaysSo) {
  const ForgeryCase& c = GetParam();
  TempFolder folder;
  // Holds the sections and keys that the cases aim at, with Title as in kPoHeader. Entries gives
  // six items for it, the first two being "[General]" and "Title".
  const std::string file = folder.Write("de.lg", {"[General]", "Title=Deutsch", "[Strings]", "Message=Hallo",
                                                  "[Form1]", "Button1.Caption=Save"});
  const std::vector<std::string> before = Entries(file);
  // Written as raw bytes, so that the line breaks and escapes of the case reach the reader
  // unchanged.
  const std::string translated = folder.WriteBytes(std::string("in.") + c.extension, c.content);
  const ImportResult result = ImportFile(translated, file);
  std::vector<std::string> after = Entries(file);
  // The declaration is expected right after Title, at index 2, as the last entry of [General]. It
  // is removed so that the rest can be compared with the list from before; at() throws if the list
  // is too short, before erase could run past its end.
  if (c.escapes) {
    EXPECT_EQ(after.at(2), "Escapes");
    after.erase(after.begin() + 2);
  }
  EXPECT_EQ(after, before);
  // The default "?" differs from every expected value, so a missing entry cannot pass. Line breaks
  // are compared as real characters, after ReadText has undone the escapes.
  EXPECT_EQ(LanguageFile::ReadText(LanguageFile::Open(file), c.section, c.key, "?"), c.expectValue);
  // A case without an expected note demands that there are none at all; otherwise one matching
  // note among several is enough.
  if (c.expectNote.empty()) {
    EXPECT_TRUE(result.notes.empty());
  } else {
    bool noted = false;
    for (const ImportNote& note : result.notes) noted |= note.message.find(c.expectNote) != std::string::npos;
    EXPECT_TRUE(noted) << (result.notes.empty() ? "no notes" : result.notes.front().message);
  }
}

INSTANTIATE_TEST_SUITE_P(Inputs, Forgery, ::testing::ValuesIn(ForgeryCases()),
                         [](const auto& info) { return std::string(info.param.label); });

struct RefusedCase {
  const char* label;
  const char* extension;
  std::string content;
  // Counted from 1 in the tool file, and compared with both the error's Line() and the prefix of
  // its message.
  int line;
  // A part of the message. An empty string is found in any message, which leaves the wording open
  // where only the place matters.
  std::string expectMessage;
};

std::vector<RefusedCase> RefusedCases() {
  const std::string laughs =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE xliff [\n<!ENTITY a \"aaaaaaaaaa\">\n<!ENTITY b \"&a;&a;&a;&a;&a;&a;\">\n]>\n"
      "<xliff version=\"1.2\"><file><body><trans-unit id=\"Form1|Button1.Caption\"><source>&b;</source>"
      "<target>&b;</target></trans-unit></body></file></xliff>\n";
  const std::string external =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE TS SYSTEM \"file:///etc/passwd\">\n<TS version=\"2.1\"></TS>\n";
  const std::string tsEntity =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE TS [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>\n<TS><context><name>Form1"
      "</name><message id=\"Button1.Caption\"><source>x</source><translation>&e;</translation></message></context>"
      "</TS>\n";
  return {
      {"PoUnclosedString", "po", kPoHeader + "msgctxt \"Form1|Button1.Caption\"\nmsgid \"x\nmsgstr \"y\"\n", 7,
       "closing quote"},
      // Plural entries: only with the Language and Plural-Forms the table
      // knows, as many forms as that language has, in order.
      {"PoPluralUnknownLanguage", "po", kPoHeader + PoPlural(2), 6, "the header's Language (\"\")"},
      {"PoPluralOtherFormula", "po", PoPluralHeader("pl", "nplurals=3; plural=(n%10==1 ? 0 : n%10==2 ? 1 : 2);") + PoPlural(3),
       6, "the header's Plural-Forms"},
      {"PoPluralFormCount", "po", PoPluralHeader("pl", PluralFormsOf("pl")->gettext) + PoPlural(2), 6,
       "2 plural forms, where pl has 3"},
      {"PoPluralFormOrder", "po",
       PoPluralHeader("pl", PluralFormsOf("pl")->gettext) +
           "msgctxt \"Strings|f\"\nmsgid \"f\"\nmsgid_plural \"fs\"\nmsgstr[1] \"b\"\n",
       9, "msgstr[1] where msgstr[0] comes next"},
      {"PoPluralWithPlainMsgstr", "po",
       PoPluralHeader("pl", PluralFormsOf("pl")->gettext) +
           "msgctxt \"Strings|f\"\nmsgid \"f\"\nmsgid_plural \"fs\"\nmsgstr \"b\"\n",
       9, "msgstr in a plural entry"},
      {"PoUnknownKeyword", "po", kPoHeader + "msgctxt \"Form1|A.Caption\"\nmsgfoo \"x\"\n", 7, "unknown keyword"},
      {"PoNoContext", "po", kPoHeader + "msgid \"x\"\nmsgstr \"y\"\n", 6, "msgctxt"},
      {"PoUnknownEscape", "po", kPoHeader + PoEntry("Form1|Button1.Caption", "\\q"), 8, "escape"},
      {"PoStrayString", "po", "\"x\"\n", 1, "without a keyword"},
      {"PoNotUtf8", "po", kPoHeader + PoEntry("Form1|Button1.Caption", "\xC4\xE3"), 1, "not UTF-8"},
      {"PoLatin1Charset", "po", "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n", 1,
       "msgconv"},
      {"XliffEntityExpansion", "xlf", laughs, 5, "document type"},
      {"XliffUnclosedElement", "xlf", Xliff("", "<trans-unit id=\"Form1|Button1.Caption\"><source>x</trans-unit>"), 4,
       ""},
      {"XliffIdWithoutSection", "xlf", Xliff("", "<trans-unit id=\"Button1.Caption\"><source>x</source></trans-unit>"),
       4, "Section|Key"},
      {"XliffOtherVersion", "xlf", "<xliff version=\"2.0\"/>", 1, "not 1.2"},
      {"TsExternalDoctype", "ts", external, 2, "document type"},
      {"TsInternalEntity", "ts", tsEntity, 2, "document type"},
      {"TsPluralUnknownLanguage", "ts", Ts("Strings", "f\" numerus=\"yes", "<numerusform>x</numerusform>"), 5,
       "the TS language (\"\")"},
      {"TsPluralFormCount", "ts",
       std::regex_replace(Ts("Strings", "f\" numerus=\"yes", "<numerusform>x</numerusform>"), std::regex("<TS "),
                          "<TS language=\"pl\" "),
       5, "1 numerus forms, where Qt gives pl 3"},
      {"TsUndeclaredEntity", "ts", Ts("Form1", "Button1.Caption", "&evil;"), 5, "not declared"},
      {"TsNotXml", "ts", "Form1=Evil\n", 1, ""},
  };
}

class Refused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, NamesFileAndLineAndWritesNothing) {
  const RefusedCase& c = GetParam();
  TempFolder folder;
  const std::string file = folder.Write("de.lg", {"[General]", "Title=Deutsch", "[Form1]", "Button1.Caption=Save"});
  // Whole bytes are kept here, not just Entries, so that even a changed value or line ending would
  // show.
  const std::string before = folder.Read("de.lg");
  const std::string translated = folder.WriteBytes(std::string("in.") + c.extension, c.content);
  try {
    ImportFile(translated, file);
    // Reached only when the import does not throw. An exception of another type is not caught
    // below and fails the test as well.
    ADD_FAILURE() << "accepted";
  } catch (const InterchangeError& e) {
    EXPECT_EQ(e.Line(), c.line) << e.Message();
    EXPECT_TRUE(e.Message().starts_with(translated + ":" + std::to_string(c.line) + ": ")) << e.Message();
    EXPECT_NE(e.Message().find(c.expectMessage), std::string::npos) << e.Message();
  }
  // Stands after the try block, so the file is checked whether the import was refused or wrongly
  // accepted.
  EXPECT_EQ(folder.Read("de.lg"), before);
}

INSTANTIATE_TEST_SUITE_P(Inputs, Refused, ::testing::ValuesIn(RefusedCases()),
                         [](const auto& info) { return std::string(info.param.label); });

// 50 MB of PO and of XML read in time that grows with the size only: a
// reader that went back over what it read would take minutes here.
TEST(LargeInput, FiftyMegabytesReadLinearly) {
  std::string po = kPoHeader, ts = "<?xml version=\"1.0\"?>\n<TS version=\"2.1\"><context><name>Form1</name>\n";
  const std::string text(200, 'x');
  // Only the PO's size ends the loop. An entry takes about 460 bytes there and somewhat more in
  // the TS, so both texts pass 50 MB with roughly 108,000 entries.
  for (int i = 0; po.size() < 50'000'000; ++i) {
    const std::string key = "Label" + std::to_string(i) + ".Caption";
    // The empty first strings make the reader join continued lines for both source and target of
    // every entry.
    po += "msgctxt \"Form1|" + key + "\"\nmsgid \"\"\n\"" + text + "\"\nmsgstr \"\"\n\"" + text + "\"\n\n";
    ts += "<message id=\"" + key + "\"><source>" + text + "</source><translation>" + text +
          "</translation></message>\n";
  }
  ts += "</context></TS>\n";
  // Started after both texts are built, so only reading is timed.
  const auto start = std::chrono::steady_clock::now();
  const Catalog fromPo = ReadCatalog(po, InterchangeFormat::Po, "big.po");
  const Catalog fromTs = ReadCatalog(ts, InterchangeFormat::Ts, "big.ts");
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The TS has no header entry, so equal counts also show that the PO's header is not taken for a
  // unit.
  EXPECT_EQ(fromPo.units.size(), fromTs.units.size());
  EXPECT_GT(fromPo.units.size(), 100'000u);
  // The last entry arriving whole shows that neither its text nor the end of the file was cut off.
  EXPECT_EQ(fromPo.units.back().target, text);
  // One generous limit for both reads together, meant to tell linear from quadratic time and not
  // to measure speed.
  EXPECT_LT(seconds, 60.0);
}

}  // namespace
