// The operating system's files, folders, locks and code pages behind one
// interface: the rest of the product reaches the system only through it.
// Each system has one implementation (platform_files_posix.cpp,
// platform_files_windows.cpp); the failure injection for tests and the
// texts of errors are shared (platform_files.cpp).
//
// Names are UTF-8 byte strings: passed to POSIX systems as they are, and
// to Windows as UTF-16 (with the "\\?\" prefix where a path is longer
// than the old limit of 260 characters). Errors are std::error_code values
// of the generic category (errno's numbers), whatever the system, so
// callers can tell them apart and name them; a Windows error that has no
// errno number keeps its own code and the system's words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace Platform {

// "\" separates the folders of a path only where the program runs on
// Windows; elsewhere it is an ordinary character of a name.
#ifdef _WIN32
inline constexpr bool kBackslashSeparates = true;
#else
inline constexpr bool kBackslashSeparates = false;
#endif

// The longest name of one folder entry, in bytes, that file systems take
// (Windows counts 255 UTF-16 units, which hold at least 255 bytes).
inline constexpr std::size_t kMaxNameBytes = 255;

enum class EntryKind : std::uint8_t { Regular, Folder, Other };

// What the system tells of a file, links followed.
struct FileStatus {
  EntryKind kind = EntryKind::Other;
  std::uint64_t device = 0, inode = 0, size = 0;
  std::uint64_t linkCount = 1;    // names (hard links) the file has
  // rwx bits for owner, group and others, set-id and sticky bits (07777).
  // Windows has none: its read-only attribute reads as no write bit at all.
  std::uint32_t permissions = 0;
  std::uint32_t owner = 0, group = 0;
  std::int64_t modifiedNs = 0, changedNs = 0;  // since 1970-01-01 UTC

  bool SameFileAs(const FileStatus& other) const { return device == other.device && inode == other.inode; }
};

std::error_code StatusOf(const std::string& path, FileStatus& status);

// What a symbolic link names, as written in it; an error when path is no
// symbolic link (or names nothing).
std::error_code ReadLink(const std::string& path, std::string& target);

enum class OpenMode : std::uint8_t {
  Read,       // an existing file, to read
  ReadWrite,  // an existing file, to read and write
  // A new file, to read and write; fails when the name is taken (even by a
  // symbolic link). NewFile gets the permission bits new files get here,
  // NewPrivateFile those of its owner only.
  NewFile,
  NewPrivateFile,
  // An existing file, to read, without following a symbolic link at the
  // end of the path and without waiting for a device or a pipe.
  Inspect,
};

// An open file; closed when it goes (which also drops its lock).
class File {
 public:
  File() = default;
  ~File();
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  static std::error_code Open(const std::string& path, OpenMode mode, File& file);
  // The program's standard output, to write to as to a file; closed, like
  // any other, when the object goes.
  static File StandardOutput();

  bool IsOpen() const { return handle_ != kClosed; }
  // An error here may mean written data never reached the disk.
  std::error_code Close();
  std::error_code Status(FileStatus& status) const;
  // Reads up to size bytes from offset on; count is 0 at the end.
  std::error_code ReadAt(std::uint64_t offset, char* buffer, std::size_t size, std::size_t& count) const;
  // Writes all the bytes after those written before.
  std::error_code Write(std::string_view bytes);
  // Brings what was written to the disk.
  std::error_code Sync();
  // Takes the file's exclusive lock if no other open file holds it, without
  // waiting; locked tells whether it did. Cooperating programs take turns
  // by it; it keeps no one else from reading or writing (on Windows it
  // locks a byte far past any content, so readers are never refused).
  std::error_code TryLock(bool& locked);
  // Gives this file the owner (where the system lets this program give a
  // file away), permission bits and extended attributes (access control
  // lists among them) of original, whose status is given.
  std::error_code TakeAttributesOf(const File& original, const FileStatus& status);

 private:
  friend class FileMapping;
  // Closes without a word, as the destructor does.
  void Release() noexcept;

  static constexpr std::intptr_t kClosed = -1;
  std::intptr_t handle_ = kClosed;
};

// The first size bytes of an open file, read by the system as they are
// touched: a large file needs no copy in memory, and Forget() gives back
// the memory of the pages read so far, which a later touch reads again
// from the file. Where the system maps no files (Windows here) Map fails
// with not_supported, and the caller reads the bytes instead.
//
// A file another program cuts shorter while it is mapped loses the pages
// past its new end, and touching one would kill the program with no word
// (SIGBUS). A mapping made with a name instead ends the program with
// kCutShortStatus and a line naming the file ("NAME: the file was cut
// shorter by another program while it was read"). Its name may be cut to
// the first kNameBytes bytes.
class FileMapping {
 public:
  FileMapping() = default;
  ~FileMapping();
  FileMapping(const FileMapping&) = delete;
  FileMapping& operator=(const FileMapping&) = delete;

