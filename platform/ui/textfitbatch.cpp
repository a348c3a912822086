#include "textfitbatch.h"

#include <algorithm>
#include <vector>

#include "controls.h"

namespace TextFit {

namespace {
// Widgets live on the GUI thread, and so do the batches.
int openBatches = 0;
std::vector<TControl*> noted;  // in the order they asked; nullptr once settled or gone
}  // namespace

Batch::Batch() { ++openBatches; }

Batch::~Batch() { End(); }

void Batch::End() {
  if (!open_) return;
  open_ = false;
  if (--openBatches > 0) return;
  // Fitting can note nothing new (no batch is open), but a control's resize
  // may realign its parent and run code that settles or deletes another noted
  // control: the list is walked by index and each slot cleared first.
  for (std::size_t i = 0; i < noted.size(); ++i) {
    TControl* control = noted[i];
    if (!control) continue;
    noted[i] = nullptr;
    control->fitNoted_ = false;
    control->FitToText();
  }
  noted.clear();
}

void Batch::Request(TControl& control) {
  if (openBatches == 0) {
    control.FitToText();
    return;
  }
  if (control.fitNoted_) return;
  control.fitNoted_ = true;
  noted.push_back(&control);
}

void Batch::Settle(TControl& control) {
  if (!control.fitNoted_) return;
  Forget(control);
  control.FitToText();
}

void Batch::Forget(TControl& control) {
  if (!control.fitNoted_) return;
  control.fitNoted_ = false;
  // The control asked last is the likeliest to be looked for.
  const auto at = std::find(noted.rbegin(), noted.rend(), &control);
  if (at != noted.rend()) *at = nullptr;
}

}  // namespace TextFit
