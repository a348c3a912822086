// The translators' tool: one program, one sub-command per task.
#pragma once

#include <iosfwd>

// Runs the tool as the command line asks and returns its exit status
// (see ExitStatus in tool_context.h).
int RunLgtool(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
