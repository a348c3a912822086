// check's output for machines: SARIF 2.1.0 judged by OASIS's schema (a
// copy under tests/schemas, validated with Python's jsonschema), and the
// list of checks every finding's name comes from.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <set>

#include "json_stream.h"
#include "lgtool_test_support.h"
#include "sarif_output.h"

namespace {

// Runs a shell command; its status and what it printed.
std::pair<int, std::string> Shell(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return {-1, ""};
  std::array<char, 4096> buffer{};
  while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
  const int raw = ::pclose(pipe);
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, output};
}

// Findings of every kind: an error and a warning on lines, one of the
// whole file (no line), in a file whose name needs escaping in a URI.
std::string FileWithFindings(const ScratchFolder& folder) {
  folder.Write("ref.lg", Lines({"[General]", "Title=", "[Strings]", "Hello=Hello", "[Form1]",
                                "A.Caption=Copied %d of %s", "B.Caption=Cancel"}));
  return folder.Write("de 1 ä.lg", Lines({"[General]", "Title=Deutsch", "Locale=de", "[Form1]",
                                           "A.Caption=%s von %d kopiert", "B.Caption=Cancel", "[Form2]"}));
}

TEST(CheckOutput, SarifValidatesAgainstTheSchemaAndMatchesTheTextFindings) {
  ScratchFolder folder;
  const std::string file = FileWithFindings(folder);
  const std::string ref = folder.File("ref.lg");
  const ToolRun sarif = RunTool({"check", file, "-r", ref, "--format", "sarif"});
  EXPECT_EQ(sarif.status, 1);
  const std::string log = folder.Write("out.sarif", sarif.out);

  const std::string schema = ORVO_SOURCE_DIR "/tests/schemas/sarif-schema-2.1.0.json";
  const auto [status, output] = Shell(
      "python3 -c 'import json, sys, jsonschema; jsonschema.validate(json.load(open(sys.argv[2])), "
      "json.load(open(sys.argv[1]))); print(\"valid\")' '" + schema + "' '" + log + "'");
  EXPECT_EQ(status, 0) << output;
  EXPECT_EQ(output, "valid\n");

  const nlohmann::json json = nlohmann::json::parse(sarif.out);
  EXPECT_EQ(json["version"], "2.1.0");
  const nlohmann::json& run = json["runs"][0];
  std::set<std::string> rules;
  for (const nlohmann::json& rule : run["tool"]["driver"]["rules"]) rules.insert(rule["id"].get<std::string>());
  std::vector<std::string> results;
  for (const nlohmann::json& result : run["results"]) {
    const std::string rule = result["ruleId"];
    EXPECT_EQ(rules.count(rule), 1u) << rule;
    EXPECT_EQ(run["tool"]["driver"]["rules"][result["ruleIndex"].get<std::size_t>()]["id"], rule);
    const nlohmann::json& place = result["locations"][0]["physicalLocation"];
    EXPECT_EQ(place["artifactLocation"]["uri"], FileUri(file));
    const int line = place.contains("region") ? place["region"]["startLine"].get<int>() : 0;
    results.push_back(std::to_string(line) + " " + result["level"].get<std::string>() + " " + rule + ": " +
                      result["message"]["text"].get<std::string>());
  }
  // The same findings as the text output gives.
  std::vector<std::string> text;
  std::istringstream lines(RunTool({"check", file, "-r", ref}).out);
  for (std::string l; std::getline(lines, l);) {
    std::string rest = l.substr(file.size() + 1);
    const std::string lineNumber = rest[0] == ' ' ? "0" : rest.substr(0, rest.find(':'));
    rest = rest.substr(rest.find(' ') + 1);
    const std::string level = rest.substr(0, rest.find(':'));
    const std::string message = rest.substr(level.size() + 2, rest.rfind(" [") - level.size() - 2);
    const std::string check = rest.substr(rest.rfind('[') + 1, rest.size() - rest.rfind('[') - 2);
    text.push_back(lineNumber + " " + level + " " + check + ": " + message);
  }
  EXPECT_EQ(results, text);
  // [Strings] missing, the swapped placeholders, the unchanged text, the unknown section.
  EXPECT_EQ(results.size(), 4u);
}

// The array written item by item gives the bytes of the whole document
// dumped at once: at any depth, for nested items, empty ones, none, and
// bytes that are not UTF-8.
TEST(CheckOutput, StreamedArrayPrintsAsTheWholeDocument) {
  using nlohmann::json;
  const json nested = {{"a", {1, {{"b", json::array()}}}}, {"c", json::object()}};
  const struct {
    json frame;
    std::string at;
    std::vector<json> items;
  } cases[] = {
      {{{"findings", nullptr}}, "/findings", {}},
      {{{"findings", nullptr}}, "/findings", {{{"file", "de.lg"}, {"line", 3}}}},
      {{{"z", 1}, {"list", nullptr}, {"a", "x"}}, "/list", {nested, json::object(), "plain", 7, json::array()}},
      {{{"runs", {{{"tool", "t"}, {"results", nullptr}}}}, {"version", "2"}}, "/runs/0/results",
       {nested, {{"message", "bad \xff byte, \"quoted\"\nline"}}}},
  };
  for (const auto& c : cases) {
    json whole = c.frame;
    whole[json::json_pointer(c.at)] = c.items;
    std::ostringstream streamed;
    DumpWithStreamedArray(c.frame, json::json_pointer(c.at), c.items.size(),
                          [&c](std::size_t i) { return c.items[i]; }, streamed);
    EXPECT_EQ(streamed.str(), whole.dump(2, ' ', false, json::error_handler_t::replace) + "\n") << c.at;
  }
}

TEST(CheckOutput, FileUrisEscapeWhatAUriCannotHold) {
  EXPECT_EQ(FileUri("lang/de.lg"), "lang/de.lg");
  EXPECT_EQ(FileUri("de 1 ä.lg"), "de%201%20%C3%A4.lg");
  EXPECT_EQ(FileUri("/tmp/a#b.lg"), "file:///tmp/a%23b.lg");
  EXPECT_EQ(FileUri("lang\\de.lg"), "lang/de.lg");
}

TEST(CheckOutput, JsonNamesTheCheckAndEveryNameIsListed) {
  ScratchFolder folder;
  const std::string file = FileWithFindings(folder);
  const ToolRun run = RunTool({"check", file, "-r", folder.File("ref.lg"), "--format", "json"});
  const ToolRun list = RunTool({"check", "--list-checks"});
  EXPECT_EQ(list.status, 0);
  const nlohmann::json json = nlohmann::json::parse(run.out);
  for (const nlohmann::json& finding : json["findings"]) {
    const std::string check = finding["check"];
    EXPECT_NE(("\n" + list.out).find("\n" + check + " "), std::string::npos) << check;
  }
  // Each name once, and the window measure among them.
  std::set<std::string> names;
  std::istringstream lines(list.out);
  for (std::string line; std::getline(lines, line);) EXPECT_TRUE(names.insert(line.substr(0, line.find(' '))).second) << line;
  EXPECT_EQ(names.count("fit"), 1u);
  EXPECT_EQ(names.count("length"), 1u);
}

}  // namespace
