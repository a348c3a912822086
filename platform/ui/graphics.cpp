/*
 * Translates stored colour numbers into Qt colours and lists the names that stand for them. Both
 * work on the same TColor values, with red in the lowest byte.
 */
#include "graphics.h"

std::optional<QColor> ToQColor(TColor color) {
  // System colours have the high bit set, so they are negative as a signed TColor. clNone and
  // clDefault are positive and have to be tested by value.
  if (color < 0 || color == clNone || color == clDefault) return std::nullopt;
  const auto bgr = static_cast<std::uint32_t>(color);
  // 0x800000 (clNavy) splits into red 0, green 0 and blue 128.
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

std::span<const TNamedColor> ColorNames() {
  // The table is static, so the returned span stays valid after the call. Values written out here
  // are in blue-green-red order: 0x000080 is a dark red.
  static const TNamedColor names[] = {
      {"clBlack", clBlack},
      {"clMaroon", 0x000080},
      {"clGreen", clGreen},
      {"clOlive", 0x008080},
      {"clNavy", 0x800000},
      {"clPurple", 0x800080},
      {"clTeal", 0x808000},
      {"clGray", 0x808080},
      {"clSilver", 0xC0C0C0},
      {"clRed", clRed},
      {"clLime", 0x00FF00},
      {"clYellow", 0x00FFFF},
      {"clBlue", clBlue},
      {"clFuchsia", 0xFF00FF},
      {"clAqua", 0xFFFF00},
      {"clWhite", clWhite},
      {"clScrollBar", SystemColor(0)},
      {"clBackground", SystemColor(1)},
      {"clActiveCaption", SystemColor(2)},
      {"clInactiveCaption", SystemColor(3)},
      {"clMenu", SystemColor(4)},
      {"clWindow", clWindow},
      {"clWindowFrame", SystemColor(6)},
      {"clMenuText", SystemColor(7)},
      {"clWindowText", clWindowText},
      {"clCaptionText", SystemColor(9)},
      {"clActiveBorder", SystemColor(10)},
      {"clInactiveBorder", SystemColor(11)},
      {"clAppWorkSpace", SystemColor(12)},
      {"clHighlight", SystemColor(13)},
      {"clHighlightText", SystemColor(14)},
      {"clBtnFace", clBtnFace},
      {"clBtnShadow", SystemColor(16)},
      {"clGrayText", SystemColor(17)},
      {"clBtnText", clBtnText},
      {"clInactiveCaptionText", SystemColor(19)},
      {"clBtnHighlight", SystemColor(20)},
      {"cl3DDkShadow", SystemColor(21)},
      {"cl3DLight", SystemColor(22)},
      {"clInfoText", SystemColor(23)},
      {"clInfoBk", SystemColor(24)},
      {"clNone", clNone},
      {"clDefault", clDefault},
  };
  return names;
}
