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
  // Characters of up to three UTF-8 bytes (every one a language file
  // usually holds) are decoded and compared here, unit by unit: Qt's
  // general comparison is several times slower, and a language switch
  // compares every text it applies. Anything else (four-byte characters,
  // bytes that are no UTF-8) is left to Qt from there on.
  const char16_t* units = reinterpret_cast<const char16_t*>(shown.utf16());
  const auto count = static_cast<std::size_t>(shown.size());
  const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::size_t size = utf8.size();
  const auto continuation = [&](std::size_t at) { return at < size && (bytes[at] & 0xC0) == 0x80; };
  std::size_t i = 0, j = 0;
  while (i < count && j < size) {
    const unsigned lead = bytes[j];
    unsigned codePoint = 0;
    std::size_t length = 0;
    if (lead < 0x80) {
      codePoint = lead;
      length = 1;
    } else if (lead >= 0xC2 && lead < 0xE0 && continuation(j + 1)) {
      codePoint = ((lead & 0x1Fu) << 6) | (bytes[j + 1] & 0x3Fu);
      length = 2;
    } else if (lead >= 0xE0 && lead < 0xF0 && continuation(j + 1) && continuation(j + 2)) {
      codePoint = ((lead & 0x0Fu) << 12) | ((bytes[j + 1] & 0x3Fu) << 6) | (bytes[j + 2] & 0x3Fu);
      length = 3;
      if (codePoint < 0x800 || (codePoint >= 0xD800 && codePoint < 0xE000)) break;  // not valid UTF-8
    } else {
      break;
    }
    if (units[i] != codePoint) return false;
    ++i;
    j += length;
  }
  if (i == count && j == size) return true;
  return QAnyStringView::equal(QStringView(units + i, static_cast<qsizetype>(count - i)),
                               QUtf8StringView(utf8.data() + j, static_cast<qsizetype>(size - j)));
}

template <class W>
void SetWidgetText(W* widget, const std::string& text) {
  if (!widget || ShowsText(widget->text(), text)) return;
  widget->setText(QString::fromStdString(text));
}
