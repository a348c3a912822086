// lgtool convert FILE --to utf-8 [-o OUT]
#include <CLI/CLI.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "command_files.h"
#include "file_content.h"
#include "language_file.h"
#include "loaded_file.h"
#include "tool_context.h"

namespace {
// Turns one language file into UTF-8, in place or into another target. RunConvert reads all bytes,
// refuses what is no language file, and decodes before any output is opened, so bad bytes found
// then leave the target untouched. If the file changed on disk in the meantime, the decoding is
// repeated inside the write.
struct ConvertOptions {
  std::string file;
  std::string to = "utf-8";
  std::string output;
};

// The text of the file's bytes when they need converting, nothing when they
// are UTF-8 already. Bytes that are no text of their encoding raise
// ToolFailure: converting them would lose them.
std::optional<Encoding::DecodedText> TextToConvert(const std::string& name, std::string_view bytes) {
  std::optional<Encoding::DecodedText> decoded = LanguageFile::DecodeBytes(bytes);
  if (decoded && !decoded->exact) {
    const std::string& text = decoded->text;
    const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(text.find(Encoding::kReplacementCharacter)), '\n');
    throw ToolFailure(name + ":" + std::to_string(line) + ": bytes that are no text in " + decoded->encoding.Name() +
                    "; nothing written");
  }
  return decoded;
}

void RunConvert(const ConvertOptions& options, ToolContext& context) {
  const std::string& target = options.output.empty() ? options.file : options.output;
  const std::string bytes = ReadInput(options.file, context);
  const std::string reason = NoLanguageFileReason(LoadedFromBytes(options.file, bytes));
  if (!reason.empty()) throw ToolFailure(options.file + ": " + reason);
  std::optional<Encoding::DecodedText> decoded = TextToConvert(options.file, bytes);
  // SameFile catches a second spelling of the same path. A standard stream is never in place: with
  // "-" as FILE and no --output the two names are equal, yet the text must still be written out,
  // even if it is UTF-8 already.
  const bool inPlace = (target == options.file || SameFile(target, options.file)) && !IsStandardStream(target);
  if (!decoded && inPlace) {
    context.out << options.file << ": UTF-8 already\n";
    return;
  }
  WriteOutput(
      target,
      [&](FileRewrite* onDisk, const OutputSink& write) {
        std::string_view source = bytes;
        // In place, what another program saved meanwhile is converted.
        if (inPlace && onDisk && !onDisk->Holds(source)) {
          source = onDisk->Current();
          // Assigned to the outer variable, so that the report names the encoding really
          // converted. It becomes empty if the other program saved UTF-8, and then the current
          // bytes are written as they are; bad bytes raise ToolFailure before write is called.
          decoded = TextToConvert(options.file, source);
        }
        write(decoded ? std::string_view(decoded->text) : source);
      },
      context);
  // With the converted text on standard output, the report must not mix with it.
  std::ostream& report = IsStandardStream(target) ? context.err : context.out;
  report << target << ": " << (decoded ? decoded->encoding.Name() : std::string("UTF-8")) << " -> UTF-8\n";
}
}  // namespace

void AddConvertCommand(CLI::App& tool, ToolContext& context) {
  auto options = std::make_shared<ConvertOptions>();
  CLI::App* command = tool.add_subcommand(
      "convert", "Rewrites a language file in UTF-16 or a Windows code page (the one its FontCharset names) as UTF-8");
  command->add_option("file", options->file, "The language file (- for standard input, written to standard output)")
      ->required();
  command->add_option("--to", options->to, "The encoding to write: utf-8")
      ->check(CLI::IsMember({"utf-8", "utf8"}, CLI::ignore_case));
  command->add_option("--output,-o", options->output, "Write here instead of into FILE (- for standard output)");
  command->callback([options, &context] { RunConvert(*options, context); });
}
