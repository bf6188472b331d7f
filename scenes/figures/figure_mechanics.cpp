/*
 * Shared walk, course, hand-point and hand-over steps of the figure scenes, all reading or writing
 * g_blackboard. walkFigureTo builds its request through figureWalkRequest, so walks that draw
 * other marks at their paces keep the same pace rules.
 */
#include "scenes/figures/figure_mechanics.h"

#include "common/shared_objects.h"
#include "platform/timing.h"
#include "scenes/scene_step.h"

namespace kesu {

WalkRequest figureWalkRequest(const FigureWalk& walk) {
  WalkRequest q;
  q.startX = walk.startX;
  q.startY = walk.startY;
  q.targetX = walk.targetX;
  q.targetY = walk.targetY;
  q.aim = walk.aim;
  q.sense = walk.sense;
  q.keepDirectionAtZero = walk.keepDirectionAtZero;
  // With both flags set, a walk that takes no pace leaves walkStepsDone as it was, and a vertical
  // aim counts one pace that is not drawn.
  q.keepPacesDoneOnNoWalk = true;
  q.verticalAimOnePace = true;
  return q;
}

WalkResult walkFigureTo(const FigureWalk& walk) {
  const WalkRequest q = figureWalkRequest(walk);
  const WalkResult r = walkToTarget(q, [&](int x, int y, int i, int leg) {
    drawFigure(walk.drawer, walkingPose(x, y, i, leg), x, y);
  });
  if (walk.finalPose) {
    // walkStepsDone is read after the walk, so it holds this walk's paces; swing 0 with leg 2 is
    // the second-half pose, drawn once so that it stays.
    const WalkPoint p = walkPoint(q, r, g_blackboard.walkStepsDone);
    drawFigure(walk.drawer, walkingPose(p.x, p.y, 0, 2), p.x, p.y);
  }
  return r;
}

int walkFigureCourse(const CourseWalk& c) {
  return walkCourse(c.first, c.last, [&](int i, int k, int leg) {
    const int x = c.startX + c.stepX * k;
    const StickPose pose = walkingPose(x, c.y, i, leg);
    // leg 1 is the out leg and leg 2 the back leg, so l selects entry 0 or 1 of each wait array;
    // the second draw erases the first.
    const int l = leg - 1;
    waitCounts(c.before[l]);
    drawFigure(c.drawer, pose, x, c.y);
    waitCounts(c.between[l]);
    drawFigure(c.drawer, pose, x, c.y);
    waitCounts(c.after[l]);
  });
}

void placeWalker(int baseX, int targetY, const BoardPair& pair) {
  pair.set(arrivalX(baseX, g_blackboard.walkStride), targetY);
}

void handEraseOn() {
  // Any other mode leaves stepSync unchanged.
  if (g_blackboard.partnerRedrawMode == 0) g_blackboard.stepSync = 1;
  else if (g_blackboard.partnerRedrawMode == 1) g_blackboard.stepSync = 0;
}

void setLeftHand(int x, int y, const ArmChain& chain) {
  const HandPoint p = handPoint(x, y, chain);
  g_blackboard.leftHandX = p.x;
  g_blackboard.leftHandY = p.y;
}

void setRightHand(int x, int y, const ArmChain& chain) {
  const HandPoint p = handPoint(x, y, chain, 6);
  g_blackboard.rightHandX = p.x;
  g_blackboard.rightHandY = p.y;
}

void showStepCounters(std::int32_t code) {
  if (code == 3) countActionPhase();
  if (code == 7) {
    showActionCount(50, 500);
    showElapsedTime(50, 550);
  }
}

void takeHandOver() {
  SceneBlackboard& b = g_blackboard;
  b.partnerReady = 0;
  b.receiverReady = 0;
  resetObjectSync();
  b.stepSync = 0;
}

}  // namespace kesu
