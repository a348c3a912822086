// The texts Qt's lupdate lists for translation in a set of files: each
// place a text occurs (a file and line) once.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace formswitch {

struct ListedText {
  QString file;  // absolute, clean path
  int line = 0;
  QString source;
};

// Runs lupdate on the files into a TS file of its own and reads it back.
// Empty with error set when lupdate cannot run or fails.
std::vector<ListedText> lupdateTexts(const QString& lupdate, const QStringList& files, QString* error);

// The messages' locations of a TS file (lupdate's files name them relative
// to the TS file).
std::vector<ListedText> readTsLocations(const QString& tsPath, QString* error);

}  // namespace formswitch
