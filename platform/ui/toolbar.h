// Tool bars and their buttons. A tool bar sticks to the top of its parent
// and lines its buttons up in a row, in the order of their positions.
#pragma once

#include <string>

#include "clickable.h"
#include "controls.h"

class QToolButton;
class TToolBar;

class TToolButton : public TControl, public TClickable {
  ORVO_CLASS(TToolButton, TControl)
 public:
  explicit TToolButton(TComponent* owner);

  std::string Caption() const { return GetText(); }
  void SetCaption(const std::string& caption) { SetText(caption); }
  // Stored by definitions; there is no image list to take an image from.
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index) { imageIndex_ = index; }
  void Click() { DoClick(this); }

  void SetBounds(int left, int top, int width, int height) override;

 protected:
  std::string GetText() const override;
  void SetText(const std::string& text) override;

 private:
  friend class TToolBar;
  TToolBar* ToolBar() const;
  QToolButton* Button() const;

  int imageIndex_ = -1;
};

class TToolBar : public TWinControl {
  ORVO_CLASS(TToolBar, TWinControl)
 public:
  explicit TToolBar(TComponent* owner);

  // Shown only by a floating tool bar in the original; kept as the window
  // title of the bar.
  std::string Caption() const { return GetText(); }
  void SetCaption(const std::string& caption) { SetText(caption); }
  int ButtonHeight() const { return buttonHeight_; }
  void SetButtonHeight(int height);
  // The least width of a button; a caption may need more.
  int ButtonWidth() const { return buttonWidth_; }
  void SetButtonWidth(int width);
  bool ShowCaptions() const { return showCaptions_; }
  void SetShowCaptions(bool show);

  void Loaded() override;
  // Lines the buttons up again, ordered by their positions; a button just
  // moved there goes before one already at the same place.
  void ArrangeButtons(const TToolButton* moved = nullptr);

 protected:
  std::string GetText() const override;
  void SetText(const std::string& text) override;
  void InsertControl(TControl* control) override;
  void RemoveControl(TControl* control) override;

 private:
  int buttonHeight_ = 22;
  int buttonWidth_ = 23;
  bool showCaptions_ = false;
  bool arranging_ = false;
};
