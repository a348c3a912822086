// lgtool write-ts FILE [-o OUT]
#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>

#include "command_files.h"
#include "language_file_catalog.h"
#include "loaded_file.h"
#include "tool_context.h"
#include "ts_format.h"

namespace {
struct WriteTsOptions {
  std::string file;
  std::string output;
};

void RunWriteTs(const WriteTsOptions& options, ToolContext& context) {
  // Unlike update, a missing --output never means the input file: the TS text then goes to
  // standard output.
  const std::string target = options.output.empty() ? "-" : options.output;
  // The default "-" passes, as it is no file. "write-ts de.lg -o ./de.lg" fails here when de.lg
  // exists, before it is read.
  RequireOutputIsNoInput(target, {options.file});
  const LoadedFile file = LoadLanguageFileOrFail(options.file, context);
  // The file is its own reference: each unit's source is its own text.
  Catalog catalog = CatalogHeadOf(file.document, file.document);
  catalog.sourceLocale.clear();  // the program's own language, which the file does not name
  // Units are appended in the order they are visited, to the catalog whose head was made above.
  ForEachUnitOf(file.document, file.document, [&](const TranslationUnit& unit) { catalog.units.push_back(unit); });
  const std::string text = WriteTrTs(catalog);
  // The whole text exists before the target is opened, so a failure in the conversion never
  // reaches the output. The FileRewrite goes unused because nothing is changed in place.
  WriteOutput(target, [&](FileRewrite*, const OutputSink& write) { write(text); }, context);
}
}  // namespace

void AddWriteTsCommand(CLI::App& tool, ToolContext& context) {
  // Shared with the callback, which runs once parsing has filled the fields, when this function's
  // own pointer is gone.
  auto options = std::make_shared<WriteTsOptions>();
  CLI::App* command = tool.add_subcommand(
      "write-ts", "Writes a language file's tr() texts ([Context:...] sections) as a TS file for Qt Linguist "
                  "and lupdate, as lupdate writes them; merge-ts takes it back");
  command->add_option("file", options->file, "The language file (- for standard input)")->required();
  command->add_option("--output,-o", options->output, "Write here instead of to standard output (- for it)");
  command->callback([options, &context] { RunWriteTs(*options, context); });
}
