// A drawing plan: the pens, strokes and ellipses of one figure or glyph, in drawing order,
// with every point already truncated to whole pixels. The figure routines first work out
// their plan from their arguments and then play it on a device context, so the geometry of
// a figure can be checked on its own and the drawing itself is one short loop.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi.h"

namespace kesu {

struct PlanOp {
  enum class Kind : std::uint8_t {
    NewPen,     // create a solid pen of `width` and `colour` and select it
    CallerPen,  // select the pen the caller passed
    Line,       // move to (x0, y0), line to (x1, y1)
    Ellipse,    // ellipse in the box (x0, y0)-(x1, y1) with the current pen and brush
  };
  Kind kind = Kind::Line;
  int width = 0;
  Colour colour = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  friend bool operator==(const PlanOp&, const PlanOp&) = default;
};

class DrawingPlan {
 public:
  void newPen(int width, Colour colour);
  void callerPen();
  // A stroke between two points; each coordinate is truncated toward zero (toInt).
  void line(double x0, double y0, double x1, double y1);
  void ellipse(double left, double top, double right, double bottom);

  const std::vector<PlanOp>& ops() const { return ops_; }
  // The strokes only, in drawing order.
  std::vector<PlanOp> lines() const;
  std::size_t lineCount() const;
  std::size_t penCount() const;  // pens created

 private:
  std::vector<PlanOp> ops_;
};

// Plays a plan on `dc`: the first pen is selected, then the raster operation is set once,
// then every stroke and ellipse in order, each pen being created and selected where the plan
// says. `callerPen` is the pen for CallerPen steps. The last pen stays selected and the
// raster operation stays set, as the scenes expect of every drawing routine.
void drawPlan(DcHandle dc, const Pen& callerPen, int rasterOp, const DrawingPlan& plan);

}  // namespace kesu
