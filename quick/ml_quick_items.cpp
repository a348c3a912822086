/*
 * Walks a window's object tree once, on construction, and sorts what it meets into named, repeated
 * and unnamed objects. A lookup lowers A-Z in the name, gathers the objects that share it and
 * narrows them by their recorded ancestors; naming an object for a key runs the same way back. The
 * lists are a snapshot: an object made later is not in them, and one destroyed since leaves a null
 * pointer. Text paths are resolved apart from this, on one object at a time.
 */
#include "ml_quick_items.h"

#include <QJSValue>
#include <QLibraryInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include "LanguageFileRules.h"
#include "ml_qualified_names.h"
#include "sysutils.h"

namespace LF = LanguageFile;

namespace ml::quick::detail {

namespace {

std::string lowered(const QString& name) {
  std::string out;
  ::ml::detail::foldAscii(name.toStdString(), out);
  return out;
}

// Made by one of Qt's own QML files (a style's control parts), not the
// program's.
bool isQtPart(const QObject* object) {
  const QQmlContext* context = qmlContext(object);
  // An object with no QML context, as one made in C++, does not count as Qt's.
  if (!context) return false;
  const QString url = context->baseUrl().toString();
  static const QString imports = QUrl::fromLocalFile(QLibraryInfo::path(QLibraryInfo::QmlImportsPath)).toString();
  // Each string starts with an empty prefix, so an empty imports path has to be ruled out first.
  return url.startsWith(QLatin1String("qrc:/qt-project.org/")) || (!imports.isEmpty() && url.startsWith(imports));
}

bool isNamedByQt(const QObject* object) {
  return qstrcmp(object->metaObject()->className(), "QQuickContentItem") == 0;
}

// "ToolTip" -> the item's QQuickToolTipAttached: attached objects are
// children of the object they are attached to.
QObject* attachedObject(QObject* object, std::string_view type) {
  // Both sides are lowered, so "ToolTip" and "tooltip" alike look for "qquicktooltipattached".
  std::string wanted;
  ::ml::detail::foldAscii("QQuick" + std::string(type) + "Attached", wanted);
  for (QObject* child : object->children()) {
    std::string name;
    ::ml::detail::foldAscii(child->metaObject()->className(), name);
    if (name == wanted) return child;
  }
  return nullptr;
}

}  // namespace

QuickItems::QuickItems(QQuickWindow* window) {
  if (window) visit(window, {});
}

void QuickItems::visit(QObject* object, const QStringList& ancestors) {
  // An item can be reached both as a QObject child and as a scene child; the first way in settles
  // its place and its ancestors.
  if (!seen_.try_emplace(object, true).second) return;
  auto* window = qobject_cast<QQuickWindow*>(object);
  // Returning here also cuts off what lies below the part; a program's item shown inside it is
  // still found through its QObject parent, if that is walked.
  if (isQtPart(object) && !window) return;
  // Qt names the content item of a window or page after the QML type it
  // belongs to ("Main", "SettingsPage"): a name of Qt's, not the program's.
  QString name = isNamedByQt(object) ? QString() : object->objectName();
  // Without an objectName, the id the program's QML gives it.
  if (name.isEmpty()) {
    if (const QQmlContext* context = qmlContext(object)) name = context->nameForObject(object);
  }
  if (!name.isEmpty()) {
    std::string key = lowered(name);
    // The size before the push is the index the new entry gets. A failed insert means the name is
    // taken, in any A-Z case.
    if (byName_.try_emplace(key, named_.size()).second) {
      named_.push_back({object, name, ancestors, std::move(key)});
    } else {
      hidden_.push_back({object, name, ancestors, std::move(key)});
      if (!duplicates_.contains(name, Qt::CaseInsensitive)) duplicates_.append(name);
    }
  } else {
    unnamed_.emplace_back(object);
  }
  // The window counts as an ancestor by its section name.
  QStringList below = ancestors;
  // Names go in front, so a label below "page" in the window "Main" gets the ancestors "page",
  // "Main".
  if (window) {
    below.prepend(sectionName(window));
  } else if (!name.isEmpty()) {
    below.prepend(name);
  }
  if (window) visit(window->contentItem(), below);
  for (QObject* child : object->children()) visit(child, below);
  if (auto* item = qobject_cast<QQuickItem*>(object)) {
    for (QQuickItem* child : item->childItems()) visit(child, below);
  }
}

// Takes a name already lowered. The pointers lead into named_ and hidden_, which grow only during
// construction.
std::vector<const QuickItems::Named*> QuickItems::sharing(std::string_view loweredName) const {
  std::vector<const Named*> group;
  const auto found = byName_.find(std::string(loweredName));
  if (found == byName_.end()) return group;
  group.push_back(&named_[found->second]);
  for (const Named& hidden : hidden_) {
    if (hidden.folded == loweredName) group.push_back(&hidden);
  }
  return group;
}

QObject* QuickItems::find(std::string_view name, int* matches) const {
  if (matches) *matches = 0;
  const std::vector<std::string_view> names = LF::ParseQualifiedName(name);
  if (names.empty()) return nullptr;
  // Of "page/title" the last part, "title", is the key; the parts before it are checked against
  // each candidate's ancestors.
  std::string key;
  ::ml::detail::foldAscii(names.back(), key);
  QObject* found = nullptr;
  int fitting = 0;
  for (const Named* candidate : sharing(key)) {
    if (!candidate->object) continue;
    if (names.size() > 1 && !::ml::detail::fitsQualifiers(candidate->ancestors, names)) continue;
    if (!found) found = candidate->object.data();
    // Counting goes on after the first match, so that the caller can tell an ambiguous name.
    ++fitting;
  }
  if (matches) *matches = fitting;
  return found;
}

QString QuickItems::keyName(const Named& named) const {
  const std::vector<const Named*> group = sharing(named.folded);
  if (group.size() == 1) return named.name;
  std::vector<QStringList> others;
  for (const Named* other : group) {
    // Destroyed objects are left out: a name need not be told from theirs.
    if (other->object != named.object && other->object) others.push_back(other->ancestors);
  }
  const QString qualified = ::ml::detail::qualifiedKeyName(named.name, named.ancestors, others);
  if (!qualified.isEmpty()) return qualified;
  // A plain name leads find() to the first of the group, so only that one may fall back on it.
  return !group.empty() && group.front()->object == named.object ? named.name : QString();
}

QString QuickItems::sectionName(QQuickWindow* window) {
  if (!window->objectName().isEmpty()) return window->objectName();
  const QList<QQuickItem*> roots = window->contentItem()->childItems();
  QObject* made = window;
  if (!roots.isEmpty()) {
    if (!roots.first()->objectName().isEmpty()) return roots.first()->objectName();
    // A window made in C++ has no QML context, so its first root item stands in for it.
    if (!qmlContext(window)) made = roots.first();
  }
  if (const QQmlContext* context = qmlContext(made)) {
    const QString file = context->baseUrl().fileName();
    // "Main.qml" gives "Main"; without a dot the index is -1 and left() keeps the whole name.
    if (!file.isEmpty()) return file.left(file.lastIndexOf(QLatin1Char('.')));
  }
  return QString::fromLatin1(window->metaObject()->className());
}

std::optional<QStringList> plainListModel(const QObject* object) {
  // A JavaScript array may come wrapped in a QJSValue and is unpacked first. A number or a model
  // object then matches neither list type and gives nullopt.
  QVariant model = object->property("model");
  if (model.metaType() == QMetaType::fromType<QJSValue>()) model = model.value<QJSValue>().toVariant();
  if (model.metaType() == QMetaType::fromType<QStringList>()) return model.toStringList();
  if (model.metaType() != QMetaType::fromType<QVariantList>()) return std::nullopt;
  QStringList strings;
  for (const QVariant& entry : model.toList()) {
    if (entry.metaType() != QMetaType::fromType<QString>()) return std::nullopt;
    strings.append(entry.toString());
  }
  return strings;
}

namespace {

// A model given as a plain list of strings, entry by entry. A new model
// resets the choice: the one made stays.
const ::ml::detail::IndexedList kPlainListModel{
    nullptr, "model",
    [](QObject* object) {
      const std::optional<QStringList> model = plainListModel(object);
      return model ? static_cast<int>(model->size()) : 0;
    },
    [](QObject* object, int i) {
      const std::optional<QStringList> model = plainListModel(object);
      return model && i < model->size() ? model->at(i) : QString();
    },
    [](QObject* object, int i, const QString& value) {
      std::optional<QStringList> model = plainListModel(object);
      // Leaving on an equal value also spares the view a needless model reset.
      if (!model || i >= model->size() || model->at(i) == value) return;
      (*model)[i] = value;
      // Read before the new model goes in, as the reset would lose it; a view without this
      // property gives an invalid value.
      const QVariant current = object->property("currentIndex");
      object->setProperty("model", *model);
      if (current.isValid()) object->setProperty("currentIndex", current);
    }};

}  // namespace

std::optional<::ml::detail::TextTarget> QuickTextPaths::resolve(QObject* object, std::string_view path) {
  if (!object) return std::nullopt;
  const std::size_t dot = path.find('.');
  if (dot != std::string_view::npos) {
    QObject* attached = attachedObject(object, path.substr(0, dot));
    return attached ? resolve(attached, path.substr(dot + 1)) : std::nullopt;
  }
  if (const auto entry = LF::ParseListEntry(path); entry && SameText(entry->stem, "model")) {
    const std::optional<QStringList> model = plainListModel(object);
    // With three strings the indexes 0 to 2 pass and 3 is refused.
    if (!model || entry->index >= model->size()) return std::nullopt;
    ::ml::detail::TextTarget text;
    text.object = object;
    text.list = &kPlainListModel;
    text.index = entry->index;
    return text;
  }
  auto property = paths_.resolve(object, path);
  // List targets of the shared resolver are refused; the plain model above is the one list handled
  // here.
  if (!property || property->list) return std::nullopt;
  return property;
}

}  // namespace ml::quick::detail
