// Object glyphs, marks and props: small figures of a few straight strokes that the scenes
// put beside or in place of their figures. Each routine creates its own solid pens (width
// trunc(k x widthScale), k fixed per routine), selects them, sets the raster operation and
// draws; the window and pen arguments are not read. Drawn twice with the XOR raster
// operation a glyph is erased.
//
// An angle stroke of length L at angle a from (x0, y0) ends at (x0 + L cos(-a), y0 + L sin(-a)):
// on the screen 0 points right and 1.57 straight up.
#pragma once

#include "platform/gdi.h"
#include "scenes/drawing_plan.h"

namespace kesu {

// The shapes drawn by the routines below.
enum class GlyphShape {
  Apple, Orange, Pear, Stone, VioletBar, SixGlyph, TriangleUp, TriangleDown,
  BentStick, DottedBar, ShortDottedBar, TickMark, CrossMark, QuestionMark, SmallTree, Tree,
  YuanGlyph, DoubleBar, LeftArrow, BranchingFigure, AntNest, BarredCross,
};

// The plan of one glyph; `angle1` and `angle2` are read by the shapes that have angles
// (fruit: body and stalk; stone: body; bent stick: stem and bend; tree: twig and knob).
DrawingPlan planGlyph(GlyphShape shape, float widthScale, int x, int y, float angle1 = 0, float angle2 = 0);

// Object glyphs.
void drawApple(WindowHandle window, DcHandle dc, const Pen& pen, int rop, float widthScale, int x, int y,
               float bodyAngle, float stalkAngle);
void drawOrange(WindowHandle window, DcHandle dc, const Pen& pen, int rop, float widthScale, int x, int y,
                float bodyAngle, float stalkAngle);
void drawPear(WindowHandle window, DcHandle dc, const Pen& pen, int rop, float widthScale, int x, int y,
              float bodyAngle, float stalkAngle);
void drawStone(WindowHandle window, DcHandle dc, const Pen& pen, int rop, float widthScale, int x, int y,
               float bodyAngle);
void drawVioletBar(WindowHandle window, DcHandle dc, const Pen& pen, int rop, float widthScale, int x, int y);
void drawSixGlyph(WindowHandle window, DcHandle dc, const Pen& pen, int rop, float widthScale, int x, int y);
void drawTriangleUp(WindowHandle window, DcHandle dc, const Pen& pen, int rop, float widthScale, int x, int y);
void drawTriangleDown(WindowHandle window, DcHandle dc, const Pen& pen, int rop, float widthScale, int x, int y);

// Marks and props (yellow; the knob of the tree blue).
void drawBentStick(WindowHandle window, DcHandle dc, const Pen& pen, int rop, float widthScale, int x, int y,
                   float stemAngle, float bendAngle);
void drawDottedBar(WindowHandle window, DcHandle dc, const Pen& pen, int rop, float widthScale, int x, int y);
void drawShortDottedBar(WindowHandle window, DcHandle dc, const Pen& pen, int rop, float widthScale, int x, int y);
void drawTickMark(WindowHandle window, DcHandle dc, const Pen& pen, int rop, float widthScale, int x, int y);
void drawCrossMark(WindowHandle window, DcHandle dc, const Pen& pen, int rop, float widthScale, int x, int y);
void drawQuestionMark(WindowHandle window, DcHandle dc, const Pen& pen, int rop, float widthScale, int x, int y);
void drawSmallTree(WindowHandle window, DcHandle dc, const Pen& pen, int rop, float widthScale, int x, int y);
void drawTree(WindowHandle window, DcHandle dc, const Pen& pen, int rop, float widthScale, int x, int y,
              float twigAngle, float knobAngle);
void drawYuanGlyph(WindowHandle window, DcHandle dc, const Pen& pen, int rop, float widthScale, int x, int y);
void drawDoubleBar(WindowHandle window, DcHandle dc, const Pen& pen, int rop, float widthScale, int x, int y);
void drawLeftArrow(WindowHandle window, DcHandle dc, const Pen& pen, int rop, float widthScale, int x, int y);
void drawBranchingFigure(WindowHandle window, DcHandle dc, const Pen& pen, int rop, float widthScale, int x, int y);
void drawAntNest(WindowHandle window, DcHandle dc, const Pen& pen, int rop, float widthScale, int x, int y);
void drawBarredCross(WindowHandle window, DcHandle dc, const Pen& pen, int rop, float widthScale, int x, int y);

}  // namespace kesu
