// TIniFile: reading rules, byte-exact writing, failed saves and two
// programs saving into one file at once.
#include "inifiles.h"

#include <gtest/gtest.h>
#ifdef __linux__
#include <sys/mount.h>
#endif

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <tuple>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "files.h"
#include "child_process.h"
#include "ini_file_cache.h"
#include "platform_files.h"
#include "stringlist.h"
#include "sysutils.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Lines(const TStrings& list) { return list.ToVector(); }

// The message of the EIniFileException that action raises.
std::string IniFailure(const std::function<void()>& action) {
  try {
    action();
  } catch (const EIniFileException& e) {
    return e.Message();
  }
  return "(no EIniFileException)";
}

// Every test gets a folder of its own under the system's temporary folder.
class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int serial = 0;
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    folder_ = fs::temp_directory_path() /
              ("orvo_ini_" + std::to_string(TestProcess::CurrentProcessId()) + "_" + std::to_string(++serial) + "_" + test);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { RemoveFolder(folder_); }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  // Writes a file with the given bytes and returns its path.
  std::string FileWith(const std::string& bytes, const std::string& name = "test.lg") const {
    const std::string path = PathOf(name);
    TempFolder::WriteFile(path, bytes);
    return path;
  }

  std::set<std::string> FolderEntries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.insert(entry.path().filename().string());
    return names;
  }

  fs::path folder_;
};

// ---- Reading ----

TEST_F(IniFileTest, DefaultOnlyWhenFileSectionOrKeyIsAbsent) {
  const std::string missing = PathOf("missing.lg");
  const std::string present = FileWith("[General]\r\nTitle=English\r\nEmpty=\r\n[Header only]\r\n");
  struct Case {
    const std::string& path;
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {missing, "General", "Title", "default"},
      {present, "Nope", "Title", "default"},
      {present, "General", "Nope", "default"},
      {present, "Header only", "Title", "default"},
      {present, "General", "Empty", ""},
      {present, "General", "Title", "English"},
      {present, "gENERAL", "tITLE", "English"},
      {present, "  General ", " Title\t", "English"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_EQ(TIniFile(c.path).ReadString(c.section, c.key, "default"), c.expected);
  }
  EXPECT_FALSE(FileExists(missing)) << "reading must not create the file";
}

TEST_F(IniFileTest, ReadingRulesForLines) {
  // Each file is read with ReadString("S", "k", "<default>").
  struct Case {
    const char* what;
    std::string file;
    std::string expected;
  } cases[] = {
      {"further '=' belong to the value", "[S]\r\nk=a=b=c\r\n", "a=b=c"},
      {"blanks around key and value", "[S]\r\n  k  =  v w  \r\n", "v w"},
      {"tabs around key and value", "[S]\r\n\tk\t=\tv\t\r\n", "v"},
      {"double quotes", "[S]\r\nk=\"quoted\"\r\n", "quoted"},
      {"single quotes", "[S]\r\nk='single'\r\n", "single"},
      {"quotes after trimming", "[S]\r\nk=  \" in blanks \"  \r\n", " in blanks "},
      {"one pair of quotes only", "[S]\r\nk=\"\"x\"\"\r\n", "\"x\""},
      {"mismatched quotes stay", "[S]\r\nk=\"x'\r\n", "\"x'"},
      {"a lone quote stays", "[S]\r\nk=\"\r\n", "\""},
      {"no end-of-line comment", "[S]\r\nk=v ; still value\r\n", "v ; still value"},
      {"bytes pass through", "[S]\r\nk=\xE4\xB8\xAD\xE6\x96\x87\r\n", "\xE4\xB8\xAD\xE6\x96\x87"},
      {"key case", "[S]\r\nK=upper\r\n", "upper"},
      {"blanks around section name", "[ S ]\r\nk=v\r\n", "v"},
      {"header ends at first ']'", "[S] tail ] more\r\nk=v\r\n", "v"},
      {"header without ']'", "[S\r\nk=v\r\n", "v"},
      {"comment lines", "[S]\r\n;k=c1\r\n  ;k=c2\r\nk=v\r\n", "v"},
      {"commented key only", "[S]\r\n; k=c\r\n", "<default>"},
      {"line before first section", "k=early\r\n[S]\r\n", "<default>"},
      {"line without '='", "[S]\r\nk\r\nk v\r\n", "<default>"},
      {"LF line ends", "[S]\nk=v\n", "v"},
      {"lone CR line ends", "[S]\rk=v\r", "v"},
      {"CR lines before an LF", "[T]\rx=1\r[S]\rk=v\n", "v"},
      {"every line end in one file", "[T]\r\nx=1\n[S]\rj=2\r\nk=v\ry=3\n", "v"},
      {"a CR ends the value before its LF", "[S]\nk=v\rw\n", "v"},
      {"no final line break", "[S]\r\nk=v", "v"},
      {"byte order mark", "\xEF\xBB\xBF[S]\r\nk=v\r\n", "v"},
      {"entry of another section", "[S]\r\n[T]\r\nk=v\r\n", "<default>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TIniFile(FileWith(c.file)).ReadString("S", "k", "<default>"), c.expected);
  }
}

TEST_F(IniFileTest, ReadIntegerConvertsOrGivesDefault) {
  const std::string path = FileWith("[S]\r\nplain=12\r\nneg=-5\r\nblanks= 7 \r\nempty=\r\ntext=abc\r\n");
  const TIniFile ini(path);
  EXPECT_EQ(ini.ReadInteger("S", "plain", 10), 12);
  EXPECT_EQ(ini.ReadInteger("S", "neg", 10), -5);
  EXPECT_EQ(ini.ReadInteger("S", "blanks", 10), 7);
  EXPECT_EQ(ini.ReadInteger("S", "empty", 10), 10);
  EXPECT_EQ(ini.ReadInteger("S", "text", 10), 10);
  EXPECT_EQ(ini.ReadInteger("S", "absent", 10), 10);
}

TEST_F(IniFileTest, SectionExistsOnlyWithAnEntry) {
  const TIniFile ini(FileWith(
      "early=1\r\n[Full]\r\nk=\r\n[Empty]\r\n; comment\r\nno equals\r\n\r\n[Other]\r\nx=1\r\n"));
  EXPECT_TRUE(ini.SectionExists("Full"));
  EXPECT_TRUE(ini.SectionExists("fULL"));
  EXPECT_FALSE(ini.SectionExists("Empty"));
  EXPECT_FALSE(ini.SectionExists("Missing"));
  EXPECT_FALSE(ini.SectionExists(""));
}

TEST_F(IniFileTest, SectionListsInFileOrder) {
  const TIniFile ini(FileWith(
      "[One]\r\n[Form]\r\nb=2\r\n; c=3\r\na= \"1\" \r\nc=x=y\r\nB=repeated\r\n[two]\r\n[one]\r\nz=9\r\n"));
  TStringList list({"left over"});
  ini.ReadSectionValues("form", list);
  // A repeated key is listed again, with the value ReadString gives.
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"b=2", "a=1", "c=x=y", "B=2"}));
  ini.ReadSection("FORM", list);
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"b", "a", "c", "B"}));
  ini.ReadSectionValues("Missing", list);
  EXPECT_EQ(list.Count(), 0);
  ini.ReadSections(list);
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"One", "Form", "two"}));
}

