// lgtool stats FILE... --reference REF
#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "findings.h"
#include "language_stats.h"
#include "loaded_file.h"
#include "tool_context.h"

namespace {
// Counts each file's translations against one reference, which is loaded once and shared by all of
// them. The counts are printed together at the end, so a file that fails to load means no table at
// all, not a partial one.
struct StatsOptions {
  std::vector<std::string> files;
  std::string reference;
  OutputFormat format = OutputFormat::Text;
};

void RunStats(const StatsOptions& options, ToolContext& context) {
  const LoadedFile reference = LoadLanguageFileOrFail(options.reference, context);
  std::vector<FileStats> all;
  for (const std::string& name : options.files) {
    // Lives for one round only: just the counts are kept, so memory does not grow by a whole
    // document per file.
    const LoadedFile file = LoadLanguageFileOrFail(name, context);
    all.push_back(CountTranslations(file, reference));
  }
  PrintStats(all, options.format, context.out);
}
}  // namespace

void AddStatsCommand(CLI::App& tool, ToolContext& context) {
  // Shared with the callback, which runs after this function has returned.
  auto options = std::make_shared<StatsOptions>();
  CLI::App* command = tool.add_subcommand(
      "stats", "Counts translated, fuzzy, untranslated and obsolete texts per file and section");
  command->add_option("files", options->files, "Language files (- for standard input)")->required();
  command->add_option("--reference,-r", options->reference, "The source-language file")->required();
  AddFormatOption(*command, options->format);
  command->callback([options, &context] { RunStats(*options, context); });
}
