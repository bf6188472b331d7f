// The articulated humanoid of the body-action scene: a head with a face, a neck, a trunk
// drawn as its outline, two arms with five-fingered hands and two legs with five-toed feet.
//
// The figure is described by an ArticulatedPose, 120 values addressed by their 1-based
// position (the joint codes of the pose signature are these positions). From an anchor, three
// length units and one direction per segment the routine works out every point, draws 160
// strokes and five ellipses (162 and seven with the style flag) and, on request, writes the
// coordinates of chosen points to the console.
#pragma once

#include <array>
#include <string>

#include "platform/gdi.h"
#include "scenes/drawing_plan.h"

namespace kesu {

// Positions of the ArticulatedPose (1-based, as the pose signature names them).
enum ArticulatedPosition : int {
  kApRasterOp = 4,
  kApHeadUnit = 5,
  kApBodyUnit = 6,
  kApLegUnit = 7,
  kApArmWidth = 8,
  kApTrunkWidth = 9,
  kApLegWidth = 10,
  kApStyleFlag = 12,
  kApAnchorX = 13,
  kApAnchorY = 14,
  kApSpineAngle1 = 15,  // 15-19: the five lower-spine segments, from the anchor upward
  kApNeckAngle1 = 20,   // 20-22: the three neck segments
  kApChestAngle = 23,
  kApLeftShoulderAngle = 27,
  kApRightShoulderAngle = 28,
  kApLeftUpperArmAngle = 29,
  kApLeftForearmAngle = 30,
  kApRightUpperArmAngle = 31,
  kApRightForearmAngle = 32,
  kApHeadAngle = 33,
  kApJawAngle = 35,
  kApLeftNoseWingAngle = 36,
  kApRightNoseWingAngle = 37,
  kApLeftEyePointAngle = 38,
  kApLeftEyeAngle = 39,
  kApRightEyePointAngle = 40,
  kApRightEyeAngle = 41,
  kApEyeClosure = 42,
  kApLeftBrowPeakDistance = 43,
  kApRightBrowPeakDistance = 44,
  kApLeftBrowPeakAngle = 45,
  kApRightBrowPeakAngle = 46,
  kApLeftEarHoleAngle = 47,
  kApRightEarHoleAngle = 48,
  kApLeftMouthCornerAngle = 49,
  kApRightMouthCornerAngle = 50,
  kApMouthOpening = 51,
  kApLeftThumbRayAngle = 52,       // 52-56 left palm rays, 57-66 left phalanges
  kApRightThumbRayAngle = 67,      // 67-71 right palm rays, 72-81 right phalanges
  kApLeftHipAngle = 82,
  kApLeftThighOffsetAngle = 83,
  kApLeftThighAngle = 84,
  kApLeftShinAngle = 85,
  kApRightHipAngle = 86,
  kApRightThighOffsetAngle = 87,
  kApRightThighAngle = 88,
  kApRightShinAngle = 89,
  kApLeftBigToeRayAngle = 90,      // 90-94 left toe rays, 95-104 left toe phalanges
  kApRightBigToeRayAngle = 105,    // 105-109 right toe rays, 110-119 right toe phalanges
  kApDumpSelector = 120,
};

// The 120 values by position. Positions 1 to 3 (window, drawing context, pen) travel as the
// routine's own arguments and are not held here. Every value is kept exactly: ints at the
// int positions (4-7, 12-14, 120), single-precision floats at the others.
struct ArticulatedPose {
  std::array<double, 121> value{};

  float f(int position) const { return static_cast<float>(value[static_cast<std::size_t>(position)]); }
  int n(int position) const;
  void set(int position, double v) { value[static_cast<std::size_t>(position)] = v; }
};

// The standing figure of the body-action scene, anchored at (800, 400).
ArticulatedPose restArticulatedPose();

// Points worked out for a pose, as the console dump and the tests read them.
struct ArticulatedPoint {
  float x = 0;
  float y = 0;
};
struct ArticulatedPoints {
  ArticulatedPoint waistBottom, waistTop, neckBase, headBase, headCentre, chestMid, h00;
  ArticulatedPoint h4, h5, h6, h10, h11, h16, h18, h19, h009, headTop;
  ArticulatedPoint waistBottomLeft, waistBottomRight, waistTopLeft, waistTopRight;
  ArticulatedPoint neckTopLeft, neckTopRight, leftEyeCentre, rightEyeCentre;
  ArticulatedPoint zj1, zj2, zj3, yj1, yj2, yj3;
  std::array<ArticulatedPoint, 5> zs, ys;  // fingertips, thumb to little finger
  ArticulatedPoint zt0, zt1, zt2, yt0, yt1, yt2;
  std::array<ArticulatedPoint, 5> zu, yu;  // toe tips, big toe to little toe
  ArticulatedPoint zt0Plus, leftBandPoint, rightBandPoint;
};

// The plan of the figure (pens, strokes and ellipses in drawing order) and its points.
DrawingPlan planArticulatedFigure(const ArticulatedPose& pose, ArticulatedPoints* points = nullptr);

// The console dump chosen by `selector`: 11 to 16 one section, 20 all six in order, any
// other value nothing. GBK text without any line break.
std::string articulatedDump(const ArticulatedPoints& points, int selector);

// Draws the figure on `dc` with the raster operation of position 4, then writes the dump of
// position 120 to the console. `window` and `pen` are not read.
void drawArticulatedFigure(WindowHandle window, DcHandle dc, const Pen& pen, const ArticulatedPose& pose);

}  // namespace kesu
