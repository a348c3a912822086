#include "file_content.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <random>
#include <thread>
#include <utility>

#include "files.h"
#include "platform_files.h"

namespace {

using Platform::File;
using Platform::FileStatus;
using Refusal = FileWriteResult::Refusal;

// ---- Names ----------------------------------------------------------------------

// The folder part of a path as the system takes it, with its separator ("" for
// the current folder), and the name.
std::pair<std::string, std::string> SplitFolder(const std::string& path) {
  return {ExtractFilePath(path), ExtractFileName(path)};
}

std::string FolderOrCurrent(const std::string& folder) { return folder.empty() ? std::string(".") : folder; }

bool HasNoWriteBit(const FileStatus& status) { return (status.permissions & 0222) == 0; }

// The file a path finally names: symbolic links at its end are followed, so
// that the replace puts the new file in the target's place and the link
// stays a link.
std::string FollowLinks(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    std::string target;
    if (Platform::ReadLink(path, target)) return path;  // no link (or nothing there yet)
    path = IsAbsolutePath(target) ? target : ExtractFilePath(path) + target;
  }
  return path;  // a loop of links: opening it will fail
}

// Temporary files are named "." + the file's name + the marker + a random
// part: hidden, so the language menu does not list them, and marked, so
// that removing those of killed saves can never take a user's file.
constexpr std::string_view kTemporaryMarker = ".mlsave~";
constexpr std::size_t kRandomLength = 8;
constexpr std::string_view kRandomLetters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// What the names of the file's temporary files start with. A name too long
// to take the marker and the random part is shortened here (at a character's
// start), never in the file's own name.
std::string TemporaryPrefix(std::string_view name) {
  const std::size_t room = Platform::kMaxNameBytes - 1 - kTemporaryMarker.size() - kRandomLength;
  std::size_t length = std::min(room, name.size());
  while (length > 0 && length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) --length;
  return "." + std::string(name.substr(0, length)) + std::string(kTemporaryMarker);
}

bool IsTemporaryName(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + kRandomLength || !name.starts_with(prefix)) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](char c) { return kRandomLetters.find(c) != std::string_view::npos; });
}

std::string RandomPart() {
  thread_local std::mt19937_64 generator{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kRandomLetters.size() - 1);
  std::string part(kRandomLength, ' ');
  for (char& c : part) c = kRandomLetters[pick(generator)];
  return part;
}

// ---- Reading --------------------------------------------------------------------

constexpr std::size_t kPieceSize = 64 * 1024;

std::error_code ReadAll(const File& file, std::uint64_t sizeHint, std::string& out) {
  out.reserve(static_cast<std::size_t>(sizeHint));
  char buffer[kPieceSize];
  for (;;) {
    std::size_t count = 0;
    if (const std::error_code error = file.ReadAt(out.size(), buffer, sizeof buffer, count)) return error;
    if (count == 0) return {};
    out.append(buffer, count);
  }
}

// True when what the file holds is exactly bytes.
bool SameBytes(const File& file, std::string_view bytes) {
  FileStatus status;
  // A size that differs settles it; one that agrees proves nothing (files of
  // some file systems report 0), so the bytes are compared all the same.
  if (!file.Status(status) && status.size > 0 && status.size != bytes.size()) return false;
  char buffer[kPieceSize];
  std::size_t at = 0;
  for (;;) {
    std::size_t count = 0;
    if (file.ReadAt(at, buffer, sizeof buffer, count)) return false;
    if (count == 0) return at == bytes.size();
    if (count > bytes.size() - at || std::memcmp(buffer, bytes.data() + at, count) != 0) return false;
    at += count;
  }
}

FileStamp StampOf(const FileStatus& status) {
  return FileStamp{status.device, status.inode, status.size, status.modifiedNs, status.changedNs};
}

// ---- The lock -------------------------------------------------------------------

std::mutex& LockWaitGuard() {
  static std::mutex guard;
  return guard;
}

SaveLockWait& LockWaitSetting() {
  static SaveLockWait wait;
  return wait;
}

SaveLockWait CurrentLockWait() {
  const std::lock_guard<std::mutex> hold(LockWaitGuard());
  return LockWaitSetting();
}

