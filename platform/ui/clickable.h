// The OnClick event of the controls a user clicks (buttons, check boxes,
// radio buttons, speed and tool buttons).
#pragma once

#include "typinfo.h"

class QAbstractButton;

class TClickable {
 public:
  const TNotifyEvent& OnClick() const { return onClick_; }
  void SetOnClick(TNotifyEvent onClick) { onClick_ = std::move(onClick); }

 protected:
  TClickable() = default;
  ~TClickable() = default;

  // Runs OnClick with the control as sender.
  void DoClick(TObject* sender) const;
  // A click on the button runs OnClick through the library's dispatch, so a
  // handler's exception is shown and never crosses Qt's loop.
  void ConnectClicks(QAbstractButton* button, TObject* sender) const;

 private:
  TNotifyEvent onClick_;
};
