// The elders as the object of a question (长辈_ss00300500n): the apples lie on the table, pass
// into the giver's hands, travel along the walk that this scene replays itself, are handed over
// and eaten; the elder, a standing stick figure, stands at the side (also as the answer to a
// 什么 question).
#include "platform/timing.h"
#include "scenes/blackboard.h"
#include "scenes/glyphs.h"
#include "scenes/object_nature/fruit_steps.h"
#include "scenes/object_nature/object_nature_entries.h"
#include "scenes/scene_step.h"
#include "scenes/stick_poses.h"
#include "scenes/walk.h"
#include "state/lexicon_state.h"

namespace kesu {
namespace {

constexpr FruitGlyph kApple = drawApple;
constexpr std::uint64_t kWait = 100;

void drawElder(SceneCall& call, int x) {
  drawStickFigure(call.window(), call.dc(), call.pen(), kSceneRop, poseAt(kPoseStand, x, 700));
}

// Codes 13 and 14 also ask the fruit sync to stand at its reset value.
bool fruitHandOverPasses() {
  const SceneBlackboard& b = g_blackboard;
  return handOverPasses() && b.fruitSyncValue == b.fruitSyncBase * b.objectSyncFactor;
}

// Code 10: the elders replay the giver's walk themselves, from where the giver's last walk
// ended toward (160, 700); every pass draws the apples at the two hand points and erases them.
void replayCarry() {
  SceneBlackboard& b = g_blackboard;
  eraseHeldFruit(kApple);
  recordHandPoints();
  standSubjectAtPaceEnd(b.walkStride);
  b.objectX = 160, b.objectY = 700;
  // Without a step length (no figure scene has set one) the walk has no legs.
  b.carryWalkTo = b.stepLength > 0 ? ((b.subjectX - 160) / b.stepLength) / 2 : 0;
  b.objectSync = 0;
  b.carryWalkFrom = 8;
  b.carryWalkStride = static_cast<float>(b.walkStride);
  walkCourse(b.carryWalkFrom, b.carryWalkTo, [&](int legValue, int passCount, int leg) {
    const CarryHands hands = carryHandPoints(legValue, passCount);
    b.leftHandX = hands.leftX, b.leftHandY = hands.leftY;
    drawFruit(kApple, b.leftHandX, b.leftHandY);
    pace(kWait);
    b.rightHandX = hands.rightX, b.rightHandY = hands.rightY;
    drawFruit(kApple, b.rightHandX, b.rightHandY);
    if (leg == 1) pace(kWait);
    drawFruit(kApple, b.leftHandX, b.leftHandY);
    drawFruit(kApple, b.rightHandX, b.rightHandY);
  });
  holdFruitAtHands(kApple);
  b.stepSync = 1;
}

void act(SceneCall& call) {
  SceneBlackboard& b = g_blackboard;
  const std::int32_t numeral = g_lexicon.numeralValue;
  const std::int32_t code = call.code();
  if (code >= 30) {
    drawElder(call, 260);
    return;
  }
  switch (code) {
    case 0: case 2: case 3: case 4: case 8:
      if (b.stepSync == 0) b.stepSync = 1;
      break;
    case 1:
      drawFruitRow(kApple, numeral, b.fruitRowSpacing);
      b.stepSync = 1;
      break;
    case 5:
      if (handOverPasses()) {
        takeFruit(kApple, numeral, b.fruitRowSpacing);
        b.stepSync = 1;
      }
      break;
    case 6:
      if (handOverPasses()) {
        liftFruit(kApple);
        b.stepSync = 1;
      }
      break;
    case 7:
      eraseHeldFruit(kApple);
      if (handOverPasses()) {
        holdFruitAtHands(kApple);
        b.stepSync = 1;
      }
      break;
    case 9: case 11: b.stepSync = 1; break;
    case 10:
      if (handOverPasses()) replayCarry();
      break;
    case 12:
      if (handOverPasses()) b.stepSync = 1, b.objectSync = 0;
      break;
    case 13:
      if (fruitHandOverPasses()) {
        eraseHeldFruit(kApple);
        recordHandPoints();
        drawFruit(kApple, 160, 680);
        b.stepSync = 1;
      }
      break;
    case 14:
      if (fruitHandOverPasses()) b.stepSync = 1;
      break;
    case 15:
      if (eatTurnOpen()) {
        eatFirstBite(kApple, kWait);
        closeEatTurn();
      }
      break;
    case 16:
      if (eatTurnOpen()) {
        eatSecondBite(kApple, kWait, kWait);
        closeEatTurn();
      }
      break;
    case 17:
      if (eatTurnOpen()) {
        pace(kWait);
        closeEatTurn();
      }
      break;
    case 18:
      if (b.stepSync == 0) drawElder(call, 760);
      b.stepSync = 1;
      break;
    default: break;
  }
}

const SceneCases kCases = {
    .handles = [](std::int32_t code) { return (code >= 0 && code <= 18) || (code >= 30 && code <= 33); },
    .act = act,
    .budgetRule = BudgetRule::Guarded,
    .earlyPresets = {},
    .presets =
        [](SceneCall&) {
          SceneBlackboard& b = g_blackboard;
          b.objectX = 500, b.objectY = 760;
          placeFruitRow(500, 760);
        },
    .stillPicture = [](SceneCall& call) { drawElder(call, 260); },
};

}  // namespace

void sceneElders00300500() { runSceneStep(SceneId::sceneElders00300500, kCases); }

}  // namespace kesu
