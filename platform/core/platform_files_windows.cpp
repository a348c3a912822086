// The platform file layer on Windows (tested under Wine): handles opened
// with every sharing mode, LockFileEx, named mutexes for a writer's turn,
// ReplaceFile's rename, FindFirstFileExW, MultiByteToWideChar and
// WideCharToMultiByte. Names are UTF-8 inside and UTF-16 at the API.
#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// <windows.h> names ReplaceFileW so; this layer has a ReplaceFile of its own.
#undef ReplaceFile

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <thread>
#include <vector>

#include "platform_files.h"

namespace Platform {

namespace {

// ---- Errors ---------------------------------------------------------------------

std::error_code Success() { return {}; }
std::error_code Errno(int value) { return {value, std::generic_category()}; }

// Windows errors without an errno number keep their own code and the
// system's words for it.
class WindowsCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "windows"; }
  std::string message(int value) const override;
};

const std::error_category& Windows() {
  static const WindowsCategory category;
  return category;
}

std::string WindowsCategory::message(int value) const {
  wchar_t* text = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      static_cast<DWORD>(value), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring words(text ? text : L"", length);
  if (text) ::LocalFree(text);
  while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r' || words.back() == L' ')) words.pop_back();
  if (words.empty()) return "Windows error " + std::to_string(value);
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, words.data(), static_cast<int>(words.size()), nullptr, 0, nullptr,
                                         nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, words.data(), static_cast<int>(words.size()), utf8.data(), size, nullptr, nullptr);
  return utf8;
}

// The errno number of a Windows error, 0 when none fits.
int ErrnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_NETWORK_ACCESS_DENIED: return EACCES;
    case ERROR_PRIVILEGE_NOT_HELD: return EPERM;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case 1295:  // ERROR_DISK_QUOTA_EXCEEDED, which older headers lack
      return ENOSPC;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_DIRECTORY: return ENOTDIR;
    case ERROR_DIR_NOT_EMPTY: return ENOTEMPTY;
    case ERROR_BUSY:
    case ERROR_DRIVE_LOCKED: return EBUSY;
    case ERROR_NOT_SAME_DEVICE: return EXDEV;
    case ERROR_TOO_MANY_OPEN_FILES: return EMFILE;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW: return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_PARAMETER: return EINVAL;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return ENOMEM;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION: return ENOTSUP;
    case ERROR_CANT_RESOLVE_FILENAME: return ELOOP;
    case ERROR_NO_UNICODE_TRANSLATION: return EILSEQ;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE: return EIO;
    default: return 0;
  }
}

std::error_code ErrorOf(DWORD error) {
  if (const int number = ErrnoOf(error)) return Errno(number);
  return {static_cast<int>(error), Windows()};
}

std::error_code LastError() { return ErrorOf(::GetLastError()); }

// ---- Names ----------------------------------------------------------------------

std::wstring WideOf(std::string_view utf8, bool& ok) {
  ok = true;
  if (utf8.empty()) return {};
  const int size = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                                         nullptr, 0);
  if (size <= 0) {
    ok = false;
    return {};
  }
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
  return wide;
}

std::string Utf8Of(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size =
      ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size, nullptr, nullptr);
  return utf8;
}

// Paths this long need the "\\?\" form, which takes them whole (up to
// 32767 characters) but only as full paths with "\" separators. 248, not
// 260: a folder's own path must leave room for an 8.3 name in it.
constexpr std::size_t kShortPathLimit = 248;

// The path as the wide API takes it; EILSEQ when it is no UTF-8.
std::error_code NativeName(const std::string& path, std::wstring& wide) {
  bool ok = false;
  wide = WideOf(path, ok);
  if (!ok) return Errno(EILSEQ);
  if (wide.size() < kShortPathLimit || wide.starts_with(L"\\\\?\\")) return Success();
  const DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (size == 0) return LastError();
  std::wstring full(size, L'\0');
  const DWORD length = ::GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return LastError();
  full.resize(length);
  if (full.starts_with(L"\\\\")) {
    wide = L"\\\\?\\UNC\\" + full.substr(2);  // \\server\share\... -> \\?\UNC\server\share\...
  } else {
    wide = L"\\\\?\\" + full;
  }
  return Success();
}

