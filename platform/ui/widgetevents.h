// Lets a control react to events Qt sends one of its widgets (the widget got
// a new parent, was shown or hidden...), for controls that keep a second
// widget in step with their own.
#pragma once

#include <functional>

#include <QEvent>
#include <QObject>

class QWidget;

class TWidgetEvents : public QObject {
 public:
  // Becomes a child of the widget, so it goes when the widget goes. The
  // handler sees every event before the widget does and cannot consume it.
  TWidgetEvents(QWidget* widget, std::function<void(QEvent::Type)> handler);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(QEvent::Type)> handler_;
};
