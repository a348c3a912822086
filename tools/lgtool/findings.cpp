#include "findings.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <ostream>

#include "json_stream.h"
#include "sarif_output.h"

const char* SeverityName(Severity severity) {
  switch (severity) {
    case Severity::Error: return "error";
    case Severity::Warning: return "warning";
    case Severity::Note: return "note";
  }
  return "error";
}

namespace {
std::string NameOrNone(std::optional<TextChecks::CheckId> check) { return check ? CheckName(*check) : std::string(); }
}  // namespace

void Findings::Error(const std::string& file, int line, std::string message, std::optional<TextChecks::CheckId> check) {
  all_.push_back({file, line, Severity::Error, std::move(message), NameOrNone(check), {}, {}});
}

void Findings::Warning(const std::string& file, int line, std::string message, std::optional<TextChecks::CheckId> check) {
  all_.push_back({file, line, Severity::Warning, std::move(message), NameOrNone(check), {}, {}});
}

bool Findings::AnyAboveNotes() const {
  return std::any_of(all_.begin(), all_.end(), [](const Finding& f) { return f.severity != Severity::Note; });
}

void Findings::SortByLineFrom(std::size_t first) {
  std::stable_sort(all_.begin() + static_cast<std::ptrdiff_t>(first), all_.end(),
                   [](const Finding& a, const Finding& b) { return a.line < b.line; });
}

void Findings::KeepIf(const std::function<bool(const Finding&)>& keep) {
  all_.erase(std::remove_if(all_.begin(), all_.end(), [&](const Finding& f) { return !keep(f); }), all_.end());
}

void Findings::SortByFileAndLine(const std::function<std::size_t(const std::string& file)>& rank) {
  std::vector<std::pair<std::size_t, Finding*>> order;
  order.reserve(all_.size());
  for (Finding& f : all_) order.emplace_back(rank(f.file), &f);
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second->line < b.second->line;
  });
  std::vector<Finding> sorted;
  sorted.reserve(all_.size());
  for (const auto& [fileRank, finding] : order) sorted.push_back(std::move(*finding));
  all_ = std::move(sorted);
}

void AddFormatOption(CLI::App& command, OutputFormat& format, bool withSarif) {
  std::vector<std::string> names = {"text", "json"};
  if (withSarif) names.push_back("sarif");
  command
      .add_option_function<std::string>(
          "--format",
          [&format](const std::string& name) {
            format = name == "json" ? OutputFormat::Json : name == "sarif" ? OutputFormat::Sarif : OutputFormat::Text;
          },
          withSarif ? "Output format: text (FILE:LINE: error|warning: message [check]), json or sarif (SARIF 2.1.0)"
                    : "Output format: text (FILE:LINE: error|warning: message) or json")
      ->check(CLI::IsMember(names))
      ->default_str("text");
}

void PrintFindings(const std::vector<Finding>& findings, OutputFormat format, std::ostream& out) {
  if (format == OutputFormat::Sarif) return PrintSarif(findings, out);
  if (format == OutputFormat::Text) {
    for (const Finding& finding : findings) {
      out << finding.file << ':';
      if (finding.line > 0) out << finding.line << ':';
      out << ' ' << SeverityName(finding.severity) << ": " << finding.message;
      if (!finding.check.empty()) out << " [" << finding.check << ']';
      out << '\n';
    }
    return;
  }
  DumpWithStreamedArray({{"findings", nullptr}}, nlohmann::json::json_pointer("/findings"), findings.size(),
                        [&findings](std::size_t i) {
                          const Finding& finding = findings[i];
                          nlohmann::json item = {{"file", finding.file},
                                                 {"line", finding.line},
                                                 {"severity", SeverityName(finding.severity)},
                                                 {"message", finding.message}};
                          if (!finding.check.empty()) item["check"] = finding.check;
                          return item;
                        },
                        out);
}
