/*
 * Filters the events of its own parent widget, handing the handler each event's type and letting
 * the event through.
 */
#include "widgetevents.h"

#include <QWidget>

TWidgetEvents::TWidgetEvents(QWidget* widget, std::function<void(QEvent::Type)> handler)
    : QObject(widget), handler_(std::move(handler)) {
  widget->installEventFilter(this);
}

bool TWidgetEvents::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent()) handler_(event->type());
  return false;
}
