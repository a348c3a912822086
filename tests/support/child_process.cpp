/*
 * Starts further copies of the running executable with a role name on their command line and
 * collects their exit statuses. In the new process, Arguments rebuilds the list and RunRoleIfAsked
 * looks the name up in the map that RoleRegistration fills. A Child keeps its process in handle_,
 * where 0 means none, and ended_ records that Wait has already stored the status. The Windows and
 * POSIX branches supply the same functions.
 */
#include "child_process.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <map>

#include "platform_files.h"

namespace TestProcess {

namespace {
// The function-local static is built on first use, so registrations made during static
// initialization find the map ready, whatever order the source files initialize in.
std::map<std::string, Role>& Roles() {
  static std::map<std::string, Role> roles;
  return roles;
}
constexpr const char* kRoleOption = "--child-role";
}  // namespace

RoleRegistration::RoleRegistration(const char* name, Role role) { Roles()[name] = role; }

bool RunRoleIfAsked(const std::vector<std::string>& arguments, int& status) {
  if (arguments.size() < 2 || arguments[0] != kRoleOption) return false;
  const auto role = Roles().find(arguments[1]);
  // An unregistered name still counts as a request: status becomes 99 and the result is true, so
  // the child exits as failed instead of running the tests.
  status = role == Roles().end() ? 99 : role->second({arguments.begin() + 2, arguments.end()});
  return true;
}

int FailedChildrenOf(int count, const std::string& role, const std::vector<std::string>& args) {
  std::vector<Child> children;
  for (int index = 0; index < count; ++index) {
    std::vector<std::string> own = args;
    own.push_back(std::to_string(index));
    children.emplace_back(role, own);
  }
  // Every child is launched before the first Wait, so they can overlap. One that never started
  // yields -1 and counts as failed.
  int failed = 0;
  for (Child& child : children) failed += child.Wait() != 0;
  return failed;
}

#ifdef _WIN32

namespace {
std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int size = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
  return wide;
}

std::string Utf8(const wchar_t* wide) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

// One argument quoted as CommandLineToArgvW reads it back.
std::wstring Quoted(const std::wstring& argument) {
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are literal unless a quote follows them, so a run is held back until the next
    // character is known: two before a quote become five, two before a letter stay two.
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  // The closing quote comes next, so a trailing run is doubled to keep it from escaping that
  // quote.
  quoted.append(backslashes * 2, L'\\');
  return quoted + L"\"";
}
}  // namespace

std::vector<std::string> Arguments(int, char**) {
  // The wide command line: main's own arguments are in the ANSI code page.
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(Utf8(wide[i]));
  ::LocalFree(wide);
  return arguments;
}

Child::Child(const std::string& role, const std::vector<std::string>& args) {
  std::wstring command = Quoted(Wide(Platform::ExecutablePath())) + L" " + Quoted(Wide(kRoleOption)) + L" " +
                         Quoted(Wide(role));
  for (const std::string& arg : args) command += L" " + Quoted(Wide(arg));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    return;
  }
  ::CloseHandle(process.hThread);
  handle_ = reinterpret_cast<long long>(process.hProcess);
}

Child::~Child() {
  if (Started() && !ended_) {
    Kill();
    Wait();
  }
  if (Started()) ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

void Child::Kill() {
  if (Started() && !ended_) ::TerminateProcess(reinterpret_cast<HANDLE>(handle_), 137);
}

int Child::Wait() {
  if (!Started()) return -1;
  if (!ended_) {
    const HANDLE process = reinterpret_cast<HANDLE>(handle_);
    ::WaitForSingleObject(process, INFINITE);
    DWORD code = 0;
    ::GetExitCodeProcess(process, &code);
    // Kill ends the process with 137, so that code is reported as -1, matching the POSIX branch.
    status_ = code == 137 ? -1 : static_cast<int>(code);
    ended_ = true;
  }
  return status_;
}

long long CurrentProcessId() { return ::GetCurrentProcessId(); }

#else

std::vector<std::string> Arguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

Child::Child(const std::string& role, const std::vector<std::string>& args) {
  const std::string program = Platform::ExecutablePath();
  std::vector<std::string> all = {program, kRoleOption, role};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers refer to strings held in all, so it must be complete first: a later insertion
  // could move them.
  for (std::string& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) == 0) handle_ = pid;
}

Child::~Child() {
  if (Started() && !ended_) {
    Kill();
    Wait();
  }
}

void Child::Kill() {
  // After Wait has reaped the child the system may reuse its id; checking ended_ keeps the signal
  // from another process.
  if (Started() && !ended_) ::kill(static_cast<pid_t>(handle_), SIGKILL);
}

int Child::Wait() {
  if (!Started()) return -1;
  if (!ended_) {
    int status = 0;
    pid_t ended = 0;
    do ended = ::waitpid(static_cast<pid_t>(handle_), &status, 0);
    while (ended < 0 && errno == EINTR);
    status_ = ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ended_ = true;
  }
  return status_;
}

long long CurrentProcessId() { return ::getpid(); }

#endif

Child::Child(Child&& other) noexcept : handle_(other.handle_), ended_(other.ended_), status_(other.status_) {
  // With handle_ at 0 the source counts as not started, so its destructor leaves the moved child
  // running when the vector in FailedChildrenOf grows.
  other.handle_ = 0;
}

}  // namespace TestProcess
