// Bad input to the language component: garbage and odd bytes in language
// files and their names, index texts that are no plain number, very long
// paths and lines, and files that name language files.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "MultiLanguages.h"
#include "exceptions.h"
#include "fixture_components.h"
#include "forms.h"
#include "menus.h"
#include "test_files.h"

namespace {

using namespace std::string_literals;

class BadInput : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetName("Form1");
    ml = new TMultiLanguages(form);
    ml->SetName("MultiLanguages1");
    button = new TFixtureControl(form);
    button->SetName("Button1");
    button->caption = "Save";
    button->hint = "old hint";
    button->items.SetText("Item0\nItem1\nItem2\n");
    button->panels.Add()->text = "Panel0";
    button->panels.Add()->text = "Panel1";
  }
  void TearDown() override { delete form; }

  // Loads the bytes as a language file and applies it.
  void Apply(const std::string& bytes, const std::string& name = "bad.lg") {
    ml->SetLanguageFile(folder.WriteBytes(name, bytes));
    ml->Refresh(form);
  }

  TempFolder folder;
  TForm* form = nullptr;
  TMultiLanguages* ml = nullptr;
  TFixtureControl* button = nullptr;
};

std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
  return bytes;
}

TEST_F(BadInput, OddBytesInLanguageFilesReadAsTheyAre) {
  const std::string megabyte(1 << 20, 'x');
  const struct {
    const char* what;
    std::string file;
    std::string caption;  // Button1's caption afterwards ("Save": untouched)
  } cases[] = {
      {"binary garbage", RandomBytes(64 << 10, 1), "Save"},
      {"garbage, then the form's section", RandomBytes(4096, 2) + "\r\n[Form1]\r\nButton1.Caption=ok\r\n", "ok"},
      {"NUL bytes in a value", "[Form1]\r\nButton1.Caption=a\0b\0\r\n"s, "a\0b\0"s},
      {"NUL byte in a key", "[Form1]\r\nButton1\0.Caption=x\r\nButton1.Hint=h\r\n"s, "Save"},
      {"NUL byte in the section name", "[Form1\0]\r\nButton1.Caption=x\r\n"s, "Save"},
      // Not UTF-8: read in code page 936 (the default charset's), bytes that
      // are no character there as U+FFFD.
      {"invalid UTF-8 in a value", "[Form1]\r\nButton1.Caption=\xff\xfe\xc3(\xed\xa0\x80\r\n",
       "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD(頎€"},
      {"invalid UTF-8 in a key, a good key after it", "[Form1]\r\nButton1.Caption\xff=x\r\nbutton1.caption=after\r\n",
       "after"},
      {"invalid UTF-8 in the section name", "[Form1\xc0\xaf]\r\nButton1.Caption=x\r\n", "Save"},
      {"a 1 MB value", "[Form1]\r\nButton1.Caption=" + megabyte + "\r\n", megabyte},
      {"a 1 MB line without '='", "[Form1]\r\n" + megabyte + "\r\nButton1.Caption=ok", "ok"},
      {"a 1 MB section name", "[" + megabyte + "]\r\nButton1.Caption=x\r\n", "Save"},
      {"only a byte order mark", "\xEF\xBB\xBF", "Save"},
      {"lone CR line ends, no last line end", "[Form1]\rButton1.Caption=cr\r\rButton1.Hint=h", "cr"},
      {"header without ']'", "[Form1\r\nButton1.Caption=open\r\n", "open"},
      {"entry before any section", "Button1.Caption=x\r\n[Form1]\r\n", "Save"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    button->caption = "Save";
    Apply(c.file);
    EXPECT_EQ(button->caption, c.caption);
  }
}

TEST_F(BadInput, LanguageFileNamesAreBytes) {
  const struct {
    const char* what;
    std::string name;
  } cases[] = {
      {"invalid UTF-8", "\xff\xfe.lg"},
      {"a lone continuation byte and blanks", " \x80 x .lg"},
      {"Chinese", "简体中文.lg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    // The texts name the case: a file's bytes that are not UTF-8 are read
    // in a code page (legacy_encoding_test.cpp), its name's bytes are not.
    const std::string what = c.what;
    const std::string path =
        folder.WriteBytes(c.name, "[General]\r\nTitle=T " + what + "\r\n[Form1]\r\nButton1.Caption=from " + what);
    ml->SetLanguageFile(path);
    EXPECT_EQ(button->caption, "from " + what);

    // Listed in the file menu under its title, and a click loads it again.
    button->caption = "Save";
    auto* menu = new TMenuItem(form);
    ml->SetFilePath(folder.Path());
    ml->SetMenuItem(menu);
    ASSERT_EQ(menu->Count(), 1);
    EXPECT_EQ(menu->Items(0)->Caption(), "T " + what);
    EXPECT_EQ(menu->Items(0)->Hint(), c.name);
    ml->SetLanguageFile("");
    menu->Items(0)->Click();
    EXPECT_EQ(button->caption, "from " + what);
    std::filesystem::remove(path);
  }
}

TEST_F(BadInput, NameWithANulByteNamesNoFile) {
  // Cut at the NUL, the name would reach another file.
  const std::string real = folder.Write("real.lg", {"[Form1]", "Button1.Caption=wrong file"});
  ml->SetLanguageFile(real + "\0.other"s);
  ml->Refresh(form);
  EXPECT_EQ(button->caption, "Save");
  EXPECT_EQ(ml->GetString("x"), "");
}

// Plain decimal digits with an optional leading '-' are a number; anything
// else (signs, blanks, hexadecimal, out of the 32-bit range) is no index.
TEST_F(BadInput, IndexTextsThatAreNoPlainNumber) {
  enum Outcome { Nothing, Line1, Line0, RangeError };
  const struct {
    const char* index;
    Outcome outcome;
  } cases[] = {
      {"99999999999999999999", Nothing}, {"2147483648", Nothing}, {"-2147483649", Nothing},
      {"+1", Nothing},                   {" 1", Nothing},         {"1 ", Nothing},
      {"0x1", Nothing},                  {"$1", Nothing},         {"1.0", Nothing},
      {"1e0", Nothing},                  {"", Nothing},           {"-1", Nothing},
      {"-", Nothing},                    {"3", Nothing},          {"１", Nothing},  // a full-width digit
      {"01", Line1},                     {"1", Line1},            {"-0", Line0},
      {"-2", RangeError},                {"-2147483648", RangeError},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("index \"") + c.index + "\"");
    TearDown();
    SetUp();
    const std::string listPath = std::string("Items.Strings[") + c.index + "]";
    const std::string itemPath = std::string("Panels.Panels[") + c.index + "].Text";
    if (c.outcome == RangeError) {
      EXPECT_THROW(ml->SetObjectProp(button, listPath, "new"), EStringListError);
      EXPECT_THROW(ml->SetObjectProp(button, itemPath, "new"), EListError);
    } else {
      ml->SetObjectProp(button, listPath, "new");
      ml->SetObjectProp(button, itemPath, "new");
    }
    EXPECT_EQ(button->items.Strings(0), c.outcome == Line0 ? "new" : "Item0");
    EXPECT_EQ(button->items.Strings(1), c.outcome == Line1 ? "new" : "Item1");
    EXPECT_EQ(button->items.Strings(2), "Item2");
    EXPECT_EQ(button->panels.Items(0)->text, c.outcome == Line0 ? "new" : "Panel0");
    EXPECT_EQ(button->panels.Items(1)->text, c.outcome == Line1 ? "new" : "Panel1");
  }
}

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  out.reserve(piece.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

TEST_F(BadInput, VeryLongPathsNeitherRecurseNorCrawl) {
  button->next = button;  // a walk through Next can go on as long as the path
  ml->SetObjectProp(button, Repeat("EditLabel.", 10000) + "Caption", "x");
  EXPECT_EQ(button->editLabel.caption, "");
  EXPECT_EQ(button->caption, "Save");
  ml->SetObjectProp(button, Repeat("Next.", 10000) + "Caption", "far");
  EXPECT_EQ(button->caption, "far");
  ml->SetObjectProp(button, "Items.Strings[" + std::string(10000, '1') + "]", "x");
  EXPECT_EQ(button->items.Strings(1), "Item1");
  ml->SetObjectProp(button, Repeat(".", 10000), "x");

  // From a language file: a 1 MB key of 200,000 segments. A walk that
  // copied the rest of the path at each step took minutes here, past the
  // test's time limit.
  Apply("[Form1]\r\nButton1." + Repeat("Next.", 200000) + "Hint=very far\r\n");
  EXPECT_EQ(button->hint, "very far");
}

// ---- Files that name language files ----

TEST_F(BadInput, AnErrorInsideARefreshLeavesLaterRefreshesWorking) {
  button->sortedItems.SetText("a\nb\n");
  button->sortedItems.SetSorted(true);
  const std::string other = folder.Write("other.lg", {"[Form1]", "Button1.Caption=from other"});
  const std::string failing = folder.Write(
      "failing.lg", {"[Form1]", "MultiLanguages1.LanguageFile=" + other, "Button1.SortedItems.Strings[0]=z"});
  EXPECT_THROW(ml->SetLanguageFile(failing), EStringListError);
  EXPECT_EQ(ml->LanguageFile(), other);  // stored, not followed, during the refresh
  // The failed refresh is over: a new name is followed at once again.
  ml->SetLanguageFile(failing + ".absent");
  ml->SetLanguageFile(other);
  EXPECT_EQ(button->caption, "from other");
}

TEST_F(BadInput, TwoComponentsWhoseFilesNameEachOther) {
  auto* second = new TMultiLanguages(form);
  second->SetName("MultiLanguages2");
  const std::string a = folder.File("a.lg"), b = folder.File("b.lg");
  folder.Write("a.lg", {"[Form1]", "MultiLanguages2.LanguageFile=" + b, "MultiLanguages1.LanguageFile=" + b,
                        "Button1.Caption=from a"});
  folder.Write("b.lg", {"[Form1]", "MultiLanguages1.LanguageFile=" + a, "MultiLanguages2.LanguageFile=" + a,
                        "Button1.Hint=from b"});
  ml->SetLanguageFile(a);
  // The second component followed b once; each stored what it met during
  // its own refresh, and nothing went round again.
  EXPECT_EQ(button->caption, "from a");
  EXPECT_EQ(button->hint, "from b");
  EXPECT_EQ(ml->LanguageFile(), b);
  EXPECT_EQ(second->LanguageFile(), a);
}

}  // namespace
