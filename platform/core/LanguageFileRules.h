// What the reader and the writer of language files agree on: section and
// key names, the values that stand in for absent keys, and the charset name
// table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using TFontCharset = std::uint8_t;
class TIniFile;

namespace LanguageFile {

inline constexpr const char* kHeaderSection = "General";
inline constexpr const char* kStringsSection = "Strings";

inline constexpr const char* kTitleKey = "Title";
inline constexpr const char* kFontNameKey = "FontName";
inline constexpr const char* kFontCharsetKey = "FontCharset";
inline constexpr const char* kFontSizeKey = "FontSize";
// Optional: the locale of the language ("zh_CN", "de"), for the texts the
// widget toolkit draws itself (dialog buttons, edit context menus).
inline constexpr const char* kLocaleKey = "Locale";

// Optional free string: the caption of the file list menu's entry that
// opens a file dialog.
inline constexpr const char* kSelectLanguageFileKey = "SelectLanguageFile";
inline constexpr const char* kDefaultSelectLanguageFile = "选择语言文件";

// Stand-ins for absent header keys.
inline constexpr const char* kDefaultTitle = "未知语言";
inline constexpr const char* kDefaultFontName = "新宋体";
inline constexpr const char* kDefaultFontCharset = "GB2312_CHARSET";
inline constexpr const char* kDefaultFontSize = "10";
inline constexpr int kFallbackFontSize = 10;

// The one free string a new file gets: tells the translator to add the
// application's own strings to this section.
inline constexpr const char* kPlaceholderKey = "string";
inline constexpr const char* kPlaceholderText = "在这一段你加入自己的字串";

inline constexpr TFontCharset kDefaultCharset = 1;  // DEFAULT_CHARSET

// The charset name table: slot k holds the decimal text of k, except for the
// 19 charsets that have a name (GB2312_CHARSET for 134, ...).
std::string CharsetName(TFontCharset charset);
// The number of the first slot whose text equals the name (A-Z case
// ignored); 1 (DEFAULT_CHARSET) when none does. So "134" gives 1, because
// slot 134 holds a name, while "100" gives 100.
TFontCharset CharsetFromName(std::string_view name);

// A language key names an object, then after the first "." a path to one
// of its texts ("Button1.Caption", "ComboBox1.Items.Strings[2]").
struct KeyParts {
  std::string_view name;
  std::string_view path;
};
// The key split at its first "."; nothing when it holds no ".".
std::optional<KeyParts> SplitKey(std::string_view key);

// The number a path step gives in brackets: the text between the first "["
// (or the start, when there is none) and the first "]", read as a whole
// number. -1 when there is no "]" after the "[" or the text is no number
// (a number too large for an int is none either).
int BracketIndex(std::string_view text);

// The header's font values, each absent or unreadable one replaced by its
// stand-in.
struct HeaderFont {
  std::string name;
  int size = kFallbackFontSize;
  TFontCharset charset = kDefaultCharset;
};
HeaderFont ReadHeaderFont(const TIniFile& ini);

// What a new file's header says.
struct Header {
  std::string title;
  std::string fontName;
  TFontCharset charset = kDefaultCharset;
  int fontSize = kFallbackFontSize;
};
// Writes the header's four keys and the placeholder free string, in this
// order, replacing these keys where the file has them already.
void WriteHeader(TIniFile& ini, const Header& header);

// The Windows code page that 8-bit texts of the charset are in, by iconv's
// name ("CP936" for GB2312_CHARSET); "CP1252" for charsets without one of
// their own. A language file that is not UTF-8 is read in the code page
// its FontCharset names.
const char* CodePageOf(TFontCharset charset);

// The locale a file's language stands for: the header's Locale when it is
// given (not empty), else the one the charset names ("zh_CN" for
// GB2312_CHARSET, "ru" for RUSSIAN_CHARSET, ...). Empty when neither says:
// ANSI, DEFAULT and charsets shared by several languages (EASTEUROPE,
// BALTIC) name no language.
std::string LanguageLocale(std::string_view localeKey, TFontCharset charset);

}  // namespace LanguageFile
