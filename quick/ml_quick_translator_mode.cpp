// The translator mode over Qt Quick windows: the mode (qt/translator_mode)
// meets a QQuickWindow as a scene of items, and this library tells it what
// is drawn where, in which font and width, and puts texts in. Given to the
// mode when the program starts, by this library alone being linked.
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>

#include "LanguageFileRules.h"
#include "ml_quick.h"
#include "ml_quick_items.h"
#include "ml_quick_texts.h"
#include "scene_elements.h"

namespace LF = LanguageFile;

namespace ml::quick {

namespace {

using translator::FitMeasure;
using translator::ShownText;

// The item a popup (Dialog, Menu) draws itself in: a child item of it.
QQuickItem* popupItemOf(const QObject* popup) {
  if (!popup->inherits("QQuickPopup")) return nullptr;
  for (QObject* child : popup->children()) {
    if (child->inherits("QQuickPopupItem")) return static_cast<QQuickItem*>(child);
  }
  return nullptr;
}

QQuickItem* itemOf(const QObject* element) {
  if (auto* item = qobject_cast<QQuickItem*>(const_cast<QObject*>(element))) return item;
  return element ? popupItemOf(element) : nullptr;
}

// Items drawn over the others first: by z, the later sibling over the earlier.
QList<QQuickItem*> topmostFirst(const QQuickItem* item) {
  QList<QQuickItem*> children = item->childItems();
  std::stable_sort(children.begin(), children.end(),
                   [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
  std::reverse(children.begin(), children.end());
  return children;
}

// The deepest shown item at the scene point, then the items it lies in
// (each after it, out to the root). Children may lie outside their parent
// unless it clips them.
bool deepestAt(QQuickItem* item, QPointF scenePoint, std::vector<QObject*>& chain) {
  if (!item->isVisible() || item->opacity() <= 0.0) return false;
  const bool inside = item->contains(item->mapFromScene(scenePoint));
  if (item->clip() && !inside) return false;
  bool found = false;
  for (QQuickItem* child : topmostFirst(item)) {
    if ((found = deepestAt(child, scenePoint, chain))) break;
  }
  if (!found && !inside) return false;
  chain.push_back(item);
  // The item a popup draws itself in leads to the popup, whose texts it shows.
  if (QObject* owner = item->parent(); owner && owner->inherits("QQuickPopup")) chain.push_back(owner);
  return true;
}

// Lays out the item's parents (root first) as the next frame would: a
// layout gives its items their new sizes only then.
void settleLayouts(QQuickItem* item) {
  std::vector<QQuickItem*> parents;
  for (QQuickItem* parent = item; parent; parent = parent->parentItem()) parents.push_back(parent);
  for (auto parent = parents.rbegin(); parent != parents.rend(); ++parent) (*parent)->ensurePolished();
}

// The text as drawn: a control's mnemonic "&" is not ("&&" is one "&").
QString drawnText(const QString& text, bool control) {
  if (!control) return text;
  QString drawn;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    drawn += text[i];
  }
  return drawn;
}

class QuickSceneElements : public translator::SceneElements {
 public:
  bool drawsIn(const QWindow* window) const override { return qobject_cast<const QQuickWindow*>(window) != nullptr; }

  QString sectionName(QWindow* window) const override {
    auto* quickWindow = qobject_cast<QQuickWindow*>(window);
    return quickWindow ? detail::QuickItems::sectionName(quickWindow) : QString();
  }

  std::vector<ShownText> namedTextsOf(QWindow* window) override {
    std::vector<ShownText> texts;
    auto* quickWindow = qobject_cast<QQuickWindow*>(window);
    if (!quickWindow) return texts;
    const std::string section = detail::QuickItems::sectionName(quickWindow).toStdString();
    // A window named like another kind of section has no texts of its own.
    if (LF::SectionKindOf(section) != LF::SectionKind::Window) return texts;
    const detail::QuickItems items(quickWindow);
    detail::QuickTextWalk walk(defaultQuickTextProps());
    // Keyed as the writer keys them: a name items share, qualified.
    const auto addTexts = [&](const detail::QuickItems::Named& named) {
      QObject* object = named.object.data();
      if (!object || !LF::ObjectNameProblem(named.name.toStdString()).empty()) return;
      const std::string name = items.keyName(named).toStdString();
      if (name.empty()) return;
      walk.forEachText(object, [&](const std::string& path, const QString& shown) {
        const std::string key = LF::FormatWindowKey(name, path);
        texts.push_back({section, key, object, translator::listIndexOfKey(key), shown, path});
      });
    };
    for (const auto& named : items.named()) addTexts(named);
    for (const auto& named : items.hidden()) addTexts(named);
    return texts;
  }

  void forEachShownText(QWindow* window, const TextVisit& visit) override {
    auto* quickWindow = qobject_cast<QQuickWindow*>(window);
    if (!quickWindow) return;
    const detail::QuickItems items(quickWindow);
    detail::QuickTextWalk walk(defaultQuickTextProps());
    const auto visitAll = [&](QObject* object) {
      if (object) walk.forEachText(object, [&](const std::string& path, const QString& shown) { visit(object, path, shown); });
    };
    for (const auto& named : items.named()) visitAll(named.object.data());
    for (const auto& named : items.hidden()) visitAll(named.object.data());
    for (const QPointer<QObject>& unnamed : items.unnamed()) visitAll(unnamed.data());
  }

  std::vector<QObject*> elementsAt(QWindow* window, QPoint pos) override {
    std::vector<QObject*> chain;
    auto* quickWindow = qobject_cast<QQuickWindow*>(window);
    if (quickWindow) deepestAt(quickWindow->contentItem(), QPointF(pos), chain);
    return chain;
  }

  QImage picture(QWindow* window) override {
    auto* quickWindow = qobject_cast<QQuickWindow*>(window);
    return quickWindow ? quickWindow->grabWindow() : QImage();
  }

  std::optional<QRect> areaOf(const QObject* element) const override {
    const QQuickItem* item = itemOf(element);
    if (!item || !item->window() || !item->isVisible()) return std::nullopt;
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QPoint topLeft = item->window()->mapToGlobal(scene.topLeft().toPoint());
    return QRect(topLeft, scene.size().toSize());
  }

  bool owns(const QObject* element) const override {
    return qobject_cast<const QQuickItem*>(element) || qobject_cast<const QQuickWindow*>(element) ||
           (element && qmlContext(element));
  }

  bool measurable(const ShownText& text) const override {
    const QQuickItem* item = qobject_cast<const QQuickItem*>(text.object.data());
    // Only an item's own text is drawn in it: a page's title is drawn by
    // whatever shows it, a tool tip in a popup of its own.
    return item && item->isVisible() && text.path == "text" &&
           item->property("font").metaType() == QMetaType::fromType<QFont>();
  }

  std::optional<FitMeasure> cutOf(const ShownText& text, const QString& candidate) const override {
    if (!measurable(text)) return std::nullopt;
    auto* item = qobject_cast<QQuickItem*>(text.object.data());
    settleLayouts(item);
    // A text that wraps takes more lines, not more width.
    if (const QVariant wrap = item->property("wrapMode"); wrap.isValid() && wrap.toInt() != 0) return std::nullopt;
    const bool control = !item->inherits("QQuickText");
    const QFontMetricsF metrics(item->property("font").value<QFont>());
    qreal needed = 0;
    for (const QString& line : drawnText(candidate, control).split(QLatin1Char('\n'))) {
      needed = std::max(needed, metrics.horizontalAdvance(line));
    }
    // A control draws its text inside its padding.
    const QVariant availableWidth = item->property("availableWidth");
    qreal available = availableWidth.isValid() ? availableWidth.toReal() : item->width();
    // An item as wide as its text (a layout rounds it up to whole pixels)
    // grows with it: it has room up to the window's edge (the leading one in
    // a mirrored window).
    if (std::abs(item->width() - item->implicitWidth()) < 1.0 && item->window()) {
      const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
      const qreal beyond = QGuiApplication::isRightToLeft() ? scene.left() : item->window()->width() - scene.right();
      available += std::max<qreal>(0, beyond);
    }
    const int neededPixels = static_cast<int>(std::ceil(needed));
    const int availablePixels = static_cast<int>(std::floor(available));
    if (neededPixels <= availablePixels) return std::nullopt;
    return FitMeasure{neededPixels, availablePixels};
  }

  bool show(const ShownText& text, const QString& value) override {
    if (!text.object) return false;
    detail::QuickTextPaths paths;
    const std::optional<::ml::detail::TextTarget> target = paths.resolve(text.object, text.path);
    if (!target) return false;
    ::ml::detail::TextPaths::write(*target, value);
    return true;
  }
};

}  // namespace

}  // namespace ml::quick

namespace {
void giveQuickWindowsToTranslatorMode() {
  ml::translator::setSceneElements(std::make_unique<ml::quick::QuickSceneElements>());
}
}  // namespace
// Run by Qt when the application object is made, before the mode can
// start; the symbol below is what the library's link options name, so that
// a static link keeps this file.
Q_COREAPP_STARTUP_FUNCTION(giveQuickWindowsToTranslatorMode)
extern "C" {
extern const int ml_quick_translator_mode_elements;
const int ml_quick_translator_mode_elements = 1;
}
