/*
 * Turns move, resize and layout direction events of a widget into calls on its control and ignores
 * other events.
 */
#include "widgetwatcher.h"

#include <QEvent>
#include <QWidget>

#include "controls.h"

void TWidgetWatcher::Tell(TControl* control, const QEvent* event) {
  if (!control) return;
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
    control->WidgetGeometryChanged();
  } else if (event->type() == QEvent::LayoutDirectionChange) {
    control->LayoutDirectionChanged();
  }
}

TWidgetWatcher::TWidgetWatcher(QWidget* widget, TControl* control) : widget_(widget), control_(control) {
  widget->installEventFilter(this);
}

bool TWidgetWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget_) Tell(control_, event);
  // Returning true would keep the event from the widget, which still has to handle it.
  return false;
}
