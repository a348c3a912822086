// The planted-fault set of tests/fixtures/planted-tr: a window's texts,
// [Strings] with plural texts and escapes, and the [Context:] section that
// lupdate and merge-ts made from order_dialog.cpp, translated into German
// and Chinese with everyday faults planted beside right texts that look
// suspicious (entries.tsv lists both). check finds at least nine faults in
// ten on their line, and raises no error on a right line.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>
#include <map>
#include <sstream>
#include <tuple>

#include "lgtool_test_support.h"

namespace {

const std::string kFolder = ORVO_FIXTURE_DIR "/planted-tr/";

struct Listed {
  std::string file, section, key, kind, what;
};

std::vector<Listed> ReadList() {
  std::ifstream in(kFolder + "entries.tsv");
  std::vector<Listed> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Listed row;
    std::getline(fields, row.file, '\t');
    std::getline(fields, row.section, '\t');
    std::getline(fields, row.key, '\t');
    std::getline(fields, row.kind, '\t');
    std::getline(fields, row.what, '\t');
    rows.push_back(row);
  }
  return rows;
}

// The line of each entry of the file, by section and key.
std::map<std::pair<std::string, std::string>, int> EntryLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::map<std::pair<std::string, std::string>, int> lines;
  std::string section;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.starts_with("[")) {
      section = line.substr(1, line.find(']') - 1);
    } else if (const auto equals = line.find('='); equals != std::string::npos) {
      lines[{section, line.substr(0, equals)}] = number;
    }
  }
  return lines;
}

TEST(PlantedTrFaults, NineInTenFoundOnTheirLineAndNoErrorOnARightLine) {
  const std::vector<Listed> rows = ReadList();
  ASSERT_GT(rows.size(), 60u);
  const ToolRun run = RunTool({"check", kFolder + "German.lg", kFolder + "Chinese.lg", "--reference",
                               kFolder + "English.lg", "--format", "json"});
  ASSERT_EQ(run.status, 1) << run.err;
  // file, line -> the severities found there
  std::map<std::pair<std::string, int>, std::vector<std::string>> found;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  for (const nlohmann::json& f : json["findings"]) {
    const std::string file = f["file"].get<std::string>().substr(kFolder.size());
    found[{file, f["line"].get<int>()}].push_back(f["severity"].get<std::string>());
  }
  std::map<std::string, std::map<std::pair<std::string, std::string>, int>> lines;
  int planted = 0, hit = 0;
  for (const Listed& row : rows) {
    if (!lines.count(row.file)) lines[row.file] = EntryLines(kFolder + row.file);
    const auto line = lines[row.file].find({row.section, row.key});
    ASSERT_NE(line, lines[row.file].end()) << row.file << " has no " << row.key;
    const std::vector<std::string>& there = found[{row.file, line->second}];
    if (row.kind == "planted") {
      ++planted;
      const bool reported = std::any_of(there.begin(), there.end(), [](const std::string& s) { return s != "note"; });
      hit += reported;
      if (!reported) std::cout << "missed: " << row.file << ":" << line->second << " " << row.what << '\n';
    } else {
      EXPECT_EQ(std::count(there.begin(), there.end(), "error"), 0)
          << "an error on a right line: " << row.file << ":" << line->second << " (" << row.what << ")";
    }
  }
  std::cout << hit << " of " << planted << " planted faults found\n";
  EXPECT_GE(hit * 10, planted * 9) << hit << " of " << planted;
}

TEST(PlantedTrFaults, TheChineseTrFileIsAskedForNoOneVariant) {
  // Chinese has one plural form: [other] alone is complete, with a
  // reference whose tr() plurals have [one] and [other], and without one.
  for (const std::string& reference : {std::string("--reference=") + kFolder + "English.lg", std::string()}) {
    std::vector<std::string> arguments = {"check", kFolder + "Chinese.lg", "--format", "json"};
    if (!reference.empty()) arguments.push_back(reference);
    const ToolRun run = RunTool(arguments);
    const nlohmann::json json = nlohmann::json::parse(run.out);
    EXPECT_FALSE(json["findings"].empty());  // its planted faults
    for (const nlohmann::json& f : json["findings"]) {
      EXPECT_NE(f["check"], "plural") << f["message"];
      EXPECT_EQ(f["message"].get<std::string>().find("[one]"), std::string::npos) << f["message"];
    }
  }
  const ToolRun example = RunTool({"check", ORVO_SOURCE_DIR "/examples/tr_widgets_demo/languages/Chinese.lg",
                                   "--reference", ORVO_SOURCE_DIR "/examples/tr_widgets_demo/languages/English.lg"});
  EXPECT_EQ(example.status, 0) << example.out;
}

TEST(PlantedTrFaults, TrTextsAreCheckedWithoutAReference) {
  // A tr() text's source is its key: the German file alone shows its tr() faults.
  const ToolRun run = RunTool({"check", kFolder + "German.lg", "--format", "json"});
  std::set<std::string> checks;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  for (const nlohmann::json& f : json["findings"]) checks.insert(f["check"].get<std::string>());
  for (const char* check : {"markup", "addresses", "numbers", "line-breaks", "mixed-scripts", "placeholders", "access-key"}) {
    EXPECT_TRUE(checks.count(check)) << check;
  }
}

}  // namespace
