// What check-like sub-commands report, printed as compilers print their
// diagnostics ("FILE:LINE: error: message [check]") so editors and build
// logs link to the line, as JSON for machines, or as SARIF 2.1.0 for
// code-review platforms.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "check_registry.h"

namespace CLI {
class App;
}

// Error, warning, or note (a note never fails a run).
using Severity = TextChecks::Severity;

// "error", "warning", "note": as compilers print them, and SARIF's levels.
const char* SeverityName(Severity severity);

// A check's name, as findings carry it.
inline std::string CheckName(TextChecks::CheckId check) { return std::string(TextChecks::NameOf(check)); }

struct Finding {
  std::string file;
  int line = 0;  // 1-based; 0 when the finding concerns the whole file
  Severity severity = Severity::Error;
  std::string message;
  // The check that found it ("placeholders"); empty for the notes of
  // commands other than check.
  std::string check;
  // The entry it is about, when it is about one: a baseline knows a
  // finding by these rather than by its line, which moves.
  std::string section, key;
};

class Findings {
 public:
  Findings();
  ~Findings();
  Findings(Findings&&) noexcept;
  Findings& operator=(Findings&&) noexcept;

  // check names the check that found it (see Finding).
  void Error(const std::string& file, int line, std::string message, std::optional<TextChecks::CheckId> check = {});
  void Warning(const std::string& file, int line, std::string message, std::optional<TextChecks::CheckId> check = {});
  void Add(Finding finding);
  // Makes room for more findings, so that adding them moves none.
  void Reserve(std::size_t more);
  // From now on each finding is written out of memory as it comes (to a
  // scratch file), and only its place is kept, 24 bytes: a check of a file
  // with a million faults holds none of their texts. All() then stays
  // empty; Size() and At() read them back.
  void Spool();
  bool Spooled() const { return spool_ != nullptr; }
  // The findings kept in memory (none when spooled).
  const std::vector<Finding>& All() const { return all_; }
  std::size_t Size() const;
  Finding At(std::size_t i) const;
  bool Empty() const { return Size() == 0; }
  // True when one of them is an error or a warning: notes alone pass.
  bool AnyAboveNotes() const;
  // Keeps the findings the predicate accepts, in their order.
  void KeepIf(const std::function<bool(const Finding&)>& keep);
  // Orders the findings stably by the rank of their file, then by line.
  void SortByFileAndLine(const std::function<std::size_t(const std::string& file)>& rank);

 private:
  struct SpooledStore;
  std::vector<Finding> all_;
  std::unique_ptr<SpooledStore> spool_;
};

enum class OutputFormat { Text, Json, Sarif };

// Adds "--format text|json" (and "sarif" where the sub-command offers it)
// to a sub-command.
void AddFormatOption(CLI::App& command, OutputFormat& format, bool withSarif = false);

// Text: one line per finding. JSON: {"findings": [{"file", "line",
// "severity", "message", "check"}, ...]}. SARIF: see sarif_output.h. Each
// is printed as it is read: a spooled list is never all in memory.
void PrintFindings(const Findings& findings, OutputFormat format, std::ostream& out);
void PrintFindings(const std::vector<Finding>& findings, OutputFormat format, std::ostream& out);
// The findings at(0) ... at(count - 1).
using FindingAt = std::function<Finding(std::size_t)>;
void PrintFindings(std::size_t count, const FindingAt& at, OutputFormat format, std::ostream& out);
