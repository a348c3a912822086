#include "ml_window_objects.h"

#include <QAction>
#include <QWidget>

#include "ml_text_paths.h"

namespace ml::detail {

namespace {

// Qt's own inner parts (a scroll area's viewport, a tab widget's tab bar)
// carry these names in every window: they are not the program's objects.
bool isQtInternalName(const QString& name) { return name.startsWith(QLatin1String("qt_")); }

}  // namespace

WindowObjects::WindowObjects(QWidget* window) {
  if (!window) return;
  add(window, sectionName(window).toStdString());
  // An explicit stack, not recursion: a deep tree must not exhaust the call
  // stack. Children are pushed in reverse so they come out in tree order.
  collectChildren(window);
}

void WindowObjects::collectChildren(QObject* root) {
  std::vector<QObject*> pending;
  const auto pushChildren = [&pending](QObject* parent) {
    const QObjectList& children = parent->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(*it);
  };
  pushChildren(root);
  while (!pending.empty()) {
    QObject* object = pending.back();
    pending.pop_back();
    const bool isWidget = object->isWidgetType();
    if (isWidget && isOwnWindow(static_cast<QWidget*>(object))) continue;
    if (isWidget || qobject_cast<QAction*>(object)) {
      const QString name = object->objectName();
      if (!name.isEmpty() && !isQtInternalName(name)) add(object, name.toStdString());
    }
    pushChildren(object);
  }
}

void WindowObjects::add(QObject* object, std::string name) {
  lowerAscii(name, lowered_);
  const auto [it, isNew] = byLoweredName_.try_emplace(lowered_, objects_.size());
  if (!isNew) {
    duplicates_.append(QString::fromStdString(name));
    return;
  }
  objects_.push_back({object, std::move(name)});
}

QObject* WindowObjects::find(std::string_view name) {
  lowerAscii(name, lowered_);
  const auto found = byLoweredName_.find(lowered_);
  return found == byLoweredName_.end() ? nullptr : objects_[found->second].object.data();
}

QString WindowObjects::sectionName(const QWidget* window) {
  const QString name = window->objectName();
  return name.isEmpty() ? QString::fromLatin1(window->metaObject()->className()) : name;
}

bool WindowObjects::isOwnWindow(const QWidget* widget) {
  switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
      return true;
    default:
      return false;
  }
}

}  // namespace ml::detail
