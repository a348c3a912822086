// File-system helpers. Paths are byte strings. "/" separates folders; "\"
// does so only on Windows (Platform::kBackslashSeparates) and is elsewhere
// an ordinary character of a name, except in a leading ".\" (one or more):
// names such as ".\English.lg", written for Windows, reach the current
// folder's files everywhere. Drive letters ("C:\", "C:name") and UNC
// names ("\\server\share\name") are paths on Windows only; elsewhere
// "C:" is a name like any other.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The path as the operating system takes it: a leading ".\" becomes "./"
// where "\" is no separator. Used wherever a path meets the system.
std::string NativePath(std::string_view path);
// False for a path holding a NUL byte: the operating system would read it
// only up to that byte, so it could reach another file. Such a path names
// no file at all.
bool IsPathText(std::string_view path);

// True when a regular file (not a folder) of that name exists; false for an
// empty name.
bool FileExists(std::string_view path);
bool DirectoryExists(std::string_view path);
// True when both names reach one file (links followed); false when either
// names nothing.
bool IsSameFile(std::string_view path, std::string_view other);

// True for a path that does not start from the current folder: "/..."
// everywhere; on Windows also "\...", "\\server\share\..." and a drive
// letter's "C:\..." or "C:..." (the latter from the drive's own current
// folder).
bool IsAbsolutePath(std::string_view path);

// The name without its folder part.
std::string ExtractFileName(std::string_view path);
// The folder part, with its trailing separator ("" when there is none).
std::string ExtractFilePath(std::string_view path);
// The extension with its dot ("" when there is none).
std::string ExtractFileExt(std::string_view path);

// Attribute bits of a folder entry, as the folder search reports and filters
// them.
enum : int {
  faReadOnly = 0x01,
  faHidden = 0x02,   // a name starting with "."
  faSysFile = 0x04,  // devices, sockets, pipes
  faVolumeID = 0x08,
  faDirectory = 0x10,
  faArchive = 0x20,
  faAnyFile = 0x3F,
};

// Wildcard match of a file name against a mask with "*" and "?", without
// regard to the case of A-Z (as file names compare on the original platform).
bool MatchesMask(std::string_view name, std::string_view mask);

// One folder search. FindFirst takes a pattern (folder + wildcard mask) and an
// attribute mask: ordinary files are always reported, entries that are
// hidden, system files or folders only when their bit is in the mask.
// Entries come in the order the file system yields them; "." and ".." are
// never reported.
struct TSearchRec {
  std::string Name;  // without folder
  int Attr = 0;
  std::int64_t Size = 0;

  TSearchRec();
  ~TSearchRec();
  TSearchRec(const TSearchRec&) = delete;
  TSearchRec& operator=(const TSearchRec&) = delete;

  struct Handle;
  std::unique_ptr<Handle> handle;
};

// 0 when an entry was found; otherwise an error number (the search then needs
// no FindClose).
int FindFirst(std::string_view pattern, int attr, TSearchRec& rec);
int FindNext(TSearchRec& rec);
void FindClose(TSearchRec& rec);
