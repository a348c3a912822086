// Tells a control when Qt moved or resized its widget (window manager,
// layouts of Qt containers), so the control's bounds follow, and when the
// widget's layout direction changed, so the control is placed again.
#pragma once

#include <QObject>

class QEvent;
class QWidget;
class TControl;

// Watches a widget through an event filter, without becoming its child:
// Qt walks the children of every sibling it paints over, and a widget
// without any is passed at once. The control that owns the watcher deletes
// it.
class TWidgetWatcher : public QObject {
 public:
  TWidgetWatcher(QWidget* widget, TControl* control);

  // A widget class of our own reports to its control itself, from its
  // event(): no watcher object and no event filter per widget (a few
  // hundred bytes each, in windows of thousands of labels).
  class SelfReporting {
   public:
    void SetControl(TControl* control) { control_ = control; }

   protected:
    void Report(const QEvent* event) const { Tell(control_, event); }
    ~SelfReporting() = default;

   private:
    TControl* control_ = nullptr;
  };

  // Passes the events a control follows on to it (none: nothing).
  static void Tell(TControl* control, const QEvent* event);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const QObject* widget_;  // compared only: Qt drops the filter with the widget
  TControl* control_;
};
