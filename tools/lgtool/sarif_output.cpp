/*
 * Turns findings into a SARIF log. The check list becomes the rule table first, and each finding
 * is then converted on request by its index, its rule found by name in that same list.
 */
#include "sarif_output.h"

#include <nlohmann/json.hpp>

#include <ostream>

#include "check_list.h"
#include "json_stream.h"
#include "sysutils.h"

namespace {
constexpr const char* kSchema = "https://docs.oasis-open.org/sarif/sarif/v2.1.0/errata01/os/schemas/sarif-schema-2.1.0.json";
}  // namespace

// Works byte by byte, so a multi-byte character becomes several escapes: a space (0x20) gives
// "%20", and "a b.lg" gives "a%20b.lg".
std::string FileUri(const std::string& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = file.starts_with('/') ? "file://" : "";
  for (const char raw : file) {
    // Where char is signed, a byte above 0x7F would be negative and c >> 4 would index outside
    // kHex.
    const auto c = static_cast<unsigned char>(raw);
    const bool unreserved = IsAsciiLetter(c) || IsAsciiDigit(c) ||
                            c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (c == '\\') {
      uri += '/';
    } else if (unreserved) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xF];
    }
  }
  return uri;
}

void PrintSarif(std::size_t count, const FindingAt& at, std::ostream& out) {
  const std::vector<TextChecks::CheckInfo>& checks = AllChecks();
  nlohmann::json rules = nlohmann::json::array();
  for (const TextChecks::CheckInfo& check : checks) {
    rules.push_back({{"id", check.name},
                     {"shortDescription", {{"text", check.reason}}},
                     {"defaultConfiguration", {{"level", SeverityName(check.severity)}}}});
  }
  const auto resultAt = [&](std::size_t i) {
    const Finding finding = at(i);
    nlohmann::json location = {{"artifactLocation", {{"uri", FileUri(finding.file)}}}};
    // A finding without a line gets no region, so it concerns the file as a whole.
    if (finding.line > 0) location["region"] = {{"startLine", finding.line}};
    nlohmann::json result = {{"level", SeverityName(finding.severity)},
                             {"message", {{"text", finding.message}}},
                             {"locations", {{{"physicalLocation", location}}}}};
    const std::string& ruleId = finding.check.empty() ? std::string("lgtool") : finding.check;
    result["ruleId"] = ruleId;
    // The rules were pushed in the order of checks, so a position here is also the ruleIndex; a
    // name without a match leaves it out.
    for (std::size_t rule = 0; rule < checks.size(); ++rule) {
      if (checks[rule].name == ruleId) result["ruleIndex"] = rule;
    }
    return result;
  };
  // The results start as null, only marking the place that the JSON pointer below names.
  const nlohmann::json log = {
      {"$schema", kSchema},
      {"version", "2.1.0"},
      {"runs", {{{"tool", {{"driver", {{"name", "lgtool"}, {"rules", rules}}}}}, {"results", nullptr}}}}};
  DumpWithStreamedArray(log, nlohmann::json::json_pointer("/runs/0/results"), count, resultAt, out);
}
