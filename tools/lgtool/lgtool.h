// The translators' tool: one program, one sub-command per task.
#pragma once

#include <iosfwd>

class WindowMeasure;

// Runs the tool as the command line asks and returns its exit status (see
// ExitStatus in tool_context.h). A file named "-" is read from in or written
// to out. Every write to out is checked: when out is a DescriptorOutput
// (descriptor_output.h) it is closed at the end, and a lost write fails the
// run with the system's reason. measure builds windows for "check
// --form/--ui" to measure texts in; without it check does not measure
// (--ui fails).
int RunLgtool(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err,
              const WindowMeasure* measure = nullptr);
// The same, reading standard input.
int RunLgtool(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
              const WindowMeasure* measure = nullptr);
