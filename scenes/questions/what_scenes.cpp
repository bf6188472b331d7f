// 什么 and 啥 as the object of a one-clause question: the unknown thing is shown as bent sticks.
// Two lie in a row at the object position, the actor's hands take them, they follow its
// carrying walk, one goes between the two points of a hand-over, or the actor eats (什么 also
// shows an apple then). The two scenes differ only in their waits and that apple.
#include <cstdint>

#include "lexicon/lexicon_state.h"
#include "platform/timing.h"
#include "scenes/figures/figure_mechanics.h"
#include "scenes/glyphs.h"
#include "scenes/questions/questions_entries.h"
#include "scenes/scene_step.h"

namespace kesu {
namespace {

struct WhatScene {
  SceneId id;
  std::uint64_t handOverWait, eatWait, biteWait;
  bool appleWhileEating;
};

const WhatScene kWhatScenes[] = {
    {SceneId::sceneWhat00300500, 1000, 1000, 0, true},
    {SceneId::sceneWhatColloquial00300500, 600000, 600000, 600000, false},
};

void stick(SceneCall& call, int x, int y, float width = 0.5f, float a = 1.57f, float b = 0.78f) {
  drawBentStick(call.window(), call.dc(), call.pen(), kSceneRop, width, x, y, a, b);
}

void whatAct(const WhatScene& m, SceneCall& call) {
  SceneBlackboard& b = g_blackboard;
  const bool ready = handOverPasses();
  auto leftStick = [&](bool record) {
    stick(call, b.leftHandX, b.leftHandY);
    if (record) b.fruitLeftX = b.leftHandX, b.fruitLeftY = b.leftHandY;
  };
  auto rightStick = [&](bool record) {
    stick(call, b.rightHandX, b.rightHandY);
    if (record) b.fruitRightX = b.rightHandX, b.fruitRightY = b.rightHandY;
  };
  auto eraseRecorded = [&] {
    stick(call, b.fruitLeftX, b.fruitLeftY);
    stick(call, b.fruitRightX, b.fruitRightY);
  };
  auto rowSticks = [&] {
    for (int i = 0; i < 2; ++i) stick(call, b.fruitRowX + i * b.fruitRowSpacing, b.fruitRowY);
  };
  // The not-ready fallback of the take and follow steps: a pair at the hands, not recorded.
  auto fallback = [&] {
    if (b.stepSync != 1) {
      leftStick(false);
      rightStick(false);
    }
    b.stepSync = 1;
  };
  switch (call.code()) {
    case 0:
      g_lexicon.numeralValue = 0;
      b.stepSync = 1;
      break;
    case 1:
      g_lexicon.numeralValue = 2;
      rowSticks();
      g_lexicon.numeralValue = 0;
      b.stepSync = 1;
      break;
    case 5:
      if (ready) {
        g_lexicon.numeralValue = 2;
        rowSticks();
        leftStick(true);
        rightStick(true);
        b.stepSync = 1;
      }
      fallback();
      break;
    case 6:
      if (ready) {
        eraseRecorded();
        leftStick(true);
        rightStick(true);
        b.stepSync = 1;
      }
      fallback();
      break;
    case 7:
      eraseRecorded();
      if (b.stepSync != 1) {
        leftStick(true);
        rightStick(true);
      }
      b.stepSync = 1;
      break;
    case 9:
    case 11: b.stepSync = 1; break;
    case 10: {
      // The actor's carrying walk replayed with the sticks in its hands; a trail stays.
      eraseRecorded();
      if (ready) {
        const float stride = b.carryWalkStride;
        const int sx = b.subjectX, sy = b.subjectY;
        walkCourse(b.carryWalkFrom, b.carryWalkTo, [&](int i, int k, int) {
          const float body = static_cast<float>(sx) + 2 * stride * static_cast<float>(k);
          const HandPoint left = handPoint(body, sy, ArmChain{1, 0.1 * i, 1.57, kHoldHandAngle});
          b.leftHandX = left.x, b.leftHandY = left.y;
          leftStick(false);
          const HandPoint right = handPoint(body, sy, kChainR2, 6);
          b.rightHandX = right.x, b.rightHandY = right.y;
          rightStick(false);
        });
        leftStick(false);
        rightStick(false);
        b.stepSync = 1;
      }
      rightStick(false);
      leftStick(false);
      break;
    }
    case 12:
      if (b.stepSync != 1) leftStick(false);
      b.stepSync = 1;
      break;
    case 13:
      if (ready) {
        stick(call, b.heldObjectX[0], b.heldObjectY[0]);
        pace(m.handOverWait);
        stick(call, b.heldObjectX[0], b.heldObjectY[0]);
        stick(call, b.heldObjectX[1], b.heldObjectY[1]);
        b.stepSync = 1;
      }
      break;
    case 15:
      if (b.eatFrameDrawn == 0) {
        leftStick(false);
        fillEatTables();
        pace(m.eatWait);
        const int x = b.eatFrameX[0], y = b.eatFrameY[0];
        const float w = static_cast<float>(b.eatFrameWidth[0]);
        for (int k = 0; k < 2 && m.appleWhileEating; ++k)
          drawApple(call.window(), call.dc(), call.pen(), kSceneRop, w, x, y,
                    static_cast<float>(b.eatFrameAngle[static_cast<std::size_t>(k)]),
                    static_cast<float>(b.eatFrameStalkAngle[static_cast<std::size_t>(k)]));
        for (int k = 0; k < 2; ++k)
          stick(call, x, y, w, static_cast<float>(b.eatFrameAngle[static_cast<std::size_t>(k)]),
                static_cast<float>(b.eatFrameStalkAngle[static_cast<std::size_t>(k)]));
        b.eatFrameDrawn = 1;
      }
      break;
    case 16:
      if (b.eatFrameDrawn == 0) {
        const float a = static_cast<float>(b.eatFrameAngle[2]), s = static_cast<float>(b.eatFrameStalkAngle[2]);
        stick(call, b.eatFrameX[0], b.eatFrameY[0], static_cast<float>(b.eatFrameWidth[1]), a, s);
        if (m.biteWait > 0) pace(m.biteWait);
        stick(call, b.eatFrameX[0], b.eatFrameY[0], static_cast<float>(b.eatFrameWidth[1]), a, s);
        stick(call, b.eatFrameX[1], b.eatFrameY[1], static_cast<float>(b.eatFrameWidth[2]), a, s);
        b.eatFrameDrawn = 1;
      }
      break;
    case 17:
    case 18:
      if (b.eatFrameDrawn == 0) b.eatFrameDrawn = 1;
      break;
    default:  // 2, 3, 4, 8, 14
      if (b.stepSync == 0) b.stepSync = 1;
      break;
  }
}

SceneCases whatCases(const WhatScene& m) {
  return {
      .handles = [](std::int32_t code) { return code >= 0 && code <= 18; },
      .act = [&m](SceneCall& call) { whatAct(m, call); },
      .budgetRule = BudgetRule::Guarded,
      .earlyPresets = {},
      .presets =
          [](SceneCall&) { placeFruitRow(g_blackboard.objectX, g_blackboard.objectY); },
      .stillPicture = {},
  };
}

void runWhat(int index) { runMemberStep<kWhatScenes, whatCases>(static_cast<std::size_t>(index)); }

}  // namespace

void sceneWhat00300500() { runWhat(0); }
void sceneWhatColloquial00300500() { runWhat(1); }

}  // namespace kesu
