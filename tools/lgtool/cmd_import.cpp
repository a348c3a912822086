// lgtool import TRANSLATED --into FILE [-o OUT] [--include-fuzzy]
#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>

#include "file_content.h"
#include "findings.h"
#include "formats.h"
#include "language_file_catalog.h"
#include "tool_context.h"

namespace {
struct ImportCommandOptions {
  std::string translated;
  std::string into;
  std::string output;
  bool includeFuzzy = false;
  OutputFormat format = OutputFormat::Text;
};

// The format the file's name tells, else the one its content shows.
InterchangeFormat FormatOf(const std::string& name, const std::string& text) {
  if (const auto format = FormatOfFile(name)) return *format;
  const std::string_view head = std::string_view(text).substr(0, 4096);
  if (head.find("<xliff") != std::string_view::npos) return InterchangeFormat::Xliff;
  if (head.find("<TS") != std::string_view::npos) return InterchangeFormat::Ts;
  return InterchangeFormat::Po;
}

void RunImport(const ImportCommandOptions& options, ToolContext& context) {
  const std::optional<std::string> text = ReadFileContent(options.translated);
  if (!text) return context.Fail("cannot read " + options.translated);
  // Reading raises InterchangeError for malformed input before any file is
  // touched.
  const Catalog catalog = ReadCatalog(*text, FormatOf(options.translated, *text), options.translated);
  const ImportResult result =
      ImportCatalog(catalog, options.into, options.output, ImportOptions{options.includeFuzzy});
  Findings findings;
  for (const ImportNote& note : result.notes) findings.Warning(options.translated, note.line, note.message);
  PrintFindings(findings.All(), options.format, context.out);
  if (options.format == OutputFormat::Text) {
    const std::string& target = options.output.empty() ? options.into : options.output;
    context.out << target << ": " << result.written << " written, " << result.unchanged << " unchanged, "
                << result.untranslated << " untranslated, " << result.fuzzySkipped << " fuzzy left out\n";
  }
  if (!findings.Empty()) context.status = kExitFindings;
}
}  // namespace

void AddImportCommand(CLI::App& tool, ToolContext& context) {
  auto options = std::make_shared<ImportCommandOptions>();
  CLI::App* command = tool.add_subcommand(
      "import", "Takes translations from a PO, XLIFF or TS file back into a language file, by context");
  command->add_option("translated", options->translated, "The PO, XLIFF or TS file")->required();
  command->add_option("--into", options->into, "The language file to write the translations into")->required();
  command->add_option("--output,-o", options->output, "Write here (a copy of FILE) instead of into FILE");
  command->add_flag("--include-fuzzy", options->includeFuzzy, "Also take translations marked for review");
  AddFormatOption(*command, options->format);
  command->callback([options, &context] { RunImport(*options, context); });
}
