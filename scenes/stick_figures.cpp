#include "scenes/stick_figures.h"

#include <cmath>

#include "scenes/scene_numeric.h"
#include "scenes/stick_poses.h"

namespace kesu {
namespace {

constexpr Colour kRed = 0x000000FFu;
constexpr Colour kMagenta = 0x00FF00FFu;
constexpr Colour kYellow = 0x0000FFFFu;

struct Pf {
  float x = 0;
  float y = 0;
};

// Point + length * (cos a, sin a), single precision.
Pf along(Pf p, float length, float angle) { return {p.x + length * std::cos(angle), p.y + length * std::sin(angle)}; }
// Point - length * (cos a, sin a): the mirrored limbs and the head strokes taken back.
Pf back(Pf p, float length, float angle) { return {p.x - length * std::cos(angle), p.y - length * std::sin(angle)}; }
// Point + length * (cos a, sin a) with the direction worked out in double precision (the
// terms holding the constants 1.57 and 0.18), added to the single-precision point.
Pf alongD(Pf p, double length, double angle) {
  return {static_cast<float>(p.x + length * std::cos(angle)), static_cast<float>(p.y + length * std::sin(angle))};
}
Pf backD(Pf p, double length, double angle) {
  return {static_cast<float>(p.x - length * std::cos(angle)), static_cast<float>(p.y - length * std::sin(angle))};
}
Pf offset(Pf p, int dx, int dy) { return {p.x + static_cast<float>(dx), p.y + static_cast<float>(dy)}; }

int penWidth(float factor, float scale) { return toInt(static_cast<double>(factor * scale)); }

void stroke(DrawingPlan& plan, Pf a, Pf b) { plan.line(a.x, a.y, b.x, b.y); }

// The joints that both views share: the hip H, the shoulder T, elbows, wrists, knees and
// ankles. Limb angles are absolute; only the positions chain.
struct Joints {
  Pf hip, top, elbowR, wristR, elbowL, wristL, kneeR, ankleR, kneeL, ankleL;
};

Joints joints(const StickPose& p) {
  Joints j;
  j.hip = {static_cast<float>(p.hipX), static_cast<float>(p.hipY)};
  j.top = along(j.hip, 100.0f, -p.trunkAngle);
  j.elbowR = along(j.top, 40.0f, p.rightUpperArmAngle);
  j.wristR = along(j.elbowR, 40.0f, p.rightForearmAngle);
  j.elbowL = back(j.top, 40.0f, -p.leftUpperArmAngle);
  j.wristL = back(j.elbowL, 40.0f, -p.leftForearmAngle);
  j.kneeR = along(j.hip, 40.0f, p.rightThighAngle);
  j.ankleR = along(j.kneeR, 40.0f, p.rightShinAngle);
  j.kneeL = back(j.hip, 40.0f, -p.leftThighAngle);
  j.ankleL = back(j.kneeL, 40.0f, -p.leftShinAngle);
  return j;
}

// The two 20-unit strokes of a hand or foot on each side, each side with a pen of its own:
// dir(a + 1.57) on the right side, -dir(1.57 - a) on the left.
void handOrFoot(DrawingPlan& plan, Colour limb, Pf right, Pf left, float right1, float right2, float left1,
                float left2) {
  plan.newPen(3, limb);
  stroke(plan, right, alongD(right, 20.0, static_cast<double>(right1) + 1.57));
  stroke(plan, right, alongD(right, 20.0, static_cast<double>(right2) + 1.57));
  plan.newPen(3, limb);
  stroke(plan, left, backD(left, 20.0, 1.57 - static_cast<double>(left1)));
  stroke(plan, left, backD(left, 20.0, 1.57 - static_cast<double>(left2)));
}

void arms(DrawingPlan& plan, const Joints& j) {
  stroke(plan, j.top, j.elbowR);
  stroke(plan, j.top, j.elbowL);
  stroke(plan, j.elbowR, j.wristR);
  stroke(plan, j.elbowL, j.wristL);
}

void legs(DrawingPlan& plan, const Joints& j) {
  stroke(plan, j.hip, j.kneeR);
  stroke(plan, j.hip, j.kneeL);
  stroke(plan, j.kneeR, j.ankleR);
  stroke(plan, j.kneeL, j.ankleL);
}

// The profile figure, facing -x. The yellow figure is the same figure in yellow pens with
// an antenna of thin strokes in place of the thick hair stroke.
DrawingPlan planProfile(const StickPose& p, bool yellow) {
  const Colour limb = yellow ? kYellow : kRed;
  const Joints j = joints(p);
  const Pf t = j.top;
  DrawingPlan plan;

  plan.newPen(penWidth(20.0f, p.widthScale), yellow ? kYellow : kMagenta);
  stroke(plan, j.hip, t);

  // Head: back outline at headAngle, face line at faceAngle.
  plan.newPen(3, limb);
  const Pf backTop = along(t, 33.0f, -p.headAngle);
  stroke(plan, t, backTop);
  stroke(plan, backTop, back(backTop, 33.0f, p.headAngle));
  const Pf chin = back(t, 35.0f, p.faceAngle);
  stroke(plan, t, chin);
  stroke(plan, chin, alongD(chin, 42.0, -static_cast<double>(p.faceAngle) - 0.18));

  plan.newPen(penWidth(6.0f, p.eyeScale), limb);
  const Pf eye = back(offset(t, 10, 0), 40.0f, p.faceAngle);
  stroke(plan, eye, offset(eye, 5, 0));

  plan.newPen(penWidth(6.0f, p.mouthScale), limb);
  stroke(plan, offset(t, -15, -16), offset(t, -10, -16));

  if (yellow) {
    plan.newPen(5, limb);
    stroke(plan, offset(t, 0, -60), offset(t, 1, -60));
    stroke(plan, offset(t, 1, -70), offset(t, 1, -80));
    stroke(plan, offset(t, 1, -80), offset(t, 16, -95));
    stroke(plan, offset(t, 16, -95), offset(t, 6, -105));
    stroke(plan, offset(t, 6, -105), offset(t, -4, -95));
  } else {
    plan.newPen(20, limb);
    stroke(plan, offset(t, -8, -50), offset(t, 7, -50));
  }

  plan.newPen(5, limb);
  const Pf ear = offset(along(t, 40.0f, -p.faceAngle), -29, -5);
  stroke(plan, ear, along(ear, 8.0f, p.trunkAngle));

  plan.newPen(3, limb);
  stroke(plan, offset(t, -27, -23), offset(t, -22, -23));
  stroke(plan, offset(t, -19, -35), offset(t, -9, -35));

  plan.newPen(10, limb);
  arms(plan, j);

  handOrFoot(plan, limb, j.wristR, j.wristL, p.rightHandAngle1, p.rightHandAngle2, p.leftHandAngle1, p.leftHandAngle2);

  plan.newPen(10, limb);
  legs(plan, j);

  handOrFoot(plan, limb, j.ankleR, j.ankleL, p.rightFootAngle1, p.rightFootAngle2, p.leftFootAngle1, p.leftFootAngle2);
  return plan;
}

}  // namespace

StickPose standingStickPose(int x, int y) { return poseAt(kPoseStand, x, y); }

StickPose standingFrontPose(int x, int y) { return poseAt(kPoseFrontStand, x, y); }

DrawingPlan planStickFigure(const StickPose& pose) { return planProfile(pose, false); }

DrawingPlan planYellowStickFigure(const StickPose& pose) { return planProfile(pose, true); }

DrawingPlan planStickFigureInPen(const StickPose& p) {
  const Joints j = joints(p);
  const Pf t = j.top;
  DrawingPlan plan;

  plan.callerPen();
  stroke(plan, j.hip, t);

  // The rhombus head: T at the bottom, HR and HL at the sides, the crown on top.
  plan.newPen(3, kRed);
  const Pf headR = along(t, 40.0f, -p.headAngle);
  stroke(plan, t, headR);
  stroke(plan, headR, back(headR, 40.0f, p.headAngle));
  const Pf headL = back(t, 40.0f, p.headAngle);
  stroke(plan, t, headL);
  stroke(plan, headL, along(headL, 40.0f, -p.headAngle));

  plan.newPen(penWidth(6.0f, p.faceAngle), kRed);  // the +x eye
  stroke(plan, offset(headR, -10, 0), offset(headR, -20, 0));
  plan.newPen(penWidth(6.0f, p.eyeScale), kRed);  // the -x eye
  stroke(plan, offset(headL, 10, 0), offset(headL, 20, 0));
  plan.newPen(penWidth(6.0f, p.mouthScale), kRed);
  stroke(plan, offset(t, -5, -16), offset(t, 5, -16));
  plan.newPen(20, kRed);
  stroke(plan, offset(t, -6, -48), offset(t, 9, -48));
  plan.newPen(5, kRed);
  const Pf earR = offset(headR, 0, -5);
  stroke(plan, earR, along(earR, 8.0f, p.trunkAngle));
  const Pf earL = offset(headL, 0, -5);
  stroke(plan, earL, back(earL, 8.0f, -p.trunkAngle));
  plan.newPen(3, kRed);
  stroke(plan, offset(t, -2, -23), offset(t, 2, -23));
  stroke(plan, offset(t, -20, -35), offset(t, -10, -35));
  stroke(plan, offset(t, 8, -35), offset(t, 18, -35));

  plan.newPen(10, kRed);
  arms(plan, j);

  // Hands and feet at their plain angles, mirror images of each other.
  plan.newPen(3, kYellow);
  stroke(plan, j.wristR, along(j.wristR, 20.0f, p.rightHandAngle1));
  stroke(plan, j.wristR, along(j.wristR, 20.0f, p.rightHandAngle2));
  plan.newPen(3, kRed);
  stroke(plan, j.wristL, back(j.wristL, 20.0f, -p.leftHandAngle1));
  stroke(plan, j.wristL, back(j.wristL, 20.0f, -p.leftHandAngle2));

  plan.newPen(10, kRed);
  legs(plan, j);

  plan.newPen(3, kRed);
  stroke(plan, j.ankleR, along(j.ankleR, 20.0f, p.rightFootAngle1));
  stroke(plan, j.ankleR, along(j.ankleR, 20.0f, p.rightFootAngle2));
  plan.newPen(3, kRed);
  stroke(plan, j.ankleL, back(j.ankleL, 20.0f, -p.leftFootAngle1));
  stroke(plan, j.ankleL, back(j.ankleL, 20.0f, -p.leftFootAngle2));
  return plan;
}

void drawStickFigure(WindowHandle, DcHandle dc, const Pen& pen, int rasterOp, const StickPose& pose) {
  drawPlan(dc, pen, rasterOp, planStickFigure(pose));
}

void drawStickFigureInPen(WindowHandle, DcHandle dc, const Pen& pen, int rasterOp, const StickPose& pose) {
  drawPlan(dc, pen, rasterOp, planStickFigureInPen(pose));
}

void drawYellowStickFigure(WindowHandle, DcHandle dc, const Pen& pen, int rasterOp, const StickPose& pose) {
  drawPlan(dc, pen, rasterOp, planYellowStickFigure(pose));
}

}  // namespace kesu
