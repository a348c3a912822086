// The platform file layer, the same cases on every system it has an
// implementation for (POSIX here, Windows under Wine): replacing a file
// while others read it, the lock between processes, saves killed at any
// moment, code pages, non-ASCII names and the path rules of each system.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "file_content.h"
#include "files.h"
#include "inifiles.h"
#include "platform_files.h"
#include "test_files.h"
#include "text_encoding.h"

namespace fs = std::filesystem;

namespace {

// Two contents of different sizes, so that a mix or a torn file cannot
// pass for either.
std::string ContentA() { return "[S]\r\nk=" + std::string(600 * 1024, 'a') + "\r\n"; }
std::string ContentB() { return "[S]\r\nk=" + std::string(900 * 1024, 'b') + "\r\n"; }

void Save(const std::string& path, const std::string& bytes) {
  const FileWriteResult result = RewriteFileContent(path, [&](std::string_view) -> const std::string& { return bytes; });
  if (!result) throw std::runtime_error(result.FailureMessage(path));
}

bool WaitForFile(const std::string& path, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!FileExists(path)) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// Saves ContentA and ContentB in turn until killed (or for half a minute):
// argument the path.
TEST_CHILD_ROLE(AlternatingSaver) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (int i = 0; std::chrono::steady_clock::now() < end; ++i) Save(args.at(0), i % 2 ? ContentB() : ContentA());
  return 0;
}

// Holds the lock of a file, as another program saving it does, until a
// second file appears: arguments the file, the file it creates once it
// holds the lock, and the file that releases it.
TEST_CHILD_ROLE(LockHolder) {
  Platform::File file;
  bool locked = false;
  if (Platform::File::Open(args.at(0), Platform::OpenMode::Read, file) || file.TryLock(locked) || !locked) return 2;
  TempFolder::WriteFile(args.at(1), "held");
  return WaitForFile(args.at(2), std::chrono::seconds(30)) ? 0 : 3;
}

class PlatformFiles : public ::testing::Test {
 protected:
  TempFolder folder;
};

}  // namespace

// Readers never wait and never see a mix: while one thread saves two
// contents in turn, another reads the file over and over and always finds
// one of them whole. (Where Windows cannot replace an open file, the
// replace waits for a moment no reader holds it; the reader here leaves it
// such moments, as readers that do anything with what they read do.)
TEST_F(PlatformFiles, AReplaceGivesReadersTheOldOrTheNewFileWhole) {
  const std::string path = folder.WriteBytes("de.lg", ContentA());
  const std::string a = ContentA(), b = ContentB();
  std::atomic<bool> saving{true};
  std::atomic<int> reads{0}, torn{0};
  std::thread reader([&] {
    while (saving) {
      const std::optional<std::string> bytes = ReadFileContent(path);
      if (!bytes || (*bytes != a && *bytes != b)) ++torn;
      ++reads;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });
  std::vector<std::string> failures;
  for (int i = 0; i < 40; ++i) {
    const std::string& bytes = i % 2 ? a : b;
    const FileWriteResult saved = RewriteFileContent(path, [&](std::string_view) -> const std::string& { return bytes; });
    if (!saved) failures.push_back(saved.Reason());
  }
  saving = false;
  reader.join();
  EXPECT_EQ(failures, std::vector<std::string>{});
  EXPECT_GT(reads, 0);
  EXPECT_EQ(torn, 0) << "of " << reads << " reads";
  EXPECT_EQ(EntriesOf(folder.Path()), std::set<std::string>{"de.lg"});
}

// The lock keeps another process's save out for the bounded wait, with the
// reason told; once it is given up, the save goes through.
TEST_F(PlatformFiles, ALockHeldByAnotherProcessKeepsASaveOutForTheWait) {
  const std::string path = folder.WriteBytes("de.lg", ContentA());
  const std::string held = folder.File("held"), release = folder.File("release");
  TestProcess::Child holder("LockHolder", {path, held, release});
  ASSERT_TRUE(holder.Started());
  ASSERT_TRUE(WaitForFile(held, std::chrono::seconds(20)));

  const SaveLockWait previous = SetSaveLockWait({std::chrono::milliseconds(300), std::chrono::seconds(10), {}});
  const std::string bytes = ContentB();
  const FileWriteResult refused = RewriteFileContent(path, [&](std::string_view) -> const std::string& { return bytes; });
  EXPECT_TRUE(refused.Is(FileWriteResult::Refusal::LockedByAnotherProgram)) << refused.Reason();
  EXPECT_EQ(refused.FailureMessage(path), "Unable to write to " + path + ": locked by another program");
  EXPECT_TRUE(FileHolds(path, ContentA())) << "readers still read it";

  TempFolder::WriteFile(release, "go");
  EXPECT_EQ(holder.Wait(), 0);
  EXPECT_TRUE(RewriteFileContent(path, [&](std::string_view) -> const std::string& { return bytes; }));
  SetSaveLockWait(previous);
  EXPECT_TRUE(FileHolds(path, ContentB()));
}

// A save killed at any moment (SIGKILL, TerminateProcess) leaves the old
// file or the new one, whole; the next save removes what it left.
TEST_F(PlatformFiles, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
  const std::string path = folder.WriteBytes("de.lg", ContentA());
  for (int round = 0; round < 12; ++round) {
    TestProcess::Child saver("AlternatingSaver", {path});
    ASSERT_TRUE(saver.Started());
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + round * 7));
    saver.Kill();
    EXPECT_EQ(saver.Wait(), -1) << "killed, not ended";
    const std::optional<std::string> bytes = ReadFileContent(path);
    ASSERT_TRUE(bytes.has_value()) << "round " << round;
    EXPECT_TRUE(*bytes == ContentA() || *bytes == ContentB()) << "round " << round << ": " << bytes->size() << " bytes";
  }
  Save(path, "[S]\r\nk=done\r\n");
  EXPECT_EQ(EntriesOf(folder.Path()), std::set<std::string>{"de.lg"});
}

