/*
 * Wraps a Qt tool button as a control whose caption and flat look are read from and written to the
 * widget, with no copy kept here. A user's click reaches DoClick through the dispatch set up at
 * construction; Click() calls it directly, so a handler's exception reaches the caller.
 */
#include "buttons.h"

#include <QToolButton>

#include "published.h"
#include "widgettext.h"

const TClassInfo& TBitBtn::StaticClass() {
  static const TClassInfo info = ClassDef<TBitBtn>("TBitBtn");
  return info;
}

const TClassInfo& TSpeedButton::StaticClass() {
  static const TClassInfo info = ClassDef<TSpeedButton>("TSpeedButton").WithProps({
      Published::String<TSpeedButton>("Caption", &TSpeedButton::Caption, &TSpeedButton::SetCaption),
      Published::Boolean<TSpeedButton>("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat),
      Published::Event<TSpeedButton>("OnClick", &TSpeedButton::OnClick, &TSpeedButton::SetOnClick),
  });
  return info;
}

TSpeedButton::TSpeedButton(TComponent* owner) : TControl(owner, new QToolButton) {
  Button()->setToolButtonStyle(Qt::ToolButtonTextOnly);
  ConnectClicks(Button(), this);
}

QToolButton* TSpeedButton::Button() const { return WidgetAs<QToolButton>(); }

std::string TSpeedButton::GetText() const { return WidgetText(Button()); }
void TSpeedButton::SetText(const std::string& text) { SetWidgetText(Button(), text); }

// Flat is the button's auto-raise: its raised border shows only under the mouse. False when there
// is no button.
bool TSpeedButton::Flat() const { return Button() && Button()->autoRaise(); }

void TSpeedButton::SetFlat(bool flat) {
  if (QToolButton* button = Button()) button->setAutoRaise(flat);
}
