#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace kesu::raster {

namespace {

using i64 = std::int64_t;
using i128 = __int128;

// floor(a / b) for b > 0.
i128 floorDiv(i128 a, i128 b) {
  i128 q = a / b;
  if ((a % b != 0) && (a < 0)) --q;
  return q;
}

// The minor coordinate of a 1-pixel line, round(i * d / major) for i = start, start + 1, ...,
// kept as quotient and remainder of (2 i d + major) / (2 major) so that each step is exact
// and cheap (|d| <= major).
struct Stepper {
  i64 q, r, d2, m2;
  Stepper(i64 start, i64 d, i64 major) : d2(2 * d), m2(2 * major) {
    i128 n = static_cast<i128>(2) * start * d + major;
    i128 qq = floorDiv(n, m2);
    q = static_cast<i64>(qq);
    r = static_cast<i64>(n - qq * m2);
  }
  void next() {
    r += d2;
    if (r >= m2) r -= m2, ++q;
    else if (r < 0) r += m2, --q;
  }
};

// floor and ceil of a value well inside the i64 range, without a library call.
inline i64 floorToInt(double v) {
  const i64 i = static_cast<i64>(v);
  return i - (v < static_cast<double>(i));
}
inline i64 ceilToInt(double v) {
  const i64 i = static_cast<i64>(v);
  return i + (v > static_cast<double>(i));
}

// The pixels whose centres x + 0.5 lie in the open interval (lo, hi), as [first, end).
void centresInside(double lo, double hi, i64& first, i64& end) {
  constexpr double kLimit = 9.0e15;
  lo = std::clamp(lo, -kLimit, kLimit);
  hi = std::clamp(hi, -kLimit, kLimit);
  first = floorToInt(lo - 0.5) + 1;
  end = ceilToInt(hi - 0.5);
}

}  // namespace

void SpanSet::add(i64 y, i64 x0, i64 x1) {
  if (y < clip_.top || y >= clip_.bottom) return;
  x0 = std::max<i64>(x0, clip_.left);
  x1 = std::min<i64>(x1, clip_.right);
  if (x0 >= x1) return;
  if (!spans_.empty()) {
    Span& last = spans_.back();
    if (last.y == y && x0 <= last.x1 && x1 >= last.x0) {  // extend the previous run
      last.x0 = std::min<std::int32_t>(last.x0, static_cast<std::int32_t>(x0));
      last.x1 = std::max<std::int32_t>(last.x1, static_cast<std::int32_t>(x1));
      return;
    }
  }
  spans_.push_back(Span{static_cast<std::int32_t>(y), static_cast<std::int32_t>(x0), static_cast<std::int32_t>(x1)});
}

void SpanSet::normalize() {
  auto before = [](const Span& a, const Span& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; };
  if (!std::is_sorted(spans_.begin(), spans_.end(), before)) std::sort(spans_.begin(), spans_.end(), before);
  // Merge overlapping and touching spans in place.
  std::size_t out = 0;
  for (std::size_t i = 0; i < spans_.size(); ++i) {
    const Span s = spans_[i];
    if (out > 0 && spans_[out - 1].y == s.y && s.x0 <= spans_[out - 1].x1) {
      spans_[out - 1].x1 = std::max(spans_[out - 1].x1, s.x1);
    } else {
      spans_[out++] = s;
    }
  }
  spans_.resize(out);
}

void SpanSet::subtract(const SpanSet& other) {
  const auto& cut = other.spans_;
  if (cut.empty() || spans_.empty()) return;
  std::vector<Span> out;
  out.reserve(spans_.size());
  std::size_t j = 0;
  for (const Span& s : spans_) {
    while (j < cut.size() && (cut[j].y < s.y || (cut[j].y == s.y && cut[j].x1 <= s.x0))) ++j;
    std::int32_t x = s.x0;
    std::size_t k = j;
    while (k < cut.size() && cut[k].y == s.y && cut[k].x0 < s.x1) {
      if (cut[k].x0 > x) out.push_back(Span{s.y, x, cut[k].x0});
      x = std::max(x, cut[k].x1);
      ++k;
    }
    if (x < s.x1) out.push_back(Span{s.y, x, s.x1});
  }
  spans_.swap(out);
}