TEST_F(IniFileTest, FirstOfRepeatedSectionOrKeyIsReadAndWritten) {
  const std::string path = FileWith("[S]\r\nk=first\r\nk=second\r\n[s]\r\nk=third\r\nother=4\r\n");
  {
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("S", "k", ""), "first");
    EXPECT_EQ(ini.ReadString("S", "other", "none"), "none") << "a repeated section's lines are invisible";
    ini.WriteString("S", "k", "new");
    ini.WriteString("S", "other", "5");
    ini.UpdateFile();
  }
  EXPECT_EQ(TempFolder::ReadFile(path), "[S]\r\nk=new\r\nk=second\r\nother=5\r\n[s]\r\nk=third\r\nother=4\r\n");
}

// ---- Writing ----

TEST_F(IniFileTest, WriteChangesOnlyTheLineItWritesOrAdds) {
  const char* const kNoFile = nullptr;
  struct Case {
    const char* what;
    const char* before;  // kNoFile: the file does not exist
    const char* section;
    const char* key;
    std::string value;
    std::string after;
  } cases[] = {
      {"replace in place, other lines untouched",
       "; top\n[General]\r\nTitle=English\r\n\n[Form1]\nForm1.Caption=Old\n  Button1.Caption = Save  \n; end\n",
       "form1", "button1.caption", "Speichern",
       "; top\n[General]\r\nTitle=English\r\n\n[Form1]\nForm1.Caption=Old\n  Button1.Caption =Speichern\n; end\n"},
      {"replace keeps the file's spelling of the key", "[General]\r\nTitle=Old\r\n", "GENERAL", "title", "New",
       "[General]\r\nTitle=New\r\n"},
      {"append after the last entry of a middle section",
       "[A]\r\na=1\r\n\r\n; end of A\r\n[B]\r\nb=1\r\n", "a", "new", "2",
       "[A]\r\na=1\r\nnew=2\r\n\r\n; end of A\r\n[B]\r\nb=1\r\n"},
      {"append to a section without entries", "[E]\r\n; c\r\n[F]\r\nf=1\r\n", "E", "k", "v",
       "[E]\r\nk=v\r\n; c\r\n[F]\r\nf=1\r\n"},
      {"new section at the end", "[A]\r\na=1\r\n\r\n", "B", "b", "2", "[A]\r\na=1\r\n\r\n[B]\r\nb=2\r\n"},
      {"final line break added before a new section", "[A]\r\na=1", "B", "b", "2",
       "[A]\r\na=1\r\n[B]\r\nb=2\r\n"},
      {"final line break added before a new entry", "[A]\na=1", "A", "c", "3", "[A]\na=1\r\nc=3\r\n"},
      {"replacing the last line keeps it without a break", "[A]\r\na=1", "A", "a", "9", "[A]\r\na=9"},
      {"empty value", "[A]\r\na=1\r\n", "A", "e", "", "[A]\r\na=1\r\ne=\r\n"},
      {"value with '=' stored as is", "", "A", "k", "x=y", "[A]\r\nk=x=y\r\n"},
      {"blanks at the ends kept inside quotes", "", "A", "k", " v ", "[A]\r\nk=\" v \"\r\n"},
      {"byte order mark kept", "\xEF\xBB\xBF[A]\r\na=1\r\n", "A", "a", "2", "\xEF\xBB\xBF[A]\r\na=2\r\n"},
      {"bytes pass through", kNoFile, "\xE8\xA1\xA8", "\xE9\x94\xAE", "\xE5\x80\xBC",
       "[\xE8\xA1\xA8]\r\n\xE9\x94\xAE=\xE5\x80\xBC\r\n"},
      {"value beyond 2047 bytes", kNoFile, "A", "k", std::string(5000, 'x'),
       "[A]\r\nk=" + std::string(5000, 'x') + "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = PathOf("write.lg");
    fs::remove(path);
    if (c.before) TempFolder::WriteFile(path, c.before);
    std::string readBeforeSave;
    {
      TIniFile ini(path);
      ini.WriteString(c.section, c.key, c.value);
      readBeforeSave = ini.ReadString(c.section, c.key, "<default>");
      ini.UpdateFile();
    }
    EXPECT_EQ(TempFolder::ReadFile(path), c.after);
    // What the object shows before saving is what the saved file gives.
    EXPECT_EQ(readBeforeSave, TIniFile(path).ReadString(c.section, c.key, "<default>"));
  }
}

TEST_F(IniFileTest, NewLanguageFileHasExactBytes) {
  const std::string path = PathOf("English.lg");
  {
    TIniFile ini(path);
    ini.WriteString("General", "Title", "English");
    ini.WriteString("General", "FontName", "MS Sans Serif");
    ini.WriteString("General", "FontCharset", "DEFAULT_CHARSET");
    ini.WriteInteger("General", "FontSize", 8);
    ini.WriteString("Strings", "string", "\xE5\xAD\x97\xE4\xB8\xB2");
    ini.UpdateFile();
  }
  {
    TIniFile ini(path);
    ini.WriteString("Form1", "Form1.Caption", "Form1");
    ini.WriteString("Form1", "Form1.Hint", "");
    ini.WriteInteger("Form1", "Button1.Tag", -3);
    ini.UpdateFile();
  }
  EXPECT_EQ(TempFolder::ReadFile(path),
            "[General]\r\nTitle=English\r\nFontName=MS Sans Serif\r\nFontCharset=DEFAULT_CHARSET\r\nFontSize=8\r\n"
            "[Strings]\r\nstring=\xE5\xAD\x97\xE4\xB8\xB2\r\n"
            "[Form1]\r\nForm1.Caption=Form1\r\nForm1.Hint=\r\nButton1.Tag=-3\r\n");
  const TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("Form1", "Form1.Hint", "default"), "");
  EXPECT_EQ(ini.ReadInteger("General", "FontSize", 10), 8);
}