// Where a path cannot be opened because an element is missing, POSIX
// systems tell a missing folder (ENOENT) from an element that is a file
// (ENOTDIR); Windows says "path not found" to both.
std::error_code PathNotFound(const std::wstring& path) {
  for (std::size_t end = path.find_last_of(L"\\/"); end != std::wstring::npos && end > 0;
       end = path.find_last_of(L"\\/", end - 1)) {
    const DWORD attributes = ::GetFileAttributesW(path.substr(0, end).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) continue;
    return Errno((attributes & FILE_ATTRIBUTE_DIRECTORY) ? ENOENT : ENOTDIR);
  }
  return Errno(ENOENT);
}

// The error of a failed CreateFileW of path, worded as POSIX systems word
// it: a folder in the way is EISDIR, a read-only file EACCES.
std::error_code OpenError(const std::wstring& path) {
  const DWORD error = ::GetLastError();
  if (error == ERROR_PATH_NOT_FOUND) return PathNotFound(path);
  if (error == ERROR_ACCESS_DENIED) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return Errno(EISDIR);
  }
  return ErrorOf(error);
}

// Every handle lets others read, write, rename and delete: readers never
// keep a writer out, and a file can be replaced while others read it where
// the system allows it at all.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE Handle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }
std::intptr_t Stored(HANDLE handle) { return reinterpret_cast<std::intptr_t>(handle); }

// ---- Status ---------------------------------------------------------------------

// 100-nanosecond ticks since 1601-01-01 to nanoseconds since 1970-01-01.
std::int64_t UnixNanoseconds(std::int64_t ticks) {
  constexpr std::int64_t kTicksFrom1601To1970 = 116444736000000000LL;
  return (ticks - kTicksFrom1601To1970) * 100;
}

std::int64_t Ticks(const FILETIME& time) {
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

std::error_code StatusOfHandle(HANDLE handle, FileStatus& status) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(handle, &info)) return LastError();
  status = FileStatus{};
  const bool folder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  const DWORD type = ::GetFileType(handle);
  status.kind = folder ? EntryKind::Folder : type == FILE_TYPE_DISK ? EntryKind::Regular : EntryKind::Other;
  status.device = info.dwVolumeSerialNumber;
  status.inode = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  status.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  status.linkCount = info.nNumberOfLinks == 0 ? 1 : info.nNumberOfLinks;
  const bool readOnly = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0 && !folder;
  status.permissions = (folder ? 0777 : 0666) & (readOnly ? 0555 : 0777);
  status.modifiedNs = UnixNanoseconds(Ticks(info.ftLastWriteTime));
  // The change time follows every change of content or attributes.
  FILE_BASIC_INFO basic{};
  status.changedNs = ::GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic)
                         ? UnixNanoseconds(basic.ChangeTime.QuadPart)
                         : status.modifiedNs;
  return Success();
}

// Opens a file or folder to read its status only.
HANDLE OpenForStatus(const std::wstring& path, DWORD flags) {
  return ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr);
}

// ---- Symbolic links -------------------------------------------------------------

// The symbolic-link form of a reparse point's data (ntifs.h's
// REPARSE_DATA_BUFFER, which user-mode headers leave out).
struct SymbolicLinkData {
  ULONG tag;
  USHORT dataLength, reserved;
  USHORT substituteOffset, substituteLength, printOffset, printLength;
  ULONG flags;  // 1: relative to the link's folder
  WCHAR names[1];
};

constexpr ULONG kSymbolicLinkTag = 0xA000000CL;  // IO_REPARSE_TAG_SYMLINK

// Makes the lock's range: one byte at the far end of what a file may hold,
// which no content reaches, so a lock keeps no reader out (Windows' locks
// refuse reads and writes of the ranges they cover).
OVERLAPPED LockRange() {
  OVERLAPPED range{};
  range.Offset = 0xFFFFFFFE;
  range.OffsetHigh = 0x7FFFFFFF;
  return range;
}

}  // namespace

