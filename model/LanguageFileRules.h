// The language-file model in one include: the kinds of section
// (section_kinds.h), the header (language_header.h), the key grammar
// (language_keys.h), the escapes of values (text_escapes.h), reading and
// writing texts (language_file.h), plural texts (plural_texts.h), the
// source text of a unit (unit_source_text.h), texts' states and comments
// (unit_states.h); and here the names a folder's language files and the
// file menu go by.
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
#include "unit_source_text.h"
#include "unit_states.h"

namespace LanguageFile {

// The file name pattern of language files in a folder.
inline constexpr const char* kFileMask = "*.lg";

// Optional free string: the caption of the file list menu's entry that
// opens a file dialog.
inline constexpr const char* kSelectLanguageFileKey = "SelectLanguageFile";
inline constexpr const char* kDefaultSelectLanguageFile = "选择语言文件";

}  // namespace LanguageFile
