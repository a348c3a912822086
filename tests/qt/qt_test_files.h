// Files for the Qt layer's tests: a fresh folder per test, language files
// written from text, and a window's section read back through the INI layer.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <ostream>
#include <string>

#include "inifiles.h"
#include "stringlist.h"

// Failures show texts as text, not as UTF-16 code units.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace qttest {

class Folder {
 public:
  QString path(const QString& name) const { return dir_.filePath(name); }
  // Writes text as the file's bytes (UTF-8) and gives its path.
  QString write(const QString& name, const QByteArray& text) const {
    QFile file(path(name));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text);
    return path(name);
  }

 private:
  QTemporaryDir dir_;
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
