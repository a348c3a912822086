// The names a save deals with: its temporary files (which never take a
// user's file), long names, and "\" in names.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "file_content.h"
#include "files.h"
#include "inifiles.h"
#include "platform_files.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

const std::string kOldBytes = "[S]\r\nk=old\r\n";

}  // namespace

// Hidden files a user keeps beside a language file, some named like the
// temporary files of this or older versions, survive every kind of save;
// only a temporary file of a killed save (marked, unlocked, a regular file)
// goes.
TEST(TemporaryFiles, AUsersLookAlikeFilesSurviveEverySave) {
  const std::map<std::string, std::string> userFiles = {
      {".de.lg.backup", "a backup"},
      {".de.lg.241216", "a dated copy"},
      {".de.lg.a1B2c3", "six letters and digits"},
      {".de.lg.mlsave~", "the marker alone"},
      {".de.lg.mlsave~a1B2c3D", "seven after the marker"},
      {".de.lg.mlsave~a1B2c3D4E", "nine after the marker"},
      {".de.lg.mlsave~a1B2-3D4", "not letters and digits"},
      {"de.lg.mlsave~a1B2c3D4", "not hidden"},
      {".other.lg.mlsave~a1B2c3D4", "another file's"},
  };
  const std::map<std::string, std::function<void(const std::string& path)>> saves = {
      {"TIniFile::UpdateFile",
       [](const std::string& path) {
         TIniFile ini(path);
         ini.WriteString("S", "k", "new");
         ini.UpdateFile();
       }},
      {"TIniFile's destructor",
       [](const std::string& path) {
         TIniFile ini(path);
         ini.WriteString("S", "k", "new");
       }},
      {"a rewrite", [](const std::string& path) {
         const std::string bytes = "[S]\r\nk=new\r\n";
         ASSERT_TRUE(RewriteFileContent(path, [&](std::string_view) -> const std::string& { return bytes; }));
       }},
      {"a rewrite that raises", [](const std::string& path) {
         EXPECT_THROW(RewriteFileContent(path, [](FileRewrite&) { throw std::runtime_error("stop"); }),
                      std::runtime_error);
       }},
      {"a save that fails", [](const std::string& path) {
         Platform::Testing::FailNext(Platform::FileOperation::Write, std::errc::no_space_on_device);
         TIniFile ini(path);
         ini.WriteString("S", "k", "new");
         EXPECT_THROW(ini.UpdateFile(), EIniFileException);
       }},
  };
  for (const bool fileExists : {true, false}) {
    for (const auto& [kind, save] : saves) {
      SCOPED_TRACE(kind + (fileExists ? "" : ", new file"));
      TempFolder folder;
      for (const auto& [name, bytes] : userFiles) folder.WriteBytes(name, bytes);
      fs::create_directory(folder.File(".de.lg.mlsave~Folder12"));
#ifndef _WIN32  // links need rights there, and the C++ library of MinGW makes none
      fs::create_symlink(".de.lg.backup", folder.File(".de.lg.mlsave~Link1234"));
#endif
      folder.WriteBytes(".de.lg.mlsave~Killed12", "a killed save's");
      if (fileExists) folder.WriteBytes("de.lg", kOldBytes);

      save(folder.File("de.lg"));
      Platform::Testing::ClearFailures();

      for (const auto& [name, bytes] : userFiles) EXPECT_EQ(folder.Read(name), bytes) << name;
      EXPECT_TRUE(fs::is_directory(folder.File(".de.lg.mlsave~Folder12")));
#ifndef _WIN32
      EXPECT_TRUE(fs::is_symlink(folder.File(".de.lg.mlsave~Link1234")));
#endif
      EXPECT_FALSE(fs::exists(folder.File(".de.lg.mlsave~Killed12")));
    }
  }
}

