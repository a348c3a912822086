// lgtool merge-ts TS --into FILE [-o OUT] [--locale L] [--include-fuzzy]
#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>

#include "LanguageFileRules.h"
#include "command_files.h"
#include "file_content.h"
#include "language_save.h"
#include "loaded_file.h"
#include "tool_context.h"
#include "ts_format.h"
#include "ts_merge.h"

namespace LF = LanguageFile;

namespace {
// Locale may stay empty; RunMergeTs then looks for the language in the file and after that in the
// TS.
struct MergeTsOptions {
  std::string ts;
  std::string into;
  std::string output;
  std::string locale;
  bool includeFuzzy = false;
};

void RunMergeTs(const MergeTsOptions& options, ToolContext& context) {
  // Writing into the language file is what merge-ts does; over the TS never.
  const std::string& target = options.output.empty() ? options.into : options.output;
  RequireOutputIsNoInput(target, {options.ts});
  const std::string text = ReadInput(options.ts, context);
  const bool exists = IsStandardStream(options.into) || CurrentFileStamp(options.into).has_value();
  std::optional<LoadedFile> file;
  if (exists) file = LoadLanguageFileOrFail(options.into, context);
  // The file's keys are in its own language's plural categories.
  std::string locale = options.locale;
  if (locale.empty() && file) locale = LF::LocaleOfFile(file->document);
  // Reading raises InterchangeError for malformed input before any file is
  // touched.
  const Catalog tr = ReadTrTs(text, options.ts, locale);
  if (!file) {
    if (locale.empty()) locale = tr.HeaderValue(LF::kLocaleKey);
    // A new file, unnamed: nothing on disk is its earlier text.
    file = LoadedFromBytes(std::string(), NewFileHeader(locale));
  }
  MergedText merged = MergeTsText(file->document, tr, options.includeFuzzy);
  const bool inPlace = exists && IsInPlace(*file, target) && !IsStandardStream(target);
  if (!inPlace || merged.bytes != file->document.LoadedBytes()) {
    // In place, the merge applies to the file as it is under the lock, in
    // case another program saved it since it was read.
    SaveLanguageText(
        *file, target,
        [&](const IniDocument& current, const OutputSink& write) {
          if (&current != &file->document) merged = MergeTsText(current, tr, options.includeFuzzy);
          write(merged.bytes);
        },
        context);
  }
  const UpdateCounts& counts = merged.counts.update;
  std::ostream& report = IsStandardStream(target) ? context.err : context.out;
  report << target << ": " << counts.kept << " kept, " << counts.added << " added, " << counts.obsoleted
         << " retired, " << counts.restored << " restored, " << merged.counts.translated
         << " translations taken from " << options.ts << "\n";
}
}  // namespace

void AddMergeTsCommand(CLI::App& tool, ToolContext& context) {
  auto options = std::make_shared<MergeTsOptions>();
  CLI::App* command = tool.add_subcommand(
      "merge-ts", "Makes or updates a language file from the tr() texts lupdate lists in a TS file: new source "
                  "texts added, gone ones moved to [Obsolete:Context:...], translations kept");
  command->add_option("ts", options->ts, "The TS file lupdate wrote (or one a translator finished; - for standard input)")->required();
  command->add_option("--into", options->into, "The language file (made when it does not exist)")->required();
  command->add_option("--output,-o", options->output, "Write here instead of into FILE");
  command->add_option("--locale", options->locale,
                      "The file's language (de, zh_CN), for plural variants and a new file's header; "
                      "default: the file's Locale, else the TS's language");
  command->add_flag("--include-fuzzy", options->includeFuzzy, "Also take translations marked unfinished");
  command->callback([options, &context] { RunMergeTs(*options, context); });
}
