// lgtool check FILE... [--reference REF] [--form DEFINITION]... [--ui FORM.ui]...
//                      [--strict] [--baseline FILE] [--kept-word WORD]... [--skip CHECK,...] [--list-checks]
#include <CLI/CLI.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "baseline.h"
#include "check_list.h"
#include "findings.h"
#include "language_check.h"
#include "loaded_file.h"
#include "tool_context.h"

namespace {
// Parsing fills these options, and RunCheck reads them once the callback runs. It refuses bad
// arguments, then loads the reference, the form outlines, the baseline and every language file
// before one CheckRun looks at the files in turn. The findings are thinned by --skip and then by
// the baseline, and what is left is printed and decides the exit status.
struct CheckOptions {
  std::vector<std::string> files;
  std::string reference;
  std::vector<std::string> forms, uis;
  std::vector<std::string> keptWords;
  std::vector<std::string> skipped;
  std::string baseline;
  bool sameText = false;  // on by default now; the option stays accepted
  bool strict = false;
  bool listChecks = false;
  OutputFormat format = OutputFormat::Text;
};

// The windows each file is measured in: the form definitions (when the
// measure is at hand) and the Designer forms.
std::vector<WindowFit> MeasureWindows(const CheckOptions& options, const std::string& file, const WindowMeasure* measure) {
  std::vector<WindowFit> fits;
  // Without a measure, --form still serves through the outlines RunCheck reads, so an empty list
  // is a valid answer here. For --ui, RunCheck has refused that case already.
  if (!measure) return fits;
  for (const std::string& form : options.forms) fits.push_back(measure->Measure(WindowDefinition::Form, form, file));
  for (const std::string& ui : options.uis) fits.push_back(measure->Measure(WindowDefinition::DesignerUi, ui, file));
  return fits;
}

void RunCheck(const CheckOptions& options, ToolContext& context) {
  // Comes before the test for files, so that --list-checks works with no file named.
  if (options.listChecks) return PrintCheckList(context.out);
  if (options.files.empty()) throw ToolFailure("check: no language file given");
  if (!options.uis.empty() && !context.measure) throw ToolFailure("check --ui: this lgtool cannot build windows");
  // Names are tested before any file is loaded: a misspelt one would match no finding later and so
  // skip nothing without a word.
  for (const std::string& name : options.skipped) {
    if (!IsKnownCheck(name)) throw ToolFailure("check --skip: \"" + name + "\" is no check (--list-checks names them)");
  }
  CheckAgainst against;
  against.keptWords = options.keptWords;
  against.strict = options.strict;
  std::optional<LanguageText> reference;
  if (!options.reference.empty()) {
    reference = LoadTextOrFail(options.reference, context);
    // Only a pointer into the optional is kept, so reference must outlive run and must not be
    // assigned again below.
    against.reference = &*reference;
  }
  for (const std::string& form : options.forms) against.outlines.push_back(ReadFormOutline(form));
  std::optional<Baseline> baseline;
  // A path with no baseline behind it leaves this empty, which further down means that this run
  // writes the file.
  if (!options.baseline.empty()) baseline = Baseline::Read(options.baseline);
  // The files stay loaded to the end: the checks across them compare their texts.
  std::vector<LanguageText> files;
  files.reserve(options.files.size());
  // Every file is loaded before the first Check, so one that cannot be loaded ends the command
  // before any window is measured, and the vector does not grow while the run is using its
  // elements.
  for (const std::string& name : options.files) files.push_back(LoadTextOrFail(name, context));
  Findings findings;
  // A baseline is made of every finding at once; else they go out of
  // memory as they are found, and are read back in order to be printed.
  if (options.baseline.empty()) findings.Spool();
  // The settings are moved into the run, so whatever belongs in against has to be set above this
  // line.
  CheckRun run(std::move(against));
  for (const LanguageText& file : files) run.Check(file, MeasureWindows(options, file.name, context.measure), findings);
  // Follows the last Check, since it needs all files seen, and precedes the filters, so that what
  // it adds is also subject to --skip and the baseline.
  run.Finish(findings);
  if (!options.skipped.empty()) {
    // Skipping acts on findings already made, by the name of their check. It comes before the
    // baseline step, so a baseline written together with --skip lacks the skipped findings, and a
    // later run without --skip reports them.
    findings.KeepIf([&](const Finding& f) {
      return std::find(options.skipped.begin(), options.skipped.end(), f.check) == options.skipped.end();
    });
  }
  if (!options.baseline.empty() && !baseline) {
    // No baseline yet: today's findings become it, and none is left to report.
    Baseline::Write(options.baseline, findings.All());
    context.err << "lgtool: " << options.baseline << ": " << findings.All().size() << " findings taken as the baseline\n";
    // Emptied only after the file is written and the count printed, as both read the same
    // findings.
    findings.KeepIf([](const Finding&) { return false; });
  }
  if (baseline) baseline->Filter(findings);
  PrintFindings(findings, options.format, context.out);
  // Judged on what the filters left over: notes alone still count as clean.
  context.status = findings.AnyAboveNotes() ? kExitFindings : kExitClean;
}
}  // namespace

void AddCheckCommand(CLI::App& tool, ToolContext& context) {
  // Parsing happens after this function has returned, and the options bind to fields of this
  // object. The callback's copy of the pointer keeps it alive until then, while context is held by
  // reference and must outlive the tool.
  auto options = std::make_shared<CheckOptions>();
  CLI::App* command = tool.add_subcommand("check", "Reports the mistakes in language files");
  // Not marked as required because --list-checks goes without files; RunCheck refuses an empty
  // list itself.
  command->add_option("files", options->files, "Language files to check (- for standard input)");
  command->add_option("--reference,-r", options->reference,
                      "The source-language file (a fresh \"Save language data\"): missing, obsolete and untranslated "
                      "keys, and each text against the reference's (placeholders, access keys, punctuation, ...)");
  command->add_option("--form,-f", options->forms,
                      "A stored form definition (.dfm): access keys shared in a menu or container, and (built "
                      "offscreen) the texts that do not fit their controls");
  command->add_option("--ui", options->uis,
                      "A Qt Designer form (.ui), built offscreen in the file's font: the texts that do not fit their "
                      "widgets, access keys shared in a menu or container");
  command->add_flag("--strict", options->strict, "A text that does not fit is an error, not a warning");
  command->add_option("--baseline", options->baseline,
                      "Report only findings this baseline file lacks; when it does not exist, write today's findings "
                      "into it");
  command->add_option("--kept-word", options->keptWords,
                      "A word that stays the same in every language (a product name): no same-text finding for it");
  command->add_option("--skip", options->skipped, "Checks not to run this time, by name (a,b or repeated)")
      ->delimiter(',');
  command->add_flag("--same-text", options->sameText,
                    "Warn about texts equal to the reference's (on by default; kept for older scripts)");
  command->add_flag("--list-checks", options->listChecks, "Name every check, its severity and what it finds");
  AddFormatOption(*command, options->format, true);
  command->callback([options, &context] { RunCheck(*options, context); });
}
