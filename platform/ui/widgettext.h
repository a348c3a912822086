// Reading and writing the text a Qt widget shows. A language switch applies
// every text twice, and Qt repaints on every setText even when nothing
// changed, so a write of the text already shown is skipped.
#pragma once

#include <string>

#include <QAnyStringView>
#include <QString>
#include <QUtf8StringView>

template <class W>
std::string WidgetText(const W* widget) {
  return widget ? widget->text().toStdString() : std::string();
}

// True when shown (UTF-16) holds the same text as utf8, compared without
// converting either.
inline bool ShowsText(const QString& shown, const std::string& utf8) {
  // Plain ASCII compares unit by unit; Qt's general comparison is several
  // times slower, and a language switch compares every text it applies.
  const QChar* units = shown.constData();
  const qsizetype count = shown.size();
  qsizetype i = 0;
  for (; i < count && i < static_cast<qsizetype>(utf8.size()); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[static_cast<std::size_t>(i)]);
    if (byte >= 0x80) break;  // the rest needs decoding
    if (units[i].unicode() != byte) return false;
  }
  if (i == count && i == static_cast<qsizetype>(utf8.size())) return true;
  return QAnyStringView::equal(QStringView(units + i, count - i),
                               QUtf8StringView(utf8.data() + i, static_cast<qsizetype>(utf8.size()) - i));
}

template <class W>
void SetWidgetText(W* widget, const std::string& text) {
  if (!widget || ShowsText(widget->text(), text)) return;
  widget->setText(QString::fromStdString(text));
}
