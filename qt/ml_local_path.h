// A Qt file name as the file layer takes it: the bytes the system names the
// file with (UTF-8 on Linux, as QFile encodes it).
#pragma once

#include <QFile>
#include <QString>
#include <string>

namespace ml {

inline std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace ml
