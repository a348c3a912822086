// lgtool update FILE --reference REF [-o OUT]
#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>

#include "language_update.h"
#include "loaded_file.h"
#include "tool_context.h"

namespace {
struct UpdateOptions {
  std::string file;
  std::string reference;
  std::string output;
};

void RunUpdate(const UpdateOptions& options, ToolContext& context) {
  const std::optional<LoadedFile> reference = LoadFileOrFail(options.reference, context);
  if (!reference) return;
  const std::optional<LoadedFile> file = LoadFileOrFail(options.file, context);
  if (!file) return;
  const std::string& target = options.output.empty() ? options.file : options.output;
  const UpdateCounts counts = UpdateLanguageFile(*file, *reference, target);
  context.out << target << ": " << counts.kept << " kept, " << counts.added << " added, " << counts.obsoleted
              << " obsoleted, " << counts.restored << " restored\n";
}
}  // namespace

void AddUpdateCommand(CLI::App& tool, ToolContext& context) {
  auto options = std::make_shared<UpdateOptions>();
  CLI::App* command = tool.add_subcommand(
      "update", "Brings a translation up to date with the reference: new keys added empty, "
                "keys gone moved to [Obsolete:<section>]");
  command->add_option("file", options->file, "The translation")->required();
  command->add_option("--reference,-r", options->reference, "The source-language file")->required();
  command->add_option("--output,-o", options->output, "Write here instead of into FILE");
  command->callback([options, &context] { RunUpdate(*options, context); });
}
