// lgtool pseudo REF [-o OUT] [--expand PERCENT]
#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>

#include "command_files.h"
#include "loaded_file.h"
#include "pseudo_translation.h"
#include "tool_context.h"

namespace {
// Makes a pseudo-language file from the reference. RunPseudo settles the target, builds the whole
// document in memory and only then opens the output, so a reference that fails to load leaves an
// earlier pseudo file alone.
struct PseudoOptions {
  std::string reference;
  std::string output;
  int expandPercent = 40;
};

void RunPseudo(const PseudoOptions& options, ToolContext& context) {
  const std::string target = options.output.empty() ? PseudoFileName(options.reference) : options.output;
  // Applies to the default name too: a reference that is itself the target is refused before it is
  // read.
  RequireOutputIsNoInput(target, {options.reference});
  const LoadedFile reference = LoadLanguageFileOrFail(options.reference, context);
  int texts = 0;
  // Also counts the texts into the last argument, for the report below.
  const IniDocument pseudo = PseudoFile(reference, options.expandPercent, texts);
  WriteOutput(target, [&pseudo](FileRewrite*, const OutputSink& write) { pseudo.WriteBytes(write); }, context);
  std::ostream& report = IsStandardStream(target) ? context.err : context.out;
  report << target << ": " << texts << " texts\n";
}
}  // namespace

void AddPseudoCommand(CLI::App& tool, ToolContext& context) {
  auto options = std::make_shared<PseudoOptions>();
  CLI::App* command = tool.add_subcommand(
      "pseudo", "Writes a pseudo-language file: accented look-alike letters, longer texts in brackets");
  command->add_option("reference", options->reference, "The source-language file (- for standard input)")->required();
  command->add_option("--output,-o", options->output,
                      "The file to write (default: Pseudo.lg beside REF; - for standard output)");
  // Values outside 0 to 400 are refused while parsing, so RunPseudo passes the number on untested.
  // The default shown in the help is taken from the struct, so changing it there is enough.
  command->add_option("--expand", options->expandPercent, "Lengthen each text by this percentage")
      ->check(CLI::Range(0, 400))
      ->capture_default_str();
  command->callback([options, &context] { RunPseudo(*options, context); });
}
