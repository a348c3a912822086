/*
 * Keeps the buttons of a tool bar in one gapless row whose order is read from their left edges.
 * Changes that can affect the row, such as a new caption, a move, a new size setting or a control
 * added or removed, lead to TToolBar::ArrangeButtons, which sorts the visible buttons and places
 * them again. Placing a button calls back into the bar, so a flag stops the nested call. While the
 * bar is loading nothing is arranged; Loaded does it once at the end.
 */
#include "toolbar.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QToolButton>

#include "published.h"
#include "widgettext.h"

// ---- TToolButton ----------------------------------------------------------------

const TClassInfo& TToolButton::StaticClass() {
  static const TClassInfo info = ClassDef<TToolButton>("TToolButton").WithProps({
      Published::String<TToolButton>("Caption", &TToolButton::Caption, &TToolButton::SetCaption),
      Published::Integer<TToolButton>("ImageIndex", &TToolButton::ImageIndex, &TToolButton::SetImageIndex),
      Published::Event<TToolButton>("OnClick", &TToolButton::OnClick, &TToolButton::SetOnClick),
  });
  return info;
}

namespace {
QToolButton* NewFlatToolButton() {
  auto* button = new QToolButton;
  button->setAutoRaise(true);
  return button;
}
}  // namespace

TToolButton::TToolButton(TComponent* owner) : TControl(owner, NewFlatToolButton()) {
  ConnectClicks(Button(), this);
}

QToolButton* TToolButton::Button() const { return WidgetAs<QToolButton>(); }
// Null while the button has no parent or sits on something other than a tool bar; the callers then
// leave out the arranging.
TToolBar* TToolButton::ToolBar() const { return dynamic_cast<TToolBar*>(Parent()); }

std::string TToolButton::GetText() const { return WidgetText(Button()); }

void TToolButton::SetText(const std::string& text) {
  // An unchanged caption returns early and spares the bar a new arrangement.
  if (text == GetText()) return;
  SetWidgetText(Button(), text);
  // A longer caption may need a wider button.
  if (TToolBar* bar = ToolBar()) bar->ArrangeButtons();
}

void TToolButton::SetBounds(int left, int top, int width, int height) {
  TControl::SetBounds(left, top, width, height);
  // A button moved by hand (or by a definition) takes its place in the row.
  if (TToolBar* bar = ToolBar()) bar->ArrangeButtons(this);
}

// ---- TToolBar -------------------------------------------------------------------

const TClassInfo& TToolBar::StaticClass() {
  static const TClassInfo info = ClassDef<TToolBar>("TToolBar").WithProps({
      Published::Integer<TToolBar>("ButtonHeight", &TToolBar::ButtonHeight, &TToolBar::SetButtonHeight),
      Published::Integer<TToolBar>("ButtonWidth", &TToolBar::ButtonWidth, &TToolBar::SetButtonWidth),
      Published::String<TToolBar>("Caption", &TToolBar::Caption, &TToolBar::SetCaption),
      Published::Boolean<TToolBar>("ShowCaptions", &TToolBar::ShowCaptions, &TToolBar::SetShowCaptions),
  });
  return info;
}

TToolBar::TToolBar(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, Width(), 29);
  SetAlign(alTop);
}

std::string TToolBar::GetText() const {
  QWidget* bar = Widget();
  return bar ? bar->windowTitle().toStdString() : std::string();
}

void TToolBar::SetText(const std::string& text) {
  QWidget* bar = Widget();
  if (!bar) return;
  const QString value = QString::fromStdString(text);
  if (bar->windowTitle() != value) bar->setWindowTitle(value);
}

void TToolBar::SetButtonHeight(int height) {
  buttonHeight_ = height;
  ArrangeButtons();
}

void TToolBar::SetButtonWidth(int width) {
  buttonWidth_ = width;
  ArrangeButtons();
}

void TToolBar::SetShowCaptions(bool show) {
  showCaptions_ = show;
  ArrangeButtons();
}

void TToolBar::InsertControl(TControl* control) {
  // A button added at run time joins the end of the row; a stored one
  // comes with its place.
  int end = 0;
  // Measured before the base class adds the control, so the newcomer's old position does not
  // count. Buttons at 0 and 23, each 23 wide, give 46; an empty bar gives 0. Hidden buttons count
  // here as well.
  for (int i = 0; i < ControlCount(); ++i) {
    if (auto* button = dynamic_cast<TToolButton*>(Controls(i))) end = std::max(end, button->Left() + button->Width());
  }
  TWinControl::InsertControl(control);
  auto* button = dynamic_cast<TToolButton*>(control);
  if (button && !HasState(csLoading)) {
    button->SetLeft(end);
  } else {
    ArrangeButtons();
  }
}

void TToolBar::RemoveControl(TControl* control) {
  TWinControl::RemoveControl(control);
  ArrangeButtons();
}

void TToolBar::Loaded() {
  TWinControl::Loaded();
  // Has to follow the base class call, as ArrangeButtons does nothing while csLoading is set.
  ArrangeButtons();
}

void TToolBar::ArrangeButtons(const TToolButton* moved) {
  // SetBounds below comes back here through TToolButton::SetBounds; without the flag each
  // placement would start another arrangement.
  if (arranging_ || HasState(csLoading)) return;
  arranging_ = true;
  std::vector<TToolButton*> buttons;
  for (int i = 0; i < ControlCount(); ++i) {
    auto* button = dynamic_cast<TToolButton*>(Controls(i));
    if (button && button->Visible()) buttons.push_back(button);
  }
  // The second number settles ties in favour of the moved button. With A at 0, B at 23 and C just
  // moved from 46 to 23, C sorts as (23, 0) before B as (23, 1), and the row becomes A, C, B. For
  // other ties the stable sort keeps the order of Controls.
  auto place = [moved](const TToolButton* b) { return std::pair(b->Left(), b == moved ? 0 : 1); };
  std::stable_sort(buttons.begin(), buttons.end(),
                   [&](const TToolButton* a, const TToolButton* b) { return place(a) < place(b); });
  const Qt::ToolButtonStyle style = showCaptions_ ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly;
  int left = 0;
  for (TToolButton* button : buttons) {
    int width = buttonWidth_;
    if (QToolButton* qt = button->Button()) {
      // The style is set before the size hint is asked for, because the hint depends on whether
      // the caption is shown.
      if (qt->toolButtonStyle() != style) qt->setToolButtonStyle(style);
      if (showCaptions_) width = std::max(width, qt->sizeHint().width());
    }
    button->SetBounds(left, 2, width, buttonHeight_);
    left += width;
  }
  arranging_ = false;
}