std::uint64_t SpanSet::pixelCount() const {
  std::uint64_t n = 0;
  for (const Span& s : spans_) n += static_cast<std::uint64_t>(s.x1 - s.x0);
  return n;
}

std::uint32_t combine(int rop, std::uint32_t p, std::uint32_t s) {
  std::uint32_t r;
  switch (rop) {
    case 1: r = 0; break;
    case 2: r = ~(p | s); break;
    case 3: r = ~p & s; break;
    case 4: r = ~p; break;
    case 5: r = p & ~s; break;
    case 6: r = ~s; break;
    case 7: r = p ^ s; break;
    case 8: r = ~(p & s); break;
    case 9: r = p & s; break;
    case 10: r = ~(p ^ s); break;
    case 11: r = s; break;
    case 12: r = ~p | s; break;
    case 14: r = p | ~s; break;
    case 15: r = p | s; break;
    case 16: r = 0xFFFFFFu; break;
    case 13:
    default: r = p; break;
  }
  return r & 0x00FFFFFFu;
}

namespace {

// One run of pixels [p, e) under a raster operation; the common operations (XOR, copy, no-op)
// take loops of their own.
void applyRun(std::uint32_t* p, std::uint32_t* e, std::uint32_t xrgb, int rop) {
  switch (rop) {
    case 7:
      for (; p != e; ++p) *p ^= xrgb;
      break;
    case 13:
      std::fill(p, e, xrgb);
      break;
    case 11:
      break;
    default:
      for (; p != e; ++p) *p = combine(rop, xrgb, *p);
      break;
  }
}

}  // namespace

void apply(Surface& surface, const SpanSet& set, std::uint32_t xrgb, int rop) {
  xrgb &= 0x00FFFFFFu;
  for (const Span& s : set.spans()) {
    if (s.y < 0 || s.y >= surface.height) continue;
    int x0 = std::max(s.x0, 0);
    int x1 = std::min(s.x1, surface.width);
    if (x0 >= x1) continue;
    std::uint32_t* p = surface.pixels + static_cast<std::size_t>(s.y) * surface.width + x0;
    applyRun(p, p + (x1 - x0), xrgb, rop);
  }
}

