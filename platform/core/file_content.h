// Reading a whole file, and replacing its content so that neither a crash
// nor a second program saving at the same moment can break it or lose what
// the other wrote. Paths are byte strings; "\" counts as a separator.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What tells one state of a file from another without reading it: which
// file it is, its size, and when its content and its status last changed.
// The status change time follows every write and cannot be set back by a
// program, unlike the modification time.
struct FileStamp {
  std::uint64_t device = 0, inode = 0, size = 0;
  std::int64_t modifiedNs = 0, changedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

// The file's bytes, or nothing when it is absent or cannot be read. stamp,
// when given, receives the stamp of the file that was read.
std::optional<std::string> ReadFileContent(const std::string& path, FileStamp* stamp = nullptr);

// The file's stamp as it is now, or nothing when it is absent.
std::optional<FileStamp> CurrentFileStamp(const std::string& path);

// True when the file's last change lies far enough in the past (two seconds)
// that a further change will give it another stamp: two changes within one
// tick of the file system's clock, and of the same size, would leave the
// same stamp behind.
bool StampIsSettled(const FileStamp& stamp);

// Replaces the file's content with what rewrite(current content) returns
// (and the caller keeps); the current content is "" for a file that does not
// exist yet, which is then created.
//
// Holds the file's exclusive lock (flock on the file itself) from reading the
// current content until the new one is in place, so cooperating writers take
// turns and each rewrites what the previous one left. The new content goes to
// a temporary file in the same folder, which then replaces the file in one
// rename: readers see the old or the new content, never a mix. Temporary
// files of earlier saves into the file that were killed before their rename
// are removed then (one still locked by a live writer is left alone). The new file
// keeps the old one's permission bits (and owner, where allowed); a symbolic
// link is followed and its target replaced.
//
// Returns false, with the file unchanged, when it cannot be written: the
// folder does not exist or cannot be written, a path element is no folder,
// the file is not a regular file, or it has no write permission bit at all
// (the read-only attribute of other systems; root must not override it).
bool RewriteFileContent(const std::string& path,
                        const std::function<const std::string&(std::string_view)>& rewrite);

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
bool RewriteFileContent(const std::string& path, const std::function<void(FileRewrite&)>& rewrite);

// True when the file can be read and holds exactly these bytes. Reads it in
// pieces, so comparing a large file costs no copy of it.
bool FileHolds(const std::string& path, std::string_view bytes);
