// Saving a form's texts where saving cannot succeed (a read-only file or
// folder, a full disk), and two programs saving into one file at once.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "MLDesignUtil.h"
#include "exceptions.h"
#include "fixture_components.h"
#include "forms.h"
#include "inifiles.h"
#include "stringlist.h"
#include "test_files.h"
#include "processes_at_once.h"

namespace {

namespace fs = std::filesystem;

// A small memory file system mounted on a folder for one test; needs the
// right to mount (root in most containers). Unmounted when it goes.
class TmpfsMount {
 public:
  TmpfsMount(const std::string& folder, const std::string& options) : folder_(folder) {
    fs::create_directories(folder);
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0) {
      mounted_ = true;
    } else {
      error_ = std::strerror(errno);
    }
  }
  ~TmpfsMount() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  TmpfsMount(const TmpfsMount&) = delete;
  TmpfsMount& operator=(const TmpfsMount&) = delete;

  bool Mounted() const { return mounted_; }
  const std::string& Error() const { return error_; }
  bool RemountReadOnly() {
    return ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }

 private:
  std::string folder_;
  bool mounted_ = false;
  std::string error_;
};

std::string SaveFailure(const std::function<void()>& save) {
  try {
    save();
  } catch (const EIniFileException& e) {
    return e.Message();
  }
  return "(saved)";
}

class SaveBadTarget : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetName("Form1");
    gen = new TGenLangFile(form);
    gen->SetName("GenLangFile1");
    // Enough text that a save needs more room than a nearly full disk has.
    for (int i = 0; i < 40; ++i) {
      auto* control = new TFixtureControl(form);
      control->SetName("Control" + std::to_string(i));
      control->caption = std::string(4000, 'c');
    }
  }
  void TearDown() override { delete form; }

  // Saving the form into the file fails with the message and the reason,
  // and the file's bytes and its folder's entries stay as they were.
  void ExpectRefused(const std::string& path, const std::string& reason) {
    const std::string folderPath = fs::path(path).parent_path().string();
    const std::string before = TempFolder::ReadFile(path);
    const std::set<std::string> entries = EntriesOf(folderPath);
    const std::string message = "Unable to write to " + path + ": " + reason;
    EXPECT_EQ(SaveFailure([&] { gen->SaveFormLanguage(form, path); }), message);
    EXPECT_EQ(SaveFailure([&] { gen->GenLanguageFile(path); }), message);
    EXPECT_EQ(TempFolder::ReadFile(path), before);
    EXPECT_EQ(EntriesOf(folderPath), entries) << "no temporary file left behind";
  }

  const std::string oldBytes = "[General]\r\nTitle=Old\r\n[Form1]\r\nControl0.Caption=old\r\n";
  TempFolder folder;
  TForm* form = nullptr;
  TGenLangFile* gen = nullptr;
};

// Root too: a file without any write bit is read-only, as on systems where
// read-only is an attribute.
TEST_F(SaveBadTarget, FileWithoutWriteBits) {
  const std::string path = folder.WriteBytes("readonly.lg", oldBytes);
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  ExpectRefused(path, "the file is read-only");
}

TEST_F(SaveBadTarget, FolderThatCannotBeWritten) {
  const std::string sub = folder.File("sub");
  if (::geteuid() == 0) {
    // Root writes into any folder whatever its bits: only a read-only file
    // system stops it.
    TmpfsMount mount(sub, "size=1m");
    if (!mount.Mounted()) GTEST_SKIP() << "mounting a tmpfs was refused: " << mount.Error();
    folder.WriteBytes("sub/x.lg", oldBytes);
    ASSERT_TRUE(mount.RemountReadOnly());
    ExpectRefused(sub + "/x.lg", "read-only file system");
    EXPECT_EQ(SaveFailure([&] { gen->SaveFormLanguage(form, sub + "/new.lg"); }),
              "Unable to write to " + sub + "/new.lg: read-only file system");
  } else {
    fs::create_directory(sub);
    folder.WriteBytes("sub/x.lg", oldBytes);
    fs::permissions(sub, fs::perms::owner_read | fs::perms::owner_exec);
    ExpectRefused(sub + "/x.lg", "permission denied");
    fs::permissions(sub, fs::perms::owner_all);
  }
}

