/*
 * Steps a window write takes around its texts: writeLanguageFile checks the section name first,
 * adds the header only when the file does not exist yet, and resets its result if anything throws.
 * The header is set on the caller's TIniFile, whose later UpdateFile() saves it together with the
 * texts.
 */
#include "ml_file_header.h"

#include <QFont>
#include <QFontInfo>
#include <QLocale>

#include "LanguageFileRules.h"
#include "inifiles.h"

namespace LF = LanguageFile;

namespace ml::detail {

void writeNewFileHeader(TIniFile& ini, const QFont& font, const WriteOptions& options) {
  // Without a locale the texts are taken to be in English, the language
  // Qt's tools take source texts to be in.
  const QString localeName = options.locale.isEmpty() ? QStringLiteral("en") : options.locale;
  QString title = options.title;
  if (title.isEmpty())
    title = options.locale.isEmpty() ? QStringLiteral("English") : QLocale(localeName).nativeLanguageName();
  if (title.isEmpty()) title = localeName;  // a locale Qt does not know
  int size = options.fontSize;
  // A font sized in pixels reports pointSize() -1, so QFontInfo supplies the points of the font
  // really used: 16 pixels at 96 DPI give 12.
  if (size <= 0) size = font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
  const std::string header = LF::kHeaderSection;
  ini.WriteString(header, LF::kTitleKey, title.toStdString());
  ini.WriteString(header, LF::kLocaleKey, localeName.toStdString());
  ini.WriteString(header, LF::kFontNameKey,
                  (options.fontName.isEmpty() ? font.family() : options.fontName).toStdString());
  ini.WriteString(header, LF::kFontCharsetKey, LF::CharsetName(LF::kDefaultCharset));
  ini.WriteInteger(header, LF::kFontSizeKey, size);
}

QString sectionRefusal(const std::string& section, const QString& path) {
  const LF::SectionKind kind = LF::SectionKindOf(section);
  // Empty means accepted: the caller stores this as result.error, and ok() stays true.
  if (kind == LF::SectionKind::Window) return {};
  return QStringLiteral("a window named \"%1\" would write into %2 of %3; give it another objectName")
      .arg(QString::fromStdString(section), QString::fromLatin1(LF::RulesOf(kind).description), path);
}

void failWrite(WriteResult& result, const std::exception& error) {
  // Entries counted before the throw never reached the disk: 12 written, then a failing
  // UpdateFile(), reports 0.
  result.written = 0;
  result.skipped.clear();
  result.error = QString::fromUtf8(error.what());
}

}  // namespace ml::detail
