#include "pointing.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace ml::translator {

namespace {

QRect globalRect(const QWidget* widget, const QRect& local) {
  return QRect(widget->mapToGlobal(local.topLeft()), local.size());
}

// An action's text belongs to its menu when it opens one: the key is the
// menu's title.
QObject* textOwner(QAction* action) {
  if (QMenu* menu = action->menu()) return menu;
  return action;
}

// The pop-up list is a descendant of its combo box, so walking up the parents finds the combo; a
// view outside one gives null.
QComboBox* comboOfPopup(QWidget* widget) {
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo;
  }
  return nullptr;
}

// The position of the item in the tree's walk, as its keys number items.
int treePosition(QTreeWidget* tree, const QTreeWidgetItem* item) {
  int position = 0;
  for (QTreeWidgetItemIterator it(tree); *it; ++it, ++position) {
    if (*it == item) return position;
  }
  return -1;
}

// A header's section: a tree's column header, a table's column or row.
Pointed headerSection(QHeaderView* header, QPoint pos) {
  const int section = header->logicalIndexAt(pos);
  QWidget* view = header->parentWidget();
  const bool horizontal = header->orientation() == Qt::Horizontal;
  const ListPart part = horizontal ? ListPart::Header : ListPart::RowHeader;
  const QRect whole = globalRect(header->viewport(), header->viewport()->rect());
  if (section < 0) return {view, -1, whole, part};
  const int start = header->sectionViewportPosition(section);
  const QRect area = horizontal ? QRect(start, 0, header->sectionSize(section), header->height())
                                : QRect(0, start, header->width(), header->sectionSize(section));
  return {view, section, globalRect(header->viewport(), area), part};
}

}  // namespace

Pointed pointedAt(QWidget* widget, QPoint pos) {
  if (!widget) return {};
  const QRect whole = globalRect(widget, widget->rect());
  if (auto* menu = qobject_cast<QMenu*>(widget)) {
    QAction* action = menu->actionAt(pos);
    if (!action || action->isSeparator()) return {menu, -1, whole};
    return {textOwner(action), -1, globalRect(menu, menu->actionGeometry(action))};
  }
  if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
    QAction* action = bar->actionAt(pos);
    if (!action) return {};
    return {textOwner(action), -1, globalRect(bar, bar->actionGeometry(action))};
  }
  if (auto* button = qobject_cast<QToolButton*>(widget); button && button->defaultAction()) {
    return {textOwner(button->defaultAction()), -1, whole};
  }
  if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
    const int tab = tabs->tabAt(pos);
    QObject* owner = qobject_cast<QTabWidget*>(tabs->parentWidget()) ? tabs->parentWidget() : tabs;
    if (tab < 0) return {owner, -1, whole};
    return {owner, tab, globalRect(tabs, tabs->tabRect(tab))};
  }
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return {combo, combo->currentIndex(), whole};
  // A status bar draws its message itself, beside its widgets.
  if (auto* bar = qobject_cast<QStatusBar*>(widget); bar && !bar->currentMessage().isEmpty()) return {bar, -1, whole};
  // A combo box's pop-up list, and the items of list and table widgets
  // (numbered as their keys number them: row by row, column by column).
  if (auto* header = qobject_cast<QHeaderView*>(widget->parentWidget())) return headerSection(header, pos);
  if (auto* view = qobject_cast<QAbstractItemView*>(widget->parentWidget())) {
    const QModelIndex index = view->indexAt(pos);
    QObject* owner = view;
    int entry = -1;
    if (QComboBox* combo = comboOfPopup(view)) {
      owner = combo;
      entry = index.row();
    } else if (qobject_cast<QListWidget*>(view)) {
      entry = index.row();
    } else if (auto* table = qobject_cast<QTableWidget*>(view); table && index.isValid()) {
      entry = index.row() * table->columnCount() + index.column();
    } else if (auto* tree = qobject_cast<QTreeWidget*>(view); tree && index.isValid()) {
      // Cell by cell: entry i is the (i / columns)th item of the walk.
      entry = treePosition(tree, tree->itemFromIndex(index)) * tree->columnCount() + index.column();
    } else if (index.isValid() && !qobject_cast<QListWidget*>(view)) {
      // A view of a model: its cells row by row.
      entry = index.row() * view->model()->columnCount() + index.column();
    }
    if (!index.isValid()) return {owner, -1, globalRect(view, view->rect())};
    return {owner, entry, globalRect(widget, view->visualRect(index)), ListPart::Entry, index.row()};
  }
  return {widget, -1, whole};
}

QWidget* widgetShowing(QObject* object, int listIndex, QRect* area) {
  QWidget* shown = nullptr;
  QRect where;
  if (auto* action = qobject_cast<QAction*>(object)) {
    for (QObject* user : action->associatedObjects()) {
      auto* widget = qobject_cast<QWidget*>(user);
      // Hidden users are passed over, so an action in a closed menu that also has a visible tool
      // bar button leads to the button.
      if (!widget || !widget->isVisible()) continue;
      if (auto* menu = qobject_cast<QMenu*>(widget)) {
        shown = menu;
        where = globalRect(menu, menu->actionGeometry(action));
      } else if (auto* bar = qobject_cast<QToolBar*>(widget)) {
        // Null when the bar has no widget for the action; the search then goes on with the next
        // user.
        shown = bar->widgetForAction(action);
        if (shown) where = globalRect(shown, shown->rect());
      }
      if (shown) break;
    }
  } else if (auto* menu = qobject_cast<QMenu*>(object)) {
    // A menu's title is drawn where its action is: the menu bar or the
    // menu above.
    return widgetShowing(menu->menuAction(), -1, area);
  } else if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->isVisible()) {
    shown = widget;
    where = globalRect(widget, widget->rect());
    auto* tabs = qobject_cast<QTabWidget*>(widget);
    // An index outside the tabs keeps the whole tab widget. For a valid one the tab bar is
    // returned, and cutAmong compares the widget of a finding with exactly this pointer.
    if (tabs && listIndex >= 0 && listIndex < tabs->count()) {
      shown = tabs->tabBar();
      where = globalRect(shown, tabs->tabBar()->tabRect(listIndex));
    }
  }
  if (!shown) {
    // A menu bar draws its menus' titles.
    if (auto* action = qobject_cast<QAction*>(object)) {
      for (QObject* user : action->associatedObjects()) {
        if (auto* bar = qobject_cast<QMenuBar*>(user); bar && bar->isVisible()) {
          shown = bar;
          where = globalRect(bar, bar->actionGeometry(action));
        }
      }
    }
  }
  // Written even when nothing is shown: the caller then gets an empty rectangle with the null.
  if (area) *area = where;
  return shown;
}

bool bringIntoView(QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  // Actions and other objects that are no widgets have no page to turn to; for them this only
  // tells whether they are shown now.
  if (!widget) return widgetShowing(object, -1) != nullptr;
  // Climbs from the widget to its window and makes each page on the way current, so nested tabs
  // and stacks all open.
  for (QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
    auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
    if (!stack) continue;
    // A tab widget keeps its pages in a stacked widget of its own. Switching through the tab
    // widget moves the selected tab along with the page.
    if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) {
      tabs->setCurrentWidget(w);
    } else {
      stack->setCurrentWidget(w);
    }
  }
  // Still false when the widget itself or a parent is hidden for another reason than its page.
  return widget->isVisible();
}

}  // namespace ml::translator
