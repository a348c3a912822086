// lgtool sync to-po LG_DIR PO_DIR -r REF [--format po|ts] [--template NAME]
// lgtool sync to-lg PO_DIR LG_DIR -r REF [--name-by-code] [--include-fuzzy]
//
// A translation platform's tree (one PO or TS file per language, named by
// its code, and a PO template) made from a folder of language files, and
// the language files brought up to date from it: each file is first
// brought up to date with the reference in memory (lgtool update), then
// exported or imported. A file whose text would not change is not written,
// so a run over an unchanged tree changes nothing; an error in any file
// writes none.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LanguageFileRules.h"
#include "command_files.h"
#include "file_content.h"
#include "formats.h"
#include "language_file_catalog.h"
#include "language_save.h"
#include "language_update.h"
#include "loaded_file.h"
#include "sysutils.h"
#include "tool_context.h"
#include "ts_merge.h"

namespace fs = std::filesystem;
namespace LF = LanguageFile;

namespace {

struct SyncOptions {
  std::string from, to, reference, format = "po", templateName = "messages.pot";
  bool nameByCode = false, includeFuzzy = false;
};

// "zh_CN", "zh-CN" and "zh_cn" name one language.
std::string FoldedCode(std::string code) {
  std::replace(code.begin(), code.end(), '-', '_');
  return LowerCase(code);
}

// The language files of a folder, by name, the reference left out.
std::vector<std::string> LanguageFilesIn(const std::string& folder, const std::string& reference) {
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && SameText(entry.path().extension().string(), ".lg") &&
        !SameFile(entry.path().string(), reference)) {
      files.push_back(entry.path().string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string UpdatedText(const IniDocument& file, const IniDocument& reference) {
  std::string text;
  WriteUpdatedText(file, reference, [&text](std::string_view piece) { text.append(piece); });
  return text;
}

std::string CatalogText(const IniDocument& file, const IniDocument& reference, InterchangeFormat format,
                        const std::string& original, bool asTemplate) {
  std::string text;
  Catalog head = CatalogHeadOf(file, reference);
  // A template keeps the reference's language alone, for its plural
  // entries' forms; a platform gives each new language its own header.
  if (asTemplate) {
    std::erase_if(head.header, [](const auto& field) { return field.first != LF::kLocaleKey; });
  }
  const std::unique_ptr<CatalogWriter> writer =
      StartCatalog(head, format, original, [&text](std::string_view piece) { text.append(piece); });
  ForEachUnitOf(file, reference, [&](const TranslationUnit& unit) {
    if (!asTemplate) return writer->Unit(unit);
    TranslationUnit blank = unit;
    blank.ClearTarget();
    blank.comment.clear();
    blank.state = blank.IsRetired() ? blank.state : LF::UnitState::Untranslated;
    writer->Unit(blank);
  });
  writer->Finish();
  return text;
}

// An output made in the first pass, written in the second.
struct PendingWrite {
  std::string target;
  std::string bytes;
  std::optional<LoadedFile> languageFile;  // a language file is saved in its own encoding
};

bool Unchanged(const std::string& target, const std::string& bytes) {
  const std::optional<std::string> current = ReadFileContent(target);
  return current && *current == bytes;
}

void WriteAll(const std::vector<PendingWrite>& writes, int unchanged, ToolContext& context) {
  for (const PendingWrite& write : writes) {
    const auto bytes = [&write](const auto&, const OutputSink& sink) { sink(write.bytes); };
    if (write.languageFile) {
      SaveLanguageText(*write.languageFile, write.target, bytes, context);
    } else {
      WriteOutput(write.target, bytes, context);
    }
    context.out << write.target << ": written\n";
  }
  context.out << writes.size() << " written, " << unchanged << " unchanged\n";
}

void RunToPo(const SyncOptions& options, ToolContext& context) {
  const LoadedFile reference = LoadLanguageFileOrFail(options.reference, context);
  const InterchangeFormat format = *FormatNamed(options.format);
  std::vector<PendingWrite> writes;
  int unchanged = 0;
  const auto plan = [&](const std::string& target, std::string bytes) {
    if (Unchanged(target, bytes)) return static_cast<void>(++unchanged);
    writes.push_back({target, std::move(bytes), std::nullopt});
  };
  std::map<std::string, std::string> codes;  // folded code -> the file that has it
  for (const std::string& name : LanguageFilesIn(options.from, options.reference)) {
    const LoadedFile file = LoadLanguageFileOrFail(name, context);
    const std::string code = LF::LocaleOfFile(file.document);
    if (code.empty()) throw ToolFailure(name + " names no language: give it a Locale (de, zh_CN)");
    if (const auto [at, added] = codes.try_emplace(FoldedCode(code), name); !added) {
      throw ToolFailure(name + " and " + at->second + " are both for " + code);
    }
    const IniDocument updated(UpdatedText(file.document, reference.document));
    const std::string target = (fs::path(options.to) / (code + "." + ExtensionOf(format))).string();
    plan(target, CatalogText(updated, reference.document, format, fs::path(name).filename().string(), false));
  }
  if (format == InterchangeFormat::Po && !options.templateName.empty()) {
    plan((fs::path(options.to) / options.templateName).string(),
         CatalogText(reference.document, reference.document, format,
                     fs::path(options.reference).filename().string(), true));
  }
  WriteAll(writes, unchanged, context);
}

void RunToLg(const SyncOptions& options, ToolContext& context) {
  const LoadedFile reference = LoadLanguageFileOrFail(options.reference, context);
  // The language files there are, by their language.
  std::map<std::string, LoadedFile> files;
  for (const std::string& name : LanguageFilesIn(options.to, options.reference)) {
    LoadedFile file = LoadLanguageFileOrFail(name, context);
    const std::string code = FoldedCode(LF::LocaleOfFile(file.document));
    if (!code.empty()) files.emplace(code, std::move(file));
  }
  std::vector<std::string> translated;
  for (const fs::directory_entry& entry : fs::directory_iterator(options.from)) {
    const std::string name = entry.path().string();
    if (!entry.is_regular_file() || !FormatOfFile(name) || IsTemplateFormatName(entry.path().extension().string().substr(1))) {
      continue;
    }
    translated.push_back(name);
  }
  std::sort(translated.begin(), translated.end());
  std::vector<PendingWrite> writes;
  int unchanged = 0;
  for (const std::string& name : translated) {
    const std::string code = fs::path(name).stem().string();
    const std::string text = ReadInput(name, context);
    auto found = files.find(FoldedCode(code));
    std::string target;
    if (found == files.end()) {
      // A language new on the platform gets a file of its own.
      const std::string title = DefaultTitle(code);
      target = (fs::path(options.to) / ((options.nameByCode ? code : title) + ".lg")).string();
      found = files.emplace(FoldedCode(code), LoadedFromBytes(target, NewFileHeader(code))).first;
    } else {
      target = found->second.name;
    }
    const LoadedFile& file = found->second;
    IniDocument document(UpdatedText(file.document, reference.document));
    try {
      CatalogImport import(document, ImportOptions{options.includeFuzzy});
      const Catalog head = ReadCatalog(text, *FormatOfFile(name), name, [&](TranslationUnit&& unit) { import.Unit(unit); });
      import.Header(head.header);
      for (const ImportNote& note : import.Result().notes) {
        context.err << name << ":" << note.line << ": " << note.message << "\n";
      }
    } catch (const InterchangeError& error) {
      throw ToolFailure(std::string(error.what()) + "; no file written");
    }
    std::string bytes = document.Bytes();
    if (bytes == file.document.LoadedBytes() && fs::exists(target)) {
      ++unchanged;
      continue;
    }
    writes.push_back({target, std::move(bytes), file});
  }
  WriteAll(writes, unchanged, context);
}

}  // namespace

void AddSyncCommand(CLI::App& tool, ToolContext& context) {
  auto options = std::make_shared<SyncOptions>();
  CLI::App* sync = tool.add_subcommand(
      "sync", "Keeps a translation platform's tree (a PO or TS file per language code) and the language files "
              "in step, in one command each way");
  sync->require_subcommand(1);
  CLI::App* toPo = sync->add_subcommand(
      "to-po", "Writes a PO (or TS) file per language file, named by its language code, and the PO template");
  toPo->add_option("lg-folder", options->from, "The folder of language files")->required()->check(CLI::ExistingDirectory);
  toPo->add_option("po-folder", options->to, "The platform's folder")->required()->check(CLI::ExistingDirectory);
  toPo->add_option("--reference,-r", options->reference, "The source-language file")->required();
  toPo->add_option("--format,-f", options->format, "po or ts")->check(CLI::IsMember({"po", "ts"}, CLI::ignore_case));
  toPo->add_option("--template", options->templateName, "The PO template's name in the platform's folder ('' for none)");
  toPo->callback([options, &context] { RunToPo(*options, context); });
  CLI::App* toLg = sync->add_subcommand(
      "to-lg", "Takes each PO (or TS) file of the platform's folder into the language file of its language, "
               "making one for a new language");
  toLg->add_option("po-folder", options->from, "The platform's folder")->required()->check(CLI::ExistingDirectory);
  toLg->add_option("lg-folder", options->to, "The folder of language files")->required()->check(CLI::ExistingDirectory);
  toLg->add_option("--reference,-r", options->reference, "The source-language file")->required();
  toLg->add_flag("--name-by-code", options->nameByCode,
                 "Name a new language file by its language code (de.lg), not by its title (Deutsch.lg)");
  toLg->add_flag("--include-fuzzy", options->includeFuzzy, "Also take translations marked for review (marked fuzzy)");
  toLg->callback([options, &context] { RunToLg(*options, context); });
}