namespace {

// A 1-pixel line from (x1, y1) toward (x2, y2), without its last pixel, as steps along its
// major axis: step i lies at major0 + i * majorSign on that axis and at minor0 + q(i) on the
// other, q(i) = round(i * d / major) = floor((2 i d + major) / (2 major)). Steps lo .. hi are
// exactly those whose pixels lie inside the clip.
struct ThinLine {
  bool xMajor = true;
  i64 lo = 0, hi = -1;
  i64 major0 = 0, minor0 = 0, majorSign = 1;
  i64 d = 0, major = 1;
};

i64 minorOffset(i64 i, i64 d, i64 major) {
  return static_cast<i64>(floorDiv(static_cast<i128>(2) * i * d + major, static_cast<i128>(2) * major));
}

// The first i in [lo, hi] for which `holds` is true (it is false, then true); hi + 1 if none.
template <class Holds>
i64 firstHolding(i64 lo, i64 hi, Holds&& holds) {
  i64 a = lo, b = hi + 1;
  while (a < b) {
    const i64 m = a + (b - a) / 2;
    if (holds(m)) b = m;
    else a = m + 1;
  }
  return a;
}

ThinLine thinLine(const Rect& c, i64 x1, i64 y1, i64 x2, i64 y2) {
  ThinLine l;
  const i64 dx = x2 - x1, dy = y2 - y1;
  if (dx == 0 && dy == 0) return l;
  const i64 adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  l.xMajor = adx >= ady;
  l.major = l.xMajor ? adx : ady;
  l.d = l.xMajor ? dy : dx;
  l.major0 = l.xMajor ? x1 : y1;
  l.minor0 = l.xMajor ? y1 : x1;
  l.majorSign = (l.xMajor ? dx : dy) > 0 ? 1 : -1;
  const i64 majorFirst = l.xMajor ? c.left : c.top, majorLast = (l.xMajor ? c.right : c.bottom) - 1;
  const i64 minorFirst = l.xMajor ? c.top : c.left, minorLast = (l.xMajor ? c.bottom : c.right) - 1;
  // Steps whose major coordinate is inside the clip.
  i64 lo = l.majorSign > 0 ? majorFirst - l.major0 : l.major0 - majorLast;
  i64 hi = l.majorSign > 0 ? majorLast - l.major0 : l.major0 - majorFirst;
  lo = std::max<i64>(lo, 0);
  hi = std::min<i64>(hi, l.major - 1);
  if (lo > hi) return l;
  // The minor coordinate moves one way only: narrow to the steps where it is inside too.
  const auto minorAt = [&](i64 i) { return l.minor0 + minorOffset(i, l.d, l.major); };
  const i64 minorLo = minorAt(lo), minorHi = minorAt(hi);
  if (minorLo >= minorFirst && minorLo <= minorLast && minorHi >= minorFirst && minorHi <= minorLast) {
    l.lo = lo;  // both ends inside: so is every step between
    l.hi = hi;
    return l;
  }
  if (l.d >= 0) {
    lo = firstHolding(lo, hi, [&](i64 i) { return minorAt(i) >= minorFirst; });
    hi = firstHolding(lo, hi, [&](i64 i) { return minorAt(i) > minorLast; }) - 1;
  } else {
    lo = firstHolding(lo, hi, [&](i64 i) { return minorAt(i) <= minorLast; });
    hi = firstHolding(lo, hi, [&](i64 i) { return minorAt(i) < minorFirst; }) - 1;
  }
  l.lo = lo;
  l.hi = hi;
  return l;
}

// Calls pixel(x, y) for every pixel of the line inside the clip, from the start.
template <class Pixel>
void thinLinePixels(const Rect& c, i64 x1, i64 y1, i64 x2, i64 y2, Pixel&& pixel) {
  const ThinLine l = thinLine(c, x1, y1, x2, y2);
  if (l.lo > l.hi) return;
  Stepper step(l.lo, l.d, l.major);
  for (i64 i = l.lo; i <= l.hi; ++i, step.next()) {
    const i64 major = l.major0 + i * l.majorSign, minor = l.minor0 + step.q;
    if (l.xMajor) pixel(major, minor);
    else pixel(minor, major);
  }
}

// Applies `op` to every pixel of the line inside the clip, walking a pointer through the
// surface: one step along the major axis per pixel, one along the minor axis at each carry.
// Lines close to a row (runs of eight pixels or more) are walked run by run instead.
template <class Op>
void walkThinLine(std::uint32_t* pixels, std::ptrdiff_t stride, const ThinLine& l, Op op) {
  if (l.lo > l.hi) return;
  const Stepper start(l.lo, l.d, l.major);
  const i64 major = l.major0 + l.lo * l.majorSign, minor = l.minor0 + start.q;
  std::uint32_t* p = l.xMajor ? pixels + minor * stride + major : pixels + major * stride + minor;
  const std::ptrdiff_t majorStep = l.xMajor ? l.majorSign : l.majorSign * stride;
  const std::ptrdiff_t minorStep = (l.xMajor ? stride : 1) * (l.d >= 0 ? 1 : -1);
  i64 r = start.r;
  const i64 d2 = start.d2, m2 = start.m2;
  i64 n = l.hi - l.lo + 1;
  // A run walk pays its bookkeeping once per run: worth it only where runs are long. Where
  // they are shorter than eight pixels the pixel walk is faster (near 45 degrees, where runs
  // are one or two pixels, some three times as fast).
  const bool longRuns = 8 * (l.d < 0 ? -l.d : l.d) <= l.major;
  if (l.xMajor && longRuns) {
    // Runs of pixels along a row, each applied in one loop over adjacent pixels. The length of
    // a run follows from 2 major = A * 2|d| + B without a division per run.
    // The run's pixels lie at p, p + 1, ... rightwards, at p, p - 1, ... leftwards; the
    // pointer ends one step past the run, as the walk goes on from there.
    const auto run = [&](i64 t) {
      std::uint32_t* first = majorStep > 0 ? p : p - (t - 1);
      std::uint32_t* const end = first + t;
      for (; first != end; ++first) op(first);
      p += majorStep * t;
    };
    if (d2 == 0) {
      run(n);
      return;
    }
    const i64 ad2 = d2 > 0 ? d2 : -d2, a = m2 / ad2, b = m2 % ad2;
    // The first run: the steps until the remainder first carries (borrows).
    i64 t = d2 > 0 ? (m2 - r + d2 - 1) / d2 : r / ad2 + 1;
    for (;;) {
      if (t >= n) {
        run(n);
        return;
      }
      run(t);
      n -= t;
      p += minorStep;
      if (d2 > 0) {
        r += t * d2 - m2;     // now in [0, 2|d|)
        t = a + (b > r ? 1 : 0);
      } else {
        r += t * d2 + m2;     // now in [2 major - 2|d|, 2 major)
        t = a + 1 - (b < m2 - r ? 1 : 0);
      }
    }
  }
  if (l.d >= 0) {
    for (; n > 0; --n, p += majorStep) {
      op(p);
      r += d2;
      if (r >= m2) r -= m2, p += minorStep;
    }
  } else {
    for (; n > 0; --n, p += majorStep) {
      op(p);
      r += d2;
      if (r < 0) r += m2, p += minorStep;
    }
  }
}

// The rows of a stroke `width` pixels wide with round caps inside `c`, top to bottom: the
// stroke is convex, so each row holds one span; `row(y, first, end)` is called for each.
template <class Row>
void wideLineRows(const Rect& c, i64 x1, i64 y1, i64 x2, i64 y2, int width, Row&& row) {
  const double r = width / 2.0;
  const double off = (width % 2 != 0) ? 0.5 : 0.0;  // odd widths centre the stroke on pixel centres
  const double px = static_cast<double>(x1) + off, py = static_cast<double>(y1) + off;
  const double qx = static_cast<double>(x2) + off, qy = static_cast<double>(y2) + off;
  const double dx = qx - px, dy = qy - py;
  const double len = std::sqrt(dx * dx + dy * dy);
  const double ux = len > 0 ? dx / len : 0, uy = len > 0 ? dy / len : 0;
  i64 top = std::max<i64>(c.top, static_cast<i64>(std::floor(std::min(py, qy) - r)) - 1);
  i64 bottom = std::min<i64>(c.bottom - 1, static_cast<i64>(std::ceil(std::max(py, qy) + r)) + 1);
  const double inf = std::numeric_limits<double>::infinity();
  // The two linear conditions per row, with their coefficients inverted once for the line.
  struct Bound {
    bool flat;
    double inverse;
  };
  const Bound along{std::fabs(ux) < 1e-12, std::fabs(ux) < 1e-12 ? 0.0 : 1.0 / ux};
  const Bound across{std::fabs(uy) < 1e-12, std::fabs(uy) < 1e-12 ? 0.0 : -1.0 / uy};
  // Rows at least r away from both ends in y, between them, meet neither cap nor the ends of
  // the band: their span is the band's across-interval alone (the same values the full test
  // below yields for them).
  const double middleFrom = std::min(py, qy) + r, middleTo = std::max(py, qy) - r;
  const bool hasMiddle = len > 0 && !across.flat && middleFrom <= middleTo;
  bool verticalReady = false;
  i64 middleFirst = 0, middleEnd = 0;
  for (i64 y = top; y <= bottom; ++y) {
    const double yc = static_cast<double>(y) + 0.5;
    if (hasMiddle && yc >= middleFrom && yc <= middleTo) {
      // A vertical stroke's middle rows are all alike: worked out once.
      if (!verticalReady) {
        const double k = (yc - py) * ux;
        double e0 = (-r - k) * across.inverse, e1 = (r - k) * across.inverse;
        if (e0 > e1) std::swap(e0, e1);
        centresInside(px + e0, px + e1, middleFirst, middleEnd);
        middleFirst = std::max<i64>(middleFirst, c.left);
        middleEnd = std::min<i64>(middleEnd, c.right);
        verticalReady = ux == 0;
      }
      if (middleFirst < middleEnd) row(y, middleFirst, middleEnd);
      continue;
    }
    double lo = inf, hi = -inf;
    auto disk = [&](double cx, double cy) {
      double d = yc - cy;
      if (std::fabs(d) < r) {
        double h = std::sqrt(r * r - d * d);
        lo = std::min(lo, cx - h);
        hi = std::max(hi, cx + h);
      }
    };
    disk(px, py);
    disk(qx, qy);
    if (len > 0) {
      // Points (x, yc) with 0 <= t <= len along the segment and |s| < r across it, where
      // t = (x-px)*ux + (yc-py)*uy and s = -(x-px)*uy + (yc-py)*ux: both linear in x.
      double a0 = -inf, a1 = inf;
      auto within = [&](const Bound& b, double constant, double from, double to) {
        // from <= coef * (x - px) + constant <= to
        if (b.flat) {
          if (constant < from || constant > to) a0 = inf, a1 = -inf;
          return;
        }
        double e0 = (from - constant) * b.inverse, e1 = (to - constant) * b.inverse;
        if (e0 > e1) std::swap(e0, e1);
        a0 = std::max(a0, px + e0);
        a1 = std::min(a1, px + e1);
      };
      within(along, (yc - py) * uy, 0.0, len);
      within(across, (yc - py) * ux, -r, r);
      if (a0 < a1) {
        lo = std::min(lo, a0);
        hi = std::max(hi, a1);
      }
    }
    if (lo >= hi) continue;
    i64 first, end;
    centresInside(lo, hi, first, end);
    first = std::max<i64>(first, c.left);
    end = std::min<i64>(end, c.right);
    if (first < end) row(y, first, end);
  }
}

// Applies the operation to one pixel.
inline void applyPixel(std::uint32_t* p, std::uint32_t xrgb, int rop) {
  switch (rop) {
    case 7: *p ^= xrgb; break;
    case 13: *p = xrgb; break;
    case 11: break;
    default: *p = combine(rop, xrgb, *p); break;
  }
}

}  // namespace

