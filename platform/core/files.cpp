/*
 * Splits paths given as byte strings, asks the platform layer what they name, and searches one
 * folder by wildcard. The splitting functions all rest on LastSeparator, and a path passes through
 * NativePath before it reaches a status query or a folder listing. A search keeps its state in the
 * handle of its TSearchRec: FindFirst fills it, FindNext continues from it and FindClose drops it.
 * Both search calls share ReadMatching, which filters by mask and attributes.
 */
#include "files.h"

#include <cerrno>

#include "platform_files.h"
#include "sysutils.h"

namespace {
// The length of a leading run of ".\" where "\" is no separator: the
// current folder as names written for Windows give it.
std::size_t CurrentFolderPrefix(std::string_view path) {
  if (Platform::kBackslashSeparates) return 0;
  // ".\.\a" gives 4. The length grows only past two matched characters, so substr never starts
  // beyond the end.
  std::size_t length = 0;
  while (path.substr(length, 2) == ".\\") length += 2;
  return length;
}

bool IsSeparator(char c) { return c == '/' || (Platform::kBackslashSeparates && c == '\\'); }

// True for a Windows drive ("C:") at the path's start, on Windows.
bool StartsWithDrive(std::string_view path) {
  if (!Platform::kBackslashSeparates || path.size() < 2 || path[1] != ':') return false;
  // Setting bit 0x20 folds A-Z onto a-z ('C' 0x43 becomes 'c' 0x63) and moves no other character
  // into that range.
  const char letter = static_cast<char>(path[0] | 0x20);
  return letter >= 'a' && letter <= 'z';
}

// The position of the last separator, npos when there is none. A drive's
// colon ends the folder part of "C:name" (the drive's current folder).
std::size_t LastSeparator(std::string_view path) {
  const std::size_t prefix = CurrentFolderPrefix(path);
  // The counter stays one past the character examined, so this unsigned loop can end at 0 without
  // wrapping.
  for (std::size_t at = path.size(); at > prefix; --at) {
    if (IsSeparator(path[at - 1])) return at - 1;
  }
  if (StartsWithDrive(path)) return 1;
  // The prefix's backslashes are unknown to IsSeparator, so its last one is given here: ".\a.lg"
  // has prefix 2 and yields 1, splitting into ".\" and "a.lg".
  return prefix > 0 ? prefix - 1 : std::string_view::npos;
}

bool StatusOf(std::string_view path, Platform::FileStatus& status) {
  return !path.empty() && IsPathText(path) && !Platform::StatusOf(NativePath(path), status);
}
}  // namespace

std::string NativePath(std::string_view path) {
  std::string out(path);
  const std::size_t prefix = CurrentFolderPrefix(path);
  // The prefix has its backslashes at odd positions: ".\.\a" becomes "././a". Later backslashes
  // belong to names and stay.
  for (std::size_t at = 1; at < prefix; at += 2) out[at] = '/';
  return out;
}

bool IsPathText(std::string_view path) { return path.find('\0') == std::string_view::npos; }

bool FileExists(std::string_view path) {
  Platform::FileStatus status;
  return StatusOf(path, status) && status.kind != Platform::EntryKind::Folder;
}

bool DirectoryExists(std::string_view path) {
  Platform::FileStatus status;
  return StatusOf(path, status) && status.kind == Platform::EntryKind::Folder;
}

bool IsSameFile(std::string_view path, std::string_view other) {
  Platform::FileStatus first, second;
  return StatusOf(path, first) && StatusOf(other, second) && first.SameFileAs(second);
}

std::string ExtractFileName(std::string_view path) {
  const auto at = LastSeparator(path);
  return std::string(at == std::string_view::npos ? path : path.substr(at + 1));
}

std::string ExtractFilePath(std::string_view path) {
  const auto at = LastSeparator(path);
  return at == std::string_view::npos ? std::string() : std::string(path.substr(0, at + 1));
}

bool IsAbsolutePath(std::string_view path) {
  if (path.empty()) return false;
  // "\\server\share\..." starts with a separator too.
  return IsSeparator(path.front()) || StartsWithDrive(path);
}

