/*
 * Reads one text back from live widgets, at the place a TextSite describes. readSiteText looks the
 * object up by name and passes it to readObjectText, which callers already holding the object use
 * directly. The site's kind then decides the way: a property through Qt's meta-object system, a
 * page of a tab widget or tool box, or an item's data under a role. No value means that the place
 * does not exist or holds no text type, while an empty string means that it exists and shows
 * nothing.
 */
#include "form_texts.h"

#include <QComboBox>
#include <QKeySequence>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBox>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVariant>

namespace formswitch {

namespace {

std::optional<int> roleOf(const QString& name) {
  if (name == u"text") return Qt::DisplayRole;
  if (name == u"toolTip") return Qt::ToolTipRole;
  if (name == u"statusTip") return Qt::StatusTipRole;
  if (name == u"whatsThis") return Qt::WhatsThisRole;
  return std::nullopt;
}

// Shortcuts are given in their portable form, so the comparison does not depend on the platform's
// spelling of keys. Values of other types, and the invalid value of an unknown property, give
// none.
std::optional<QString> textOf(const QVariant& value) {
  if (value.metaType().id() == QMetaType::QString) return value.toString();
  if (value.metaType().id() == QMetaType::QKeySequence) {
    return value.value<QKeySequence>().toString(QKeySequence::PortableText);
  }
  return std::nullopt;
}

std::optional<QString> roleText(const QTableWidgetItem* item, int role) {
  // A table makes no item for a cell or header nobody filled. The place is there all the same, so
  // it reads as empty and not as missing.
  if (!item) return QString();
  return item->data(role).toString();
}

std::optional<QString> itemText(QObject* object, const TextSite& site, int role) {
  using Kind = TextSite::Kind;
  if (auto* combo = qobject_cast<QComboBox*>(object); combo && site.kind == Kind::ListItem) {
    if (site.index >= combo->count()) return std::nullopt;
    return combo->itemData(site.index, role).toString();
  }
  if (auto* list = qobject_cast<QListWidget*>(object); list && site.kind == Kind::ListItem) {
    if (site.index >= list->count()) return std::nullopt;
    return list->item(site.index)->data(role).toString();
  }
  if (auto* tree = qobject_cast<QTreeWidget*>(object)) {
    if (site.column >= tree->columnCount()) return std::nullopt;
    // A header has one row, so only the column counts.
    if (site.kind == Kind::TreeHeader) return tree->headerItem()->data(site.column, role).toString();
    if (site.kind != Kind::TreeItem) return std::nullopt;
    QTreeWidgetItemIterator it(tree);
    // The iterator visits a parent, then its children, then the next sibling, and the index counts
    // in that order: with A holding A1 and followed by B, index 1 is A1 and index 2 is B.
    for (int n = 0; *it && n < site.index; ++n) ++it;
    if (!*it) return std::nullopt;
    return (*it)->data(site.column, role).toString();
  }
  if (auto* table = qobject_cast<QTableWidget*>(object)) {
    if (site.kind == Kind::TableHorizontalHeader && site.column < table->columnCount()) {
      return roleText(table->horizontalHeaderItem(site.column), role);
    }
    if (site.kind == Kind::TableVerticalHeader && site.index < table->rowCount()) {
      return roleText(table->verticalHeaderItem(site.index), role);
    }
    if (site.kind == Kind::TableItem && site.index < table->rowCount() && site.column < table->columnCount()) {
      return roleText(table->item(site.index, site.column), role);
    }
  }
  return std::nullopt;
}

// The same kind of text has a different name in each container: "title" on a tab, "label" in a
// tool box.
std::optional<QString> pageText(QObject* object, const TextSite& site) {
  if (auto* tabs = qobject_cast<QTabWidget*>(object); tabs && site.index < tabs->count()) {
    if (site.name == u"title") return tabs->tabText(site.index);
    if (site.name == u"toolTip") return tabs->tabToolTip(site.index);
    if (site.name == u"whatsThis") return tabs->tabWhatsThis(site.index);
  }
  if (auto* box = qobject_cast<QToolBox*>(object); box && site.index < box->count()) {
    if (site.name == u"label") return box->itemText(site.index);
    if (site.name == u"toolTip") return box->itemToolTip(site.index);
  }
  return std::nullopt;
}

}  // namespace

QObject* findFormObject(QWidget* root, const QString& name) {
  // findChild searches below the root only, so the root's own texts need this check.
  if (root->objectName() == name) return root;
  return root->findChild<QObject*>(name);
}

std::optional<QString> readSiteText(QWidget* root, const TextSite& site) {
  return readObjectText(findFormObject(root, site.objectName), site);
}

std::optional<QString> readObjectText(QObject* object, const TextSite& site) {
  // A null object is accepted, so the result of a failed findFormObject can be passed straight on.
  if (!object || site.index < -1 || site.column < -1) return std::nullopt;
  switch (site.kind) {
    case TextSite::Kind::Property:
      // A document's HTML as Qt gives it back names the window's font too:
      // its words are what a language changes.
      if (site.name == u"html" && object->property("plainText").isValid()) {
        return textOf(object->property("plainText"));
      }
      return textOf(object->property(site.name.toUtf8().constData()));
    case TextSite::Kind::PageAttribute:
      return pageText(object, site);
    // List, tree and table sites come here. A name that is no known role, and so no text of an
    // item, gives none.
    default:
      if (const auto role = roleOf(site.name)) return itemText(object, site, *role);
      return std::nullopt;
  }
}

}  // namespace formswitch
