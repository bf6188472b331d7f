/*
 * Implements drawing contexts over the window records. Each context is a record in g_platform.dcs,
 * reached through a handle that packs its slot index and generation; freed slots are reused from
 * g_platform.freeDcs. A context holds its selected pen, brush and font by value, along with text
 * colours, background mode, raster op and current position. Each drawing call resolves the context
 * with dcRecord and finds its Target with targetOf. It then gathers outline and fill pixels as
 * span sets, applies them with the context's raster op, and reports the touched rows through
 * finishDrawing. A context whose window no longer exists resolves to null, so every call on it
 * fails.
 */
#include "platform/gdi.h"

#include <algorithm>

#include "platform/picture.h"
#include "platform/raster.h"
#include "platform/screen.h"
#include "platform/state.h"
#include "platform/text_render.h"

namespace kesu {

using raster::SpanSet;
using raster::Surface;

namespace {

// Where a context draws: the surface, the window's origin on it and the clip rectangle
// (surface coordinates).
struct Target {
  Surface surface;
  std::int64_t originX = 0;
  std::int64_t originY = 0;
  Rect clip;
  // False for a window that is hidden, minimized or wholly off screen; drawing calls then succeed
  // without drawing.
  bool drawable = false;
};

Target targetOf(const DcRecord& dc) {
  Target t;
  const WindowRecord* w = windowRecord(dc.window);
  if (w == nullptr) return t;
  // A console window draws on its own surface at origin 0,0, with the full surface as its clip,
  // whatever its visibility.
  if (w->isConsole) {
    t.surface = Surface{consoleSurfaceData(), kConsoleSurfaceWidth, kConsoleSurfaceHeight};
    t.clip = Rect{0, 0, kConsoleSurfaceWidth, kConsoleSurfaceHeight};
    t.drawable = true;
    return t;
  }
  if (!w->visible || w->minimized) return t;
  // Pending GL frames are flushed before the screen pixels are handed out for drawing.
  flushPendingGlFrames();
  t.surface = Surface{screenData(), kScreenWidth, kScreenHeight};
  t.originX = w->rect.left;
  t.originY = w->rect.top;
  // The clip is the window rectangle cut to the screen. A window from left -10 to right 700 on a
  // 640-wide screen clips to 0..640, and a window wholly outside gives an empty clip.
  t.clip = Rect{std::max(w->rect.left, 0), std::max(w->rect.top, 0), std::min(w->rect.right, kScreenWidth),
                std::min(w->rect.bottom, kScreenHeight)};
  t.drawable = t.clip.left < t.clip.right && t.clip.top < t.clip.bottom;
  return t;
}

// After drawing into rows [top, bottom) of the target (default: the whole clip).
void finishDrawing(const Target& t, std::int64_t top = INT32_MIN, std::int64_t bottom = INT32_MAX) {
  // Only the screen surface tracks dirty rows, clamped to the clip; drawing on the console surface
  // just keeps the presentation alive.
  if (t.surface.pixels == g_platform.screen.data())
    markScreenDirty(static_cast<int>(std::max<std::int64_t>(top, t.clip.top)),
                    static_cast<int>(std::min<std::int64_t>(bottom, t.clip.bottom)));
  keepPresentationAlive();
}

// Adds the pen's strokes through the points (window coordinates).
void addStrokes(SpanSet& set, const Target& t, const Pen& pen, const Point* pts, int count, bool closed) {
  if (pen.style == PenStyle::Null || count < 2) return;
  // Indices wrap so that a closed shape's last segment joins the final point back to the first:
  // three points closed give segments 0-1, 1-2 and 2-0.
  auto at = [&](int i) { return pts[i % count]; };
  int segments = closed ? count : count - 1;
  for (int i = 0; i < segments; ++i) {
    Point a = at(i), b = at(i + 1);
    raster::addStroke(set, t.originX + a.x, t.originY + a.y, t.originX + b.x, t.originY + b.y, pen.width);
  }
}

// Draws outline (pen) and fill (brush) as one primitive: each pixel belongs to one of them.
void drawShape(DcRecord& dc, const Target& t, SpanSet& outline, SpanSet& fill) {
  outline.normalize();
  fill.normalize();
  // Cutting the outline out of the fill means each pixel is applied once. This matters for raster
  // ops that depend on the pixel's current value, where applying twice differs from applying once.
  fill.subtract(outline);
  Surface s = t.surface;
  // The fill is applied first, then the outline; a null brush or null pen skips its part.
  if (!dc.brush.null) raster::apply(s, fill, raster::toXrgb(dc.brush.colour), dc.rop);
  if (dc.pen.style != PenStyle::Null) raster::apply(s, outline, raster::toXrgb(dc.pen.colour), dc.rop);
  std::int64_t top = INT32_MAX, bottom = INT32_MIN;
  for (const SpanSet* set : {&outline, &fill})
    if (!set->empty()) {
      // The touched rows are taken from the first and last spans of each normalized set.
      top = std::min<std::int64_t>(top, set->spans().front().y);
      bottom = std::max<std::int64_t>(bottom, set->spans().back().y + 1);
    }
  // When nothing was touched, no rows are marked, but the presentation is still kept alive.
  if (top < bottom) finishDrawing(t, top, bottom);
  else keepPresentationAlive();
}

// Context handles: index + 1 in the low bits, the record's generation in the high bits.
constexpr unsigned kDcIndexBits = 22;
// 22 bits of index leave 10 for the generation, which therefore wraps at 1024.
constexpr std::uint32_t kDcIndexMask = (1u << kDcIndexBits) - 1;
constexpr std::uint32_t kDcGenerationMask = (1u << (32 - kDcIndexBits)) - 1;

DcHandle dcHandle(std::size_t index, std::uint32_t generation) {
  // Index 0 with generation 0 encodes as 1, so no live context has handle 0; index 4 with
  // generation 3 gives 5 | (3 << 22).
  return DcHandle{static_cast<std::uint32_t>(index + 1) | ((generation & kDcGenerationMask) << kDcIndexBits)};
}

DcHandle newDc(WindowHandle window) {
  DcRecord dc;
  dc.alive = true;
  dc.window = window;
  dc.pen = stockPen(StockPen::Black);
  dc.brush = stockBrush(StockBrush::White);
  dc.font = stockFont(StockFont::System);
  auto& free = g_platform.freeDcs;
  if (!free.empty()) {
    const std::uint32_t index = free.back();
    free.pop_back();
    // A reused slot gets the next generation, so handles to its previous occupant stop resolving
    // in dcRecord.
    dc.generation = (g_platform.dcs[index].generation + 1) & kDcGenerationMask;
    g_platform.dcs[index] = std::move(dc);
    return dcHandle(index, g_platform.dcs[index].generation);
  }
  // The refusal keeps index + 1 within the 22-bit mask.
  if (g_platform.dcs.size() >= kDcIndexMask) {
    g_platform.lastError = kErrorInvalidDc;  // no handle left
    return DcHandle::Null;
  }
  g_platform.dcs.push_back(std::move(dc));
  // A newly appended slot starts at generation 0.
  return dcHandle(g_platform.dcs.size() - 1, 0);
}

}  // namespace

DcRecord* dcRecord(DcHandle dc) {
  const std::uint32_t v = static_cast<std::uint32_t>(dc);
  const std::uint32_t index = v & kDcIndexMask;
  // Index 0 is never a context, and an index past the vector cannot name a record.
  if (index == 0 || index > g_platform.dcs.size()) return nullptr;
  DcRecord& r = g_platform.dcs[index - 1];
  if (!r.alive || r.generation != (v >> kDcIndexBits)) return nullptr;
  // Once a context's window is gone, its handle resolves to null even though the slot is still
  // marked alive.
  return windowRecord(r.window) != nullptr ? &r : nullptr;
}

void freeDcRecord(std::uint32_t index) {
  DcRecord& r = g_platform.dcs[index];
  r.alive = false;
  // The face string is emptied and its storage released while the slot waits in the free list.
  r.font.face.clear();
  r.font.face.shrink_to_fit();
  // The slot keeps its generation until newDc reuses it.
  g_platform.freeDcs.push_back(index);
}

// Negative widths become 0, and the colour keeps only its low 24 bits.
Pen createPen(PenStyle style, int width, Colour colour) { return Pen{style, std::max(width, 0), colour & 0x00FFFFFFu}; }

Brush createSolidBrush(Colour colour) { return Brush{false, colour & 0x00FFFFFFu}; }

Font createFont(int height, int width, int escapement, int orientation, int weight, bool italic, bool underline,
                bool strikeOut, std::uint8_t charSet, std::uint8_t outPrecision, std::uint8_t clipPrecision,
                std::uint8_t quality, std::uint8_t pitchAndFamily, std::string_view face) {
  Font f;
  f.height = height;
  f.width = width;
  f.escapement = escapement;
  f.orientation = orientation;
  f.weight = weight;
  f.italic = italic;
  f.underline = underline;
  f.strikeOut = strikeOut;
  f.charSet = charSet;
  f.outPrecision = outPrecision;
  f.clipPrecision = clipPrecision;
  f.quality = quality;
  f.pitchAndFamily = pitchAndFamily;
  // Fixed pitch is set when the low two bits equal 1: 0x31 is fixed pitch, 0x32 is not.
  f.fixedPitch = (pitchAndFamily & 0x03) == 1;
  f.face = std::string(face);
  return f;
}

Pen stockPen(StockPen which) {
  switch (which) {
    case StockPen::White: return Pen{PenStyle::Solid, 1, 0x00FFFFFFu};
    case StockPen::Null: return Pen{PenStyle::Null, 1, 0};
    case StockPen::Black:
    // Unknown values fall through to the black pen.
    default: return Pen{PenStyle::Solid, 1, 0};
  }
}

Brush stockBrush(StockBrush which) {
  switch (which) {
    case StockBrush::LightGrey: return Brush{false, rgb(192, 192, 192)};
    case StockBrush::Grey: return Brush{false, rgb(128, 128, 128)};
    case StockBrush::DarkGrey: return Brush{false, rgb(64, 64, 64)};
    case StockBrush::Black: return Brush{false, 0};
    case StockBrush::Null: return Brush{true, 0};
    case StockBrush::White:
    // Unknown values fall through to the white brush.
    default: return Brush{false, 0x00FFFFFFu};
  }
}

Font stockFont(StockFont which) {
  Font f;
  switch (which) {
    case StockFont::SystemFixed:
      f.height = 16;
      f.width = 8;
      f.fixedPitch = true;
      f.pitchAndFamily = 1;
      f.face = "Fixedsys";
      break;
    case StockFont::DefaultGui:
      f.height = 13;
      f.face = "MS Shell Dlg";
      break;
    case StockFont::System:
    // Unknown values give the bold 16-pixel System font; fields not set here keep Font's defaults.
    default:
      f.height = 16;
      f.weight = kFontWeightBold;
      f.face = "System";
      break;
  }
  return f;
}

DcHandle getDc(WindowHandle window) {
  // A new record is made on every call, so two calls for one window give two contexts that must
  // each be released.
  if (!isWindow(window)) {
    g_platform.lastError = kErrorInvalidWindow;
    return DcHandle::Null;
  }
  return newDc(window);
}

bool releaseDc(WindowHandle window, DcHandle dc) {
  DcRecord* r = dcRecord(dc);
  // A handle must be released with the window it was obtained for, and the console's first context
  // is never released.
  if (r == nullptr || r->window != window || dc == consoleFirstDc()) return false;
  // The slot index is the record's offset within g_platform.dcs.
  freeDcRecord(static_cast<std::uint32_t>(r - g_platform.dcs.data()));
  return true;
}

bool isDc(DcHandle dc) { return dcRecord(dc) != nullptr; }

WindowHandle dcWindow(DcHandle dc) {
  const DcRecord* r = dcRecord(dc);
  return r ? r->window : WindowHandle::Null;
}

namespace {

// Puts `value` into one selected-object field of a context and returns what it held.
template <class T>
T selectInto(DcHandle dc, T DcRecord::*field, const T& value) {
  DcRecord* r = dcRecord(dc);
  // An invalid handle changes nothing and returns a default-constructed object.
  if (r == nullptr) return T{};
  T old = r->*field;
  r->*field = value;
  return old;
}

template <class T>
T selectedIn(DcHandle dc, T DcRecord::*field) {
  const DcRecord* r = dcRecord(dc);
  return r ? r->*field : T{};
}

}  // namespace

Pen selectPen(DcHandle dc, const Pen& pen) { return selectInto(dc, &DcRecord::pen, pen); }
Brush selectBrush(DcHandle dc, const Brush& brush) { return selectInto(dc, &DcRecord::brush, brush); }
Font selectFont(DcHandle dc, const Font& font) { return selectInto(dc, &DcRecord::font, font); }

Pen currentPen(DcHandle dc) { return selectedIn(dc, &DcRecord::pen); }
Brush currentBrush(DcHandle dc) { return selectedIn(dc, &DcRecord::brush); }
Font currentFont(DcHandle dc) { return selectedIn(dc, &DcRecord::font); }

int setRasterOp(DcHandle dc, int rop) {
  DcRecord* r = dcRecord(dc);
  // An out-of-range op or an invalid handle is refused with 0; otherwise the previous op is
  // returned.
  if (r == nullptr || rop < kRopBlack || rop > kRopWhite) return 0;
  int old = r->rop;
  r->rop = rop;
  return old;
}
int rasterOp(DcHandle dc) {
  const DcRecord* r = dcRecord(dc);
  return r ? r->rop : 0;
}

Colour setTextColour(DcHandle dc, Colour colour) {
  DcRecord* r = dcRecord(dc);
  // kInvalidColour marks an invalid handle; the stored colour keeps only its low 24 bits.
  if (r == nullptr) return kInvalidColour;
  Colour old = r->textColour;
  r->textColour = colour & 0x00FFFFFFu;
  return old;
}
Colour setBackgroundColour(DcHandle dc, Colour colour) {
  DcRecord* r = dcRecord(dc);
  if (r == nullptr) return kInvalidColour;
  Colour old = r->bkColour;
  r->bkColour = colour & 0x00FFFFFFu;
  return old;
}
BackgroundMode setBackgroundMode(DcHandle dc, BackgroundMode mode) {
  DcRecord* r = dcRecord(dc);
  // An invalid handle returns Opaque, which cannot be told apart from a real previous mode.
  if (r == nullptr) return BackgroundMode::Opaque;
  BackgroundMode old = r->bkMode;
  r->bkMode = mode;
  return old;
}
Colour textColour(DcHandle dc) {
  const DcRecord* r = dcRecord(dc);
  return r ? r->textColour : kInvalidColour;
}
Colour backgroundColour(DcHandle dc) {
  const DcRecord* r = dcRecord(dc);
  return r ? r->bkColour : kInvalidColour;
}
BackgroundMode backgroundMode(DcHandle dc) {
  const DcRecord* r = dcRecord(dc);
  return r ? r->bkMode : BackgroundMode::Opaque;
}

bool moveTo(DcHandle dc, int x, int y, Point* previous) {
  DcRecord* r = dcRecord(dc);
  if (r == nullptr) return false;
  // previous may be null when the caller does not need the old position.
  if (previous) *previous = r->position;
  r->position = Point{x, y};
  return true;
}

Point currentPosition(DcHandle dc) {
  const DcRecord* r = dcRecord(dc);
  return r ? r->position : Point{};
}

bool lineTo(DcHandle dc, int x, int y) {
  DcRecord* r = dcRecord(dc);
  if (r == nullptr) return false;
  Point pts[2] = {r->position, Point{x, y}};
  // The position moves to the end point before any drawability check, so a hidden window still
  // tracks it.
  r->position = pts[1];
  Target t = targetOf(*r);
  if (!t.drawable) return true;
  if (r->pen.style == PenStyle::Null) {
    keepPresentationAlive();
    return true;
  }
  // One stroke meets no pixel twice: it is applied as it is computed.
  Surface s = t.surface;
  // applyLine writes straight to the surface and returns the rows it touched; an empty range means
  // everything was clipped.
  const raster::RowRange rows =
      raster::applyLine(s, t.clip, t.originX + pts[0].x, t.originY + pts[0].y, t.originX + pts[1].x,
                        t.originY + pts[1].y, r->pen.width, raster::toXrgb(r->pen.colour), r->rop);
  if (rows.top < rows.bottom) finishDrawing(t, rows.top, rows.bottom);
  else keepPresentationAlive();
  return true;
}

bool polyline(DcHandle dc, const Point* points, int count) {
  DcRecord* r = dcRecord(dc);
  // Fewer than two points is a failure, whereas an undrawable window succeeds without drawing.
  if (r == nullptr || points == nullptr || count < 2) return false;
  Target t = targetOf(*r);
  if (!t.drawable) return true;
  SpanSet outline, fill;
  outline.setClip(t.clip);
  addStrokes(outline, t, r->pen, points, count, false);
  // The fill set stays empty, so the brush is never used; the current position is not moved
  // either.
  drawShape(*r, t, outline, fill);
  return true;
}

bool polygon(DcHandle dc, const Point* points, int count) {
  DcRecord* r = dcRecord(dc);
  if (r == nullptr || points == nullptr || count < 2) return false;
  Target t = targetOf(*r);
  if (!t.drawable) return true;
  SpanSet outline, fill;
  outline.setClip(t.clip);
  fill.setClip(t.clip);
  addStrokes(outline, t, r->pen, points, count, true);
  // The area is built in surface coordinates, and drawShape later cuts the outline out of it.
  if (!r->brush.null) {
    std::vector<std::int64_t> xs, ys;
    for (int i = 0; i < count; ++i) {
      xs.push_back(t.originX + points[i].x);
      ys.push_back(t.originY + points[i].y);
    }
    raster::addPolygonArea(fill, xs, ys);
  }
  drawShape(*r, t, outline, fill);
  return true;
}

bool rectangle(DcHandle dc, int left, int top, int right, int bottom) {
  DcRecord* r = dcRecord(dc);
  if (r == nullptr) return false;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  Target t = targetOf(*r);
  // Corners are normalized first, and right and bottom are exclusive; a zero-width or zero-height
  // rectangle succeeds with nothing drawn.
  if (!t.drawable || left == right || top == bottom) return true;
  SpanSet outline, fill;
  outline.setClip(t.clip);
  fill.setClip(t.clip);
  std::int64_t l = t.originX + left, tp = t.originY + top, rt = t.originX + right, b = t.originY + bottom;
  if (r->pen.style != PenStyle::Null) {
    if (r->pen.width <= 1) {
      for (std::int64_t y = std::max<std::int64_t>(tp, t.clip.top); y < std::min<std::int64_t>(b, t.clip.bottom); ++y) {
        // A thin pen draws the top and bottom rows whole and only the edge columns between them.
        // For 0,0,4,3, rows 0 and 2 cover x 0..3, while row 1 gets only x 0 and x 3.
        if (y == tp || y == b - 1) outline.add(y, l, rt);
        else outline.add(y, l, l + 1), outline.add(y, rt - 1, rt);
      }
    } else {
      // Wider pens stroke through the last pixel row and column, so the band is centred on the
      // 1-pixel border.
      Point pts[4] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
      addStrokes(outline, t, r->pen, pts, 4, true);
    }
  }
  // The fill covers the whole rectangle, and drawShape takes the outline pixels out of it.
  if (!r->brush.null)
    for (std::int64_t y = std::max<std::int64_t>(tp, t.clip.top); y < std::min<std::int64_t>(b, t.clip.bottom); ++y)
      fill.add(y, l, rt);
  drawShape(*r, t, outline, fill);
  return true;
}

bool ellipse(DcHandle dc, int left, int top, int right, int bottom) {
  DcRecord* r = dcRecord(dc);
  if (r == nullptr) return false;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  Target t = targetOf(*r);
  if (!t.drawable) return true;
  SpanSet outline, fill;
  outline.setClip(t.clip);
  fill.setClip(t.clip);
  // The centre and half-axes are computed in doubles, so odd sizes give half-pixel centres.
  double cx = (static_cast<double>(t.originX + left) + static_cast<double>(t.originX + right)) / 2.0;
  double cy = (static_cast<double>(t.originY + top) + static_cast<double>(t.originY + bottom)) / 2.0;
  double a = (static_cast<double>(right) - left) / 2.0, b = (static_cast<double>(bottom) - top) / 2.0;
  if (r->pen.style == PenStyle::Null) {
    raster::addEllipseArea(fill, cx, cy, a, b);
  } else {
    // The pen's band is centred on the ring of a 1-pixel outline.
    double w = std::max(r->pen.width, 1);
    // With pen width w, the ring runs from (w-1)/2 outside the half-axes to 1+(w-1)/2 inside them.
    // For example, w = 1 gives a ring from a down to a-1, one pixel wide, and w = 3 gives one from
    // a+1 to a-2, three pixels wide.
    double outer = (w - 1) / 2.0, inner = -1.0 - (w - 1) / 2.0;
    SpanSet inside;
    inside.setClip(t.clip);
    raster::addEllipseArea(outline, cx, cy, a + outer, b + outer);
    raster::addEllipseArea(inside, cx, cy, a + inner, b + inner);
    outline.normalize();
    inside.normalize();
    outline.subtract(inside);
    // The fill is the inner ellipse of the ring, so it meets the ring without overlap.
    raster::addEllipseArea(fill, cx, cy, a + inner, b + inner);
  }
  drawShape(*r, t, outline, fill);
  return true;
}

bool fillRect(DcHandle dc, const Rect& rect, const Brush& brush) {
  DcRecord* r = dcRecord(dc);
  if (r == nullptr) return false;
  Target t = targetOf(*r);
  // The given brush is used instead of the selected one, always as a plain copy rather than with
  // the context's raster op.
  if (!t.drawable || brush.null) return true;
  SpanSet fill;
  fill.setClip(t.clip);
  // Rows are cut to the clip here; columns are cut by the span set's own clip.
  std::int64_t y0 = std::max<std::int64_t>(t.originY + rect.top, t.clip.top);
  std::int64_t y1 = std::min<std::int64_t>(t.originY + rect.bottom, t.clip.bottom);
  for (std::int64_t y = y0; y < y1; ++y) fill.add(y, t.originX + rect.left, t.originX + rect.right);
  Surface s = t.surface;
  raster::apply(s, fill, raster::toXrgb(brush.colour), kRopCopyPen);
  finishDrawing(t, y0, y1);
  return true;
}

Colour setPixel(DcHandle dc, int x, int y, Colour colour) {
  DcRecord* r = dcRecord(dc);
  if (r == nullptr) return kInvalidColour;
  Target t = targetOf(*r);
  std::int64_t sx = t.originX + x, sy = t.originY + y;
  if (!t.drawable || sx < t.clip.left || sx >= t.clip.right || sy < t.clip.top || sy >= t.clip.bottom)
    return kInvalidColour;
  // The pixel is written directly, bypassing the raster op.
  t.surface.pixels[sy * t.surface.width + sx] = raster::toXrgb(colour);
  finishDrawing(t, sy, sy + 1);
  // Returns the colour written, with its top byte cleared.
  return colour & 0x00FFFFFFu;
}

Colour getPixel(DcHandle dc, int x, int y) {
  DcRecord* r = dcRecord(dc);
  if (r == nullptr) return kInvalidColour;
  Target t = targetOf(*r);
  std::int64_t sx = t.originX + x, sy = t.originY + y;
  if (!t.drawable || sx < t.clip.left || sx >= t.clip.right || sy < t.clip.top || sy >= t.clip.bottom)
    return kInvalidColour;
  return raster::fromXrgb(t.surface.pixels[sy * t.surface.width + sx]);
}

bool textOut(DcHandle dc, int x, int y, const char* text, int count) {
  DcRecord* r = dcRecord(dc);
  if (r == nullptr) return false;
  // A zero count succeeds even with null text; a negative count, or null text with a positive
  // count, fails.
  if (text == nullptr || count <= 0) return count == 0;
  Target t = targetOf(*r);
  if (!t.drawable) return true;
  TextPlacement placement{t.surface.pixels, t.surface.width, t.surface.height, t.clip, t.originX + x, t.originY + y};
  bool ok = renderText(r->font, std::string_view(text, static_cast<std::size_t>(count)), placement,
                       raster::toXrgb(r->textColour),
                       r->bkMode == BackgroundMode::Opaque ? std::optional<std::uint32_t>(raster::toXrgb(r->bkColour))
                                                           : std::nullopt);
  // The dirty band comes from the magnitude of the font height, at least 16. A height of -12 marks
  // rows from y-16 to y+32 in window terms.
  std::int64_t h = std::max(r->font.height < 0 ? -static_cast<std::int64_t>(r->font.height) : r->font.height,
                            static_cast<std::int64_t>(16));
  finishDrawing(t, t.originY + y - h, t.originY + y + 2 * h);
  return ok;
}

Size textExtent(DcHandle dc, const char* text, int count) {
  const DcRecord* r = dcRecord(dc);
  // A zero count measures the empty string.
  if (r == nullptr || text == nullptr || count < 0) return Size{};
  return measureText(r->font, std::string_view(text, static_cast<std::size_t>(count)));
}

bool drawPicture(DcHandle dc, int x, int y, const Picture& picture) {
  DcRecord* r = dcRecord(dc);
  if (r == nullptr || !picture.ok) return false;
  Target t = targetOf(*r);
  if (!t.drawable) return true;
  // Picture columns and rows are cut to the clip: a picture at x = -5 with window origin 0 and
  // clip left 0 starts at its sixth column.
  std::int64_t x0 = std::max<std::int64_t>(t.originX + x, t.clip.left);
  std::int64_t x1 = std::min<std::int64_t>(t.originX + x + static_cast<std::int64_t>(picture.width), t.clip.right);
  std::int64_t y0 = std::max<std::int64_t>(t.originY + y, t.clip.top);
  std::int64_t y1 = std::min<std::int64_t>(t.originY + y + static_cast<std::int64_t>(picture.height), t.clip.bottom);
  for (std::int64_t sy = y0; sy < y1; ++sy) {
    const std::uint8_t* src =
        picture.rgb.data() + ((sy - (t.originY + y)) * picture.width + (x0 - (t.originX + x))) * 3;
    std::uint32_t* dst = t.surface.pixels + sy * t.surface.width + x0;
    for (std::int64_t sx = x0; sx < x1; ++sx, src += 3, ++dst) {
      // The RGB bytes are packed as 0x00RRGGBB and then combined with the destination under the
      // context's raster op.
      std::uint32_t p = (static_cast<std::uint32_t>(src[0]) << 16) | (static_cast<std::uint32_t>(src[1]) << 8) | src[2];
      *dst = raster::combine(r->rop, p, *dst);
    }
  }
  finishDrawing(t, y0, y1);
  return true;
}

}  // namespace kesu
