#include "file_content.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>

#include "files.h"

namespace {
// Closes its descriptor when it goes; closing also drops a flock.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { Close(); }

  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  void Reset(int fd) {
    Close();
    fd_ = fd;
  }
  // 0 on success; a failed close may mean data never reached the disk.
  int Close() {
    const int result = fd_ >= 0 ? ::close(fd_) : 0;
    fd_ = -1;
    return result;
  }

 private:
  int fd_ = -1;
};

bool ReadAll(int fd, std::string& out) {
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    out.append(buffer, static_cast<std::size_t>(n));
  }
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The file a path finally names: symbolic links at its end are followed, so
// that the rename replaces the target and the link stays a link.
std::string FollowLinks(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    char target[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
    if (n < 0) return path;  // no link (or nothing there yet)
    const std::filesystem::path next(std::string(target, static_cast<std::size_t>(n)));
    path = next.is_absolute() ? next.string() : (std::filesystem::path(path).parent_path() / next).string();
  }
  return path;  // a loop of links: opening it will fail
}

// The file, opened and exclusively locked; created empty when absent.
//
// The lock sits on the file itself rather than on a companion lock file: it
// leaves nothing behind in the folder (whose files the language menu lists)
// and is the same lock whichever link leads to the file. Because a save
// replaces the file, a writer that waited may hold the lock of a file that
// is no longer there; it then locks the file that is.
struct LockedFile {
  FileDescriptor fd;
  struct stat status {};
  bool created = false;
};

bool OpenLocked(const std::string& path, LockedFile& file) {
  for (;;) {
    file.created = false;
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
      fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd < 0 && errno == EEXIST) continue;  // another writer created it first
      file.created = fd >= 0;
    }
    if (fd < 0) return false;
    file.fd.Reset(fd);
    while (::flock(fd, LOCK_EX) != 0) {
      if (errno != EINTR) return false;
    }
    struct stat current {};
    if (::fstat(fd, &file.status) == 0 && ::stat(path.c_str(), &current) == 0 &&
        current.st_dev == file.status.st_dev && current.st_ino == file.status.st_ino) {
      return true;
    }
    file.fd.Close();
  }
}

// A new file beside target, hidden and locked, that replaces target once
// written (see Finish); removed when it goes unfinished.
class TemporaryFile {
 public:
  TemporaryFile(const std::string& target, const struct stat& like) : target_(target), like_(like) {
    const std::filesystem::path targetPath(target);
    const std::filesystem::path folder = targetPath.has_parent_path() ? targetPath.parent_path() : ".";
    // A hidden name, so a folder listing does not show it while it exists.
    name_ = (folder / ("." + targetPath.filename().string() + ".XXXXXX")).string();
    fd_.Reset(::mkostemp(name_.data(), O_CLOEXEC));
    created_ = fd_.Valid();
    if (!created_) return;
    // Locked while it exists, so that a later save can tell a temporary file
    // whose save was killed from one still being written.
    ::flock(fd_.Get(), LOCK_EX | LOCK_NB);
    if (::fchown(fd_.Get(), like.st_uid, like.st_gid) != 0) {
      // Only root may give a file away; otherwise the file becomes ours.
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (created_ && !finished_) ::unlink(name_.c_str());
  }

  bool Valid() const { return fd_.Valid(); }
  int Get() const { return fd_.Get(); }
  // Gives it target's permission bits, brings it to the disk and renames it
  // over target.
  bool Finish() {
    finished_ = true;
    const bool renamed = ::fchmod(fd_.Get(), like_.st_mode & 07777) == 0 && ::fsync(fd_.Get()) == 0 &&
                         fd_.Close() == 0 && ::rename(name_.c_str(), target_.c_str()) == 0;
    if (!renamed) ::unlink(name_.c_str());
    return renamed;
  }

 private:
  std::string target_;
  struct stat like_;
  std::string name_;
  FileDescriptor fd_;
  bool created_ = false, finished_ = false;
};

// True when what fd holds, read from its start, is exactly bytes.
bool SameBytes(int fd, std::string_view bytes) {
  struct stat st {};
  // A size that differs settles it; one that agrees proves nothing (files of
  // some file systems report 0), so the bytes are compared all the same.
  if (::fstat(fd, &st) == 0 && st.st_size > 0 && static_cast<std::uint64_t>(st.st_size) != bytes.size()) {
    return false;
  }
  char buffer[65536];
  std::size_t at = 0;
  for (;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(at));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return at == bytes.size();
    const auto count = static_cast<std::size_t>(n);
    if (count > bytes.size() - at || std::memcmp(buffer, bytes.data() + at, count) != 0) return false;
    at += count;
  }
}

// The locked file as a rewrite sees it: read lazily, the new content
// buffered into the temporary file.
class LockedRewrite final : public FileRewrite {
 public:
  LockedRewrite(int locked, int temporary) : locked_(locked), temporary_(temporary) { buffer_.reserve(kBufferSize); }

