// The language-file model in one include: the kinds of section
// (section_kinds.h), the header (language_header.h), the key grammar
// (language_keys.h), the escapes of values (text_escapes.h), reading and
// writing texts (language_file.h), plural texts (plural_texts.h); and here
// the charset name table and what a charset tells of a file's code page
// and language.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "language_file.h"
#include "language_header.h"
#include "language_keys.h"
#include "plural_texts.h"
#include "section_kinds.h"
#include "text_escapes.h"

namespace LanguageFile {

// The file name pattern of language files in a folder.
inline constexpr const char* kFileMask = "*.lg";

// Optional free string: the caption of the file list menu's entry that
// opens a file dialog.
inline constexpr const char* kSelectLanguageFileKey = "SelectLanguageFile";
inline constexpr const char* kDefaultSelectLanguageFile = "选择语言文件";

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
