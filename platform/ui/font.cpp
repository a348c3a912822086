/*
 * Holds the values of a font, reports changes to its owner and turns the values into a QFont.
 * Setters store their value and end in Changed, which runs the callback given to SetOnChange, if
 * there is one. Only the pixel height is stored; the point size is computed from it in both
 * directions.
 */
#include "font.h"

#include <cmath>
#include <cstdlib>

#include "published.h"

const TEnumInfo FontStyleEnumInfo{{"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}};

const TClassInfo& TFont::StaticClass() {
  static const TClassInfo info = ClassDef<TFont>("TFont").WithProps({
      Published::Integer<TFont>("Charset", &TFont::Charset, &TFont::SetCharset),
      Published::Integer<TFont>("Color", &TFont::Color, &TFont::SetColor),
      Published::Integer<TFont>("Height", &TFont::Height, &TFont::SetHeight),
      Published::String<TFont>("Name", &TFont::Name, &TFont::SetName),
      Published::Integer<TFont>("Size", &TFont::Size, &TFont::SetSize),
      Published::Set<TFont>("Style", FontStyleEnumInfo, &TFont::Style, &TFont::SetStyle),
  });
  return info;
}

namespace {
// a * b / c rounded to the nearest whole number, halves away from zero.
int MulDiv(int a, int b, int c) {
  // Multiplying as double keeps a large product from overflowing int before the division.
  const double exact = static_cast<double>(a) * b / c;
  return static_cast<int>(std::lround(exact));
}
}  // namespace

TFont::TFont() = default;

void TFont::SetCharset(int charset) {
  charset_ = charset & 0xFF;
  Changed();
}

void TFont::SetColor(TColor color) {
  color_ = color;
  Changed();
}

void TFont::SetHeight(int height) {
  height_ = height;
  Changed();
}

void TFont::SetName(const std::string& name) {
  if (name.empty()) return;
  name_ = name;
  Changed();
}

// A height of -11 gives -11 * 72 / 96 = -8.25, rounded to -8, so 8 points. A positive (cell)
// height comes out as a negative size.
int TFont::Size() const { return -MulDiv(height_, 72, PixelsPerInch); }

// 8 points give 10.67, rounded to 11 and stored as -11, a character height.
void TFont::SetSize(int points) { SetHeight(-MulDiv(points, PixelsPerInch, 72)); }

void TFont::SetStyle(TFontStyles style) {
  style_ = style & 0xF;
  Changed();
}

void TFont::Assign(const TPersistent* source) {
  if (auto* font = dynamic_cast<const TFont*>(source)) {
    // The fields are copied directly because each setter would send its own notice. onChange_
    // stays as it is: it belongs to this font's owner.
    charset_ = font->charset_;
    color_ = font->color_;
    height_ = font->height_;
    name_ = font->name_;
    style_ = font->style_;
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

bool TFont::SameAs(const TFont& other) const {
  return charset_ == other.charset_ && color_ == other.color_ && height_ == other.height_ &&
         name_ == other.name_ && style_ == other.style_;
}

void TFont::Changed() {
  if (onChange_) onChange_();
}

QFont TFont::ToQFont() const {
  QFont font(QString::fromStdString(name_));
  // A positive height counts the cell; Qt only knows the character height,
  // which is close enough for the few fonts that store one.
  if (height_ != 0) font.setPixelSize(std::abs(height_));
  font.setBold((style_ & FontStyleBit(fsBold)) != 0);
  font.setItalic((style_ & FontStyleBit(fsItalic)) != 0);
  font.setUnderline((style_ & FontStyleBit(fsUnderline)) != 0);
  font.setStrikeOut((style_ & FontStyleBit(fsStrikeOut)) != 0);
  return font;
}
