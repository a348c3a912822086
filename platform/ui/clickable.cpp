#include "clickable.h"

#include <QAbstractButton>

#include "dispatch.h"

void TClickable::DoClick(TObject* sender) const {
  if (onClick_) onClick_(sender);
}

void TClickable::ConnectClicks(QAbstractButton* button, TObject* sender) const {
  // The button is the connection's context: the connection goes with it.
  QObject::connect(button, &QAbstractButton::clicked, button,
                   [this, sender] { DispatchEvent([this, sender] { DoClick(sender); }); });
}
