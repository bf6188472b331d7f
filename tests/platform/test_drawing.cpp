// Drawing on the headless screen: XOR convention, pens, shapes, clipping.
#include <climits>

#include "tests/platform/platform_fixture.h"

namespace kesu::test {
namespace {

constexpr Colour kRed = rgb(255, 0, 0);
constexpr Colour kGrey = rgb(40, 80, 120);

using Drawing = PlatformTest;

// Each shape drawn twice with the XOR pen leaves the screen byte-identical.
TEST_F(Drawing, XorTwiceRestoresTheScreen) {
  struct Case {
    const char* name;
    void (*draw)(DcHandle);
  };
  const Case cases[] = {
      {"1-px line", [](DcHandle d) { moveTo(d, 10, 10), lineTo(d, 400, 97); }},
      {"wide line", [](DcHandle d) { moveTo(d, 30, 500), lineTo(d, 700, 260); }},
      {"ellipse", [](DcHandle d) { ellipse(d, 100, 100, 260, 190); }},
      {"wide polyline",
       [](DcHandle d) {
         Point pts[] = {{500, 500}, {560, 420}, {620, 600}, {500, 500}, {450, 700}};
         polyline(d, pts, 5);
       }},
      {"polygon", [](DcHandle d) {
         Point pts[] = {{900, 100}, {1100, 300}, {800, 250}};
         polygon(d, pts, 3);
       }},
      {"rectangle", [](DcHandle d) { rectangle(d, 1200, 100, 1300, 180); }},
      {"far-off line", [](DcHandle d) { moveTo(d, INT_MIN, INT_MIN), lineTo(d, INT_MAX, INT_MAX - 7); }},
  };
  for (int width : {1, 10, 23}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.name << " width " << width);
      clearScreen(kGrey);
      // Something underneath, so that XOR has more than one background to restore.
      fillRect(dc, Rect{0, 0, 800, 400}, createSolidBrush(rgb(200, 10, 30)));
      std::vector<std::uint32_t> before = snapshot();
      selectPen(dc, createPen(PenStyle::Solid, width, kRed));
      setRasterOp(dc, kRopXorPen);
      c.draw(dc);
      EXPECT_FALSE(screenEquals(before)) << "the shape drew nothing";
      c.draw(dc);
      EXPECT_TRUE(screenEquals(before));
    }
  }
}

// Two separate strokes of one colour cancel where they cross.
TEST_F(Drawing, CrossingXorStrokesShowTheBackground) {
  clearScreen(kGrey);
  selectPen(dc, createPen(PenStyle::Solid, 10, kRed));
  setRasterOp(dc, kRopXorPen);
  moveTo(dc, 100, 300), lineTo(dc, 500, 300);
  moveTo(dc, 300, 100), lineTo(dc, 300, 500);
  EXPECT_EQ(readScreenPixel(300, 300), kGrey);  // the crossing
  EXPECT_EQ(readScreenPixel(200, 300), kRed ^ kGrey);
  EXPECT_EQ(readScreenPixel(300, 200), kRed ^ kGrey);
  // One polyline is one primitive: its own joints are not cancelled.
  Point pts[] = {{100, 800}, {400, 800}, {400, 1100}};
  polyline(dc, pts, 3);
  EXPECT_EQ(readScreenPixel(400, 800), kRed ^ kGrey);
}

TEST_F(Drawing, ThinLineLeavesOutItsLastPixel) {
  clearScreen(0);
  selectPen(dc, createPen(PenStyle::Solid, 1, kRed));
  struct Case {
    Point from, to;
  };
  const Case cases[] = {{{10, 10}, {20, 10}}, {{50, 50}, {50, 40}}, {{100, 100}, {110, 107}}, {{200, 200}, {190, 215}}};
  for (const Case& c : cases) {
    moveTo(dc, c.from.x, c.from.y);
    lineTo(dc, c.to.x, c.to.y);
    EXPECT_EQ(readScreenPixel(c.from.x, c.from.y), kRed);
    EXPECT_EQ(readScreenPixel(c.to.x, c.to.y), 0u) << c.to.x << "," << c.to.y;
    EXPECT_EQ(currentPosition(dc), c.to);
  }
  // A horizontal line of length 10 sets exactly 10 pixels.
  EXPECT_EQ(countNot(0, 0, 5, 40, 15), 10);
}

