// The header a new language file starts with: the language it is in, by
// name and locale, and a font. Shared by the window writer and the capture
// of tr() texts.
#pragma once

#include <exception>
#include <string>

#include "ml_languagefile.h"

class QFont;
class TIniFile;

namespace ml::detail {

// Title and Locale from the options ("English" and "en" when neither is
// given; a locale's own language name when only it is), FontName and
// FontSize from the options or the font, FontCharset=DEFAULT_CHARSET. The
// components' stand-ins (a title in Chinese, a line asking for the
// program's own strings) are no part of it: a file that names no language
// of its own would claim to be in another one.
void writeNewFileHeader(TIniFile& ini, const QFont& font, const WriteOptions& options);

// Why a window of that section name cannot be written into the file at
// path (a name that is another kind of section: "General", "Strings",
// "Context:...", "Ids"); empty when it can.
QString sectionRefusal(const std::string& section, const QString& path);

// A write that threw (the file could not be read or saved): nothing was
// written, and the error says why.
void failWrite(WriteResult& result, const std::exception& error);

}  // namespace ml::detail
