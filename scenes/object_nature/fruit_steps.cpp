/*
 * Drawing steps for the fruit scenes, all through the glyph routine passed in, using the
 * blackboard's window, pen and hand points and the shared dc. Every step relies on a second
 * identical draw at one point undoing the first, so erasing a fruit means drawing it again where
 * it was last drawn. holdFruitAtHands and recordHandPoints store the hand points in FL and FR
 * (fruitLeft/fruitRight), and eraseHeldFruit later draws at exactly those points. The eat helpers
 * read the eat frame and width/angle tables, so fillEatTables must run before drawEatGlyph.
 */
#include "scenes/object_nature/fruit_steps.h"

#include "common/shared_objects.h"
#include "platform/timing.h"
#include "scenes/blackboard.h"
#include "scenes/glyphs.h"
#include "scenes/hand_points.h"
#include "scenes/object_nature/nature_drawing.h"
#include "scenes/scene_step.h"
#include "scenes/walk.h"

namespace kesu {

void drawAppleAt(int x, int y) { drawFruit(drawApple, x, y); }

void placeTableRow() { placeFruitRow(160, 760); }

void drawFruitGlyph(FruitGlyph glyph, float widthScale, float bodyAngle, float stalkAngle, int x, int y) {
  // The glyph takes x and y before the two angles, unlike this wrapper's own parameter order.
  glyph(g_blackboard.sceneWindow, g_shared.sceneDc, g_blackboard.scenePen, kSceneRop, widthScale, x, y, bodyAngle,
        stalkAngle);
}

void drawFruit(FruitGlyph glyph, int x, int y) { drawFruitGlyph(glyph, kFruitWidth, 0.0f, kFruitStalkAngle, x, y); }

// Two identical draws cancel, so the fruit shows only for the duration of the calls and the
// picture ends unchanged.
void flashFruit(FruitGlyph glyph, int x, int y) {
  drawFruit(glyph, x, y);
  drawFruit(glyph, x, y);
}

void drawFruitRow(FruitGlyph glyph, int count, int spacing) {
  const SceneBlackboard& b = g_blackboard;
  // A count of 0 or less draws nothing; with fruitRowX 160 and spacing 40, a count of 2 puts
  // fruits at x 160 and 200.
  for (int i = 0; i < count; ++i) drawFruit(glyph, b.fruitRowX + spacing * i, b.fruitRowY);
}

void eraseHeldFruit(FruitGlyph glyph) {
  const SceneBlackboard& b = g_blackboard;
  // This erases only if fruits were last drawn at FL and FR; otherwise it leaves two new fruits
  // there.
  drawFruit(glyph, b.fruitLeftX, b.fruitLeftY);
  drawFruit(glyph, b.fruitRightX, b.fruitRightY);
}

void recordHandPoints() {
  SceneBlackboard& b = g_blackboard;
  // No drawing here, so the scene must already show fruits at the hand points for a later
  // eraseHeldFruit to remove them.
  b.fruitLeftX = b.leftHandX, b.fruitLeftY = b.leftHandY;
  b.fruitRightX = b.rightHandX, b.fruitRightY = b.rightHandY;
}

void holdFruitAtHands(FruitGlyph glyph) {
  SceneBlackboard& b = g_blackboard;
  drawFruit(glyph, b.leftHandX, b.leftHandY);
  b.fruitLeftX = b.leftHandX, b.fruitLeftY = b.leftHandY;
  drawFruit(glyph, b.rightHandX, b.rightHandY);
  b.fruitRightX = b.rightHandX, b.fruitRightY = b.rightHandY;
}

void takeFruit(FruitGlyph glyph, int count, int spacing, std::uint64_t waitAfterRow) {
  // Drawing the row a second time removes it before the fruits appear in the hands.
  drawFruitRow(glyph, count, spacing);
  waitCounts(waitAfterRow);
  holdFruitAtHands(glyph);
}

void liftFruit(FruitGlyph glyph) {
  eraseHeldFruit(glyph);
  holdFruitAtHands(glyph);
}

CarryHands carryHandPoints(int legValue, int passCount) {
  const SceneBlackboard& b = g_blackboard;
  // The hip moves with the published stride; its x is worked out in single precision.
  const float hipX = static_cast<float>(b.subjectX) + 2.0f * b.carryWalkStride * static_cast<float>(passCount);
  const HandPoint left =
      handPoint(hipX, b.subjectY, ArmChain{.side = 1, .upperArm = 0.1 * legValue, .forearm = 1.57, .hand = 1.57 + 0.11});
  const HandPoint right = handPoint(hipX, b.subjectY, ArmChain{.side = -1, .upperArm = 2.43, .forearm = 2.0, .hand = 0.43}, 6);
  return {left.x, left.y, right.x, right.y};
}

void carryAlongWalk(FruitGlyph glyph, bool goesAhead, const CarryWaits& waits) {
  SceneBlackboard& b = g_blackboard;
  eraseHeldFruit(glyph);
  if (goesAhead) {
    walkCourse(b.carryWalkFrom, b.carryWalkTo, [&](int legValue, int passCount, int leg) {
      // Leg 1 uses the outward waits; every other leg uses the return waits.
      const CarryPassWaits& w = leg == 1 ? waits.out : waits.back;
      const CarryHands hands = carryHandPoints(legValue, passCount);
      waitCounts(w.beforeLeft);
      b.leftHandX = hands.leftX, b.leftHandY = hands.leftY;
      drawFruit(glyph, b.leftHandX, b.leftHandY);
      waitCounts(w.betweenHands);
      b.rightHandX = hands.rightX, b.rightHandY = hands.rightY;
      drawFruit(glyph, b.rightHandX, b.rightHandY);
      waitCounts(w.afterRight);
      // The pair drawn in each pass is never erased, so the fruits leave a trail along the walk.
      b.stepSync = 1;
      waitCounts(w.afterFlag);
    });
    waitCounts(waits.beforeFinal);
    drawFruit(glyph, b.leftHandX, b.leftHandY);
    drawFruit(glyph, b.rightHandX, b.rightHandY);
    b.stepSync = 1;
  }
  // This runs even when goesAhead is false, so a fruit is always left at each hand point.
  drawFruit(glyph, b.rightHandX, b.rightHandY);
  drawFruit(glyph, b.leftHandX, b.leftHandY);
}

void carryLine(FruitGlyph glyph) {
  SceneBlackboard& b = g_blackboard;
  WalkRequest q;
  q.startX = b.walkerX, q.startY = b.walkerY;
  q.targetX = b.object2X, q.targetY = b.object2Y;
  q.aim = WalkAim::Standard;
  q.set = WalkSet::CarriedThing;
  q.recordPacesDone = false;
  startFrames();
  walkToTarget(q, framedMover([glyph](int x, int y) {
                 // Each pace stores its point as the left hand point, so later steps draw at the
                 // end of the line.
                 g_blackboard.leftHandX = x, g_blackboard.leftHandY = y;
                 drawFruit(glyph, x, y);
               }));
}

bool eatTurnOpen() { return g_blackboard.eatFrameDrawn == 0; }

void closeEatTurn() { g_blackboard.eatFrameDrawn = 1; }

void drawEatGlyphAt(FruitGlyph glyph, int widthEntry, int angleEntry, int x, int y) {
  const SceneBlackboard& b = g_blackboard;
  // The indices are not range-checked, so the entries must lie inside the blackboard tables.
  const auto w = static_cast<std::size_t>(widthEntry), a = static_cast<std::size_t>(angleEntry);
  drawFruitGlyph(glyph, static_cast<float>(b.eatFrameWidth[w]), static_cast<float>(b.eatFrameAngle[a]),
                 static_cast<float>(b.eatFrameStalkAngle[a]), x, y);
}

void drawEatGlyph(FruitGlyph glyph, int frame, int widthEntry, int angleEntry) {
  const SceneBlackboard& b = g_blackboard;
  const auto f = static_cast<std::size_t>(frame);
  drawEatGlyphAt(glyph, widthEntry, angleEntry, b.eatFrameX[f], b.eatFrameY[f]);
}

void eatFirstBite(FruitGlyph glyph, std::uint64_t waitAfterTables) {
  drawFruit(glyph, g_blackboard.leftHandX, g_blackboard.leftHandY);
  fillEatTables();
  waitCounts(waitAfterTables);
  drawEatGlyph(glyph, 0, 0, 0);
  drawEatGlyph(glyph, 0, 0, 1);
}

void eatSecondBite(FruitGlyph glyph, std::uint64_t waitAfterFirst, std::uint64_t waitBeforeLast) {
  drawEatGlyph(glyph, 0, 1, 2);
  waitCounts(waitAfterFirst);
  // This repeats the previous draw exactly, cancelling it.
  drawEatGlyph(glyph, 0, 1, 2);
  waitCounts(waitBeforeLast);
  drawEatGlyph(glyph, 1, 2, 2);
}

}  // namespace kesu
