// The Qt layer hands the file layer UTF-8 paths on every system, whatever
// the system's own code page (the file layer converts at the system).
#include <gtest/gtest.h>

#include <QString>

#include "ml_local_path.h"

namespace {

TEST(LocalPath, IsUtf8BothWays) {
  const char* utf8 = "数据/简体中文 Über.lg";
  const QString name = QString::fromUtf8(utf8);
  EXPECT_EQ(ml::localPath(name), utf8);
  EXPECT_EQ(ml::qtPath(ml::localPath(name)), name);
  EXPECT_EQ(ml::qtPath(""), QString());
}

}  // namespace