// ---- Files ----------------------------------------------------------------------

std::error_code StatusOf(const std::string& path, FileStatus& status) {
  std::wstring wide;
  if (const std::error_code error = NativeName(path, wide)) return error;
  const HANDLE handle = OpenForStatus(wide, 0);
  if (handle == INVALID_HANDLE_VALUE) return OpenError(wide);
  const std::error_code error = StatusOfHandle(handle, status);
  ::CloseHandle(handle);
  return error;
}

std::error_code ReadLink(const std::string& path, std::string& target) {
  std::wstring wide;
  if (const std::error_code error = NativeName(path, wide)) return error;
  const HANDLE handle = OpenForStatus(wide, FILE_FLAG_OPEN_REPARSE_POINT);
  if (handle == INVALID_HANDLE_VALUE) return OpenError(wide);
  std::vector<char> buffer(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
  DWORD size = 0;
  const BOOL got = ::DeviceIoControl(handle, FSCTL_GET_REPARSE_POINT, nullptr, 0, buffer.data(),
                                     static_cast<DWORD>(buffer.size()), &size, nullptr);
  const DWORD error = ::GetLastError();
  ::CloseHandle(handle);
  // Not a reparse point: no link, as readlink() says of a file.
  if (!got) return error == ERROR_NOT_A_REPARSE_POINT ? Errno(EINVAL) : ErrorOf(error);
  SymbolicLinkData link;
  if (size < offsetof(SymbolicLinkData, names)) return Errno(EINVAL);
  std::memcpy(&link, buffer.data(), offsetof(SymbolicLinkData, names));
  if (link.tag != kSymbolicLinkTag) return Errno(EINVAL);  // a junction or another kind of reparse point
  const std::size_t namesAt = offsetof(SymbolicLinkData, names);
  if (namesAt + link.printOffset + link.printLength > size) return Errno(EINVAL);
  std::wstring name(link.printLength / sizeof(WCHAR), L'\0');
  std::memcpy(name.data(), buffer.data() + namesAt + link.printOffset, link.printLength);
  target = Utf8Of(name);
  return Success();
}

void File::Release() noexcept {
  if (IsOpen()) ::CloseHandle(Handle(handle_));
  handle_ = kClosed;
}

std::error_code File::Open(const std::string& path, OpenMode mode, File& file) {
  file.Release();
  if (const std::error_code injected = Testing::InjectedOpenFailure(mode)) return injected;
  std::wstring wide;
  if (const std::error_code error = NativeName(path, wide)) return error;
  DWORD access = GENERIC_READ;
  DWORD disposition = OPEN_EXISTING;
  DWORD flags = FILE_ATTRIBUTE_NORMAL;
  switch (mode) {
    case OpenMode::Read: break;
    case OpenMode::ReadWrite: access |= GENERIC_WRITE | READ_CONTROL; break;
    // A new file takes the access rules its folder passes on; Windows has
    // no owner-only bits to give it for the while it is being written.
    case OpenMode::NewFile:
    case OpenMode::NewPrivateFile: access |= GENERIC_WRITE | WRITE_DAC; disposition = CREATE_NEW; break;
    case OpenMode::Inspect: flags |= FILE_FLAG_OPEN_REPARSE_POINT; break;
  }
  const HANDLE handle = ::CreateFileW(wide.c_str(), access, kShareAll, nullptr, disposition, flags, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return OpenError(wide);
  file.handle_ = Stored(handle);
  return Success();
}

File File::StandardOutput() {
  File file;
  const HANDLE handle = ::GetStdHandle(STD_OUTPUT_HANDLE);
  if (handle != INVALID_HANDLE_VALUE && handle != nullptr) file.handle_ = Stored(handle);
  return file;
}

std::error_code File::Close() {
  if (!IsOpen()) return Success();
  const HANDLE handle = Handle(handle_);
  handle_ = kClosed;
  const std::error_code injected = Testing::InjectedFailure(FileOperation::Close);
  if (!::CloseHandle(handle)) return LastError();
  return injected;
}

std::error_code File::Status(FileStatus& status) const { return StatusOfHandle(Handle(handle_), status); }

std::error_code File::ReadAt(std::uint64_t offset, char* buffer, std::size_t size, std::size_t& count) const {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD read = 0;
  const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
  if (!::ReadFile(Handle(handle_), buffer, asked, &read, &at)) {
    if (::GetLastError() != ERROR_HANDLE_EOF) return LastError();
    read = 0;
  }
  count = read;
  return Success();
}

std::error_code File::Write(std::string_view bytes) {
  if (const std::error_code injected = Testing::InjectedFailure(FileOperation::Write)) return injected;
  while (!bytes.empty()) {
    DWORD written = 0;
    const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    if (!::WriteFile(Handle(handle_), bytes.data(), piece, &written, nullptr)) return LastError();
    bytes.remove_prefix(written);
  }
  return Success();
}

std::error_code File::Sync() {
  if (const std::error_code injected = Testing::InjectedFailure(FileOperation::Sync)) return injected;
  return ::FlushFileBuffers(Handle(handle_)) ? Success() : LastError();
}

std::error_code File::TryLock(bool& locked) {
  OVERLAPPED range = LockRange();
  if (::LockFileEx(Handle(handle_), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &range)) {
    locked = true;
    return Success();
  }
  const DWORD error = ::GetLastError();
  if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) {
    locked = false;
    return Success();
  }
  return ErrorOf(error);
}

std::error_code File::TakeAttributesOf(const File& original, const FileStatus&) {
  if (const std::error_code injected = Testing::InjectedFailure(FileOperation::Attributes)) return injected;
  // The attributes a user sets (hidden, system, not indexed, archive); the
  // original has no read-only one, or it would not be saved.
  FILE_BASIC_INFO basic{};
  if (!::GetFileInformationByHandleEx(Handle(original.handle_), FileBasicInfo, &basic, sizeof basic)) return LastError();
  constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                          FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  FILE_BASIC_INFO mine{};
  mine.FileAttributes = (basic.FileAttributes & kKept) ? (basic.FileAttributes & kKept) : FILE_ATTRIBUTE_NORMAL;
  if (!::SetFileInformationByHandle(Handle(handle_), FileBasicInfo, &mine, sizeof mine)) return LastError();
  // Access rules set on the file itself, rather than passed on by its
  // folder (which the new file gets anyway), go with it.
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  DWORD needed = 0;
  ::GetKernelObjectSecurity(Handle(original.handle_), DACL_SECURITY_INFORMATION, nullptr, 0, &needed);
  if (needed == 0) return Success();  // the system keeps no access rules here
  std::vector<char> descriptor(needed);
  if (!::GetKernelObjectSecurity(Handle(original.handle_), DACL_SECURITY_INFORMATION, descriptor.data(), needed,
                                 &needed) ||
      !::GetSecurityDescriptorControl(descriptor.data(), &control, &revision)) {
    return Success();
  }
  if ((control & SE_DACL_PROTECTED) == 0) return Success();
  if (!::SetKernelObjectSecurity(Handle(handle_), DACL_SECURITY_INFORMATION, descriptor.data())) return LastError();
  return Success();
}

// ---- A writer's turn ------------------------------------------------------------

namespace {

// The name of a path's turn: the folder as the system names it finally
// (whatever drive letter, link or short name led there) and the file's
// name, upper-cased as the file system compares names, hashed into a
// mutex's name.
std::wstring TurnName(const std::wstring& path) {
  std::wstring full(MAX_PATH, L'\0');
  DWORD length = ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  if (length >= full.size()) {
    full.resize(length);
    length = ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  }
  full.resize(length < full.size() ? length : 0);
  if (full.empty()) full = path;
  const std::size_t slash = full.find_last_of(L"\\/");
  std::wstring folder = slash == std::wstring::npos ? std::wstring(L".") : full.substr(0, slash + 1);
  const std::wstring name = slash == std::wstring::npos ? full : full.substr(slash + 1);
  const HANDLE handle = OpenForStatus(folder, 0);
  if (handle != INVALID_HANDLE_VALUE) {
    std::wstring final(MAX_PATH, L'\0');
    DWORD got = ::GetFinalPathNameByHandleW(handle, final.data(), static_cast<DWORD>(final.size()), VOLUME_NAME_NT);
    if (got >= final.size()) {
      final.resize(got);
      got = ::GetFinalPathNameByHandleW(handle, final.data(), static_cast<DWORD>(final.size()), VOLUME_NAME_NT);
    }
    if (got > 0 && got < final.size()) folder = final.substr(0, got) + L"\\";
    ::CloseHandle(handle);
  }
  std::wstring key = folder + name;
  ::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, key.data(), static_cast<int>(key.size()), key.data(),
                  static_cast<int>(key.size()), nullptr, nullptr, 0);
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a over the UTF-16 units
  for (const wchar_t unit : key) hash = (hash ^ static_cast<std::uint16_t>(unit)) * 1099511628211ull;
  wchar_t digits[17];
  for (int i = 15; i >= 0; --i, hash >>= 4) digits[i] = L"0123456789abcdef"[hash & 15];
  digits[16] = L'\0';
  return std::wstring(L"Local\\multilanguages-save-") + digits;
}

}  // namespace