// Every code page a language file's FontCharset names converts to and from
// UTF-8 with the same bytes through iconv and through Windows.
TEST(CodePages, EachConvertsTheSameBytesOnEverySystem) {
  const struct {
    const char* codePage;
    const char* text;   // UTF-8
    std::string bytes;  // in the code page
  } cases[] = {
      {"CP1252", "Größe", "Gr\xF6\xDF" "e"},
      {"CP1250", "Čeština", "\xC8" "e\x9Atina"},
      {"CP1251", "Привет", "\xCF\xF0\xE8\xE2\xE5\xF2"},
      {"CP1253", "Ελληνικά", "\xC5\xEB\xEB\xE7\xED\xE9\xEA\xDC"},
      {"CP1254", "dağ", "da\xF0"},
      {"CP1255", "עברית", "\xF2\xE1\xF8\xE9\xFA"},
      {"CP1256", "عربي", "\xDA\xD1\xC8\xED"},
      {"CP1257", "ā", "\xE2"},
      {"CP1258", "Đơn", "\xD0\xF5n"},
      {"CP874", "ไทย", "\xE4\xB7\xC2"},
      {"CP936", "简体", "\xBC\xF2\xCC\xE5"},
      {"CP950", "繁體", "\xC1\x63\xC5\xE9"},
      {"CP932", "日本", "\x93\xFA\x96\x7B"},
      {"CP949", "한국", "\xC7\xD1\xB1\xB9"},
      {"UTF-16LE", "A中😀", std::string("\xFF\xFE" "A\x00\x2D\x4E\x3D\xD8\x00\xDE", 10)},
      {"UTF-16BE", "A中😀", std::string("\xFE\xFF\x00" "A\x4E\x2D\xD8\x3D\xDE\x00", 10)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.codePage);
    const std::string name = c.codePage;
    const Encoding::TextEncoding encoding =
        name == "UTF-16LE"   ? Encoding::TextEncoding{Encoding::TextEncoding::Form::Utf16LE, {}}
        : name == "UTF-16BE" ? Encoding::TextEncoding{Encoding::TextEncoding::Form::Utf16BE, {}}
                             : Encoding::TextEncoding::InCodePage(name);
    EXPECT_EQ(Encoding::EncodeText(c.text, encoding), std::optional<std::string>(c.bytes));
    // A UTF-16 text is decoded without its byte-order mark.
    const std::string_view body = encoding.form == Encoding::TextEncoding::Form::CodePage
                                      ? std::string_view(c.bytes)
                                      : std::string_view(c.bytes).substr(2);
    const Encoding::DecodedText decoded = Encoding::DecodeText(body, encoding);
    EXPECT_EQ(decoded.text, c.text);
    EXPECT_TRUE(decoded.exact);
  }
}

