// lgtool export FILE --reference REF --format po|xliff|ts [-o OUT]
#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>

#include "command_files.h"
#include "formats.h"
#include "language_file_catalog.h"
#include "loaded_file.h"
#include "tool_context.h"

namespace {
// Writes a translation, paired with its reference, as a catalog for translators' tools. RunExport
// loads both files, then streams head, units and ending, in that order, straight into the output.
struct ExportOptions {
  std::string file;
  std::string reference;
  std::string format;
  std::string output;
};

void RunExport(const ExportOptions& options, ToolContext& context) {
  const std::string target = options.output.empty() ? "-" : options.output;
  // Tested before anything is read: writing over the translation or the reference would destroy an
  // input.
  RequireOutputIsNoInput(target, {options.file, options.reference});
  const LoadedFile reference = LoadLanguageFileOrFail(options.reference, context);
  const LoadedFile file = LoadLanguageFileOrFail(options.file, context);
  const bool templ = IsTemplateFormatName(options.format);
  // Written unit by unit as the file is read: no catalog of it is held.
  WriteOutput(
      target,
      [&](FileRewrite*, const OutputSink& write) {
        // Started inside the callback because the writer needs the sink, which exists only there.
        // The format name can be dereferenced unchecked, as the option accepts only members of
        // FormatNames().
        const std::unique_ptr<CatalogWriter> writer = StartCatalog(
            CatalogHeadOf(file.document, reference.document), *FormatNamed(options.format), options.file, write);
        ForEachUnitOf(file.document, reference.document, [&](const TranslationUnit& unit) {
          if (!templ) return writer->Unit(unit);
          // The unit is const, so a template blanks the target in a copy and leaves the source
          // side as it was.
          TranslationUnit blank = unit;
          blank.ClearTarget();
          writer->Unit(blank);
        });
        // Ends the catalog, so it has to come after the last unit.
        writer->Finish();
      },
      context);
}
}  // namespace

void AddExportCommand(CLI::App& tool, ToolContext& context) {
  auto options = std::make_shared<ExportOptions>();
  CLI::App* command = tool.add_subcommand(
      "export", "Writes a language file's texts for translators' tools (gettext PO, XLIFF 1.2, Qt TS)");
  command->add_option("file", options->file, "The translation (- for standard input)")->required();
  command->add_option("--reference,-r", options->reference, "The source-language file")->required();
  // Case is ignored when matching, and CLI11 then stores the list's own spelling, so RunExport
  // sees the listed name whatever was typed.
  command->add_option("--format,-f", options->format, "po (pot: without the translations), xliff or ts")
      ->required()
      ->check(CLI::IsMember(FormatNames(), CLI::ignore_case));
  command->add_option("--output,-o", options->output, "Write here instead of to standard output");
  command->callback([options, &context] { RunExport(*options, context); });
}
