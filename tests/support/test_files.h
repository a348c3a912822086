// A temporary folder per test, and helpers to write and read files in it.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "child_process.h"

// A path from a UTF-8 name, and back: std::filesystem reads a narrow
// string in the ANSI code page on Windows, where the library takes UTF-8.
inline std::filesystem::path PathFromUtf8(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}
inline std::string Utf8Of(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}

// Removes a folder and all it holds, read-only files too (which Windows
// will not remove), and says nothing of what it could not remove.
inline void RemoveFolder(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code ignored;
  for (fs::recursive_directory_iterator entry(folder, ignored), end; !ignored && entry != end; entry.increment(ignored)) {
    fs::permissions(entry->path(), fs::perms::owner_write, fs::perm_options::add | fs::perm_options::nofollow, ignored);
  }
  fs::remove_all(folder, ignored);
}

// The one scratch folder of the tests: a folder of its own in the system's
// temporary folder, named after the test (and numbered, for a second one
// in the same test), made empty and removed with all it holds afterwards.
class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> made{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("orvo-") + (info ? std::string(info->test_suite_name()) + "-" + info->name() : "") +
                       "-" + std::to_string(TestProcess::CurrentProcessId()) + "-" + std::to_string(++made);
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    path_ = std::filesystem::temp_directory_path() / name;
    RemoveFolder(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { RemoveFolder(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string Path() const { return Utf8Of(path_); }
  std::string File(const std::string& name) const { return Utf8Of(path_ / PathFromUtf8(name)); }

  // Writes lines joined with CR LF, as language files are.
  std::string Write(const std::string& name, std::initializer_list<std::string> lines) const {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return WriteBytes(name, text);
  }
  std::string WriteBytes(const std::string& name, const std::string& bytes) const {
    WriteFile(File(name), bytes);
    return File(name);
  }
  std::string Read(const std::string& name) const { return ReadFile(File(name)); }

  static void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(PathFromUtf8(path), std::ios::binary) << bytes;
  }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(PathFromUtf8(path), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

 private:
  std::filesystem::path path_;
};

// The names in a folder, as UTF-8.
inline std::set<std::string> EntriesOf(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(PathFromUtf8(folder))) {
    names.insert(Utf8Of(entry.path().filename()));
  }
  return names;
}

// Runs a test body with the current folder set to a given one.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::string& path) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(PathFromUtf8(path));
  }
  ~CurrentFolder() { std::filesystem::current_path(previous_); }

 private:
  std::filesystem::path previous_;
};
