// Saves a PNG picture of what the current display shows. The demo scripts
// use it to show what a window looks like on a machine without a display,
// where the program runs under a virtual one. The empty screen around the
// windows is cut off: when the four corners share one colour, that colour
// is the screen's background and the picture keeps only the rectangle of
// other pixels.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <algorithm>
#include <cstdio>

namespace {
QRect ContentRect(const QImage& image) {
  const QRect all = image.rect();
  const QRgb background = image.pixel(0, 0);
  if (image.pixel(all.right(), 0) != background || image.pixel(0, all.bottom()) != background ||
      image.pixel(all.right(), all.bottom()) != background)
    return all;
  int left = all.right() + 1, right = -1, top = all.bottom() + 1, bottom = -1;
  for (int y = 0; y <= all.bottom(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x <= all.right(); ++x) {
      if (line[x] == background) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return all;  // nothing but background: keep the whole screen
  return QRect(QPoint(left, top), QPoint(right, bottom));
}
}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: grabscreen FILE.png\n");
    return 2;
  }
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 1;
  const QImage image = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
  return image.copy(ContentRect(image)).save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