PathTurn::~PathTurn() { Release(); }

void PathTurn::Release() noexcept {
  if (handle_ == -1) return;
  ::ReleaseMutex(Handle(handle_));
  ::CloseHandle(Handle(handle_));
  handle_ = -1;
}

std::error_code PathTurn::TryTake(const std::string& path, bool& taken) {
  Release();
  taken = false;
  std::wstring wide;
  if (const std::error_code error = NativeName(path, wide)) return error;
  const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, TurnName(wide).c_str());
  if (!mutex) return LastError();
  // An abandoned turn (its holder died) is taken as a free one: the file
  // it was replacing is whole, the old or the new.
  const DWORD waited = ::WaitForSingleObject(mutex, 0);
  if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) {
    handle_ = Stored(mutex);
    taken = true;
    return Success();
  }
  ::CloseHandle(mutex);
  return waited == WAIT_TIMEOUT ? Success() : LastError();
}

// ---- Replacing ------------------------------------------------------------------

namespace {

// FILE_RENAME_INFO's flags and class for POSIX renames (Windows 10 1709 on;
// older headers leave them out).
constexpr DWORD kRenameReplaceIfExists = 0x1;
constexpr DWORD kRenamePosixSemantics = 0x2;
constexpr auto kFileRenameInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);

// Renames replacement over target in one step while others still hold the
// target open; false (with *unsupported) where the system cannot.
std::error_code PosixRename(const std::wstring& replacement, const std::wstring& target, bool& unsupported) {
  unsupported = false;
  const HANDLE handle = ::CreateFileW(replacement.c_str(), DELETE | SYNCHRONIZE, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return OpenError(replacement);
  // The rename information ends in the target's name.
  std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + target.size() * sizeof(wchar_t));
  auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  info->Flags = kRenameReplaceIfExists | kRenamePosixSemantics;
  info->RootDirectory = nullptr;
  info->FileNameLength = static_cast<DWORD>(target.size() * sizeof(wchar_t));
  std::memcpy(info->FileName, target.data(), info->FileNameLength);
  const BOOL renamed =
      ::SetFileInformationByHandle(handle, kFileRenameInfoEx, info, static_cast<DWORD>(buffer.size()));
  const DWORD error = ::GetLastError();
  ::CloseHandle(handle);
  if (renamed) return Success();
  unsupported = error == ERROR_INVALID_PARAMETER || error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION;
  return ErrorOf(error);
}

