// Reading and writing the text a Qt widget shows. A language switch applies
// every text twice, and Qt repaints on every setText even when nothing
// changed, so a write of the text already shown is skipped.
#pragma once

#include <string>

#include <QString>

template <class W>
std::string WidgetText(const W* widget) {
  return widget ? widget->text().toStdString() : std::string();
}

template <class W>
void SetWidgetText(W* widget, const std::string& text) {
  if (!widget) return;
  const QString value = QString::fromStdString(text);
  if (widget->text() != value) widget->setText(value);
}
