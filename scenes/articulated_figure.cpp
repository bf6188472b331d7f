#include "scenes/articulated_figure.h"

#include <cmath>
#include <cstdio>

#include "common/console.h"
#include "scenes/scene_numeric.h"

namespace kesu {
namespace {

using Pt = ArticulatedPoint;

constexpr Colour kBlack = 0x00000000u;
constexpr Colour kCrownColour = 0x00640000u;
constexpr Colour kBodyColour = 0x00000032u;
constexpr Colour kMagenta = 0x00FF00FFu;
constexpr Colour kCyan = 0x00FFFF00u;

// base + length * dir(angle): the angle's cosine and sine in single precision, the scaling
// and the addition in double precision, the result rounded to float.
Pt from(Pt base, double length, float angle) {
  return {static_cast<float>(base.x + length * std::cos(angle)), static_cast<float>(base.y + length * std::sin(angle))};
}

// A point formed as one running sum in double precision (the trunk, arm and leg joints are
// each formed from the anchor as the sum of all their terms).
struct Sum {
  double x = 0;
  double y = 0;
  Sum add(double length, float angle) const { return {x + length * std::cos(angle), y + length * std::sin(angle)}; }
  Sum addDir(double length, float cosine, float sine) const { return {x + length * cosine, y + length * sine}; }
  Pt point() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};

// The reference direction of an across-point construction: the slope k = dx / dy in single
// precision. When dy is exactly 0 (a level segment, or a unit of 0) the slope has no finite
// value; the construction then takes its limit, a point set straight above or below the
// base, instead of dividing by zero.
struct Slope {
  float k = 0;
  bool finite = true;
  float sign = 0;  // sign of dx when the slope is not finite
};

Slope slopeOf(float dx, float dy) {
  Slope s;
  if (dy != 0.0f) {
    const float k = dx / dy;
    if (std::isfinite(k)) {
      s.k = k;
      return s;
    }
  }
  s.finite = false;
  s.sign = dx > 0 ? 1.0f : (dx < 0 ? -1.0f : 0.0f);
  return s;
}

Slope slopeOfAngle(float angle) { return slopeOf(std::cos(angle), std::sin(angle)); }

enum class Form { SameSign, OppositeSign };

// The point set off sideways from `base`: plus side (x + d) or minus side (x - d), with
// d = sqrt(d2 / (k^2 + 1)). d2 is the squared offset (c^2 U^2, or the trunk's own value).
Pt across(Pt base, Slope s, double d2, Form form, bool plus) {
  const double h = std::sqrt(std::fabs(d2));
  const float side = plus ? 1.0f : -1.0f;
  const float formSign = form == Form::SameSign ? 1.0f : -1.0f;
  if (!s.finite) return {base.x, static_cast<float>(base.y + formSign * side * s.sign * h)};
  const double d = std::sqrt(std::fabs(d2) / (static_cast<double>(s.k) * s.k + 1.0));
  const float x = static_cast<float>(base.x + side * d);
  float y = form == Form::SameSign ? base.y + s.k * x - s.k * base.x : base.y - s.k * x + s.k * base.x;
  if (!std::isfinite(y)) y = static_cast<float>(base.y + formSign * side * s.k * d);
  return {x, y};
}

// The band point G: where the line through h00 and the inner knee point meets the line
// through the outer mid-thigh point with the thigh's slope. When the two lines have no
// single crossing (parallel, or the knee point straight below h00 with a level thigh) the
// leg opening closes at the mid-thigh point.
Pt bandPoint(Pt h00, Pt knee, Pt mid, Slope kT, float thighAngle) {
  if (kT.finite && knee.x != h00.x) {
    const float m = (knee.y - h00.y) / (knee.x - h00.x);
    const float n = m * h00.x - h00.y - kT.k * mid.x + mid.y;
    if (m != kT.k) {
      const Pt g{n / (m - kT.k), n * m / (m - kT.k) + h00.y - h00.x * m};
      if (std::isfinite(g.x) && std::isfinite(g.y)) return g;
    }
  }
  // Crossing of the two lines in direction form.
  const double d1x = knee.x - h00.x, d1y = knee.y - h00.y;
  const double d2x = std::sin(thighAngle), d2y = std::cos(thighAngle);  // the direction (1, kT), scaled
  const double cross = d1x * d2y - d1y * d2x;
  if (cross == 0.0 || !std::isfinite(cross)) return mid;
  const double t = ((mid.x - h00.x) * d2y - (mid.y - h00.y) * d2x) / cross;
  const Pt g{static_cast<float>(h00.x + t * d1x), static_cast<float>(h00.y + t * d1y)};
  return (std::isfinite(g.x) && std::isfinite(g.y)) ? g : mid;
}

void stroke(DrawingPlan& plan, Pt a, Pt b) { plan.line(a.x, a.y, b.x, b.y); }

// An ellipse in the box (cx - a, cy - e) to (cx + a, cy + e).
void ellipseAround(DrawingPlan& plan, Pt c, double a, double e) { plan.ellipse(c.x - a, c.y - e, c.x + a, c.y + e); }

struct Hand {
  std::array<Pt, 5> knuckle, joint, tip;
};

// Five palm rays from the wrist, each followed by two phalanges; every angle is the base
// angle plus its own offset. `ray`, `first` and `last` are lengths in units.
Hand hand(const ArticulatedPose& pose, Pt wrist, float base, double unit, int rayPos, int jointPos,
          const double (&ray)[5], const double (&first)[5], const double (&last)[5]) {
  Hand h;
  for (int i = 0; i < 5; ++i) {
    h.knuckle[i] = from(wrist, ray[i] * unit, base + pose.f(rayPos + i));
    h.joint[i] = from(h.knuckle[i], first[i] * unit, base + pose.f(jointPos + 2 * i));
    h.tip[i] = from(h.joint[i], last[i] * unit, base + pose.f(jointPos + 2 * i + 1));
  }
  return h;
}

void handStrokes(DrawingPlan& plan, Pt wrist, const Hand& h, Pt knuckleLineStart, Pt knuckleLineEnd) {
  for (int i = 0; i < 5; ++i) stroke(plan, wrist, h.knuckle[i]);
  for (int i = 0; i < 5; ++i) {
    stroke(plan, h.knuckle[i], h.joint[i]);
    stroke(plan, h.joint[i], h.tip[i]);
  }
  stroke(plan, knuckleLineStart, h.knuckle[0]);
  for (int i = 0; i < 4; ++i) stroke(plan, h.knuckle[i], h.knuckle[i + 1]);
  stroke(plan, knuckleLineEnd, h.knuckle[4]);
}

constexpr double kFingerRay[5] = {0.4, 0.6, 0.7, 0.6, 0.5};
constexpr double kFingerFirst[5] = {0.3, 0.2, 0.2, 0.2, 0.2};
constexpr double kFingerLast[5] = {0.3, 0.4, 0.4, 0.4, 0.4};
constexpr double kToeRay[5] = {0.9, 1.0, 1.1, 0.9, 0.8};
constexpr double kToeFirst[5] = {0.25, 0.2, 0.2, 0.2, 0.15};
constexpr double kToeLast[5] = {0.25, 0.2, 0.2, 0.2, 0.15};

void appendPoint(std::string& out, const char* label, Pt p) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%g   %g", static_cast<double>(p.x), static_cast<double>(p.y));
  out += label;
  out += buffer;
}

// --- The three parts of the figure. Each works out its points from the pose (the arms and
// legs start from points of the trunk) and draws its own strokes; planArticulatedFigure runs
// them in the figure's drawing order. ---

// Trunk, neck, head and face: every trunk point one sum from the anchor, the face from the
// head base and the head centre.
struct TrunkAndHead {
  Sum anchor, waistTopSum, neckBaseSum;
  Pt A1, Wt, S, B, M, h00;
  Pt C, h4, h16, h009, headTop, noseWingL, noseWingR, h5, h6, eyeL, eyeR, browPeakL, browPeakR;
  Pt h11, h10, h19, h18;
  Pt neckTopL, neckTopR, jawL, jawR, cheekL, cheekR, noseSideL, noseSideR, templeL, templeR;
  Pt foreheadL, foreheadR, crownL, crownR, browInnerL, browInnerR, browOuterL, browOuterR;
  Pt earLowL, earLowR, earMidL, earMidR, earTopL, earTopR;
  Pt waistBottomL, waistBottomR, waistTopL, waistTopR, chestCentreL, chestCentreR;
};

TrunkAndHead trunkAndHead(const ArticulatedPose& pose) {
  TrunkAndHead f;
  const double H = pose.n(kApHeadUnit);
  const double u = pose.n(kApBodyUnit);
  const double L = pose.n(kApLegUnit);
  const float t = pose.f(kApTrunkWidth);

  // Trunk and neck.
  f.anchor = {static_cast<double>(pose.n(kApAnchorX)), static_cast<double>(pose.n(kApAnchorY))};
  float spineCos = 0, spineSin = 0;
  for (int i = 0; i < 5; ++i) {
    spineCos += std::cos(pose.f(kApSpineAngle1 + i));
    spineSin += std::sin(pose.f(kApSpineAngle1 + i));
  }
  float neckCos = 0, neckSin = 0;
  for (int i = 0; i < 3; ++i) {
    neckCos += std::cos(pose.f(kApNeckAngle1 + i));
    neckSin += std::sin(pose.f(kApNeckAngle1 + i));
  }
  const float chest = pose.f(kApChestAngle);
  f.A1 = f.anchor.add(0.24 * u, pose.f(kApSpineAngle1)).point();
  f.waistTopSum = f.anchor.addDir(0.24 * u, spineCos, spineSin);
  f.Wt = f.waistTopSum.point();
  f.neckBaseSum = f.waistTopSum.add(1.8 * u, chest);
  f.S = f.neckBaseSum.point();
  f.B = f.neckBaseSum.addDir(0.17 * u, neckCos, neckSin).point();
  f.M = f.waistTopSum.add(0.9 * u, chest).point();
  f.h00 = f.anchor.add(1.8 * L, 1.57f).point();

  // Head and face, from the head base.
  const Pt B = f.B;
  const float th = pose.f(kApHeadAngle);
  auto headDir = [&](int position) { return th + pose.f(position); };
  f.C = from(B, 0.9 * H, th);
  const Pt chin = from(B, 0.2 * H, th);
  f.h4 = from(B, 0.8 * H, th);
  f.h16 = from(B, 1.3 * H, th);
  const Pt upperFace = from(B, 1.67 * H, th);
  f.h009 = from(B, 1.8 * H, th);
  f.headTop = from(f.C, 1.0 * H, th);
  const Pt jaw = {static_cast<float>(B.x + 1.0 * H * std::cos(headDir(kApJawAngle)) + 0.6 * H * std::cos(th + 2.0933f)),
                  static_cast<float>(B.y + 1.0 * H * std::sin(headDir(kApJawAngle)) + 0.6 * H * std::sin(th + 2.0933f))};
  f.noseWingL = from(B, 0.8 * H, headDir(kApLeftNoseWingAngle));
  f.noseWingR = from(B, 0.8 * H, headDir(kApRightNoseWingAngle));
  f.h5 = from(f.C, 0.5 * H, headDir(kApLeftEyePointAngle));
  f.h6 = from(f.C, 0.5 * H, headDir(kApRightEyePointAngle));
  f.eyeL = from(f.C, 0.4 * H, headDir(kApLeftEyeAngle));
  f.eyeR = from(f.C, 0.4 * H, headDir(kApRightEyeAngle));
  f.browPeakL = from(f.C, pose.f(kApLeftBrowPeakDistance) * H, headDir(kApLeftBrowPeakAngle));
  f.browPeakR = from(f.C, pose.f(kApRightBrowPeakDistance) * H, headDir(kApRightBrowPeakAngle));
  f.h11 = from(f.C, 0.7 * H, headDir(kApLeftEarHoleAngle));
  f.h10 = from(f.C, 0.7 * H, headDir(kApRightEarHoleAngle));
  f.h19 = from(B, 0.5 * H, headDir(kApLeftMouthCornerAngle));
  f.h18 = from(B, 0.5 * H, headDir(kApRightMouthCornerAngle));

  const Slope kH = slopeOf(f.headTop.x - B.x, f.headTop.y - B.y);
  const double HH = H * H;
  const Form same = Form::SameSign, opposite = Form::OppositeSign;
  f.neckTopL = across(chin, kH, 0.1225 * HH, same, true);
  f.neckTopR = across(chin, kH, 0.1225 * HH, same, false);
  f.jawL = across(chin, kH, 0.16 * HH, same, true);
  f.jawR = across(chin, kH, 0.16 * HH, same, false);
  f.cheekL = across(jaw, kH, 0.36 * HH, opposite, true);
  f.cheekR = across(jaw, kH, 0.36 * HH, same, false);
  f.noseSideL = across(f.h4, kH, 0.4225 * HH, same, true);
  f.noseSideR = across(f.h4, kH, 0.4225 * HH, same, false);
  f.templeL = across(f.h5, kH, 0.16 * HH, opposite, true);
  f.templeR = across(f.h6, kH, 0.16 * HH, opposite, false);
  f.foreheadL = across(upperFace, kH, 0.4225 * HH, same, true);
  f.foreheadR = across(upperFace, kH, 0.4225 * HH, same, false);
  f.crownL = across(f.h009, kH, 0.25 * HH, same, true);
  f.crownR = across(f.h009, kH, 0.25 * HH, same, false);
  f.browInnerL = across(f.h16, kH, 0.0225 * HH, same, true);
  f.browInnerR = across(f.h16, kH, 0.0225 * HH, same, false);
  f.browOuterL = across(f.h16, kH, 0.2025 * HH, opposite, true);
  f.browOuterR = across(f.h16, kH, 0.2025 * HH, opposite, false);
  f.earLowL = across(f.h11, kH, 0.0225 * HH, opposite, true);
  f.earLowR = across(f.h10, kH, 0.0225 * HH, same, false);
  f.earMidL = across(f.eyeL, kH, 0.25 * HH, opposite, true);
  f.earMidR = across(f.eyeR, kH, 0.25 * HH, same, false);
  f.earTopL = across(f.browOuterL, kH, 0.16 * HH, same, true);
  f.earTopR = across(f.browOuterR, kH, 0.16 * HH, same, false);

  // Trunk outline.
  const Slope kW = slopeOf(f.A1.x - f.Wt.x, f.A1.y - f.Wt.y);
  const Slope kC = slopeOf(f.Wt.x - f.S.x, f.Wt.y - f.S.y);
  const double u4 = u * u * u * u;
  const double tt = static_cast<double>(t) * t;
  f.waistBottomL = across(f.A1, kW, 0.0004 * u4 * tt, same, true);
  f.waistBottomR = across(f.A1, kW, 0.0004 * u4 * tt, same, false);
  f.waistTopL = across(f.Wt, kC, 0.00040625 * u4 * tt, same, true);
  f.waistTopR = across(f.Wt, kC, 0.00040625 * u4 * tt, same, false);
  f.chestCentreL = across(f.M, kC, 0.0002 * tt * u4, same, true);
  f.chestCentreR = across(f.M, kC, 0.0002 * tt * u4, same, false);
  return f;
}

// The eyes, the crown (style flag), then the face group and the head outline.
void drawHead(DrawingPlan& plan, const ArticulatedPose& pose, const TrunkAndHead& f, bool style) {
  const double H = pose.n(kApHeadUnit);
  plan.newPen(3, kBlack);
  const double eyeHalfHeight = static_cast<double>(3.0f - pose.f(kApEyeClosure)) * 0.025 * H;
  ellipseAround(plan, f.eyeL, 0.2 * H, eyeHalfHeight);
  ellipseAround(plan, f.eyeL, 0.075 * H, eyeHalfHeight);
  ellipseAround(plan, f.eyeR, 0.2 * H, eyeHalfHeight);
  ellipseAround(plan, f.eyeR, 0.075 * H, eyeHalfHeight);

  if (style) {
    plan.newPen(3, kCrownColour);
    plan.line(f.crownL.x - 40, f.crownL.y + 2, f.crownR.x + 40, f.crownR.y + 2);
    plan.newPen(12, kCrownColour);
    plan.line(f.crownL.x + 1, f.crownL.y - 3, f.crownR.x - 1, f.crownR.y - 3);
  }

  plan.newPen(3, kBodyColour);
  stroke(plan, f.browInnerL, f.browPeakL);
  stroke(plan, f.browPeakL, f.browOuterL);
  stroke(plan, f.browInnerR, f.browPeakR);
  stroke(plan, f.browPeakR, f.browOuterR);
  stroke(plan, f.h16, f.h4);
  const double mouth = pose.f(kApMouthOpening) * H;
  plan.ellipse(f.h18.x - mouth, f.h18.y - mouth, f.h19.x + mouth, f.h19.y + mouth);
  stroke(plan, f.noseWingL, f.noseWingR);
  const Pt earL[] = {f.noseSideL, f.earLowL, f.earMidL, f.earTopL, f.templeL};
  for (int i = 0; i < 4; ++i) stroke(plan, earL[i], earL[i + 1]);
  const Pt earR[] = {f.noseSideR, f.earLowR, f.earMidR, f.earTopR, f.templeR};
  for (int i = 0; i < 4; ++i) stroke(plan, earR[i], earR[i + 1]);
  const Pt outline[] = {f.B,         f.neckTopL, f.jawL,      f.cheekL,    f.noseSideL, f.h11,     f.templeL,
                        f.foreheadL, f.crownL,   f.headTop,   f.crownR,    f.foreheadR, f.templeR, f.h10,
                        f.noseSideR, f.cheekR,   f.jawR,      f.neckTopR,  f.B};
  for (int i = 0; i < 18; ++i) stroke(plan, outline[i], outline[i + 1]);
}

// The four trunk side lines, up to the armpits.
void drawTrunkSides(DrawingPlan& plan, const TrunkAndHead& f, Pt armpitL, Pt armpitR) {
  stroke(plan, f.waistBottomL, f.waistTopL);
  stroke(plan, f.waistBottomR, f.waistTopR);
  stroke(plan, f.waistTopL, armpitL);
  stroke(plan, f.waistTopR, armpitR);
}

// Arms and hands: shoulder joints from the neck base, elbow and wrist each one sum further,
// outlines across each segment, five fingers at each wrist.
struct ArmsAndHands {
  Pt zj1, zj2, zj3, capOuterL, capInnerL, capLayerL, mLPlus, mLMinus, zj2Plus, zj2Minus, fLPlus, fLMinus;
  Pt zj3Plus, zj3Minus;
  Hand handL;
  Pt yj1, yj2, yj3, capOuterR, capInnerR, capLayerR, mRPlus, mRMinus, nRPlus, nRMinus, fRPlus, fRMinus;
  Pt yj3Plus, yj3Minus;
  Hand handR;
  Pt armpitL, armpitR;
};

ArmsAndHands armsAndHands(const ArticulatedPose& pose, const TrunkAndHead& trunk) {
  ArmsAndHands a;
  const double u = pose.n(kApBodyUnit);
  const float w = pose.f(kApArmWidth);
  const Form same = Form::SameSign;
  const double ww = static_cast<double>(w) * w;
  const double wide = 0.04 * ww * u * u;    // half-width 0.2 w u, squared
  const double narrow = 0.01 * ww * u * u;  // half-width 0.1 w u, squared

  // Left arm.
  const float ls = pose.f(kApLeftShoulderAngle);
  const Sum zj1Sum = trunk.neckBaseSum.add(1.2 * u, ls);
  a.zj1 = zj1Sum.point();
  a.capOuterL = from(a.zj1, 0.2 * u, ls - 0.785f);
  a.capInnerL = {static_cast<float>(a.capOuterL.x - 1.0 * u * std::cos(ls)),
                 static_cast<float>(a.capOuterL.y - 1.0 * u * std::sin(ls))};
  a.capLayerL = {static_cast<float>(a.capOuterL.x - 0.3 * u * std::cos(ls)),
                 static_cast<float>(a.capOuterL.y - 0.3 * u * std::sin(ls))};
  const float alphaL = pose.f(kApLeftUpperArmAngle) - 0.085f;
  const float betaL = pose.f(kApLeftForearmAngle);
  const Sum zj2Sum = zj1Sum.add(2.7 * u, alphaL);
  a.zj2 = zj2Sum.point();
  a.zj3 = zj2Sum.add(2.3 * u, betaL).point();
  const Pt mL = zj1Sum.add(0.3 * u, alphaL).point();
  const Slope kUpperL = slopeOfAngle(alphaL);
  const Slope kForeL = slopeOfAngle(betaL);
  a.mLPlus = across(mL, kUpperL, wide, same, true);
  a.mLMinus = across(mL, kUpperL, wide, same, false);
  a.zj2Plus = across(a.zj2, kUpperL, wide, same, true);
  a.zj2Minus = across(a.zj2, kUpperL, wide, same, false);
  a.fLPlus = across(a.zj2, kForeL, wide, same, true);
  a.fLMinus = across(a.zj2, kForeL, wide, same, false);
  a.zj3Plus = across(a.zj3, kForeL, narrow, same, true);
  a.zj3Minus = across(a.zj3, kForeL, narrow, same, false);
  a.handL = hand(pose, a.zj3, betaL, u, 52, 57, kFingerRay, kFingerFirst, kFingerLast);

  // Right arm: the cap's y terms mirrored, the outline ending 0.1 u short of the elbow.
  const float rs = pose.f(kApRightShoulderAngle);
  const Sum yj1Sum = trunk.neckBaseSum.add(1.2 * u, rs);
  a.yj1 = yj1Sum.point();
  const float capAngleR = rs - 0.785f;
  a.capOuterR = {static_cast<float>(a.yj1.x + 0.2 * u * std::cos(capAngleR)),
                 static_cast<float>(a.yj1.y - 0.2 * u * std::sin(capAngleR))};
  a.capInnerR = {static_cast<float>(a.capOuterR.x - 1.0 * u * std::cos(rs)),
                 static_cast<float>(a.capOuterR.y + 1.0 * u * std::sin(rs))};
  a.capLayerR = {static_cast<float>(a.capOuterR.x - 0.3 * u * std::cos(rs)),
                 static_cast<float>(a.capOuterR.y + 0.3 * u * std::sin(rs))};
  const float alphaR = pose.f(kApRightUpperArmAngle) + 0.085f;
  const float betaR = pose.f(kApRightForearmAngle);
  const Sum yj2Sum = yj1Sum.add(2.7 * u, alphaR);
  a.yj2 = yj2Sum.point();
  a.yj3 = yj2Sum.add(2.3 * u, betaR).point();
  const Pt mR = yj1Sum.add(0.3 * u, alphaR).point();
  const Pt nR = yj1Sum.add(2.6 * u, alphaR).point();
  const Slope kUpperR = slopeOfAngle(alphaR);
  const Slope kForeR = slopeOfAngle(betaR);
  a.mRPlus = across(mR, kUpperR, wide, same, true);
  a.mRMinus = across(mR, kUpperR, wide, same, false);
  a.nRPlus = across(nR, kUpperR, wide, same, true);
  a.nRMinus = across(nR, kUpperR, wide, same, false);
  a.fRPlus = across(a.yj2, kForeR, wide, same, true);
  a.fRMinus = across(a.yj2, kForeR, wide, same, false);
  a.yj3Plus = across(a.yj3, kForeR, narrow, same, true);
  a.yj3Minus = across(a.yj3, kForeR, narrow, same, false);
  a.handR = hand(pose, a.yj3, betaR, u, 67, 72, kFingerRay, kFingerFirst, kFingerLast);

  a.armpitL = a.mLMinus;
  a.armpitR = a.mRPlus;
  return a;
}

// The left shoulder cap, arm and hand; the right shoulder cap, the two lower neck sides (from
// the neck top to the caps) and the right arm. The right hand follows the trunk sides.
void drawArms(DrawingPlan& plan, const TrunkAndHead& trunk, const ArmsAndHands& a) {
  stroke(plan, a.capOuterL, a.capInnerL);
  stroke(plan, a.capOuterL, a.mLPlus);
  stroke(plan, a.mLPlus, a.zj2Plus);
  stroke(plan, a.mLMinus, a.zj2Minus);
  stroke(plan, a.fLPlus, a.zj3Plus);
  stroke(plan, a.fLMinus, a.zj3Minus);
  handStrokes(plan, a.zj3, a.handL, a.zj3Plus, a.zj3Minus);

  stroke(plan, a.capOuterR, a.capInnerR);
  stroke(plan, trunk.neckTopL, a.capInnerL);
  stroke(plan, trunk.neckTopR, a.capInnerR);
  stroke(plan, a.capOuterR, a.mRMinus);
  stroke(plan, a.mRPlus, a.nRPlus);
  stroke(plan, a.mRMinus, a.nRMinus);
  stroke(plan, a.fRPlus, a.yj3Plus);
  stroke(plan, a.fRMinus, a.yj3Minus);
}

void drawRightHand(DrawingPlan& plan, const ArmsAndHands& a) {
  handStrokes(plan, a.yj3, a.handR, a.yj3Minus, a.yj3Plus);
}

// Legs and feet: hips from the anchor, knee and ankle each one sum further, thigh and shin
// outlines across each segment, the band points at the crotch, five toes at each ankle. The
// outer side of the left leg is the + side of its outlines, that of the right leg the - side.
struct Leg {
  Pt hip, knee, ankle, hipOuter, kneeOuter, kneeInner, midOuter, band, ankleOuter, ankleInner;
  Hand foot;
};
struct LegsAndFeet {
  Leg left, right;
};

struct LegAngles {
  int hip, thigh, thighOffset, shin;
  bool outerPlus;
  int toeFrom, toeTo;
};
constexpr LegAngles kLeftLeg{kApLeftHipAngle, kApLeftThighAngle, kApLeftThighOffsetAngle, kApLeftShinAngle,
                                    true, 90, 95};
constexpr LegAngles kRightLeg{kApRightHipAngle, kApRightThighAngle, kApRightThighOffsetAngle,
                                     kApRightShinAngle, false, 105, 110};

Leg leg(const ArticulatedPose& pose, const TrunkAndHead& trunk, const LegAngles& s) {
  Leg g;
  const double L = pose.n(kApLegUnit);
  const float W = pose.f(kApLegWidth);
  const Form same = Form::SameSign;
  const double WW = static_cast<double>(W) * W;
  const double thigh = 0.09 * WW * L * L;
  const double ankle = 0.0169 * WW * L * L;

  const float thetaT = pose.f(s.thigh) + pose.f(s.thighOffset);
  const float thetaS = pose.f(s.shin);
  const Sum hipSum = trunk.anchor.add(1.6 * L, pose.f(s.hip));
  g.hip = hipSum.point();
  const Sum kneeSum = hipSum.add(3 * L, thetaT);
  g.knee = kneeSum.point();
  const Pt mid = hipSum.add(1.5 * L, thetaT).point();
  g.ankle = kneeSum.add(3 * L, thetaS).point();
  const Slope kT = slopeOfAngle(thetaT);
  const Slope kS = slopeOfAngle(thetaS);
  g.hipOuter = across(g.hip, kT, thigh, same, s.outerPlus);
  g.kneeOuter = across(g.knee, kT, thigh, same, s.outerPlus);
  g.kneeInner = across(g.knee, kT, thigh, same, !s.outerPlus);
  g.midOuter = across(mid, kT, thigh, same, s.outerPlus);
  g.band = bandPoint(trunk.h00, g.kneeInner, g.midOuter, kT, thetaT);
  g.ankleOuter = across(g.ankle, kS, ankle, same, s.outerPlus);
  g.ankleInner = across(g.ankle, kS, ankle, same, !s.outerPlus);
  g.foot = hand(pose, g.ankle, thetaS, L, s.toeFrom, s.toeTo, kToeRay, kToeFirst, kToeLast);
  return g;
}

LegsAndFeet legsAndFeet(const ArticulatedPose& pose, const TrunkAndHead& trunk) {
  return {leg(pose, trunk, kLeftLeg), leg(pose, trunk, kRightLeg)};
}

// One leg and its foot: the outer outline from the waist, the inner one from the crotch.
void drawLeg(DrawingPlan& plan, const TrunkAndHead& trunk, Pt waistBottom, const Leg& l) {
  stroke(plan, waistBottom, l.hipOuter);
  stroke(plan, l.hipOuter, l.kneeOuter);
  stroke(plan, l.kneeOuter, l.ankleOuter);
  stroke(plan, trunk.h00, l.kneeInner);
  stroke(plan, l.kneeInner, l.ankleInner);
  handStrokes(plan, l.ankle, l.foot, l.ankleInner, l.ankleOuter);
}

// The left leg and foot, then the right ones.
void drawLegs(DrawingPlan& plan, const TrunkAndHead& trunk, const LegsAndFeet& g) {
  drawLeg(plan, trunk, trunk.waistBottomL, g.left);
  drawLeg(plan, trunk, trunk.waistBottomR, g.right);
}

// The outline layer over the body: trunk sides, shoulders to armpits, the armpit and waist
// lines, the upper thighs to the band points, and with the style flag the two chest ellipses.
void drawOutlineLayer(DrawingPlan& plan, const ArticulatedPose& pose, const TrunkAndHead& f, const ArmsAndHands& a,
                      const LegsAndFeet& g, bool style) {
  plan.newPen(3, style ? kMagenta : kCyan);
  drawTrunkSides(plan, f, a.armpitL, a.armpitR);
  stroke(plan, a.capLayerL, a.armpitL);
  stroke(plan, a.capLayerR, a.armpitR);
  stroke(plan, a.armpitL, a.armpitR);
  stroke(plan, f.waistBottomL, f.waistBottomR);
  stroke(plan, f.waistBottomL, g.left.hipOuter);
  stroke(plan, g.left.hipOuter, g.left.midOuter);
  stroke(plan, f.h00, g.left.band);
  stroke(plan, g.left.midOuter, g.left.band);
  stroke(plan, f.waistBottomR, g.right.hipOuter);
  stroke(plan, g.right.hipOuter, g.right.midOuter);
  stroke(plan, f.h00, g.right.band);
  stroke(plan, g.right.midOuter, g.right.band);
  if (style) {
    const double u = pose.n(kApBodyUnit);
    const float t = pose.f(kApTrunkWidth);
    const double ax = 0.345 * t * u, ay = 0.3 * t * u;
    plan.ellipse(f.chestCentreL.x - ax, f.chestCentreL.y - ay, f.chestCentreL.x + ax, f.chestCentreL.y + ay);
    plan.ellipse(f.chestCentreR.x - ax, f.chestCentreR.y - ay, f.chestCentreR.x + ax, f.chestCentreR.y + ay);
  }
}

void copyPoints(const TrunkAndHead& f, const ArmsAndHands& a, const LegsAndFeet& g, ArticulatedPoints& p) {
  p.waistBottom = f.A1;
  p.waistTop = f.Wt;
  p.neckBase = f.S;
  p.headBase = f.B;
  p.headCentre = f.C;
  p.chestMid = f.M;
  p.h00 = f.h00;
  p.h4 = f.h4;
  p.h5 = f.h5;
  p.h6 = f.h6;
  p.h10 = f.h10;
  p.h11 = f.h11;
  p.h16 = f.h16;
  p.h18 = f.h18;
  p.h19 = f.h19;
  p.h009 = f.h009;
  p.headTop = f.headTop;
  p.waistBottomLeft = f.waistBottomL;
  p.waistBottomRight = f.waistBottomR;
  p.waistTopLeft = f.waistTopL;
  p.waistTopRight = f.waistTopR;
  p.neckTopLeft = f.neckTopL;
  p.neckTopRight = f.neckTopR;
  p.leftEyeCentre = f.eyeL;
  p.rightEyeCentre = f.eyeR;
  p.zj1 = a.zj1;
  p.zj2 = a.zj2;
  p.zj3 = a.zj3;
  p.yj1 = a.yj1;
  p.yj2 = a.yj2;
  p.yj3 = a.yj3;
  p.zs = a.handL.tip;
  p.ys = a.handR.tip;
  p.zt0 = g.left.hip;
  p.zt1 = g.left.knee;
  p.zt2 = g.left.ankle;
  p.yt0 = g.right.hip;
  p.yt1 = g.right.knee;
  p.yt2 = g.right.ankle;
  p.zu = g.left.foot.tip;
  p.yu = g.right.foot.tip;
  p.zt0Plus = g.left.hipOuter;
  p.leftBandPoint = g.left.band;
  p.rightBandPoint = g.right.band;
}

}  // namespace