// How long a replace waits for readers (and virus scanners) that hold the
// target open for a moment, where the system cannot replace an open file;
// a file held open all that time is "busy".
constexpr auto kReaderWait = std::chrono::seconds(5);

}  // namespace

std::error_code ReplaceFile(const std::string& replacement, const std::string& target, File* heldTarget) {
  if (const std::error_code injected = Testing::InjectedFailure(FileOperation::Replace)) return injected;
  std::wstring from, to;
  if (const std::error_code error = NativeName(replacement, from)) return error;
  if (const std::error_code error = NativeName(target, to)) return error;
  bool unsupported = false;
  const std::error_code error = PosixRename(from, to, unsupported);
  if (!unsupported) return error;
  // The rename of Windows before 10 (and of Wine): no handle may be open
  // on the target, our own included; a reader's is waited for.
  if (heldTarget) heldTarget->Close();
  const auto start = std::chrono::steady_clock::now();
  auto pause = std::chrono::milliseconds(1);
  for (;;) {
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return Success();
    const DWORD failure = ::GetLastError();
    const bool heldOpen = failure == ERROR_ACCESS_DENIED || failure == ERROR_SHARING_VIOLATION ||
                          failure == ERROR_LOCK_VIOLATION;
    if (!heldOpen) return ErrorOf(failure);
    if (std::chrono::steady_clock::now() - start > kReaderWait) return Errno(EBUSY);
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(4));
  }
}

