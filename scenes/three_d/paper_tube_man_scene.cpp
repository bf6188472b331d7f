// The scene of the paper-tube man as the subject of the main clause: one step of the subject
// script per call, each picture one whole drawing of the figure.
#include "scenes/three_d/paper_tube_man_scene.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <span>

#include "common/console.h"
#include "platform/timing.h"
#include "scenes/blackboard.h"
#include "scenes/gl_scene.h"
#include "scenes/hand_points.h"
#include "scenes/person_figure.h"
#include "scenes/scene_step.h"
#include "scenes/three_d/origin_trace.h"
#include "scenes/three_d/three_d_entries.h"
#include "scenes/walk.h"
#include "state/lexicon_state.h"

namespace kesu {
namespace {

constexpr float kTubeStep = 0.03f;

// The sign of to minus from. For example, from 1 and to 3 gives 1, from 3 and to 1 gives -1, and
// equal values give 0. planTubeWalk passes the origin first, so 1 means the object lies further
// along that axis.
std::int32_t direction(double from, double to) { return from > to ? -1 : (from < to ? 1 : 0); }

}  // namespace

// --- pure computations ---

TubeWalkPlan planTubeWalk(const Point3& origin, const Point3& object, const TubeWalkState& last) {
  // The plan is filled from the offsets between the subject origin and the object. The last walk
  // state supplies the step sizes when no axis differs.
  TubeWalkPlan p;
  // The offsets are narrowed to float, so every distance of the plan is a single-precision value.
  const float dx = static_cast<float>(origin.x - object.x);
  const float dy = static_cast<float>(origin.y - object.y);
  const float dz = static_cast<float>(origin.z - object.z);
  // sl is the straight 3-D distance. For example, offsets (0.3, 0.4, 0) give 0.5.
  p.sl = std::sqrt(std::fabs(dx * dx) + std::fabs(dy * dy) + std::fabs(dz * dz));
  // ssl is the distance in the x-z plane: the straight distance with the height taken out. With
  // the offsets above it is sqrt(0.25 - 0.16) = 0.3. Rounding can leave the radicand just below
  // zero when only y differs, so it is clamped to 0 before the root.
  const float radicand = p.sl * p.sl - std::fabs(dy) * std::fabs(dy);
  p.ssl = std::sqrt(radicand > 0 ? radicand : 0.0f);
  // A degenerate read-back can give a distance that is not finite: no round then.
  const float rounds = p.ssl / kTubeStep;
  // The truncated number of 0.03 rounds. ssl 0.3 gives about 10 rounds and ssl 0.05 gives 1.
  // Values beyond the int32 range become 0, so the cast cannot overflow.
  p.fm = std::isfinite(rounds) && rounds < 2147483647.0f ? static_cast<std::int32_t>(rounds) : 0;
  // The signs come from the double-precision points, not from the float offsets.
  p.k0x = direction(origin.x, object.x);
  p.k0y = direction(origin.y, object.y);
  p.k0z = direction(origin.z, object.z);
  // side and 0.01 are the two legs of a step of length 0.03. A walk that also moves along z still
  // covers 0.03 per round in the two-axis cases that use them.
  const float side = std::sqrt(kTubeStep * kTubeStep - 0.01f * 0.01f);  // 0.0282843
  const bool x = p.k0x != 0, y = p.k0y != 0, z = p.k0z != 0;
  // True whenever the object differs from the origin on any axis.
  p.stepsChanged = x || y || z;
  // Copied first so that, when origin and object agree on every axis, no branch runs and the
  // previous step sizes are kept.
  p.cx = last.cx, p.cy = last.cy, p.cz = last.cz;
  // All three axes differ: x and y share side equally (about 0.01414 each) and z takes 0.01.
  if (x && y && z) {
    p.cx = p.cy = side / 2, p.cz = 0.01f;
  } else if (x && y) {
    // Only x and y differ: each takes 0.015 and z takes nothing.
    p.cx = p.cy = kTubeStep / 2, p.cz = 0;
  } else if (x && z) {
    // Only x and z differ: x takes side and z takes 0.01, a step of length 0.03.
    p.cx = side, p.cy = 0, p.cz = 0.01f;
  } else if (y && z) {
    // Only y and z differ: y takes side and z takes 0.01.
    p.cx = 0, p.cy = side, p.cz = 0.01f;
  } else if (x || y || z) {
    // A single axis differs: it takes the full 0.03 and the other two stay 0. All sizes are
    // magnitudes; k0x to k0z give them their sign when walk applies them.
    p.cx = x ? kTubeStep : 0, p.cy = y ? kTubeStep : 0, p.cz = z ? kTubeStep : 0;
  }
  return p;
}

// The point bl whole steps from the origin along the stored directions. For example, cx 0.03, k0x
// 1 and bl 9 give o.x + 0.27. A bl of -1, which walk stores when no round was taken, puts the
// point one step behind the origin.
Point3 tubeStandingPoint(const Point3& o, const TubeWalkState& w) {
  const float bl = static_cast<float>(w.bl);
  // Each offset is computed in float and only then widened and added to the double coordinate.
  return {o.x + static_cast<double>(w.cx * static_cast<float>(w.k0x) * bl),
          o.y + static_cast<double>(w.cy * static_cast<float>(w.k0y) * bl),
          o.z + static_cast<double>(w.cz * static_cast<float>(w.k0z) * bl)};
}

// Adds the trunk, the right upper arm and the right forearm, each at 0.3 times size, to base. With
// the pose's own angles this is the right wrist of a figure whose waist is at base. withFinger
// adds the right finger at 0.1 times size, giving its tip.
Point3 tubeArmPoint(const PaperTubeManPose& pose, const Point3& base, bool withFinger) {
  Point3 p = base;
  for (TubeSegment s : {TubeSegment::Trunk, TubeSegment::RightUpperArm, TubeSegment::RightForearm})
    p = p + segmentVector(pose, s, 0.3);
  if (withFinger) p = p + segmentVector(pose, TubeSegment::RightFinger, 0.1);
  return p;
}

// Works back from a wrist target to the right upper arm. It takes off the trunk's and the
// forearm's shares, each of length 0.3. What is left gives the sine of the upper arm's elevation
// (vd10) and the cosine of its turn (vd11). Positions 21 and 22 are the trunk's tilt and turn; 47
// and 48 are the right forearm's.
ArmLengthTest armLengthTest(const Point3& target, const Point3& s, const PaperTubeManPose& pose) {
  ArmLengthTest t;
  const double j21 = pose.joint(21), j22 = pose.joint(22), j47 = pose.joint(47), j48 = pose.joint(48);
  // +1.5708 and -1.5708 are added as the trunk's and the forearm's elevation offsets, so each sine
  // is that segment's height share. Dividing the remaining height by 0.3 leaves the upper arm's
  // sin E.
  t.vd10 = static_cast<float>((target.y - s.y - 0.3 * std::sin(j21 + 1.5708) - 0.3 * std::sin(j47 - 1.5708)) / 0.3);
  // Outside -1..1 the arc sine has no value: the sine is taken as its nearest bound.
  if (t.vd10 > 1) t.vd10 = 1;
  if (t.vd10 < -1) t.vd10 = -1;
  // The arc sine is shifted by 2.0211. The divisor below takes the 2.0211 off again, so its cosine
  // is the upper arm's cos E.
  t.d10 = static_cast<float>(static_cast<double>(std::asin(t.vd10)) + 2.0211);
  const double divisor = 0.3 * std::cos(static_cast<double>(t.d10) - 2.0211);
  // The x distance left for the upper arm after the trunk's and the forearm's x shares, each being
  // length times cos E times cos A.
  const double reach = target.x - s.x - 0.3 * std::cos(j21 + 1.5708) * std::cos(j22) -
                       0.3 * std::cos(j47 - 1.5708) * std::cos(j48);
  // Dividing by 0.3 cos E leaves cos A, the cosine of the upper arm's turn.
  t.vd11 = static_cast<float>(reach / divisor);
  // The arm falls short: vd11 is pinned to -1, so d11 becomes pi, and the first message is set. A
  // zero divisor would make the quotient infinite or not a number, so it is caught here before the
  // test below.
  if (divisor == 0 || t.vd11 < -1) {  // a zero divisor counts as out of reach
    t.vd11 = -1;
    t.message = "手臂长度小于物体间距，即够不到物体";
  }
  // The arm is too long: vd11 is set to 0, so d11 becomes about 1.5708, and the second message is
  // set. For example, a quotient of 1.2 ends as 0.
  if (t.vd11 > 1) {
    t.vd11 = 0;
    t.message = "手臂长度大于物体间距，即物体可能在人体后方或与人体重叠。";
  }
  // Within -1..1, d11 is the turn whose cosine is vd11. When neither limit was hit, the message
  // keeps its default.
  t.d11 = std::acos(t.vd11);
  return t;
}

// Plans a 2-D walk from (fromX, fromY) toward a point 4 step lengths past toX and one step length
// short of toY. It gives the slope of that line and the number of steps. The x and y directions
// follow the raw target.
PlaneWalk planeWalk(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY,
                    std::int32_t stepLength) {
  PlaneWalk w;
  // For example, from (0, 0) to (0, 40) with step length 20: dx is 80, dy is 20 and dist is about
  // 82.46.
  const float dx = static_cast<float>(toX - fromX + 4 * stepLength);
  const float dy = static_cast<float>(toY - fromY - stepLength);
  const float dist = std::sqrt(std::fabs(dx * dx) + std::fabs(dy * dy));
  // When both offsets are zero the slope would be 0/0, so this case gives slope 0 and no steps.
  if (dx == 0 && dy == 0) {
    w.slope = 0;  // 0/0: no slope and no step
    w.stepTotal = 0;
  } else {
    // When dx is 0 and dy is not, the slope is infinite and n below becomes 0, so the walk has no
    // steps.
    w.slope = std::fabs(dy / dx);
    // Each step along the line is stepLength times sqrt(1 + slope). In the example the slope is
    // 0.25 and each step about 22.36, so n is about 3.69, truncated to 3. A step length of 0 makes
    // n infinite, which ends as 0.
    const float n = dist / (static_cast<float>(stepLength) * std::sqrt(1 + w.slope));
    w.stepTotal = std::isfinite(n) && n < 2147483647.0f ? static_cast<std::int32_t>(n) : 0;
  }
  // Both directions compare the raw coordinates, without the 4 and 1 step offsets above.
  w.dirY = toY < fromY ? -1 : (toY > fromY ? 1 : 0);
  w.dirX = toX < fromX ? -1 : (toX > fromX ? 1 : 0);
  const std::int32_t n = w.stepTotal;
  // stepsDone is always odd: n of 0 or 1 gives 1, 2 or 3 gives 3, 4 or 5 gives 3, and 6 gives 5. A
  // negative n, which the truncation above cannot produce, would give 0.
  w.stepsDone = n >= 0 ? 2 * (n / 2 - n / 4) + 1 : 0;
  return w;
}

namespace {

// --- pictures ---

struct JointValue {
  // The argument position of a joint field, 21 to 60, as PaperTubeManPose::joint takes it. Odd
  // positions are tilts and even ones are turns.
  int joint;
  float value;
};
using Picture = std::span<const JointValue>;

// The three walk pictures, drawn in this order each round; every joint not listed is 0. 25 and 27
// are the left thigh's and shin's tilts, 33 the right thigh's, and 41 to 47 the arm tilts.
constexpr JointValue kWalkA[] = {{27, 1.0f}};
constexpr JointValue kWalkB[] = {{25, -0.5f}, {27, 0.5f}, {33, 0.2f}, {41, 0.5f}, {43, 0.5f}, {45, -0.6f}};
constexpr JointValue kWalkC[] = {{25, 1.0f}, {27, 1.0f}, {33, 0.5f}, {41, -0.2f}, {43, -0.2f}};
// Picture D of the walk, the first picture of the reach.
constexpr JointValue kStanding[] = {{21, 1.0f}, {25, 1.0f}, {27, 1.0f}, {33, 0.5f}, {41, -0.2f}, {43, -0.2f}};
// Trunk and right forearm are tilted 0.5233, the same values reach uses to compute its target. The
// right upper arm is tilted 0.9006 and turned 3.14159.
constexpr JointValue kReaching[] = {{21, 0.5233f}, {25, 1.0f},     {27, 1.0f},   {33, 0.5f},   {41, -0.2f},
                                    {43, -0.2f},   {45, 0.9006f},  {46, 3.14159f}, {47, 0.5233f}};
// The two holding pictures share the trunk, the legs and a right arm tilted 4 at shoulder and
// elbow. They differ only in the right finger and thumb (53 to 56), so drawing them in turn moves
// the fingers.
constexpr JointValue kHoldingA[] = {{21, 0.5233f}, {25, 1.0f}, {27, 1.0f}, {33, 0.5f},  {41, -0.2f}, {43, -0.2f},
                                    {45, 4.0f},    {47, 4.0f}, {53, 0.57f}, {54, 0.5f}, {55, 0.1f},  {56, 0.2f}};
constexpr JointValue kHoldingB[] = {{21, 0.5233f}, {25, 1.0f}, {27, 1.0f}, {33, 0.5f}, {41, -0.2f}, {43, -0.2f},
                                    {45, 4.0f},    {47, 4.0f}, {53, 1.0f}, {54, 0.0f}, {55, 1.0f},  {56, 0.0f}};

// The take: lean, grip, lift, rise and the carry step (at the standing point).
constexpr JointValue kLean[] = {{21, 1.0f}, {25, 1.0f}, {27, 1.0f}, {33, 0.5f}, {41, -0.2f}, {43, -0.2f}, {49, 1.0f}};
// kLean plus the right finger tilted 1. kLift then adds the right forearm's tilt.
constexpr JointValue kGrip[] = {{21, 1.0f},  {25, 1.0f},  {27, 1.0f}, {33, 0.5f},
                                {41, -0.2f}, {43, -0.2f}, {49, 1.0f}, {53, 1.0f}};
constexpr JointValue kLift[] = {{21, 1.0f},  {25, 1.0f}, {27, 1.0f}, {33, 0.5f},        {41, -0.2f},
                                {43, -0.2f}, {49, 1.0f}, {53, 1.0f}, {47, 0.20000046f}};
// kRise1 and kRise2 bring the trunk and thighs back to the rest values, with the left shin at
// about 1 and then about 0.5.
constexpr JointValue kRise1[] = {{21, 2.1e-06f}, {25, 2.5e-05f}, {27, 1.00027f}, {33, 0.5f}, {41, -0.2f},
                                 {43, -0.2f},    {47, 0.20000046f}, {49, 1.0f},  {53, 1.0f}};
constexpr JointValue kRise2[] = {{21, 2.1e-06f}, {25, 2.5e-05f}, {27, 0.500027f}, {33, 0.5f}, {41, -0.2f},
                                 {43, -0.2f},    {47, 0.20000046f}, {49, 1.0f},   {53, 1.0f}};
// kRise2 with the right shin, the left forearm and the right arm moved, drawn 0.4 further along x
// than the standing point.
constexpr JointValue kCarryStep[] = {{21, 2.1e-06f}, {25, 2.5e-05f}, {27, 0.500027f},   {33, 0.5f},
                                     {35, -0.40000036f}, {41, -0.2f}, {43, -0.6f},      {45, 0.8f},
                                     {47, 0.60000044f},  {49, 1.0f},  {53, 1.0f}};
// The rest pose: the standing figure with its small offsets.
constexpr JointValue kRest[] = {{21, 2.1e-06f}, {25, 2.5e-05f}, {27, 2.7e-05f}, {33, 3.3e-06f}, {41, 4.1e-08f},
                                {43, 4.3e-07f}, {47, 4.7e-07f}, {49, 1.0f},     {53, 1.0f}};

// The salute: the rest pose with the left arm and the hands' fingers of each frame.
struct SaluteFrame {
  // Tilts of the left upper arm (41), the left forearm (43), the left finger (49), the left thumb
  // (51) and the right finger (53).
  float j41, j43, j49, j51, j53;
};
// Nine frames over kRest. The left forearm climbs from its rest value to 3.6 while the upper arm
// stops at 1.1. From the sixth frame the left finger and thumb tilt together and the right finger
// drops to 0.
constexpr SaluteFrame kSaluteFrames[9] = {
    {4.1e-08f, 4.3e-07f, 1, 0, 1},        {0.50000006f, 0.5000004f, 1, 0, 1}, {0.8f, 0.8000004f, 1, 0, 1},
    {1.1f, 1.3000004f, 1, 0, 1},          {1.1f, 1.8000004f, 1, 0, 1},        {1.1f, 2.3000004f, 0.6f, 0.6f, 0},
    {1.1f, 2.8000004f, 2.3f, 2.3f, 0},    {1.1f, 3.2000005f, 3, 3, 0},        {1.1f, 3.6000004f, 3.6f, 3.6f, 0},
};

// The somersault: twelve tilts per picture over the hands' straight fingers, and the pause
// after the picture.
constexpr int kSomersaultJoints[12] = {21, 23, 25, 27, 33, 35, 41, 43, 45, 47, 57, 59};
struct SomersaultFrame {
  // Values for kSomersaultJoints in the same order: the tilts of the trunk, the lower trunk, both
  // thighs and shins, both arms, the neck and the head.
  float tilts[12];
  // Passed to pace after the picture. The first frame waits ten times as long as the others.
  std::uint64_t pause;
};

// The dance: waist offset, turn, thirteen joints over the hands' straight fingers, pause.
// Pictures 24 to 32 turn by 40 degrees more each, a full turn by picture 32.
constexpr int kDanceJoints[13] = {21, 22, 23, 25, 27, 33, 35, 41, 43, 45, 47, 59, 60};
struct DanceFrame {
  // Added to the subject origin to give the waist point.
  float offsetX, offsetY;
  // Degrees. They apply only when rotateFlag is 1; frames 19 to 23 carry angle 1 with flag 2, so
  // they do not turn.
  float angle;
  std::int32_t rotateFlag;
  // Only the axis x is set. y stays 1 from the usual placement, so axisX 0.5 gives the axis (0.5,
  // 1, 0).
  float axisX;
  float angleStep;
  // In the order of kDanceJoints: trunk tilt and turn, lower trunk, the legs, the arms, and the
  // head's tilt and turn.
  float joints[13];
  // Frame 24 has pause 0, so frame 25 follows it at once.
  std::uint64_t pause;
};

// Somersault: the twelve tilts of each picture, then the pause after it.
constexpr SomersaultFrame kSomersaultFrames[28] = {
    {{2.1e-06f, 0.0f, 2.5e-05f, 2.7e-05f, 3.3e-06f, 0.0f, 4.1e-08f, 4.3e-07f, 0.0f, 4.7e-07f, 0.0f, 0.0f}, 1000000000},
    {{2.1e-06f, 0.0f, 2.5e-05f, 2.7e-05f, 3.3e-06f, 0.0f, -0.6f, -0.60000044f, -0.6000045f, -0.60000044f, 0.0f, 0.0f}, 100000000},
    {{2.1e-06f, 0.0f, 2.5e-05f, 2.7e-05f, 3.3e-06f, 0.0f, -0.8f, -0.8000004f, -0.8000045f, -0.8000005f, 0.0f, 0.0f}, 100000000},
    {{2.1e-06f, 0.0f, 2.5e-05f, 2.7e-05f, 3.3e-06f, 0.0f, -1.8000001f, -1.8000004f, -1.8000045f, -1.8000004f, 0.0f, 0.0f}, 100000000},
    {{2.1e-06f, 0.0f, 2.5e-05f, 2.7e-05f, 3.3e-06f, 0.0f, -2.2f, -2.2000005f, -2.2000046f, -2.2000005f, 0.0f, 0.0f}, 100000000},
    {{0.6000021f, 0.2000023f, 2.5e-05f, 2.7e-05f, 3.3e-06f, 0.0f, -1.8000001f, -1.8000004f, -1.8000045f, -1.8000004f, 0.5000006f, 0.5000006f}, 100000000},
    {{0.9000021f, 0.5000023f, 2.5e-05f, 2.7e-05f, 3.3e-06f, 0.0f, -1.2f, -1.2000004f, -1.2000045f, -1.2000005f, 0.8000001f, 0.8000006f}, 100000000},
    {{1.3000021f, 0.8000023f, 0.500025f, 2.7e-05f, 0.5000033f, 0.0f, -0.8f, -0.8000004f, -0.8000045f, -0.8000005f, 1.2f, 1.2000006f}, 100000000},
    {{1.8000021f, 1.2000023f, 0.800025f, 1.500027f, 0.8000033f, 1.5000004f, -0.20000005f, -0.20000044f, -0.2000045f, -0.20000046f, 1.6f, 1.6000006f}, 100000000},
    {{2.0000021f, 1.8000023f, 1.000025f, 2.000027f, 1.0000033f, 2.0000002f, -0.20000005f, -0.20000044f, -0.2000045f, -0.20000046f, 2.0000005f, 2.0000005f}, 100000000},
    {{2.0000021f, 1.8000023f, 1.300025f, 2.300027f, 1.3000033f, 2.3000035f, 4.1e-08f, -0.20000044f, 4.5e-06f, -0.20000046f, 2.4000006f, 2.4000006f}, 100000000},
    {{2.300002f, 2.0000024f, 1.600025f, 2.600027f, 1.6000032f, 2.6000035f, 0.40000004f, 0.20000044f, 0.4000045f, 0.20000046f, 2.8000007f, 2.8000007f}, 100000000},
    {{2.600002f, 2.4000022f, 2.000025f, 2.800027f, 2.0000033f, 2.8000035f, 0.40000004f, 0.20000044f, 0.4000045f, 0.20000046f, 3.2000005f, 3.2000005f}, 100000000},
    {{3.0000021f, 2.8000023f, 2.300025f, 3.000027f, 2.3000033f, 3.0000036f, 0.6f, 0.20000044f, 0.6000045f, 0.20000046f, 3.6000006f, 3.6000006f}, 100000000},
    {{3.300002f, 3.0000024f, 2.600025f, 3.300027f, 2.6000032f, 3.4000034f, 0.8f, 0.40000042f, 0.8000045f, 0.40000048f, 4.0000005f, 4.0000005f}, 100000000},
    {{3.800002f, 3.3000023f, 3.000025f, 3.800027f, 3.0000033f, 3.8000035f, 1.2f, 0.8000004f, 1.2000045f, 0.8000005f, 4.4000006f, 4.4000006f}, 100000000},
    {{4.200002f, 3.8000023f, 3.400025f, 4.200027f, 3.4000032f, 4.2000036f, 1.6f, 1.2000004f, 1.6000046f, 1.2000005f, 4.8000007f, 4.8000007f}, 100000000},
    {{4.6000023f, 4.200002f, 3.800025f, 4.600027f, 3.8000033f, 4.6000037f, 2.0f, 1.6000004f, 2.0000045f, 1.6000005f, 5.200001f, 5.200001f}, 100000000},
    {{5.000002f, 4.6000023f, 4.200025f, 5.000027f, 4.200003f, 5.0000033f, 2.4f, 2.0000005f, 2.4000044f, 2.0000005f, 5.6000004f, 5.6000004f}, 100000000},
    {{5.400002f, 5.0000024f, 4.600025f, 5.400027f, 4.6000032f, 5.4000034f, 2.8f, 2.4000003f, 2.8000045f, 2.4000006f, 6.0000005f, 6.0000005f}, 100000000},
    {{6.000002f, 5.4000025f, 5.000025f, 5.800027f, 5.0000033f, 5.8000035f, 3.2f, 2.8000004f, 3.2000046f, 2.8000004f, 0.0f, 0.0f}, 100000000},
    {{6.400002f, 5.800002f, 5.400025f, 6.200027f, 5.4000034f, 6.2000036f, 3.6000001f, 3.2000005f, 3.6000044f, 3.2000005f, 0.0f, 0.0f}, 100000000},
    {{6.400002f, 5.800002f, 6.000025f, 6.200027f, 6.0000033f, 6.2000036f, 4.0f, 3.6000004f, 4.0000043f, 3.6000004f, 0.0f, 0.0f}, 100000000},
    {{6.400002f, 6.4000025f, 6.000025f, 6.200027f, 6.0000033f, 6.2000036f, 4.4f, 4.0000005f, 4.4000044f, 4.0000005f, 0.0f, 0.0f}, 100000000},
    {{6.400002f, 6.4000025f, 6.000025f, 6.200027f, 6.0000033f, 6.2000036f, 5.2f, 4.4000006f, 5.0000043f, 4.6000004f, 0.0f, 0.0f}, 100000000},
    {{6.400002f, 6.4000025f, 6.000025f, 6.200027f, 6.0000033f, 6.2000036f, 5.8f, 5.0000005f, 5.8000045f, 5.0000005f, 0.0f, 0.0f}, 100000000},
    {{6.400002f, 6.4000025f, 6.000025f, 6.200027f, 6.0000033f, 6.2000036f, 6.2f, 5.8000007f, 6.2000046f, 5.8000007f, 0.0f, 0.0f}, 100000000},
    {{6.400002f, 6.4000025f, 6.000025f, 6.200027f, 6.0000033f, 6.2000036f, 6.4f, 6.2000003f, 6.4000044f, 6.2000003f, 0.0f, 0.0f}, 100000000},
};
// The waist moves out to (1, 0.5) from the origin in frames 9 to 17 and stays there. Frames 24 to
// 32 turn about (0, 1, 0) by 40 to 360 degrees.
constexpr DanceFrame kDanceFrames[32] = {
    {0.0f, 0.0f, 0.0f, 1, 0.0f, 1.0f, {2.1e-06f, 0.0f, 0.0f, 2.5e-05f, 2.7e-05f, 3.3e-06f, 0.0f, 4.1e-08f, 4.3e-07f, 0.0f, 4.7e-07f, 0.0f, 0.0f}, 1000000000},
    {0.0f, 0.0f, 0.0f, 1, 0.0f, 1.0f, {0.3000021f, 0.003f, 0.0f, 2.5e-05f, 2.7e-05f, 3.3e-06f, 0.0f, 0.50000006f, 0.5000004f, 0.5000045f, 4.7e-07f, 0.03f, 0.003f}, 1000000000},
    {0.0f, 0.0f, 0.0f, 1, 0.0f, 1.0f, {0.6000021f, 0.006f, 0.0f, 2.5e-05f, 2.7e-05f, 0.5000033f, 0.500035f, 0.8f, 0.8000004f, 0.8000045f, 4.7e-07f, 0.06f, 0.006f}, 1000000000},
    {0.0f, 0.0f, 0.0f, 1, 0.0f, 1.0f, {1.0000021f, 0.0f, 0.0f, 2.5e-05f, 2.7e-05f, 0.8000033f, 0.800035f, 4.1e-08f, 0.5000004f, 0.0f, 0.5000005f, 0.08f, 0.3f}, 1000000000},
    {0.0f, 0.0f, 0.0f, 1, 0.0f, 1.0f, {2.1e-06f, 0.0f, 0.0f, 0.500025f, 0.600027f, 1.0000033f, 1.000035f, 4.1e-08f, -0.5000004f, 0.0f, -0.8000005f, 0.0f, 0.6f}, 1000000000},
    {0.0f, 0.0f, 0.0f, 1, 0.0f, 1.0f, {2.1e-06f, 0.0f, 0.0f, 0.800025f, 1.000027f, 1.0000033f, 1.000035f, 4.1e-08f, -0.5000004f, 0.0f, -0.8000005f, 0.0f, 0.6f}, 1000000000},
    {0.0f, 0.0f, 0.0f, 1, 0.0f, 1.0f, {2.1e-06f, 0.0f, 0.0f, 0.500025f, 0.600027f, 0.5000033f, 0.500035f, 4.1e-08f, -0.5000004f, 0.0f, -0.8000005f, 0.0f, 0.6f}, 1000000000},
    {0.0f, 0.0f, 0.0f, 1, 0.0f, 1.0f, {2.1e-06f, 0.0f, 0.0f, 0.800025f, 1.000027f, 3.3e-06f, 3.5e-05f, 4.1e-08f, -0.5000004f, 0.0f, -0.8000005f, 0.0f, 0.6f}, 1000000000},
    {0.5f, 0.0f, 0.0f, 1, 0.0f, 1.0f, {2.1e-06f, 0.0f, 0.0f, 0.800025f, 1.000027f, -0.5000033f, -0.500035f, 4.1e-08f, -0.5000004f, 0.0f, -0.8000005f, 0.0f, 0.6f}, 1000000000},
    {1.0f, 0.0f, 0.0f, 1, 0.0f, 1.0f, {2.1e-06f, 0.0f, 0.0f, 0.800025f, 1.000027f, -1.0000033f, -1.000035f, 4.1e-08f, -0.5000004f, 0.0f, -0.8000005f, 0.0f, 0.6f}, 1000000000},
    {1.0f, 0.0f, 0.0f, 1, 0.0f, 1.0f, {2.1e-06f, 0.0f, 0.0f, 0.800025f, 1.000027f, -1.0000033f, -1.000035f, 4.1e-08f, -0.5000004f, 0.0f, -0.8000005f, 0.0f, 0.6f}, 1000000000},
    {1.0f, 0.0f, 0.0f, 1, 0.0f, 1.0f, {2.1e-06f, 0.0f, 0.0f, 0.800025f, 1.000027f, -1.0000033f, -1.000035f, 4.1e-08f, -0.5000004f, 0.0f, -0.8000005f, 0.0f, 0.6f}, 1000000000},
    {1.0f, 0.0f, 0.0f, 1, 0.0f, 1.0f, {2.1e-06f, 0.0f, 0.0f, 0.500025f, 0.500027f, 0.5000033f, 0.500035f, 4.1e-08f, -0.5000004f, 0.0f, -0.8000005f, 0.0f, 0.6f}, 1000000000},
    {1.0f, 0.0f, 0.0f, 1, 0.0f, 1.0f, {2.1e-06f, 0.0f, 0.0f, 0.00025f, 0.800027f, 3.3e-06f, 3.5e-05f, 4.1e-08f, -0.5000004f, 0.0f, -0.8000005f, 0.0f, 0.6f}, 1000000000},
    {1.0f, 1.0f, 0.0f, 1, 0.0f, 1.0f, {2.1e-06f, 0.0f, 0.0f, 0.00025f, 0.500027f, 3.3e-06f, 3.5e-05f, 4.1e-08f, -0.5000004f, 0.5f, -0.8000005f, 0.0f, 0.6f}, 1000000000},
    {1.0f, 1.0f, 0.0f, 1, 0.0f, 1.0f, {2.1e-06f, 0.0f, 0.0f, 0.80025f, 0.800027f, 3.3e-06f, 3.5e-05f, 0.50000006f, 0.5000004f, -0.5f, -0.5000005f, 0.0f, 0.6f}, 1000000000},
    {1.0f, 0.5f, 0.0f, 1, 0.0f, 1.0f, {2.1e-06f, 0.0f, 0.0f, 1.30025f, 1.300027f, 3.3e-06f, 3.5e-05f, 1.0f, 1.0000005f, -1.0f, -1.5000005f, 0.0f, 0.6f}, 1000000000},
    {1.0f, 0.5f, 0.0f, 1, 0.5f, 1.0f, {2.1e-06f, 0.0f, 0.5f, 1.30025f, 1.300027f, 3.3e-06f, 3.5e-05f, 1.5f, 1.5000005f, -1.5f, -2.0000005f, 0.0f, 0.6f}, 1000000000},
    {1.0f, 0.5f, 1.0f, 2, 0.8f, 1.0f, {2.1e-06f, 0.0f, 0.8f, 1.30025f, 1.300027f, 3.3e-06f, 3.5e-05f, 1.5f, 1.5000005f, -2.5f, -2.5000005f, 0.0f, 0.6f}, 1000000000},
    {1.0f, 0.5f, 1.0f, 2, 0.8f, 1.0f, {2.1e-06f, 0.0f, 0.8f, 1.30025f, 1.300027f, 3.3e-06f, 3.5e-05f, 1.5f, 1.5000005f, -2.5f, -2.5000005f, 0.0f, 0.6f}, 1000000000},
    {1.0f, 0.5f, 1.0f, 2, 0.0f, 1.0f, {2.1e-06f, 0.0f, 0.8f, 1.30025f, 1.300027f, 3.3e-06f, 3.5e-05f, 1.5f, 1.5000005f, -2.5f, -2.5000005f, 0.0f, 0.6f}, 1000000000},
    {1.0f, 0.5f, 1.0f, 2, 0.0f, 1.0f, {2.1e-06f, 0.0f, 0.8f, 1.30025f, 1.300027f, 3.3e-06f, 3.5e-05f, 1.5f, 1.5000005f, -2.5f, -2.5000005f, 0.0f, 0.6f}, 1000000000},
    {1.0f, 0.5f, 1.0f, 2, 0.0f, 1.0f, {2.1e-06f, 0.0f, 0.8f, 1.30025f, 1.300027f, 3.3e-06f, 3.5e-05f, 1.5f, 1.5000005f, -2.5f, -2.5000005f, 0.0f, 0.6f}, 1000000000},
    {1.0f, 0.5f, 40.0f, 1, 0.0f, 2.0f, {0.8000021f, 0.0f, 1.3f, 1.30025f, 1.300027f, 3.3e-06f, 3.5e-05f, 1.5f, 1.5000005f, -2.5f, -2.5000005f, 0.6f, 0.6f}, 0},
    {1.0f, 0.5f, 80.0f, 1, 0.0f, 2.0f, {1.3000021f, 0.0f, 1.5f, 1.30025f, 1.300027f, 3.3e-06f, 3.5e-05f, 1.5f, 1.5000005f, -2.5f, -2.5000005f, 0.6f, 0.6f}, 1000000000},
    {1.0f, 0.5f, 120.0f, 1, 0.0f, 2.0f, {1.3000021f, 0.0f, 1.5f, 1.30025f, 1.300027f, 3.3e-06f, 3.5e-05f, 1.0f, 1.0000005f, -2.5f, -2.5000005f, 0.6f, 0.6f}, 1000000000},
    {1.0f, 0.5f, 160.0f, 1, 0.0f, 2.0f, {1.3000021f, 0.0f, 1.5f, 1.30025f, 1.300027f, 3.3e-06f, 3.5e-05f, 0.50000006f, 0.5000004f, -2.5f, -2.5000005f, 0.6f, 0.6f}, 1000000000},
    {1.0f, 0.5f, 200.0f, 1, 0.0f, 2.0f, {1.3000021f, 0.0f, 1.5f, 1.30025f, 1.300027f, 3.3e-06f, 3.5e-05f, 0.50000006f, 0.5000004f, -2.0f, -2.0000005f, 0.6f, 0.6f}, 1000000000},
    {1.0f, 0.5f, 240.0f, 1, 0.0f, 2.0f, {1.0000021f, 0.0f, 1.0f, 1.00025f, 1.000027f, 3.3e-06f, 3.5e-05f, 0.50000006f, 0.5000004f, -1.0f, -1.0000005f, 0.6f, 0.6f}, 1000000000},
    {1.0f, 0.5f, 280.0f, 1, 0.0f, 2.0f, {0.7000021f, 0.0f, 0.7f, 0.70025f, 0.700027f, 3.3e-06f, 3.5e-05f, 0.50000006f, 0.5000004f, -0.8f, -0.8000005f, 0.6f, 0.0f}, 1000000000},
    {1.0f, 0.5f, 320.0f, 1, 0.0f, 2.0f, {0.3000021f, 0.0f, 0.3f, 0.30025f, 0.300027f, 3.3e-06f, 3.5e-05f, 0.50000006f, 0.5000004f, -0.8f, -0.8000005f, 0.6f, 0.6f}, 1000000000},
    {1.0f, 0.5f, 360.0f, 1, 0.0f, 2.0f, {2.1e-06f, 0.0f, 0.0f, 0.00025f, 2.7e-05f, 3.3e-06f, 3.5e-05f, 4.1e-08f, 4.3e-07f, 0.0f, 4.7e-07f, 0.0f, 0.0f}, 1000000000},
};

// The singing: partRadius and translation of the five pictures of the rest pose.
struct SingingFrame {
  std::int32_t partRadius;
  // -5 is one unit nearer than the usual -6; the last picture goes back to -6.
  float translateZ;
};
constexpr SingingFrame kSingingFrames[5] = {{0, -5}, {1, -5}, {1, -5}, {2, -5}, {0, -6}};

// The usual placement with every joint 0 but those of the picture.
PaperTubeManPose pictureAt(Picture picture, const Point3& base) {
  // Only the placement of the rest pose is kept, because its joints are cleared next. An empty
  // picture therefore gives a figure with every joint 0.
  PaperTubeManPose p = paperTubeManRestPose();
  p.joints = {};
  // A position listed twice takes the later value.
  for (const JointValue& j : picture) p.joint(j.joint) = j.value;
  // The waist point is narrowed from double to float.
  p.baseX = static_cast<float>(base.x);
  p.baseY = static_cast<float>(base.y);
  p.baseZ = static_cast<float>(base.z);
  return p;
}

// One call of the scene as its steps see it.
struct TubeCall {
  // The SceneCall of the current step. playTubeStep builds a TubeCall for a single body call, so
  // it must not be kept beyond it.
  SceneCall& call;