TEST_F(SaveBadTarget, FullDisk) {
  const std::string sub = folder.File("small");
  TmpfsMount mount(sub, "size=64k");
  if (!mount.Mounted()) GTEST_SKIP() << "mounting a tmpfs was refused: " << mount.Error();
  const std::string path = folder.WriteBytes("small/x.lg", oldBytes);
  // Fill what is left, so that not even a new header fits.
  {
    std::ofstream filler(sub + "/filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
  }
  ExpectRefused(path, "no space left on device");
  // A new file is not left behind half written either.
  const std::string fresh = sub + "/new.lg";
  EXPECT_EQ(SaveFailure([&] { gen->SaveFormLanguage(form, fresh); }),
            "Unable to write to " + fresh + ": no space left on device");
  EXPECT_FALSE(fs::exists(fresh) && TempFolder::ReadFile(fresh).find("Control39") != std::string::npos);
}

TEST_F(SaveBadTarget, NamesThatAreNoWritableFile) {
  const std::pair<std::string, std::string> cases[] = {
      {folder.File("missing/x.lg"), "no such file or folder"},
      {folder.File("."), "it is a folder"},
      {folder.Path(), "it is a folder"},
  };
  for (const auto& [path, reason] : cases) {
    SCOPED_TRACE(path);
    // Captured by name: clang 14 captures no structured binding.
    EXPECT_EQ(SaveFailure([&, &path = path] { gen->SaveFormLanguage(form, path); }),
              "Unable to write to " + path + ": " + reason);
  }
}

// ---- Two programs saving into one file ----

// A form whose components all start with the prefix; every save writes
// each caption anew with the round in it.
TForm* MakeForm(const std::string& prefix, int components) {
  auto* form = new TForm(nullptr);
  form->SetName("Form1");
  new TGenLangFile(form);
  for (int i = 0; i < components; ++i) {
    auto* control = new TFixtureControl(form);
    control->SetName(prefix + std::to_string(i));
    control->hint = prefix + " hint";
  }
  return form;
}

void SetRound(TForm* form, int round) {
  for (int i = 0; i < form->ComponentCount(); ++i) {
    if (auto* control = dynamic_cast<TFixtureControl*>(form->Components(i))) {
      control->caption = control->Name() + " round " + std::to_string(round);
    }
  }
}

TGenLangFile* GeneratorOf(TForm* form) {
  for (int i = 0; i < form->ComponentCount(); ++i) {
    if (auto* gen = dynamic_cast<TGenLangFile*>(form->Components(i))) return gen;
  }
  return nullptr;
}

TEST(ConcurrentSaves, TwoProcessesSavingFormsIntoOneFileLoseNothing) {
  TempFolder folder;
  const std::string path = folder.File("shared.lg");
  constexpr int kComponents = 30;
  constexpr int kRounds = 100;
  const std::vector<std::string> prefixes = {"Alpha", "Beta"};
  // Built before forking: a child only reads its form and writes the file.
  std::vector<TForm*> forms;
  for (const std::string& prefix : prefixes) forms.push_back(MakeForm(prefix, kComponents));

  const int failed = FailedProcessesOf(static_cast<int>(forms.size()), [&](int index) {
    TForm* form = forms[static_cast<std::size_t>(index)];
    for (int round = 1; round <= kRounds; ++round) {
      SetRound(form, round);
      GeneratorOf(form)->SaveFormLanguage(form, path);
    }
  });
  EXPECT_EQ(failed, 0) << "a saving process failed";

  const TIniFile ini(path);
  std::vector<std::string> wrong;
  for (const std::string& prefix : prefixes) {
    for (int i = 0; i < kComponents; ++i) {
      const std::string name = prefix + std::to_string(i);
      if (ini.ReadString("Form1", name + ".Caption", "") != name + " round " + std::to_string(kRounds)) {
        wrong.push_back(name + ".Caption");
      }
      if (ini.ReadString("Form1", name + ".Hint", "") != prefix + " hint") wrong.push_back(name + ".Hint");
    }
  }
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " entries lost or stale, first " << wrong.front();

  // Whole: each section once, every line ended, no entry twice.
  TStringList sections;
  ini.ReadSections(sections);
  // Which process saves first decides the order: the other one may find the
  // file its rival created to hold the lock, count it as existing and write
  // no header, and the header then follows its form section.
  const std::vector<std::string> names = sections.ToVector();
  EXPECT_EQ(std::multiset<std::string>(names.begin(), names.end()),
            (std::multiset<std::string>{"General", "Strings", "Form1"}));
  TStringList keys;
  ini.ReadSection("Form1", keys);
  const std::vector<std::string> all = keys.ToVector();
  EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());
  const std::string bytes = TempFolder::ReadFile(path);
  EXPECT_TRUE(bytes.ends_with("\r\n"));
  EXPECT_EQ(EntriesOf(folder.Path()), std::set<std::string>{"shared.lg"});
  for (TForm* form : forms) delete form;
}

}  // namespace
