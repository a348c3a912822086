/*
 * Maps between places on the screen and the objects whose texts are drawn there. pointedAt goes
 * from a widget and a point to the owner of the text, with an index for tabs and items;
 * widgetShowing goes back from an object to a visible widget and its area. Both treat a menu's
 * title as drawn by the action that opens the menu. bringIntoView turns pages so that a hidden
 * widget can be shown.
 */
#include "pointing.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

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

}  // namespace

Pointed pointedAt(QWidget* widget, QPoint pos) {
  if (!widget) return {};
  const QRect whole = globalRect(widget, widget->rect());
  if (auto* menu = qobject_cast<QMenu*>(widget)) {
    QAction* action = menu->actionAt(pos);
    // Between items the menu itself is the answer, whereas an empty spot of a menu bar, below,
    // gives no object.
    if (!action || action->isSeparator()) return {menu, -1, whole};
    return {textOwner(action), -1, globalRect(menu, menu->actionGeometry(action))};
  }
  if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
    QAction* action = bar->actionAt(pos);
    if (!action) return {};
    return {textOwner(action), -1, globalRect(bar, bar->actionGeometry(action))};
  }
  // A button without a default action goes on to the plain answer at the end, with its own text.
  if (auto* button = qobject_cast<QToolButton*>(widget); button && button->defaultAction()) {
    return {textOwner(button->defaultAction()), -1, whole};
  }
  if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
    const int tab = tabs->tabAt(pos);
    // Inside a tab widget the tabs' texts belong to that widget and not to its inner bar; a bar
    // used alone owns them itself. The area is the bar's tab in either case.
    QObject* owner = qobject_cast<QTabWidget*>(tabs->parentWidget()) ? tabs->parentWidget() : tabs;
    if (tab < 0) return {owner, -1, whole};
    return {owner, tab, globalRect(tabs, tabs->tabRect(tab))};
  }
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return {combo, combo->currentIndex(), whole};
  // A combo box's pop-up list, and the items of list and table widgets
  // (numbered as their keys number them: row by row, column by column).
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
      // In a table of 4 columns, row 2 and column 1 give 2 * 4 + 1 = 9.
      entry = index.row() * table->columnCount() + index.column();
    }
    if (!index.isValid()) return {owner, -1, globalRect(view, view->rect())};
    return {owner, entry, globalRect(widget, view->visualRect(index))};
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
