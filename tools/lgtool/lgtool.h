// The translators' tool: one program, one sub-command per task.
#pragma once

#include <iosfwd>

class WindowMeasure;

// Runs the tool as the command line asks and returns its exit status
// (see ExitStatus in tool_context.h). measure builds windows for
// "check --form/--ui" to measure texts in; without it check does not
// measure (--ui fails).
int RunLgtool(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
              const WindowMeasure* measure = nullptr);
