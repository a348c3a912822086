// The header a new language file starts with: the language it is in, by
// name and locale, and a font, and what else the writers share (the Widgets
// and Qt Quick window writers, the capture of tr() texts).
#pragma once

#include <QObject>
#include <QString>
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

// Lists an object no key reaches in result.skipped when it shows text, with
// the first of its texts to know it by; forEachText(object, visit) calls
// visit(path, text) for each text the writer's rules name on it.
template <typename ForEachText>
void listSkipped(WriteResult& result, QObject* object, const QString& name, SkippedObject::Reason reason,
                 const ForEachText& forEachText) {
  QString shown;
  forEachText(object, [&](const std::string&, const QString& text) {
    if (shown.isEmpty()) shown = text;
  });
  if (!shown.isEmpty()) result.skipped.append({reason, name, QString::fromLatin1(object->metaObject()->className()), shown});
}

}  // namespace ml::detail
