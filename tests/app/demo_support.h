// Helpers for driving the demonstration's main form in tests.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Unit1.h"
#include "inifiles.h"
#include "stringlist.h"
#include "test_files.h"

// A scratch folder made current for the test, optionally holding the
// shipped language files.
class DemoFolder {
 public:
  explicit DemoFolder(bool withLanguageFiles) : path_(PathFromUtf8(folder_.Path())) {
    namespace fs = std::filesystem;
    if (withLanguageFiles) {
      for (const char* name : {"English.lg", "简体中文.lg"}) fs::copy_file(fs::path(ORVO_DATA_DIR) / name, path_ / name);
    }
    previous_ = fs::current_path();
    fs::current_path(path_);
  }
  ~DemoFolder() { std::filesystem::current_path(previous_); }
  DemoFolder(const DemoFolder&) = delete;
  DemoFolder& operator=(const DemoFolder&) = delete;

  std::filesystem::path Path() const { return path_; }
  std::string File(const std::string& name) const { return folder_.File(name); }
  // Makes this folder the current one again (after another was entered).
  void Enter() const { std::filesystem::current_path(path_); }

 private:
  TempFolder folder_;  // removed after the current folder is restored
  std::filesystem::path path_, previous_;
};

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The entries of a section, "key=value" in file order.
inline std::vector<std::string> SectionEntries(const std::string& path, const std::string& section) {
  TIniFile ini(path);
  TStringList lines;
  ini.ReadSectionValues(section, lines);
  return lines.ToVector();
}

inline std::vector<std::string> SectionKeys(const std::string& path, const std::string& section) {
  std::vector<std::string> keys;
  for (const auto& line : SectionEntries(path, section)) keys.push_back(line.substr(0, line.find('=')));
  return keys;
}

// Clicks a menu item or presses a button the way the user does, through
// Qt, so the application object's error display is in the path.
inline void Choose(TMenuItem* item) { item->Action()->trigger(); }
inline void Press(TButton* button) { static_cast<QAbstractButton*>(button->Widget())->click(); }
