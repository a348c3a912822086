#include "key_pictures.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QWidget>
#include <map>

#include "pointing.h"

namespace ml::translator {

namespace {

// Tabs and newlines would break the index's columns.
QString oneField(QString text) {
  text.replace(QLatin1Char('\t'), QLatin1Char(' '));
  text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
  return text;
}

}  // namespace

PicturesWritten writeKeyPictures(QWidget* window, const std::vector<ShownText>& texts, const QString& folder) {
  PicturesWritten written;
  if (!window || !QDir().mkpath(folder)) {
    written.error = QStringLiteral("%1 could not be made").arg(folder);
    return written;
  }
  const QDir dir(folder);
  const QImage shot = window->grab().toImage();
  const qreal scale = shot.devicePixelRatio();
  QString index = QStringLiteral("key\tsection\tpicture\ttext\n");
  std::map<QString, QString> pictureOfKey;  // a key shown twice gets one picture
  for (const ShownText& text : texts) {
    const QString key = keyLabel(text);
    if (pictureOfKey.count(key)) continue;
    QRect area;
    QString picture;
    QWidget* shown = widgetShowing(text.object, text.listIndex, &area);
    if (shown && shown->window() == window && !area.isEmpty()) {
      QImage marked = shot;
      QPainter painter(&marked);
      painter.setPen(QPen(QColor(220, 0, 0), 3 / scale));
      painter.drawRect(QRect(window->mapFromGlobal(area.topLeft()), area.size()).adjusted(-2, -2, 1, 1));
      painter.end();
      picture = QStringLiteral("%1.png").arg(++written.pictures, 3, 10, QLatin1Char('0'));
      if (!marked.save(dir.filePath(picture))) {
        written.error = QStringLiteral("%1 could not be written").arg(dir.filePath(picture));
        return written;
      }
    }
    pictureOfKey[key] = picture;
    index += QStringList{oneField(key), QString::fromStdString(text.section), picture, oneField(text.shown)}.join('\t') +
             QLatin1Char('\n');
  }
  written.index = dir.filePath(QStringLiteral("index.tsv"));
  QSaveFile file(written.index);
  if (!file.open(QIODevice::WriteOnly) || file.write(index.toUtf8()) < 0 || !file.commit()) {
    written.error = QStringLiteral("%1 could not be written").arg(written.index);
  }
  return written;
}

}  // namespace ml::translator
