// Runs lgtool in-process on files in a scratch folder (tests/lgtool, and
// tests/fit with windows to measure in).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lgtool.h"
#include "test_files.h"

// What one in-process run of lgtool left: its exit status and what it
// printed on each stream.
struct ToolRun {
  int status = -1;
  std::string out, err;
};

// Runs lgtool in-process. input: what the tool finds on its standard input;
// measure: the windows "check --form/--ui" measures texts in (none: they
// are not measured).
inline ToolRun RunTool(const std::vector<std::string>& arguments, const std::string& input = "",
                       const WindowMeasure* measure = nullptr) {
  std::vector<const char*> argv{"lgtool"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::istringstream in(input);
  std::ostringstream out, err;
  ToolRun run;
  run.status = RunLgtool(static_cast<int>(argv.size()), argv.data(), in, out, err, measure);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// The tests' scratch folder (test_files.h), where Write takes the file's
// bytes.
class ScratchFolder : public TempFolder {
 public:
  std::string Write(const std::string& name, const std::string& bytes) const { return WriteBytes(name, bytes); }
};

// Lines joined with CR LF, as the product writes them.
inline std::string Lines(std::initializer_list<const char*> lines) {
  std::string out;
  for (const char* line : lines) out.append(line).append("\r\n");
  return out;
}

// The folder's entries by name, to show that a command left no file behind.
inline std::vector<std::string> Listing(const ScratchFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}
