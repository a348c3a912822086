// The platform file layer on POSIX systems (Linux tested): descriptors,
// flock, rename, fsync, dirent, iconv; extended attributes on Linux.
#ifndef _WIN32

#include <dirent.h>
#include <fcntl.h>
#include <iconv.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__linux__)
#include <sys/xattr.h>
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include "platform_files.h"

namespace Platform {

namespace {

// Reads errno, so call it straight after the failed call, before anything else can overwrite it.
std::error_code LastError() { return {errno, std::generic_category()}; }
std::error_code Success() { return {}; }

// A time before 1970 works too, as tv_nsec counts forward: -1 s and 500,000,000 ns give
// -500,000,000.
std::int64_t Nanoseconds(const struct timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

FileStatus StatusFrom(const struct stat& st) {
  FileStatus status;
  status.kind = S_ISREG(st.st_mode) ? EntryKind::Regular : S_ISDIR(st.st_mode) ? EntryKind::Folder : EntryKind::Other;
  status.device = static_cast<std::uint64_t>(st.st_dev);
  status.inode = static_cast<std::uint64_t>(st.st_ino);
  status.size = static_cast<std::uint64_t>(st.st_size);
  status.linkCount = static_cast<std::uint64_t>(st.st_nlink);
  // Drops the file type bits that share st_mode: 0100644 becomes 0644.
  status.permissions = static_cast<std::uint32_t>(st.st_mode & 07777);
  status.owner = static_cast<std::uint32_t>(st.st_uid);
  status.group = static_cast<std::uint32_t>(st.st_gid);
  status.modifiedNs = Nanoseconds(st.st_mtim);
  status.changedNs = Nanoseconds(st.st_ctim);
  return status;
}

int Descriptor(std::intptr_t handle) { return static_cast<int>(handle); }

#if defined(__linux__)
// Attributes the system keeps itself (security labels) or only privileged
// programs may set: a file that cannot take them is still saved.
bool SystemManagedAttribute(std::string_view name) {
  return name.starts_with("security.") || name.starts_with("trusted.");
}

// Copies every extended attribute of from to to.
std::error_code CopyExtendedAttributes(int from, int to) {
  std::vector<char> names;
  // The list is measured, then read. If it grew in between, the read fails with ERANGE and the
  // loop measures again.
  for (;;) {
    const ssize_t size = ::flistxattr(from, nullptr, 0);
    // A file system without extended attributes has nothing to copy, which counts as success.
    if (size < 0) return errno == ENOTSUP ? Success() : LastError();
    if (size == 0) return Success();
    names.resize(static_cast<std::size_t>(size));
    const ssize_t got = ::flistxattr(from, names.data(), names.size());
    if (got >= 0) {
      names.resize(static_cast<std::size_t>(got));
      break;
    }
    if (errno != ERANGE) return LastError();  // ERANGE: attributes added meanwhile
  }
  std::vector<char> value;
  // The names lie one after another, each ended by a NUL: for "user.a" and "user.b" at goes 0, 7,
  // 14.
  for (std::size_t at = 0; at < names.size();) {
    const char* name = names.data() + at;
    at += std::strlen(name) + 1;
    ssize_t size = ::fgetxattr(from, name, nullptr, 0);
    if (size >= 0) {
      value.resize(static_cast<std::size_t>(size));
      size = ::fgetxattr(from, name, value.data(), value.size());
    }
    if (size < 0) {
      if (errno == ENODATA) continue;  // removed meanwhile
      return LastError();
    }
    if (::fsetxattr(to, name, value.data(), static_cast<std::size_t>(size), 0) == 0) continue;
    if (errno == ENOTSUP) continue;  // the new file cannot take this kind
    // A refused attribute is skipped only under these two prefixes. Refusal of another one, such
    // as an access control list, fails the copy, so the caller learns that the file would lose it.
    if ((errno == EPERM || errno == EACCES) && SystemManagedAttribute(name)) continue;
    return LastError();
  }
  return Success();
}
#else
std::error_code CopyExtendedAttributes(int, int) { return Success(); }
#endif

}  // namespace

// ---- Files ----------------------------------------------------------------------

std::error_code StatusOf(const std::string& path, FileStatus& status) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return LastError();
  status = StatusFrom(st);
  return Success();
}

std::error_code ReadLink(const std::string& path, std::string& target) {
  char buffer[PATH_MAX];
  const ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer);
  if (n < 0) return LastError();
  // readlink writes no terminating NUL, so the length must come from n.
  target.assign(buffer, static_cast<std::size_t>(n));
  return Success();
}

