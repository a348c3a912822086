// Language files in the encodings older systems saved them in: UTF-16 with
// a byte-order mark, and 8-bit Windows code pages named by the header's
// FontCharset. Each fixture is made from UTF-8 text by the iconv tool, so
// the reader is judged against a converter other than its own calls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "MultiLanguages.h"
#include "exceptions.h"
#include "fixture_components.h"
#include "forms.h"
#include "inifiles.h"
#include "language_file.h"
#include "menus.h"
#include "test_files.h"

namespace {

struct LegacyCase {
  const char* label;
  const char* iconvName;  // the iconv tool's name of the encoding
  const char* byteOrderMark;
  const char* fontName;
  const char* fontCharset;
  int charset;
  const char* title;
  const char* caption;
  const char* message;
  const char* newCaption;   // written back into the file
  const char* unencodable;  // a text the encoding cannot hold ("" for none)
};

const LegacyCase kCases[] = {
    {"GBK", "GBK", "", "新宋体", "GB2312_CHARSET", 134, "简体中文", "保存语言数据", "你好，世界", "打开文件", "한국어"},
    {"Big5", "BIG5", "", "細明體", "CHINESEBIG5_CHARSET", 136, "繁體中文", "儲存語言資料", "歡迎", "開啟檔案", "简体"},
    // 表 and 能 end in byte 0x5C ("\") in Shift-JIS.
    {"ShiftJIS", "SHIFT_JIS", "", "ＭＳ ゴシック", "SHIFTJIS_CHARSET", 128, "日本語", "表示する", "機能です", "保存",
     "한국어"},
    {"Cp1252", "CP1252", "", "Arial", "ANSI_CHARSET", 0, "Français", "Größe ändern", "Grüße, Zoë", "Café", "中文"},
    // The UTF-16 rows come last (no text they cannot hold).
    {"Utf16LE", "UTF-16LE", "\xFF\xFE", "新宋体", "GB2312_CHARSET", 134, "简体中文", "保存😀", "你好", "打开", ""},
    {"Utf16BE", "UTF-16BE", "\xFE\xFF", "Arial", "ANSI_CHARSET", 0, "Ελληνικά", "Größe", "Привет", "日本", ""},
};

// The text converted by the iconv tool, with the byte-order mark put first.
std::string ByIconv(const TempFolder& folder, const std::string& utf8, const LegacyCase& c) {
  folder.WriteBytes("utf8.txt", utf8);
  const std::string command = std::string("iconv -f UTF-8 -t ") + c.iconvName + " '" + folder.File("utf8.txt") +
                              "' > '" + folder.File("converted.bin") + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return c.byteOrderMark + folder.Read("converted.bin");
}

std::string LanguageFileText(const LegacyCase& c, const std::string& caption) {
  std::string text;
  for (const std::string& line :
       {std::string("[General]"), "Title=" + std::string(c.title), "FontName=" + std::string(c.fontName),
        "FontCharset=" + std::string(c.fontCharset), std::string("FontSize=9"), std::string("[Strings]"),
        "Message=" + std::string(c.message), std::string("[Form1]"), "Button1.Caption=" + caption}) {
    text += line + "\r\n";
  }
  return text;
}

class LegacyEncoding : public ::testing::TestWithParam<LegacyCase> {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetName("Form1");
    ml = new TMultiLanguages(form);
    button = new TFixtureControl(form);
    button->SetName("Button1");
    button->caption = "Save";
    const LegacyCase& c = GetParam();
    original = ByIconv(folder, LanguageFileText(c, c.caption), c);
    folder.WriteBytes("legacy.lg", original);
  }
  void TearDown() override { delete form; }

  TempFolder folder;
  std::string original;
  TForm* form = nullptr;
  TMultiLanguages* ml = nullptr;
  TFixtureControl* button = nullptr;
};

TEST_P(LegacyEncoding, SwitchReadsHeaderFormSectionAndFreeStrings) {
  const LegacyCase& c = GetParam();
  ml->SetLanguageFile(folder.File("legacy.lg"));
  EXPECT_EQ(ml->FontName(), c.fontName);
  EXPECT_EQ(ml->Charset(), c.charset);
  EXPECT_EQ(ml->FontSize(), 9);
  EXPECT_EQ(button->caption, c.caption);
  EXPECT_EQ(ml->GetString("Message"), c.message);
}

TEST_P(LegacyEncoding, FileListMenuShowsTheTitle) {
  TMenuItem* menu = new TMenuItem(form);
  ml->SetFilePath(folder.Path());
  ml->SetMenuItem(menu);
  ASSERT_GE(menu->Count(), 1);
  EXPECT_EQ(menu->Items(0)->Caption(), GetParam().title);
}

