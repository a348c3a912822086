/*
 * Runs lupdate on a set of files and flattens the TS file it writes into one entry per location,
 * so a text found in three places gives three entries. lupdateTexts has the TS file made in a
 * temporary folder and passes it to readTsLocations, which reads it before the folder goes. Both
 * set error on failure but never clear it, so the caller passes it in empty.
 */
#include "lupdate_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace formswitch {

std::vector<ListedText> readTsLocations(const QString& tsPath, QString* error) {
  std::vector<ListedText> texts;
  QFile file(tsPath);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = tsPath + ": " + file.errorString();
    return texts;
  }
  const QDir base = QFileInfo(tsPath).absoluteDir();
  QXmlStreamReader xml(&file);
  std::vector<ListedText> message;  // the current message's locations
  QString lastFile;                 // a location without a file name is in the one before
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"message") {
      message.clear();
    } else if (xml.isStartElement() && xml.name() == u"location") {
      const QString name = xml.attributes().value("filename").toString();
      if (!name.isEmpty()) lastFile = QDir::cleanPath(base.absoluteFilePath(name));
      message.push_back({lastFile, xml.attributes().value("line").toInt(), QString()});
    } else if (xml.isStartElement() && xml.name() == u"source") {
      const QString source = xml.readElementText();
      // Relies on a message's locations standing before its source: they are collected by now and
      // only lack the text.
      for (ListedText& text : message) text.source = source;
    } else if (xml.isEndElement() && xml.name() == u"message") {
      texts.insert(texts.end(), message.begin(), message.end());
    }
  }
  if (xml.hasError()) *error = tsPath + ": " + xml.errorString();
  return texts;
}

std::vector<ListedText> lupdateTexts(const QString& lupdate, const QStringList& files, QString* error) {
  const QTemporaryDir folder;
  const QString ts = folder.filePath("texts.ts");
  QProcess run;
  run.start(lupdate, QStringList{"-silent", "-locations", "absolute"} + files + QStringList{"-ts", ts});
  if (!run.waitForFinished(300000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
    *error = lupdate + ": " +
             (run.error() == QProcess::FailedToStart ? run.errorString()
                                                     : QString::fromLocal8Bit(run.readAllStandardError()));
    return {};
  }
  return readTsLocations(ts, error);
}

}  // namespace formswitch
