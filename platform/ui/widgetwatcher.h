// Tells a control when Qt moved or resized its widget (window manager,
// layouts of Qt containers), so the control's bounds follow.
#pragma once

#include <functional>

#include <QObject>

class QWidget;

class TWidgetWatcher : public QObject {
 public:
  // Becomes a child of the widget, so it goes when the widget goes.
  TWidgetWatcher(QWidget* widget, std::function<void()> onGeometryChanged);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> onGeometryChanged_;
};