  // Read from the blackboard at each call, so pictures drawn after walk moves posX0 to posZ0
  // follow the new origin.
  Point3 origin() const {
    const SceneBlackboard& b = g_blackboard;
    return {b.posX0, b.posY0, b.posZ0};
  }
  // Uses the directions, step sizes and bl stored by the last walk.
  Point3 standing() const { return tubeStandingPoint(origin(), g_threeDScenes.walk); }

  // The pose is taken by value, so the call's handles go into this copy only.
  void draw(PaperTubeManPose pose) const {
    pose.window = call.window();
    pose.dc = call.dc();
    pose.glContext = call.glContext();
    // When a recorder is installed, every pose goes to it first. The drawing then happens only
    // when drawRecordedPoses is set.
    if (g_threeDScenes.poseRecorder) {
      g_threeDScenes.poseRecorder(pose);
      if (!g_threeDScenes.drawRecordedPoses) return;
    }
    drawPaperTubeMan(pose);
  }
  void draw(Picture picture, const Point3& base, std::uint64_t wait = 0) const {
    draw(pictureAt(picture, base));
    // The wait follows the drawing; with the default 0, pace gets 0.
    pace(wait);
  }
};

// --- the walk ---

void printWalkEnd() {
  const SceneBlackboard& b = g_blackboard;
  consolePrintf("====posX0 1======%g=====posY0 1=====%g=====posZ0 1=====%g=====bl 1=====%d", b.posX0, b.posY0, b.posZ0,
                g_threeDScenes.walk.bl);
}

// Steps 1 and 57: the walk toward the object point, three pictures a round. With a threshold
// (57) an object within two steps is not walked to.
void walk(const TubeCall& t, bool threshold) {
  SceneBlackboard& b = g_blackboard;
  TubeWalkState& w = g_threeDScenes.walk;
  // Counted and clocked before the plan, so a walk stopped by the threshold still counts.
  countActionPhase();
  startActionClock();
  const Point3 object{b.posXb, b.posYb, b.posZb};
  const TubeWalkPlan plan = planTubeWalk(t.origin(), object, w);
  consolePrintf("====SL=====%g====ssl=====%g", static_cast<double>(plan.sl), static_cast<double>(plan.ssl));
  // Within two steps (ssl at most 0.06), or with an ssl that is not a number, the figure is only
  // drawn standing at the origin. The walk state then keeps its earlier directions, steps and bl.
  if (threshold && !(plan.ssl > 2 * kTubeStep)) {
    t.draw(kStanding, t.origin());
    printWalkEnd();
    return;
  }
  consolePrintf("====fm=====%d", plan.fm);
  // Stored in the shared walk state, which standing() and lean read in later steps.
  w.k0x = plan.k0x, w.k0y = plan.k0y, w.k0z = plan.k0z;
  w.cx = plan.cx, w.cy = plan.cy, w.cz = plan.cz;
  consolePrintf("====cx=====%g", static_cast<double>(w.cx));
  // The GL frame is set up again at 1200 x 500, after the step table's own setup.
  setUpGlFrame(1200, 500);
  // Each round draws the three pictures at the current origin and then moves it one step. With fm
  // 10 and x-only steps, the origin ends 0.3 further along x.
  for (std::int32_t round = 0; round < plan.fm; ++round) {
    t.draw(kWalkA, t.origin(), 100000000);
    t.draw(kWalkB, t.origin(), 100000000);
    t.draw(kWalkC, t.origin());
    b.posX0 += static_cast<double>(w.cx * static_cast<float>(w.k0x));
    b.posY0 += static_cast<double>(w.cy * static_cast<float>(w.k0y));
    b.posZ0 += static_cast<double>(w.cz * static_cast<float>(w.k0z));
  }
  // One less than the rounds walked, so standing() adds bl more steps beyond the moved origin;
  // with no round, bl is -1.
  w.bl = plan.fm - 1;
  pace(100000000);
  t.draw(kStanding, t.origin());
  printWalkEnd();
}

// --- the reach ---

// Steps 2 and 58: the figure reaches for the object with the right arm; 58 then holds the
// arm up at the standing point and publishes the hand point.
void reach(const TubeCall& t, bool publishHand) {
  SceneBlackboard& b = g_blackboard;
  // The standing point from the last walk state, fixed for the whole step.
  const Point3 s = t.standing();
  t.draw(kStanding, s, 180000000);
  // The working pose starts from all-zero joints at every call, so nothing of an earlier reach
  // carries over.
  PaperTubeManPose start = pictureAt({}, s);  // the working angles, all 0 at every call
  start.joint(21) = 0.5233f;
  start.joint(47) = 0.5233f;
  // The wrist of this pose becomes the object point on the blackboard, replacing the point the
  // walk aimed at.
  const Point3 target = tubeArmPoint(start, s, false);
  b.posXb = target.x, b.posYb = target.y, b.posZb = target.z;
  // The test uses the same pose and target; its angles and message go to the console.
  const ArmLengthTest test = armLengthTest(target, s, start);
  consoleWrite(test.message);
  consolePrintf("=======66 d10=======%g=======66 d11=======%g=======66 vd11=======%g=======66 vd10=======%g",
                static_cast<double>(test.d10), static_cast<double>(test.d11), static_cast<double>(test.vd11),
                static_cast<double>(test.vd10));
  // Prints acos(-1), which is pi, beside acos(vd11) recomputed in float.
  consolePrintf("=======66 acos(vd11)=======%g=======66 acos(vd11)=======%g=======nn=======", std::acos(-1.0),
                static_cast<double>(std::acos(test.vd11)));
  t.draw(kReaching, s, 100000000);
  if (publishHand) {
    // The subject origin moves to the standing point, so later steps that read origin() draw the
    // figure there.
    b.posX0 = s.x, b.posY0 = s.y, b.posZ0 = s.z;
    t.draw(kReaching, s, 800000000);
    // Repeats the right arm and right finger of kHoldingA, so the published point is the finger
    // tip the holding pictures show.
    PaperTubeManPose hold = pictureAt({}, s);
    hold.joint(21) = 0.52330023f;
    hold.joint(45) = 4.0f;
    hold.joint(47) = 4.0f;
    hold.joint(53) = 0.57f;
    hold.joint(54) = 0.5f;
    const Point3 tip = tubeArmPoint(hold, s, true);
    // The usual placement's translation (-2.5, 1, -6) is added; its scale of 2 is not applied.
    b.paperManHandX = static_cast<float>(tip.x + -2.5);
    b.paperManHandY = static_cast<float>(tip.y + 1.0);
    b.paperManHandZ = static_cast<float>(tip.z + -6.0);
  }
  // Counted after the reach, whether or not the hand point was published.
  countActionPhase();
}

// Ten rounds of the two holding pictures, the right arm up and the mouth open, turned by
// `angle` and, when `lift` is given, moved to that height (else the usual placement's); with
// `handAtOrigin` every round publishes the subject origin as the hand point.
void holdUpRounds(const TubeCall& t, float angle, std::optional<float> lift, bool handAtOrigin) {
  SceneBlackboard& b = g_blackboard;
  for (int round = 0; round < 10; ++round) {
    for (Picture picture : {Picture(kHoldingA), Picture(kHoldingB)}) {
      // The origin is read per picture, at the usual placement and scale.
      PaperTubeManPose p = pictureAt(picture, t.origin());
      p.partRadius = 1;
      p.angle = angle;
      // Without lift, the usual translateY of 1 stays; balance passes 3.
      if (lift) p.translateY = *lift;
      t.draw(p);
      pace(100000000);
    }
    if (!handAtOrigin) continue;
    // The hand point follows the subject origin after every round, narrowed to float.
    b.paperManHandX = static_cast<float>(b.posX0);
    b.paperManHandY = static_cast<float>(b.posY0);
    b.paperManHandZ = static_cast<float>(b.posZ0);
  }
}

// Steps 59 and 60: the figure holds the right arm up; 59 turns it by the spin angle the step
// found.
void holdUp(const TubeCall& t, bool turned) {
  // The spin angle is read once, so all twenty pictures share it.
  holdUpRounds(t, turned ? g_blackboard.modelSpinAngle : 0.0f, std::nullopt, /*handAtOrigin=*/false);
}

// --- the take, the salute and the stand ---

// The right-wrist point of the take, in the figure's model coordinates, with the stride as
// the unit of the arm (the steps set it to 1 first).
Point3 rightWrist(const Point3& origin, float t1, float u1, float t2, float u2, float t3, float u3) {
  // The working pose keeps only these six angles; every other joint is 0.
  PaperTubeManPose p = pictureAt({}, origin);
  p.joint(21) = t1, p.joint(22) = u1, p.joint(45) = t2, p.joint(46) = u2, p.joint(47) = t3, p.joint(48) = u3;
  // With walkStride 1, as grip and rise set it, each of the three segments is 0.3 long; the
  // presets' stride of 20 would make each 6.
  const double l = 0.3 * g_blackboard.walkStride;
  // The sum starts at origin itself, without the usual placement's translation.
  Point3 w = origin;
  for (TubeSegment s : {TubeSegment::Trunk, TubeSegment::RightUpperArm, TubeSegment::RightForearm})
    w = w + segmentVector(p, s, l);
  return w;
}

void publishHand(const Point3& p, const char* label) {
  SceneBlackboard& b = g_blackboard;
  b.paperManHandX = static_cast<float>(p.x);
  b.paperManHandY = static_cast<float>(p.y);
  b.paperManHandZ = static_cast<float>(p.z);
  printHandPoint(label);
}

void lean(const TubeCall& t) {
  // The picture is drawn only when takeStepSync() returns true. The walk state is printed in every
  // case.
  if (takeStepSync()) t.draw(kLean, t.standing(), 100000000);
  const SceneBlackboard& b = g_blackboard;
  const TubeWalkState& w = g_threeDScenes.walk;
  consolePrintf("====k0x 3======%d=====k0y 3=====%d=====k0z 3=====%d", w.k0x, w.k0y, w.k0z);
  consolePrintf("====cx 3======%g=====cy 3=====%g=====cz 3=====%g", static_cast<double>(w.cx),
                static_cast<double>(w.cy), static_cast<double>(w.cz));
  consolePrintf("====posX0 3======%g=====posY0 3=====%g=====posZ0 3=====%g=====bl 3=====%d", b.posX0, b.posY0,
                b.posZ0, w.bl);
}

void grip(const TubeCall& t) {
  const Point3 s = t.standing();
  if (takeStepSync()) t.draw(kGrip, s, 1000000000);
  // Set before rightWrist so the arm is measured at unit stride.
  g_blackboard.walkStride = 1;
  // The trunk is tilted 1 and the right forearm 0.2000047; every other angle is 0.
  publishHand(rightWrist(s, 1, 0, 0, 0, 0.2000047f, 0), "=====pX0 3=====");
  countActionPhase();
}

void lift(const TubeCall& t) {
  // The flag is tested here but not lowered by this test.
  if (g_blackboard.stepSync == 1) {
    t.draw(kLift, t.standing(), 1000000000);
    resetObjectSyncAndTurn(/*keepFloat=*/true);
  }
  countActionPhase();
}

void rise(const TubeCall& t) {
  const Point3 s = t.standing();
  if (g_blackboard.stepSync == 1) {
    t.draw(kRise1, s, 1000000000);
    t.draw(kRise2, s, 1000000000);
    resetObjectSyncAndTurn(/*keepFloat=*/true);
    g_blackboard.walkStride = 1;
    // The raised arm's wrist from a waist 0.2 further along x: upper arm turned 0.20000046,
    // forearm turned 1, all tilts 0.
    publishHand(rightWrist({s.x + 0.2, s.y, s.z}, 0, 0, 0, 0.20000046f, 0, 1), "=====pX0 xx=====");
  }
  countActionPhase();
}

void carry(const TubeCall& t) {
  if (g_blackboard.stepSync != 1) return;
  // Step 7 has no setUp in the table, so the frame is set up here, after the flag test, at the
  // default size.
  setUpGlFrame();
  resetObjectSyncAndTurn(/*keepFloat=*/true);
  const Point3 s = t.standing();
  // The figure steps along x: the rise picture at +0.2, then the carry step at +0.4.
  t.draw(kRise2, {s.x + 0.2, s.y, s.z}, 1000000000);
  t.draw(kCarryStep, {s.x + 0.4, s.y, s.z}, 1000000000);
}

void rest(const TubeCall& t) {
  t.draw(kRest, t.origin(), 1000000000);
  // Lowered after drawing; step 26's form C lowers it again in playTubeStep.
  g_blackboard.stepSync = 0;
}

void salute(const TubeCall& t) {
  pace(1000000000);
  for (const SaluteFrame& f : kSaluteFrames) {
    // Each frame starts from kRest and replaces five tilts, so the rest pose's other small values
    // stay.
    PaperTubeManPose p = pictureAt(kRest, t.origin());
    p.joint(41) = f.j41, p.joint(43) = f.j43, p.joint(49) = f.j49, p.joint(51) = f.j51, p.joint(53) = f.j53;
    t.draw(p);
    pace(1000000000);
  }
  g_blackboard.stepSync = 0;
}

// Step 65: on one leg, two units higher, mouth open, the right hand's fingers moving; the
// subject origin published as the hand point, where the disc spins.
void balance(const TubeCall& t) { holdUpRounds(t, 0, 3, /*handAtOrigin=*/true); }

// --- the somersault, the singing and the dance ---

void somersault(const TubeCall& t) {
  // Step 32 has form A and no setup. The somersault runs only when takeStepSync() returns true,
  // and then sets up its own frame.
  if (!takeStepSync()) return;
  setUpGlFrame();
  pace(1000000000);
  for (const SomersaultFrame& f : kSomersaultFrames) {
    // Every joint starts at 0, so the turns stay 0 and only the fingers and the twelve tilts are
    // set.
    PaperTubeManPose p = pictureAt({}, t.origin());
    p.joint(49) = 1, p.joint(53) = 1;
    for (int j = 0; j < 12; ++j) p.joint(kSomersaultJoints[j]) = f.tilts[j];
    t.draw(p);
    pace(f.pause);
  }
}

// Steps 38 and 40: five pictures of the rest pose, one unit nearer; the singing opens the mouth.
void singing(const TubeCall& t, bool openMouth) {
  for (const SingingFrame& f : kSingingFrames) {
    PaperTubeManPose p = pictureAt(kRest, t.origin());
    // With openMouth false every picture keeps the mouth closed; only the translation changes.
    p.partRadius = openMouth ? f.partRadius : 0;
    // -2 instead of the usual -2.5.
    p.translateX = -2;
    p.translateZ = f.translateZ;
    t.draw(p);
    pace(1000000000);
  }
}

void dance(const TubeCall& t) {
  pace(1000000000);
  // The origin is read once, so every offset is taken from the same point even if the blackboard
  // changes during the dance.
  const Point3 o = t.origin();
  for (const DanceFrame& f : kDanceFrames) {
    PaperTubeManPose p = pictureAt({}, {o.x + f.offsetX, o.y + f.offsetY, o.z});
    p.joint(49) = 1, p.joint(53) = 1;
    for (int j = 0; j < 13; ++j) p.joint(kDanceJoints[j]) = f.joints[j];
    p.angle = f.angle;
    p.rotateFlag = f.rotateFlag;
    p.axisX = f.axisX;
    p.angleStep = f.angleStep;
    t.draw(p);
    pace(f.pause);
  }
}

// --- the postures ---

// A posture picture: scale 3, mouth open, every joint 0 but the right foot's first tube turned
// by 1, then the picture's joints.
PaperTubeManPose posture(Picture picture, const Point3& base, float angle, float tx, float ty, float tz) {
  PaperTubeManPose p = pictureAt({}, base);
  // Position 38 is the turn of the right foot's first plate. A picture that lists 38 overrides it.
  p.joint(38) = 1;
  for (const JointValue& j : picture) p.joint(j.joint) = j.value;
  // Scale 3 instead of the usual 2.
  p.scaleX = p.scaleY = p.scaleZ = 3;
  p.partRadius = 1;
  p.angle = angle;
  // The translation is replaced whole. rotateFlag 1 and the axis (0, 1, 0) remain from the usual
  // placement.
  p.translateX = tx, p.translateY = ty, p.translateZ = tz;
  return p;
}

// Truncates toward zero: a spin angle of 1.9 gives 1 and -0.5 gives 0. The callers use it as the
// mouth's opening.
std::int32_t spinWholePart() { return static_cast<std::int32_t>(g_blackboard.modelSpinAngle); }

// 27 is the left shin's tilt, 35 the right shin's and 47 the right forearm's.
constexpr JointValue kLook[] = {{27, 1.0f}, {47, 1.0f}};
constexpr JointValue kForearmUp[] = {{47, 1.0f}};
constexpr JointValue kForearmHigh[] = {{27, 1.0f}, {47, 1.5f}};
constexpr JointValue kLeftShinBent[] = {{27, -0.5f}, {47, 1.5f}};
constexpr JointValue kRightShinBent[] = {{35, 0.5f}, {47, 1.5f}};
// kProne also tilts the trunk and lower trunk by 1.4 and turns the left thigh by -3.57.
constexpr JointValue kProne[] = {{21, 1.4f}, {23, 1.4f}, {25, 0.032f}, {26, -3.57f}, {33, -0.032f}, {47, 0.03f}};

// One drawing and its wait (steps 45, 50, 51, 56).
struct SingleDrawing {
  Picture picture;
  float angle;
  float tx, ty, tz;
  std::uint64_t wait;
};
void single(const TubeCall& t, const SingleDrawing& d) {
  t.draw(posture(d.picture, t.origin(), d.angle, d.tx, d.ty, d.tz));
  pace(d.wait);
}

// A turning pose of a cycle: its joints and the waits after it.
struct TurnPose {
  Picture picture;
  // The number of pace(wait) calls after the pose; kLeftShinBent waits twice.
  int waits;
};
// Steps 46, 49 and 66-68: cycles of poses at the spin angle, the angle turned on after each.
void turning(const TubeCall& t, std::span<const TurnPose> poses, int cycles, float tx, float ty, float tz,
             float scale, bool atZero, bool postureBase, std::uint64_t wait, float increment) {
  SceneBlackboard& b = g_blackboard;
  // The spin angle is read per pose, so each cycle draws at the angle the previous cycle left.
  for (int cycle = 0; cycle < cycles; ++cycle) {
    for (const TurnPose& pose : poses) {
      // With atZero the waist is at (0, 0, 0) whatever the subject origin; otherwise the origin is
      // read for each pose.
      const Point3 base = atZero ? Point3{0, 0, 0} : t.origin();
      // postureBase uses posture's defaults (scale 3, right foot plate turned 1, mouth open).
      // Otherwise it uses the usual placement with only the picture's joints.
      PaperTubeManPose p = postureBase ? posture(pose.picture, base, b.modelSpinAngle, tx, ty, tz)
                                       : pictureAt(pose.picture, base);
      p.angle = b.modelSpinAngle;
      // These replace whatever posture set, so the call's translation and scale always win.
      p.translateX = tx, p.translateY = ty, p.translateZ = tz;
      p.scaleX = p.scaleY = p.scaleZ = scale;
      // Plain pictures get the mouth opened here; posture pictures already have it.
      if (!postureBase) p.partRadius = 1;
      t.draw(p);
      for (int w = 0; w < pose.waits; ++w) pace(wait);
    }
    // The angle grows once per cycle and stays on the blackboard. Step 46 adds 60 × 31.8 = 1908
    // degrees; step 66 adds 10 × 16 = 160.
    b.modelSpinAngle += increment;
  }
}

constexpr TurnPose kTurnOnTheSpot[] = {{kLook, 1}, {kForearmHigh, 1}};
constexpr TurnPose kTurnWhileStepping[] = {{kForearmUp, 1}, {kLeftShinBent, 2}, {kRightShinBent, 1}};
// Steps 66 to 68 all run this same cycle.
constexpr TurnPose kTurnWithTheDisc[] = {{kHoldingA, 2}};  // the first holding picture

// Step 81: both arms rise to the sides, one frame per slow-motion frame, then the final pose.
void spreadArms(const TubeCall& t) {
  const SceneBlackboard& b = g_blackboard;
  // arms reads the subject origin at the moment it runs and turns the figure 3 degrees, taking the
  // mouth from the spin angle. left sets both left arm tilts and right sets both right arm tilts.
  auto arms = [&](float left, float right) {
    PaperTubeManPose p = posture({}, {b.posX0, b.posY0, b.posZ0}, 3, -2, 1, -10);
    p.partRadius = spinWholePart();
    p.joint(41) = p.joint(43) = left;
    p.joint(45) = p.joint(47) = right;
    return p;
  };
  // Frame i moves the arms by 0.01 each, so frame 100 has left 1.0 and right -1.0.
  // zeroSubjectOrigin runs before arms reads the origin.
  for (int i = 0; i < g_lexicon.slowFrameCount; ++i) {
    zeroSubjectOrigin();
    t.draw(arms(static_cast<float>(0.01 * i), static_cast<float>(-0.01 * i)));
    pace(10000000);
  }
  const float working = 0.0f;  // a working angle of the call, still 0
  PaperTubeManPose last = arms(1.5f, -1.5f);
  // working is 0, so this writes -1.5, the value arms already gave joint 45.
  last.joint(45) = working - 1.5f;
  t.draw(last);
  pace(2080000000);
}

// Steps 85 and 86: the mouth opens over 200 frames at the spin angle.
void openMouth(const TubeCall& t) {
  for (int i = 0; i <= 200; ++i) {
    PaperTubeManPose p = posture({}, t.origin(), g_blackboard.modelSpinAngle, 2.5f, 1, -10);
    // The opening grows with the frame: i 50 gives 0.6, truncated to 0; i 150 gives 1.6, truncated
    // to 1. The last frame sets 2.
    p.partRadius = i < 200 ? static_cast<std::int32_t>(0.1 + 0.01 * i) : 2;
    t.draw(p);
    // Short waits between frames, then a long hold on the last.
    pace(i < 200 ? 1000000 : 2000000000);
  }
}

// The squat picture of frame i (100: the final one): the thighs swung up, the figure lower.
PaperTubeManPose squatPicture(int i) {
  const bool last = i >= 100;
  // The waist sinks 0.00414 per frame, to -0.414 at frame 100. The 3-degree turn has no effect
  // because axisY is cleared below, leaving a zero axis.
  PaperTubeManPose p = posture({}, {0, last ? -0.414 : -0.00414 * i, 0}, 3, -2, 1, -10);
  p.axisY = 0;
  p.partRadius = spinWholePart();
  // The thighs tilt in opposite senses by 0.0314 per frame, reaching -3.14 and 3.14.
  p.joint(25) = last ? -3.14f : static_cast<float>(-0.0314 * i);
  p.joint(33) = last ? 3.14f : static_cast<float>(0.0314 * i);
  return p;
}

void squatDown(const TubeCall& t) {
  // 101 frames; the last waits longer.
  for (int i = 0; i <= 100; ++i) {
    // Called before each picture; squatPicture itself does not read the origin.
    zeroSubjectOrigin();
    t.draw(squatPicture(i));
    pace(i < 100 ? 10000000 : 800000000);
  }
}

void squatHeld(const TubeCall& t) {
  zeroSubjectOrigin();
  t.draw(squatPicture(100));
  pace(80000000);
}

void lieDown(const TubeCall& t) {
  for (int i = 0; i < 90; ++i) {
    zeroSubjectOrigin();
    // The figure sinks: translateY falls from 1 by 0.005 per frame, to 0.555 at frame 89. The zero
    // axis keeps the spin angle from turning it.
    PaperTubeManPose p = posture({}, {0, 0, 0}, g_blackboard.modelSpinAngle, -2, static_cast<float>(1 - 0.005 * i), -10);
    p.axisY = 0;
    // Trunk and lower trunk tilt 0.0175 per frame, to 1.5575 on the last frame; the thighs spread
    // by 0.0004 each way.
    p.joint(21) = p.joint(23) = static_cast<float>(0.0175 * i);
    p.joint(25) = static_cast<float>(0.0004 * i);
    p.joint(33) = static_cast<float>(-0.0004 * i);
    t.draw(p);
    pace(10000000);
  }
}

void prone(const TubeCall& t) {
  for (int k = 0; k < 6; ++k) {
    // Six identical pictures; only the waits between them differ from a single drawing.
    PaperTubeManPose p = posture(kProne, {0, 0, 0}, g_blackboard.modelSpinAngle, -2, 0.52f, -10);
    p.axisY = 0;
    t.draw(p);
    pace(100000000);
  }
}

// --- the hand-over answers ---

void storePlaneWalk(const PlaneWalk& w) {
  SceneBlackboard& b = g_blackboard;
  b.walkSlope = w.slope;
  b.walkDirX = w.dirX, b.walkDirY = w.dirY;
  b.walkStepTotal = w.stepTotal;
  b.walkStepsDone = w.stepsDone;
}

// Step 10: the carry walk of a 2-D figure from the walker to the second target.
void carryWalk() {
  SceneBlackboard& b = g_blackboard;
  // Nothing happens unless the step flag is up.
  if (b.stepSync != 1) return;
  // Published with the current stride before the reset.
  publishCarryWalk(b.walkStride);
  resetObjectSyncAndTurn();
  // From the walker to the second target, with the common step length.
  storePlaneWalk(planeWalk(b.walkerX, b.walkerY, b.object2X, b.object2Y, b.stepLength));
  // The subject's x comes from arrivalX; its y is the second target's.
  b.subjectX = arrivalX(b.walkerX, b.walkStride);
  b.subjectY = b.object2Y;
  // The standing hands go four strides to the -x side of the second target, and are also set as
  // the hand-over points.
  placeStandingHands(b.object2X - 4 * b.walkStride, b.object2Y, /*alsoHandOverPoints=*/true);
}

// The handshakes: the step flag, or the flag guard of a give step (passGuard, the guards the
// 2-D givers use), the reset of the hand-over value and what a step does besides.
enum class Condition : std::uint8_t {
  Always,  // the step flag is lowered whatever it is
  Sync,    // the step flag is up; it is lowered
  Guard,   // the row's flag guard holds; it lowers its flags and resets the hand-over value
};
// Value resets the hand-over value and keeps its float part (keepFloat true); ValueAndFloat resets
// both.
enum class SyncReset : std::uint8_t { None, Value, ValueAndFloat };
enum class Extra : std::uint8_t { None, CarryWalk, HandPoints, PlaneWalkFirst };

struct Handshake {
  std::int32_t code;
  Condition condition;
  // Read only when the row's condition is Guard.
  FlagGuard guard;  // of a Guard row
  SyncReset reset;
  Extra extra;
};

// These codes are answered by handshake alone. None of them is also in kTubeSteps, so playTubeStep
// runs no body for them.
constexpr Handshake kHandshakes[] = {
    {8, Condition::Sync, FlagGuard::A, SyncReset::None, Extra::None},
    {9, Condition::Sync, FlagGuard::A, SyncReset::Value, Extra::CarryWalk},
    {11, Condition::Guard, FlagGuard::A, SyncReset::Value, Extra::None},
    {12, Condition::Guard, FlagGuard::B, SyncReset::Value, Extra::None},
    {13, Condition::Guard, FlagGuard::C, SyncReset::ValueAndFloat, Extra::HandPoints},
    {14, Condition::Guard, FlagGuard::A, SyncReset::Value, Extra::None},
    {19, Condition::Sync, FlagGuard::A, SyncReset::None, Extra::None},
    {20, Condition::Sync, FlagGuard::A, SyncReset::None, Extra::None},
    {30, Condition::Always, FlagGuard::A, SyncReset::None, Extra::None},
    {31, Condition::Sync, FlagGuard::A, SyncReset::None, Extra::None},
    {37, Condition::Sync, FlagGuard::A, SyncReset::None, Extra::None},
    {61, Condition::Guard, FlagGuard::A, SyncReset::Value, Extra::None},
    {62, Condition::Guard, FlagGuard::B, SyncReset::Value, Extra::None},
    {63, Condition::Guard, FlagGuard::C, SyncReset::Value, Extra::HandPoints},
    {64, Condition::Guard, FlagGuard::A, SyncReset::Value, Extra::PlaneWalkFirst},
};

void handshake(const Handshake& h) {
  SceneBlackboard& b = g_blackboard;
  // Row 64 stores the plane walk from subject to object and sets stride 20 before the guard is
  // tested, so both are written even when the guard fails.
  if (h.extra == Extra::PlaneWalkFirst) {
    storePlaneWalk(planeWalk(b.subjectX, b.subjectY, b.objectX, b.objectY, b.stepLength));
    b.walkStride = 20;
  }
  if (h.condition == Condition::Guard) {
    // A failed guard ends the handshake with no reset and no extra.
    if (!passGuard(h.guard)) return;
  } else {
    // Sync rows act only with the flag up; Always rows pass whatever it is.
    if (h.condition == Condition::Sync && b.stepSync != 1) return;
    // Row 9 publishes the carry walk before the flag is lowered.
    if (h.extra == Extra::CarryWalk) publishCarryWalk(b.walkStride);
    b.stepSync = 0;
  }
  if (h.reset != SyncReset::None) resetObjectSync(/*keepFloat=*/h.reset != SyncReset::ValueAndFloat);
  // Rows 13 and 63 place the standing hands at the second target.
  if (h.extra == Extra::HandPoints) placeStandingHands(b.object2X, b.object2Y);
}

// --- the code table ---

// How a step meets the step flag: B lowers it when up (with the partner flags of the row) and
// acts whatever it was; A leaves it to the step, which acts only on the object's turn; C
// lowers it after acting; a step without a form does not look at it.
enum class Form : std::uint8_t { None, A, B, C };
// Bits of TubeStep::partners, combined with |.
enum PartnerFlag : std::uint8_t { kGlPartner = 1, kDiscPartner = 2 };

struct TubeStep {
  std::int32_t code;
  Form form;
  bool setUp;           // setUpGlFrame (1200 x 700) after the flag test
  bool countsAlways;    // counts the action also with the budget spent (and 7 stamps the clock)
  std::uint8_t partners;  // partner flags lowered with the step flag
  void (*body)(const TubeCall&);
};

// The body of steps whose whole work is the flag handling and setup in playTubeStep.
void nothing(const TubeCall&) {}

constexpr TubeStep kTubeSteps[] = {
    {0, Form::None, false, false, 0, nothing},
    {1, Form::B, true, false, 0, [](const TubeCall& t) { walk(t, false); }},
    {2, Form::B, true, false, 0, [](const TubeCall& t) { reach(t, false); }},
    {3, Form::A, true, true, 0, lean},
    {4, Form::A, true, false, 0, grip},
    {5, Form::A, true, false, 0, lift},
    {6, Form::A, true, false, 0, rise},
    {7, Form::A, false, true, 0, carry},
    {10, Form::None, false, false, 0, [](const TubeCall&) { carryWalk(); }},
    {26, Form::C, true, false, 0, rest},
    {27, Form::C, true, false, 0, salute},
    {32, Form::A, false, false, 0, somersault},
    {33, Form::None, false, false, 0, nothing},
    {34, Form::B, true, false, 0, nothing},
    {35, Form::B, true, false, 0, dance},
    {36, Form::B, true, false, 0, nothing},
    {38, Form::B, true, false, 0, [](const TubeCall& t) { singing(t, true); }},
    {39, Form::B, true, false, 0, nothing},
    {40, Form::B, true, false, 0, [](const TubeCall& t) { singing(t, false); }},
    {45, Form::B, true, false, 0, [](const TubeCall& t) { single(t, {kLook, 0, -2.5f, 3, -6, 9000000}); }},
    {46, Form::B, true, false, 0,
     [](const TubeCall& t) { turning(t, kTurnOnTheSpot, 60, -2.5f, 3, -6, 3, false, true, 90000000, 31.8f); }},
    {47, Form::B, true, false, 0, nothing},
    {48, Form::B, true, false, 0, nothing},
    {49, Form::B, true, false, 0,
     [](const TubeCall& t) { turning(t, kTurnWhileStepping, 100, 0, 2, -13, 3, false, true, 90000000, 16.8f); }},
    {50, Form::B, true, false, 0, [](const TubeCall& t) { single(t, {kLook, 1, 2.5f, 1, -6, 800000000}); }},
    {51, Form::B, true, false, 0, [](const TubeCall& t) { single(t, {kLook, 0, 2.5f, 1, -6, 800000000}); }},
    {54, Form::B, true, false, 0, nothing},
    {55, Form::B, true, false, 0, nothing},
    {56, Form::B, true, false, 0, [](const TubeCall& t) { single(t, {kForearmUp, 30, 0, 2, -10, 90000000}); }},
    {57, Form::B, true, false, 0, [](const TubeCall& t) { walk(t, true); }},
    {58, Form::B, true, false, 0, [](const TubeCall& t) { reach(t, true); }},
    {59, Form::B, true, false, 0, [](const TubeCall& t) { holdUp(t, true); }},
    {60, Form::B, true, false, 0, [](const TubeCall& t) { holdUp(t, false); }},
    {65, Form::B, true, false, 0, balance},
    {66, Form::B, true, false, 0,
     [](const TubeCall& t) { turning(t, kTurnWithTheDisc, 10, -2.5f, 1, -6, 2, true, false, 100000000, 16); }},
    {67, Form::B, true, false, 0,
     [](const TubeCall& t) { turning(t, kTurnWithTheDisc, 10, -2.5f, 1, -6, 2, true, false, 100000000, 16); }},
    {68, Form::B, true, false, 0,
     [](const TubeCall& t) { turning(t, kTurnWithTheDisc, 10, -2.5f, 1, -6, 2, true, false, 100000000, 16); }},
    {80, Form::B, true, false, 0, nothing},
    {81, Form::B, true, false, 0, spreadArms},
    {82, Form::B, true, false, 0, nothing},
    {83, Form::B, true, false, 0, nothing},
    {84, Form::B, true, false, kGlPartner, nothing},
    {85, Form::B, true, false, kGlPartner, openMouth},
    {86, Form::B, true, false, kGlPartner, openMouth},
    {87, Form::B, true, false, kGlPartner, nothing},
    {88, Form::B, true, false, 0, nothing},
    {89, Form::B, true, false, 0, squatDown},
    {90, Form::B, true, false, 0, squatHeld},
    {91, Form::B, true, false, 0, nothing},
    {92, Form::B, true, false, kGlPartner | kDiscPartner, nothing},
    {93, Form::B, true, false, kGlPartner | kDiscPartner, lieDown},
    {94, Form::B, true, false, kGlPartner | kDiscPartner, prone},
    {95, Form::B, true, false, kGlPartner | kDiscPartner, nothing},
};

// Linear search; the first row with the code is returned.
const TubeStep* findStep(std::int32_t code) {
  for (const TubeStep& s : kTubeSteps)
    if (s.code == code) return &s;
  return nullptr;
}

const Handshake* findHandshake(std::int32_t code) {
  for (const Handshake& h : kHandshakes)
    if (h.code == code) return &h;
  return nullptr;
}

void playTubeStep(SceneCall& call) {
  // The budget is taken first, once per call. When it is spent the step does nothing more, except
  // that countsAlways rows still count.
  const bool acting = call.takeBudget();
  const Handshake* h = findHandshake(call.code());
  const TubeStep* step = findStep(call.code());
  // Only rows 3 and 7 have countsAlways; 7 also stamps the action clock.
  if (step != nullptr && step->countsAlways) {
    countActionPhase();
    if (step->code == 7) stampActionClock();
  }
  if (!acting) return;
  // Handshake codes end here. step is null for them, so it is not read below.
  if (h != nullptr) {
    handshake(*h);
    return;
  }
  SceneBlackboard& b = g_blackboard;
  // Form B lowers its flags when the step flag is up, then acts either way. Form A leaves the flag
  // to the body.
  if (step->form == Form::B && b.stepSync == 1) {
    b.stepSync = 0;
    if (step->partners & kGlPartner) b.glPartnerDone = 0;
    if (step->partners & kDiscPartner) b.discPartnerDone = 0;
  }
  // Runs after the flag test, at setUpGlFrame's default size.
  if (step->setUp) setUpGlFrame();
  // The TubeCall lives only for this body call.
  step->body(TubeCall{call});
  // Form C lowers the flag after the body has acted.
  if (step->form == Form::C) b.stepSync = 0;
}

// handles accepts a code from either table and act plays it. The budget is left to the scene,
// which playTubeStep takes through takeBudget.
const SceneCases kTubeCases = {
    .handles = [](std::int32_t code) { return findStep(code) != nullptr || findHandshake(code) != nullptr; },
    .act = playTubeStep,
    .budgetRule = BudgetRule::SceneManaged,
    .earlyPresets = {},
    .presets =
        [](SceneCall&) {
          // Each step starts from stepLength 20 and an equal walkStride. grip and rise later set
          // the stride to 1, and row 64 sets it back to 20.
          printOriginTrace(OriginTrace::Subject);
          g_blackboard.stepLength = 20;
          g_blackboard.walkStride = g_blackboard.stepLength;
        },
    .stillPicture = [](SceneCall&) {},
};

}  // namespace

// Runs one step of the scene with the cases above.
void scenePaperTubeMan00100000() { runSceneStep(SceneId::scenePaperTubeMan00100000, kTubeCases); }

}  // namespace kesu