void addThinLine(SpanSet& set, i64 x1, i64 y1, i64 x2, i64 y2) {
  thinLinePixels(set.clip(), x1, y1, x2, y2, [&](i64 x, i64 y) { set.add(y, x, x + 1); });
}

void addWideLine(SpanSet& set, i64 x1, i64 y1, i64 x2, i64 y2, int width) {
  wideLineRows(set.clip(), x1, y1, x2, y2, width, [&](i64 y, i64 first, i64 end) { set.add(y, first, end); });
}

RowRange applyLine(Surface& surface, const Rect& clip, i64 x1, i64 y1, i64 x2, i64 y2, int width,
                   std::uint32_t xrgb, int rop) {
  Rect c = clip;
  c.left = std::max(c.left, 0);
  c.top = std::max(c.top, 0);
  c.right = std::min(c.right, surface.width);
  c.bottom = std::min(c.bottom, surface.height);
  RowRange rows{INT32_MAX, INT32_MIN};
  if (c.left >= c.right || c.top >= c.bottom) return rows;
  xrgb &= 0x00FFFFFFu;
  std::uint32_t* const pixels = surface.pixels;
  const std::size_t stride = static_cast<std::size_t>(surface.width);
  auto touch = [&](i64 y) {
    rows.top = std::min<i64>(rows.top, y);
    rows.bottom = std::max<i64>(rows.bottom, y + 1);
  };
  if (width <= 1) {
    // Pixel by pixel: a 1-pixel line meets each pixel once.
    const ThinLine l = thinLine(c, x1, y1, x2, y2);
    const auto s = static_cast<std::ptrdiff_t>(stride);
    if (rop == 7) walkThinLine(pixels, s, l, [xrgb](std::uint32_t* p) { *p ^= xrgb; });
    else walkThinLine(pixels, s, l, [xrgb, rop](std::uint32_t* p) { applyPixel(p, xrgb, rop); });
    // The rows a line can touch: those between its ends, inside the clip.
    touch(std::clamp<i64>(std::min(y1, y2), c.top, c.bottom - 1));
    touch(std::clamp<i64>(std::max(y1, y2), c.top, c.bottom - 1));
    return rows;
  }
  // Rows are computed in batches and then applied in one tight loop, so that the memory of
  // many rows is reached at once.
  constexpr int kBatch = 128;
  Span batch[kBatch];
  int n = 0;
  const auto applyBatch = [&] {
    for (int k = 0; k < n; ++k) {
      std::uint32_t* p = pixels + static_cast<std::size_t>(batch[k].y) * stride + batch[k].x0;
      applyRun(p, p + (batch[k].x1 - batch[k].x0), xrgb, rop);
    }
    n = 0;
  };
  wideLineRows(c, x1, y1, x2, y2, width, [&](i64 y, i64 first, i64 end) {
    touch(y);
    batch[n++] = Span{static_cast<std::int32_t>(y), static_cast<std::int32_t>(first), static_cast<std::int32_t>(end)};
    if (n == kBatch) applyBatch();
  });
  applyBatch();
  return rows;
}

