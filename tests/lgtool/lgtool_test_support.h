// Runs lgtool in-process on files in a scratch folder.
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

struct ToolRun {
  int status = -1;
  std::string out, err;
};

// input: what the tool finds on its standard input.
inline ToolRun RunTool(const std::vector<std::string>& arguments, const std::string& input = "") {
  std::vector<const char*> argv{"lgtool"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::istringstream in(input);
  std::ostringstream out, err;
  ToolRun run;
  run.status = RunLgtool(static_cast<int>(argv.size()), argv.data(), in, out, err);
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
