// lgtool merge-ts TS --into FILE [-o OUT] [--locale L] [--include-fuzzy]
#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>

#include "LanguageFileRules.h"
#include "exceptions.h"
#include "file_content.h"
#include "inifiles.h"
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

std::string LocaleOf(const IniDocument& document) {
  // Lends the document to the reader without giving it away: the deleter does nothing, so the
  // caller keeps ownership and the document must outlive header, which ends with this function. An
  // ordinary shared pointer would delete an object it does not own.
  const TIniFile header(std::string(), std::shared_ptr<const IniDocument>(&document, [](const IniDocument*) {}));
  return LF::LocaleOfFile(header);
}

// The TS is merged into the language file in memory first, and the file is rewritten afterwards if
// there is something to write. A file that does not exist is started from a generated header.
void RunMergeTs(const MergeTsOptions& options, ToolContext& context) {
  const std::optional<std::string> text = ReadFileContent(options.ts);
  if (!text) return context.Fail("cannot read " + options.ts);
  const bool exists = CurrentFileStamp(options.into).has_value();
  std::optional<LoadedFile> file;
  // A missing file is allowed and leaves the optional empty; one that exists but cannot be loaded
  // ends the command. The test of exists comes first so that no load is tried for a missing file.
  if (exists && !(file = LoadFileOrFail(options.into, context))) return;
  // The file's keys are in its own language's plural categories.
  std::string locale = options.locale;
  // The order of precedence is --locale, the file's own Locale, then the TS's language. With
  // "--locale de" and a file that says fr, the plural variants are read for de.
  if (locale.empty() && file) locale = LocaleOf(file->document);
  // Reading raises InterchangeError for malformed input before any file is
  // touched.
  const Catalog tr = ReadTs(*text, options.ts, TsMessages::TrTexts, locale);
  // Has to wait until the TS is read, because its header may be the sole source of the language.
  // The new file exists in memory alone until the rewrite below.
  if (!file) {
    if (locale.empty()) locale = tr.HeaderValue(LF::kLocaleKey);
    file = LoadedFromBytes(options.into, NewFileHeader(locale));
  }
  const std::string& target = options.output.empty() ? options.into : options.output;
  // False for a file that did not exist, so a new one is written even if the merge added nothing
  // to its header.
  const bool inPlace = exists && target == options.into;
  MergedText merged = MergeTsText(file->document, tr, options.includeFuzzy);
  // An in-place merge that changes no byte leaves the file untouched.
  if (!inPlace || merged.bytes != file->document.LoadedBytes()) {
    // In place, the merge applies to the file as it is under the lock, in
    // case another program saved it since it was read.
    const FileWriteResult saved = RewriteFileContent(target, [&](std::string_view onDisk) -> const std::string& {
      // Compares with the bytes the first merge started from. If they differ, the merge is
      // repeated on the newer content, so the other program's changes are kept. The result goes
      // into the outer variable, because the callback returns a reference that must outlive it.
      if (inPlace && onDisk != file->document.LoadedBytes()) {
        merged = MergeTsText(LoadedFromBytes(target, std::string(onDisk)).document, tr, options.includeFuzzy);
      }
      return merged.bytes;
    });
    if (!saved) throw EIniFileException(saved.FailureMessage(target));
  }
  // Read after the rewrite: the merge may have been repeated there, and the counts have to
  // describe the text that was written.
  const UpdateCounts& counts = merged.counts.update;
  context.out << target << ": " << counts.kept << " kept, " << counts.added << " added, " << counts.obsoleted
              << " retired, " << counts.restored << " restored, " << merged.counts.translated
              << " translations taken from " << options.ts << "\n";
}
}  // namespace

void AddMergeTsCommand(CLI::App& tool, ToolContext& context) {
  // Kept alive by the callback's copy of the pointer until parsing is over.
  auto options = std::make_shared<MergeTsOptions>();
  CLI::App* command = tool.add_subcommand(
      "merge-ts", "Makes or updates a language file from the tr() texts lupdate lists in a TS file: new source "
                  "texts added, gone ones moved to [Obsolete:Context:...], translations kept");
  command->add_option("ts", options->ts, "The TS file lupdate wrote (or one a translator finished)")->required();
  command->add_option("--into", options->into, "The language file (made when it does not exist)")->required();
  command->add_option("--output,-o", options->output, "Write here instead of into FILE");
  command->add_option("--locale", options->locale,
                      "The file's language (de, zh_CN), for plural variants and a new file's header; "
                      "default: the file's Locale, else the TS's language");
  command->add_flag("--include-fuzzy", options->includeFuzzy, "Also take translations marked unfinished");
  command->callback([options, &context] { RunMergeTs(*options, context); });
}
