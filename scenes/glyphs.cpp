/*
 * Builds the 2-D glyphs of the scenes as drawing plans, each a pen and line strokes about an
 * anchor (x, y), and draws them. planGlyph first looks the shape up in a table of fixed shapes
 * whose strokes are whole-pixel offsets drawn with one pen; shapes not in the table are built case
 * by case, some with angle strokes whose ends depend on angle1 and angle2. Each draw function made
 * by the macros, and drawStone, passes its arguments to planGlyph and hands the plan to drawPlan
 * with the given pen and raster operation; the window argument is never read.
 */
#include "scenes/glyphs.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "scenes/scene_numeric.h"

namespace kesu {
namespace {

constexpr Colour kYellow = 0x0000FFFFu;
constexpr Colour kCyan = 0x00FFFF00u;
constexpr Colour kBlue = 0x00FF0000u;
constexpr Colour kGreen = 0x0000FF00u;
constexpr Colour kViolet = 0x00FF0064u;

struct Offset {
  // One stroke from (x0, y0) to (x1, y1), both relative to the anchor.
  int x0, y0, x1, y1;
};

// A shape of fixed strokes: one pen of trunc(k x widthScale) pixels, strokes given as
// offsets from the anchor.
struct FixedShape {
  GlyphShape shape;
  float k;
  Colour colour;
  // How many of the eight stroke slots are used; the slots after them stay zero and are never
  // read.
  int count;
  std::array<Offset, 8> strokes;
};

// The first entry whose shape matches is used, and each shape appears once.
constexpr FixedShape kFixedShapes[] = {
    {GlyphShape::VioletBar, 5, kViolet, 1, {{{0, 0, 0, 40}}}},
    {GlyphShape::SixGlyph, 5, kViolet, 5, {{{0, 0, -20, 0}, {-20, 0, -20, 60}, {-20, 60, 5, 60}, {5, 60, 5, 20}, {5, 20, -20, 20}}}},
    {GlyphShape::TriangleUp, 5, kCyan, 3, {{{0, 0, -40, 40}, {-40, 40, 40, 40}, {40, 40, 0, 0}}}},
    {GlyphShape::TriangleDown, 5, kCyan, 3, {{{0, 0, 80, 0}, {80, 0, 40, 40}, {40, 40, 0, 0}}}},
    {GlyphShape::DottedBar, 10, kYellow, 2, {{{0, 0, 0, -30}, {0, -35, 0, -40}}}},
    {GlyphShape::ShortDottedBar, 10, kYellow, 2, {{{0, 0, 0, -20}, {0, -35, 0, -40}}}},
    {GlyphShape::TickMark, 10, kYellow, 2, {{{0, 0, 20, -30}, {0, 0, -20, -20}}}},
    {GlyphShape::CrossMark, 10, kYellow, 4, {{{0, 0, 20, -30}, {0, 0, -20, -20}, {0, 0, 20, 20}, {0, 0, -20, 20}}}},
    {GlyphShape::QuestionMark, 10, kYellow, 4, {{{0, 0, 0, -30}, {0, -40, -10, -50}, {0, -40, 10, -52}, {0, 10, 0, 15}}}},
    {GlyphShape::SmallTree, 10, kYellow, 3, {{{0, 0, 0, -60}, {0, -40, -10, -50}, {0, -30, 10, -42}}}},
    {GlyphShape::YuanGlyph, 10, kYellow, 5,
     {{{0, 0, 30, 0}, {0, 30, 50, 30}, {25, 30, -10, 65}, {25, 30, 55, 65}, {55, 65, 55, 55}}}},
    {GlyphShape::DoubleBar, 10, kYellow, 3, {{{0, 0, 100, 0}, {0, 10, 100, 10}, {100, 10, 90, 20}}}},
    {GlyphShape::LeftArrow, 10, kYellow, 3, {{{0, 0, -100, 0}, {-100, 0, -90, -10}, {-100, 0, -90, 10}}}},
    {GlyphShape::BranchingFigure, 10, kYellow, 7,
     {{{0, 0, 10, 30}, {10, 30, -20, 30}, {10, 30, 20, 30}, {10, 30, 100, 100}, {100, 100, 70, 130}, {100, 100, 80, 130},
       {100, 100, 80, 160}}}},
    {GlyphShape::AntNest, 10, kYellow, 2, {{{0, 0, 0, -20}, {0, 0, -30, 40}}}},
    {GlyphShape::BarredCross, 10, kYellow, 8,
     {{{0, 0, -20, -40}, {0, 0, 20, -40}, {0, 0, -20, 40}, {0, 0, 20, 40}, {-40, -10, -40, 10}, {-40, 0, -20, 10},
       {40, -10, 40, 10}, {40, 10, 30, 10}}}},
};

// The product is formed in single precision before toInt: k 10 with widthScale 0.55 gives 5.5, a
// 5-pixel pen.
int penWidth(float k, float widthScale) { return toInt(static_cast<double>(k * widthScale)); }

// The anchor moved by a whole-pixel offset, as a float (the offset is added to the integer
// coordinate first).
float at(int base, int offset) { return static_cast<float>(static_cast<std::int64_t>(base) + offset); }

// An angle stroke of `length` from (x0, y0): its end in single precision.
void angleStroke(DrawingPlan& plan, float x0, float y0, float length, float angle) {
  // Negating the angle subtracts the sine from y: length 10 at angle pi/2 from (0, 0) ends near
  // (0, -10).
  plan.line(x0, y0, x0 + length * std::cos(-angle), y0 + length * std::sin(-angle));
}

void fruit(DrawingPlan& plan, Colour body, float widthScale, int x, int y, float bodyAngle, float stalkAngle) {
  plan.newPen(penWidth(5, widthScale), body);
  angleStroke(plan, at(x, 0), at(y, 0), 10, bodyAngle);
  plan.newPen(2, kYellow);
  // The stalk's pen is a fixed 2 pixels, not scaled by widthScale, and starts 8 right of the
  // anchor and 18 below it in y.
  angleStroke(plan, at(x, 8), at(y, -18), 10, stalkAngle);
}

}  // namespace

DrawingPlan planGlyph(GlyphShape shape, float widthScale, int x, int y, float angle1, float angle2) {
  DrawingPlan plan;
  for (const FixedShape& f : kFixedShapes) {
    if (f.shape != shape) continue;
    plan.newPen(penWidth(f.k, widthScale), f.colour);
    // Only the first `count` strokes are planned.
    for (int i = 0; i < f.count; ++i) {
      const Offset& s = f.strokes[static_cast<std::size_t>(i)];
      plan.line(at(x, s.x0), at(y, s.y0), at(x, s.x1), at(y, s.y1));
    }
    return plan;
  }
  // Shapes in neither the table nor this switch get an empty plan: no pen and no strokes.
  switch (shape) {
    case GlyphShape::Apple:
      fruit(plan, kCyan, widthScale, x, y, angle1, angle2);
      break;
    case GlyphShape::Orange:
      fruit(plan, kBlue, widthScale, x, y, angle1, angle2);
      break;
    case GlyphShape::Pear:
      fruit(plan, kGreen, widthScale, x, y, angle1, angle2);
      break;
    case GlyphShape::Stone:
      plan.newPen(penWidth(5, widthScale), kViolet);
      angleStroke(plan, at(x, 0), at(y, 0), 10, angle1);
      break;
    case GlyphShape::Tree:
      plan.newPen(penWidth(5, widthScale), kYellow);
      plan.line(at(x, 0), at(y, 0), at(x, 0), at(y, -160));
      plan.line(at(x, 0), at(y, -140), at(x, -60), at(y, -150));
      plan.line(at(x, 0), at(y, -130), at(x, 60), at(y, -142));
      // The first angle stroke starts at the right branch's end and keeps the 5-unit yellow pen;
      // the second uses a wider blue pen from (68, -160).
      angleStroke(plan, at(x, 60), at(y, -142), 10, angle1);
      plan.newPen(penWidth(10, widthScale), kBlue);
      angleStroke(plan, at(x, 68), at(y, -160), 10, angle2);
      break;
    case GlyphShape::BentStick: {
      // The points chain in single precision; each is truncated only when it is drawn.
      const float X = at(x, 0), Y = at(y, 0);
      const float p1x = X + 20 * std::cos(-angle1), p1y = Y + 20 * std::sin(-angle1);
      const float p2x = p1x + 23 * std::cos(-angle2), p2y = p1y + 23 * std::sin(-angle2);
      // p3 steps back along angle2 in x but carries on in y: with angle2 = 0, p2 = p1 + (23, 0)
      // and p3 = p1 + (3, 0).
      const float p3x = p2x - 20 * std::cos(angle2), p3y = p2y - 20 * std::sin(angle2);
      const float p4x = p3x - 10, p4y = p3y + 10;
      plan.newPen(penWidth(10, widthScale), kYellow);
      plan.line(X, Y, p1x, p1y);
      plan.line(p1x, p1y, p2x, p2y);
      plan.line(p2x, p2y, p3x, p3y);
      plan.line(p3x, p3y, p4x, p4y);
      // A separate short stroke of length 5 from 20 past the anchor in y, at angle1.
      angleStroke(plan, X, at(y, 20), 5, angle1);
      break;
    }
    default:
      break;
  }
  return plan;
}

// The angles are left out of the planGlyph call; the table shapes return before any angle is read.
#define KESU_GLYPH(name, shape)                                                                                \
  void name(WindowHandle, DcHandle dc, const Pen& pen, int rop, float widthScale, int x, int y) {              \
    drawPlan(dc, pen, rop, planGlyph(shape, widthScale, x, y));                                                \
  }
KESU_GLYPH(drawVioletBar, GlyphShape::VioletBar)
KESU_GLYPH(drawSixGlyph, GlyphShape::SixGlyph)
KESU_GLYPH(drawTriangleUp, GlyphShape::TriangleUp)
KESU_GLYPH(drawTriangleDown, GlyphShape::TriangleDown)
KESU_GLYPH(drawDottedBar, GlyphShape::DottedBar)
KESU_GLYPH(drawShortDottedBar, GlyphShape::ShortDottedBar)
KESU_GLYPH(drawTickMark, GlyphShape::TickMark)
KESU_GLYPH(drawCrossMark, GlyphShape::CrossMark)
KESU_GLYPH(drawQuestionMark, GlyphShape::QuestionMark)
KESU_GLYPH(drawSmallTree, GlyphShape::SmallTree)
KESU_GLYPH(drawYuanGlyph, GlyphShape::YuanGlyph)
KESU_GLYPH(drawDoubleBar, GlyphShape::DoubleBar)
KESU_GLYPH(drawLeftArrow, GlyphShape::LeftArrow)
KESU_GLYPH(drawBranchingFigure, GlyphShape::BranchingFigure)
KESU_GLYPH(drawAntNest, GlyphShape::AntNest)
KESU_GLYPH(drawBarredCross, GlyphShape::BarredCross)
#undef KESU_GLYPH

#define KESU_ANGLED_GLYPH(name, shape)                                                                         \
  void name(WindowHandle, DcHandle dc, const Pen& pen, int rop, float widthScale, int x, int y, float angle1,   \
            float angle2) {                                                                                     \
    drawPlan(dc, pen, rop, planGlyph(shape, widthScale, x, y, angle1, angle2));                                \
  }
KESU_ANGLED_GLYPH(drawApple, GlyphShape::Apple)
KESU_ANGLED_GLYPH(drawOrange, GlyphShape::Orange)
KESU_ANGLED_GLYPH(drawPear, GlyphShape::Pear)
KESU_ANGLED_GLYPH(drawBentStick, GlyphShape::BentStick)
KESU_ANGLED_GLYPH(drawTree, GlyphShape::Tree)
#undef KESU_ANGLED_GLYPH

void drawStone(WindowHandle, DcHandle dc, const Pen& pen, int rop, float widthScale, int x, int y, float bodyAngle) {
  // Only angle1 is passed; the stone reads no second angle.
  drawPlan(dc, pen, rop, planGlyph(GlyphShape::Stone, widthScale, x, y, bodyAngle));
}

}  // namespace kesu