TEST_P(LegacyEncoding, WritingBackKeepsTheEncodingByteForByte) {
  const LegacyCase& c = GetParam();
  {
    TIniFile ini = LanguageFile::Open(folder.File("legacy.lg"));
    ini.WriteString("Form1", "Button1.Caption", c.newCaption);
    ini.UpdateFile();
  }
  EXPECT_EQ(folder.Read("legacy.lg"), ByIconv(folder, LanguageFileText(c, c.newCaption), c));
  ml->SetLanguageFile(folder.File("legacy.lg"));
  EXPECT_EQ(button->caption, c.newCaption);
}

// The code page rows only: UTF-16 holds every character.
class LegacyCodePage : public LegacyEncoding {};

TEST_P(LegacyCodePage, TextTheCodePageCannotHoldIsRefusedAndTheFileKept) {
  const LegacyCase& c = GetParam();
  try {
    TIniFile ini = LanguageFile::Open(folder.File("legacy.lg"));
    ini.WriteString("Form1", "Button1.Caption", c.newCaption);
    ini.WriteString("Strings", "Message", c.unencodable);
    ini.UpdateFile();
    ADD_FAILURE() << "no exception";
  } catch (const EIniFileException& e) {
    EXPECT_NE(e.Message().find("Unable to write to " + folder.File("legacy.lg")), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find("\"Message\" of section [Strings]"), std::string::npos) << e.Message();
  }
  EXPECT_EQ(folder.Read("legacy.lg"), original);
}

const auto kCaseName = [](const auto& info) { return std::string(info.param.label); };
INSTANTIATE_TEST_SUITE_P(Fixtures, LegacyEncoding, ::testing::ValuesIn(kCases), kCaseName);
INSTANTIATE_TEST_SUITE_P(Fixtures, LegacyCodePage, ::testing::ValuesIn(kCases, kCases + 4), kCaseName);

// The UTF-16 rows only: a code unit that is no character (a lone low
// surrogate) reads as one U+FFFD, and the text after it stays in step, in
// either byte order.
class LegacyUtf16 : public LegacyEncoding {};

TEST_P(LegacyUtf16, ADamagedCharacterReadsAsOneReplacementAndTheTextAfterItStays) {
  const LegacyCase& c = GetParam();
  const std::string text = LanguageFileText(c, c.caption);
  const std::size_t cut = text.find("Message=") + 8;
  const std::string before = ByIconv(folder, text.substr(0, cut), c);
  const std::string after = ByIconv(folder, text.substr(cut), c).substr(std::strlen(c.byteOrderMark));
  const bool littleEndian = std::string(c.iconvName) == "UTF-16LE";
  const std::string loneSurrogate = littleEndian ? std::string("\x00\xDC", 2) : std::string("\xDC\x00", 2);
  const std::string path = folder.WriteBytes("damaged.lg", before + loneSurrogate + after);
  const TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("Strings", "Message", ""), "\xEF\xBF\xBD" + std::string(c.message));
  EXPECT_EQ(ini.ReadString("Form1", "Button1.Caption", ""), c.caption);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LegacyUtf16, ::testing::ValuesIn(kCases + 4, kCases + 6), kCaseName);

// Bytes that are no text of the code page read as U+FFFD; writing would
// lose them, so it is refused.
TEST(LegacyEncodingErrors, UndecodableBytesReadAsReplacementAndAreNotWrittenOver) {
  TempFolder folder;
  // 0x81 is no character of code page 1252.
  const std::string bytes = "[General]\r\nFontCharset=ANSI_CHARSET\r\n[Strings]\r\nMessage=a\x81z\xE9\r\n";
  const std::string path = folder.WriteBytes("bad.lg", bytes);
  EXPECT_EQ(LanguageFile::Open(path).ReadString("Strings", "Message", ""), "a\xEF\xBF\xBDzé");
  const auto write = [&](const std::string& key, const std::string& value) {
    TIniFile ini = LanguageFile::Open(path);
    ini.WriteString("Strings", key, value);
    ini.UpdateFile();
  };
  EXPECT_THROW(write("Message", "b"), EIniFileException);
  EXPECT_THROW(write("Other", "b"), EIniFileException);  // the bad bytes lie elsewhere
  EXPECT_NO_THROW(write("Message", "a\xEF\xBF\xBDzé"));  // what it reads already: nothing to write
  EXPECT_EQ(folder.Read("bad.lg"), bytes);
}

