// lgtool export FILE --reference REF --format po|xliff|ts [-o OUT]
#include <CLI/CLI.hpp>

#include <memory>
#include <string>

#include "file_content.h"
#include "formats.h"
#include "language_file_catalog.h"
#include "tool_context.h"

namespace {
struct ExportOptions {
  std::string file;
  std::string reference;
  std::string format;
  std::string output;
};

void RunExport(const ExportOptions& options, ToolContext& context) {
  for (const std::string& name : {options.file, options.reference}) {
    if (!CurrentFileStamp(name)) return context.Fail("cannot read " + name);
  }
  Catalog catalog = CatalogOfLanguageFile(options.file, options.reference);
  if (IsTemplateFormatName(options.format)) {
    for (TranslationUnit& unit : catalog.units) unit.ClearTarget();
  }
  const std::string text = WriteCatalog(catalog, *FormatNamed(options.format), options.file);
  if (options.output.empty()) {
    context.out << text;
  } else if (!RewriteFileContent(options.output, [&](std::string_view) -> const std::string& { return text; })) {
    context.Fail("cannot write " + options.output);
  }
}
}  // namespace

void AddExportCommand(CLI::App& tool, ToolContext& context) {
  auto options = std::make_shared<ExportOptions>();
  CLI::App* command = tool.add_subcommand(
      "export", "Writes a language file's texts for translators' tools (gettext PO, XLIFF 1.2, Qt TS)");
  command->add_option("file", options->file, "The translation")->required();
  command->add_option("--reference,-r", options->reference, "The source-language file")->required();
  command->add_option("--format,-f", options->format, "po (pot: without the translations), xliff or ts")
      ->required()
      ->check(CLI::IsMember(FormatNames(), CLI::ignore_case));
  command->add_option("--output,-o", options->output, "Write here instead of to standard output");
  command->callback([options, &context] { RunExport(*options, context); });
}
