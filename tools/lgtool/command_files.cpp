#include "command_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "file_content.h"
#include "tool_context.h"

namespace {
std::optional<std::size_t> writeLimit;  // see FailOutputFilesAfterBytes

// What a failed write of the test hook throws through RewriteFileContent,
// which then removes its temporary file.
struct InjectedWriteFailure {};

std::string WithReason(const std::string& message, int error) {
  return error == 0 ? message : message + ": " + SystemReason(error);
}

std::optional<std::string> ReadStandardInput(ToolContext& context) {
  if (context.inputTaken) {
    context.Fail("standard input (\"-\") can be read once only");
    return std::nullopt;
  }
  context.inputTaken = true;
  std::string bytes;
  char buffer[65536];
  while (context.in.read(buffer, sizeof buffer) || context.in.gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(context.in.gcount()));
  }
  if (context.in.bad()) {
    context.Fail(WithReason("cannot read standard input", errno));
    return std::nullopt;
  }
  return bytes;
}
}  // namespace

bool IsStandardStream(std::string_view name) { return name == "-"; }

std::string SystemReason(int error) {
  std::string reason = std::strerror(error);
  // strerror's messages start a sentence; here they go on after a colon.
  if (reason.size() > 1 && reason[0] >= 'A' && reason[0] <= 'Z' && !(reason[1] >= 'A' && reason[1] <= 'Z')) {
    reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
  }
  return reason;
}

std::optional<std::string> ReadInput(const std::string& name, ToolContext& context) {
  if (IsStandardStream(name)) return ReadStandardInput(context);
  errno = 0;
  std::optional<std::string> bytes = ReadFileContent(name);
  if (!bytes) context.Fail(WithReason("cannot read " + name, errno));
  return bytes;
}

bool SameFile(const std::string& a, const std::string& b) {
  if (IsStandardStream(a) || IsStandardStream(b)) return false;
  struct stat first {}, second {};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

bool OutputIsNoInput(const std::string& output, const std::vector<std::string>& inputs, ToolContext& context) {
  for (const std::string& input : inputs) {
    if (!SameFile(output, input)) continue;
    const std::string also = output == input ? "" : " (it is " + input + ")";
    context.Fail("the output " + output + " is an input of the command" + also + "; nothing written");
    return false;
  }
  return true;
}

bool WriteOutput(const std::string& target, const std::function<void(FileRewrite*, const OutputSink&)>& produce,
                 ToolContext& context) {
  if (IsStandardStream(target)) {
    // A failed write sticks to the stream, which the run's end checks.
    produce(nullptr, [&context](std::string_view piece) {
      context.out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    });
    return true;
  }
  try {
    errno = 0;
    const bool written = RewriteFileContent(target, [&](FileRewrite& file) {
      std::size_t total = 0;
      produce(&file, [&](std::string_view piece) {
        total += piece.size();
        if (writeLimit && total > *writeLimit) throw InjectedWriteFailure{};
        file.Write(piece);
      });
    });
    if (written) return true;
    context.Fail(WithReason("cannot write " + target, errno));
  } catch (const InjectedWriteFailure&) {
    context.Fail(WithReason("cannot write " + target, ENOSPC));
  }
  return false;
}

void FailOutputFilesAfterBytes(std::optional<std::size_t> bytes) { writeLimit = bytes; }
