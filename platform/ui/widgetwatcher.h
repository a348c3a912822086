// Tells a control when Qt moved or resized its widget (window manager,
// layouts of Qt containers), so the control's bounds follow, and when the
// widget's layout direction changed, so the control is placed again.
#pragma once

#include <functional>

#include <QObject>

class QWidget;

class TWidgetWatcher : public QObject {
 public:
  // Watches the widget without becoming its child: Qt walks the children of
  // every sibling it paints over, and a widget without any is passed at
  // once. The control that owns the watcher deletes it.
  TWidgetWatcher(QWidget* widget, std::function<void()> onGeometryChanged,
                 std::function<void()> onDirectionChanged = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const QObject* widget_;  // compared only: Qt drops the filter with the widget
  std::function<void()> onGeometryChanged_;
  std::function<void()> onDirectionChanged_;
};
