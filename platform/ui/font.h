// TFont: the typeface, size, style and colour a control draws its texts in.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include <QFont>

#include "charsets.h"
#include "graphics.h"
#include "object.h"

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
// A set of TFontStyle values: bit (1 << style) per element.
using TFontStyles = unsigned;
constexpr TFontStyles FontStyleBit(TFontStyle style) { return 1u << style; }

extern const TEnumInfo FontStyleEnumInfo;

// The font is kept as a height in pixels at 96 pixels per inch, like the
// original: a negative height is the character height, a positive one the
// cell height. Size (points) is derived from it.
class TFont : public TPersistent {
  ORVO_CLASS(TFont, TPersistent)
 public:
  static constexpr int PixelsPerInch = 96;

  TFont();

  int Charset() const { return charset_; }
  void SetCharset(int charset);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  int Height() const { return height_; }
  void SetHeight(int height);
  const std::string& Name() const { return name_; }
  // An empty name leaves the face as it is.
  void SetName(const std::string& name);
  int Size() const;
  void SetSize(int points);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles style);

  // Copies every value of another TFont (one change notice).
  void Assign(const TPersistent* source) override;
  bool SameAs(const TFont& other) const;

  // Called after every change, so the owner can push the font to its widget.
  void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

  QFont ToQFont() const;

 private:
  void Changed();

  int charset_ = DEFAULT_CHARSET;
  TColor color_ = clWindowText;
  int height_ = -11;  // 8 points
  std::string name_ = "MS Sans Serif";
  TFontStyles style_ = 0;
  std::function<void()> onChange_;
};
