// From a point on the screen to the object whose text is drawn there, and
// back: the widget that shows an object's text, to outline or flash it.
// Menus and their items, tool bar buttons, tabs and the items of combo
// boxes and list widgets lead to the action, menu, tab widget or entry
// whose key holds the text.
#pragma once

#include <QPoint>
#include <QRect>

#include "shown_text.h"

class QObject;
class QWidget;

namespace ml::translator {

struct Pointed {
  QObject* object = nullptr;
  int listIndex = -1;  // the tab, item or cell under the point; -1: the object itself
  QRect area;          // where it is drawn, in global coordinates
  ListPart part = ListPart::Entry;  // the part of a view listIndex counts in
  int row = -1;                     // the row of a view's cell
  ListPlace place() const { return {listIndex, part, row}; }
};

// What is drawn at pos (the widget's coordinates) of the widget the pointer
// is over; the object is null for a widget that shows no text of its own
// (the caller then asks again for its parent).
Pointed pointedAt(QWidget* widget, QPoint pos);

// The widget that shows the object's text (an action's menu or tool bar
// button) and where in it, in global coordinates; null when none is shown.
QWidget* widgetShowing(QObject* object, int listIndex, QRect* area = nullptr);

// Shows the page (of a tab widget or a stacked widget) that holds the
// object's widget, so that it can be found; false when it stays hidden.
bool bringIntoView(QObject* object);

}  // namespace ml::translator