// The INI layer has no escapes (a language file adds its own): a line
// break, of any kind, is refused rather than written, which would add a
// section, or flattened, which would change the text.
TEST_F(IniFileTest, LineBreaksInAValueAreRefusedAndForgeNothing) {
  const std::string original = "[General]\r\nTitle=English\r\n";
  const std::string path = FileWith(original);
  {
    TIniFile ini(path);
    for (const char* value : {"x\r\n[General]\r\nTitle=y", "a\rb", "a\nb"}) {
      EXPECT_EQ(IniFailure([&] { ini.WriteString("Notes", "k", value); }),
                "Cannot write key \"k\" to " + path + ": its value holds a line break, which an INI line cannot hold");
    }
    EXPECT_EQ(ini.ReadString("Notes", "k", "<absent>"), "<absent>");
    ini.UpdateFile();
  }
  EXPECT_EQ(TempFolder::ReadFile(path), original);
}

TEST_F(IniFileTest, EraseSectionAndDeleteKey) {
  const std::string path = FileWith("[A]\r\na=1\r\n; note\r\n[B]\r\nb=1\r\nb=2\r\n[a]\r\na=hidden\r\n");
  {
    TIniFile ini(path);
    ini.EraseSection("a");
    // The repeated section is now the first of its name.
    EXPECT_EQ(ini.ReadString("A", "a", ""), "hidden");
    ini.DeleteKey("b", "B");
    EXPECT_EQ(ini.ReadString("B", "b", ""), "2");
    ini.DeleteKey("B", "absent");
    ini.EraseSection("Absent");
    ini.UpdateFile();
  }
  EXPECT_EQ(TempFolder::ReadFile(path), "[B]\r\nb=2\r\n[a]\r\na=hidden\r\n");
}

