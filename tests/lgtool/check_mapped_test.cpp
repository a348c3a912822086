// Language files checked from their mapped bytes, whose pages are given
// back and read again as the check walks them, find what the same texts
// read into memory find; and with several files, each is checked against
// the whole reference (its entries are let go after the last file only).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "language_check.h"
#include "lgtool_test_support.h"
#include "loaded_file.h"

namespace {
// Enough entries in each kind of section to cross many of the points where
// pages are given back.
constexpr int kEntries = 20000;
constexpr int kLackedEvery = 997;  // each file lacks these reference keys

int Lacked() { return (kEntries + kLackedEvery - 1) / kLackedEvery * 2; }

std::string Reference() {
  std::string text = "[General]\nTitle=English\nLocale=en\n[Form1]\n";
  for (int i = 0; i < kEntries; ++i) text += "Label" + std::to_string(i) + ".Caption=Copy %1 of order " + std::to_string(i) + "\n";
  text += "[Context:OrderDialog]\n";
  for (int i = 0; i < kEntries; ++i) text += "&Open order " + std::to_string(i) + "...=\n";
  return text;
}

// A translation lacking every kLackedEvery-th key of each section; word
// tells two translations' texts apart (the checks across files name them).
std::string Translation(const std::string& word) {
  std::string text = "[General]\nTitle=Deutsch\nLocale=de\n[Form1]\n";
  for (int i = 0; i < kEntries; ++i) {
    if (i % kLackedEvery) text += "Label" + std::to_string(i) + ".Caption=" + word + " %1 Nr. " + std::to_string(i) + "\n";
  }
  text += "[Context:OrderDialog]\n";
  for (int i = 0; i < kEntries; ++i) {
    if (i % kLackedEvery) text += "&Open order " + std::to_string(i) + "...=Auftrag " + std::to_string(i) + " ö&ffnen...\n";
  }
  return text;
}
}  // namespace

TEST(CheckOfMappedFiles, FindsWhatTheTextsReadIntoMemoryFind) {
  ScratchFolder folder;
  const std::string ref = folder.WriteBytes("en.lg", Reference());
  const std::string first = folder.WriteBytes("de.lg", Translation("Kopiere"));
  const std::string second = folder.WriteBytes("de-at.lg", Translation("Drucke"));
  const ToolRun mapped = RunTool({"check", first, second, "-r", ref, "--format", "json"});

  const LanguageText reference = LanguageTextFromBytes(ref, folder.Read("en.lg"));
  const LanguageText files[] = {LanguageTextFromBytes(first, folder.Read("de.lg")),
                                LanguageTextFromBytes(second, folder.Read("de-at.lg"))};
  ASSERT_FALSE(reference.mapping);
  Findings findings;
  CheckAgainst against;
  against.reference = &reference;
  CheckRun run(against);
  for (const LanguageText& file : files) run.Check(file, {}, findings, &file == &files[1]);
  run.Finish(findings);
  std::ostringstream held;
  PrintFindings(findings, OutputFormat::Json, held);
  EXPECT_EQ(mapped.out, held.str());

  // Each file lacks its keys, the second as the first: the reference's
  // entries were all there for both.
  for (const std::string& file : {first, second}) {
    const auto lacks = std::count_if(findings.All().begin(), findings.All().end(),
                                     [&](const Finding& f) { return f.file == file && f.check == "missing-key"; });
    EXPECT_EQ(lacks, Lacked()) << file;
  }
  EXPECT_TRUE(std::any_of(findings.All().begin(), findings.All().end(),
                          [](const Finding& f) { return f.check == "inconsistent"; }));
}

// A file in UTF-8 is its mapped bytes; one in another encoding is decoded
// into memory, as before.
TEST(CheckOfMappedFiles, OnlyAFileInUtf8IsMapped) {
  ScratchFolder folder;
  const std::string text = "[General]\r\nTitle=Fran\xc3\xa7" "ais\r\n";
  std::string utf16 = "\xff\xfe";  // little-endian, with its mark
  for (const char c : std::string("[General]\r\nTitle=Fran\xe7" "ais\r\n")) utf16 += std::string{c, '\0'};
  const std::optional<LanguageText> utf8File = LoadText(folder.WriteBytes("utf8.lg", text));
  const std::optional<LanguageText> utf16File = LoadText(folder.WriteBytes("utf16.lg", utf16));
  ASSERT_TRUE(utf8File && utf16File);
  EXPECT_EQ(utf8File->text, text);
  EXPECT_EQ(utf16File->text, text);
  EXPECT_FALSE(utf16File->mapping);
#ifndef _WIN32
  EXPECT_TRUE(utf8File->mapping);
#endif
}
