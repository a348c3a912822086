// lgtool check FILE... [--reference REF] [--form DEFINITION]
#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "findings.h"
#include "language_check.h"
#include "loaded_file.h"
#include "tool_context.h"

namespace {
struct CheckOptions {
  std::vector<std::string> files;
  std::string reference;
  std::string form;
  bool sameText = false;
  OutputFormat format = OutputFormat::Text;
};

void RunCheck(const CheckOptions& options, ToolContext& context) {
  std::optional<LoadedFile> reference;
  if (!options.reference.empty()) {
    reference = LoadFileOrFail(options.reference, context);
    if (!reference) return;
  }
  std::optional<FormOutline> form;
  if (!options.form.empty()) {
    std::string error;
    form = ReadFormOutline(options.form, error);
    if (!form) return context.Fail(error);
  }
  Findings findings;
  for (const std::string& name : options.files) {
    const std::optional<LoadedFile> file = LoadFileOrFail(name, context);
    if (!file) return;
    CheckFile(*file, {reference ? &*reference : nullptr, form ? &*form : nullptr, options.sameText}, findings);
  }
  PrintFindings(findings.All(), options.format, context.out);
  context.status = findings.Empty() ? kExitClean : kExitFindings;
}
}  // namespace

void AddCheckCommand(CLI::App& tool, ToolContext& context) {
  auto options = std::make_shared<CheckOptions>();
  CLI::App* command = tool.add_subcommand("check", "Reports the mistakes in language files");
  command->add_option("files", options->files, "Language files to check (- for standard input)")->required();
  command->add_option("--reference,-r", options->reference,
                      "The source-language file (a fresh \"Save language data\"): "
                      "missing, obsolete and untranslated keys, access keys and placeholders");
  command->add_option("--form,-f", options->form,
                      "A stored form definition (.dfm): menu items and controls sharing an access key");
  command->add_flag("--same-text", options->sameText,
                    "Also warn about texts equal to the reference's (forgotten translations)");
  AddFormatOption(*command, options->format);
  command->callback([options, &context] { RunCheck(*options, context); });
}
