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
  const double H = pose.n(kApHeadUnit);
  const double u = pose.n(kApBodyUnit);
  const double L = pose.n(kApLegUnit);
  const float w = pose.f(kApArmWidth);
  const float t = pose.f(kApTrunkWidth);
  const float W = pose.f(kApLegWidth);
  const bool style = pose.n(kApStyleFlag) == 1;

  // --- trunk and neck, each point one sum from the anchor ---
  const Sum anchor{static_cast<double>(pose.n(kApAnchorX)), static_cast<double>(pose.n(kApAnchorY))};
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
  const Pt A1 = anchor.add(0.24 * u, pose.f(kApSpineAngle1)).point();
  const Sum waistTopSum = anchor.addDir(0.24 * u, spineCos, spineSin);
  const Pt Wt = waistTopSum.point();
  const Sum neckBaseSum = waistTopSum.add(1.8 * u, chest);
  const Pt S = neckBaseSum.point();
  const Pt B = neckBaseSum.addDir(0.17 * u, neckCos, neckSin).point();
  const Pt M = waistTopSum.add(0.9 * u, chest).point();
  const Pt h00 = anchor.add(1.8 * L, 1.57f).point();

  // --- head and face, from the head base ---
  const float th = pose.f(kApHeadAngle);
  auto headDir = [&](int position) { return th + pose.f(position); };
  const Pt C = from(B, 0.9 * H, th);
  const Pt chin = from(B, 0.2 * H, th);
  const Pt h4 = from(B, 0.8 * H, th);
  const Pt h16 = from(B, 1.3 * H, th);
  const Pt upperFace = from(B, 1.67 * H, th);
  const Pt h009 = from(B, 1.8 * H, th);
  const Pt headTop = from(C, 1.0 * H, th);
  const Pt jaw = {static_cast<float>(B.x + 1.0 * H * std::cos(headDir(kApJawAngle)) + 0.6 * H * std::cos(th + 2.0933f)),
                  static_cast<float>(B.y + 1.0 * H * std::sin(headDir(kApJawAngle)) + 0.6 * H * std::sin(th + 2.0933f))};
  const Pt noseWingL = from(B, 0.8 * H, headDir(kApLeftNoseWingAngle));
  const Pt noseWingR = from(B, 0.8 * H, headDir(kApRightNoseWingAngle));
  const Pt h5 = from(C, 0.5 * H, headDir(kApLeftEyePointAngle));
  const Pt h6 = from(C, 0.5 * H, headDir(kApRightEyePointAngle));
  const Pt eyeL = from(C, 0.4 * H, headDir(kApLeftEyeAngle));
  const Pt eyeR = from(C, 0.4 * H, headDir(kApRightEyeAngle));
  const Pt browPeakL = from(C, pose.f(kApLeftBrowPeakDistance) * H, headDir(kApLeftBrowPeakAngle));
  const Pt browPeakR = from(C, pose.f(kApRightBrowPeakDistance) * H, headDir(kApRightBrowPeakAngle));
  const Pt h11 = from(C, 0.7 * H, headDir(kApLeftEarHoleAngle));
  const Pt h10 = from(C, 0.7 * H, headDir(kApRightEarHoleAngle));
  const Pt h19 = from(B, 0.5 * H, headDir(kApLeftMouthCornerAngle));
  const Pt h18 = from(B, 0.5 * H, headDir(kApRightMouthCornerAngle));

  const Slope kH = slopeOf(headTop.x - B.x, headTop.y - B.y);
  const double HH = H * H;
  const Form same = Form::SameSign, opposite = Form::OppositeSign;
  const Pt neckTopL = across(chin, kH, 0.1225 * HH, same, true);
  const Pt neckTopR = across(chin, kH, 0.1225 * HH, same, false);
  const Pt jawL = across(chin, kH, 0.16 * HH, same, true);
  const Pt jawR = across(chin, kH, 0.16 * HH, same, false);
  const Pt cheekL = across(jaw, kH, 0.36 * HH, opposite, true);
  const Pt cheekR = across(jaw, kH, 0.36 * HH, same, false);
  const Pt noseSideL = across(h4, kH, 0.4225 * HH, same, true);
  const Pt noseSideR = across(h4, kH, 0.4225 * HH, same, false);
  const Pt templeL = across(h5, kH, 0.16 * HH, opposite, true);
  const Pt templeR = across(h6, kH, 0.16 * HH, opposite, false);
  const Pt foreheadL = across(upperFace, kH, 0.4225 * HH, same, true);
  const Pt foreheadR = across(upperFace, kH, 0.4225 * HH, same, false);
  const Pt crownL = across(h009, kH, 0.25 * HH, same, true);
  const Pt crownR = across(h009, kH, 0.25 * HH, same, false);
  const Pt browInnerL = across(h16, kH, 0.0225 * HH, same, true);
  const Pt browInnerR = across(h16, kH, 0.0225 * HH, same, false);
  const Pt browOuterL = across(h16, kH, 0.2025 * HH, opposite, true);
  const Pt browOuterR = across(h16, kH, 0.2025 * HH, opposite, false);
  const Pt earLowL = across(h11, kH, 0.0225 * HH, opposite, true);
  const Pt earLowR = across(h10, kH, 0.0225 * HH, same, false);
  const Pt earMidL = across(eyeL, kH, 0.25 * HH, opposite, true);
  const Pt earMidR = across(eyeR, kH, 0.25 * HH, same, false);
  const Pt earTopL = across(browOuterL, kH, 0.16 * HH, same, true);
  const Pt earTopR = across(browOuterR, kH, 0.16 * HH, same, false);

  // --- trunk outline ---
  const Slope kW = slopeOf(A1.x - Wt.x, A1.y - Wt.y);
  const Slope kC = slopeOf(Wt.x - S.x, Wt.y - S.y);
  const double u4 = u * u * u * u;
  const double tt = static_cast<double>(t) * t;
  const Pt waistBottomL = across(A1, kW, 0.0004 * u4 * tt, same, true);
  const Pt waistBottomR = across(A1, kW, 0.0004 * u4 * tt, same, false);
  const Pt waistTopL = across(Wt, kC, 0.00040625 * u4 * tt, same, true);
  const Pt waistTopR = across(Wt, kC, 0.00040625 * u4 * tt, same, false);
  const Pt chestCentreL = across(M, kC, 0.0002 * tt * u4, same, true);
  const Pt chestCentreR = across(M, kC, 0.0002 * tt * u4, same, false);

  // --- arms ---
  const double ww = static_cast<double>(w) * w;
  const double wide = 0.04 * ww * u * u;    // half-width 0.2 w u, squared
  const double narrow = 0.01 * ww * u * u;  // half-width 0.1 w u, squared

  // Left arm.
  const float ls = pose.f(kApLeftShoulderAngle);
  const Sum zj1Sum = neckBaseSum.add(1.2 * u, ls);
  const Pt zj1 = zj1Sum.point();
  const Pt capOuterL = from(zj1, 0.2 * u, ls - 0.785f);
  const Pt capInnerL = {static_cast<float>(capOuterL.x - 1.0 * u * std::cos(ls)),
                        static_cast<float>(capOuterL.y - 1.0 * u * std::sin(ls))};
  const Pt capLayerL = {static_cast<float>(capOuterL.x - 0.3 * u * std::cos(ls)),
                        static_cast<float>(capOuterL.y - 0.3 * u * std::sin(ls))};
  const float alphaL = pose.f(kApLeftUpperArmAngle) - 0.085f;
  const float betaL = pose.f(kApLeftForearmAngle);
  const Sum zj2Sum = zj1Sum.add(2.7 * u, alphaL);
  const Pt zj2 = zj2Sum.point();
  const Pt zj3 = zj2Sum.add(2.3 * u, betaL).point();
  const Pt mL = zj1Sum.add(0.3 * u, alphaL).point();
  const Slope kUpperL = slopeOfAngle(alphaL);
  const Slope kForeL = slopeOfAngle(betaL);
  const Pt mLPlus = across(mL, kUpperL, wide, same, true);
  const Pt mLMinus = across(mL, kUpperL, wide, same, false);
  const Pt zj2Plus = across(zj2, kUpperL, wide, same, true);
  const Pt zj2Minus = across(zj2, kUpperL, wide, same, false);
  const Pt fLPlus = across(zj2, kForeL, wide, same, true);
  const Pt fLMinus = across(zj2, kForeL, wide, same, false);
  const Pt zj3Plus = across(zj3, kForeL, narrow, same, true);
  const Pt zj3Minus = across(zj3, kForeL, narrow, same, false);
  const Hand handL = hand(pose, zj3, betaL, u, 52, 57, kFingerRay, kFingerFirst, kFingerLast);

  // Right arm: the cap's y terms mirrored, the outline ending 0.1 u short of the elbow.
  const float rs = pose.f(kApRightShoulderAngle);
  const Sum yj1Sum = neckBaseSum.add(1.2 * u, rs);
  const Pt yj1 = yj1Sum.point();
  const float capAngleR = rs - 0.785f;
  const Pt capOuterR = {static_cast<float>(yj1.x + 0.2 * u * std::cos(capAngleR)),
                        static_cast<float>(yj1.y - 0.2 * u * std::sin(capAngleR))};
  const Pt capInnerR = {static_cast<float>(capOuterR.x - 1.0 * u * std::cos(rs)),
                        static_cast<float>(capOuterR.y + 1.0 * u * std::sin(rs))};
  const Pt capLayerR = {static_cast<float>(capOuterR.x - 0.3 * u * std::cos(rs)),
                        static_cast<float>(capOuterR.y + 0.3 * u * std::sin(rs))};
  const float alphaR = pose.f(kApRightUpperArmAngle) + 0.085f;
  const float betaR = pose.f(kApRightForearmAngle);
  const Sum yj2Sum = yj1Sum.add(2.7 * u, alphaR);
  const Pt yj2 = yj2Sum.point();
  const Pt yj3 = yj2Sum.add(2.3 * u, betaR).point();
  const Pt mR = yj1Sum.add(0.3 * u, alphaR).point();
  const Pt nR = yj1Sum.add(2.6 * u, alphaR).point();
  const Slope kUpperR = slopeOfAngle(alphaR);
  const Slope kForeR = slopeOfAngle(betaR);
  const Pt mRPlus = across(mR, kUpperR, wide, same, true);
  const Pt mRMinus = across(mR, kUpperR, wide, same, false);
  const Pt nRPlus = across(nR, kUpperR, wide, same, true);
  const Pt nRMinus = across(nR, kUpperR, wide, same, false);
  const Pt fRPlus = across(yj2, kForeR, wide, same, true);
  const Pt fRMinus = across(yj2, kForeR, wide, same, false);
  const Pt yj3Plus = across(yj3, kForeR, narrow, same, true);
  const Pt yj3Minus = across(yj3, kForeR, narrow, same, false);
  const Hand handR = hand(pose, yj3, betaR, u, 67, 72, kFingerRay, kFingerFirst, kFingerLast);

  const Pt armpitL = mLMinus;
  const Pt armpitR = mRPlus;

  // --- legs ---
  const double WW = static_cast<double>(W) * W;
  const double thigh = 0.09 * WW * L * L;
  const double ankle = 0.0169 * WW * L * L;

  const float thetaTL = pose.f(kApLeftThighAngle) + pose.f(kApLeftThighOffsetAngle);
  const float thetaSL = pose.f(kApLeftShinAngle);
  const Sum zt0Sum = anchor.add(1.6 * L, pose.f(kApLeftHipAngle));
  const Pt zt0 = zt0Sum.point();
  const Sum zt1Sum = zt0Sum.add(3 * L, thetaTL);
  const Pt zt1 = zt1Sum.point();
  const Pt midL = zt0Sum.add(1.5 * L, thetaTL).point();
  const Pt zt2 = zt1Sum.add(3 * L, thetaSL).point();
  const Slope kTL = slopeOfAngle(thetaTL);
  const Slope kSL = slopeOfAngle(thetaSL);
  const Pt zt0Plus = across(zt0, kTL, thigh, same, true);
  const Pt zt1Plus = across(zt1, kTL, thigh, same, true);
  const Pt zt1Minus = across(zt1, kTL, thigh, same, false);
  const Pt midLPlus = across(midL, kTL, thigh, same, true);
  const Pt bandL = bandPoint(h00, zt1Minus, midLPlus, kTL, thetaTL);
  const Pt zt2Plus = across(zt2, kSL, ankle, same, true);
  const Pt zt2Minus = across(zt2, kSL, ankle, same, false);
  const Hand footL = hand(pose, zt2, thetaSL, L, 90, 95, kToeRay, kToeFirst, kToeLast);

  const float thetaTR = pose.f(kApRightThighAngle) + pose.f(kApRightThighOffsetAngle);
  const float thetaSR = pose.f(kApRightShinAngle);
  const Sum yt0Sum = anchor.add(1.6 * L, pose.f(kApRightHipAngle));
  const Pt yt0 = yt0Sum.point();
  const Sum yt1Sum = yt0Sum.add(3 * L, thetaTR);
  const Pt yt1 = yt1Sum.point();
  const Pt midR = yt0Sum.add(1.5 * L, thetaTR).point();
  const Pt yt2 = yt1Sum.add(3 * L, thetaSR).point();
  const Slope kTR = slopeOfAngle(thetaTR);
  const Slope kSR = slopeOfAngle(thetaSR);
  const Pt yt0Minus = across(yt0, kTR, thigh, same, false);
  const Pt yt1Minus = across(yt1, kTR, thigh, same, false);
  const Pt yt1Plus = across(yt1, kTR, thigh, same, true);
  const Pt midRMinus = across(midR, kTR, thigh, same, false);
  const Pt bandR = bandPoint(h00, yt1Plus, midRMinus, kTR, thetaTR);
  const Pt yt2Minus = across(yt2, kSR, ankle, same, false);
  const Pt yt2Plus = across(yt2, kSR, ankle, same, true);
  const Hand footR = hand(pose, yt2, thetaSR, L, 105, 110, kToeRay, kToeFirst, kToeLast);

  // --- drawing ---
  DrawingPlan plan;
  plan.newPen(3, kBlack);
  const double eyeHalfHeight = static_cast<double>(3.0f - pose.f(kApEyeClosure)) * 0.025 * H;
  ellipseAround(plan, eyeL, 0.2 * H, eyeHalfHeight);
  ellipseAround(plan, eyeL, 0.075 * H, eyeHalfHeight);
  ellipseAround(plan, eyeR, 0.2 * H, eyeHalfHeight);
  ellipseAround(plan, eyeR, 0.075 * H, eyeHalfHeight);

  if (style) {
    plan.newPen(3, kCrownColour);
    plan.line(crownL.x - 40, crownL.y + 2, crownR.x + 40, crownR.y + 2);
    plan.newPen(12, kCrownColour);
    plan.line(crownL.x + 1, crownL.y - 3, crownR.x - 1, crownR.y - 3);
  }

  plan.newPen(3, kBodyColour);
  // Face group.
  stroke(plan, browInnerL, browPeakL);
  stroke(plan, browPeakL, browOuterL);
  stroke(plan, browInnerR, browPeakR);
  stroke(plan, browPeakR, browOuterR);
  stroke(plan, h16, h4);
  const double mouth = pose.f(kApMouthOpening) * H;
  plan.ellipse(h18.x - mouth, h18.y - mouth, h19.x + mouth, h19.y + mouth);
  stroke(plan, noseWingL, noseWingR);
  const Pt earL[] = {noseSideL, earLowL, earMidL, earTopL, templeL};
  for (int i = 0; i < 4; ++i) stroke(plan, earL[i], earL[i + 1]);
  const Pt earR[] = {noseSideR, earLowR, earMidR, earTopR, templeR};
  for (int i = 0; i < 4; ++i) stroke(plan, earR[i], earR[i + 1]);
  const Pt outline[] = {B,     neckTopL, jawL,      cheekL,   noseSideL, h11,      templeL,
                        foreheadL, crownL, headTop, crownR,   foreheadR, templeR,  h10,
                        noseSideR, cheekR, jawR,    neckTopR, B};
  for (int i = 0; i < 18; ++i) stroke(plan, outline[i], outline[i + 1]);

  // Left shoulder cap, arm and hand.
  stroke(plan, capOuterL, capInnerL);
  stroke(plan, capOuterL, mLPlus);
  stroke(plan, mLPlus, zj2Plus);
  stroke(plan, mLMinus, zj2Minus);
  stroke(plan, fLPlus, zj3Plus);
  stroke(plan, fLMinus, zj3Minus);
  handStrokes(plan, zj3, handL, zj3Plus, zj3Minus);

  // Right shoulder cap, the two lower neck sides, right upper arm and forearm.
  stroke(plan, capOuterR, capInnerR);
  stroke(plan, neckTopL, capInnerL);
  stroke(plan, neckTopR, capInnerR);
  stroke(plan, capOuterR, mRMinus);
  stroke(plan, mRPlus, nRPlus);
  stroke(plan, mRMinus, nRMinus);
  stroke(plan, fRPlus, yj3Plus);
  stroke(plan, fRMinus, yj3Minus);

  // The four trunk side lines.
  const auto trunkSides = [&] {
    stroke(plan, waistBottomL, waistTopL);
    stroke(plan, waistBottomR, waistTopR);
    stroke(plan, waistTopL, armpitL);
    stroke(plan, waistTopR, armpitR);
  };
  trunkSides();

  handStrokes(plan, yj3, handR, yj3Minus, yj3Plus);

  // Left leg and foot, then the right ones.
  stroke(plan, waistBottomL, zt0Plus);
  stroke(plan, zt0Plus, zt1Plus);
  stroke(plan, zt1Plus, zt2Plus);
  stroke(plan, h00, zt1Minus);
  stroke(plan, zt1Minus, zt2Minus);
  handStrokes(plan, zt2, footL, zt2Minus, zt2Plus);
  stroke(plan, waistBottomR, yt0Minus);
  stroke(plan, yt0Minus, yt1Minus);
  stroke(plan, yt1Minus, yt2Minus);
  stroke(plan, h00, yt1Plus);
  stroke(plan, yt1Plus, yt2Plus);
  handStrokes(plan, yt2, footR, yt2Plus, yt2Minus);

  // Outline layer.
  plan.newPen(3, style ? kMagenta : kCyan);
  trunkSides();
  stroke(plan, capLayerL, armpitL);
  stroke(plan, capLayerR, armpitR);
  stroke(plan, armpitL, armpitR);
  stroke(plan, waistBottomL, waistBottomR);
  stroke(plan, waistBottomL, zt0Plus);
  stroke(plan, zt0Plus, midLPlus);
  stroke(plan, h00, bandL);
  stroke(plan, midLPlus, bandL);
  stroke(plan, waistBottomR, yt0Minus);
  stroke(plan, yt0Minus, midRMinus);
  stroke(plan, h00, bandR);
  stroke(plan, midRMinus, bandR);
  if (style) {
    const double ax = 0.345 * t * u, ay = 0.3 * t * u;
    plan.ellipse(chestCentreL.x - ax, chestCentreL.y - ay, chestCentreL.x + ax, chestCentreL.y + ay);
    plan.ellipse(chestCentreR.x - ax, chestCentreR.y - ay, chestCentreR.x + ax, chestCentreR.y + ay);
  }

  if (out) {
    ArticulatedPoints& p = *out;
    p.waistBottom = A1;
    p.waistTop = Wt;
    p.neckBase = S;
    p.headBase = B;
    p.headCentre = C;
    p.chestMid = M;
    p.h00 = h00;
    p.h4 = h4;
    p.h5 = h5;
    p.h6 = h6;
    p.h10 = h10;
    p.h11 = h11;
    p.h16 = h16;
    p.h18 = h18;
    p.h19 = h19;
    p.h009 = h009;
    p.headTop = headTop;
    p.waistBottomLeft = waistBottomL;
    p.waistBottomRight = waistBottomR;
    p.waistTopLeft = waistTopL;
    p.waistTopRight = waistTopR;
    p.neckTopLeft = neckTopL;
    p.neckTopRight = neckTopR;
    p.leftEyeCentre = eyeL;
    p.rightEyeCentre = eyeR;
    p.zj1 = zj1;
    p.zj2 = zj2;
    p.zj3 = zj3;
    p.yj1 = yj1;
    p.yj2 = yj2;
    p.yj3 = yj3;
    p.zs = handL.tip;
    p.ys = handR.tip;
    p.zt0 = zt0;
    p.zt1 = zt1;
    p.zt2 = zt2;
    p.yt0 = yt0;
    p.yt1 = yt1;
    p.yt2 = yt2;
    p.zu = footL.tip;
    p.yu = footR.tip;
    p.zt0Plus = zt0Plus;
    p.leftBandPoint = bandL;
    p.rightBandPoint = bandR;
  }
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
