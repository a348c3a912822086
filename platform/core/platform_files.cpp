// The parts of the platform file layer every system shares: the failure
// injection for tests and the wording of errors.
#include "platform_files.h"

#include <array>
#include <atomic>
#include <mutex>

namespace Platform {

std::string ReasonOf(std::error_code error) {
  if (error.category() == std::generic_category()) {
    // The system's words for these fit a program's call, not a save.
    switch (static_cast<std::errc>(error.value())) {
      case std::errc::is_a_directory: return "it is a folder";
      case std::errc::not_a_directory: return "a part of its path is no folder";
      case std::errc::no_such_file_or_directory: return "no such file or folder";
      default: break;
    }
  }
  std::string reason = error.message();
  if (!reason.empty() && reason.front() >= 'A' && reason.front() <= 'Z') reason.front() = static_cast<char>(reason.front() - 'A' + 'a');
  if (!reason.empty() && reason.back() == '.') reason.pop_back();
  return reason;
}

namespace {

struct PlannedFailure {
  bool planned = false;
  int skip = 0;
  std::errc error{};
};

constexpr std::size_t kOperations = static_cast<std::size_t>(FileOperation::SyncFolder) + 1;

std::mutex& FailuresLock() {
  static std::mutex lock;
  return lock;
}

std::array<PlannedFailure, kOperations>& Failures() {
  static std::array<PlannedFailure, kOperations> failures;
  return failures;
}

// Spares every call the lock while no test plans a failure.
std::atomic<bool> anyPlanned{false};

}  // namespace

namespace Testing {

void FailNext(FileOperation operation, std::errc error, int skip) {
  const std::lock_guard<std::mutex> hold(FailuresLock());
  Failures()[static_cast<std::size_t>(operation)] = {true, skip, error};
  anyPlanned = true;
}

void ClearFailures() {
  const std::lock_guard<std::mutex> hold(FailuresLock());
  Failures().fill({});
}

std::error_code InjectedFailure(FileOperation operation) {
  if (!anyPlanned) return {};
  const std::lock_guard<std::mutex> hold(FailuresLock());
  PlannedFailure& failure = Failures()[static_cast<std::size_t>(operation)];
  if (!failure.planned) return {};
  if (failure.skip > 0) {
    --failure.skip;
    return {};
  }
  failure.planned = false;
  return std::make_error_code(failure.error);
}

}  // namespace Testing

}  // namespace Platform
