// The apple as the object of each clause of a compound sentence: it lies in a row on the table,
// goes into the clause actor's hands, is carried along the actor's path (clause 1 replays the
// actor's walk with the apples swinging in its hands; clauses 2 and 3 move the apple from the
// put-down point), is handed over, eaten frame by frame and shown at the object's place. The
// actors are drawn by their own scenes; these scenes follow their hand points and flags.
#include <cstdint>

#include "platform/timing.h"
#include "scenes/figures/figure_mechanics.h"
#include "scenes/glyphs.h"
#include "scenes/questions/questions_entries.h"
#include "scenes/scene_step.h"
#include "state/lexicon_state.h"

namespace kesu {
namespace {

struct AppleClause {
  SceneId id;
  int clause;
  BoardPair object;
};

const AppleClause kAppleClauses[] = {
    {SceneId::sceneApple13000010, 1, kObjectPair},
    {SceneId::sceneApple13000020, 2, kObject2Pair},
    {SceneId::sceneApple13000030, 3, {&SceneBlackboard::object3X, &SceneBlackboard::object3Y}},
};

void apple(SceneCall& call, int x, int y, float width = 6, float body = 0, float stalk = 1.57f) {
  drawApple(call.window(), call.dc(), call.pen(), kSceneRop, width, x, y, body, stalk);
}

struct AppleSteps {
  SceneCall& call;
  SceneBlackboard& b = g_blackboard;

  void signal() { b.stepSync = 1; }
  void row() {
    for (std::int32_t i = 0; i < g_lexicon.numeralValue; ++i)
      apple(call, b.fruitRowX + i * b.fruitRowSpacing, b.fruitRowY);
  }
  void recordHands() {
    b.fruitLeftX = b.leftHandX, b.fruitLeftY = b.leftHandY;
    b.fruitRightX = b.rightHandX, b.fruitRightY = b.rightHandY;
  }
  void atHands() {
    apple(call, b.leftHandX, b.leftHandY);
    apple(call, b.rightHandX, b.rightHandY);
  }
  void take() {
    atHands();
    recordHands();
  }
  void eraseHeld() {
    apple(call, b.fruitLeftX, b.fruitLeftY);
    apple(call, b.fruitRightX, b.fruitRightY);
  }
  void eatFrame(int e, int w, int a, int s) {
    apple(call, b.eatFrameX[static_cast<std::size_t>(e)], b.eatFrameY[static_cast<std::size_t>(e)],
          static_cast<float>(b.eatFrameWidth[static_cast<std::size_t>(w)]),
          static_cast<float>(b.eatFrameAngle[static_cast<std::size_t>(a)]),
          static_cast<float>(b.eatFrameStalkAngle[static_cast<std::size_t>(s)]));
  }

  // Eat frame 0 (code 15) and frame 1 (code 16); the clause-1 apple holds frame 0 a moment.
  void eat(int code, bool holdFrameZero) {
    if (b.eatFrameDrawn != 0) return;
    if (code == 15) {
      apple(call, b.leftHandX, b.leftHandY);
      fillEatTables();
      eatFrame(0, 0, 0, 0);
      eatFrame(0, 0, 1, 1);
    } else {
      for (int k = 0; k < 2; ++k) {
        eatFrame(0, 1, 2, 2);
        if (holdFrameZero) pace(100);
      }
      eatFrame(1, 2, 2, 2);
    }
    b.eatFrameDrawn = 1;
  }

  // Clauses 2 and 3: the apple moves from the put-down point along the carrier's path (clause
  // 3 aims from the clause-3 walker and, like a clause 2 without a clause-3 object, walks back
  // from the fallback point); the apple flashes at every pace and stays at the last.
  void carry(int clause) {
    eraseHeld();
    resetObjectSync();
    b.carryWalkFrom = 8;
    b.carryWalkStride = static_cast<float>(b.walkStride);
    WalkRequest q;
    q.startX = b.putDownX;
    q.startY = b.putDownY;
    q.set = WalkSet::CarriedThing;
    q.stride = b.walkStride;
    q.keepPacesDoneOnNoWalk = true;
    const bool fallback = clause == 3 || (b.object3X == 0 && b.object3Y == 0);
    if (fallback) {
      b.fallbackTargetX = 600;
      b.fallbackTargetY = 700;
      q.targetX = 600, q.targetY = 700;
      q.sense = WalkSense::Back;
    } else {
      q.targetX = b.object3X, q.targetY = b.object3Y;
    }
    q.recordPacesDone = fallback;
    if (clause == 3) q.aimOrigin = WalkPoint{b.clause3WalkerX, b.clause3WalkerY};
    walkToTarget(q, [&](int x, int y, int, int) {
      b.leftHandX = x;
      b.leftHandY = y;
      apple(call, x, y);
    });
    atHands();
    recordHands();
    signal();
  }

