#include "ml_text_paths.h"

#include <QAction>
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QListWidget>
#include <QMetaProperty>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBox>
#include <QTreeWidget>
#include <QVariant>

#include "language_keys.h"
#include "sysutils.h"

namespace ml::detail {

struct IndexedList {
  const QMetaObject* widgetClass;
  const char* stem;
  int (*count)(QObject*);
  QString (*get)(QObject*, int);
  void (*set)(QObject*, int, const QString&);
};

struct DirectText {
  const QMetaObject* declaringClass;
  const char* name;
  QString (*get)(QObject*);
  void (*set)(QObject*, const QString&);
};

namespace {

template <class Widget>
Widget* as(QObject* object) {
  return static_cast<Widget*>(object);
}

QString headerText(QTableWidgetItem* item) { return item ? item->text() : QString(); }

// The lists a widget shows entry by entry. Every accessor is called with an
// index below count() only.
const IndexedList kIndexedLists[] = {
    {&QComboBox::staticMetaObject, "items", [](QObject* o) { return as<QComboBox>(o)->count(); },
     [](QObject* o, int i) { return as<QComboBox>(o)->itemText(i); },
     [](QObject* o, int i, const QString& t) { as<QComboBox>(o)->setItemText(i, t); }},
    {&QListWidget::staticMetaObject, "items", [](QObject* o) { return as<QListWidget>(o)->count(); },
     [](QObject* o, int i) { return as<QListWidget>(o)->item(i)->text(); },
     [](QObject* o, int i, const QString& t) { as<QListWidget>(o)->item(i)->setText(t); }},
    {&QTabWidget::staticMetaObject, "tabText", [](QObject* o) { return as<QTabWidget>(o)->count(); },
     [](QObject* o, int i) { return as<QTabWidget>(o)->tabText(i); },
     [](QObject* o, int i, const QString& t) { as<QTabWidget>(o)->setTabText(i, t); }},
    {&QTabWidget::staticMetaObject, "tabToolTip", [](QObject* o) { return as<QTabWidget>(o)->count(); },
     [](QObject* o, int i) { return as<QTabWidget>(o)->tabToolTip(i); },
     [](QObject* o, int i, const QString& t) { as<QTabWidget>(o)->setTabToolTip(i, t); }},
    {&QToolBox::staticMetaObject, "itemText", [](QObject* o) { return as<QToolBox>(o)->count(); },
     [](QObject* o, int i) { return as<QToolBox>(o)->itemText(i); },
     [](QObject* o, int i, const QString& t) { as<QToolBox>(o)->setItemText(i, t); }},
    {&QTreeWidget::staticMetaObject, "headerText", [](QObject* o) { return as<QTreeWidget>(o)->columnCount(); },
     [](QObject* o, int i) { return as<QTreeWidget>(o)->headerItem()->text(i); },
     [](QObject* o, int i, const QString& t) { as<QTreeWidget>(o)->headerItem()->setText(i, t); }},
    {&QTableWidget::staticMetaObject, "horizontalHeaderText",
     [](QObject* o) { return as<QTableWidget>(o)->columnCount(); },
     [](QObject* o, int i) { return headerText(as<QTableWidget>(o)->horizontalHeaderItem(i)); },
     [](QObject* o, int i, const QString& t) {
       auto* table = as<QTableWidget>(o);
       if (auto* item = table->horizontalHeaderItem(i)) {
         item->setText(t);
       } else {
         table->setHorizontalHeaderItem(i, new QTableWidgetItem(t));
       }
     }},
    {&QTableWidget::staticMetaObject, "verticalHeaderText", [](QObject* o) { return as<QTableWidget>(o)->rowCount(); },
     [](QObject* o, int i) { return headerText(as<QTableWidget>(o)->verticalHeaderItem(i)); },
     [](QObject* o, int i, const QString& t) {
       auto* table = as<QTableWidget>(o);
       if (auto* item = table->verticalHeaderItem(i)) {
         item->setText(t);
       } else {
         table->setVerticalHeaderItem(i, new QTableWidgetItem(t));
       }
     }},
};

template <class Widget, QString (Widget::*Get)() const, void (Widget::*Set)(const QString&)>
DirectText direct(const char* name) {
  return {&Widget::staticMetaObject, name, [](QObject* o) { return (static_cast<Widget*>(o)->*Get)(); },
          [](QObject* o, const QString& t) { (static_cast<Widget*>(o)->*Set)(t); }};
}

// The properties of the table of paths, called without going through
// QVariant: a window's switch sets thousands of them. Used only where the
// class that declares the property is this one, so a subclass's own
// property of the same name still goes through its own setter.
const DirectText kDirectTexts[] = {
    direct<QLabel, &QLabel::text, &QLabel::setText>("text"),
    direct<QAbstractButton, &QAbstractButton::text, &QAbstractButton::setText>("text"),
    direct<QWidget, &QWidget::toolTip, &QWidget::setToolTip>("toolTip"),
    direct<QWidget, &QWidget::statusTip, &QWidget::setStatusTip>("statusTip"),
    direct<QWidget, &QWidget::whatsThis, &QWidget::setWhatsThis>("whatsThis"),
    direct<QWidget, &QWidget::windowTitle, &QWidget::setWindowTitle>("windowTitle"),
    direct<QGroupBox, &QGroupBox::title, &QGroupBox::setTitle>("title"),
    direct<QLineEdit, &QLineEdit::placeholderText, &QLineEdit::setPlaceholderText>("placeholderText"),
    direct<QMenu, &QMenu::title, &QMenu::setTitle>("title"),
    direct<QAction, &QAction::text, &QAction::setText>("text"),
    direct<QAction, &QAction::toolTip, &QAction::setToolTip>("toolTip"),
    direct<QAction, &QAction::statusTip, &QAction::setStatusTip>("statusTip"),
};

// String properties that are no text a reader of the window sees: a
// language file must not rename objects (later keys would find other ones)
// or restyle the window.
bool isExcludedProperty(std::string_view loweredName) {
  return loweredName == "objectname" || loweredName == "stylesheet";
}

// The tool tip Qt shows for an action that has none of its own.
QString strippedActionText(QString text) {
  text.remove(QStringLiteral("..."));
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i) == QLatin1Char('&')) text.remove(i, 1);
  }
  return text.trimmed();
}

}  // namespace

