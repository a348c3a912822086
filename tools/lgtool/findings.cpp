#include "findings.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <ostream>

namespace {
const char* SeverityName(Severity severity) { return severity == Severity::Error ? "error" : "warning"; }
}  // namespace

void Findings::Error(const std::string& file, int line, std::string message) {
  all_.push_back({file, line, Severity::Error, std::move(message)});
}

void Findings::Warning(const std::string& file, int line, std::string message) {
  all_.push_back({file, line, Severity::Warning, std::move(message)});
}

void Findings::SortByLineFrom(std::size_t first) {
  std::stable_sort(all_.begin() + static_cast<std::ptrdiff_t>(first), all_.end(),
                   [](const Finding& a, const Finding& b) { return a.line < b.line; });
}

void AddFormatOption(CLI::App& command, OutputFormat& format) {
  command
      .add_option_function<std::string>(
          "--format", [&format](const std::string& name) { format = name == "json" ? OutputFormat::Json : OutputFormat::Text; },
          "Output format: text (FILE:LINE: error|warning: message) or json")
      ->check(CLI::IsMember({"text", "json"}))
      ->default_str("text");
}

void PrintFindings(const std::vector<Finding>& findings, OutputFormat format, std::ostream& out) {
  if (format == OutputFormat::Text) {
    for (const Finding& finding : findings) {
      out << finding.file << ':';
      if (finding.line > 0) out << finding.line << ':';
      out << ' ' << SeverityName(finding.severity) << ": " << finding.message << '\n';
    }
    return;
  }
  nlohmann::json list = nlohmann::json::array();
  for (const Finding& finding : findings) {
    list.push_back({{"file", finding.file},
                    {"line", finding.line},
                    {"severity", SeverityName(finding.severity)},
                    {"message", finding.message}});
  }
  // Bytes that are not UTF-8 (a file name, a quoted value) become U+FFFD
  // rather than stopping the output.
  out << nlohmann::json{{"findings", list}}.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}
