// Buttons with a glyph (TBitBtn) and flat speed buttons.
#pragma once

#include <string>

#include "clickable.h"
#include "stdctrls.h"

class QToolButton;

// A push button that may carry a glyph; there are no glyphs to load here,
// so it shows its caption like a TButton.
class TBitBtn : public TButton {
  ORVO_CLASS(TBitBtn, TButton)
 public:
  explicit TBitBtn(TComponent* owner) : TButton(owner) {}
};

// A flat button drawn on its parent (QToolButton).
class TSpeedButton : public TControl, public TClickable {
  ORVO_CLASS(TSpeedButton, TControl)
 public:
  explicit TSpeedButton(TComponent* owner);

  std::string Caption() const { return GetText(); }
  void SetCaption(const std::string& caption) { SetText(caption); }
  bool Flat() const;
  void SetFlat(bool flat);
  void Click() { DoClick(this); }

 protected:
  std::string GetText() const override;
  void SetText(const std::string& text) override;

 private:
  QToolButton* Button() const;
};
