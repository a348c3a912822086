// The files a sub-command reads and writes, as its command line names them.
//
// "-" is standard input where a file is read and standard output where one
// is written. A file is written in one step through the INI layer's locked,
// atomic replacement (file_content.h): a failed command leaves it exactly
// as it was. No output may be one of the command's inputs. Failures are
// reported with the system's reason ("Unable to write to out.lg: no space
// left on device").
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class FileRewrite;
struct ToolContext;

// True for "-".
bool IsStandardStream(std::string_view name);

// The bytes of the file, or of standard input for "-" (readable once);
// ToolFailure with the reason when they cannot be read.
std::string ReadInput(const std::string& name, ToolContext& context);

// True when both names lead to one existing file (symbolic links, hard
// links and spellings such as "./" seen through); "-" is no file.
bool SameFile(const std::string& a, const std::string& b);

// ToolFailure ("the output ref.lg is an input ...") when output is one of
// inputs. A file that does not exist yet, and "-", are no input.
void RequireOutputIsNoInput(const std::string& output, const std::vector<std::string>& inputs);

// Receives the bytes of an output, piece by piece.
using OutputSink = std::function<void(std::string_view)>;

// Writes to target what produce gives to its sink: to standard output for
// "-", else into the file, which is replaced in one step once all is
// written. produce's FileRewrite is the file as it is under its lock (null
// for standard output), for a change made in place. An exception from
// produce leaves the file as it was and goes on. ToolFailure with the
// reason when the file cannot be written.
void WriteOutput(const std::string& target, const std::function<void(FileRewrite*, const OutputSink&)>& produce,
                 ToolContext& context);
