/*
 * Reads inputs and writes outputs for the sub-commands, turning failures into ToolFailure with the
 * system's reason where there is one. The name "-" is sorted out first in each path, so it never
 * reaches the file functions. A command calls RequireOutputIsNoInput before WriteOutput, which
 * does not check for a clash itself.
 */
#include "command_files.h"

#include <cerrno>
#include <system_error>

#include "file_content.h"
#include "files.h"
#include "platform_files.h"
#include "tool_context.h"

namespace {
std::string WithReason(const std::string& message, std::error_code error) {
  return error ? message + ": " + Platform::ReasonOf(error) : message;
}

std::string ReadStandardInput(ToolContext& context) {
  if (context.inputTaken) throw ToolFailure("standard input (\"-\") can be read once only");
  // Set before the first byte is read, so an attempt that fails also counts as the one reading.
  // The flag lives in the context and so holds across all inputs of a run.
  context.inputTaken = true;
  std::string bytes;
  char buffer[65536];
  // A short last read fails but still delivers bytes, hence the gcount test. With 70000 bytes the
  // first read gives 65536, the second fails with 4464, and the third gives 0 and ends the loop.
  while (context.in.read(buffer, sizeof buffer) || context.in.gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(context.in.gcount()));
  }
  if (context.in.bad()) {
    throw ToolFailure(WithReason("cannot read standard input", std::error_code(errno, std::generic_category())));
  }
  return bytes;
}
}  // namespace

bool IsStandardStream(std::string_view name) { return name == "-"; }

std::string ReadInput(const std::string& name, ToolContext& context) {
  if (IsStandardStream(name)) return ReadStandardInput(context);
  std::error_code error;
  std::optional<std::string> bytes = ReadFileContent(name, nullptr, &error);
  if (!bytes) throw ToolFailure(WithReason("cannot read " + name, error));
  return std::move(*bytes);
}

bool SameFile(const std::string& a, const std::string& b) {
  if (IsStandardStream(a) || IsStandardStream(b) || !IsPathText(a) || !IsPathText(b)) return false;
  Platform::FileStatus first, second;
  // A status that cannot be had, as for an output not yet created, makes the answer false.
  return !Platform::StatusOf(NativePath(a), first) && !Platform::StatusOf(NativePath(b), second) &&
         first.SameFileAs(second);
}

void RequireOutputIsNoInput(const std::string& output, const std::vector<std::string>& inputs) {
  for (const std::string& input : inputs) {
    if (!SameFile(output, input)) continue;
    // The input's name is added only when the spelling differs: "the output ./ref.lg is an input
    // of the command (it is ref.lg); nothing written".
    const std::string also = output == input ? "" : " (it is " + input + ")";
    throw ToolFailure("the output " + output + " is an input of the command" + also + "; nothing written");
  }
}

void WriteOutput(const std::string& target, const std::function<void(FileRewrite*, const OutputSink&)>& produce,
                 ToolContext& context) {
  if (IsStandardStream(target)) {
    // A failed write sticks to the stream, which the run's end checks.
    produce(nullptr, [&context](std::string_view piece) {
      context.out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    });
    return;
  }
  const FileWriteResult written = RewriteFileContent(target, [&](FileRewrite& file) {
    // The sink refers to the rewrite in progress, so produce must not keep it after returning.
    produce(&file, [&file](std::string_view piece) { file.Write(piece); });
  });
  if (!written) throw ToolFailure(written.FailureMessage(target));
}