std::error_code SyncFolder(const std::string&) {
  if (const std::error_code injected = Testing::InjectedFailure(FileOperation::SyncFolder)) return injected;
  return Success();
}

std::error_code RemoveFile(const std::string& path) {
  std::wstring wide;
  if (const std::error_code error = NativeName(path, wide)) return error;
  return ::DeleteFileW(wide.c_str()) ? Success() : LastError();
}

// ---- Folders --------------------------------------------------------------------

struct FolderListing::State {
  HANDLE search = INVALID_HANDLE_VALUE;
  WIN32_FIND_DATAW next{};
  bool hasNext = false;
  ~State() {
    if (search != INVALID_HANDLE_VALUE) ::FindClose(search);
  }
};

FolderListing::FolderListing() = default;
FolderListing::~FolderListing() = default;

std::error_code FolderListing::Open(const std::string& folder) {
  state_.reset();
  std::wstring wide;
  if (const std::error_code error = NativeName(folder, wide)) return error;
  const DWORD attributes = ::GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = ::GetLastError();
    return error == ERROR_PATH_NOT_FOUND ? PathNotFound(wide) : ErrorOf(error);
  }
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return Errno(ENOTDIR);
  if (!wide.ends_with(L'\\') && !wide.ends_with(L'/') && !wide.ends_with(L':')) wide += L'\\';
  auto state = std::make_unique<State>();
  state->search = ::FindFirstFileExW((wide + L"*").c_str(), FindExInfoBasic, &state->next, FindExSearchNameMatch,
                                     nullptr, 0);
  if (state->search == INVALID_HANDLE_VALUE) {
    if (::GetLastError() != ERROR_FILE_NOT_FOUND) return LastError();
  } else {
    state->hasNext = true;
  }
  state_ = std::move(state);
  return Success();
}

bool FolderListing::Next(std::string& name, std::error_code& error) {
  error.clear();
  if (!state_) return false;
  while (state_->hasNext) {
    name = Utf8Of(state_->next.cFileName);
    if (!::FindNextFileW(state_->search, &state_->next)) {
      state_->hasNext = false;
      if (::GetLastError() != ERROR_NO_MORE_FILES) error = LastError();
    }
    if (name != "." && name != "..") return true;
    if (error) return false;
  }
  return false;
}

std::string ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) return Utf8Of(std::wstring_view(path.data(), length));
    path.resize(path.size() * 2);
  }
}

// ---- Code pages -----------------------------------------------------------------

