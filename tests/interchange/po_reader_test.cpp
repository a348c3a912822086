// The PO reader on files as the gettext tools write them.
#include <gtest/gtest.h>

#include <string>

#include "formats.h"

namespace {

// One literal holds many forms of PO syntax at once, so a failure here may come from any of them.
// The "#|" lines carry the previous context and source, which must not replace the live ones, and
// the "Message" entry ends its lines in CR LF while the rest use LF.
TEST(PoReader, ReadsWhatGettextWrites) {
  const std::string po =
      "# translator comment\n"
      "msgid \"\"\n"
      "msgstr \"\"\n"
      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
      "\"Language: zh_CN\\n\"\n"
      "\"X-Lg-Title: 简体\"\n"
      "\"中文\\n\"\n"
      "\"X-Lg-FontSize: 9\\n\"\n"
      "\n"
      "#. extracted comment\n"
      "#: reference.c:12\n"
      "#, fuzzy, c-format\n"
      "#| msgctxt \"Form1|Old.Caption\"\n"
      "#| msgid \"old\"\n"
      "msgctxt \"Form1|Button1.Caption\"\n"
      "msgid \"\"\n"
      "\"Save \"\n"
      "\"language data\"\n"
      "msgstr \"保存\\t\\\"语言\\\" \\\\ \\101\\x42\"\n"
      "\r\n"
      "msgctxt \"Strings|Message\"\r\n"
      "msgid \"Hello\"\r\n"
      "msgstr \"\"\r\n"
      "\n"
      "#~ msgctxt \"Form1|Gone.Caption\"\n"
      "#~ msgid \"gone\"\n"
      "#~ msgstr \"\"\n"
      "#~ \"weg\"\n";
  const Catalog catalog = ReadCatalog(po, InterchangeFormat::Po, "zh.po");
  // Language, X-Lg-Title and X-Lg-FontSize count; Content-Type does not become a header value.
  ASSERT_EQ(catalog.header.size(), 3u);
  EXPECT_EQ(catalog.HeaderValue("Locale"), "zh_CN");
  // The field is split over two quoted strings, which are joined before the header is cut into
  // lines at each \n escape.
  EXPECT_EQ(catalog.HeaderValue("Title"), "简体中文");
  EXPECT_EQ(catalog.HeaderValue("FontSize"), "9");
  // The header entry is no unit, but the "#~" one is. Asserting the count first keeps the indexing
  // below in range.
  ASSERT_EQ(catalog.units.size(), 3u);
  EXPECT_EQ(catalog.units[2].state, LanguageFile::UnitState::Obsolete);
  EXPECT_EQ(catalog.units[2].target, "weg");
  const TranslationUnit& button = catalog.units[0];
  EXPECT_EQ(button.section, "Form1");
  EXPECT_EQ(button.key, "Button1.Caption");
  EXPECT_EQ(button.source, "Save language data");
  // \101 is octal for A and \x42 is hexadecimal for B.
  EXPECT_EQ(button.target, "保存\t\"语言\" \\ AB");
  // The fuzzy flag has to be found in a list, here beside c-format.
  EXPECT_TRUE(button.NeedsReview());
  EXPECT_EQ(button.line, 15);
  const TranslationUnit& message = catalog.units[1];
  EXPECT_EQ(message.section, "Strings");
  EXPECT_EQ(message.key, "Message");
  EXPECT_EQ(message.target, "");
  EXPECT_EQ(message.state, LanguageFile::UnitState::Untranslated);
}

TEST(PoReader, ContextSplitsAtTheFirstBar) {
  const Catalog catalog = ReadCatalog("msgctxt \"Form1|Grid1.Cells|x\"\nmsgid \"a\"\nmsgstr \"b\"\n", InterchangeFormat::Po, "x.po");
  ASSERT_EQ(catalog.units.size(), 1u);
  EXPECT_EQ(catalog.units[0].section, "Form1");
  // A key may hold bars itself, so everything after the first one stays in it.
  EXPECT_EQ(catalog.units[0].key, "Grid1.Cells|x");
}

// A translator's comment keeps its spaces, but CRs at a line's end are the
// line's end ("\r\r\n", found by fuzz_po_reader), and a CR inside is kept.
TEST(PoReader, CommentLinesEndBeforeTheirCarriageReturns) {
  const Catalog catalog = ReadCatalog("# one  \r\r\r\n# t\rwo\r\nmsgctxt \"Form1|A.Caption\"\nmsgid \"a\"\nmsgstr \"b\"\n",
                                      InterchangeFormat::Po, "x.po");
  ASSERT_EQ(catalog.units.size(), 1u);
  // Only the one space after "#" is dropped; the two before the CRs stay, and no line break
  // follows the last line.
  EXPECT_EQ(catalog.units[0].comment, "one  \nt\rwo");
}

TEST(PoReader, WriterOutputReadsBackUnchanged) {
  Catalog catalog;
  catalog.header = {{"Title", "T \"q\""}, {"FontName", "新宋体"}, {"Locale", "zh_CN"}};
  // The second unit has an empty source, as the header entry does, yet must come back as a unit.
  catalog.units = {{"Form1", "A.Caption", "a\\b\"c", "甲\t乙", LanguageFile::UnitState::NeedsReview,
                    "a comment\non two lines", 0, "", {}},
                   {"Strings", "S", "", "", LanguageFile::UnitState::Untranslated, {}, 0, "", {}},
                   {"Strings", "T", "t", "", LanguageFile::UnitState::Untranslated, "its last line empty\n", 0, "", {}}};
  const Catalog back = ReadCatalog(WriteCatalog(catalog, InterchangeFormat::Po, "x.lg"), InterchangeFormat::Po, "x.po");
  // Headers are looked up by name, so their order is not tested.
  EXPECT_EQ(back.HeaderValue("Title"), "T \"q\"");
  EXPECT_EQ(back.HeaderValue("FontName"), "新宋体");
  EXPECT_EQ(back.HeaderValue("Locale"), "zh_CN");
  ASSERT_EQ(back.units.size(), catalog.units.size());
  // The line field is not compared: it is 0 in the units built here, while the reader sets it from
  // the text.
  for (std::size_t i = 0; i < catalog.units.size(); ++i) {
    EXPECT_EQ(back.units[i].section, catalog.units[i].section);
    EXPECT_EQ(back.units[i].key, catalog.units[i].key);
    EXPECT_EQ(back.units[i].source, catalog.units[i].source);
    EXPECT_EQ(back.units[i].target, catalog.units[i].target);
    EXPECT_EQ(back.units[i].state, catalog.units[i].state);
    EXPECT_EQ(back.units[i].comment, catalog.units[i].comment);
  }
}

}  // namespace
