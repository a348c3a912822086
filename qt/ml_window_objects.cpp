#include "ml_window_objects.h"

#include <QAction>
#include <QWidget>

namespace ml::detail {

namespace {

// Qt's own inner parts (a scroll area's viewport, a tab widget's tab bar)
// carry these names in every window: they are not the program's objects.
bool isQtInternalName(const QString& name) { return name.startsWith(QLatin1String("qt_")); }

constexpr std::uint32_t foldAscii(std::uint32_t c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

// FNV-1a over UTF-16 code units with A-Z lowered. An ASCII name gives the
// same units as UTF-8 bytes, so a key's name is hashed without converting.
template <class Units>
std::uint32_t foldedHash(const Units& units) {
  std::uint32_t hash = 2166136261u;
  for (auto unit : units) hash = (hash ^ foldAscii(static_cast<unsigned char>(unit))) * 16777619u;
  return hash;
}
std::uint32_t foldedHash(const QString& name) {
  std::uint32_t hash = 2166136261u;
  for (QChar c : name) hash = (hash ^ foldAscii(c.unicode())) * 16777619u;
  return hash;
}

bool isAscii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

bool sameFolded(const QString& a, const QString& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (foldAscii(a[i].unicode()) != foldAscii(b[i].unicode())) return false;
  }
  return true;
}

bool sameFolded(const QString& a, std::string_view ascii) {
  if (a.size() != static_cast<qsizetype>(ascii.size())) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (foldAscii(a[i].unicode()) != foldAscii(static_cast<unsigned char>(ascii[static_cast<std::size_t>(i)]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

WindowObjects::WindowObjects(QWidget* window) {
  if (!window) return;
  add(window, sectionName(window));
  collectChildren(window);
  buildTable();
}

void WindowObjects::collectChildren(QObject* root) {
  // An explicit stack, not recursion: a deep tree must not exhaust the call
  // stack. Children are pushed in reverse so they come out in tree order.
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
      QString name = object->objectName();
      if (!name.isEmpty() && !isQtInternalName(name)) add(object, name);
    }
    pushChildren(object);
  }
}

void WindowObjects::add(QObject* object, const QString& name) { objects_.push_back({object, name, foldedHash(name)}); }

// Fills the table, dropping every object whose name an earlier one has.
void WindowObjects::buildTable() {
  std::size_t size = 16;
  while (size < objects_.size() * 2) size *= 2;
  table_.assign(size, 0);
  const std::size_t mask = size - 1;
  std::vector<Named> unique;
  unique.reserve(objects_.size());
  for (Named& named : objects_) {
    std::size_t slot = named.hash & mask;
    bool duplicate = false;
    while (table_[slot] != 0) {
      const Named& had = unique[table_[slot] - 1];
      if (had.hash == named.hash && sameFolded(had.name, named.name)) {
        duplicate = true;
        break;
      }
      slot = (slot + 1) & mask;
    }
    if (duplicate) {
      duplicates_.append(named.name);
      continue;
    }
    unique.push_back(std::move(named));
    table_[slot] = static_cast<std::uint32_t>(unique.size());
  }
  objects_ = std::move(unique);
}

QObject* WindowObjects::find(std::string_view name) const {
  if (objects_.empty()) return nullptr;
  const bool ascii = isAscii(name);
  const QString wide = ascii ? QString() : QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  const std::uint32_t hash = ascii ? foldedHash(name) : foldedHash(wide);
  const std::size_t mask = table_.size() - 1;
  for (std::size_t slot = hash & mask; table_[slot] != 0; slot = (slot + 1) & mask) {
    const Named& named = objects_[table_[slot] - 1];
    if (named.hash == hash && (ascii ? sameFolded(named.name, name) : sameFolded(named.name, wide))) {
      return named.object.data();
    }
  }
  return nullptr;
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
