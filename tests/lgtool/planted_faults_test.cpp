// A translation with everyday faults of many kinds planted beside clean
// entries (tests/fixtures/planted): check finds each fault on its line,
// with the check that should find it, and flags no clean line.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <sstream>

#include "lgtool_test_support.h"

namespace {

const std::string kFolder = ORVO_FIXTURE_DIR "/planted/";

// The faulty entries and the checks that must report each.
const std::map<std::string, std::set<std::string>> kPlanted = {
    {"Copied", {"placeholders"}},                        // %d and %s swapped
    {"Progress", {"placeholders"}},                      // %2 lost
    {"Saved", {"placeholder-syntax", "placeholders"}},   // "%1$" without conversion
    {"File1.Caption", {"access-key"}},
    {"Edit1.Caption", {"access-key-letter"}},            // a note: "e" is in "Bearbeiten" too
    {"N1.Caption", {"separator"}},
    {"Next1.Caption", {"ui-sequences"}},                 // ">>" lost
    {"Label2.Caption", {"leading-blanks"}},
    {"Label4.Caption", {"ending-punctuation"}},          // "?" lost
    {"Label5.Caption", {"double-space"}},
    {"Label7.Caption", {"same-text"}},
    {"Label8.Caption", {"invisible-characters"}},
    {"Label9.Caption", {"length"}},
    {"Label12.Caption", {"inconsistent"}},               // "Colour" is "Farbe" in Label11
    {"Label17.Caption", {"untranslated"}},
    {"Label18.Caption", {"control-characters"}},
    {"Label19.Caption", {"blank-only"}},
    {"Old1.Caption", {"obsolete-key"}},
};

// Each entry's key by its line.
std::map<int, std::string> EntryLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::map<int, std::string> keys;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    const auto equals = line.find('=');
    if (equals != std::string::npos && line[0] != ';' && line[0] != '[') keys[number] = line.substr(0, equals);
  }
  return keys;
}

TEST(PlantedFaults, EachFoundOnItsLineAndNoCleanLineFlagged) {
  const std::string file = kFolder + "Deutsch.lg";
  const ToolRun run = RunTool({"check", file, "--reference", kFolder + "English.lg", "--format", "json"});
  EXPECT_EQ(run.status, 1) << run.err;
  std::map<int, std::set<std::string>> found;  // line -> checks
  const nlohmann::json json = nlohmann::json::parse(run.out);
  for (const nlohmann::json& finding : json["findings"]) {
    ASSERT_EQ(finding["file"], file);
    found[finding["line"].get<int>()].insert(finding["check"].get<std::string>());
  }
  const std::map<int, std::string> entries = EntryLines(file);
  std::set<std::string> checks;
  int clean = 0;
  for (const auto& [line, key] : entries) {
    if (key == "Title" || key == "Locale") continue;
    const auto planted = kPlanted.find(key);
    const std::set<std::string> expected = planted == kPlanted.end() ? std::set<std::string>{} : planted->second;
    EXPECT_EQ(found[line], expected) << "line " << line << ": " << key;
    found.erase(line);
    if (planted == kPlanted.end()) ++clean;
    checks.insert(expected.begin(), expected.end());
  }
  for (const auto& [line, lineChecks] : found) {
    EXPECT_TRUE(lineChecks.empty()) << "a finding on line " << line << ", which holds no entry";
  }
  // The fixture is what it claims: many kinds of fault, as many clean entries.
  EXPECT_GE(checks.size(), 12u);
  EXPECT_GE(clean, static_cast<int>(kPlanted.size()));
}

}  // namespace
