/*
 * Checks a font that holds its size as a pixel height and converts it to points on request,
 * reports changes through a callback, and turns into a QFont. The setters are tested first on
 * their own, then through Assign, and finally by property name through reflection, which must
 * reach the same state as direct calls.
 */
#include <gtest/gtest.h>

#include "font.h"
#include "published.h"

TEST(FontTest, SizeAndHeightConvertAt96PixelsPerInch) {
  struct Case {
    int size;
    int height;
  };
  // Height = -Size*96/72 rounded; reading Size back gives the points.
  const Case cases[] = {{8, -11}, {9, -12}, {10, -13}, {12, -16}, {14, -19}, {72, -96}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    TFont font;
    font.SetSize(c.size);
    EXPECT_EQ(font.Height(), c.height);
    // The way back is rounded too: 10 points give 13.33, kept as 13, and 13*72/96 is 9.75, which
    // reads as 10 again.
    EXPECT_EQ(font.Size(), c.size);
    TFont byHeight;
    byHeight.SetHeight(c.height);
    EXPECT_EQ(byHeight.Size(), c.size);
  }
}

TEST(FontTest, DefaultsAreTheFormFont) {
  TFont font;
  EXPECT_EQ(font.Name(), "MS Sans Serif");
  EXPECT_EQ(font.Height(), -11);
  EXPECT_EQ(font.Size(), 8);
  EXPECT_EQ(font.Charset(), DEFAULT_CHARSET);
  EXPECT_EQ(font.Color(), clWindowText);
  EXPECT_EQ(font.Style(), 0u);
}

TEST(FontTest, EmptyNameLeavesTheFace) {
  TFont font;
  font.SetName("新宋体");
  int changes = 0;
  // The counter is attached after the first name is set, so it sees just the empty one.
  font.SetOnChange([&] { ++changes; });
  font.SetName("");
  EXPECT_EQ(font.Name(), "新宋体");
  EXPECT_EQ(changes, 0);
}

TEST(FontTest, AssignCopiesEveryValueWithOneChangeNotice) {
  TFont source;
  source.SetName("Arial");
  source.SetSize(12);
  source.SetCharset(GB2312_CHARSET);
  source.SetColor(clRed);
  source.SetStyle(FontStyleBit(fsBold) | FontStyleBit(fsUnderline));
  TFont copy;
  int changes = 0;
  copy.SetOnChange([&] { ++changes; });
  copy.Assign(&source);
  EXPECT_TRUE(copy.SameAs(source));
  // All five values differ from the defaults of a new font, so one notice per setter would have
  // counted five.
  EXPECT_EQ(changes, 1);
}

TEST(FontTest, ToQFontCarriesFacePixelSizeAndStyle) {
  TFont font;
  font.SetName("DejaVu Sans");
  font.SetHeight(-16);
  font.SetStyle(FontStyleBit(fsItalic) | FontStyleBit(fsStrikeOut));
  const QFont q = font.ToQFont();
  EXPECT_EQ(q.family(), QStringLiteral("DejaVu Sans"));
  // A negative height is a character height in pixels; QFont takes its magnitude.
  EXPECT_EQ(q.pixelSize(), 16);
  EXPECT_FALSE(q.bold());
  EXPECT_TRUE(q.italic());
  EXPECT_FALSE(q.underline());
  EXPECT_TRUE(q.strikeOut());
}

TEST(FontTest, PublishedPropertiesInOrderAndWorkThroughReflection) {
  std::vector<std::string> names;
  for (const TPropInfo* p : TFont::StaticClass().Props()) names.push_back(p->Name);
  EXPECT_EQ(names, (std::vector<std::string>{"Charset", "Color", "Height", "Name", "Size", "Style"}));

  TFont font;
  SetStrProp(&font, "Name", "Tahoma");
  SetOrdProp(&font, "Size", 10);
  SetOrdProp(&font, "Charset", GB2312_CHARSET);
  EXPECT_EQ(font.Name(), "Tahoma");
  // Size has no storage of its own to check here: setting it to 10 shows up as a height of -13.
  EXPECT_EQ(GetOrdProp(&font, "Height"), -13);
  EXPECT_EQ(font.Charset(), GB2312_CHARSET);
  EXPECT_EQ(GetPropInfo(&font, "Style")->Kind, TTypeKind::tkSet);
}
