// The translator mode over windows that are no widgets: a scene of items
// (Qt Quick) drawn in a QWindow. The library that draws such windows gives
// the mode its way to their elements once, when the program starts
// (setSceneElements); the mode then points, outlines, measures and shows
// texts there as it does in widget windows, and the Qt layer never depends
// on that library.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fit_measure.h"
#include "shown_text.h"

class QObject;
class QWindow;

namespace ml::translator {

class SceneElements {
 public:
  virtual ~SceneElements() = default;
  // True when the window is one of this library's scenes.
  virtual bool drawsIn(const QWindow* window) const = 0;
  // The window's section in a language file.
  virtual QString sectionName(QWindow* window) const = 0;
  // Every text of the window its name-keyed section reaches, in the
  // scene's order.
  virtual std::vector<ShownText> namedTextsOf(QWindow* window) = 0;
  // Calls visit for every text an element of the window shows (named or
  // not), by its path on the element: those that came from a translation
  // are found by what they show.
  using TextVisit = std::function<void(QObject* element, const std::string& path, const QString& shown)>;
  virtual void forEachShownText(QWindow* window, const TextVisit& visit) = 0;
  // The elements drawn at pos (the window's coordinates), the topmost and
  // deepest first, then those it lies in, out to the scene's root.
  virtual std::vector<QObject*> elementsAt(QWindow* window, QPoint pos) = 0;
  // The window as it is drawn now, for the pictures of its keys.
  virtual QImage picture(QWindow* window) = 0;
  // The element's area in global coordinates; nothing when it is not shown.
  virtual std::optional<QRect> areaOf(const QObject* element) const = 0;
  // True when the element is one of this library's (shown or not).
  virtual bool owns(const QObject* element) const = 0;
  // Whether the text has room to be measured where it is drawn.
  virtual bool measurable(const ShownText& text) const = 0;
  // The candidate in the element's font against the width it has there;
  // nothing when it fits.
  virtual std::optional<FitMeasure> cutOf(const ShownText& text, const QString& candidate) const = 0;
  // Puts the value where the text's path leads; false when it leads nowhere.
  virtual bool show(const ShownText& text, const QString& value) = 0;
};

// Given once by the library, when the program starts; the mode asks it.
void setSceneElements(std::unique_ptr<SceneElements> elements);
// Null while no library gave one.
SceneElements* sceneElements();
// The scene elements when the object is one of theirs, else null.
SceneElements* sceneElementsOf(const QObject* object);

}  // namespace ml::translator