// The file, opened and exclusively locked; created empty when absent.
//
// The lock sits on the file itself rather than on a companion lock file: it
// leaves nothing behind in the folder (whose files the language menu lists)
// and is the same lock whichever link leads to the file. Because a save
// replaces the file, a writer that waited may hold the lock of a file that
// is no longer there; it then locks the file that is. Where the system
// cannot replace an open file, the path's turn, taken first, keeps the
// next writer out while the file is closed for its replace.
struct LockedFile {
  Platform::PathTurn turn;  // taken before the file is opened (see Platform::PathTurn)
  File file;
  FileStatus status;
  bool created = false;  // by this save, which must remove it if it fails
};

// Waits, the bounded time of the save's setting, until tryOnce takes what
// it tries to take (the path's turn, then the file's lock).
class LockWaiter {
 public:
  explicit LockWaiter(const std::string& shownPath) : wait_(CurrentLockWait()), shownPath_(shownPath) {}

  std::error_code Until(const std::function<std::error_code(bool& taken)>& tryOnce) {
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
      bool taken = false;
      if (const std::error_code error = tryOnce(taken)) return error;
      if (taken) return {};
      const auto waited = std::chrono::steady_clock::now() - start_;
      if (waited >= wait_.limit) {
        return {static_cast<int>(Refusal::LockedByAnotherProgram), FileWriteResult::RefusalCategory()};
      }
      if (!told_ && waited >= wait_.noticeAfter && wait_.onWaiting) {
        told_ = true;
        wait_.onWaiting(shownPath_);
      }
      std::this_thread::sleep_for(pause);
      pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
  }

 private:
  const SaveLockWait wait_;
  const std::string& shownPath_;
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  bool told_ = false;
};

std::error_code OpenLocked(const std::string& path, const std::string& shownPath, LockedFile& locked) {
  LockWaiter waiter(shownPath);
  if (const std::error_code error = waiter.Until([&](bool& taken) { return locked.turn.TryTake(path, taken); })) {
    return error;
  }
  for (;;) {
    locked.created = false;
    std::error_code error = File::Open(path, Platform::OpenMode::ReadWrite, locked.file);
    if (error == std::errc::no_such_file_or_directory) {
      error = File::Open(path, Platform::OpenMode::NewFile, locked.file);
      if (error == std::errc::file_exists) continue;  // another writer created it first
      locked.created = !error;
    }
    // Without any write bit a file is read-only, for root and everyone
    // else alike, and says so in the same words.
    FileStatus status;
    if (error == std::errc::permission_denied && !Platform::StatusOf(path, status) && HasNoWriteBit(status)) {
      return {static_cast<int>(Refusal::ReadOnlyFile), FileWriteResult::RefusalCategory()};
    }
    if (error) return error;
    if ((error = waiter.Until([&](bool& taken) { return locked.file.TryLock(taken); }))) {
      locked.created = false;  // not locked: another writer may use it by now
      return error;
    }
    FileStatus current;
    if (!locked.file.Status(locked.status) && !Platform::StatusOf(path, current) && current.SameFileAs(locked.status)) {
      return {};
    }
    locked.file.Close();
  }
}

// ---- The new content ------------------------------------------------------------

// A new file beside the target, hidden, marked and locked, that takes the
// target's place once written (see PutInPlaceOf); removed when it goes
// before that.
class TemporaryFile {
 public:
  TemporaryFile() = default;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (path_.empty() || placed_) return;
    file_.Close();
    Platform::RemoveFile(path_);
  }

  std::error_code Create(const std::string& folder, const std::string& prefix) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::string path = folder + prefix + RandomPart();
      // Only its owner may read it until it takes the target's bits.
      const std::error_code error = File::Open(path, Platform::OpenMode::NewPrivateFile, file_);
      if (error == std::errc::file_exists) continue;
      if (error) return error;
      path_ = path;
      // Locked while it exists, so that a later save can tell a temporary
      // file whose save was killed from one still being written.
      bool locked = false;
      file_.TryLock(locked);
      return {};
    }
    return std::make_error_code(std::errc::file_exists);
  }

  File& Get() { return file_; }

  // Gives it the original's owner, permission bits and extended attributes,
  // brings it to the disk and puts it in target's place.
  std::error_code PutInPlaceOf(LockedFile& original, const std::string& target) {
    std::error_code error = file_.TakeAttributesOf(original.file, original.status);
    if (!error) error = file_.Sync();
    if (const std::error_code closing = file_.Close(); !error) error = closing;
    if (!error) error = Platform::ReplaceFile(path_, target, &original.file);
    placed_ = !error;
    return error;
  }

 private:
  std::string path_;
  File file_;
  bool placed_ = false;
};