TEST_F(Drawing, WidePenHasRoundCapsAndItsWidth) {
  clearScreen(0);
  selectPen(dc, createPen(PenStyle::Solid, 10, kRed));
  moveTo(dc, 100, 100);
  lineTo(dc, 200, 100);
  // Beyond the end along the line: the pixel whose centre is 4.5 from the end is covered,
  // the one at 5.5 is not.
  EXPECT_EQ(readScreenPixel(204, 99), kRed);
  EXPECT_EQ(readScreenPixel(205, 99), 0u);
  EXPECT_EQ(readScreenPixel(95, 99), kRed);
  // Round, not square: the corner of the square cap stays free.
  EXPECT_EQ(readScreenPixel(204, 95), 0u);
  // Exactly 10 rows across.
  int rows = 0;
  for (int y = 80; y < 120; ++y) rows += readScreenPixel(150, y) == kRed;
  EXPECT_EQ(rows, 10);
}

TEST_F(Drawing, FarOffLineDrawsItsVisibleRowQuickly) {
  clearScreen(0);
  selectPen(dc, createPen(PenStyle::Solid, 1, kRed));
  textExtent(dc, "中", 2);  // the font machinery starts up outside the timed part
  std::int64_t start = clockMs();
  moveTo(dc, INT_MIN, 5);
  lineTo(dc, INT_MAX, 5);
  selectPen(dc, createPen(PenStyle::Solid, 9, kRed));
  moveTo(dc, INT_MIN, INT_MIN);
  lineTo(dc, INT_MAX, INT_MAX);
  std::int64_t ms = clockMs() - start;
  EXPECT_EQ(countNot(kRed, 0, 5, kScreenWidth, 6), 0);
  EXPECT_EQ(readScreenPixel(100, 4), 0u);
  EXPECT_EQ(readScreenPixel(900, 900), kRed);  // the diagonal crosses the screen
  // Shapes and text far off, or far too large, cost only what is visible.
  clearScreen(0);
  selectBrush(dc, createSolidBrush(kRed));
  for (int width : {1, 7}) {
    selectPen(dc, createPen(PenStyle::Solid, width, kRed));
    rectangle(dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    ellipse(dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    Point far[] = {{INT_MIN, 0}, {INT_MAX, 10}, {0, INT_MAX}};
    polygon(dc, far, 3);
  }
  selectFont(dc, createFont(INT_MAX, INT_MAX, 0, 0, kFontWeightBold, true, false, false, 0, 0, 0, 0, 0, "微软雅黑"));
  textOut(dc, INT_MIN / 2, -5, "中");
  ms = clockMs() - start;
  EXPECT_LT(ms, 2000) << "clipping must not walk the invisible part";
}

TEST_F(Drawing, EllipseFillsWithBrushAndOutlinesWithPen) {
  clearScreen(0);
  // Default brush: white.
  selectPen(dc, createPen(PenStyle::Solid, 3, kRed));
  ellipse(dc, 100, 100, 301, 201);
  EXPECT_EQ(readScreenPixel(200, 150), rgb(255, 255, 255));
  EXPECT_EQ(readScreenPixel(100, 150), kRed);  // left edge
  EXPECT_EQ(readScreenPixel(200, 100), kRed);  // top edge
  EXPECT_EQ(readScreenPixel(102, 102), 0u);    // the corner of the box is outside
  // With XOR both the fill and the outline go through the raster operation.
  clearScreen(kGrey);
  setRasterOp(dc, kRopXorPen);
  selectBrush(dc, createSolidBrush(rgb(0, 0, 255)));
  ellipse(dc, 100, 100, 301, 201);
  EXPECT_EQ(readScreenPixel(200, 150), rgb(0, 0, 255) ^ kGrey);
  EXPECT_EQ(readScreenPixel(100, 150), kRed ^ kGrey);
  // A null brush leaves the inside alone.
  clearScreen(kGrey);
  selectBrush(dc, stockBrush(StockBrush::Null));
  ellipse(dc, 100, 100, 301, 201);
  EXPECT_EQ(readScreenPixel(200, 150), kGrey);
}

TEST_F(Drawing, RasterOperations) {
  const Colour s = rgb(0x0F, 0x33, 0xF0), p = rgb(0xFF, 0x0F, 0x3C);
  struct Case {
    int rop;
    Colour expected;
  };
  const Case cases[] = {{kRopCopyPen, p},           {kRopXorPen, p ^ s},
                        {kRopBlack, 0},             {kRopWhite, 0xFFFFFF},
                        {kRopNot, ~s & 0xFFFFFF},   {kRopNop, s},
                        {kRopMergePen, p | s},      {kRopMaskPen, p & s},
                        {kRopNotXorPen, ~(p ^ s) & 0xFFFFFF}, {kRopNotCopyPen, ~p & 0xFFFFFF}};
  for (const Case& c : cases) {
    clearScreen(s);
    selectPen(dc, createPen(PenStyle::Solid, 1, p));
    setRasterOp(dc, c.rop);
    moveTo(dc, 10, 10);
    lineTo(dc, 20, 10);
    EXPECT_EQ(readScreenPixel(15, 10), c.expected) << "rop " << c.rop;
    EXPECT_EQ(readScreenPixel(15, 11), s);
  }
}

TEST_F(Drawing, ShapesClipToTheirWindowAndHiddenWindowsDrawNothing) {
  clearScreen(0);
  WindowClass cls;
  cls.name = "Small";
  registerWindowClass(cls);
  WindowHandle small = createWindow(0, "Small", "", 0, 1000, 1000, 100, 50);
  DcHandle sdc = getDc(small);
  selectPen(dc, createPen(PenStyle::Solid, 1, kRed));
  selectPen(sdc, createPen(PenStyle::Solid, 1, kRed));
  moveTo(sdc, 0, 0);
  lineTo(sdc, 50, 0);
  EXPECT_EQ(readScreenPixel(1000, 1000), 0u) << "not shown yet";
  showWindow(small, ShowCommand::Show);
  moveTo(sdc, -500, 10);
  lineTo(sdc, 5000, 10);
  EXPECT_EQ(countNot(kRed, 1000, 1010, 1100, 1011), 0);
  EXPECT_EQ(readScreenPixel(999, 1010), 0u);
  EXPECT_EQ(readScreenPixel(1100, 1010), 0u);
  EXPECT_EQ(getPixel(sdc, 5, 10), kRed);
  EXPECT_EQ(getPixel(sdc, 100, 10), kInvalidColour);
  minimizeWindow(small);
  EXPECT_EQ(setPixel(sdc, 5, 20, kRed), kInvalidColour);
  EXPECT_EQ(readScreenPixel(1005, 1020), 0u);
}

TEST_F(Drawing, ConsoleWindowDrawsOntoItsOwnSurface) {
  clearScreen(0);
  DcHandle console = consoleFirstDc();
  ASSERT_TRUE(isDc(console));
  selectPen(console, createPen(PenStyle::Solid, 1, kRed));
  moveTo(console, 0, 29);
  lineTo(console, 2000, 29);
  EXPECT_EQ(readConsolePixel(799, 29), kRed);
  EXPECT_EQ(readScreenPixel(10, 29), 0u);
  // Moving the console records the geometry; the surface keeps its size.
  moveWindow(consoleWindow(), 330, 0, 800, 30, true);
  EXPECT_EQ(windowRect(consoleWindow()), (Rect{330, 0, 1130, 30}));
  EXPECT_EQ(getPixel(console, 799, 29), kRed);
  EXPECT_EQ(getPixel(console, 800, 29), kInvalidColour);
}

TEST_F(Drawing, PolygonAndRectangleFillInsideTheOutline) {
  clearScreen(0);
  selectPen(dc, createPen(PenStyle::Solid, 1, kRed));
  selectBrush(dc, createSolidBrush(rgb(0, 255, 0)));
  rectangle(dc, 10, 10, 20, 15);
  EXPECT_EQ(readScreenPixel(10, 10), kRed);
  EXPECT_EQ(readScreenPixel(19, 14), kRed);
  EXPECT_EQ(readScreenPixel(20, 14), 0u);
  EXPECT_EQ(readScreenPixel(15, 12), rgb(0, 255, 0));
  Point tri[] = {{100, 100}, {200, 100}, {150, 200}};
  polygon(dc, tri, 3);
  EXPECT_EQ(readScreenPixel(150, 130), rgb(0, 255, 0));
  EXPECT_EQ(readScreenPixel(150, 100), kRed);
  EXPECT_EQ(readScreenPixel(100, 150), 0u);
  // Stock white brush is the default of a fresh context.
  EXPECT_EQ(currentBrush(getDc(window)), stockBrush(StockBrush::White));
}

}  // namespace
}  // namespace kesu::test
