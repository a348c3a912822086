// The header of a language file, section [General]: its keys, the values
// that stand in for absent ones, and what a value of each may be.
//
//   Title        the language's name in menus ("Deutsch"); free text
//   FontName     the font face that suits the language
//   FontCharset  a charset name (GB2312_CHARSET) or number 0..255; it also
//                names the code page of a file that is not UTF-8
//   FontSize     a whole number of points, 1..200; a negative one is a
//                height without internal leading, as the form library's
//                fonts take it
//   Locale       optional: the language as a locale (de, zh_CN, ar)
//   Escapes      optional: 1 when the file's values use escapes
//                (text_escapes.h), 0 or absent when they are taken as
//                they stand
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "section_kinds.h"

using TFontCharset = std::uint8_t;
class TIniFile;

namespace LanguageFile {

inline constexpr const char* kTitleKey = "Title";
inline constexpr const char* kFontNameKey = "FontName";
inline constexpr const char* kFontCharsetKey = "FontCharset";
inline constexpr const char* kFontSizeKey = "FontSize";
inline constexpr const char* kLocaleKey = "Locale";
inline constexpr const char* kEscapesKey = "Escapes";

struct HeaderKeyRules {
  const char* name;
  // Carried with the texts to translators' tools and back: the file's own
  // way of storing its values is not.
  bool travels;
};
// In the order a writer writes them.
inline constexpr HeaderKeyRules kHeaderKeys[] = {
    {kTitleKey, true},  {kFontNameKey, true}, {kFontCharsetKey, true},
    {kFontSizeKey, true}, {kLocaleKey, true},   {kEscapesKey, false},
};
const HeaderKeyRules* HeaderKeyNamed(std::string_view key);  // A-Z case ignored

// Stand-ins for absent header keys.
inline constexpr const char* kDefaultTitle = "未知语言";
inline constexpr const char* kDefaultFontName = "新宋体";
inline constexpr const char* kDefaultFontCharset = "GB2312_CHARSET";
inline constexpr const char* kDefaultFontSize = "10";
inline constexpr int kFallbackFontSize = 10;
inline constexpr TFontCharset kDefaultCharset = 1;  // DEFAULT_CHARSET

// Sizes outside this range come from a damaged or hostile file: a window
// drawn in 100,000-point glyphs is of no use to anyone, so no library
// applies one.
inline constexpr int kMinFontSize = 1;
inline constexpr int kMaxFontSize = 200;
bool IsUsableFontSize(int size);

// What is wrong with a header entry, as a finding for lgtool check.
struct HeaderFinding {
  bool warning = false;  // an error otherwise
  std::string message;
};
std::optional<HeaderFinding> HeaderEntryProblem(std::string_view key, std::string_view value);

// Why the text is no locale name such as de, zh_CN or sr_Latn_RS; empty
// when it is one.
std::string LocaleNameProblem(std::string_view text);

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

// ---- FontCharset values (the charset table: charsets.h) ----------------------

// The charset name table: slot k holds the decimal text of k, except for the
// 19 charsets that have a name (GB2312_CHARSET for 134, ...).
std::string CharsetName(TFontCharset charset);
// The number of the first slot whose text equals the name (A-Z case
// ignored); 1 (DEFAULT_CHARSET) when none does. So "134" gives 1, because
// slot 134 holds a name, while "100" gives 100.
TFontCharset CharsetFromName(std::string_view name);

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