namespace {

// An encoding by iconv's name: UTF-16 in either byte order, handled here,
// or a code page the system converts.
struct Encoding {
  enum class Kind : std::uint8_t { Utf16LE, Utf16BE, CodePage } kind = Kind::CodePage;
  UINT codePage = 0;  // 0: unknown
};

std::string UpperAscii(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// iconv's names of the encodings language files use, with their Windows
// code pages: "CP" and the number, "WINDOWS-" and the number, and the
// common other names of the same code pages.
Encoding EncodingNamed(std::string_view name) {
  const std::string upper = UpperAscii(name);
  if (upper == "UTF-16LE") return {Encoding::Kind::Utf16LE, 1200};
  if (upper == "UTF-16BE") return {Encoding::Kind::Utf16BE, 1201};
  static const struct {
    const char* name;
    UINT codePage;
  } kNamed[] = {
      {"UTF-8", CP_UTF8},   {"UTF8", CP_UTF8},    {"GBK", 936},          {"GB2312", 936},     {"BIG5", 950},
      {"SHIFT_JIS", 932},   {"SJIS", 932},        {"EUC-KR", 949},       {"UHC", 949},        {"JOHAB", 1361},
      {"ASCII", 20127},     {"US-ASCII", 20127},  {"ISO-8859-1", 28591}, {"LATIN1", 28591},   {"KOI8-R", 20866},
  };
  for (const auto& named : kNamed) {
    if (upper == named.name) return {Encoding::Kind::CodePage, named.codePage};
  }
  std::string_view digits;
  if (upper.starts_with("CP")) digits = std::string_view(upper).substr(2);
  if (upper.starts_with("WINDOWS-")) digits = std::string_view(upper).substr(8);
  if (digits.empty() || digits.size() > 5) return {};
  UINT number = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return {};
    number = number * 10 + static_cast<UINT>(c - '0');
  }
  return {Encoding::Kind::CodePage, number};
}

// Only code pages whose characters the system can step through one by one
// (a lead byte tells a character's length): single- and double-byte ones
// and UTF-8.
bool Usable(const Encoding& encoding) {
  if (encoding.kind != Encoding::Kind::CodePage) return true;
  if (encoding.codePage == 0) return false;
  if (encoding.codePage == CP_UTF8) return true;
  CPINFO info{};
  return ::GetCPInfo(encoding.codePage, &info) && info.MaxCharSize <= 2;
}

// The length in bytes of the character at the start of bytes (not empty).
std::size_t CharacterLength(const Encoding& encoding, std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t length = 1;
  switch (encoding.kind) {
    case Encoding::Kind::Utf16LE:
    case Encoding::Kind::Utf16BE: {
      if (bytes.size() < 2) return bytes.size();
      const unsigned char high = encoding.kind == Encoding::Kind::Utf16LE ? static_cast<unsigned char>(bytes[1]) : lead;
      length = (high >= 0xD8 && high <= 0xDB) ? 4 : 2;
      break;
    }
    case Encoding::Kind::CodePage:
      if (encoding.codePage == CP_UTF8) {
        length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
      } else if (::IsDBCSLeadByteEx(encoding.codePage, lead)) {
        length = 2;
      }
      break;
  }
  return std::min(length, bytes.size());
}

// Bytes to UTF-16; false on bytes that are no text of the encoding.
bool ToWide(const Encoding& encoding, std::string_view bytes, std::wstring& wide) {
  wide.clear();
  if (bytes.empty()) return true;
  if (encoding.kind != Encoding::Kind::CodePage) {
    if (bytes.size() % 2) return false;
    const bool little = encoding.kind == Encoding::Kind::Utf16LE;
    wide.resize(bytes.size() / 2);
    for (std::size_t i = 0; i < wide.size(); ++i) {
      const auto first = static_cast<unsigned char>(bytes[2 * i]), second = static_cast<unsigned char>(bytes[2 * i + 1]);
      wide[i] = static_cast<wchar_t>(little ? (second << 8 | first) : (first << 8 | second));
    }
    // Surrogates come in pairs, high then low.
    for (std::size_t i = 0; i < wide.size(); ++i) {
      const wchar_t unit = wide[i];
      if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
      if (unit >= 0xD800 && unit <= 0xDBFF) {
        if (i + 1 == wide.size() || wide[i + 1] < 0xDC00 || wide[i + 1] > 0xDFFF) return false;
        ++i;
      }
    }
    return true;
  }
  const int size = ::MultiByteToWideChar(encoding.codePage, MB_ERR_INVALID_CHARS, bytes.data(),
                                         static_cast<int>(bytes.size()), nullptr, 0);
  if (size <= 0) return false;
  wide.resize(static_cast<std::size_t>(size));
  ::MultiByteToWideChar(encoding.codePage, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()),
                        wide.data(), size);
  return true;
}