// What a code page cannot hold is refused, not replaced by a look-alike or
// "?"; bytes that are no text read as U+FFFD, one for each, and the text
// around them stays.
TEST(CodePages, WhatCannotBeConvertedIsToldNotGuessed) {
  const auto cp = Encoding::TextEncoding::InCodePage;
  EXPECT_EQ(Encoding::EncodeText("中", cp("CP1252")), std::nullopt);
  EXPECT_EQ(Encoding::EncodeText("Größe ∞", cp("CP1252")), std::nullopt) << "no best-fit \"8\" for the infinity sign";
  EXPECT_EQ(Encoding::EncodeText("😀", cp("CP936")), std::nullopt);
  EXPECT_FALSE(Encoding::EncodeText("x", cp("CP99999")).has_value()) << "an unknown code page";

  const struct {
    const char* what;
    Encoding::TextEncoding encoding;
    std::string bytes;
    const char* text;
  } damaged[] = {
      {"a lead byte at the end", cp("CP936"), "\xBC\xF2\xCC", "简\xEF\xBF\xBD"},
      {"a lead byte before a blank", cp("CP932"), "\x93 \x93\xFA", "\xEF\xBF\xBD 日"},
      {"a lone low surrogate", {Encoding::TextEncoding::Form::Utf16LE, {}}, std::string("A\x00\x00\xDC" "B\x00", 6),
       "A\xEF\xBF\xBD" "B"},
      {"an odd byte at the end", {Encoding::TextEncoding::Form::Utf16BE, {}}, std::string("\x00" "A\x00", 3),
       "A\xEF\xBF\xBD"},
  };
  for (const auto& c : damaged) {
    SCOPED_TRACE(c.what);
    const Encoding::DecodedText decoded = Encoding::DecodeText(c.bytes, c.encoding);
    EXPECT_EQ(decoded.text, c.text);
    EXPECT_FALSE(decoded.exact);
  }
}

// Names of every script are saved, read, found and listed under the name
// given, in a folder with a non-ASCII name too: UTF-8 inside, the system's
// own form on disk (UTF-16 on Windows).
TEST_F(PlatformFiles, NonAsciiNamesAreTheSameNamesOnDisk) {
  const std::string sub = "Übersetzungen";
  fs::create_directory(PathFromUtf8(folder.File(sub)));
  const std::vector<std::string> names = {"简体中文.lg", "Ελληνικά.lg", "日本語 テスト.lg", "emoji 😀.lg"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::string path = folder.File(sub) + "/" + name;
    Save(path, "[General]\r\nTitle=" + name + "\r\n");
    EXPECT_TRUE(FileExists(path));
    EXPECT_EQ(TIniFile(path).ReadString("General", "Title", ""), name);
    EXPECT_EQ(TempFolder::ReadFile(path), "[General]\r\nTitle=" + name + "\r\n") << "the C++ library finds it by that name";
  }
  EXPECT_EQ(EntriesOf(folder.File(sub)), std::set<std::string>(names.begin(), names.end()));
  std::set<std::string> found;
  TSearchRec rec;
  ASSERT_EQ(FindFirst(folder.File(sub) + "/*.lg", faAnyFile, rec), 0);
  do found.insert(rec.Name);
  while (FindNext(rec) == 0);
  FindClose(rec);
  EXPECT_EQ(found, std::set<std::string>(names.begin(), names.end()));
}

// A path longer than Windows' old limit of 260 characters saves and reads
// ("\\?\" paths there); each name in it stays within 255.
TEST_F(PlatformFiles, PathsLongerThan260CharactersSaveAndRead) {
  std::string path = folder.Path();
  for (int depth = 0; path.size() < 320; ++depth) {
    path += "/" + std::string(60, static_cast<char>('a' + depth));
#ifdef _WIN32
    // The C++ library of MinGW passes long paths to Windows as they are.
    fs::create_directory(PathFromUtf8("\\\\?\\" + fs::absolute(PathFromUtf8(path)).make_preferred().string()));
#else
    fs::create_directory(path);
#endif
  }
  const std::string file = path + "/de.lg";
  ASSERT_GT(file.size(), 260u);
  Save(file, "[S]\r\nk=deep\r\n");
  EXPECT_EQ(TIniFile(file).ReadString("S", "k", ""), "deep");
  Save(file, "[S]\r\nk=deeper\r\n");
  EXPECT_EQ(ReadFileContent(file), std::optional<std::string>("[S]\r\nk=deeper\r\n"));
  TSearchRec rec;
  ASSERT_EQ(FindFirst(path + "/*.lg", faAnyFile, rec), 0);
  EXPECT_EQ(rec.Name, "de.lg");
  FindClose(rec);
}

