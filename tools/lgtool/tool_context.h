// What every sub-command shares: where it reads and prints, and the exit
// status it leaves behind.
#pragma once

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>

namespace CLI {
class App;
}
class WindowMeasure;

// The exit status convention of every sub-command.
enum ExitStatus : int {
  kExitClean = 0,     // nothing found
  kExitFindings = 1,  // findings printed
  kExitFailure = 2,   // bad usage, or a file that cannot be read or written
};

// The one way a sub-command fails: thrown with the message (naming the
// file, line and cause) and the exit status; RunLgtool (lgtool.cpp) prints
// "lgtool: <message>" and exits with the status.
class ToolFailure : public std::runtime_error {
 public:
  explicit ToolFailure(const std::string& message, int status = kExitFailure)
      : std::runtime_error(message), status_(status) {}
  int Status() const { return status_; }

 private:
  int status_;
};

struct ToolContext {
  std::istream& in;  // read where a file is named "-"
  std::ostream& out;
  std::ostream& err;
  // Builds windows to measure texts in (check --form, --ui); null when
  // this build of the tool has none.
  const WindowMeasure* measure = nullptr;
  int status = kExitClean;
  bool inputTaken = false;  // standard input can be read once
};

// Each sub-command lives in its own cmd_*.cpp and adds itself to the tool
// with one of these; its callback sets context.status, or throws
// ToolFailure.
void AddCheckCommand(CLI::App& tool, ToolContext& context);
void AddUpdateCommand(CLI::App& tool, ToolContext& context);
void AddPseudoCommand(CLI::App& tool, ToolContext& context);
void AddStatsCommand(CLI::App& tool, ToolContext& context);
void AddExportCommand(CLI::App& tool, ToolContext& context);
void AddImportCommand(CLI::App& tool, ToolContext& context);
void AddConvertCommand(CLI::App& tool, ToolContext& context);
void AddMergeTsCommand(CLI::App& tool, ToolContext& context);
void AddWriteTsCommand(CLI::App& tool, ToolContext& context);
void AddSyncCommand(CLI::App& tool, ToolContext& context);
