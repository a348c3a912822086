#include "graphics.h"

std::optional<QColor> ToQColor(TColor color) {
  if (color < 0 || color == clNone || color == clDefault) return std::nullopt;
  const auto bgr = static_cast<std::uint32_t>(color);
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}