// The locked file as a rewrite sees it: read lazily, the new content
// buffered into the temporary file.
class LockedRewrite final : public FileRewrite {
 public:
  LockedRewrite(const LockedFile& locked, File& temporary) : locked_(locked), temporary_(temporary) {
    buffer_.reserve(kPieceSize);
  }

  bool Holds(std::string_view bytes) override { return SameBytes(locked_.file, bytes); }
  const std::string& Current() override {
    if (!read_) {
      read_ = true;
      const std::error_code error = ReadAll(locked_.file, locked_.status.size, current_);
      if (!error_) error_ = error;
    }
    return current_;
  }
  void Write(std::string_view bytes) override {
    if (buffer_.size() + bytes.size() > kPieceSize) Flush();
    if (bytes.size() >= kPieceSize) {
      if (!error_) error_ = temporary_.Write(bytes);
    } else {
      buffer_.append(bytes);
    }
  }
  // The first error of reading or writing, none when everything went.
  std::error_code Finish() {
    Flush();
    return error_;
  }

 private:
  void Flush() {
    if (!error_) error_ = temporary_.Write(buffer_);
    buffer_.clear();
  }

  const LockedFile& locked_;
  File& temporary_;
  std::string current_;
  std::string buffer_;
  bool read_ = false;
  std::error_code error_;
};

// Removes the temporary files of the target (named prefix and a random part)
// that saves left behind when they were killed before their rename. Called
// with the target's lock held, so no cooperating save of the target is
// writing one; a temporary file still locked by its writer is left alone all
// the same, and so is anything not a regular file.
void RemoveStaleTemporaries(const std::string& folder, const std::string& prefix) {
  Platform::FolderListing listing;
  // A folder that cannot be listed costs the clean-up, not the save.
  if (listing.Open(FolderOrCurrent(folder))) return;
  std::string name;
  std::error_code error;
  while (listing.Next(name, error)) {
    if (!IsTemporaryName(name, prefix)) continue;
    const std::string path = folder + name;
    File file;
    FileStatus status;
    bool locked = false;
    if (File::Open(path, Platform::OpenMode::Inspect, file) || file.Status(status) ||
        status.kind != Platform::EntryKind::Regular || file.TryLock(locked) || !locked) {
      continue;
    }
    Platform::RemoveFile(path);
  }
}

class RefusalCategoryImpl final : public std::error_category {
 public:
  const char* name() const noexcept override { return "file save"; }
  std::string message(int value) const override {
    switch (static_cast<Refusal>(value)) {
      case Refusal::LockedByAnotherProgram: return "locked by another program";
      case Refusal::ReadOnlyFile: return "the file is read-only";
      case Refusal::NotARegularFile: return "it is no regular file";
      case Refusal::HardLinks: return "the file has more than one hard link, and a save would leave the other names with the old text";
      case Refusal::NameHoldsNul: return "the name holds a NUL byte";
    }
    return "unknown reason";
  }
};

}  // namespace

// ---- The interface --------------------------------------------------------------

const std::error_category& FileWriteResult::RefusalCategory() {
  static const RefusalCategoryImpl category;
  return category;
}

std::string FileWriteResult::Reason() const { return error_ ? Platform::ReasonOf(error_) : std::string(); }

std::string FileWriteResult::FailureMessage(const std::string& fileName) const {
  return "Unable to write to " + fileName + ": " + Reason();
}

SaveLockWait SetSaveLockWait(SaveLockWait wait) {
  const std::lock_guard<std::mutex> hold(LockWaitGuard());
  std::swap(LockWaitSetting(), wait);
  return wait;
}

