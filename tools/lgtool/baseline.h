// A baseline: the findings a project has accepted, written once and read
// on every later run, so that only new findings are reported (and fail a
// build). A finding about an entry is known by its file, check, section,
// key and message, not by its line: entries move. The file is JSON:
//
//   {"baseline": 1, "findings": [{"file": "de.lg", "check": "same-text",
//     "section": "Form1", "key": "Label1.Caption", "message": "..."}]}
//
// Files are named relative to the baseline's folder, so the baseline works
// from any working folder and in any checkout.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "findings.h"

class Baseline {
 public:
  // The baseline in the file; nothing when it is absent. ToolFailure
  // (tool_context.h) says why when it cannot be read or is no baseline.
  static std::optional<Baseline> Read(const std::string& path);
  // Writes the findings as the baseline; ToolFailure when the file cannot
  // be written.
  static void Write(const std::string& path, const std::vector<Finding>& findings);

  // Drops the findings the baseline holds (each entry of the baseline
  // accounts for one finding).
  void Filter(Findings& findings) const;

 private:
  explicit Baseline(std::string folder) : folder_(std::move(folder)) {}
  std::string folder_;
  std::unordered_map<std::string, int> accepted_;  // identity -> how many
};
