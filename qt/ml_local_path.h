// A Qt file name as the file layer takes it, and back: the file layer's
// paths are UTF-8 on every system (it speaks the system's own encoding
// itself), so the conversion is UTF-8 here too. Not QFile::encodeName,
// which is the ANSI code page on Windows.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ml {

inline std::string localPath(const QString& path) { return path.toStdString(); }

inline QString qtPath(std::string_view path) {
  return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

}  // namespace ml