void File::Release() noexcept {
  if (IsOpen()) ::close(Descriptor(handle_));
  handle_ = kClosed;
}

std::error_code File::Open(const std::string& path, OpenMode mode, File& file) {
  // Whatever file held before is closed first, so after a failed Open it is closed, not still on
  // the old file.
  file.Release();
  // Asked before the system call, so an injected failure leaves no new file behind.
  if (const std::error_code injected = Testing::InjectedOpenFailure(mode)) return injected;
  // Keeps the descriptor from passing to programs that this one starts with exec.
  int flags = O_CLOEXEC;
  mode_t permissions = 0;
  switch (mode) {
    case OpenMode::Read: flags |= O_RDONLY; break;
    case OpenMode::ReadWrite: flags |= O_RDWR; break;
    // O_EXCL makes the check for a taken name and the creation one step. The umask narrows 0666:
    // with 022 the file gets 0644.
    case OpenMode::NewFile: flags |= O_RDWR | O_CREAT | O_EXCL; permissions = 0666; break;
    case OpenMode::NewPrivateFile: flags |= O_RDWR | O_CREAT | O_EXCL; permissions = 0600; break;
    // Without O_NONBLOCK, opening a pipe that has no writer would block; with O_NOFOLLOW a
    // symbolic link at the end of the path gives an error.
    case OpenMode::Inspect: flags |= O_RDONLY | O_NOFOLLOW | O_NONBLOCK; break;
  }
  const int fd = ::open(path.c_str(), flags, permissions);
  if (fd < 0) return LastError();
  file.handle_ = fd;
  return Success();
}

File File::StandardOutput() {
  File file;
  // The object owns descriptor 1 from here on: once it goes, nothing else in the program can write
  // to standard output through that descriptor.
  file.handle_ = STDOUT_FILENO;
  return file;
}

std::error_code File::Close() {
  if (!IsOpen()) return Success();
  const int fd = Descriptor(handle_);
  // Cleared before the close, so that a failed close is not repeated by the destructor, when the
  // number may already belong to another file.
  handle_ = kClosed;
  // The descriptor is closed even when a failure is injected, so a test leaks none; a real error
  // of close wins over the injected one.
  const std::error_code injected = Testing::InjectedFailure(FileOperation::Close);
  if (::close(fd) != 0) return LastError();
  return injected;
}

std::error_code File::Status(FileStatus& status) const {
  struct stat st {};
  if (::fstat(Descriptor(handle_), &st) != 0) return LastError();
  status = StatusFrom(st);
  return Success();
}

std::error_code File::ReadAt(std::uint64_t offset, char* buffer, std::size_t size, std::size_t& count) const {
  for (;;) {
    // pread leaves the file position alone, so reading does not move the place where Write goes
    // on. It may return fewer bytes than asked for.
    const ssize_t n = ::pread(Descriptor(handle_), buffer, size, static_cast<off_t>(offset));
    if (n >= 0) {
      count = static_cast<std::size_t>(n);
      return Success();
    }
    if (errno != EINTR) return LastError();
  }
}