void foldAscii(std::string_view text, std::string& out) {
  out.assign(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
}

const IndexedList* TextPaths::findList(const QObject* object, std::string_view stem) const {
  for (const IndexedList& list : kIndexedLists) {
    if (SameText(stem, list.stem) && object->metaObject()->inherits(list.widgetClass)) return &list;
  }
  return nullptr;
}

int TextPaths::listCount(const IndexedList* list, QObject* object) const { return list->count(object); }

TextPaths::Property TextPaths::findProperty(const QObject* object, std::string_view name) {
  const QMetaObject* meta = object->metaObject();
  if (meta == lastClass_ && name == lastName_) return lastProperty_;
  auto [slot, isNew] = properties_.try_emplace(meta);
  if (isNew) {
    std::string lowered;
    for (int i = 0; i < meta->propertyCount(); ++i) {
      const QMetaProperty property = meta->property(i);
      if (!property.isWritable() || property.metaType().id() != QMetaType::QString) continue;
      foldAscii(property.name(), lowered);
      if (isExcludedProperty(lowered)) continue;
      Property found{i, nullptr};
      for (const DirectText& known : kDirectTexts) {
        if (property.enclosingMetaObject() == known.declaringClass && qstrcmp(property.name(), known.name) == 0) {
          found.direct = &known;
        }
      }
      slot->second.insert_or_assign(lowered, found);  // a subclass's property of the same name comes last and wins
    }
  }
  foldAscii(name, lowered_);
  const auto found = slot->second.find(lowered_);
  lastClass_ = meta;
  lastName_.assign(name);
  lastProperty_ = found == slot->second.end() ? Property{} : found->second;
  return lastProperty_;
}

std::optional<TextTarget> TextPaths::resolve(QObject* object, std::string_view path) {
  if (!object || path.empty()) return std::nullopt;
  const auto open = path.find('[');
  if (open == std::string_view::npos) {
    const Property property = findProperty(object, path);
    if (property.index < 0) return std::nullopt;
    return TextTarget{object, nullptr, property.direct, property.index, -1};
  }
  const auto entry = LanguageFile::ParseListEntry(path);
  if (!entry) return std::nullopt;
  const IndexedList* list = findList(object, entry->stem);
  if (!list || entry->index >= list->count(object)) return std::nullopt;
  return TextTarget{object, list, nullptr, -1, entry->index};
}

QString TextPaths::read(const TextTarget& target) {
  if (target.list) return target.list->get(target.object, target.index);
  if (target.direct) return target.direct->get(target.object);
  return target.object->metaObject()->property(target.property).read(target.object).toString();
}

void TextPaths::write(const TextTarget& target, const QString& text) {
  if (target.list) {
    // The list may have shrunk since the path was resolved (a slot run by an
    // earlier text may change it).
    if (target.index < target.list->count(target.object)) target.list->set(target.object, target.index, text);
    return;
  }
  if (target.direct) {
    target.direct->set(target.object, text);
    return;
  }
  target.object->metaObject()->property(target.property).write(target.object, text);
}

bool TextPaths::isDerivedText(const QObject* object, std::string_view pathName, const QString& text) const {
  const auto* action = qobject_cast<const QAction*>(object);
  return action && SameText(pathName, "toolTip") && text == strippedActionText(action->text());
}

}  // namespace ml::detail
