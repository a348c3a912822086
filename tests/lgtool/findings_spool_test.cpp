// Findings spooled out of memory behave as those kept in it: the same
// findings read back, kept, ordered and printed alike.
#include <gtest/gtest.h>

#include <sstream>

#include "findings.h"

namespace {
const std::vector<Finding> kFindings = {
    {"b.lg", 7, Severity::Warning, "second file, late line", "same-text", "Form1", "A.Caption"},
    {"a.lg", 3, Severity::Note, "", "", "", ""},
    {"b.lg", 2, Severity::Error, "bytes \xff\xfe that are no UTF-8, \"quoted\"", "escape", "Strings", "K"},
    {"a.lg", 0, Severity::Error, std::string(5000, 'm'), "header", "", ""},
    {"a.lg", 3, Severity::Warning, "same line as the note, after it", "placeholders", "Form1", "B.Caption"},
};

std::string Printed(const Findings& findings, OutputFormat format) {
  std::ostringstream out;
  PrintFindings(findings, format, out);
  return out.str();
}
}  // namespace

TEST(FindingsSpool, SpooledFindingsKeepSortAndPrintAsKeptOnes) {
  // Spooled before any is added, and after some are (those move out too).
  for (const std::size_t spoolAfter : {std::size_t{0}, std::size_t{2}}) {
    Findings kept, spooled;
    for (std::size_t i = 0; i < kFindings.size(); ++i) {
      // With 0 the call precedes the first Add; with 2 it comes when two findings are already
      // held. The value must stay below kFindings.size(), or Spool() is not reached and the ASSERT
      // below stops the test.
      if (i == spoolAfter) spooled.Spool();
      kept.Add(kFindings[i]);
      spooled.Add(kFindings[i]);
    }
    ASSERT_TRUE(spooled.Spooled());
    // All() shows nothing once spooled, so the comparison below reads through Size() and At().
    EXPECT_TRUE(spooled.All().empty());
    const auto rank = [](const std::string& file) { return file == "a.lg" ? 0u : 1u; };
    const auto dropEscapes = [](const Finding& f) { return f.check != "escape"; };
    for (Findings* findings : {&kept, &spooled}) {
      findings->SortByFileAndLine(rank);
      findings->KeepIf(dropEscapes);
    }
    ASSERT_EQ(spooled.Size(), kept.Size());
    for (std::size_t i = 0; i < kept.Size(); ++i) {
      const Finding a = kept.At(i), b = spooled.At(i);
      EXPECT_EQ(std::tie(a.file, a.line, a.severity, a.message, a.check, a.section, a.key),
                std::tie(b.file, b.line, b.severity, b.message, b.check, b.section, b.key)) << i;
    }
    for (const OutputFormat format : {OutputFormat::Text, OutputFormat::Json, OutputFormat::Sarif}) {
      EXPECT_EQ(Printed(spooled, format), Printed(kept, format));
    }
    EXPECT_EQ(spooled.AnyAboveNotes(), kept.AnyAboveNotes());
  }
}

TEST(FindingsSpool, NotesAloneDoNotFailARun) {
  Findings findings;
  // Spooled while still empty, so the three answers cover no findings, a note alone, and a warning
  // after it.
  findings.Spool();
  EXPECT_FALSE(findings.AnyAboveNotes());
  findings.Add({"a.lg", 1, Severity::Note, "a note", "", "", ""});
  EXPECT_FALSE(findings.AnyAboveNotes());
  findings.Add({"a.lg", 2, Severity::Warning, "a warning", "", "", ""});
  EXPECT_TRUE(findings.AnyAboveNotes());
}
