// What every sub-command shares: where it reads and prints, and the exit
// status it leaves behind.
#pragma once

#include <istream>
#include <ostream>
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

struct ToolContext {
  std::istream& in;  // read where a file is named "-"
  std::ostream& out;
  std::ostream& err;
  // Builds windows to measure texts in (check --form, --ui); null when
  // this build of the tool has none.
  const WindowMeasure* measure = nullptr;
  int status = kExitClean;
  bool inputTaken = false;  // standard input can be read once

  // Records a failure that ends the run: usage or input/output.
  // Sub-commands return right after it.
  void Fail(const std::string& message) {
    err << "lgtool: " << message << '\n';
    status = kExitFailure;
  }
};

// Each sub-command lives in its own cmd_*.cpp and adds itself to the tool
// with one of these; its callback sets context.status.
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
