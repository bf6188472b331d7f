// 什么 and 啥 as the object of a one-clause question: the unknown thing is shown as bent sticks.
// Two lie in a row at the object position, the actor's hands take them, they follow its
// carrying walk, one goes between the two points of a hand-over, or the actor eats (什么 also
// shows an apple then). The two scenes differ only in their waits and that apple.
#include <cstdint>

#include "platform/timing.h"
#include "scenes/figures/figure_mechanics.h"
#include "scenes/glyphs.h"
#include "scenes/questions/questions_entries.h"
#include "scenes/scene_step.h"
#include "state/lexicon_state.h"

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

// The sticks of one call: at the hand points (recorded as the held points where asked), at the
// recorded held points, in the row.
struct WhatSticks {
  SceneCall& call;
  SceneBlackboard& b = g_blackboard;

  void left(bool record) {
    stick(call, b.leftHandX, b.leftHandY);
    if (record) b.fruitLeftX = b.leftHandX, b.fruitLeftY = b.leftHandY;
  }
  void right(bool record) {
    stick(call, b.rightHandX, b.rightHandY);
    if (record) b.fruitRightX = b.rightHandX, b.fruitRightY = b.rightHandY;
  }
  void atHands(bool record) {
    left(record);
    right(record);
  }
  void eraseRecorded() {
    stick(call, b.fruitLeftX, b.fruitLeftY);
    stick(call, b.fruitRightX, b.fruitRightY);
  }
  void row() {
    for (int i = 0; i < 2; ++i) stick(call, b.fruitRowX + i * b.fruitRowSpacing, b.fruitRowY);
  }
  // The not-ready fallback of the take and follow steps: a pair at the hands, not recorded.
  void fallback() {
    if (b.stepSync != 1) atHands(false);
    b.stepSync = 1;
  }

  // Code 10: the actor's carrying walk replayed with the sticks in its hands; a trail stays.
  // The right hand is the lift chain (its last angle 2.0 - 1.57), so the points are not the
  // fruit scenes' carryHandPoints (0.43 there), which differ from these in the last bit.
  void carry(bool ready) {
    eraseRecorded();
    if (ready) {
      const float stride = b.carryWalkStride;
      const int sx = b.subjectX, sy = b.subjectY;
      walkCourse(b.carryWalkFrom, b.carryWalkTo, [&](int legValue, int passCount, int) {
        const float body = static_cast<float>(sx) + 2 * stride * static_cast<float>(passCount);
        const HandPoint l = handPoint(body, sy, ArmChain{1, 0.1 * legValue, 1.57, kHoldHandAngle});
        b.leftHandX = l.x, b.leftHandY = l.y;
        left(false);
        const HandPoint r = handPoint(body, sy, kChainR2, 6);
        b.rightHandX = r.x, b.rightHandY = r.y;
        right(false);
      });
      atHands(false);
      b.stepSync = 1;
    }
    right(false);
    left(false);
  }

  // Code 13: one stick goes from the first held point to the second.
  void handOver(const WhatScene& m) {
    stick(call, b.heldObjectX[0], b.heldObjectY[0]);
    pace(m.handOverWait);
    stick(call, b.heldObjectX[0], b.heldObjectY[0]);
    stick(call, b.heldObjectX[1], b.heldObjectY[1]);
    b.stepSync = 1;
  }

  // Code 15, the eater's first bite: the held stick goes, the eat tables are filled, and at eat
  // frame 0 the apple (for 什么) and the stick are drawn with the first two angle entries.
  void firstBite(const WhatScene& m) {
    left(false);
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
  }

  // Code 16, the second bite: the stick at eat frame 0 flashes, then stays at frame 1.
  void secondBite(const WhatScene& m) {
    const float a = static_cast<float>(b.eatFrameAngle[2]), s = static_cast<float>(b.eatFrameStalkAngle[2]);
    stick(call, b.eatFrameX[0], b.eatFrameY[0], static_cast<float>(b.eatFrameWidth[1]), a, s);
    waitCounts(m.biteWait);
    stick(call, b.eatFrameX[0], b.eatFrameY[0], static_cast<float>(b.eatFrameWidth[1]), a, s);
    stick(call, b.eatFrameX[1], b.eatFrameY[1], static_cast<float>(b.eatFrameWidth[2]), a, s);
  }
};

void whatAct(const WhatScene& m, SceneCall& call) {
  SceneBlackboard& b = g_blackboard;
  const bool ready = handOverPasses();
  WhatSticks sticks{call};
  switch (call.code()) {
    case 0:
      g_lexicon.numeralValue = 0;
      b.stepSync = 1;
      break;
    case 1:
      g_lexicon.numeralValue = 2;
      sticks.row();
      g_lexicon.numeralValue = 0;
      b.stepSync = 1;
      break;
    case 5:
      if (ready) {
        g_lexicon.numeralValue = 2;
        sticks.row();
        sticks.atHands(true);
        b.stepSync = 1;
      }
      sticks.fallback();
      break;
    case 6:
      if (ready) {
        sticks.eraseRecorded();
        sticks.atHands(true);
        b.stepSync = 1;
      }
      sticks.fallback();
      break;
    case 7:
      sticks.eraseRecorded();
      if (b.stepSync != 1) sticks.atHands(true);
      b.stepSync = 1;
      break;
    case 9:
    case 11: b.stepSync = 1; break;
    case 10: sticks.carry(ready); break;
    case 12:
      if (b.stepSync != 1) sticks.left(false);
      b.stepSync = 1;
      break;
    case 13:
      if (ready) sticks.handOver(m);
      break;
    case 15:
    case 16:
      if (b.eatFrameDrawn != 0) break;
      if (call.code() == 15) sticks.firstBite(m);
      else sticks.secondBite(m);
      b.eatFrameDrawn = 1;
      break;
    case 17:
    case 18:
      if (b.eatFrameDrawn == 0) b.eatFrameDrawn = 1;
      break;
    default:  // 2, 3, 4, 8, 14
      raiseStepSync();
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
