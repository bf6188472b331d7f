#include "scenes/walk.h"

#include <cmath>

#include "platform/timing.h"
#include "scenes/blackboard.h"
#include "scenes/scene_numeric.h"

namespace kesu {
namespace {

int direction(int from, int to) { return to < from ? -1 : (to > from ? 1 : 0); }

// Where each set of walks keeps its slope, direction and step total.
struct WalkFields {
  float SceneBlackboard::*slope;
  std::int32_t SceneBlackboard::*dirX;
  std::int32_t SceneBlackboard::*dirY;
  std::int32_t SceneBlackboard::*stepTotal;
};
constexpr WalkFields kWalkFields[] = {
    {&SceneBlackboard::walkSlope, &SceneBlackboard::walkDirX, &SceneBlackboard::walkDirY,
     &SceneBlackboard::walkStepTotal},
    // Carried things share the figures' step total.
    {&SceneBlackboard::carrySlope, &SceneBlackboard::carryDirX, &SceneBlackboard::carryDirY,
     &SceneBlackboard::walkStepTotal},
    {&SceneBlackboard::receiverWalkSlope, &SceneBlackboard::receiverWalkDirX, &SceneBlackboard::receiverWalkDirY,
     &SceneBlackboard::receiverWalkStepTotal},
};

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
  const std::int64_t sx = q.startX, sy = q.startY, tx = q.targetX, ty = q.targetY;
  std::int64_t dx = 0, dy = 0;
  switch (q.aim) {
    case WalkAim::Standard: dx = tx - sx + 4 * s; dy = ty - sy - s; break;
    case WalkAim::Short: dx = tx - sx + 2 * s; dy = ty - sy - s; break;
    case WalkAim::Long: dx = tx - sx + 8 * s; dy = ty - sy; break;
    case WalkAim::Exact: dx = tx - sx; dy = ty - sy; break;
    case WalkAim::Back: dx = sx + 1200 - tx - 2 * s; dy = sy + 800 - ty + s; break;
  }
  const float fdx = static_cast<float>(dx), fdy = static_cast<float>(dy);

  WalkResult r;
  r.dirX = direction(q.startX, q.targetX);
  r.dirY = direction(q.startY, q.targetY);
  // A vertical aim (no finite slope), a zero distance or a zero step takes the no-walk path
  // before anything is divided by them.
  const float slope = dx == 0 ? 0.0f : std::fabs(fdy / fdx);
  const double dist = std::sqrt(static_cast<double>(fdx * fdx + fdy * fdy));
  const double unit = static_cast<double>(s) * std::sqrt(1.0 + slope);
  if (dx == 0 || s == 0 || dist == 0.0 || !std::isfinite(slope) || unit == 0.0) {
    store(q.set, r);
    if (q.recordPacesDone) g_blackboard.walkStepsDone = 0;
    return r;
  }
  r.walked = true;
  r.slope = slope;
  r.stepTotal = toInt(dist / unit);
  store(q.set, r);

  const std::int32_t n = r.stepTotal;
  const std::int64_t stride = g_blackboard.walkStride;
  const int sense = q.sense == WalkSense::Toward ? 1 : -1;
  std::int32_t count = 0;
  auto onePace = [&](int i, int leg) {
    ++count;
    const std::int64_t along = 2 * stride * count;
    const int x = toInt(static_cast<double>(sx + sense * along * r.dirX));
    const float yOffset = static_cast<float>(along) * slope * static_cast<float>(r.dirY);
    const int y = toInt(static_cast<double>(static_cast<float>(sy) + static_cast<float>(sense) * yOffset));
    mover(x, y, i, leg);
    if (q.wait > 0) pace(q.wait);
    mover(x, y, i, leg);
    if (leg == 2 && q.recordPacesDone) g_blackboard.walkStepsDone = count;
  };
  for (int i = n / 4; i <= n / 2 - 1; ++i) onePace(i, 1);
  for (int i = n / 2; i >= n / 4; --i) onePace(i, 2);
  r.paces = count;
  return r;
}

StickPose walkingPose(int x, int y, int i, int leg) {
  StickPose p;  // the standing values: trunk 1.57, head 1.13, face 0.75, eye 1, mouth 1
  p.widthScale = 0.5f;
  p.hipX = x;
  p.hipY = y;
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
