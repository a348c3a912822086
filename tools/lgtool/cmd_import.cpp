// lgtool import TRANSLATED --into FILE [-o OUT] [--include-fuzzy]
#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>

#include "command_files.h"
#include "findings.h"
#include "formats.h"
#include "language_file_catalog.h"
#include "language_save.h"
#include "loaded_file.h"
#include "tool_context.h"

namespace {
struct ImportCommandOptions {
  std::string translated;
  std::string into;
  std::string output;
  bool includeFuzzy = false;
  OutputFormat format = OutputFormat::Text;
};

void RunImport(const ImportCommandOptions& options, ToolContext& context) {
  // Writing into FILE is what import does; over the tool file never.
  const std::string& target = options.output.empty() ? options.into : options.output;
  RequireOutputIsNoInput(target, {options.translated});
  const std::string text = ReadInput(options.translated, context);
  LoadedFile file = LoadLanguageFileOrFail(options.into, context);
  const InterchangeFormat format = FormatOf(options.translated, text);
  // The tool file is read unit by unit into the file's text, which is
  // written in one step afterwards: a malformed tool file (InterchangeError)
  // or one that cannot be written leaves every file as it was.
  const auto importInto = [&](IniDocument& document) {
    CatalogImport import(document, ImportOptions{options.includeFuzzy});
    const Catalog head = ReadCatalog(text, format, options.translated,
                                     [&import](TranslationUnit&& unit) { import.Unit(unit); });
    import.Header(head.header);
    return import.Result();
  };
  ImportResult result = importInto(file.document);
  const bool inPlace = IsInPlace(file, target) && !IsStandardStream(target);
  if (!inPlace || result.Changes()) {
    SaveLanguageText(
        file, target,
        [&](const IniDocument& current, const OutputSink& write) {
          if (&current == &file.document) return current.WriteBytes(write);
          IniDocument again(current.Bytes());  // changed by another program meanwhile
          result = importInto(again);
          again.WriteBytes(write);
        },
        context);
  }
  // With the file on standard output, the report goes beside it.
  std::ostream& report = IsStandardStream(target) ? context.err : context.out;
  Findings findings;
  for (const ImportNote& note : result.notes) findings.Warning(options.translated, note.line, note.message);
  PrintFindings(findings.All(), options.format, report);
  if (options.format == OutputFormat::Text) {
    report << target << ": " << result.written << " written, " << result.unchanged << " unchanged, "
           << result.untranslated << " untranslated, " << result.fuzzySkipped << " fuzzy left out";
    if (result.statesWritten > 0) report << ", " << result.statesWritten << " states or comments written";
    report << "\n";
  }
  if (!findings.Empty()) context.status = kExitFindings;
}
}  // namespace

void AddImportCommand(CLI::App& tool, ToolContext& context) {
  auto options = std::make_shared<ImportCommandOptions>();
  CLI::App* command = tool.add_subcommand(
      "import", "Takes translations from a PO, XLIFF or TS file back into a language file, by context");
  command->add_option("translated", options->translated, "The PO, XLIFF or TS file (- for standard input)")
      ->required();
  command->add_option("--into", options->into, "The language file to write the translations into")->required();
  command->add_option("--output,-o", options->output,
                      "Write here (a copy of FILE with the translations) instead of into FILE; - for standard output");
  command->add_flag("--include-fuzzy", options->includeFuzzy, "Also take translations marked for review");
  AddFormatOption(*command, options->format);
  command->callback([options, &context] { RunImport(*options, context); });
}
