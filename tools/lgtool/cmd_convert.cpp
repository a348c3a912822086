// lgtool convert FILE --to utf-8 [-o OUT]
#include <CLI/CLI.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "file_content.h"
#include "language_file.h"
#include "tool_context.h"

namespace {
struct ConvertOptions {
  std::string file;
  std::string to = "utf-8";
  std::string output;
};

void RunConvert(const ConvertOptions& options, ToolContext& context) {
  const std::optional<std::string> bytes = ReadFileContent(options.file);
  if (!bytes) return context.Fail("cannot read " + options.file);
  const std::optional<Encoding::DecodedText> decoded = LanguageFile::DecodeBytes(*bytes);
  const std::string& target = options.output.empty() ? options.file : options.output;
  if (decoded && !decoded->exact) {
    const std::string& text = decoded->text;
    const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(text.find(Encoding::kReplacementCharacter)), '\n');
    return context.Fail(options.file + ":" + std::to_string(line) + ": bytes that are no text in " +
                        decoded->encoding.Name() + "; nothing written");
  }
  if (!decoded && target == options.file) {
    context.out << options.file << ": UTF-8 already\n";
    return;
  }
  const std::string& text = decoded ? decoded->text : *bytes;
  if (!RewriteFileContent(target, [&](std::string_view) -> const std::string& { return text; })) {
    return context.Fail("cannot write " + target);
  }
  context.out << target << ": " << (decoded ? decoded->encoding.Name() : std::string("UTF-8")) << " -> UTF-8\n";
}
}  // namespace

void AddConvertCommand(CLI::App& tool, ToolContext& context) {
  auto options = std::make_shared<ConvertOptions>();
  CLI::App* command = tool.add_subcommand(
      "convert", "Rewrites a language file in UTF-16 or a Windows code page (the one its FontCharset names) as UTF-8");
  command->add_option("file", options->file, "The language file")->required();
  command->add_option("--to", options->to, "The encoding to write: utf-8")
      ->check(CLI::IsMember({"utf-8", "utf8"}, CLI::ignore_case));
  command->add_option("--output,-o", options->output, "Write here instead of into FILE");
  command->callback([options, &context] { RunConvert(*options, context); });
}
