// The parts of the platform file layer every system shares: the failure
// injection for tests and the wording of errors.
#include "platform_files.h"

#include <array>
#include <atomic>
#include <mutex>

#include "sysutils.h"

namespace Platform {

namespace {
#ifdef _WIN32
// The C library of Windows words errno's numbers in its own way ("resource
// device" for EBUSY, nothing for some); these are the words POSIX systems
// give them, so that a reason reads the same everywhere.
const char* PosixWordsFor(std::errc error) {
  switch (error) {
    case std::errc::no_space_on_device: return "no space left on device";
    case std::errc::permission_denied: return "permission denied";
    case std::errc::operation_not_permitted: return "operation not permitted";
    case std::errc::read_only_file_system: return "read-only file system";
    case std::errc::device_or_resource_busy: return "device or resource busy";
    case std::errc::io_error: return "input/output error";
    case std::errc::file_exists: return "file exists";
    case std::errc::filename_too_long: return "file name too long";
    case std::errc::too_many_files_open: return "too many open files";
    case std::errc::directory_not_empty: return "directory not empty";
    case std::errc::cross_device_link: return "invalid cross-device link";
    case std::errc::invalid_argument: return "invalid argument";
    case std::errc::not_enough_memory: return "cannot allocate memory";
    case std::errc::not_supported: return "operation not supported";
    case std::errc::too_many_symbolic_link_levels: return "too many levels of symbolic links";
    case std::errc::illegal_byte_sequence: return "invalid or incomplete multibyte or wide character";
    case std::errc::file_too_large: return "file too large";
    default: return nullptr;
  }
}
#else
const char* PosixWordsFor(std::errc) { return nullptr; }  // the system's own words
#endif
}  // namespace

std::string ReasonOf(std::error_code error) {
  if (error.category() == std::generic_category()) {
    // The system's words for these fit a program's call, not a save.
    switch (static_cast<std::errc>(error.value())) {
      case std::errc::is_a_directory: return "it is a folder";
      case std::errc::not_a_directory: return "a part of its path is no folder";
      case std::errc::no_such_file_or_directory: return "no such file or folder";
      default: break;
    }
    if (const char* words = PosixWordsFor(static_cast<std::errc>(error.value()))) return words;
  }
  std::string reason = error.message();
  if (!reason.empty()) reason.front() = FoldAscii(reason.front());
  if (!reason.empty() && reason.back() == '.') reason.pop_back();
  return reason;
}

// An open file's handle moves; each system closes it in Release().
File::~File() { Release(); }

File::File(File&& other) noexcept : handle_(other.handle_) { other.handle_ = kClosed; }

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    Release();
    handle_ = other.handle_;
    other.handle_ = kClosed;
  }
  return *this;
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

std::error_code InjectedOpenFailure(OpenMode mode) {
  if (mode == OpenMode::NewFile || mode == OpenMode::NewPrivateFile) return InjectedFailure(FileOperation::Create);
  if (mode == OpenMode::ReadWrite) return InjectedFailure(FileOperation::Open);
  return {};
}

}  // namespace Testing

}  // namespace Platform
