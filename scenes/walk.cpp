/*
 * Works out one walk toward a target and plays it. walkToTarget forms an aim vector, derives a
 * slope, a distance and a step count, and writes them into one of three blackboard sets. It then
 * drives walkCourse, whose passes place the mover at walkPoint positions. The chosen set is stored
 * before any pace is drawn, and the back leg records walkStepsDone for arrivalX to read later.
 * walkingPose supplies the figure's pose for a pass.
 */
#include "scenes/walk.h"

#include <cmath>

#include "platform/timing.h"
#include "scenes/blackboard.h"
#include "scenes/scene_numeric.h"

namespace kesu {
namespace {

// The sign of to - from: from 100 to 40 gives -1, and equal values give 0.
int direction(int from, int to) { return to < from ? -1 : (to > from ? 1 : 0); }

// Where each set of walks keeps its slope, direction and step total.
struct WalkFields {
  float SceneBlackboard::*slope;
  std::int32_t SceneBlackboard::*dirX;
  std::int32_t SceneBlackboard::*dirY;
  std::int32_t SceneBlackboard::*stepTotal;
};
// Indexed by static_cast<int>(WalkSet), so the rows must stay in the enumerator order Figure,
// CarriedThing, Receiver.
constexpr WalkFields kWalkFields[] = {
    {&SceneBlackboard::walkSlope, &SceneBlackboard::walkDirX, &SceneBlackboard::walkDirY,
     &SceneBlackboard::walkStepTotal},
    // Carried things share the figures' step total.
    {&SceneBlackboard::carrySlope, &SceneBlackboard::carryDirX, &SceneBlackboard::carryDirY,
     &SceneBlackboard::walkStepTotal},
    {&SceneBlackboard::receiverWalkSlope, &SceneBlackboard::receiverWalkDirX, &SceneBlackboard::receiverWalkDirY,
     &SceneBlackboard::receiverWalkStepTotal},
};

// Writes all four fields of the set's row. For CarriedThing this also overwrites the figures'
// walkStepTotal.
void store(WalkSet set, const WalkResult& r) {
  const WalkFields& f = kWalkFields[static_cast<int>(set)];
  g_blackboard.*f.slope = r.slope;
  g_blackboard.*f.dirX = r.dirX;
  g_blackboard.*f.dirY = r.dirY;
  g_blackboard.*f.stepTotal = r.stepTotal;
}

}  // namespace

WalkResult walkToTarget(const WalkRequest& q, const WalkMover& mover) {
  const std::int64_t s = g_blackboard.stepLength;
  const WalkPoint origin = q.aimOrigin.value_or(WalkPoint{q.startX, q.startY});
  const std::int64_t sx = origin.x, sy = origin.y, tx = q.targetX, ty = q.targetY;
  std::int64_t dx = 0, dy = 0;
  switch (q.aim) {
    // With s 10, origin (100, 200) and target (300, 250), Standard gives dx 200 + 40 = 240 and dy
    // 50 - 10 = 40.
    case WalkAim::Standard: dx = tx - sx + 4 * s; dy = ty - sy - s; break;
    case WalkAim::Short: dx = tx - sx + 2 * s; dy = ty - sy - s; break;
    case WalkAim::Long: dx = tx - sx + 8 * s; dy = ty - sy; break;
    case WalkAim::Exact: dx = tx - sx; dy = ty - sy; break;
    case WalkAim::Back: dx = sx + 1200 - tx - 2 * s; dy = sy + 800 - ty + s; break;
  }
  const float fdx = static_cast<float>(dx), fdy = static_cast<float>(dy);
  const WalkFields& fields = kWalkFields[static_cast<int>(q.set)];

  WalkResult r;
  r.stride = q.stride.value_or(g_blackboard.walkStride);
  r.dirX = direction(origin.x, q.targetX);
  r.dirY = direction(origin.y, q.targetY);
  // Reads the set's previous directions here, before store overwrites them.
  if (q.keepDirectionAtZero) {
    if (origin.x == 0 && q.targetX == 0) r.dirX = g_blackboard.*fields.dirX;
    if (origin.y == 0 && q.targetY == 0) r.dirY = g_blackboard.*fields.dirY;
  }
  // Slope, distance, step unit and their quotient are single-precision values: in double
  // precision a few directions (dx 911, dy 23 among them) lose one step of the total, which
  // the carry walks take as their end.
  // A vertical aim (no finite slope), a zero distance or a zero step takes the no-walk path
  // before anything is divided by them.
  const float slope = dx == 0 ? 0.0f : std::fabs(fdy / fdx);
  const float dist = std::sqrt(fdx * fdx + fdy * fdy);
  // With s 10 and slope 40/240 ≈ 0.167, unit = 10 * sqrt(1.167) ≈ 10.80.
  const float unit = static_cast<float>(s) * std::sqrt(1.0f + slope);
  const bool vertical = dx == 0 && dy != 0 && s != 0;
  // With verticalAimOnePace set, a vertical aim skips this path even though dx is 0. Every other
  // zero case stops here, before anything divides by them.
  if (!(vertical && q.verticalAimOnePace) &&
      (dx == 0 || s == 0 || dist == 0.0f || !std::isfinite(slope) || unit == 0.0f)) {
    // The no-walk result keeps slope and stepTotal at 0 but stores the computed directions.
    store(q.set, r);
    if (q.recordPacesDone && !q.keepPacesDoneOnNoWalk) g_blackboard.walkStepsDone = 0;
    return r;
  }
  r.walked = true;
  r.slope = slope;  // 0 for a vertical aim
  // For the example, dist ≈ 243.3 and unit ≈ 10.80, so toInt receives about 22.5. A vertical
  // one-pace walk gets n 0, and walkCourse(0, 0) then makes one undrawn back pass.
  r.stepTotal = vertical ? 0 : toInt(static_cast<double>(dist / unit));
  store(q.set, r);

  // The legs: out over n/4 ... n/2 - 1, back over n/2 ... n/4.
  const std::int32_t n = r.stepTotal;
  // With n 22 the out leg runs i 5..10 (6 passes) and the back leg runs 11 down to 5 (7 passes),
  // giving 13 paces. The count passed to walkPoint is the running pass number, not i.
  r.paces = walkCourse(n / 4, n / 2, [&](int i, int count, int leg) {
    if (!vertical) {
      const WalkPoint p = walkPoint(q, r, count);
      mover(p.x, p.y, i, leg);
      // The wait falls between the two mover calls, so the drawn mover stays visible for that long
      // before the second call erases it.
      if (q.wait > 0) pace(q.wait);
      mover(p.x, p.y, i, leg);
    }
    // Only back-leg passes write this value, so the last pass leaves it equal to the total pace
    // count.
    if (leg == 2 && q.recordPacesDone) g_blackboard.walkStepsDone = count;
  });
  return r;
}

WalkPoint walkPoint(const WalkRequest& q, const WalkResult& r, int c) {
  const std::int64_t sense = q.sense == WalkSense::Toward ? 1 : -1;
  // x is computed in 64-bit integers, while the y offset goes through single-precision floats.
  // With stride 3, c 13 and dirX 1, along is 78 and x is startX + 78.
  const std::int64_t along = 2 * static_cast<std::int64_t>(r.stride) * c;
  const int x = toInt(static_cast<double>(q.startX + sense * along * r.dirX));
  const float yOffset = static_cast<float>(along) * r.slope * static_cast<float>(r.dirY);
  const int y = toInt(static_cast<double>(static_cast<float>(q.startY) + static_cast<float>(sense) * yOffset));
  return {x, y};
}

std::int32_t arrivalX(std::int32_t startX, std::int32_t stride) {
  return toInt(static_cast<double>(startX + 2 * static_cast<std::int64_t>(stride) * g_blackboard.walkStepsDone *
                                                g_blackboard.walkDirX));
}

// The loop index is 64-bit so that last - 1 and the downward test against first cannot overflow at
// the int limits. count is 1 on the first pass.
int walkCourse(int first, int last, const CoursePass& pass, bool outOnly) {
  int count = 0;
  for (std::int64_t i = first; i <= static_cast<std::int64_t>(last) - 1; ++i) pass(static_cast<int>(i), ++count, 1);
  if (outOnly) return count;
  for (std::int64_t i = last; i >= first; --i) pass(static_cast<int>(i), ++count, 2);
  return count;
}

StickPose walkingPose(int x, int y, int i, int leg) {
  StickPose p;  // the standing values: trunk 1.57, head 1.13, face 0.75, eye 1, mouth 1
  p.widthScale = 0.5f;
  p.hipX = x;
  p.hipY = y;
  // At i 5 every swinging angle is 0.5.
  const float swing = static_cast<float>(0.1 * i);
  p.rightUpperArmAngle = swing;
  p.leftUpperArmAngle = swing;
  p.rightForearmAngle = leg == 1 ? swing : 1.57f;
  p.leftForearmAngle = 1.57f;
  p.rightHandAngle1 = 1.57f;
  p.rightHandAngle2 = 0.78f;
  p.leftHandAngle1 = 1.57f;
  p.leftHandAngle2 = 0.78f;
  p.rightThighAngle = swing;
  p.leftThighAngle = swing;
  p.rightShinAngle = 1.57f;
  p.leftShinAngle = 1.57f;
  p.rightFootAngle1 = 1.57f;
  p.rightFootAngle2 = 0.78f;
  p.leftFootAngle1 = 1.57f;
  p.leftFootAngle2 = 0.78f;
  return p;
}

}  // namespace kesu
