/*
 * Filters a widget's events to run one callback on a move or resize and another on a layout
 * direction change, letting every event through.
 */
#include "widgetwatcher.h"

#include <QEvent>
#include <QWidget>

TWidgetWatcher::TWidgetWatcher(QWidget* widget, std::function<void()> onGeometryChanged,
                               std::function<void()> onDirectionChanged)
    : widget_(widget),
      onGeometryChanged_(std::move(onGeometryChanged)),
      onDirectionChanged_(std::move(onDirectionChanged)) {
  widget->installEventFilter(this);
}

bool TWidgetWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (watched != widget_) return false;
  // onGeometryChanged_ is called untested, so it must not be empty; onDirectionChanged_ may be.
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
    onGeometryChanged_();
  } else if (event->type() == QEvent::LayoutDirectionChange && onDirectionChanged_) {
    onDirectionChanged_();
  }
  return false;
}
