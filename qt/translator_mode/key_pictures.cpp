/*
 * Takes one picture of a window or scene and, for each distinct key whose text has a place on it,
 * saves a copy with that place outlined, then lists the keys in an index. Both public functions
 * feed the same writer; they differ in how they get the picture and look up a text's area. Areas
 * are in global coordinates until the writer shifts them by the window's origin. The first failure
 * ends the work with the error set, and pictures already saved stay in the folder.
 */
#include "key_pictures.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <optional>
#include <map>

#include "pointing.h"
#include "scene_elements.h"

namespace ml::translator {

namespace {

// Tabs and newlines would break the index's columns.
QString oneField(QString text) {
  text.replace(QLatin1Char('\t'), QLatin1Char(' '));
  text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
  return text;
}

// The window's picture (its top left at origin on the screen), each text's
// area outlined on it where areaOf gives one.
PicturesWritten writePictures(const QImage& shot, QPoint origin, const std::vector<ShownText>& texts,
                              const QString& folder, const std::function<std::optional<QRect>(const ShownText&)>& areaOf) {
  PicturesWritten written;
  if (shot.isNull() || !QDir().mkpath(folder)) {
    written.error = QStringLiteral("%1 could not be made").arg(folder);
    return written;
  }
  const QDir dir(folder);
  const qreal scale = shot.devicePixelRatio();
  QString index = QStringLiteral("key\tsection\tpicture\ttext\n");
  std::map<QString, QString> pictureOfKey;  // a key shown twice gets one picture
  for (const ShownText& text : texts) {
    const QString key = keyLabel(text);
    // Keys without a picture are stored too, so a repeated key is skipped either way and the index
    // has one row per key.
    if (pictureOfKey.count(key)) continue;
    QString picture;
    const std::optional<QRect> area = areaOf(text);
    if (area && !area->isEmpty()) {
      // Painting detaches this copy from the shared image, so one key's outline does not show up
      // in the next key's picture.
      QImage marked = shot;
      QPainter painter(&marked);
      painter.setPen(QPen(QColor(220, 0, 0), 3 / scale));
      // A 50 by 20 area at (10, 10) in the window is framed from (8, 8) to (61, 31), around the
      // text.
      painter.drawRect(area->translated(-origin).adjusted(-2, -2, 1, 1));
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
  // Written last, so it names only pictures that were saved; an earlier index stays in place
  // unless the commit succeeds.
  QSaveFile file(written.index);
  if (!file.open(QIODevice::WriteOnly) || file.write(index.toUtf8()) < 0 || !file.commit()) {
    written.error = QStringLiteral("%1 could not be written").arg(written.index);
  }
  return written;
}

}  // namespace

PicturesWritten writeKeyPictures(QWidget* window, const std::vector<ShownText>& texts, const QString& folder) {
  if (!window) return {0, {}, QStringLiteral("%1 could not be made").arg(folder)};
  return writePictures(window->grab().toImage(), window->mapToGlobal(QPoint()), texts, folder,
                       [window](const ShownText& text) -> std::optional<QRect> {
                         QRect area;
                         QWidget* shown = widgetShowing(text.object, text.listIndex, &area);
                         // An open menu is a window of its own and is not in this grab, so its
                         // texts get no area.
                         if (shown && shown->window() == window) return area;
                         return std::nullopt;
                       });
}

PicturesWritten writeKeyPictures(QWindow* scene, const std::vector<ShownText>& texts, const QString& folder) {
  SceneElements* elements = sceneElements();
  if (!scene || !elements || !elements->drawsIn(scene)) return {0, {}, QStringLiteral("%1 could not be made").arg(folder)};
  return writePictures(elements->picture(scene), scene->mapToGlobal(QPoint()), texts, folder,
                       [elements](const ShownText& text) { return elements->areaOf(text.object); });
}

}  // namespace ml::translator
