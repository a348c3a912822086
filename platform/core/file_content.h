// Reading a whole file, and replacing its content so that neither a crash
// nor a second program saving at the same moment can break it or lose what
// the other wrote. Paths are byte strings, as files.h takes them.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// What tells one state of a file from another without reading it: which
// file it is, its size, and when its content and its status last changed.
// The status change time follows every write and cannot be set back by a
// program, unlike the modification time.
struct FileStamp {
  std::uint64_t device = 0, inode = 0, size = 0;
  std::int64_t modifiedNs = 0, changedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

namespace Platform {
class FileMapping;
}

// The file's bytes, or nothing when it is absent or cannot be read. stamp,
// when given, receives the stamp of the file that was read; error, why it
// could not be read.
std::optional<std::string> ReadFileContent(const std::string& path, FileStamp* stamp = nullptr,
                                           std::error_code* error = nullptr);

// A regular file's bytes, mapped (Platform::FileMapping): read as they are
// touched, with no copy. Nothing where it cannot be mapped (no regular
// file, or a system that maps none): ReadFileContent then reads it.
std::shared_ptr<const Platform::FileMapping> MapFileContent(const std::string& path);

// The file's stamp as it is now, or nothing when it is absent.
std::optional<FileStamp> CurrentFileStamp(const std::string& path);

// True when the file's last change lies far enough in the past (two seconds)
// that a further change will give it another stamp: two changes within one
// tick of the file system's clock, and of the same size, would leave the
// same stamp behind.
bool StampIsSettled(const FileStamp& stamp);

// How a save went: it succeeded, or it changed nothing and says why.
class FileWriteResult {
 public:
  // Reasons of the save's own, beside the system's errors.
  enum class Refusal : int {
    LockedByAnotherProgram = 1,  // the lock was not free within the wait (SetSaveLockWait)
    ReadOnlyFile,                // no write permission bit at all
    NotARegularFile,             // a device, a pipe, a socket
    HardLinks,                   // the file has more than one name
    NameHoldsNul,                // no file has such a name
  };
  static const std::error_category& RefusalCategory();

  FileWriteResult() = default;
  explicit FileWriteResult(std::error_code error) : error_(error) {}
  explicit FileWriteResult(Refusal refusal) : error_(static_cast<int>(refusal), RefusalCategory()) {}

  explicit operator bool() const { return !error_; }
  std::error_code Error() const { return error_; }
  bool Is(Refusal refusal) const { return error_ == std::error_code(static_cast<int>(refusal), RefusalCategory()); }
  // Why it failed, in words to follow "Unable to write to <name>: " ("no
  // space left on device", "locked by another program"); "" on success.
  std::string Reason() const;
  // "Unable to write to <fileName>: <reason>", the message of a failed save.
  std::string FailureMessage(const std::string& fileName) const;

 private:
  std::error_code error_;
};

// Replaces the file's content with what rewrite(current content) returns
// (and the caller keeps); the current content is "" for a file that does not
// exist yet, which is then created.
//
// Holds the file's exclusive lock (on the file itself) from reading the
// current content until the new one is in place, so cooperating writers take
// turns and each rewrites what the previous one left. A lock another program
// holds is waited for a bounded time (SetSaveLockWait); readers take no lock
// and never wait. The new content goes to a temporary file in the same
// folder, brought to the disk, which then replaces the file in one step, and
// the folder is brought to the disk after it: readers see the old or the new
// content, never a mix, and a power cut after a success keeps the new one.
//
// Temporary files are hidden and carry a marker no user picks by accident
// (".de.lg.mlsave~" and eight letters or digits; a long name is shortened in
// the temporary name, never in the file's own). Those of earlier saves into
// the file that were killed before their rename are removed then; nothing
// else is (not one still locked by a live writer, nor a user's
// ".de.lg.backup").
//
// The new file keeps the old one's permission bits, extended attributes
// (access control lists among them) and owner where the system lets the
// program give a file away; a symbolic link is followed and its target
// replaced, the link staying a link. A file with more than one hard link is
// refused: replacing it would leave its other names with the old text, and
// writing it in place could tear it.
//
// Fails, with the file unchanged and the reason told, when it cannot be
// written: the folder does not exist or cannot be written, a path element
// is no folder, the disk is full, the file is not a regular file, it has
// other hard links, or it has no write permission bit at all (the read-only
// attribute of other systems; root must not override it).
FileWriteResult RewriteFileContent(const std::string& path,
                                   const std::function<const std::string&(std::string_view)>& rewrite);

// How a save waits for the lock of a file another program is saving: at
// most limit, after which it fails with "locked by another program". When
// it has waited noticeAfter, it calls onWaiting(the file's path) once, so a
// program can tell its user why nothing happens (from the saving thread).
struct SaveLockWait {
  std::chrono::milliseconds limit{5000};
  std::chrono::milliseconds noticeAfter{1000};
  std::function<void(const std::string& path)> onWaiting;
};

// Sets how every later save of this program waits for a lock (TIniFile's,
// the language files' and lgtool's alike); gives the wait set before.
SaveLockWait SetSaveLockWait(SaveLockWait wait);

// What a rewrite sees of the locked file, and where it puts the new content.
// The file is read only as far as the rewrite asks, and the new content goes
// to the temporary file through a buffer of bounded size as it comes: a save
// of a large file needs neither a copy of what is there nor one of what
// replaces it.
class FileRewrite {
 public:
  virtual ~FileRewrite() = default;
  // True when the file holds exactly these bytes; compared piece by piece.
  virtual bool Holds(std::string_view bytes) = 0;
  // The file's whole current content, read on first use ("" for a file
  // created by this rewrite).
  virtual const std::string& Current() = 0;
  // Appends to the new content.
  virtual void Write(std::string_view bytes) = 0;
};

// RewriteFileContent as above, the new content being what rewrite writes.
FileWriteResult RewriteFileContent(const std::string& path, const std::function<void(FileRewrite&)>& rewrite);

// True when the file can be read and holds exactly these bytes. Reads it in
// pieces, so comparing a large file costs no copy of it.
bool FileHolds(const std::string& path, std::string_view bytes);
