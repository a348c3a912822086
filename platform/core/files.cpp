#include "files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>

#include "sysutils.h"

std::string NativePath(std::string_view path) {
  std::string out(path);
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

bool IsPathText(std::string_view path) { return path.find('\0') == std::string_view::npos; }

namespace {
bool StatPath(std::string_view path, struct stat& st) {
  if (path.empty() || !IsPathText(path)) return false;
  const std::string native = NativePath(path);
  return ::stat(native.c_str(), &st) == 0;
}

std::size_t LastSeparator(std::string_view path) { return path.find_last_of("/\\"); }
}  // namespace

bool FileExists(std::string_view path) {
  struct stat st {};
  return StatPath(path, st) && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(std::string_view path) {
  struct stat st {};
  return StatPath(path, st) && S_ISDIR(st.st_mode);
}

std::string ExtractFileName(std::string_view path) {
  const auto at = LastSeparator(path);
  return std::string(at == std::string_view::npos ? path : path.substr(at + 1));
}

std::string ExtractFilePath(std::string_view path) {
  const auto at = LastSeparator(path);
  return at == std::string_view::npos ? std::string() : std::string(path.substr(0, at + 1));
}

std::string ExtractFileExt(std::string_view path) {
  const std::string name = ExtractFileName(path);
  const auto dot = name.find_last_of('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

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
  DIR* dir = nullptr;
  std::string folder;
  std::string mask;
  int attr = 0;
  ~Handle() {
    if (dir) ::closedir(dir);
  }
};

TSearchRec::TSearchRec() = default;
TSearchRec::~TSearchRec() = default;

namespace {
int AttributesOf(const std::string& fullPath, const std::string& name, std::int64_t& size) {
  struct stat st {};
  int attr = 0;
  size = 0;
  if (::stat(fullPath.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) attr |= faDirectory;
    else if (!S_ISREG(st.st_mode)) attr |= faSysFile;
    if ((st.st_mode & 0222) == 0) attr |= faReadOnly;
    if (S_ISREG(st.st_mode)) size = st.st_size;
  }
  if (!name.empty() && name.front() == '.') attr |= faHidden;
  if (!(attr & faDirectory)) attr |= faArchive;
  return attr;
}

// Advances to the next entry that matches; 0 when one was found.
int ReadMatching(TSearchRec& rec) {
  auto& h = *rec.handle;
  constexpr int kExcludable = faHidden | faSysFile | faDirectory;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(h.dir);
    if (!entry) return errno ? errno : ENOENT;
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (!MatchesMask(name, h.mask)) continue;
    std::int64_t size = 0;
    const int attr = AttributesOf(h.folder + name, name, size);
    if ((attr & kExcludable & ~h.attr) != 0) continue;
    rec.Name = name;
    rec.Attr = attr;
    rec.Size = size;
    return 0;
  }
}
}  // namespace

int FindFirst(std::string_view pattern, int attr, TSearchRec& rec) {
  if (!IsPathText(pattern)) return ENOENT;
  const std::string native = NativePath(pattern);
  const auto slash = native.find_last_of('/');
  auto handle = std::make_unique<TSearchRec::Handle>();
  handle->folder = slash == std::string::npos ? std::string() : native.substr(0, slash + 1);
  handle->mask = slash == std::string::npos ? native : native.substr(slash + 1);
  handle->attr = attr;
  handle->dir = ::opendir(handle->folder.empty() ? "." : handle->folder.c_str());
  if (!handle->dir) return errno ? errno : ENOENT;
  rec.handle = std::move(handle);
  const int result = ReadMatching(rec);
  if (result != 0) rec.handle.reset();
  return result;
}

int FindNext(TSearchRec& rec) {
  if (!rec.handle) return ENOENT;
  return ReadMatching(rec);
}

void FindClose(TSearchRec& rec) { rec.handle.reset(); }
