// What check-like sub-commands report, printed as compilers print their
// diagnostics ("FILE:LINE: error: message") so editors and build logs link
// to the line, or as JSON for machines.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace CLI {
class App;
}

enum class Severity { Error, Warning };

struct Finding {
  std::string file;
  int line = 0;  // 1-based; 0 when the finding concerns the whole file
  Severity severity = Severity::Error;
  std::string message;
};

class Findings {
 public:
  void Error(const std::string& file, int line, std::string message);
  void Warning(const std::string& file, int line, std::string message);
  const std::vector<Finding>& All() const { return all_; }
  bool Empty() const { return all_.empty(); }
  // Puts the findings from the given one on in line order (those of one
  // line keep their order).
  void SortByLineFrom(std::size_t first);

 private:
  std::vector<Finding> all_;
};

enum class OutputFormat { Text, Json };

// Adds "--format text|json" to a sub-command.
void AddFormatOption(CLI::App& command, OutputFormat& format);

// Text: one line per finding. JSON: {"findings": [{"file", "line",
// "severity", "message"}, ...]}.
void PrintFindings(const std::vector<Finding>& findings, OutputFormat format, std::ostream& out);
