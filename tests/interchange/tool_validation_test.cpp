// What export writes, judged by the tools translators use: gettext's msgfmt
// with its strictest checks, xmllint for well-formed XML, Qt's lconvert
// reading XLIFF and TS and lrelease compiling TS.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interchange_fixture.h"
#include "tool_run.h"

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
    const ToolRun run = RunTool(Substitute(check.command, exported, out));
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
