// Test programs start themselves again as child processes that play a
// named role (a writer saving a file over and over, a holder of a lock),
// on POSIX systems and Windows alike: a role is a function registered
// under a name, and the program's main (test_main.cpp) runs it when asked
// with "--child-role NAME ARGS...".
#pragma once

#include <string>
#include <vector>

namespace TestProcess {

// A role: given the arguments after its name, returns the exit status.
using Role = int (*)(const std::vector<std::string>& args);

struct RoleRegistration {
  RoleRegistration(const char* name, Role role);
};

// Defines and registers a role: TEST_CHILD_ROLE(SaveLoop) { ... args ... }
#define TEST_CHILD_ROLE(name)                                                                 \
  static int ChildRole_##name(const std::vector<std::string>& args);                          \
  static const ::TestProcess::RoleRegistration childRoleRegistration_##name(#name, ChildRole_##name); \
  static int ChildRole_##name([[maybe_unused]] const std::vector<std::string>& args)

// Runs the role a command line names; false when it names none (the
// arguments are then the test program's own).
bool RunRoleIfAsked(const std::vector<std::string>& arguments, int& status);

// This program's command-line arguments after its name, as UTF-8.
std::vector<std::string> Arguments(int argc, char** argv);

// A running child: this test program playing a role.
class Child {
 public:
  Child(const std::string& role, const std::vector<std::string>& args);
  ~Child();
  Child(Child&& other) noexcept;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool Started() const { return handle_ != 0; }
  // Ends it at once, as a crash or a kill from outside does (SIGKILL,
  // TerminateProcess): no destructor and no handler of its own runs.
  void Kill();
  // Waits for it to end; its exit status, or -1 when it was killed or
  // never started.
  int Wait();

 private:
  long long handle_ = 0;  // the process id, or the Windows process handle
  bool ended_ = false;
  int status_ = -1;
};

// This process's id, for names of folders that tests run in parallel use.
long long CurrentProcessId();

// Runs role in count children at once (each is given its index after the
// arguments) and tells how many failed: ended otherwise than with status 0.
int FailedChildrenOf(int count, const std::string& role, const std::vector<std::string>& args);

}  // namespace TestProcess
