// Colours as the original stores them: 0x00BBGGRR for a plain colour, or a
// system colour with the high bit set (an index into the desktop's scheme).
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include <QColor>

using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

constexpr TColor SystemColor(int index) { return static_cast<TColor>(0x80000000u | static_cast<unsigned>(index)); }
inline constexpr TColor clWindow = SystemColor(5);
inline constexpr TColor clWindowText = SystemColor(8);
inline constexpr TColor clBtnFace = SystemColor(15);
inline constexpr TColor clBtnText = SystemColor(18);

// The colour names a form definition may use (clBtnFace, clRed...).
struct TNamedColor {
  const char* Name;
  TColor Value;
};
std::span<const TNamedColor> ColorNames();

// The Qt colour of a plain colour; nothing for system colours, clNone and
// clDefault, which leave the widget's own palette in charge.
std::optional<QColor> ToQColor(TColor color);
