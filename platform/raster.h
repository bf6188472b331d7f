// The rasterizer behind the drawing calls: each primitive computes its set of pixels as
// horizontal spans first; one pixel loop then applies the raster operation once per pixel.
// A single stroke meets no pixel twice, so it is applied as it is computed (applyLine).
// Geometry is computed in 64-bit integers or doubles, so coordinates anywhere in the int
// range clip without overflow and cost only the visible rows.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/types.h"

namespace kesu::raster {

// Pixels [x0, x1) of row y.
struct Span {
  std::int32_t y;
  std::int32_t x0;
  std::int32_t x1;
};

// A set of pixels as spans. After normalize() the spans are sorted by row and column and
// neither overlap nor touch.
class SpanSet {
 public:
  void add(std::int64_t y, std::int64_t x0, std::int64_t x1);  // clipped to the clip rectangle
  void normalize();
  // Removes the pixels of `other` (both normalized).
  void subtract(const SpanSet& other);
  const std::vector<Span>& spans() const { return spans_; }
  bool empty() const { return spans_.empty(); }
  void setClip(const Rect& clip) { clip_ = clip; }
  const Rect& clip() const { return clip_; }
  std::uint64_t pixelCount() const;

 private:
  std::vector<Span> spans_;
  Rect clip_;
};

// A drawing target: pixels 0x00RRGGBB.
struct Surface {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
};

// 0x00BBGGRR -> 0x00RRGGBB and back.
constexpr std::uint32_t toXrgb(Colour c) { return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu); }
constexpr Colour fromXrgb(std::uint32_t p) { return ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu); }

// Combines pen colour p with screen colour s by the raster operation (1-16).
std::uint32_t combine(int rop, std::uint32_t p, std::uint32_t s);
// Applies the operation with colour `xrgb` to every pixel of the (normalized) set.
void apply(Surface& surface, const SpanSet& set, std::uint32_t xrgb, int rop);

// Shapes, in surface coordinates (64-bit), added to `set` (clipped to its clip rectangle).
// A 1-pixel line from a to b, without its last pixel.
void addThinLine(SpanSet& set, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
// A stroke of a pen `width` (>= 2) pixels wide with round caps: every pixel whose centre lies
// closer than width / 2 to the segment.
void addWideLine(SpanSet& set, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, int width);
// Rows [top, bottom) a drawing touched (empty when top >= bottom).
struct RowRange {
  std::int64_t top;
  std::int64_t bottom;
};
// Draws one stroke straight onto the surface, clipped to `clip`, with the operation applied
// once per pixel: a 1-pixel line pixel by pixel, a wider one as one span per row of its
// outline. The same pixels as addStroke; the rows it may have touched are returned.
RowRange applyLine(Surface& surface, const Rect& clip, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                   std::int64_t y2, int width, std::uint32_t xrgb, int rop);
// Either of the two, by pen width (0 and 1: thin).
void addStroke(SpanSet& set, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, int width);
// The pixels whose centres lie inside the ellipse of centre (cx, cy) and radii (a, b).
void addEllipseArea(SpanSet& set, double cx, double cy, double a, double b);
// The pixels whose centres lie inside the polygon through the points (alternate rule); the
// points are pixel positions (their centres are the polygon's corners).
void addPolygonArea(SpanSet& set, const std::vector<std::int64_t>& xs, const std::vector<std::int64_t>& ys);

}  // namespace kesu::raster