// UTF-16 to bytes, appended; false when the encoding cannot hold a
// character (no best-fit look-alikes, no default character).
bool FromWide(const Encoding& encoding, std::wstring_view wide, std::string& out) {
  if (wide.empty()) return true;
  if (encoding.kind != Encoding::Kind::CodePage) {
    const bool little = encoding.kind == Encoding::Kind::Utf16LE;
    for (const wchar_t unit : wide) {
      const auto low = static_cast<char>(unit & 0xFF), high = static_cast<char>((unit >> 8) & 0xFF);
      out += little ? low : high;
      out += little ? high : low;
    }
    return true;
  }
  const bool utf8 = encoding.codePage == CP_UTF8;
  const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  BOOL usedDefault = FALSE;
  BOOL* const defaultUse = utf8 ? nullptr : &usedDefault;
  const int size = ::WideCharToMultiByte(encoding.codePage, flags, wide.data(), static_cast<int>(wide.size()), nullptr,
                                         0, nullptr, defaultUse);
  if (size <= 0 || usedDefault) return false;
  const std::size_t at = out.size();
  out.resize(at + static_cast<std::size_t>(size));
  ::WideCharToMultiByte(encoding.codePage, flags, wide.data(), static_cast<int>(wide.size()), out.data() + at, size,
                        nullptr, defaultUse);
  return true;
}

struct Converter {
  Encoding to, from;
  std::wstring wide;  // reused between pieces

  bool ConvertWhole(std::string_view bytes, std::string& out) {
    const std::size_t kept = out.size();
    if (ToWide(from, bytes, wide) && FromWide(to, wide, out)) return true;
    out.resize(kept);
    return false;
  }
};

// Pieces converted at once; one that fails is gone through character by
// character to find the sequence that cannot be converted.
constexpr std::size_t kPieceBytes = 16384;

}  // namespace

TextConverter::TextConverter(const char* to, const char* from)
    : converter_(new Converter{EncodingNamed(to), EncodingNamed(from), {}}) {}

TextConverter::~TextConverter() { delete static_cast<Converter*>(converter_); }

bool TextConverter::Valid() const {
  const auto& converter = *static_cast<const Converter*>(converter_);
  return Usable(converter.to) && Usable(converter.from);
}

bool TextConverter::Convert(std::string_view input, std::string& out,
                            const std::function<std::size_t(std::string_view rest)>& onBad) {
  auto& converter = *static_cast<Converter*>(converter_);
  if (converter.ConvertWhole(input, out)) return true;
  while (!input.empty()) {
    // A piece ends at a character's end.
    std::size_t piece = 0;
    while (piece < input.size() && piece < kPieceBytes) piece += CharacterLength(converter.from, input.substr(piece));
    if (converter.ConvertWhole(input.substr(0, piece), out)) {
      input.remove_prefix(piece);
      continue;
    }
    while (!input.empty()) {
      const std::size_t length = CharacterLength(converter.from, input);
      if (!converter.ConvertWhole(input.substr(0, length), out)) break;
      input.remove_prefix(length);
    }
    if (input.empty()) break;
    const std::size_t skip = onBad(input);
    if (skip == 0 || skip > input.size()) return false;
    input.remove_prefix(skip);
  }
  return true;
}

// No mapping here: the callers read the bytes instead.
std::error_code FileMapping::Map(const File&, std::size_t, FileMapping&, std::string_view) {
  return std::make_error_code(std::errc::not_supported);
}

FileMapping::~FileMapping() = default;

void FileMapping::Forget() const {}

}  // namespace Platform

#endif  // _WIN32
