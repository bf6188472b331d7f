/*
 * The builder methods append PlanOps to ops_ in call order and convert the coordinates to integers
 * as they record them. The query methods filter or count that list by kind. drawPlan replays the
 * list on a device context and sets the raster operation lazily, just after the first op.
 */
#include "scenes/drawing_plan.h"

#include <algorithm>

#include "scenes/scene_numeric.h"

namespace kesu {

void DrawingPlan::newPen(int width, Colour colour) {
  PlanOp op;
  op.kind = PlanOp::Kind::NewPen;
  op.width = std::max(width, 0);  // a negative factor draws the thinnest pen, like width 0
  op.colour = colour;
  ops_.push_back(op);
}

void DrawingPlan::callerPen() {
  PlanOp op;
  op.kind = PlanOp::Kind::CallerPen;
  ops_.push_back(op);
}

void DrawingPlan::line(double x0, double y0, double x1, double y1) {
  PlanOp op;
  op.kind = PlanOp::Kind::Line;
  op.x0 = toInt(x0);
  op.y0 = toInt(y0);
  op.x1 = toInt(x1);
  op.y1 = toInt(y1);
  ops_.push_back(op);
}

void DrawingPlan::ellipse(double left, double top, double right, double bottom) {
  PlanOp op;
  op.kind = PlanOp::Kind::Ellipse;
  op.x0 = toInt(left);
  op.y0 = toInt(top);
  op.x1 = toInt(right);
  op.y1 = toInt(bottom);
  ops_.push_back(op);
}

// The Line ops are copied into a new vector, so the result does not follow later additions to the
// plan.
std::vector<PlanOp> DrawingPlan::lines() const {
  std::vector<PlanOp> out;
  for (const PlanOp& op : ops_)
    if (op.kind == PlanOp::Kind::Line) out.push_back(op);
  return out;
}

std::size_t DrawingPlan::lineCount() const {
  return static_cast<std::size_t>(
      std::count_if(ops_.begin(), ops_.end(), [](const PlanOp& op) { return op.kind == PlanOp::Kind::Line; }));
}

std::size_t DrawingPlan::penCount() const {
  return static_cast<std::size_t>(
      std::count_if(ops_.begin(), ops_.end(), [](const PlanOp& op) { return op.kind == PlanOp::Kind::NewPen; }));
}

void drawPlan(DcHandle dc, const Pen& callerPen, int rasterOp, const DrawingPlan& plan) {
  bool ropSet = false;
  auto ensureRop = [&] {
    // The raster operation is set once per playing, after the first pen has been selected, never
    // again per pen.
    if (!ropSet) setRasterOp(dc, rasterOp);
    ropSet = true;
  };
  for (const PlanOp& op : plan.ops()) {
    switch (op.kind) {
      case PlanOp::Kind::NewPen:
        selectPen(dc, createPen(PenStyle::Solid, op.width, op.colour));
        ensureRop();
        break;
      case PlanOp::Kind::CallerPen:
        selectPen(dc, callerPen);
        ensureRop();
        break;
      case PlanOp::Kind::Line:
        ensureRop();
        moveTo(dc, op.x0, op.y0);
        lineTo(dc, op.x1, op.y1);
        break;
      case PlanOp::Kind::Ellipse:
        ensureRop();
        ellipse(dc, op.x0, op.y0, op.x1, op.y1);
        break;
    }
  }
  // An empty plan selects no pen, but this call still sets the raster operation.
  ensureRop();
}

}  // namespace kesu
