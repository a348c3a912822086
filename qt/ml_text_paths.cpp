#include "ml_text_paths.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMetaProperty>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBox>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVariant>
#include <QWizard>

#include "language_keys.h"
#include "sysutils.h"

namespace ml::detail {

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

// The roles of the texts an item of a list, tree or table widget shows,
// each reached by its own stem.
template <int Role>
QString roleText(const QTableWidgetItem* item) {
  return item ? item->data(Role).toString() : QString();
}

// A table shows nothing where it has no item: one is made for a text given
// there.
template <class Put>
QTableWidgetItem* itemOrNew(QTableWidgetItem* item, Put put) {
  if (!item) {
    item = new QTableWidgetItem;
    put(item);
  }
  return item;
}

// A list the widget's own accessors read and set by index.
template <class Widget, int (Widget::*Count)() const, QString (Widget::*Get)(int) const,
          void (Widget::*Set)(int, const QString&)>
IndexedList byIndex(const char* stem) {
  return {&Widget::staticMetaObject, stem, [](QObject* o) { return (as<Widget>(o)->*Count)(); },
          [](QObject* o, int i) { return (as<Widget>(o)->*Get)(i); },
          [](QObject* o, int i, const QString& t) { (as<Widget>(o)->*Set)(i, t); }};
}

template <int Role>
IndexedList listWidgetItems(const char* stem) {
  return {&QListWidget::staticMetaObject, stem, [](QObject* o) { return as<QListWidget>(o)->count(); },
          [](QObject* o, int i) { return as<QListWidget>(o)->item(i)->data(Role).toString(); },
          [](QObject* o, int i, const QString& t) { as<QListWidget>(o)->item(i)->setData(Role, t); }};
}

template <int Role>
IndexedList treeHeader(const char* stem) {
  return {&QTreeWidget::staticMetaObject, stem, [](QObject* o) { return as<QTreeWidget>(o)->columnCount(); },
          [](QObject* o, int i) { return as<QTreeWidget>(o)->headerItem()->data(i, Role).toString(); },
          [](QObject* o, int i, const QString& t) { as<QTreeWidget>(o)->headerItem()->setData(i, Role, t); }};
}

// A tree's items are numbered as drawn with every branch open (each item
// before its children), and entry i is column i % columns of item
// i / columns. Finding one walks the tree: meant for the trees a form
// defines, not for thousands of rows of data.
QTreeWidgetItem* treeItemAt(QTreeWidget* tree, int position) {
  QTreeWidgetItemIterator it(tree);
  for (int n = 0; *it && n < position; ++n) ++it;
  return *it;
}
int treeCellCount(QObject* o) {
  auto* tree = as<QTreeWidget>(o);
  int items = 0;
  for (QTreeWidgetItemIterator it(tree); *it; ++it) ++items;
  return items * tree->columnCount();
}

template <int Role>
IndexedList treeItems(const char* stem) {
  return {&QTreeWidget::staticMetaObject, stem, treeCellCount,
          [](QObject* o, int i) {
            auto* tree = as<QTreeWidget>(o);
            const int columns = tree->columnCount();
            return treeItemAt(tree, i / columns)->data(i % columns, Role).toString();
          },
          [](QObject* o, int i, const QString& t) {
            auto* tree = as<QTreeWidget>(o);
            const int columns = tree->columnCount();
            treeItemAt(tree, i / columns)->setData(i % columns, Role, t);
          }};
}

// A table's header sections: columns of the horizontal one, rows of the
// vertical one.
template <int Role, int (QTableWidget::*Count)() const, QTableWidgetItem* (QTableWidget::*Header)(int) const,
          void (QTableWidget::*Put)(int, QTableWidgetItem*)>
IndexedList tableHeader(const char* stem) {
  return {&QTableWidget::staticMetaObject, stem, [](QObject* o) { return (as<QTableWidget>(o)->*Count)(); },
          [](QObject* o, int i) { return roleText<Role>((as<QTableWidget>(o)->*Header)(i)); },
          [](QObject* o, int i, const QString& t) {
            auto* table = as<QTableWidget>(o);
            itemOrNew((table->*Header)(i), [&](QTableWidgetItem* made) { (table->*Put)(i, made); })->setData(Role, t);
          }};
}
template <int Role>
IndexedList tableHorizontalHeader(const char* stem) {
  return tableHeader<Role, &QTableWidget::columnCount, &QTableWidget::horizontalHeaderItem,
                     &QTableWidget::setHorizontalHeaderItem>(stem);
}
template <int Role>
IndexedList tableVerticalHeader(const char* stem) {
  return tableHeader<Role, &QTableWidget::rowCount, &QTableWidget::verticalHeaderItem,
                     &QTableWidget::setVerticalHeaderItem>(stem);
}

// A table's cells row by row: entry i is row i / columns, column i % columns.
template <int Role>
IndexedList tableItems(const char* stem) {
  return {&QTableWidget::staticMetaObject, stem,
          [](QObject* o) { return as<QTableWidget>(o)->rowCount() * as<QTableWidget>(o)->columnCount(); },
          [](QObject* o, int i) {
            auto* table = as<QTableWidget>(o);
            const int columns = table->columnCount();
            return roleText<Role>(table->item(i / columns, i % columns));
          },
          [](QObject* o, int i, const QString& t) {
            auto* table = as<QTableWidget>(o);
            const int columns = table->columnCount(), row = i / columns, column = i % columns;
            itemOrNew(table->item(row, column), [&](QTableWidgetItem* made) {
              table->setItem(row, column, made);
            })->setData(Role, t);
          }};
}

// A wizard's button texts, by QWizard::WizardButton. A text it was not
// given is Qt's own ("< &Back", "&Next >") and follows Qt's translations;
// only one that differs from what a new wizard of the same style and
// options shows was set by the program.
bool isDefaultWizardButtonText(QObject* o, int which) {
  auto* wizard = as<QWizard>(o);
  QWizard plain;
  plain.setWizardStyle(wizard->wizardStyle());
  plain.setOptions(wizard->options());
  const auto button = static_cast<QWizard::WizardButton>(which);
  return wizard->buttonText(button) == plain.buttonText(button);
}

// The lists a widget shows entry by entry. Every accessor is called with an
// index below count() only.
const IndexedList kIndexedLists[] = {
    byIndex<QComboBox, &QComboBox::count, &QComboBox::itemText, &QComboBox::setItemText>("items"),
    listWidgetItems<Qt::DisplayRole>("items"),
    listWidgetItems<Qt::ToolTipRole>("itemToolTip"),
    listWidgetItems<Qt::StatusTipRole>("itemStatusTip"),
    listWidgetItems<Qt::WhatsThisRole>("itemWhatsThis"),
    byIndex<QTabWidget, &QTabWidget::count, &QTabWidget::tabText, &QTabWidget::setTabText>("tabText"),
    byIndex<QTabWidget, &QTabWidget::count, &QTabWidget::tabToolTip, &QTabWidget::setTabToolTip>("tabToolTip"),
    byIndex<QTabWidget, &QTabWidget::count, &QTabWidget::tabWhatsThis, &QTabWidget::setTabWhatsThis>("tabWhatsThis"),
    byIndex<QToolBox, &QToolBox::count, &QToolBox::itemText, &QToolBox::setItemText>("itemText"),
    byIndex<QToolBox, &QToolBox::count, &QToolBox::itemToolTip, &QToolBox::setItemToolTip>("itemToolTip"),
    treeHeader<Qt::DisplayRole>("headerText"),
    treeHeader<Qt::ToolTipRole>("headerToolTip"),
    treeHeader<Qt::StatusTipRole>("headerStatusTip"),
    treeHeader<Qt::WhatsThisRole>("headerWhatsThis"),
    treeItems<Qt::DisplayRole>("items"),
    treeItems<Qt::ToolTipRole>("itemToolTip"),
    treeItems<Qt::StatusTipRole>("itemStatusTip"),
    treeItems<Qt::WhatsThisRole>("itemWhatsThis"),
    tableHorizontalHeader<Qt::DisplayRole>("horizontalHeaderText"),
    tableHorizontalHeader<Qt::ToolTipRole>("horizontalHeaderToolTip"),
    tableHorizontalHeader<Qt::StatusTipRole>("horizontalHeaderStatusTip"),
    tableHorizontalHeader<Qt::WhatsThisRole>("horizontalHeaderWhatsThis"),
    tableVerticalHeader<Qt::DisplayRole>("verticalHeaderText"),
    tableVerticalHeader<Qt::ToolTipRole>("verticalHeaderToolTip"),
    tableVerticalHeader<Qt::StatusTipRole>("verticalHeaderStatusTip"),
    tableVerticalHeader<Qt::WhatsThisRole>("verticalHeaderWhatsThis"),
    tableItems<Qt::DisplayRole>("items"),
    tableItems<Qt::ToolTipRole>("itemToolTip"),
    tableItems<Qt::StatusTipRole>("itemStatusTip"),
    tableItems<Qt::WhatsThisRole>("itemWhatsThis"),
    {&QWizard::staticMetaObject, "buttonText", [](QObject*) { return static_cast<int>(QWizard::NButtons); },
     [](QObject* o, int i) { return as<QWizard>(o)->buttonText(static_cast<QWizard::WizardButton>(i)); },
     [](QObject* o, int i, const QString& t) {
       as<QWizard>(o)->setButtonText(static_cast<QWizard::WizardButton>(i), t);
     },
     isDefaultWizardButtonText},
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

// Shortcuts are texts too, in the portable form ("Ctrl+Shift+S") that reads
// the same on every system.
bool isKeySequence(const QMetaProperty& property) { return property.metaType().id() == QMetaType::QKeySequence; }

// Qt makes an action's tool tip and icon text from its text while they are
// not set. No accessor tells whether they are, so the text is changed for a
// moment (its signals blocked) to see whether they follow it: a tool tip set
// to the same words as the text is the program's own, and written.
bool followsActionText(QAction* action, QString (QAction::*textOf)() const) {
  const QString text = action->text();
  if (text.isEmpty()) return false;
  const QString before = (action->*textOf)();
  const QSignalBlocker quiet(action);
  action->setText(QStringLiteral("x") + text);
  const bool follows = (action->*textOf)() != before;
  action->setText(text);
  return follows;
}

}  // namespace

void foldAscii(std::string_view text, std::string& out) {
  out.assign(text);
  for (char& c : out) c = FoldAscii(c);
}

const IndexedList* TextPaths::findList(const QObject* object, std::string_view stem) const {
  for (const IndexedList& list : kIndexedLists) {
    if (SameText(stem, list.stem) && object->metaObject()->inherits(list.widgetClass)) return &list;
  }
  return nullptr;
}

int TextPaths::listCount(const IndexedList* list, QObject* object) const { return list->count(object); }

bool TextPaths::isDerivedEntry(const IndexedList* list, QObject* object, int index) {
  return list->derived && list->derived(object, index);
}

TextPaths::Property TextPaths::findProperty(const QObject* object, std::string_view name) {
  const QMetaObject* meta = object->metaObject();
  if (meta == lastClass_ && name == lastName_) return lastProperty_;
  auto [slot, isNew] = properties_.try_emplace(meta);
  if (isNew) {
    std::string lowered;
    for (int i = 0; i < meta->propertyCount(); ++i) {
      const QMetaProperty property = meta->property(i);
      if (!property.isWritable() || (property.metaType().id() != QMetaType::QString && !isKeySequence(property))) {
        continue;
      }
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
  if (target.list) {
    // The list may have shrunk since the path was resolved.
    return target.index < target.list->count(target.object) ? target.list->get(target.object, target.index) : QString();
  }
  if (target.direct) return target.direct->get(target.object);
  const QMetaProperty property = target.object->metaObject()->property(target.property);
  const QVariant value = property.read(target.object);
  if (isKeySequence(property)) return value.value<QKeySequence>().toString(QKeySequence::PortableText);
  return value.toString();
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
  const QMetaProperty property = target.object->metaObject()->property(target.property);
  if (isKeySequence(property)) {
    // A text that names no keys (a typing error) leaves the shortcut as it is.
    const QKeySequence keys = QKeySequence::fromString(text, QKeySequence::PortableText);
    bool known = !keys.isEmpty() || text.trimmed().isEmpty();
    for (int i = 0; i < keys.count(); ++i) known = known && keys[i].key() != Qt::Key_unknown;
    if (known) property.write(target.object, QVariant::fromValue(keys));
    return;
  }
  property.write(target.object, text);
}

bool TextPaths::isDerivedText(QObject* object, std::string_view pathName, const QString& text) const {
  if (auto* action = qobject_cast<QAction*>(object)) {
    if (SameText(pathName, "toolTip")) return followsActionText(action, &QAction::toolTip);
    if (SameText(pathName, "iconText")) return followsActionText(action, &QAction::iconText);
    return false;
  }
  if (!object->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(object);
  if (SameText(pathName, "windowTitle")) {
    // "[*]" marks where Qt shows that the document is modified: a title that
    // holds it is made by the program from a document's name. Without a
    // title of its own, a window shows its file's name.
    const QString filePath = widget->windowFilePath();
    return text.contains(QLatin1String("[*]")) || (!filePath.isEmpty() && text == QFileInfo(filePath).fileName());
  }
  if (auto* button = qobject_cast<QAbstractButton*>(widget); button && SameText(pathName, "shortcut")) {
    // Setting a text with an access key ("&Save") gives a button the
    // shortcut Alt+S.
    return button->shortcut() == QKeySequence::mnemonic(button->text());
  }
  if (auto* edit = qobject_cast<QTextEdit*>(widget); edit && SameText(pathName, "html")) {
    return edit->document()->isEmpty();  // an empty document's HTML is Qt's own frame
  }
  return false;
}

}  // namespace ml::detail