int ArticulatedPose::n(int position) const { return toInt(value[static_cast<std::size_t>(position)]); }

ArticulatedPose restArticulatedPose() {
  ArticulatedPose p;
  auto setF = [&](int pos, float v) { p.set(pos, v); };
  p.set(kApRasterOp, 7);
  p.set(kApHeadUnit, 30);
  p.set(kApBodyUnit, 30);
  p.set(kApLegUnit, 30);
  for (int pos = 8; pos <= 11; ++pos) setF(pos, 1.0f);
  p.set(kApStyleFlag, 0);
  p.set(kApAnchorX, 800);
  p.set(kApAnchorY, 400);
  for (int pos = 15; pos <= 23; ++pos) setF(pos, -1.57f);
  const float spare[] = {0.414f, -0.414f, -0.4f};
  for (int i = 0; i < 3; ++i) setF(24 + i, spare[i]);
  const float arms[] = {0.0f, 3.14f, 1.57f, 1.57f, 1.57f, 1.57f, -1.57f};  // 27-33
  for (int i = 0; i < 7; ++i) setF(27 + i, arms[i]);
  const float face[] = {0.5233f, -0.5233f, 0.174f,   -0.174f, 0.5234f, 1.0466f, -0.5233f, -1.0233f, 0.0f,
                        0.6f,    0.6f,     0.5234f,  -0.5233f, 1.57f,  4.71f,   0.44f,    -0.44f,   0.1f};  // 34-51
  for (int i = 0; i < 18; ++i) setF(34 + i, face[i]);
  const float leftRays[] = {-0.658f, -0.262f, 0.0f, 0.261f, 0.523f};
  const float rightRays[] = {0.528f, 0.161f, 0.0f, -0.162f, -0.523f};
  for (int i = 0; i < 5; ++i) {
    setF(52 + i, leftRays[i]);
    setF(67 + i, rightRays[i]);
  }
  for (int pos = 57; pos <= 66; ++pos) setF(pos, 0.0f);
  for (int pos = 72; pos <= 81; ++pos) setF(pos, 0.0f);
  const float legs[] = {1.067f, 0.087f, 1.57f, 1.57f, 2.093f, -0.097f, 1.57f, 1.57f};  // 82-89
  for (int i = 0; i < 8; ++i) setF(82 + i, legs[i]);
  const float leftToes[] = {0.5725f, 0.3762f, 0.18f, -0.0162f, -0.2125f};
  const float rightToes[] = {-0.21256f, -0.0262f, 0.18f, 0.3762f, 0.5725f};
  for (int i = 0; i < 5; ++i) {
    setF(90 + i, leftToes[i]);
    setF(105 + i, rightToes[i]);
  }
  for (int pos = 95; pos <= 104; ++pos) setF(pos, 0.18f);
  for (int pos = 110; pos <= 119; ++pos) setF(pos, 0.18f);
  p.set(kApDumpSelector, 0);
  return p;
}

