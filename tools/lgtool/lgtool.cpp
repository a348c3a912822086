/*
 * Builds the command-line parser, lets each Add function attach its sub-command, and parses. The
 * sub-commands share one ToolContext; after parse the function just returns its status, so their
 * work has to happen inside parse.
 */
#include "lgtool.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <ostream>

#include "tool_context.h"

int RunLgtool(int argc, const char* const* argv, std::ostream& out, std::ostream& err, const WindowMeasure* measure) {
  CLI::App tool{"Checks, updates, pseudo-translates and counts language files (*.lg).", "lgtool"};
  tool.require_subcommand(1);
  ToolContext context{out, err, measure};
  AddCheckCommand(tool, context);
  AddUpdateCommand(tool, context);
  AddPseudoCommand(tool, context);
  AddStatsCommand(tool, context);
  AddExportCommand(tool, context);
  AddImportCommand(tool, context);
  AddConvertCommand(tool, context);
  AddMergeTsCommand(tool, context);
  AddWriteTsCommand(tool, context);
  try {
    tool.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help ends parsing with status 0; every other parse error is misuse.
    return tool.exit(e, out, err) == 0 ? kExitClean : kExitFailure;
  } catch (const std::exception& e) {
    // ParseError is itself a std::exception, so its handler has to stand first.
    context.Fail(e.what());
  }
  return context.status;
}