// "\" separates folders on Windows only, where drive letters and UNC names
// are paths too; elsewhere they are characters of a name.
TEST(PathRules, FollowTheSystemTheProgramRunsOn) {
  struct Rule {
    const char* folder;  // ExtractFilePath
    const char* name;    // ExtractFileName
    bool absolute;
  };
  const struct {
    const char* path;
    Rule posix, windows;
  } cases[] = {
      {"/d/de.lg", {"/d/", "de.lg", true}, {"/d/", "de.lg", true}},
      {"d/de.lg", {"d/", "de.lg", false}, {"d/", "de.lg", false}},
      {"a\\de.lg", {"", "a\\de.lg", false}, {"a\\", "de.lg", false}},
      {"d/a\\de.lg", {"d/", "a\\de.lg", false}, {"d/a\\", "de.lg", false}},
      {"C:\\lang\\de.lg", {"", "C:\\lang\\de.lg", false}, {"C:\\lang\\", "de.lg", true}},
      {"C:/lang/de.lg", {"C:/lang/", "de.lg", false}, {"C:/lang/", "de.lg", true}},
      {"C:de.lg", {"", "C:de.lg", false}, {"C:", "de.lg", true}},
      {"\\\\server\\share\\de.lg", {"", "\\\\server\\share\\de.lg", false}, {"\\\\server\\share\\", "de.lg", true}},
      {".\\de.lg", {".\\", "de.lg", false}, {".\\", "de.lg", false}},
      {"1:de.lg", {"", "1:de.lg", false}, {"", "1:de.lg", false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const Rule& rule = Platform::kBackslashSeparates ? c.windows : c.posix;
    EXPECT_EQ(ExtractFilePath(c.path), rule.folder);
    EXPECT_EQ(ExtractFileName(c.path), rule.name);
    EXPECT_EQ(IsAbsolutePath(c.path), rule.absolute);
  }
}

// On disk "sub\de.lg" is a file in the folder "sub" on Windows, and a file
// of that name in the current folder elsewhere; a save puts its temporary
// file beside the target either way.
TEST_F(PlatformFiles, ABackslashPathSavesWhereTheSystemPutsIt) {
  fs::create_directory(PathFromUtf8(folder.File("sub")));
  const CurrentFolder inFolder(folder.Path());
  Save("sub\\de.lg", "[S]\r\nk=v\r\n");
  if (Platform::kBackslashSeparates) {
    EXPECT_EQ(EntriesOf("sub"), std::set<std::string>{"de.lg"});
    EXPECT_EQ(EntriesOf("."), std::set<std::string>{"sub"});
  } else {
    EXPECT_EQ(EntriesOf("sub"), std::set<std::string>{});
    EXPECT_EQ(EntriesOf("."), (std::set<std::string>{"sub", "sub\\de.lg"}));
  }
  EXPECT_EQ(TIniFile("sub\\de.lg").ReadString("S", "k", ""), "v");
}

// A mapped file reads as its bytes, and reads so again after its pages were
// given back (they come from the file anew); an empty file maps to no bytes;
// a folder maps to nothing, for the caller to read it (and fail) instead.
// Systems that map no files map nothing at all.
TEST_F(PlatformFiles, AMappedFileReadsAsItsBytesAfterItsPagesAreGivenBack) {
  const std::string bytes = ContentA() + ContentB();
  const std::string path = folder.WriteBytes("de.lg", bytes);
  const std::string empty = folder.WriteBytes("empty.lg", "");
  const std::shared_ptr<const Platform::FileMapping> mapping = MapFileContent(path);
#ifdef _WIN32
  EXPECT_FALSE(mapping);
  return;
#endif
  ASSERT_TRUE(mapping);
  ASSERT_EQ(mapping->Bytes(), bytes);
  mapping->Forget();
  EXPECT_EQ(mapping->Bytes(), bytes);
  const std::shared_ptr<const Platform::FileMapping> none = MapFileContent(empty);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->Bytes(), "");
  EXPECT_FALSE(MapFileContent(folder.File("")));
  EXPECT_FALSE(MapFileContent(folder.File("missing.lg")));
}

#ifndef _WIN32
// Another program cuts a mapped file shorter: touching a page past its new
// end ends the program with a failed command's status and a line naming
// the file, not a crash with no word.
TEST_F(PlatformFiles, AMappedFileCutShorterEndsTheProgramNamingTheFile) {
  const std::string path = folder.WriteBytes("cut.lg", std::string(4 * 65536, 'x'));
  EXPECT_EXIT(
      {
        const std::shared_ptr<const Platform::FileMapping> mapping = MapFileContent(path);
        if (!mapping) std::_Exit(99);
        std::filesystem::resize_file(path, 10);
        mapping->Forget();
        [[maybe_unused]] volatile char last = mapping->Bytes().back();
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(Platform::FileMapping::kCutShortStatus),
      "cut.lg: the file was cut shorter by another program while it was read");
}
#endif