std::error_code File::Write(std::string_view bytes) {
  if (const std::error_code injected = Testing::InjectedFailure(FileOperation::Write)) return injected;
  // write may take only a part: if it takes 4 of 10 bytes, the next round offers the other 6.
  // After an error, some of the bytes may already be in the file.
  while (!bytes.empty()) {
    const ssize_t n = ::write(Descriptor(handle_), bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return Success();
}

std::error_code File::Sync() {
  if (const std::error_code injected = Testing::InjectedFailure(FileOperation::Sync)) return injected;
  return ::fsync(Descriptor(handle_)) == 0 ? Success() : LastError();
}

std::error_code File::TryLock(bool& locked) {
  for (;;) {
    // flock ties the lock to this opening of the file, so a second open of the same file is
    // refused even within one program. A lock held elsewhere is no error: it returns success with
    // locked false.
    if (::flock(Descriptor(handle_), LOCK_EX | LOCK_NB) == 0) {
      locked = true;
      return Success();
    }
    if (errno == EWOULDBLOCK) {
      locked = false;
      return Success();
    }
    if (errno != EINTR) return LastError();
  }
}

std::error_code File::TakeAttributesOf(const File& original, const FileStatus& status) {
  if (const std::error_code injected = Testing::InjectedFailure(FileOperation::Attributes)) return injected;
  const int fd = Descriptor(handle_);
  // Only root may give a file away; the group alone may still be given to
  // one the program belongs to. Otherwise the new file is the program's.
  if (::fchown(fd, status.owner, status.group) != 0) (void)!::fchown(fd, static_cast<uid_t>(-1), status.group);
  // After the owner: a change of owner clears the set-id bits.
  if (::fchmod(fd, status.permissions) != 0) return LastError();
  // Comes after fchmod, because changing the permission bits later would alter the mask of a
  // copied access control list.
  return CopyExtendedAttributes(Descriptor(original.handle_), fd);
}

// A file is replaced while it is open, so the lock of the file itself is
// enough: the turn is always free.
PathTurn::~PathTurn() = default;

void PathTurn::Release() noexcept {}

std::error_code PathTurn::TryTake(const std::string&, bool& taken) {
  taken = true;
  return Success();
}

// rename swaps the name in one step, but only within one file system, so replacement must lie on
// the target's. The held target stays open, and its descriptor and lock still belong to the old
// file.
std::error_code ReplaceFile(const std::string& replacement, const std::string& target, File*) {
  if (const std::error_code injected = Testing::InjectedFailure(FileOperation::Replace)) return injected;
  return ::rename(replacement.c_str(), target.c_str()) == 0 ? Success() : LastError();
}

std::error_code SyncFolder(const std::string& folder) {
  if (const std::error_code injected = Testing::InjectedFailure(FileOperation::SyncFolder)) return injected;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return LastError();
  // Set before the descriptor is closed, since close may overwrite errno.
  std::error_code error;
  // Some file systems cannot sync a folder (EINVAL): their entries are as
  // safe as they can be made.
  if (::fsync(fd) != 0 && errno != EINVAL) error = LastError();
  ::close(fd);
  return error;
}

std::error_code RemoveFile(const std::string& path) {
  // Removes the name only: a symbolic link goes itself, not its target, and a file still open
  // stays readable through its descriptors.
  return ::unlink(path.c_str()) == 0 ? Success() : LastError();
}

// ---- Folders --------------------------------------------------------------------

struct FolderListing::State {
  DIR* dir = nullptr;
  ~State() {
    if (dir) ::closedir(dir);
  }
};

// Defined here, where State is complete, because unique_ptr needs the full type to delete it.
FolderListing::FolderListing() = default;
FolderListing::~FolderListing() = default;

std::error_code FolderListing::Open(const std::string& folder) {
  // Drops an earlier listing first, so after a failed Open, Next returns false without an error.
  state_.reset();
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return LastError();
  state_ = std::make_unique<State>();
  state_->dir = dir;
  return Success();
}

bool FolderListing::Next(std::string& name, std::error_code& error) {
  error.clear();
  if (!state_) return false;
  for (;;) {
    // readdir returns null both at the end and on failure; only errno tells them apart, so it must
    // be zero before each call.
    errno = 0;
    const dirent* entry = ::readdir(state_->dir);
    if (!entry) {
      if (errno != 0) error = LastError();
      return false;
    }
    // Skipped entries are written to name as well, so its content means nothing once Next returns
    // false.
    name = entry->d_name;
    if (name != "." && name != "..") return true;
  }
}

std::string ExecutablePath() {
#if defined(__linux__)
  std::string path;
  // On Linux this link names the running program's file; if it cannot be read, the result is the
  // empty string below.
  if (!ReadLink("/proc/self/exe", path)) return path;
#endif
  return {};
}

// ---- Code pages -----------------------------------------------------------------

namespace {
iconv_t Iconv(void* converter) { return static_cast<iconv_t>(converter); }
// iconv_open reports failure as -1 cast to a pointer, not as null.
void* const kNoConverter = reinterpret_cast<void*>(static_cast<std::intptr_t>(-1));
}  // namespace

TextConverter::TextConverter(const char* to, const char* from) : converter_(::iconv_open(to, from)) {}

TextConverter::~TextConverter() {
  if (Valid()) ::iconv_close(Iconv(converter_));
}

bool TextConverter::Valid() const { return converter_ != kNoConverter; }

// Call only when Valid() is true. Text converted before a failure stays in out.
bool TextConverter::Convert(std::string_view input, std::string& out,
                            const std::function<std::size_t(std::string_view rest)>& onBad) {
  // iconv's signature wants a non-const pointer, though it only reads the input.
  char* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  char buffer[16384];
  while (inLeft > 0) {
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    // Moves in and outPtr forward and lowers both counts, so each round goes on where the last one
    // stopped.
    const std::size_t result = ::iconv(Iconv(converter_), &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    // E2BIG only means that the buffer is full: its content is already in out, and the next round
    // starts with it empty.
    if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    // The rest begins at the offending sequence, which may also be a character cut off by the end
    // of the input. With 5 bytes left, a skip of 1 resumes at the other 4; a skip beyond the rest
    // gives up like 0.
    const std::size_t skip = onBad(std::string_view(in, inLeft));
    if (skip == 0 || skip > inLeft) return false;
    in += skip;
    inLeft -= skip;
  }
  // Ends a stateful encoding's shift sequence.
  char* outPtr = buffer;
  // With no input, iconv writes the bytes that return to the initial state, as ISO-2022-JP needs
  // after Japanese text, and resets the converter for the next call.
  std::size_t outLeft = sizeof buffer;
  ::iconv(Iconv(converter_), nullptr, nullptr, &outPtr, &outLeft);
  out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
  return true;
}

}  // namespace Platform

namespace Platform {

namespace {

// The named mappings, for the bus-error handler to find the file a lost
// page belongs to. Slots are taken and given back with atomics only: the
// handler may run at any moment, in any thread.
struct NamedRange {
  std::atomic<const char*> data{nullptr};
  std::atomic<std::size_t> size{0};
  std::atomic<bool> taken{false};
  std::size_t nameLength = 0;
  char name[FileMapping::kNameBytes];
};
NamedRange gNamedRanges[32];
struct sigaction gPreviousBusAction;

void WriteAll(const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t written = ::write(STDERR_FILENO, bytes, length);
    if (written <= 0) return;
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
}

// Only async-signal-safe calls: write and _exit.
void OnBusError(int signal, siginfo_t* info, void* context) {
  const char* at = static_cast<const char*>(info->si_addr);
  for (const NamedRange& range : gNamedRanges) {
    const char* data = range.data.load(std::memory_order_acquire);
    if (data && at >= data && at < data + range.size.load(std::memory_order_relaxed)) {
      static constexpr char kCause[] = ": the file was cut shorter by another program while it was read\n";
      WriteAll(range.name, range.nameLength);
      WriteAll(kCause, sizeof kCause - 1);
      ::_exit(FileMapping::kCutShortStatus);
    }
  }
  // Not a page of ours: what would have happened without this handler.
  if (gPreviousBusAction.sa_flags & SA_SIGINFO) {
    gPreviousBusAction.sa_sigaction(signal, info, context);
    return;
  }
  if (gPreviousBusAction.sa_handler != SIG_DFL && gPreviousBusAction.sa_handler != SIG_IGN) {
    gPreviousBusAction.sa_handler(signal);
    return;
  }
  ::sigaction(SIGBUS, &gPreviousBusAction, nullptr);  // the fault comes again, and ends the program
}

void InstallBusErrorHandler() {
  static const bool installed = [] {
    struct sigaction action {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    return ::sigaction(SIGBUS, &action, &gPreviousBusAction) == 0;
  }();
  (void)installed;
}

// Names the range, when a slot is free; a range left unnamed still works,
// and a cut file then ends the program as it would without the handler.
void NameRange(const char* data, std::size_t size, std::string_view name) {
  InstallBusErrorHandler();
  for (NamedRange& range : gNamedRanges) {
    if (range.taken.exchange(true, std::memory_order_acquire)) continue;
    range.nameLength = std::min(name.size(), sizeof range.name);
    std::memcpy(range.name, name.data(), range.nameLength);
    range.size.store(size, std::memory_order_relaxed);
    range.data.store(data, std::memory_order_release);
    return;
  }
}

void UnnameRange(const char* data) {
  for (NamedRange& range : gNamedRanges) {
    if (range.data.load(std::memory_order_acquire) != data) continue;
    range.data.store(nullptr, std::memory_order_release);
    range.taken.store(false, std::memory_order_release);
    return;
  }
}

}  // namespace

std::error_code FileMapping::Map(const File& file, std::size_t size, FileMapping& mapping, std::string_view name) {
  if (mapping.data_) return std::make_error_code(std::errc::device_or_resource_busy);
  if (size == 0) return Success();  // nothing to map: the bytes are empty
  void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, Descriptor(file.handle_), 0);
  if (data == MAP_FAILED) return LastError();
  mapping.data_ = static_cast<const char*>(data);
  mapping.size_ = size;
  if (!name.empty()) NameRange(mapping.data_, size, name);
  return Success();
}

FileMapping::~FileMapping() {
  if (!data_) return;
  UnnameRange(data_);
  ::munmap(const_cast<char*>(data_), size_);
}

void FileMapping::Forget() const {
  // The pages were never written: dropped, they are read from the file again.
  if (data_) ::madvise(const_cast<char*>(data_), size_, MADV_DONTNEED);
}

}  // namespace Platform

#endif  // _WIN32
