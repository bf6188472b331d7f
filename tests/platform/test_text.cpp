// Text out of GBK bytes, on the headless screen.
#include <cstring>

#include "platform/text_render.h"
#include "tests/platform/platform_fixture.h"

namespace kesu::test {
namespace {

constexpr Colour kCaptionBack = 0x00B464C8;
constexpr Colour kCaptionText = 0x0096C864;

using Text = PlatformTest;

Font captionFont(int size) {
  return createFont(size, size, 0, 0, kFontWeightBold, true, false, false, 0, 0, 0, 0, 0x20, "微软雅黑");
}

// The box of non-background pixels around (x, y) .. (x + w, y + h).
struct Box {
  int left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;
};
Box inkBox(Colour background, int x0, int y0, int x1, int y1) {
  Box b;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (readScreenPixel(x, y) != background) {
        b.left = std::min(b.left, x), b.right = std::max(b.right, x + 1);
        b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y + 1);
      }
  return b;
}

TEST_F(Text, CaptionPaintsAnOpaqueBoxOfTwoColours) {
  clearScreen(0);
  selectFont(dc, captionFont(50));
  setBackgroundColour(dc, kCaptionBack);
  setTextColour(dc, kCaptionText);
  ASSERT_TRUE(textOut(dc, 300, 700, "搭配正确"));
  Size extent = textExtent(dc, "搭配正确", 8);
  EXPECT_EQ(extent.height, 50);
  // The cells: from (300, 700), as wide as the extent, every pixel one of the two colours.
  int back = 0, ink = 0, other = 0;
  for (int y = 700; y < 700 + extent.height; ++y)
    for (int x = 300; x < 300 + extent.width; ++x) {
      Colour c = readScreenPixel(x, y);
      (c == kCaptionBack ? back : c == kCaptionText ? ink : other)++;
    }
  EXPECT_EQ(other, 0);
  EXPECT_GT(ink, 4 * 200) << "four bold characters";
  EXPECT_GT(back, ink);
  // Nothing of the box lies before its corner; the raster operation does not apply.
  EXPECT_EQ(readScreenPixel(299, 720), 0u);
  EXPECT_EQ(readScreenPixel(320, 699), 0u);
  EXPECT_EQ(readScreenPixel(300, 700), kCaptionBack);
  // Four wide, square cells.
  EXPECT_GE(extent.width, 4 * 40);
  // The same text at 20 × 20 is narrower and lower.
  selectFont(dc, captionFont(20));
  Size small = textExtent(dc, "搭配正确", 8);
  EXPECT_LT(small.width, extent.width / 2);
  EXPECT_EQ(small.height, 20);
}

TEST_F(Text, TransparentModeKeepsTheBackgroundAndIgnoresTheRasterOperation) {
  clearScreen(rgb(1, 2, 3));
  selectFont(dc, captionFont(50));
  setBackgroundMode(dc, BackgroundMode::Transparent);
  setRasterOp(dc, kRopXorPen);
  setTextColour(dc, kCaptionText);
  textOut(dc, 100, 100, "中");
  Box b = inkBox(rgb(1, 2, 3), 90, 90, 200, 170);
  ASSERT_GT(b.right, 0);
  for (int y = b.top; y < b.bottom; ++y)
    for (int x = b.left; x < b.right; ++x) {
      Colour c = readScreenPixel(x, y);
      EXPECT_TRUE(c == rgb(1, 2, 3) || c == kCaptionText) << x << "," << y;
    }
}

TEST_F(Text, DrawsExactlyTheGivenBytesAndNeverHalfACharacter) {
  selectFont(dc, captionFont(20));
  // A count that ends inside a two-byte character draws only the whole ones.
  struct Case {
    const char* text;
    int count;
    const char* same;
  };
  const Case cases[] = {{"搭配正确", 3, "搭"}, {"搭配正确", 4, "搭配"}, {"ab搭", 3, "ab"}, {"=6->?--xyz", 7, "=6->?--"}};
  for (const Case& c : cases) {
    clearScreen(0);
    textOut(dc, 10, 10, c.text, c.count);
    std::vector<std::uint32_t> drawn = snapshot();
    clearScreen(0);
    textOut(dc, 10, 10, c.same);
    EXPECT_TRUE(screenEquals(drawn)) << c.text << " / " << c.count;
    EXPECT_EQ(textExtent(dc, c.text, c.count), textExtent(dc, c.same, static_cast<int>(std::strlen(c.same))));
  }
}

TEST_F(Text, FacesResolveToInstalledFontsThatShowChinese) {
  int index = -1;
  std::string file = resolvedFontFile(captionFont(50), &index);
  ASSERT_FALSE(file.empty()) << "no CJK font installed";
  EXPECT_NE(file.find("wqy"), std::string::npos) << file;
  // The stock fixed font (the main window's) is a fixed-pitch face: "1" and "W" are alike.
  Font fixed = stockFont(StockFont::SystemFixed);
  EXPECT_FALSE(resolvedFontFile(fixed).empty());
  selectFont(dc, fixed);
  EXPECT_EQ(textExtent(dc, "1111", 4).width, textExtent(dc, "WWWW", 4).width);
  EXPECT_EQ(textExtent(dc, "1111", 4).height, 16);
}

}  // namespace
}  // namespace kesu::test
