// The person figures of the two-dimensional scenes: the profile figure that acts
// (drawStickFigure), the front figure whose trunk is drawn in the caller's pen
// (drawStickFigureInPen) and the yellow figure with an antenna (drawYellowStickFigure).
//
// Coordinates are pixels of the scene window, x to the right and y downward; angles are
// radians in single precision. A pose drawn twice with the XOR raster operation is erased,
// since both calls create the same pens and touch exactly the same pixels.
#pragma once

#include "platform/gdi.h"
#include "scenes/drawing_plan.h"

namespace kesu {

// The pose of a person figure: the width scale, the hip point and 21 angles and pen factors,
// in the order the scenes state them.
struct StickPose {
  float widthScale = 0.5f;  // trunk pen trunc(20 x widthScale) in drawStickFigure and the yellow figure
  int hipX = 0;
  int hipY = 0;
  float trunkAngle = 1.57f;  // 1.57 upright; larger values lean the trunk toward -x
  float headAngle = 1.13f;   // back-of-head outline (profile) or rhombus angle (front figure)
  // drawStickFigure and the yellow figure: the face line of the profile head.
  // drawStickFigureInPen: pen factor of the +x eye.
  float faceAngle = 0.75f;
  // drawStickFigure and the yellow figure: pen factor of the eye.
  // drawStickFigureInPen: pen factor of the -x eye.
  float eyeScale = 1.0f;
  float mouthScale = 1.0f;  // pen factor of the mouth
  float rightUpperArmAngle = 1.53f;
  float leftUpperArmAngle = 2.43f;
  float rightForearmAngle = 1.4f;
  float leftForearmAngle = 2.0f;
  float rightHandAngle1 = 0.11f;
  float rightHandAngle2 = 0.005f;
  float leftHandAngle1 = 2.6f;
  float leftHandAngle2 = 3.9f;
  float rightThighAngle = 2.5f;
  float leftThighAngle = 2.5f;
  float rightShinAngle = 1.57f;
  float leftShinAngle = 1.57f;
  float rightFootAngle1 = 1.57f;
  float rightFootAngle2 = 0.78f;
  float leftFootAngle1 = 1.57f;
  float leftFootAngle2 = 0.78f;
};

// The standing pose of the profile figure, hip at (x, y), width scale 0.5.
StickPose standingStickPose(int x, int y);
// The standing pose of the front figure: head 0.78, eyes and mouth 1, arms hanging.
StickPose standingFrontPose(int x, int y);

// The plans of the three figures (27, 30 and 31 strokes, 13 pens each).
DrawingPlan planStickFigure(const StickPose& pose);
DrawingPlan planStickFigureInPen(const StickPose& pose);
DrawingPlan planYellowStickFigure(const StickPose& pose);

// Draw a figure on `dc` with `rasterOp`. `window` is not read; `pen` is read only by
// drawStickFigureInPen, which draws the trunk with it.
void drawStickFigure(WindowHandle window, DcHandle dc, const Pen& pen, int rasterOp, const StickPose& pose);
void drawStickFigureInPen(WindowHandle window, DcHandle dc, const Pen& pen, int rasterOp, const StickPose& pose);
void drawYellowStickFigure(WindowHandle window, DcHandle dc, const Pen& pen, int rasterOp, const StickPose& pose);

}  // namespace kesu