// A temporary file whose writer still holds it is left alone; the kill of
// a save at any moment leaves no temporary file once the next save is done.
TEST(TemporaryFiles, OnlyUnlockedOnesOfKilledSavesAreRemoved) {
  TempFolder folder;
  const std::string path = folder.WriteBytes("de.lg", kOldBytes);
  const std::string live = folder.WriteBytes(".de.lg.mlsave~Live1234", "a save in progress");
  Platform::File writer;
  bool locked = false;
  ASSERT_FALSE(Platform::File::Open(live, Platform::OpenMode::Read, writer));
  ASSERT_FALSE(writer.TryLock(locked));
  ASSERT_TRUE(locked);
  {
    TIniFile ini(path);
    ini.WriteString("S", "k", "new");
  }
  EXPECT_EQ(EntriesOf(folder.Path()), (std::set<std::string>{"de.lg", ".de.lg.mlsave~Live1234"}));
  EXPECT_EQ(folder.Read("de.lg"), "[S]\r\nk=new\r\n");
}

// Names up to the longest a folder entry may have save: the temporary name
// is shortened, never the file's own.
TEST(LongNames, NamesUpTo255BytesSave) {
  const std::string chinese = "语";  // three bytes
  for (const std::string& name : {std::string(245, 'n') + ".lg", std::string(249, 'n') + ".lg",
                                  std::string(Platform::kMaxNameBytes - 3, 'n') + ".lg", [&] {
                                    std::string text;
                                    while (text.size() + chinese.size() <= Platform::kMaxNameBytes - 3) text += chinese;
                                    return text + ".lg";
                                  }()}) {
    SCOPED_TRACE(std::to_string(name.size()) + " bytes");
    TempFolder folder;
    const std::string path = folder.WriteBytes(name, kOldBytes);
    {
      TIniFile ini(path);
      ini.WriteString("S", "k", "new");
    }
    EXPECT_EQ(folder.Read(name), "[S]\r\nk=new\r\n");
    EXPECT_EQ(EntriesOf(folder.Path()), std::set<std::string>{name}) << "no temporary file left";
  }
}

// "\" is an ordinary character of a name here; a leading ".\" (the current
// folder, as files written for Windows name it) is the only exception.
TEST(Backslash, IsPartOfANameExceptInALeadingDotBackslash) {
  if (Platform::kBackslashSeparates) GTEST_SKIP() << "\"\\\" separates folders on this system";
  struct Case {
    const char* path;
    const char* native;
    const char* folder;  // ExtractFilePath
    const char* name;    // ExtractFileName
  } cases[] = {
      {"a\\b.lg", "a\\b.lg", "", "a\\b.lg"},
      {"/d/a\\b.lg", "/d/a\\b.lg", "/d/", "a\\b.lg"},
      {".\\English.lg", "./English.lg", ".\\", "English.lg"},
      {".\\.\\English.lg", "././English.lg", ".\\.\\", "English.lg"},
      {".\\/English.lg", ".//English.lg", ".\\/", "English.lg"},
      {".\\a\\b.lg", "./a\\b.lg", ".\\", "a\\b.lg"},
      {"..\\b.lg", "..\\b.lg", "", "..\\b.lg"},
      {"d/.\\b.lg", "d/.\\b.lg", "d/", ".\\b.lg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(NativePath(c.path), c.native);
    EXPECT_EQ(ExtractFilePath(c.path), c.folder);
    EXPECT_EQ(ExtractFileName(c.path), c.name);
  }

  // On disk: "a\b.lg" is a file of the current folder even when a folder
  // "a" exists; ".\c.lg" is "c.lg".
  TempFolder folder;
  const CurrentFolder inFolder(folder.Path());
  fs::create_directory("a");
  {
    TIniFile ini("a\\b.lg");
    ini.WriteString("S", "k", "backslash");
    TIniFile dotted(".\\c.lg");
    dotted.WriteString("S", "k", "dot");
  }
  EXPECT_EQ(EntriesOf("."), (std::set<std::string>{"a", "a\\b.lg", "c.lg"}));
  EXPECT_TRUE(fs::is_empty("a"));
  EXPECT_EQ(TIniFile("a\\b.lg").ReadString("S", "k", ""), "backslash");
  EXPECT_TRUE(FileExists("a\\b.lg"));
  EXPECT_TRUE(FileExists(".\\c.lg"));
  TSearchRec rec;
  ASSERT_EQ(FindFirst(".\\/*.lg", faAnyFile, rec), 0);
  std::set<std::string> found;
  do found.insert(rec.Name);
  while (FindNext(rec) == 0);
  FindClose(rec);
  EXPECT_EQ(found, (std::set<std::string>{"a\\b.lg", "c.lg"}));
}