// ---- When the file is read and saved ----

TEST_F(IniFileTest, ReadsLazilyAndSavesOnlyWhenWritten) {
  const std::string path = PathOf("lazy.lg");
  TIniFile reader(path);
  TempFolder::WriteFile(path, "[S]\r\nk=v\r\n");  // appears after construction, before first use
  EXPECT_EQ(reader.ReadString("S", "k", ""), "v");

  const std::string untouched = PathOf("untouched.lg");
  { TIniFile(untouched).ReadString("S", "k", ""); }
  EXPECT_FALSE(FileExists(untouched)) << "an object that wrote nothing creates nothing";

  const std::string flushed = PathOf("flushed.lg");
  {
    TIniFile ini(flushed);
    ini.WriteString("S", "k", "v");
    EXPECT_FALSE(FileExists(flushed)) << "writes are buffered";
  }
  EXPECT_EQ(TempFolder::ReadFile(flushed), "[S]\r\nk=v\r\n") << "the destructor saves pending writes";
}

TEST_F(IniFileTest, SaveReplaysWritesOntoTheFileAsItIsNow) {
  const std::string path = FileWith("[S]\r\na=1\r\nb=1\r\n");
  TIniFile mine(path);
  EXPECT_EQ(mine.ReadString("S", "a", ""), "1");  // loaded now
  {
    TIniFile other(path);
    other.WriteString("S", "b", "changed elsewhere");
    other.WriteString("T", "t", "added elsewhere");
    other.UpdateFile();
  }
  mine.WriteString("S", "a", "2");
  mine.WriteString("S", "c", "3");
  mine.UpdateFile();
  EXPECT_EQ(TempFolder::ReadFile(path), "[S]\r\na=2\r\nb=changed elsewhere\r\nc=3\r\n[T]\r\nt=added elsewhere\r\n");
  EXPECT_EQ(mine.ReadString("T", "t", ""), "added elsewhere") << "after saving, the object shows the saved file";
}

