// What export writes, judged by the tools translators use: gettext's msgfmt
// with its strictest checks, xmllint for well-formed XML, Qt's lconvert
// reading XLIFF and TS and lrelease compiling TS.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interchange_fixture.h"
#include "shell_run.h"

namespace {

struct ToolCheck {
  const char* label;
  InterchangeFormat format;
  std::string command;  // "{}" stands for the exported file, "{out}" for a file in the folder
  std::string expectInOutput;  // in the output file "{out}" when given, else ""
};

const std::string kLconvert = ORVO_LCONVERT;
const std::string kLrelease = ORVO_LRELEASE;
const std::string kSchemas = ORVO_SOURCE_DIR "/tests/schemas";

std::vector<ToolCheck> Checks() {
  return {
      {"Msgfmt", InterchangeFormat::Po, "msgfmt -c --check-accelerators=\\& -o {out} {}", ""},
      {"XmllintXliff", InterchangeFormat::Xliff, "xmllint --noout {}", ""},
      // OASIS's strict schema, from the copy under tests/schemas: the catalog
      // there points its import of xml.xsd at the copy beside it.
      {"XmllintXliffStrictSchema", InterchangeFormat::Xliff,
       "XML_CATALOG_FILES=" + kSchemas + "/catalog.xml xmllint --noout --nonet --schema " + kSchemas +
           "/xliff-core-1.2-strict.xsd {}",
       ""},
      {"LconvertXliff", InterchangeFormat::Xliff, kLconvert + " -i {} -if xlf -of ts -o {out}", "多语言演示"},
      {"XmllintTs", InterchangeFormat::Ts, "xmllint --noout {}", ""},
      {"LconvertTs", InterchangeFormat::Ts, kLconvert + " -i {} -if ts -of po -o {out}", "多语言演示"},
      {"LreleaseTs", InterchangeFormat::Ts, kLrelease + " {} -qm {out}", ""},
  };
}

std::string Substitute(std::string command, const std::string& file, const std::string& out) {
  for (const auto& [mark, word] : {std::pair<std::string, std::string>{"{}", file}, {"{out}", out}}) {
    for (std::size_t at; (at = command.find(mark)) != std::string::npos;) command.replace(at, mark.size(), ShellWord(word));
  }
  return command;
}

class RealTools : public ::testing::TestWithParam<ToolCheck> {};

// Warnings, which leave the status 0. Without a Locale the PO has no
// Language field, which msgfmt -c notes and nothing else does.
std::string Warnings(const std::string& output, bool hasLocale) {
  std::string warnings;
  std::size_t start = 0;
  while (start < output.size()) {
    const std::size_t end = std::min(output.find('\n', start), output.size());
    const std::string line = output.substr(start, end - start);
    const bool languageMissing = line.find("header field 'Language' missing") != std::string::npos;
    if (line.find("arning") != std::string::npos && (hasLocale || !languageMissing)) warnings += line + "\n";
    start = end + 1;
  }
  return warnings;
}

TEST_P(RealTools, AcceptTheExportOfTheShippedFiles) {
  const ToolCheck& check = GetParam();
  TempFolder folder;
  // The shipped files, and the Chinese one with a Locale as well.
  std::string withLocale = TempFolder::ReadFile(ShippedFile("简体中文.lg"));
  withLocale.insert(withLocale.find("FontName="), "Locale=zh_CN\n");
  const std::string files[] = {ShippedFile("简体中文.lg"), ShippedFile("English.lg"),
                               folder.WriteBytes("zh_CN.lg", withLocale)};
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const std::string exported = ExportFile(folder, file, ShippedFile("English.lg"), check.format);
    const std::string out = folder.File("tool-output");
    const ShellRun run = RunShell(Substitute(check.command, exported, out));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Warnings(run.output, file == files[2]), "");
    if (!check.expectInOutput.empty() && file != files[1]) {
      EXPECT_NE(folder.Read("tool-output").find(check.expectInOutput), std::string::npos);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Exports, RealTools, ::testing::ValuesIn(Checks()),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace

namespace {

// A translation with every kind of section: only the live texts are units,
// and texts with line breaks, tabs, blanks at the ends and backslashes
// reach the tools and come back byte for byte.
const char* const kTranslation[] = {
    "[General]", "Title=Deutsch", "Locale=de", "Escapes=1",
    "[Strings]", "string=在这一段你加入自己的字串", "Message=Zeile eins\\nZeile zwei",
    "[Form1]", "Form1.Caption=Fenster", "Label1.Caption=\"  \\tTab und \\\\ Rückstrich  \"",
    "[Context:MainWindow]", "Open\\u007Cmenu=Öffnen",
    "[Obsolete:Form1]", "Gone.Caption=Weg",
};
const char* const kReference[] = {
    "[General]", "Title=English", "Locale=en", "Escapes=1",
    "[Strings]", "string=在这一段你加入自己的字串", "Message=Line one\\nLine two",
    "[Form1]", "Form1.Caption=Window", "Label1.Caption=\"  \\tTab and \\\\ backslash  \"",
    "[Context:MainWindow]", "Open\\u007Cmenu=Open",
};

std::string Joined(const char* const* lines, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text.append(lines[i]).append("\r\n");
  return text;
}

class LiveTexts : public ::testing::TestWithParam<InterchangeFormat> {};

TEST_P(LiveTexts, OnlyLiveTextsAreUnitsAndLineBreaksTravelBothWays) {
  TempFolder folder;
  const std::string file = folder.WriteBytes("de.lg", Joined(kTranslation, std::size(kTranslation)));
  const std::string reference = folder.WriteBytes("en.lg", Joined(kReference, std::size(kReference)));
  const std::string original = folder.Read("de.lg");
  const Catalog catalog = CatalogOfLanguageFile(file, reference);
  ASSERT_EQ(catalog.units.size(), 5u);
  EXPECT_EQ(catalog.units[4].section, "Obsolete:Form1");
  EXPECT_TRUE(catalog.units[4].IsRetired());
  EXPECT_EQ(catalog.units[0].target, "Zeile eins\nZeile zwei");
  EXPECT_EQ(catalog.units[0].source, "Line one\nLine two");
  EXPECT_EQ(catalog.units[2].target, "  \tTab und \\ Rückstrich  ");
  EXPECT_EQ(catalog.units[3].section, "Context:MainWindow");
  const std::string exported = ExportFile(folder, file, reference, GetParam());
  const std::string out = folder.File("tool-output");

  // The tools read what was written, and see the line break.
  std::string command;
  switch (GetParam()) {
    case InterchangeFormat::Po:
      command = "msgfmt -c -o " + ShellWord(folder.File("de.mo")) + " {} && msgunfmt " +
                ShellWord(folder.File("de.mo")) + " -o {out}";
      break;
    case InterchangeFormat::Xliff: command = "xmllint --noout {} && " + kLconvert + " -i {} -if xlf -of po -o {out}"; break;
    case InterchangeFormat::Ts:
      command = kLrelease + " -silent {} -qm " + ShellWord(folder.File("de.qm")) + " && " + kLconvert +
                " -i {} -if ts -of po -o {out}";
      break;
  }
  const ShellRun run = RunShell(Substitute(command, exported, out));
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string seen = folder.Read("tool-output");
  EXPECT_NE(seen.find("Zeile eins\\n"), std::string::npos) << seen;
  EXPECT_NE(seen.find("\\tTab und \\\\ R"), std::string::npos) << seen;
  EXPECT_EQ(seen.find("\nmsgstr \"Weg\""), std::string::npos) << "a retired text was exported as a live one";
  EXPECT_EQ(seen.find("在这一段"), std::string::npos) << "the placeholder was exported";

  // Imported back, the file is as it was.
  const ImportResult result = ImportFile(exported, file);
  EXPECT_EQ(result.written, 0);
  EXPECT_EQ(result.unchanged, 5 + 2);  // the texts (one retired), Title and Locale
  EXPECT_TRUE(result.notes.empty()) << result.notes.front().message;
  EXPECT_EQ(folder.Read("de.lg"), original);
}

INSTANTIATE_TEST_SUITE_P(Formats, LiveTexts,
                         ::testing::Values(InterchangeFormat::Po, InterchangeFormat::Xliff, InterchangeFormat::Ts),
                         [](const auto& info) { return std::string(FormatLabel(info.param)); });

}  // namespace
