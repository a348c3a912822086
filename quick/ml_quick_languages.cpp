/*
 * Lists the language files of one folder, each with its title and path, and hands a chosen file to
 * the switcher. The current file is not stored but asked of the switcher each time. Without a
 * switcher the list still fills, while current() is empty and choose() fails.
 */
#include <QDir>
#include <QFileInfo>

#include "LanguageFileRules.h"
#include "inifiles.h"
#include "ml_languageswitcher.h"
#include "ml_local_path.h"
#include "ml_quick.h"

namespace LF = LanguageFile;

namespace ml::quick {

LanguageChoice::LanguageChoice(LanguageSwitcher* switcher, const QString& folder, QObject* parent)
    : QObject(parent), switcher_(switcher), folder_(folder) {
  refresh();
  if (switcher_) connect(switcher_, &LanguageSwitcher::languageChanged, this, &LanguageChoice::currentChanged);
}

// Absolute, like the "file" entries of the list, so that the two can be compared.
QString LanguageChoice::current() const {
  return switcher_ && !switcher_->languageFile().isEmpty() ? QFileInfo(switcher_->languageFile()).absoluteFilePath()
                                                           : QString();
}

bool LanguageChoice::choose(const QString& file) { return switcher_ && switcher_->setLanguageFile(file); }

void LanguageChoice::refresh() {
  QVariantList files;
  const QFileInfoList found =
      QDir(folder_).entryInfoList({QString::fromLatin1(LF::kFileMask)}, QDir::Files | QDir::Readable, QDir::Name);
  for (const QFileInfo& info : found) {
    const TIniFile file = LF::Open(localPath(info.absoluteFilePath()));
    const QString title =
        QString::fromStdString(LF::ReadText(file, LF::kHeaderSection, LF::kTitleKey, LF::kDefaultTitle));
    files.append(QVariantMap{{QStringLiteral("title"), title}, {QStringLiteral("file"), info.absoluteFilePath()}});
  }
  if (files != files_) {
    // Stored before the signal, so a handler that reads the list gets the new one.
    files_ = files;
    emit filesChanged();
  }
}

}  // namespace ml::quick