TEST_F(IniFileTest, WritesAreDroppedWhileAnExceptionUnwinds) {
  const std::string path = FileWith("[S]\r\nk=old\r\n");
  try {
    TIniFile ini(path);
    ini.WriteString("S", "k", "new");
    throw std::runtime_error("operation failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(TempFolder::ReadFile(path), "[S]\r\nk=old\r\n");
}

#ifndef _WIN32  // links and permission bits are POSIX systems' own
TEST_F(IniFileTest, SaveFollowsALinkAndKeepsPermissionBits) {
  const std::string target = FileWith("[S]\r\nk=old\r\n", "target.lg");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const std::string link = PathOf("link.lg");
  fs::create_symlink("target.lg", link);
  {
    TIniFile ini(link);
    ini.WriteString("S", "k", "new");
    ini.UpdateFile();
  }
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(TempFolder::ReadFile(target), "[S]\r\nk=new\r\n");
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(FolderEntries(), (std::set<std::string>{"target.lg", "link.lg"})) << "no temporary file left";
}
#endif

// ---- Files that cannot be written ----

TEST_F(IniFileTest, UnwritableFileOrFolderRaisesAndKeepsTheOldFile) {
  const std::string oldBytes = "; keep me\r\n[S]\r\nk=old\r\n";
  struct Case {
    const char* what;
    std::string fileName;
    std::function<void()> prepare;
    const char* reason;
  } cases[] = {
      {"file without write permission", PathOf("readonly.lg"),
       [&] {
         TempFolder::WriteFile(PathOf("readonly.lg"), oldBytes);
         fs::permissions(PathOf("readonly.lg"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       },
       "the file is read-only"},
      {"folder that does not exist", PathOf("missing/folder/x.lg"), [] {}, "no such file or folder"},
      {"parent that is a file", PathOf("plain.txt/x.lg"), [&] { TempFolder::WriteFile(PathOf("plain.txt"), oldBytes); },
       "a part of its path is no folder"},
      {"name of a folder", PathOf("folder.lg"), [&] { fs::create_directory(PathOf("folder.lg")); }, "it is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.prepare();
    const std::set<std::string> entriesBefore = FolderEntries();
    const std::string expected = "Unable to write to " + c.fileName + ": " + c.reason;
    EXPECT_EQ(IniFailure([&] {
                TIniFile ini(c.fileName);
                ini.WriteString("S", "k", "new");
                ini.UpdateFile();
              }),
              expected);
    // The destructor's own save reports the failure as well.
    EXPECT_EQ(IniFailure([&] {
                TIniFile ini(c.fileName);
                ini.WriteString("S", "k", "new");
              }),
              expected);
    EXPECT_EQ(FolderEntries(), entriesBefore) << "nothing created, no temporary file left";
  }
  EXPECT_EQ(TempFolder::ReadFile(PathOf("readonly.lg")), oldBytes);
  EXPECT_EQ(TempFolder::ReadFile(PathOf("plain.txt")), oldBytes);
}

// ---- Two programs saving at once ----

constexpr int kSharedKeysEach = 500;
std::string SharedKeyOf(int process, int i) { return "p" + std::to_string(process) + ".k" + std::to_string(i); }
std::string SharedValueOf(int process, int i) { return "value " + std::to_string(process * 100000 + i); }

// A writer of the shared file: arguments path and its index. One saves
// after every write, the other after every seventh, so both single and
// batched replays meet a file the other changed.
TEST_CHILD_ROLE(SharedFileWriter) {
  const int process = std::stoi(args.at(1));
  const int saveEvery = process == 0 ? 1 : 7;
  try {
    TIniFile ini(args.at(0));
    for (int i = 0; i < kSharedKeysEach; ++i) {
      ini.WriteString("Shared", SharedKeyOf(process, i), SharedValueOf(process, i));
      if ((i + 1) % saveEvery == 0) ini.UpdateFile();
    }
    ini.UpdateFile();
  } catch (...) {
    return 1;
  }
  return 0;
}

TEST_F(IniFileTest, TwoProcessesSavingAtOnceLoseNoEntry) {
  const std::string path = PathOf("shared.lg");
  constexpr int kProcesses = 2;
  constexpr int kKeysEach = kSharedKeysEach;
  auto keyOf = SharedKeyOf;
  auto valueOf = SharedValueOf;

  const int failed = TestProcess::FailedChildrenOf(kProcesses, "SharedFileWriter", {path});
  EXPECT_EQ(failed, 0) << "a writer failed";

  const TIniFile ini(path);
  std::vector<std::string> missing;
  for (int process = 0; process < kProcesses; ++process) {
    for (int i = 0; i < kKeysEach; ++i) {
      if (ini.ReadString("Shared", keyOf(process, i), "") != valueOf(process, i)) missing.push_back(keyOf(process, i));
    }
  }
  EXPECT_TRUE(missing.empty()) << missing.size() << " entries lost, first " << missing.front();

  // The file is whole: one header, then one entry per key, every line ended.
  const std::string bytes = TempFolder::ReadFile(path);
  TStringList lines;
  lines.SetText(bytes);
  ASSERT_EQ(lines.Count(), 1 + kProcesses * kKeysEach);
  EXPECT_EQ(lines.Get(0), "[Shared]");
  for (int i = 1; i < lines.Count(); ++i) EXPECT_GT(Pos("=", lines.Get(i)), 1u) << lines.Get(i);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  EXPECT_EQ(FolderEntries(), std::set<std::string>{"shared.lg"});
}

}  // namespace

// A reader that keeps a file parsed must never serve it once the file has
// changed: in place with the same size, or replaced by a save.
TEST_F(IniFileTest, CacheServesAFileOnlyWhileItIsUnchanged) {
  const std::string path = FileWith("[S]\r\nk=old\r\n");
  IniFileCache cache;
  // Just written: a second change within the same clock tick could keep
  // its stamp, so it is read anew every time.
  EXPECT_NE(cache.Document(path), cache.Document(path));

  std::this_thread::sleep_for(std::chrono::milliseconds(2200));
  const auto kept = cache.Document(path);
  EXPECT_EQ(cache.Document(path), kept) << "a settled file is parsed once";

  {  // the same bytes count, the same inode
    std::fstream inPlace(path, std::ios::in | std::ios::out | std::ios::binary);
    inPlace.seekp(7);
    inPlace << "new";
  }
  const auto edited = cache.Document(path);
  EXPECT_NE(edited, kept);
  EXPECT_EQ(edited->Value("S", "k"), "new");

  {  // a writer given the shared document edits a copy of it
    TIniFile ini(path, edited);
    EXPECT_EQ(ini.ReadString("S", "k", ""), "new");
    ini.WriteString("S", "k", "saved");
  }
  EXPECT_EQ(edited->Value("S", "k"), "new");
  EXPECT_EQ(TempFolder::ReadFile(path), "[S]\r\nk=saved\r\n");
  EXPECT_EQ(cache.Document(path)->Value("S", "k"), "saved");

  fs::remove(path);
  EXPECT_FALSE(cache.Document(path)->HasEntries("S"));
}

// A write of the value the file holds already changes nothing: it neither
// undoes what another program saved meanwhile nor touches the file.
TEST_F(IniFileTest, AWriteThatChangesNothingIsNoWrite) {
  const std::string path = FileWith("[S]\r\nk=v\r\n");
  {
    TIniFile ours(path);
    ASSERT_EQ(ours.ReadString("S", "k", ""), "v");
    {
      TIniFile theirs(path);
      theirs.WriteString("S", "k", "theirs");
    }
    ours.WriteString("S", "k", "v");  // what ours loaded: no change of ours
    ours.WriteString("S", "added", "1");
    ours.DeleteKey("S", "absent");
  }
  EXPECT_EQ(TempFolder::ReadFile(path), "[S]\r\nk=theirs\r\nadded=1\r\n");

  Platform::FileStatus before;
  ASSERT_FALSE(Platform::StatusOf(path, before));
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_NO_THROW({
    TIniFile same(path);
    same.WriteString("S", "k", "theirs");
    same.EraseSection("Absent");
  }) << "nothing to save, so a read-only file is no error";
  Platform::FileStatus after;
  ASSERT_FALSE(Platform::StatusOf(path, after));
  EXPECT_TRUE(after.SameFileAs(before)) << "the file was not replaced";
  EXPECT_EQ(TempFolder::ReadFile(path), "[S]\r\nk=theirs\r\nadded=1\r\n");
}

// Reads in file order take a shortcut from the last key found; any order,
// other sections, repeated keys and a document rebuilt by a removal must
// still give each key's first entry.
TEST_F(IniFileTest, ReadsInAnyOrderAcrossChangesGiveTheFirstEntry) {
  TIniFile ini(FileWith("[S]\r\na=1\r\nb=2\r\nc=3\r\n[T]\r\na=t1\r\nb=t2\r\n[U]\r\nk=first\r\nx=9\r\nK=second\r\n"));
  const std::vector<std::tuple<const char*, const char*, const char*>> reads = {
      {"S", "a", "1"},  {"S", "b", "2"},  {"S", "c", "3"},      {"T", "a", "t1"}, {"S", "b", "2"},
      {"T", "b", "t2"}, {"S", "a", "1"},  {"U", "x", "9"},      {"U", "k", "first"},
      {"S", "c", "3"},  {"S", "d", "-"},  {"T", "c", "-"},
  };
  for (const auto& [section, key, expected] : reads) {
    EXPECT_EQ(ini.ReadString(section, key, "-"), expected) << section << "/" << key;
  }
  ini.DeleteKey("S", "b");   // rebuilds the document
  ini.WriteString("S", "b", "new");  // appended after c
  for (const auto& [key, expected] : {std::pair{"a", "1"}, {"c", "3"}, {"b", "new"}, {"a", "1"}}) {
    EXPECT_EQ(ini.ReadString("S", key, "-"), expected) << key;
  }
}

// ---- Outside text reaching the writer ----

namespace {
class IniWriteTest : public IniFileTest {};
}  // namespace

// A name the reader would take for something else is refused, naming it,
// and nothing is written; names that only look odd are written and found.
TEST_F(IniWriteTest, NamesTheReaderCouldNotReadBackAreRefused) {
  const std::string oldBytes = "[S]\r\nk=old\r\n";
  struct Case {
    const char* section;
    const char* key;
    const char* message;  // after "Cannot write "
  } refused[] = {
      {"S", "[T]", "key \"[T]\" to PATH: a line beginning with \"[\" starts a section"},
      {"S", "  [T", "key \"  [T\" to PATH: a line beginning with \"[\" starts a section"},
      {"S", ";x", "key \";x\" to PATH: a line beginning with \";\" is a comment"},
      {"S", "\t;x", "key \"\t;x\" to PATH: a line beginning with \";\" is a comment"},
      {"S", "a=b", "key \"a=b\" to PATH: it holds \"=\""},
      {"S", "a\nb", "key \"a\nb\" to PATH: it holds a line break"},
      {"S", "a\r", "key \"a\r\" to PATH: it holds a line break"},
      {"a]b", "k", "section [a]b] to PATH: its name would end at the \"]\""},
      {"a\r\nb", "k", "section [a\r\nb] to PATH: it holds a line break"},
  };
  const std::string path = FileWith(oldBytes);
  for (const Case& c : refused) {
    std::string expected = std::string("Cannot write ") + c.message;
    expected.replace(expected.find("PATH"), 4, path);
    EXPECT_EQ(IniFailure([&] {
                TIniFile ini(path);
                ini.WriteString(c.section, c.key, "v");
              }),
              expected);
    EXPECT_EQ(TempFolder::ReadFile(path), oldBytes);
  }

  const std::pair<const char*, const char*> accepted[] = {
      {"S", "a;b"}, {"S", "a[0]"}, {"S", "x]"}, {"a[b", "k"}, {";S", "k"}, {"S", "  spaced  "}};
  {
    TIniFile ini(path);
    for (const auto& [section, key] : accepted) ini.WriteString(section, key, std::string(section) + key);
  }
  const TIniFile fresh(path);
  for (const auto& [section, key] : accepted) {
    EXPECT_EQ(fresh.ReadString(section, key, "<absent>"), std::string(section) + key) << section << " " << key;
  }
}

// Values are read back through a new object exactly as written.
TEST_F(IniWriteTest, ValuesReadBackExactlyAsWritten) {
  struct Case {
    std::string value;
    std::string line;  // the entry as the file holds it
  } cases[] = {
      {"plain", "k=plain"},
      {"", "k="},
      {"  v  ", "k=\"  v  \""},
      {" v", "k=\" v\""},
      {"v\t", "k=\"v\t\""},
      {"\"q\"", "k=\"\"q\"\""},
      {"'q'", "k=\"'q'\""},
      {"\"\"", "k=\"\"\"\""},
      {"''", "k=\"''\""},
      {"\"", "k=\""},
      {"'x\"", "k='x\""},
      {"a \"b\" c", "k=a \"b\" c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const std::string path = FileWith("[S]\r\n");
    {
      TIniFile ini(path);
      ini.WriteString("S", "k", c.value);
    }
    EXPECT_EQ(TempFolder::ReadFile(path), "[S]\r\n" + c.line + "\r\n");
    const std::string& expected = c.value;
    EXPECT_EQ(TIniFile(path).ReadString("S", "k", "<absent>"), expected);

    // Read from the file and written again, it stays as it is.
    {
      TIniFile ini(path);
      ini.WriteString("S", "copy", ini.ReadString("S", "k", ""));
    }
    EXPECT_EQ(TIniFile(path).ReadString("S", "copy", "<absent>"), expected);
  }
}

// An entry holding only a pair of quotes is an empty value, not an absent
// key: it changes nothing when applied.
TEST_F(IniWriteTest, APairOfQuotesAloneReadsAsEmpty) {
  const TIniFile ini(FileWith("[S]\r\nd=\"\"\r\ns=''\r\nblank=  \"\"  \r\n"));
  for (const char* key : {"d", "s", "blank"}) EXPECT_EQ(ini.ReadString("S", key, "<absent>"), "") << key;
}

// After a save that had nothing to write, the object reads what the file
// holds now, not what it held when loaded.
TEST_F(IniWriteTest, AfterASaveThatWroteNothingTheObjectReadsTheFile) {
  const std::string path = FileWith("[S]\r\nk=v\r\n");
  TIniFile ours(path);
  ASSERT_EQ(ours.ReadString("S", "k", ""), "v");
  TempFolder::WriteFile(path, "[S]\r\nk=theirs\r\nnew=1\r\n");  // another program replaces the file
  ours.WriteString("S", "k", "v");                  // unchanged for us: nothing to save
  ours.UpdateFile();
  EXPECT_EQ(TempFolder::ReadFile(path), "[S]\r\nk=theirs\r\nnew=1\r\n");
  EXPECT_EQ(ours.ReadString("S", "k", ""), "theirs");
  EXPECT_EQ(ours.ReadString("S", "new", ""), "1");
  // And a later write applies to the file as it is.
  ours.WriteString("S", "k", "again");
  ours.UpdateFile();
  EXPECT_EQ(TempFolder::ReadFile(path), "[S]\r\nk=again\r\nnew=1\r\n");
}

// Saves a large file over and over until it is killed (or, should its
// test have gone, for half a minute): argument the path.
TEST_CHILD_ROLE(BigFileSaver) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (int i = 0; std::chrono::steady_clock::now() < end; ++i) {
    TIniFile ini(args.at(0));
    ini.WriteString("S", "k", std::string(1 << 20, static_cast<char>('a' + i % 26)));
  }
  return 0;
}

// A save killed before its rename leaves its temporary file behind; the
// next save into that file removes such files, but never one whose writer
// still holds it, nor those of other files.
TEST_F(IniWriteTest, ASaveRemovesTemporaryFilesOfKilledSaves) {
  const std::string path = FileWith("[S]\r\nk=v\r\n");
  TempFolder::WriteFile(PathOf(".test.lg.mlsave~a1B2c3D4"), "killed save");
  TempFolder::WriteFile(PathOf(".test.lg.mlsave~ZZZZZZZZ"), "killed save");
  TempFolder::WriteFile(PathOf(".test.lg.mlsave~live0123"), "save in progress");
  TempFolder::WriteFile(PathOf(".other.lg.mlsave~a1B2c3D4"), "another file's");
  TempFolder::WriteFile(PathOf(".test.lg.mlsave~toolong78"), "not one of ours");
  Platform::File live;
  bool locked = false;
  ASSERT_FALSE(Platform::File::Open(PathOf(".test.lg.mlsave~live0123"), Platform::OpenMode::Read, live));
  ASSERT_FALSE(live.TryLock(locked));
  ASSERT_TRUE(locked);
  {
    TIniFile ini(path);
    ini.WriteString("S", "k", "new");
  }
  live.Close();
  EXPECT_EQ(FolderEntries(), (std::set<std::string>{"test.lg", ".test.lg.mlsave~live0123",
                                                    ".other.lg.mlsave~a1B2c3D4", ".test.lg.mlsave~toolong78"}));
  EXPECT_EQ(TempFolder::ReadFile(path), "[S]\r\nk=new\r\n");

  // Real kills: children saving a large file are killed at random moments.
  const std::string big = PathOf("big.lg");
  TempFolder::WriteFile(big, "[S]\r\n");
  for (int round = 0; round < 20; ++round) {
    TestProcess::Child child("BigFileSaver", {big});
    ASSERT_TRUE(child.Started());
    std::this_thread::sleep_for(std::chrono::milliseconds(5 + round * 3));
    child.Kill();
    child.Wait();
  }
  {
    TIniFile ini(big);
    ini.WriteString("S", "done", "1");
  }
  for (const std::string& name : FolderEntries()) EXPECT_NE(name.rfind(".big.lg.", 0), 0u) << name << " left behind";
  EXPECT_EQ(TIniFile(big).ReadString("S", "done", ""), "1");
}

#ifdef __linux__
// A save whose final rename fails (here: the file is a mount point) raises,
// keeps the old file and leaves no temporary file. Needs the right to mount;
// save_failures_test.cpp injects the same failure on every machine.
TEST_F(IniWriteTest, ASaveWhoseRenameFailsKeepsTheOldFileAndLeavesNothing) {
  const std::string oldBytes = "[S]\r\nk=old\r\n";
  const std::string path = FileWith(oldBytes);
  if (::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0) {
    GTEST_SKIP() << "cannot bind-mount here: " << std::strerror(errno);
  }
  const std::set<std::string> before = FolderEntries();
  const std::string failure = IniFailure([&] {
    TIniFile ini(path);
    ini.WriteString("S", "k", "new");
    ini.UpdateFile();
  });
  ::umount2(path.c_str(), MNT_DETACH);
  EXPECT_EQ(failure, "Unable to write to " + path + ": device or resource busy");
  EXPECT_EQ(TempFolder::ReadFile(path), oldBytes);
  EXPECT_EQ(FolderEntries(), before);
}
#endif