void addStroke(SpanSet& set, i64 x1, i64 y1, i64 x2, i64 y2, int width) {
  if (width <= 1) addThinLine(set, x1, y1, x2, y2);
  else addWideLine(set, x1, y1, x2, y2, width);
}

void addEllipseArea(SpanSet& set, double cx, double cy, double a, double b) {
  if (!(a > 0) || !(b > 0)) return;
  const Rect& c = set.clip();
  i64 top = std::max<i64>(c.top, static_cast<i64>(std::floor(cy - b)) - 1);
  i64 bottom = std::min<i64>(c.bottom - 1, static_cast<i64>(std::ceil(cy + b)) + 1);
  for (i64 y = top; y <= bottom; ++y) {
    double d = (static_cast<double>(y) + 0.5 - cy) / b;
    if (d * d >= 1.0) continue;
    double h = a * std::sqrt(1.0 - d * d);
    i64 first, end;
    centresInside(cx - h, cx + h, first, end);
    set.add(y, first, end);
  }
}

void addPolygonArea(SpanSet& set, const std::vector<i64>& xs, const std::vector<i64>& ys) {
  const std::size_t n = xs.size();
  if (n < 3) return;
  const Rect& c = set.clip();
  i64 minY = *std::min_element(ys.begin(), ys.end());
  i64 maxY = *std::max_element(ys.begin(), ys.end());
  i64 top = std::max<i64>(c.top, minY);
  i64 bottom = std::min<i64>(c.bottom - 1, maxY);
  std::vector<double> cross;
  for (i64 y = top; y <= bottom; ++y) {
    // Corners are pixel centres; the row's centre line is y + 0.5, i.e. y in corner units.
    const double yc = static_cast<double>(y);
    cross.clear();
    for (std::size_t i = 0; i < n; ++i) {
      std::size_t j = (i + 1) % n;
      double ya = static_cast<double>(ys[i]), yb = static_cast<double>(ys[j]);
      if ((ya <= yc && yc < yb) || (yb <= yc && yc < ya)) {
        double xa = static_cast<double>(xs[i]), xb = static_cast<double>(xs[j]);
        cross.push_back(xa + (yc - ya) * (xb - xa) / (yb - ya));
      }
    }
    std::sort(cross.begin(), cross.end());
    for (std::size_t k = 0; k + 1 < cross.size(); k += 2) {
      // Pixels whose centre (in corner units: x) lies in [cross[k], cross[k+1]).
      constexpr double kLimit = 9.0e15;
      double lo = std::clamp(cross[k], -kLimit, kLimit), hi = std::clamp(cross[k + 1], -kLimit, kLimit);
      set.add(y, static_cast<i64>(std::ceil(lo)), static_cast<i64>(std::ceil(hi)));
    }
  }
}

}  // namespace kesu::raster
