#include "ml_window_objects.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QWizard>
#include <QWizardPage>
#include <algorithm>
#include <utility>

#include "language_keys.h"
#include "ml_qualified_names.h"
#include "sysutils.h"

namespace ml::detail {

namespace {

// Qt's own inner parts (a scroll area's viewport, a tab widget's tab bar, a
// wizard's buttons, a tab bar's scroll buttons) carry these names in every
// window: they are not the program's objects.
bool isQtInternalName(const QString& name) {
  return name.startsWith(QLatin1String("qt_")) || name.startsWith(QLatin1String("_q_")) ||
         name.startsWith(QLatin1String("__qt__")) || name == QLatin1String("ScrollLeftButton") ||
         name == QLatin1String("ScrollRightButton");
}

// Qt widgets whose inner objects are all of Qt's making: a calendar's month
// menu, a spin box's edit, a combo box's pop-up, an item view's header.
const QMetaObject* const kClosedQtWidgets[] = {
    &QCalendarWidget::staticMetaObject,  &QAbstractSpinBox::staticMetaObject, &QComboBox::staticMetaObject,
    &QKeySequenceEdit::staticMetaObject, &QLineEdit::staticMetaObject,        &QAbstractItemView::staticMetaObject,
    &QTabBar::staticMetaObject,          &QWizard::staticMetaObject,
};

// An unnamed object that Qt made as part of one of its widgets, showing Qt's
// own text or one it takes from a named object: nothing the program could
// name. insideQtPart: an ancestor is such a part.
bool isQtPart(QObject* object, bool insideQtPart) {
  if (qobject_cast<QWizardPage*>(object)) return false;  // a wizard's pages are the program's
  if (insideQtPart) return true;
  QObject* parent = object->parent();
  for (const QMetaObject* closed : kClosedQtWidgets) {
    if (parent->metaObject()->inherits(closed)) return true;
  }
  if (auto* action = qobject_cast<QAction*>(object)) {
    if (auto* menu = qobject_cast<QMenu*>(parent)) return action == menu->menuAction();
    if (auto* bar = qobject_cast<QToolBar*>(parent)) return action == bar->toggleViewAction();
    if (auto* dock = qobject_cast<QDockWidget*>(parent)) return action == dock->toggleViewAction();
    return false;
  }
  if (auto* tool = qobject_cast<QToolButton*>(object); tool && tool->defaultAction()) return true;
  if (auto* box = qobject_cast<QDialogButtonBox*>(parent)) {
    auto* button = qobject_cast<QAbstractButton*>(object);
    return button && box->standardButton(button) != QDialogButtonBox::NoButton;
  }
  return false;
}

// The names' folded hash (sysutils.h) over UTF-16 code units. An ASCII name
// gives the same units as UTF-8 bytes, so a key's name is hashed without
// converting.
std::uint32_t foldedHash(std::string_view name) { return static_cast<std::uint32_t>(FoldedHash(name)); }
std::uint32_t foldedHash(const QString& name) {
  std::uint64_t hash = kFoldedHashStart;
  for (QChar c : name) hash = FoldedHashStep(hash, c.unicode());
  return static_cast<std::uint32_t>(hash);
}

bool isAscii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

bool sameFolded(const QString& a, const QString& b) { return sameFoldedName(a, b); }

bool sameFolded(const QString& a, std::string_view ascii) {
  if (a.size() != static_cast<qsizetype>(ascii.size())) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (FoldAscii<std::uint32_t>(a[i].unicode()) != FoldAscii<std::uint32_t>(static_cast<unsigned char>(ascii[static_cast<std::size_t>(i)]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

WindowObjects::WindowObjects(QWidget* window, bool keepUnnamed) : window_(window) {
  if (!window) return;
  add(window, sectionName(window));
  seen_.push_back({window, window->objectName(), isOwnWindow(window)});
  collectChildren(window, keepUnnamed);
  buildTable();
}

void WindowObjects::collectChildren(QObject* root, bool keepUnnamed) {
  // An explicit stack, not recursion: a deep tree must not exhaust the call
  // stack. Children are pushed in reverse so they come out in tree order,
  // each with whether it lies inside a part of a Qt widget.
  std::vector<std::pair<QObject*, bool>> pending;
  const auto pushChildren = [&pending](QObject* parent, bool insideQtPart) {
    const QObjectList& children = parent->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) pending.emplace_back(*it, insideQtPart);
  };
  pushChildren(root, false);
  while (!pending.empty()) {
    auto [object, insideQtPart] = pending.back();
    pending.pop_back();
    const bool isWidget = object->isWidgetType();
    if (isWidget && isOwnWindow(static_cast<QWidget*>(object))) {
      seen_.push_back({object, {}, true});
      continue;
    }
    if (isWidget || qobject_cast<QAction*>(object)) {
      const QString name = object->objectName();
      seen_.push_back({object, name, false});
      if (name.isEmpty()) {
        // Only the writer asks, so a switch pays nothing for this.
        if (keepUnnamed) {
          insideQtPart = isQtPart(object, insideQtPart);
          if (!insideQtPart) unnamed_.emplace_back(object);
        }
      } else if (!isQtInternalName(name)) {
        add(object, name);
        insideQtPart = false;
      }
    }
    pushChildren(object, insideQtPart);
  }
}

bool WindowObjects::stillCurrent() const {
  for (const Seen& seen : seen_) {
    QObject* object = seen.object.data();
    if (!object) return false;
    if (object->isWidgetType() && isOwnWindow(static_cast<QWidget*>(object)) != seen.ownWindow) return false;
    // The same buffer: a new name, even an equal one, has its own. A window
    // of its own other than this one is not entered: its name does not count.
    const bool named = !seen.ownWindow || object == window_;
    if (named && object->objectName().constData() != seen.name.constData()) return false;
  }
  return true;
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
      hidden_.push_back(std::move(named));
      continue;
    }
    unique.push_back(std::move(named));
    table_[slot] = static_cast<std::uint32_t>(unique.size());
  }
  objects_ = std::move(unique);
}

QStringList WindowObjects::duplicateNames() const {
  QStringList names;
  for (const Named& named : hidden_) names.append(named.name);
  return names;
}

const WindowObjects::Named* WindowObjects::findFirst(std::string_view name) const {
  if (objects_.empty()) return nullptr;
  const bool ascii = isAscii(name);
  const QString wide = ascii ? QString() : QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  const std::uint32_t hash = ascii ? foldedHash(name) : foldedHash(wide);
  const std::size_t mask = table_.size() - 1;
  for (std::size_t slot = hash & mask; table_[slot] != 0; slot = (slot + 1) & mask) {
    const Named& named = objects_[table_[slot] - 1];
    if (named.hash == hash && (ascii ? sameFolded(named.name, name) : sameFolded(named.name, wide))) return &named;
  }
  return nullptr;
}

std::vector<const WindowObjects::Named*> WindowObjects::sharing(const Named& first) const {
  std::vector<const Named*> group{&first};
  for (const Named& hidden : hidden_) {
    if (hidden.hash == first.hash && sameFolded(hidden.name, first.name)) group.push_back(&hidden);
  }
  return group;
}

QStringList WindowObjects::ancestorNames(const QObject* object) const {
  QStringList names;
  for (const QObject* at = object->parent(); at; at = at->parent()) {
    if (at == window_) {
      names.append(sectionName(window_));
      break;
    }
    const QString name = at->objectName();
    if (!name.isEmpty() && !isQtInternalName(name)) names.append(name);
  }
  return names;
}

QObject* WindowObjects::find(std::string_view name, int* matches) const {
  if (matches) *matches = 0;
  // A plain name, as nearly every key has, is looked up without splitting.
  if (name.find(LanguageFile::kQualifierSeparator) == std::string_view::npos) {
    const Named* first = findFirst(name);
    if (!first) return nullptr;
    if (matches) *matches = hidden_.empty() ? 1 : static_cast<int>(sharing(*first).size());
    return first->object.data();
  }
  const std::vector<std::string_view> names = LanguageFile::ParseQualifiedName(name);
  const Named* first = findFirst(names.back());
  if (!first) return nullptr;
  QObject* found = nullptr;
  int fitting = 0;
  for (const Named* candidate : sharing(*first)) {
    if (!candidate->object || !fitsQualifiers(ancestorNames(candidate->object), names)) continue;
    if (!found) found = candidate->object.data();
    ++fitting;
  }
  if (matches) *matches = fitting;
  return found;
}

QString WindowObjects::keyName(const Named& named) const {
  const Named* first = findFirst(named.name.toStdString());
  if (!first || !named.object) return {};
  const std::vector<const Named*> group = sharing(*first);
  if (group.size() == 1) return named.name;
  std::vector<QStringList> others;
  for (const Named* other : group) {
    if (other != &named && other->object) others.push_back(ancestorNames(other->object));
  }
  const QString qualified = qualifiedKeyName(named.name, ancestorNames(named.object), others);
  if (!qualified.isEmpty()) return qualified;
  return &named == first ? named.name : QString();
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
