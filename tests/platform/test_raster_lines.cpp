// Strokes drawn straight onto a surface (pixel by pixel for 1-pixel lines, one span per row
// for wider ones) meet exactly the pixels of the span-set rasterizer, once each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

#include "platform/raster.h"

namespace kesu::test {
namespace {

using raster::Surface;

// Coordinates are 64-bit so the table below can hold endpoints of plus or minus three billion,
// beyond the range of int.
struct Line {
  std::int64_t x1, y1, x2, y2;
  int width;
};

constexpr int kW = 97, kH = 61;

// The surface after the line is drawn with XOR onto a patterned one, both ways.
std::vector<std::uint32_t> pattern() {
  std::vector<std::uint32_t> p(kW * kH);
  // Each pixel gets a different value with the top byte zero; calling pattern() again gives the
  // same surface, so it also serves as the picture from before the stroke.
  for (int i = 0; i < kW * kH; ++i) p[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0x00FFFFFFu;
  return p;
}

// Draws the line once with applyLine and once through a span set (clip, stroke, normalize, apply)
// onto two copies of the pattern; the surfaces must match pixel for pixel.
void expectSamePixels(const Line& l, const Rect& clip, int rop) {
  std::vector<std::uint32_t> direct = pattern(), viaSpans = pattern();
  Surface a{direct.data(), kW, kH}, b{viaSpans.data(), kW, kH};
  const raster::RowRange rows = raster::applyLine(a, clip, l.x1, l.y1, l.x2, l.y2, l.width, 0x00A5C3E1u, rop);
  raster::SpanSet set;
  set.setClip(clip);
  raster::addStroke(set, l.x1, l.y1, l.x2, l.y2, l.width);
  set.normalize();
  raster::apply(b, set, 0x00A5C3E1u, rop);
  EXPECT_TRUE(direct == viaSpans);
  // Every changed row lies in the rows reported.
  const std::vector<std::uint32_t> before = pattern();
  // A changed pixel must lie in the reported rows, where top is inclusive and bottom is exclusive.
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (direct[y * kW + x] != before[y * kW + x]) {
        EXPECT_GE(y, rows.top);
        EXPECT_LT(y, rows.bottom);
      }
}

TEST(RasterLines, DirectStrokesMeetTheSpanSetPixels) {
  const Rect whole{0, 0, kW, kH}, inner{7, 5, 80, 50};
  // Covers each direction and its reverse, a zero-length line, a one-step line, endpoints far
  // outside the surface, and endpoints beyond 32 bits.
  const Line table[] = {
      {10, 10, 80, 10, 1},   {80, 10, 10, 10, 1},  {10, 10, 10, 50, 1},  {10, 50, 10, 10, 1},
      {0, 0, 96, 60, 1},     {96, 60, 0, 0, 1},    {96, 0, 0, 60, 1},    {5, 40, 90, 37, 1},
      {50, 30, 50, 30, 1},   {50, 30, 51, 30, 1},  {-500, -300, 600, 400, 1}, {3000000000LL, 5, -3000000000LL, 40, 1},
      {10, 10, 80, 10, 10},  {10, 10, 10, 50, 10}, {0, 0, 96, 60, 10},   {96, 0, 0, 60, 3},
      {20, 20, 20, 20, 9},   {40, -20, 45, 90, 30}, {-100, 30, 200, 32, 4}, {30, 50, 70, 12, 2},
  };
  for (const Line& l : table)
    for (const Rect& clip : {whole, inner})
      for (int rop : {7, 13, 10, 2}) {
        SCOPED_TRACE(::testing::Message() << l.x1 << "," << l.y1 << " -> " << l.x2 << "," << l.y2 << " w" << l.width
                                          << " rop " << rop << " clip " << clip.left);
        expectSamePixels(l, clip, rop);
      }
  // The fixed seed makes the random lines the same on every run; the coordinate range reaches past
  // every edge of the 97 x 61 surface.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coord(-40, 140), width(0, 14);
  for (int i = 0; i < 400; ++i) {
    const Line l{coord(random), coord(random), coord(random), coord(random), width(random)};
    SCOPED_TRACE(::testing::Message() << l.x1 << "," << l.y1 << " -> " << l.x2 << "," << l.y2 << " w" << l.width);
    expectSamePixels(l, i % 2 ? whole : inner, 7);
  }
}

// The pixels of a stroke by its definition: for 1-pixel lines one per step along the major
// axis, the minor coordinate rounded (halves toward +infinity), the last pixel left out; for
// wider pens every pixel whose centre lies closer than width / 2 to the segment (odd widths
// centred on pixel centres).
std::vector<bool> strokeByDefinition(const Line& l, const Rect& clip) {
  std::vector<bool> on(kW * kH, false);
  // Pixels outside the clip are dropped, just as the rasterizer drops them.
  auto set = [&](std::int64_t x, std::int64_t y) {
    if (x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom) on[y * kW + x] = true;
  };
  const std::int64_t dx = l.x2 - l.x1, dy = l.y2 - l.y1;
  // Width 0 counts as a 1-pixel line.
  if (l.width <= 1) {
    const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    // At exactly 45 degrees the x axis is the major one.
    const bool xMajor = adx >= ady;
    const std::int64_t major = xMajor ? adx : ady, d = xMajor ? dy : dx;
    // Stopping before major leaves out the last pixel, so a zero-length line draws nothing.
    for (std::int64_t i = 0; i < major; ++i) {
      // n / m equals i * d / major + 1/2. For d = 1, major = 2, i = 1 this gives 4 / 4 = 1, so 0.5
      // rounds up to 1; for d = -1 it gives 0 / 4 = 0, so -0.5 rounds up to 0.
      const __int128 n = static_cast<__int128>(2) * i * d + major, m = 2 * major;
      std::int64_t q = static_cast<std::int64_t>(n / m);
      // Integer division truncates toward zero; for negative n it is lowered by one to get the
      // floor, for example -1 / 4 becomes -1.
      if (n % m != 0 && n < 0) --q;
      if (xMajor) set(l.x1 + (dx > 0 ? i : -i), l.y1 + q);
      else set(l.x1 + q, l.y1 + (dy > 0 ? i : -i));
    }
    return on;
  }
  // An odd width shifts the segment onto pixel centres; an even width keeps it on pixel corners.
  const double off = l.width % 2 ? 0.5 : 0.0, r = l.width / 2.0;
  const double px = l.x1 + off, py = l.y1 + off, qx = l.x2 + off, qy = l.y2 + off;
  const double ex = qx - px, ey = qy - py, len2 = ex * ex + ey * ey;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const double cx = x + 0.5, cy = y + 0.5;
      // Projects the pixel centre onto the segment; a zero-length segment measures from its single
      // point.
      double t = len2 > 0 ? ((cx - px) * ex + (cy - py) * ey) / len2 : 0;
      t = std::clamp(t, 0.0, 1.0);
      const double ddx = cx - (px + t * ex), ddy = cy - (py + t * ey);
      // The comparison is strict, so a centre exactly width / 2 away is left out.
      if (ddx * ddx + ddy * ddy < r * r) set(x, y);
    }
  return on;
}

TEST(RasterLines, StrokesMeetThePixelsOfTheirDefinition) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> coord(-30, 130), width(0, 12);
  int wide = 0;
  const Line fixed[] = {{40, -20, 40, 90, 10}, {40, 90, 40, -20, 7}, {-20, 30, 120, 30, 10}, {60, 5, 60, 55, 1},
                        {95, 30, 2, 30, 1},     {10, 10, 90, 24, 1},  {90, 24, 10, 10, 1},   {3, 58, 91, 4, 12},
                        // Around the slope where runs of pixels get shorter than eight, and at 45 degrees.
                        {10, 10, 90, 20, 1},    {10, 10, 90, 21, 1},  {90, 21, 10, 10, 1},   {10, 21, 90, 10, 1},
                        {90, 20, 10, 10, 1},    {10, 10, 90, 31, 1},  {5, 5, 60, 60, 1},     {60, 5, 5, 60, 1},
                        {-40, 70, 70, -40, 1}};
  for (int i = 0; i < 300 + static_cast<int>(std::size(fixed)); ++i) {
    const Line l = i < static_cast<int>(std::size(fixed))
                       ? fixed[i]
                       : Line{coord(random), coord(random), coord(random), coord(random), width(random)};
    const Rect clip = i % 3 ? Rect{0, 0, kW, kH} : Rect{9, 4, 70, 55};
    // The stroke is drawn onto zeros with rop 7, the operation the XOR test below uses. A pixel
    // hit once becomes nonzero; a pixel hit twice returns to zero and is counted as a difference.
    std::vector<std::uint32_t> px(kW * kH, 0);
    Surface s{px.data(), kW, kH};
    raster::applyLine(s, clip, l.x1, l.y1, l.x2, l.y2, l.width, 0x00FFFFFFu, 7);
    const std::vector<bool> expected = strokeByDefinition(l, clip);
    int differing = 0;
    // Counts both missing pixels and extra pixels.
    for (int k = 0; k < kW * kH; ++k) differing += (px[k] != 0) != expected[k];
    EXPECT_EQ(differing, 0) << l.x1 << "," << l.y1 << " -> " << l.x2 << "," << l.y2 << " w" << l.width;
    wide += l.width > 1;
  }
  // Checks that the random widths of 0 to 12 gave enough wide pens to test that path.
  EXPECT_GT(wide, 100);
}

TEST(RasterLines, AStrokeDrawnTwiceWithXorRestoresTheSurface) {
  for (int width : {1, 2, 10, 25}) {
    std::vector<std::uint32_t> px = pattern();
    Surface s{px.data(), kW, kH};
    raster::applyLine(s, Rect{0, 0, kW, kH}, 3, 58, 91, 4, width, 0x00FF00FFu, 7);
    // Checks that the first stroke changed something, so the restore check that follows is not
    // empty.
    EXPECT_FALSE(px == pattern());
    raster::applyLine(s, Rect{0, 0, kW, kH}, 3, 58, 91, 4, width, 0x00FF00FFu, 7);
    EXPECT_TRUE(px == pattern()) << width;
  }
}

}  // namespace
}  // namespace kesu::test