  // Clause 1: the actor's walk replayed from its standing point toward x 160 with the apples in
  // its hands, the left one swinging with the leg.
  void replay() {
    eraseHeld();
    recordHands();
    standSubjectAtPaceEnd(b.walkStride);
    b.objectX = 160;
    b.objectY = 700;
    b.carryWalkTo = b.stepLength == 0 ? 0 : ((b.subjectX - 160) / b.stepLength) / 2;
    resetObjectSync();
    b.carryWalkFrom = 8;
    b.carryWalkStride = static_cast<float>(b.walkStride);
    walkCourse(b.carryWalkFrom, b.carryWalkTo, [&](int j, int k, int leg) {
      const float x0 = static_cast<float>(b.subjectX) + 2 * b.carryWalkStride * static_cast<float>(k);
      auto left = [&] {
        const HandPoint p = handPoint(x0, b.subjectY, ArmChain{1, 0.1 * j, 1.57, kHoldHandAngle});
        b.leftHandX = p.x, b.leftHandY = p.y;
        apple(call, p.x, p.y);
      };
      auto right = [&] {
        const HandPoint p = handPoint(x0, b.subjectY, kChainR2, 6);
        b.rightHandX = p.x, b.rightHandY = p.y;
        apple(call, p.x, p.y);
      };
      left();
      if (leg == 2) pace(100);
      right();
      if (leg == 1) pace(100);
      atHands();
    });
    take();
    signal();
  }
};

void appleAct(const AppleClause& m, SceneCall& call) {
  AppleSteps s{call};
  SceneBlackboard& b = g_blackboard;
  const int code = call.code();
  const bool idle = b.stepSync == 0;
  const bool first = m.clause == 1;
  switch (code) {
    case 0:
    case 3:
    case 4:
      if (!first && idle) s.signal();
      break;
    case 2:
      if (idle) s.signal();
      break;
    case 1:
      s.row();
      s.signal();
      break;
    case 5:
      if (first || (handOverPasses())) {
        s.row();
        s.take();
        s.signal();
      } else if (b.stepSync != 1) {
        s.atHands();
        s.signal();
      }
      break;
    case 6:
      if (first) {
        s.eraseHeld();
        s.take();
      } else if (handOverPasses()) {
        s.eraseHeld();
        s.take();
        s.signal();
      } else if (b.stepSync != 1) {
        s.atHands();
        s.signal();
      }
      break;
    case 7:
      s.eraseHeld();
      if (first) {
        s.take();
      } else if (b.stepSync != 1) {
        s.take();
        s.signal();
      }
      break;
    case 8:
      if (m.clause == 3 && idle) s.signal();
      if (m.clause == 2 && idle) {
        apple(call, b.fruitRowX, b.fruitRowY);
        s.signal();
      }
      break;
    case 9:
    case 11: s.signal(); break;
    case 10:
      if (handOverPasses()) {
        if (first) s.replay();
        else s.carry(m.clause);
      } else if (first && b.stepSync != 1) {
        s.take();
        s.signal();
      }
      break;
    case 12:
      if (idle && b.objectSync == b.fruitSyncBase * b.objectSyncFactor) {
        s.signal();
        b.objectSync = 0;
      }
      break;
    case 13:
    case 14:
      if (idle && b.objectSync == 0 && b.fruitSyncValue == b.fruitSyncBase * b.objectSyncFactor) {
        if (code == 13) {
          s.eraseHeld();
          s.recordHands();
          const int x = first ? b.objectX - 108 : 160, y = first ? b.objectY - 20 : 680;
          apple(call, x, y);
          if (m.clause == 2) {
            pace(6000000);
            apple(call, x, y);
          }
        }
        s.signal();
      }
      break;
    case 15:
    case 16: s.eat(code, first); break;
    case 17:
    case 18:
      if (b.eatFrameDrawn == 0) b.eatFrameDrawn = 1;
      break;
    default:  // 30-33: the apple at the object point shows or hides
      apple(call, m.object.getX(), m.object.getY());
      break;
  }
}

SceneCases appleCases(const AppleClause& m) {
  return {
      .handles = [](std::int32_t code) { return (code >= 0 && code <= 18) || (code >= 30 && code <= 33); },
      .act = [&m](SceneCall& call) { appleAct(m, call); },
      .budgetRule = BudgetRule::Guarded,
      .earlyPresets = {},
      .presets =
          [](SceneCall&) { placeFruitRow(g_blackboard.objectX, g_blackboard.objectY); },
      .stillPicture = {},
  };
}

void runAppleClause(int index) { runMemberStep<kAppleClauses, appleCases>(static_cast<std::size_t>(index)); }

}  // namespace

void sceneApple13000010() { runAppleClause(0); }
void sceneApple13000020() { runAppleClause(1); }
void sceneApple13000030() { runAppleClause(2); }

}  // namespace kesu
