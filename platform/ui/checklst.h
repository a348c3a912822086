// A list box whose lines carry check boxes.
#pragma once

#include "stdctrls.h"

class TCheckListBox : public TCustomListBox {
  ORVO_CLASS(TCheckListBox, TCustomListBox)
 public:
  explicit TCheckListBox(TComponent* owner) : TCustomListBox(owner, true) {}

  // The check box of line index; EListError out of range.
  bool Checked(int index) const;
  void SetChecked(int index, bool checked);
};