std::optional<std::string> ReadFileContent(const std::string& path, FileStamp* stamp, std::error_code* error) {
  std::error_code failure;
  if (!IsPathText(path)) failure = std::make_error_code(std::errc::invalid_argument);
  File file;
  FileStatus status;
  if (!failure) failure = File::Open(NativePath(path), Platform::OpenMode::Read, file);
  if (!failure) failure = file.Status(status);
  std::string content;
  if (!failure) {
    // Taken before reading: a change while we read gives the file a later
    // stamp, so what we read is never mistaken for the newer content.
    if (stamp) *stamp = StampOf(status);
    failure = ReadAll(file, status.size, content);
  }
  if (error) *error = failure;
  if (failure) return std::nullopt;
  return content;
}

std::shared_ptr<const Platform::FileMapping> MapFileContent(const std::string& path) {
  if (!IsPathText(path)) return nullptr;
  File file;
  FileStatus status;
  if (File::Open(NativePath(path), Platform::OpenMode::Read, file) || file.Status(status) ||
      status.kind != Platform::EntryKind::Regular || status.size > SIZE_MAX) {
    return nullptr;
  }
  auto mapping = std::make_shared<Platform::FileMapping>();
  if (Platform::FileMapping::Map(file, static_cast<std::size_t>(status.size), *mapping, path)) return nullptr;
  return mapping;  // the mapping outlives the open file
}

std::optional<FileStamp> CurrentFileStamp(const std::string& path) {
  if (!IsPathText(path)) return std::nullopt;
  FileStatus status;
  if (Platform::StatusOf(NativePath(path), status)) return std::nullopt;
  return StampOf(status);
}

bool StampIsSettled(const FileStamp& stamp) {
  constexpr std::int64_t kSettleNs = 2'000'000'000;
  const std::int64_t now =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return std::max(stamp.modifiedNs, stamp.changedNs) < now - kSettleNs;
}

FileWriteResult RewriteFileContent(const std::string& path, const std::function<void(FileRewrite&)>& rewrite) {
  if (!IsPathText(path)) return FileWriteResult(Refusal::NameHoldsNul);
  const std::string target = FollowLinks(NativePath(path));
  LockedFile file;
  if (const std::error_code error = OpenLocked(target, path, file)) return FileWriteResult(error);
  // The file we created to hold the lock must not outlive a failed save.
  // We still hold the lock, so it is still ours to remove.
  auto failed = [&](FileWriteResult result) {
    if (file.created) Platform::RemoveFile(target);
    return result;
  };
  if (file.status.kind != Platform::EntryKind::Regular) return failed(FileWriteResult(Refusal::NotARegularFile));
  if (!file.created && HasNoWriteBit(file.status)) return failed(FileWriteResult(Refusal::ReadOnlyFile));
  if (file.status.linkCount > 1) return failed(FileWriteResult(Refusal::HardLinks));
  const auto [folder, name] = SplitFolder(target);
  const std::string prefix = TemporaryPrefix(name);
  RemoveStaleTemporaries(folder, prefix);
  TemporaryFile temporary;
  if (const std::error_code error = temporary.Create(folder, prefix)) return failed(FileWriteResult(error));
  LockedRewrite rewriting(file, temporary.Get());
  try {
    rewrite(rewriting);
  } catch (...) {
    failed({});
    throw;
  }
  if (const std::error_code error = rewriting.Finish()) return failed(FileWriteResult(error));
  if (const std::error_code error = temporary.PutInPlaceOf(file, target)) return failed(FileWriteResult(error));
  // The file holds the new content now. Until its folder is on the disk, a
  // power cut could still bring the old one back: that is a failure to tell.
  return FileWriteResult(Platform::SyncFolder(FolderOrCurrent(folder)));
}

FileWriteResult RewriteFileContent(const std::string& path,
                                   const std::function<const std::string&(std::string_view)>& rewrite) {
  return RewriteFileContent(path, [&rewrite](FileRewrite& file) { file.Write(rewrite(file.Current())); });
}

bool FileHolds(const std::string& path, std::string_view bytes) {
  if (!IsPathText(path)) return false;
  File file;
  return !File::Open(NativePath(path), Platform::OpenMode::Read, file) && SameBytes(file, bytes);
}
