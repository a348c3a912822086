// Files for the Qt layer's tests: a fresh folder per test, language files
// written from text, and a window's section read back through the INI layer.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <map>
#include <ostream>
#include <string>

#include "inifiles.h"
#include "stringlist.h"
#include "test_files.h"

// Failures show texts as text, not as UTF-16 code units.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace qttest {

// The tests' scratch folder (test_files.h) with Qt's names.
class Folder {
 public:
  QString path(const QString& name) const { return QString::fromStdString(folder_.File(name.toStdString())); }
  // Writes text as the file's bytes (UTF-8) and gives its path.
  QString write(const QString& name, const QByteArray& text) const {
    return QString::fromStdString(folder_.WriteBytes(name.toStdString(), text.toStdString()));
  }

 private:
  TempFolder folder_;
};

inline QByteArray readAll(const QString& path) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  return file.readAll();
}

// The entries of one section, key to value, in the file's order of keys.
using Section = std::map<std::string, std::string>;
inline Section readSection(const QString& file, const std::string& section) {
  Section entries;
  TIniFile ini(file.toStdString());
  ini.VisitSectionValues(section, [&](std::string_view key, std::string_view value) {
    entries.emplace(std::string(key), std::string(value));
  });
  return entries;
}

}  // namespace qttest
