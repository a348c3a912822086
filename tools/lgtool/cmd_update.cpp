// lgtool update FILE --reference REF [-o OUT] [--previous-reference OLD]
#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>

#include "command_files.h"
#include "language_update.h"
#include "loaded_file.h"
#include "tool_context.h"

namespace {
struct UpdateOptions {
  std::string file;
  std::string reference;
  std::string output;
  std::string previous;
};

// Without --output the translation is its own target, so "update - -r en.lg" reads standard input,
// writes standard output and sends the counts line to context.err.
void RunUpdate(const UpdateOptions& options, ToolContext& context) {
  // Writing over the translation is what update does; over the reference never.
  const std::string& target = options.output.empty() ? options.file : options.output;
  // Runs before anything is loaded. options.file is left out of the list on purpose, since
  // rewriting it in place is the normal case; adding it would make each run without --output fail
  // on an existing file.
  RequireOutputIsNoInput(target, {options.reference, options.previous});
  const LoadedFile reference = LoadLanguageFileOrFail(options.reference, context);
  const LoadedFile file = LoadLanguageFileOrFail(options.file, context);
  std::optional<LoadedFile> previous;
  if (!options.previous.empty()) previous = LoadLanguageFileOrFail(options.previous, context);
  UpdateCounts counts;
  // The pointer leads into the optional above, which stays alive for the whole call; null stands
  // for a run without --previous-reference.
  UpdateLanguageFile(file, reference, target, counts, context, previous ? &previous->document : nullptr);
  // With the file on standard output, what was done goes beside it.
  std::ostream& report = IsStandardStream(target) ? context.err : context.out;
  report << target << ": " << counts.kept << " kept, " << counts.added << " added, " << counts.obsoleted
         << " obsoleted, " << counts.restored << " restored";
  // A fuzzy count means something only when an old reference was there to compare with, so it is
  // left out otherwise.
  if (previous) report << ", " << counts.fuzzy << " marked fuzzy";
  report << "\n";
}
}  // namespace

void AddUpdateCommand(CLI::App& tool, ToolContext& context) {
  // The options are bound by reference here but filled when the command line is parsed, after this
  // function has returned. The callback's copy of the shared pointer keeps them alive until then;
  // context is held by reference and must outlive the parse.
  auto options = std::make_shared<UpdateOptions>();
  CLI::App* command = tool.add_subcommand(
      "update", "Brings a translation up to date with the reference: new keys added empty, "
                "keys gone moved to [Obsolete:<section>]");
  command->add_option("file", options->file, "The translation (- for standard input, written to standard output)")
      ->required();
  command->add_option("--reference,-r", options->reference, "The source-language file")->required();
  command->add_option("--output,-o", options->output, "Write here instead of into FILE (- for standard output)");
  command->add_option("--previous-reference", options->previous,
                      "The reference as it was at the last update: translations whose source changed since are "
                      "marked fuzzy");
  command->callback([options, &context] { RunUpdate(*options, context); });
}