  static constexpr int kCutShortStatus = 2;  // a failed command's, in this system's tools
  static constexpr std::size_t kNameBytes = 480;

  static std::error_code Map(const File& file, std::size_t size, FileMapping& mapping, std::string_view name = {});
  std::string_view Bytes() const { return {data_, size_}; }
  void Forget() const;

 private:
  const char* data_ = nullptr;
  std::size_t size_ = 0;
};

// The turn of one path that the writers of a file take before they open
// it, held until the file has been replaced. Where the system can replace a
// file that is open (POSIX; Windows 10 on NTFS), the lock of the file
// itself is enough and the turn is always free. Where it cannot (older
// Windows, other file systems, Wine), a writer must close the file before
// the replace and so gives up its lock: the turn, a named lock of the
// file's folder and name that the system frees when its holder dies, then
// keeps the next writer out until the new file is in place. It covers the
// programs of one Windows session.
class PathTurn {
 public:
  PathTurn() = default;
  ~PathTurn();
  PathTurn(const PathTurn&) = delete;
  PathTurn& operator=(const PathTurn&) = delete;

  // Takes the turn of path if no one else holds it, without waiting; taken
  // tells whether it did. Given back when the object goes, in the thread
  // that took it.
  std::error_code TryTake(const std::string& path, bool& taken);

 private:
  void Release() noexcept;
  // The Windows named lock; POSIX systems need no turn and leave it unused.
  [[maybe_unused]] std::intptr_t handle_ = -1;
};

// Puts replacement in target's place in one step: whoever opens target sees
// the old file or the new one, never neither and never a mix. heldTarget,
// when given, is the target's own open file: a system that cannot replace
// an open file closes it first (losing its lock; see PathTurn). On Windows
// a reader that holds the target open for a moment is waited for.
std::error_code ReplaceFile(const std::string& replacement, const std::string& target, File* heldTarget = nullptr);
// Brings a folder's entries (a replace, a new or a removed name) to the
// disk, so that a power cut cannot bring the old entry back. Does nothing
// where the system syncs entries by itself (Windows writes a replace
// through) or cannot sync a folder.
std::error_code SyncFolder(const std::string& folder);
std::error_code RemoveFile(const std::string& path);

// The names in a folder, one by one, "." and ".." left out, in the order the
// file system yields them.
class FolderListing {
 public:
  FolderListing();
  ~FolderListing();
  FolderListing(const FolderListing&) = delete;
  FolderListing& operator=(const FolderListing&) = delete;

  std::error_code Open(const std::string& folder);
  // The next name; false at the end, or with error set when reading failed.
  bool Next(std::string& name, std::error_code& error);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The running program's file ("" when the system cannot tell).
std::string ExecutablePath();

// Text from one encoding to another ("UTF-8", "UTF-16LE", "UTF-16BE",
// "CP1252", "CP936", ...: iconv's names, which Windows maps to its code
// page numbers).
class TextConverter {
 public:
  TextConverter(const char* to, const char* from);
  ~TextConverter();
  TextConverter(const TextConverter&) = delete;
  TextConverter& operator=(const TextConverter&) = delete;

  // False when the system knows one of the two encodings not.
  bool Valid() const;
  // Converts all of input, appending to out. On a sequence the target
  // cannot hold or the source does not define, calls onBad(the remaining
  // input), which returns how many bytes to skip (0: give up and return
  // false).
  bool Convert(std::string_view input, std::string& out,
               const std::function<std::size_t(std::string_view rest)>& onBad);

 private:
  void* converter_;
};

// The reason an error gives, to follow "Unable to write to <name>: ", as
// the system words it (in the language of its messages), starting in lower
// case; a few the system words for other purposes are worded here. On
// Windows, whose C library words errno's numbers oddly ("resource
// device"), errno's numbers are worded here as POSIX systems word them.
std::string ReasonOf(std::error_code error);

// The calls a test can make fail.
enum class FileOperation : std::uint8_t {
  Open,        // File::Open of an existing file to write (OpenMode::ReadWrite)
  Create,      // File::Open of a new file
  Write,       // File::Write
  Sync,        // File::Sync
  Close,       // File::Close
  Attributes,  // File::TakeAttributesOf
  Replace,     // ReplaceFile
  SyncFolder,  // SyncFolder
};

namespace Testing {
// Makes a call of the operation fail with the error, after skip calls of it
// that succeed, once; in any thread. A second call for the same operation
// replaces the first. For tests of conditions a machine cannot be brought
// into (a full disk, a quota, a failed rename) without rights.
void FailNext(FileOperation operation, std::errc error, int skip = 0);
// Takes back every failure not yet given.
void ClearFailures();
// The injected failure of the operation, if this call is to fail (used by
// the implementations).
std::error_code InjectedFailure(FileOperation operation);
// The same for File::Open in the mode: Create for a new file, Open for an
// existing one to write, none to read.
std::error_code InjectedOpenFailure(OpenMode mode);
}  // namespace Testing

}  // namespace Platform
