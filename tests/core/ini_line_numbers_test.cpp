// Line numbers of sections and entries, for messages that point into a file.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ini_document.h"

namespace {

TEST(IniLineNumbers, SectionsAndFirstEntriesWhereverTheLinesEnd) {
  // Comments, blank lines, lines before any section, every kind of line
  // end, a repeated key and a repeated section.
  const IniDocument doc(std::string("\xEF\xBB\xBF; comment\r\nloose=1\r\n[General]\nTitle=T\r\n\r\n"
                                    "  [Form1]  \rA.Caption=a\r\nnot an entry\r\n b.caption = b\r\n"
                                    "A.CAPTION=again\r\n[general]\r\nLate=x\r\n[Empty]"));
  struct Case {
    const char* section;
    const char* key;  // nullptr: the section's header
    std::optional<std::size_t> line;
  };
  const Case cases[] = {
      {"General", nullptr, 3}, {"general", "title", 4},   {"Form1", nullptr, 6},
      {"Form1", "A.Caption", 7}, {"FORM1", "a.caption", 7}, {"Form1", "B.Caption", 9},
      {"Empty", nullptr, 13},  {"General", "Late", std::nullopt},  // in the repeated section: invisible
      {"Form1", "not an entry", std::nullopt}, {"Absent", nullptr, std::nullopt},
      {"Absent", "A.Caption", std::nullopt},   {"Empty", "x", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto line = c.key ? doc.EntryLine(c.section, c.key) : doc.SectionLine(c.section);
    EXPECT_EQ(line, c.line) << c.section << " / " << (c.key ? c.key : "(header)");
  }
}

// Lines read as they are walked (what check does with a large file) are
// the lines a document of the same bytes holds, line ends and all.
TEST(IniLineNumbers, LinesWalkedWithoutADocumentAreTheDocumentsLines) {
  const auto fields = [](const IniLineView& line) {
    return std::to_string(line.number) + "|" + std::to_string(static_cast<int>(line.kind)) + "|" + std::string(line.text) +
           "|" + std::string(line.end) + "|" + std::string(line.section) + "|" + std::string(line.key) + "|" +
           std::string(line.value);
  };
  const std::string texts[] = {
      "",
      "\xEF\xBB\xBF",
      "\xEF\xBB\xBF[General]\r\nTitle=T",
      "[A]\rx=1\r\ry = \"2\" \r",            // CR alone, an empty line between, CR last
      "[A]\r\r\nx=1\n\n; c\r\n",              // CR then CR LF
      "loose\n[A]\nx=1\r\n[a]\nx=2\n[B]",  // a line outside sections, a repeated one, no line end last
      std::string(1000, '\r') + "[A]\nk=v",     // many CRs before the first LF
  };
  for (const std::string& text : texts) {
    std::vector<std::string> walked, held;
    IniDocument::ForEachLineViewIn(text, [&](const IniLineView& line) { walked.push_back(fields(line)); });
    IniDocument(text).ForEachLineView([&](const IniLineView& line) { held.push_back(fields(line)); });
    EXPECT_EQ(walked, held) << text;
  }
}

}  // namespace
