#include "widgetwatcher.h"

#include <QEvent>
#include <QWidget>

TWidgetWatcher::TWidgetWatcher(QWidget* widget, std::function<void()> onGeometryChanged)
    : widget_(widget), onGeometryChanged_(std::move(onGeometryChanged)) {
  widget->installEventFilter(this);
}

bool TWidgetWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
    onGeometryChanged_();
  }
  return false;
}