// A code page file is told from UTF-8 by bytes that are not UTF-8; a save
// that writes over the last of them would leave bytes that read back as
// other texts, so it is refused and the file kept.
TEST(LegacyEncodingErrors, SaveThatWouldReadBackAsUtf8IsRefused) {
  TempFolder folder;
  // GBK (code page 936, the default charset's): 你好, then 摹, which is C4 A1,
  // which UTF-8 reads as ġ.
  const std::string bytes = "[S]\r\nA=\xC4\xE3\xBA\xC3\r\nB=\xC4\xA1\r\n";
  const std::string path = folder.WriteBytes("old.lg", bytes);
  try {
    TIniFile ini = LanguageFile::Open(path);
    ini.WriteString("S", "A", "x");
    ini.UpdateFile();
    ADD_FAILURE() << "saved";
  } catch (const EIniFileException& e) {
    EXPECT_NE(e.Message().find("Unable to write to " + path + ": in CP936"), std::string::npos) << e.Message();
  }
  EXPECT_EQ(folder.Read("old.lg"), bytes);
  EXPECT_EQ(LanguageFile::Open(path).ReadString("S", "B", ""), "摹");
}

// Bytes that are ASCII only read the same as UTF-8 and in any code page: a
// save that writes over the file's last other bytes with ASCII is taken.
TEST(LegacyEncodingErrors, SaveThatLeavesOnlyAsciiIsTaken) {
  TempFolder folder;
  const std::string path = folder.WriteBytes("old.lg", "[General]\r\nFontCharset=ANSI_CHARSET\r\n[S]\r\nA=Gr\xFC\xDF" "e\r\n");
  {
    TIniFile ini(path);
    ini.WriteString("S", "A", "Hello");
    ini.UpdateFile();
  }
  EXPECT_EQ(folder.Read("old.lg"), "[General]\r\nFontCharset=ANSI_CHARSET\r\n[S]\r\nA=Hello\r\n");
}

// A UTF-8 byte-order mark declares UTF-8: bytes that are not read as U+FFFD
// rather than the whole file in a code page, where the mark's last byte and
// the "[" after it would be one character and the first section lost.
TEST(LegacyEncodingErrors, ByteOrderMarkKeepsADamagedFileUtf8) {
  TempFolder folder;
  const std::string bytes = "\xEF\xBB\xBF[S]\nk=1\n[T]\nk=\xC4\xE3\n";
  const std::string path = folder.WriteBytes("damaged.lg", bytes);
  const TIniFile read = LanguageFile::Open(path);
  EXPECT_EQ(read.ReadString("S", "k", ""), "1");
  EXPECT_EQ(read.ReadString("T", "k", ""), "\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_THROW(
      {
        TIniFile ini = LanguageFile::Open(path);
        ini.WriteString("T", "k", "x");
        ini.UpdateFile();
      },
      EIniFileException);
  EXPECT_EQ(folder.Read("damaged.lg"), bytes);
}

// The code page follows the header: a file whose FontCharset was changed is
// saved in the code page it names now.
TEST(LegacyEncodingHeader, AChangedFontCharsetSavesInTheCodePageItNames) {
  TempFolder folder;
  const std::string path =
      folder.WriteBytes("old.lg", "[General]\r\nFontCharset=ANSI_CHARSET\r\n[Strings]\r\nMessage=Gr\xFC\xDF" "e\r\n");
  {
    TIniFile ini = LanguageFile::Open(path);
    ini.WriteString("General", "FontCharset", "RUSSIAN_CHARSET");
    ini.WriteString("Strings", "Message", "Привет");
    ini.UpdateFile();
  }
  // Привет in code page 1251, as iconv gives it.
  EXPECT_EQ(folder.Read("old.lg"),
            "[General]\r\nFontCharset=RUSSIAN_CHARSET\r\n[Strings]\r\nMessage=\xCF\xF0\xE8\xE2\xE5\xF2\r\n");
  EXPECT_EQ(LanguageFile::Open(path).ReadString("Strings", "Message", ""), "Привет");
}

// A file without a header is in the code page of the default charset (936),
// and a new file is UTF-8.
TEST(LegacyEncodingErrors, HeaderlessFileIsReadAsGbkAndNewFilesAreUtf8) {
  TempFolder folder;
  const std::string path = folder.WriteBytes("old.lg", "[Strings]\r\nMessage=\xC4\xE3\xBA\xC3\r\n");
  EXPECT_EQ(LanguageFile::Open(path).ReadString("Strings", "Message", ""), "你好");
  {
    TIniFile created = LanguageFile::Open(folder.File("new.lg"));
    created.WriteString("Strings", "Message", "你好");
  }
  EXPECT_EQ(folder.Read("new.lg"), "[Strings]\r\nMessage=你好\r\n");
}

}  // namespace
