// Sizing controls to their text once per change of many.
//
// A control that follows the size of its text (a label with AutoSize) is
// measured whenever its text or its font changes. A language switch changes
// the font and then every text; inside a Batch such controls are only
// noted, and each is measured once, with its final text and font, when the
// outermost batch ends. Measuring shapes the whole text, so this saves a
// measurement per control whose font and text both change, and keeps the
// moves out of the way of the texts being applied. A form holds a batch open
// while it is built from its definition and OnCreate runs, and fits its
// menu bar through it too.
//
// Geometry ends up as without the batch: a noted control is fitted first
// when anything else is about to move or resize it, or to change whether it
// follows its text, so those changes still apply in their order.
#pragma once

class TControl;

namespace TextFit {

class Batch {
 public:
  Batch();
  ~Batch();
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

  // Closes this batch before its scope ends (to run code that reads sizes);
  // the noted controls are fitted when it was the outermost one.
  void End();

  // Fits the control to its text now, or notes it while a batch is open.
  static void Request(TControl& control);
  // Fits the control now if it is noted.
  static void Settle(TControl& control);
  // The control goes away: it is no longer noted.
  static void Forget(TControl& control);

 private:
  bool open_ = true;
};

}  // namespace TextFit