  bool Holds(std::string_view bytes) override { return SameBytes(locked_, bytes); }
  const std::string& Current() override {
    if (!read_) {
      read_ = true;
      readFailed_ = !ReadAll(locked_, current_);
    }
    return current_;
  }
  void Write(std::string_view bytes) override {
    if (buffer_.size() + bytes.size() > kBufferSize) Flush();
    if (bytes.size() >= kBufferSize) {
      writeFailed_ = writeFailed_ || !WriteAll(temporary_, bytes);
    } else {
      buffer_.append(bytes);
    }
  }
  // True when everything was read and written.
  bool Finish() {
    Flush();
    return !readFailed_ && !writeFailed_;
  }

 private:
  static constexpr std::size_t kBufferSize = 64 * 1024;
  void Flush() {
    writeFailed_ = writeFailed_ || !WriteAll(temporary_, buffer_);
    buffer_.clear();
  }

  int locked_, temporary_;
  std::string current_;
  std::string buffer_;
  bool read_ = false, readFailed_ = false, writeFailed_ = false;
};

// Removes the temporary files (".<name>.XXXXXX") that saves into target left
// behind when they were killed before their rename. Called with target's
// lock held, so no cooperating save of target is writing one; a temporary
// file still locked by its writer is left alone all the same.
void RemoveStaleTemporaries(const std::string& target) {
  const std::filesystem::path targetPath(target);
  const std::string prefix = "." + targetPath.filename().string() + ".";
  constexpr std::size_t kRandomPart = 6;  // mkostemp's XXXXXX
  std::error_code error;
  const std::filesystem::path folder = targetPath.has_parent_path() ? targetPath.parent_path() : ".";
  // Walked with error codes: a folder that cannot be listed costs the
  // clean-up, not the save.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::filesystem::directory_entry& entry = *it;
    const std::string name = entry.path().filename().string();
    if (name.size() != prefix.size() + kRandomPart || name.compare(0, prefix.size(), prefix) != 0) continue;
    if (!std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)); })) {
      continue;
    }
    const std::string path = entry.path().string();
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!fd.Valid() || ::fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0) ::unlink(path.c_str());
  }
}

bool HasNoWriteBit(const struct stat& st) { return (st.st_mode & 0222) == 0; }

std::int64_t Nanoseconds(const struct timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

FileStamp StampOf(const struct stat& st) {
  return FileStamp{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                   static_cast<std::uint64_t>(st.st_size), Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim)};
}
}  // namespace

std::optional<std::string> ReadFileContent(const std::string& path, FileStamp* stamp) {
  if (!IsPathText(path)) return std::nullopt;
  FileDescriptor fd(::open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.Valid()) return std::nullopt;
  if (stamp) {
    // Taken before reading: a change while we read gives the file a later
    // stamp, so what we read is never mistaken for the newer content.
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) return std::nullopt;
    *stamp = StampOf(st);
  }
  std::string content;
  if (!ReadAll(fd.Get(), content)) return std::nullopt;
  return content;
}

std::optional<FileStamp> CurrentFileStamp(const std::string& path) {
  if (!IsPathText(path)) return std::nullopt;
  struct stat st {};
  if (::stat(NativePath(path).c_str(), &st) != 0) return std::nullopt;
  return StampOf(st);
}

bool StampIsSettled(const FileStamp& stamp) {
  constexpr std::int64_t kSettleNs = 2'000'000'000;
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return std::max(stamp.modifiedNs, stamp.changedNs) < Nanoseconds(now) - kSettleNs;
}

bool RewriteFileContent(const std::string& path, const std::function<void(FileRewrite&)>& rewrite) {
  if (!IsPathText(path)) return false;
  const std::string target = FollowLinks(NativePath(path));
  LockedFile file;
  if (!OpenLocked(target, file)) return false;
  // The file we created to hold the lock must not outlive a failed save.
  // We still hold the lock, so it is still ours to remove.
  auto failed = [&] {
    if (file.created) ::unlink(target.c_str());
    return false;
  };
  if (!S_ISREG(file.status.st_mode) || (!file.created && HasNoWriteBit(file.status))) return failed();
  RemoveStaleTemporaries(target);
  std::optional<TemporaryFile> temporary;
  temporary.emplace(target, file.status);
  if (!temporary->Valid()) return failed();
  LockedRewrite rewriting(file.fd.Get(), temporary->Get());
  try {
    rewrite(rewriting);
  } catch (...) {
    temporary.reset();
    failed();
    throw;
  }
  if (!rewriting.Finish() || !temporary->Finish()) return failed();
  return true;
}

bool RewriteFileContent(const std::string& path,
                        const std::function<const std::string&(std::string_view)>& rewrite) {
  return RewriteFileContent(path, [&rewrite](FileRewrite& file) { file.Write(rewrite(file.Current())); });
}

bool FileHolds(const std::string& path, std::string_view bytes) {
  if (!IsPathText(path)) return false;
  FileDescriptor fd(::open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC));
  return fd.Valid() && SameBytes(fd.Get(), bytes);
}