std::string ExtractFileExt(std::string_view path) {
  // Cutting the folder off first keeps a dot in a folder name from counting: "a.b/c" has no
  // extension.
  const std::string name = ExtractFileName(path);
  const auto dot = name.find_last_of('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

// "*.*" gets no special treatment, so a name without a dot does not match it.
bool MatchesMask(std::string_view name, std::string_view mask) {
  // Iterative glob with back-tracking to the last "*": linear in practice.
  std::size_t n = 0, m = 0, starMask = std::string_view::npos, starName = 0;
  auto same = [](char a, char b) { return SameText(std::string_view(&a, 1), std::string_view(&b, 1)); };
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || (mask[m] != '*' && same(mask[m], name[n])))) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == '*') {
      starMask = m++;
      starName = n;
    } else if (starMask != std::string_view::npos) {
      // On a mismatch the last "*" takes one more character and matching resumes behind it. With
      // "*ab" and "abab", the first "ab" uses up the mask too early; the star then grows to cover
      // "ab" and the rest matches.
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

struct TSearchRec::Handle {
  Platform::FolderListing listing;
  std::string folder;
  std::string mask;
  int attr = 0;
};

// Defined here, where Handle is complete, as the unique_ptr needs to destroy it.
TSearchRec::TSearchRec() = default;
TSearchRec::~TSearchRec() = default;

namespace {
int AttributesOf(const std::string& fullPath, const std::string& name, std::int64_t& size) {
  Platform::FileStatus status;
  int attr = 0;
  size = 0;
  // An entry whose status cannot be read, such as one deleted since it was listed, is still
  // described, with size 0.
  if (!Platform::StatusOf(fullPath, status)) {
    if (status.kind == Platform::EntryKind::Folder) attr |= faDirectory;
    else if (status.kind != Platform::EntryKind::Regular) attr |= faSysFile;
    if ((status.permissions & 0222) == 0) attr |= faReadOnly;
    if (status.kind == Platform::EntryKind::Regular) size = static_cast<std::int64_t>(status.size);
  }
  if (!name.empty() && name.front() == '.') attr |= faHidden;
  if (!(attr & faDirectory)) attr |= faArchive;
  return attr;
}

// Advances to the next entry that matches; 0 when one was found.
int ReadMatching(TSearchRec& rec) {
  auto& h = *rec.handle;
  constexpr int kExcludable = faHidden | faSysFile | faDirectory;
  std::string name;
  std::error_code error;
  while (h.listing.Next(name, error)) {
    if (!MatchesMask(name, h.mask)) continue;
    std::int64_t size = 0;
    const int attr = AttributesOf(h.folder + name, name, size);
    // Each excludable bit of the entry must be in the caller's mask: a folder ".x" needs both
    // faHidden and faDirectory.
    if ((attr & kExcludable & ~h.attr) != 0) continue;
    rec.Name = name;
    rec.Attr = attr;
    rec.Size = size;
    return 0;
  }
  // A listing that ends without an error has simply run out, which is told as ENOENT.
  return error ? error.value() : ENOENT;
}
}  // namespace

int FindFirst(std::string_view pattern, int attr, TSearchRec& rec) {
  if (!IsPathText(pattern)) return ENOENT;
  const std::size_t slash = LastSeparator(pattern);
  auto handle = std::make_unique<TSearchRec::Handle>();
  handle->folder = slash == std::string_view::npos ? std::string() : NativePath(pattern.substr(0, slash + 1));
  handle->mask = std::string(slash == std::string_view::npos ? pattern : pattern.substr(slash + 1));
  handle->attr = attr;
  // The stored folder stays empty for a bare mask; only the listing needs "." in its place.
  if (const std::error_code error = handle->listing.Open(handle->folder.empty() ? "." : handle->folder)) {
    return error.value();
  }
  rec.handle = std::move(handle);
  const int result = ReadMatching(rec);
  if (result != 0) rec.handle.reset();
  return result;
}

int FindNext(TSearchRec& rec) {
  if (!rec.handle) return ENOENT;
  // Reaching the end keeps the handle, unlike in FindFirst; FindClose or the record's destructor
  // releases it.
  return ReadMatching(rec);
}

void FindClose(TSearchRec& rec) { rec.handle.reset(); }
