#include "lgtool.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>
#include <string>

#include "command_files.h"
#include "descriptor_output.h"
#include "platform_files.h"
#include "tool_context.h"

namespace {
// A first argument that is no option must name a sub-command; CLI11 alone
// would only say that one is required.
void RequireKnownCommand(const CLI::App& tool, int argc, const char* const* argv) {
  if (argc < 2 || argv[1][0] == '-') return;
  const std::string name = argv[1];
  std::string known;
  for (const CLI::App* command : tool.get_subcommands({})) {
    if (command->check_name(name)) return;
    known += (known.empty() ? "" : ", ") + command->get_name();
  }
  throw ToolFailure("unknown command '" + name + "' (the commands: " + known + ")");
}

// Everything written to standard output must have arrived.
void FinishOutput(const ToolContext& context) {
  context.out.flush();
  bool lost = !context.out;
  std::error_code error;
  if (auto* descriptor = dynamic_cast<DescriptorOutput*>(context.out.rdbuf())) {
    lost = !descriptor->Close() || lost;
    error = descriptor->Error();
  }
  if (lost) {
    throw ToolFailure(error ? "cannot write to standard output: " + Platform::ReasonOf(error)
                            : "cannot write to standard output");
  }
}

// The one place where a failure becomes its message and exit status. Any
// other exception (a malformed PO file, a text a code page cannot hold)
// carries its message and is a failure too.
template <class Step>
int StatusOf(const Step& step, ToolContext& context) {
  try {
    step();
    return context.status;
  } catch (const ToolFailure& failure) {
    context.err << "lgtool: " << failure.what() << '\n';
    return failure.Status();
  } catch (const std::exception& e) {
    context.err << "lgtool: " << e.what() << '\n';
    return kExitFailure;
  }
}
}  // namespace

int RunLgtool(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err,
              const WindowMeasure* measure) {
  CLI::App tool{"Checks, updates, pseudo-translates and counts language files (*.lg). "
                "A file named - is standard input or output.",
                "lgtool"};
  tool.require_subcommand(1);
  tool.set_version_flag("--version", "lgtool " LGTOOL_VERSION);
  ToolContext context{in, out, err, measure};
  AddCheckCommand(tool, context);
  AddUpdateCommand(tool, context);
  AddPseudoCommand(tool, context);
  AddStatsCommand(tool, context);
  AddExportCommand(tool, context);
  AddImportCommand(tool, context);
  AddConvertCommand(tool, context);
  AddMergeTsCommand(tool, context);
  AddWriteTsCommand(tool, context);
  AddSyncCommand(tool, context);
  context.status = StatusOf(
      [&] {
        RequireKnownCommand(tool, argc, argv);
        try {
          tool.parse(argc, argv);
        } catch (const CLI::ParseError& e) {
          // --help and --version end parsing with status 0; every other
          // parse error is misuse, which CLI11 words itself.
          context.status = tool.exit(e, out, err) == 0 ? kExitClean : kExitFailure;
        }
      },
      context);
  // Output lost fails even a run that failed already, with its own message.
  context.status = StatusOf([&] { FinishOutput(context); }, context);
  return context.status;
}

int RunLgtool(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
              const WindowMeasure* measure) {
  return RunLgtool(argc, argv, std::cin, out, err, measure);
}
