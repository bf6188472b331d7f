/*
 * Defines the single process-wide blackboard and the helpers that read and write it: hand-over
 * flags, walk results, hand points, eat frames and the fruit row. The constructor seeds the budget
 * of every scene listed by allSceneSettings, so reset() re-seeds budgets and restores texturedWall
 * by assigning a freshly built object. The person and object scenes share a turn through stepSync
 * and objectSync, which only handOverPasses reads together.
 */
#include "scenes/blackboard.h"

#include "scenes/gl_shapes.h"
#include "scenes/hand_points.h"
#include "scenes/scene_numeric.h"
#include "scenes/scene_settings.h"

namespace kesu {

SceneBlackboard g_blackboard;

SceneBlackboard::SceneBlackboard() : texturedWall(drawTexturedWall) {
  // Budgets are indexed by scene id, so each setting writes its own slot.
  for (const SceneSettings& s : allSceneSettings()) budgets[static_cast<std::size_t>(s.id)] = initialBudget(s.budget);
}

void SceneBlackboard::reset() { *this = SceneBlackboard{}; }

void resetObjectSync(bool keepFloat) {
  if (!keepFloat) g_blackboard.objectSyncFloat = 0;
  // The product is taken in 64 bits and then narrowed; with base 0 and factor 9 it is 0.
  g_blackboard.objectSync = static_cast<std::int32_t>(static_cast<std::int64_t>(g_blackboard.objectSyncBase) *
                                                      g_blackboard.objectSyncFactor);
}

bool handOverPasses() {
  const SceneBlackboard& b = g_blackboard;
  // Both must hold: stepSync at 1 means the object scene has acted but the person scene has not
  // taken that turn, so the test fails.
  return b.stepSync == 0 && b.objectSync == b.objectSyncBase * b.objectSyncFactor;
}

void resetObjectSyncAndTurn(bool keepFloat) {
  resetObjectSync(keepFloat);
  g_blackboard.stepSync = 0;
}

void raiseStepSync() {
  if (g_blackboard.stepSync == 0) g_blackboard.stepSync = 1;
}

bool takeStepSync() {
  // Only the value 1 counts as a turn; any other value is left as it is and reports false.
  if (g_blackboard.stepSync != 1) return false;
  g_blackboard.stepSync = 0;
  return true;
}

void standSubjectAtPaceEnd(std::int32_t stride) {
  SceneBlackboard& b = g_blackboard;
  // Example: walkerX 100, stride 10 and 3 paces done give subjectX 100 + 2*10*3 = 160.
  b.subjectX = toInt(static_cast<double>(b.walkerX + 2 * static_cast<std::int64_t>(stride) * b.walkStepsDone));
  b.subjectY = b.walkerY;
}

void publishCarryWalk(std::int32_t stride) {
  SceneBlackboard& b = g_blackboard;
  b.carryWalkFrom = 8;
  b.carryWalkTo = b.walkStepTotal;
  b.carryWalkStride = static_cast<float>(stride);
}

void placeStandingHands(double x, double y, bool alsoHandOverPoints) {
  // With the flag, every hand and held point comes from the one figure at x.
  if (alsoHandOverPoints) return placeHandOverPoints(x, x, x, x, y);
  SceneBlackboard& b = g_blackboard;
  const HandPair hands = standingFigureHandPoints(x, y);
  b.leftHandX = hands.left.x, b.leftHandY = hands.left.y;
  b.rightHandX = hands.right.x, b.rightHandY = hands.right.y;
}

void placeHandOverPoints(double leftX, double rightX, double handOverX, double secondX, double y) {
  SceneBlackboard& b = g_blackboard;
  const HandPoint left = standingFigureHandPoints(leftX, y).left;
  const HandPoint right = standingFigureHandPoints(rightX, y).right;
  const HandPair handOver = standingFigureHandPoints(handOverX, y);
  const HandPoint second = standingFigureHandPoints(secondX, y).right;
  b.leftHandX = left.x, b.leftHandY = left.y;
  b.rightHandX = right.x, b.rightHandY = right.y;
  b.targetHandX[0] = handOver.left.x, b.targetHandY[0] = handOver.left.y;
  b.heldObjectX[0] = handOver.right.x, b.heldObjectY[0] = handOver.right.y;
  b.heldObjectX[1] = second.x, b.heldObjectY[1] = second.y;
}

void fillEatTables() {
  SceneBlackboard& b = g_blackboard;
  b.eatFrameWidth = {6, 3, 2};
  b.eatFrameAngle = {0, 0, 0};
  b.eatFrameStalkAngle = {1, 0, 0};
}

void placeEatFrames(std::int32_t x, std::int32_t y) {
  SceneBlackboard& b = g_blackboard;
  const double forearms[2] = {3.2, 2.1};  // at the mouth, at the chest
  for (std::size_t k = 0; k < 2; ++k) {
    const HandPoint p =
        handPoint(x, y, ArmChain{.side = 1, .upperArm = 0.41, .forearm = forearms[k], .hand = 4.07}, 0, HandOffset{});
    b.eatFrameX[k] = p.x;
    b.eatFrameY[k] = p.y;
  }
  // The eat tables are written after both frames.
  fillEatTables();
}

void startWalkerAtSubject() {
  g_blackboard.stepLength = 20;
  g_blackboard.walkerX = g_blackboard.subjectX;
  g_blackboard.walkerY = g_blackboard.subjectY;
}

void placeFruitRow(std::int32_t x, std::int32_t y) {
  g_blackboard.fruitRowX = x;
  g_blackboard.fruitRowY = y;
  g_blackboard.fruitRowSpacing = 40;
}

}  // namespace kesu
