// lgtool write-ts FILE [-o OUT]
#include <CLI/CLI.hpp>

#include <memory>
#include <string>

#include "file_content.h"
#include "language_file_catalog.h"
#include "tool_context.h"
#include "ts_format.h"

namespace {
struct WriteTsOptions {
  std::string file;
  std::string output;
};

// The TS text is complete in memory before any output starts, so a failure while the catalog is
// read or formatted leaves an existing output file alone.
void RunWriteTs(const WriteTsOptions& options, ToolContext& context) {
  // Tested first, so that a missing file gets a plain message and no catalog is attempted for it.
  if (!CurrentFileStamp(options.file)) return context.Fail("cannot read " + options.file);
  Catalog catalog = CatalogOfLanguageFile(options.file, options.file);
  catalog.sourceLocale.clear();  // the program's own language, which the file does not name
  // TrTexts is the same selection merge-ts uses when it reads, which lets the two commands
  // exchange files.
  const std::string text = WriteTs(catalog, TsMessages::TrTexts);
  if (options.output.empty()) {
    // Nothing but the TS goes to this stream; a report here would break the XML.
    context.out << text;
  } else if (!RewriteFileContent(options.output, [&](std::string_view) -> const std::string& { return text; })) {
    context.Fail("cannot write " + options.output);
  }
}
}  // namespace

void AddWriteTsCommand(CLI::App& tool, ToolContext& context) {
  // Owned jointly with the callback, which reads the fields once the parser has filled them.
  auto options = std::make_shared<WriteTsOptions>();
  CLI::App* command = tool.add_subcommand(
      "write-ts", "Writes a language file's tr() texts ([Context:...] sections) as a TS file for Qt Linguist "
                  "and lupdate, as lupdate writes them; merge-ts takes it back");
  command->add_option("file", options->file, "The language file")->required();
  command->add_option("--output,-o", options->output, "Write here instead of to standard output");
  command->callback([options, &context] { RunWriteTs(*options, context); });
}