DrawingPlan planArticulatedFigure(const ArticulatedPose& pose, ArticulatedPoints* out) {
  const bool style = pose.n(kApStyleFlag) == 1;
  const TrunkAndHead trunk = trunkAndHead(pose);
  const ArmsAndHands arms = armsAndHands(pose, trunk);
  const LegsAndFeet legs = legsAndFeet(pose, trunk);

  DrawingPlan plan;
  drawHead(plan, pose, trunk, style);
  drawArms(plan, trunk, arms);
  drawTrunkSides(plan, trunk, arms.armpitL, arms.armpitR);
  drawRightHand(plan, arms);
  drawLegs(plan, trunk, legs);
  drawOutlineLayer(plan, pose, trunk, arms, legs, style);
  if (out) copyPoints(trunk, arms, legs, *out);
  return plan;
}

std::string articulatedDump(const ArticulatedPoints& p, int selector) {
  std::string out;
  auto wanted = [&](int section) { return selector == section || selector == 20; };
  if (wanted(11)) {
    out += "----------头部坐标-------------";
    appendPoint(out, "鼻尖坐标(h4x,h4y)：", p.h4);
    appendPoint(out, "左眼坐标(h5x,h5y)：", p.h5);
    appendPoint(out, "右眼坐标(h6x,h6y)：", p.h6);
    appendPoint(out, "左耳孔坐标(h11x,h11y)：", p.h11);
    appendPoint(out, "右耳孔坐标(h10x,h10y)：", p.h10);
    appendPoint(out, "眉尖中点坐标(h16x,h16y)：", p.h16);
    appendPoint(out, "嘴巴椭圆坐标(h18x,h18y)：", p.h18);
    appendPoint(out, "嘴巴椭圆坐标(h19x,h19y)：", p.h19);
  }
  if (wanted(12)) {
    out += "----------身高---------------";
    appendPoint(out, "脑门点h009(h09x,h09y):", p.h009);
    appendPoint(out, "腚部会阴穴h00(h00x,h00y):", p.h00);
    appendPoint(out, "左踝关节zt2(zt2x,zt2y):", p.zt2);
    appendPoint(out, "右踝关节t2(yt2x,yt2y):", p.yt2);
  }
  if (wanted(13)) {
    out += "--------左上肢----------- ";
    appendPoint(out, "左肘关节(zj1x,zj1y):", p.zj1);  // the shoulder joint, under the elbow's label
    appendPoint(out, "左腕关节(zj3x,zj3y):", p.zj3);
    appendPoint(out, "母指尖坐标(zs0x,zs0y):", p.zs[0]);
    appendPoint(out, "2指尖坐标(zs1x,zs1y):", p.zs[1]);
    appendPoint(out, "中指尖坐标(zs2x,zs2y):", p.zs[2]);
    appendPoint(out, "无名指尖坐标(zs3x,zs3y):", p.zs[3]);
    appendPoint(out, "小指尖坐标(zs4x,zs4y):", p.zs[4]);
  }
  if (wanted(14)) {
    out += "--------右上肢----------- ";
    appendPoint(out, "右肩关节(yj1x,yj1y):", p.yj1);
    appendPoint(out, "右肘关节(yj2x,yj2y):", p.yj2);
    appendPoint(out, "右腕关节(yj3x,yj3y):", p.yj3);
    appendPoint(out, "母指尖坐标(ys0x,ys0y):", p.ys[0]);
    appendPoint(out, "2指尖坐标(ys1x,ys1y):", p.ys[1]);
    appendPoint(out, "中指尖坐标(ys2x,ys2y):", p.ys[2]);
    appendPoint(out, "无名指尖坐标(ys3x,ys3y):", p.ys[3]);
    appendPoint(out, "小指尖坐标(ys4x,ys4y):", p.ys[4]);
  }
  if (wanted(15)) {
    out += "--------左下肢----------- ";
    appendPoint(out, "左胯关节(zt0x,zt0y):", p.zt0);
    appendPoint(out, "左漆关节(zt1x,zt1y):", p.zt1);
    appendPoint(out, "左踝关节(zt2x,zt2y):", p.zt2);
    appendPoint(out, "左足母指尖坐标(zu0x,zu0y):", p.zu[0]);
    appendPoint(out, "左足2指尖坐标(zu1x,zu1y):", p.zu[1]);
    appendPoint(out, "左足中指尖坐标(zu2x,zu2y):", p.zu[2]);
    appendPoint(out, "左足无名指尖坐标(zu3x,zs3y):", p.zu[3]);
    appendPoint(out, "左足小指尖坐标(zu4x,zu4y):", p.zu[4]);
  }
  if (wanted(16)) {
    out += "--------右下肢----------- ";
    appendPoint(out, "右胯关节(yt0x,yt0y):", p.yt0);
    appendPoint(out, "右漆关节(yt2x,yt2y):", p.yt2);  // the ankle, under the knee's label
    appendPoint(out, "右踝关节(yt2x,yt2y):", p.yt2);
    appendPoint(out, "右足母指尖坐标(yu0x,yu0y):", p.yu[0]);
    appendPoint(out, "右足2指尖坐标(yu1x,yu1y):", p.yu[1]);
    appendPoint(out, "右足中指尖坐标(yu2x,yu2y):", p.yu[2]);
    appendPoint(out, "右足无名指尖坐标(yu3x,yu3y):", p.yu[3]);
    appendPoint(out, "右足小指尖坐标(yu4x,yu4y):", p.yu[4]);
  }
  return out;
}

void drawArticulatedFigure(WindowHandle, DcHandle dc, const Pen& pen, const ArticulatedPose& pose) {
  ArticulatedPoints points;
  const DrawingPlan plan = planArticulatedFigure(pose, &points);
  drawPlan(dc, pen, pose.n(kApRasterOp), plan);
  const int selector = pose.n(kApDumpSelector);
  if ((selector >= 11 && selector <= 16) || selector == 20) consoleWrite(articulatedDump(points, selector));
}

}  // namespace kesu
