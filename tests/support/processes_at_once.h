// Runs body(0) .. body(count - 1) in child processes that all start at the
// same moment (each waits on a pipe until every one is forked), and tells
// how many of them failed: raised, or ended otherwise than with status 0.
// For tests of programs writing one file at once.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

inline int FailedProcessesOf(int count, const std::function<void(int index)>& body) {
  int startSignal[2];
  if (::pipe(startSignal) != 0) return count;
  std::vector<pid_t> children;
  for (int index = 0; index < count; ++index) {
    const pid_t pid = ::fork();
    if (pid < 0) break;
    if (pid == 0) {
      ::close(startSignal[1]);
      char byte;
      (void)!::read(startSignal[0], &byte, 1);  // returns when the parent closes its end
      int status = 0;
      try {
        body(index);
      } catch (...) {
        status = 1;
      }
      ::_exit(status);
    }
    children.push_back(pid);
  }
  ::close(startSignal[0]);
  ::close(startSignal[1]);
  int failed = count - static_cast<int>(children.size());
  for (const pid_t pid : children) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
  }
  return failed;
}
