// The season and the trees: autumn (秋天) draws its tree at stepped offsets and lets it sway,
// the apple (苹果_ss00310000n) hangs at the tree's branch and falls from it, the apple tree is
// shaken and sways, the tree as object stands and walks, and the tree of a question walks
// after weighing the volumes that the elephant and the ant nest left.
#include <array>

#include "platform/timing.h"
#include "scenes/blackboard.h"
#include "scenes/glyphs.h"
#include "scenes/object_nature/fruit_steps.h"
#include "scenes/object_nature/nature_drawing.h"
#include "scenes/object_nature/object_nature_entries.h"
#include "scenes/object_nature/object_nature_state.h"
#include "scenes/scene_step.h"
#include "state/lexicon_state.h"
#include "state/sentence_state.h"

namespace kesu {
namespace {

// The sway of a big tree: the tree at the subject point, then four passes away from the walker
// (stride -stepLength, 40 px a pass) and five back, each a tree drawn and erased at once (the
// count of the back passes goes to walkStepsDone and ends at -1), then the tree at (objectX, 600).
void swayTree() {
  SceneBlackboard& b = g_blackboard;
  drawBigTreeAt(b.subjectX, b.subjectY);
  const int stride = -b.stepLength;
  int count = 0;
  startFrames();
  walkCourse(8, 12, [&](int, int, int leg) {
    count += leg == 1 ? 1 : -1;
    playFrame(drawBigTreeAt, b.walkerX + 2 * stride * count, 600);
    if (leg == 2) b.walkStepsDone = count;
  });
  drawBigTreeAt(b.objectX, 600);
}

// ---------------------------------------------------------------- autumn

// The offsets of the trees of codes 1-5 from the anchor.
constexpr std::array<WalkPoint, 5> kAutumnOffsets = {{{0, 0}, {20, 40}, {40, 0}, {60, 60}, {10, 0}}};

bool autumnHandles(std::int32_t c) { return (c >= 0 && c <= 15) || (c >= 21 && c <= 23) || (c >= 29 && c <= 33); }

void actAutumn(bool adverbial, std::int32_t code) {
  const SceneBlackboard& b = g_blackboard;
  if (code >= 1 && code <= 5) {
    const WalkPoint anchor = adverbial ? WalkPoint{720, 700} : WalkPoint{b.subjectX, b.subjectY};
    const WalkPoint o = kAutumnOffsets[static_cast<std::size_t>(code - 1)];
    drawBigTreeAt(anchor.x + o.x, anchor.y + o.y);
    return;
  }
  switch (code) {
    case 21: drawBigTreeAt(b.subjectX, b.subjectY); break;
    case 22: swayTree(); break;
    case 23: drawBigTreeAt(b.objectX, 600); break;
    case 29: case 30: drawEndStick(); break;
    default: break;
  }
}

SceneCases autumnCases(bool adverbial) {
  return SceneCases{
      .handles = autumnHandles,
      .act = [adverbial](SceneCall& call) { actAutumn(adverbial, call.code()); },
      .budgetRule = BudgetRule::Guarded,
      .earlyPresets = {},
      .presets =
          [adverbial](SceneCall&) {
            SceneBlackboard& b = g_blackboard;
            if (adverbial) b.subjectX = 1000, b.subjectY = 600;
            b.objectX = 1000, b.objectY = 600;
            startWalkerAtSubject();
          },
      .stillPicture = {},
  };
}

// ---------------------------------------------------------------- the apple falling from the tree

bool fallingAppleHandles(std::int32_t c) { return c == 0 || c == 1 || (c >= 5 && c <= 18) || (c >= 21 && c <= 25) || (c >= 30 && c <= 34); }

void actFallingApple(std::int32_t code) {
  SceneBlackboard& b = g_blackboard;
  switch (code) {
    case 0: case 1:
      if (b.receiverReady != 0 && b.stepSync != 0) break;
      b.receiverReady = 1, b.stepSync = 1;
      if (code == 0) drawAppleAt(b.objectX, b.objectY);
      else drawAppleAt(860, 460);
      break;
    case 15:  // hang at the tree's right branch
      b.objectX = b.subjectX + 40, b.objectY = b.subjectY - 140;
      drawAppleAt(b.objectX, b.objectY);
      break;
    case 16: {  // fall: twelve rounds of 40 px, then three rounds without drawing
      b.objectX = b.subjectX + 40, b.objectY = b.subjectY - 140;
      drawAppleAt(b.objectX, b.objectY);
      startFrames();
      for (int n = 1; n <= 12; ++n) {
        pace(2000);
        playFrame(drawAppleAt, b.objectX, b.objectY + 2 * b.walkStride * n, 3000);
      }
      b.walkStepsDone = 15;
      break;
    }
    case 30: drawEndStick(); break;
    default: break;
  }
}

const SceneCases kFallingAppleCases = {
    .handles = fallingAppleHandles,
    .act = [](SceneCall& call) { actFallingApple(call.code()); },
    .budgetRule = BudgetRule::Guarded,  // the budget is renewed at every call: every code acts
    .earlyPresets = {},
    .presets =
        [](SceneCall&) {
          SceneBlackboard& b = g_blackboard;
          startWalkerAtSubject();
          b.walkStride = b.stepLength;
        },
    .stillPicture = {},
};

// ---------------------------------------------------------------- the apple tree

void actAppleTree(std::int32_t code) {
  SceneBlackboard& b = g_blackboard;
  const int sx = b.subjectX, sy = b.subjectY;
  // A ready step (the falling apple or a receiver raised a flag) clears both flags.
  const bool ready = b.receiverReady == 1 || b.stepSync == 1;
  const auto takeTurn = [&] {
    if (ready) b.receiverReady = 0, b.stepSync = 0;
    return ready;
  };
  switch (code) {
    case 0:
      if (takeTurn()) drawBigTreeAt(800, 600);
      break;
    case 1:
      if (takeTurn()) {
        drawBigTreeAt(sx - 20, sy);
        drawBigTreeAt(sx, sy);
      }
      break;
    case 8:
      if (takeTurn()) drawBigTreeAt(sx, sy);
      break;
    case 9:  // the tree at the subject point, the sway, the tree at (objectX, 600), ready or not
      takeTurn();
      swayTree();
      break;
    case 10:
      if (takeTurn()) drawBigTreeAt(b.objectX, 600);
      break;
    case 15:  // shaken by 10 px: no tree of this step stays
      drawBigTreeAt(sx, sy);
      drawBigTreeAt(sx + 10, sy);
      drawBigTreeAt(sx + 10, sy);
      pace(3000);
      drawBigTreeAt(sx, sy);
      break;
    case 16:  // shaken by 20 px: the trees at (sx, sy) and (sx - 20, sy) stay
      pace(3000);
      drawBigTreeAt(sx, sy);
      pace(3000);
      drawBigTreeAt(sx - 20, sy);
      pace(3000);
      drawBigTreeAt(sx - 20, sy);
      pace(3000);
      drawBigTreeAt(sx - 20, sy);
      break;
    case 29: case 30: drawEndStick(); break;
    default: break;  // 2-7, 11-14, 31-33
  }
}

// The start of the tree scenes' walks: the subject and the walker at (1000, 600), the object at
// (objectX, 600), step length 20.
void placeTreeWalk(int objectX) {
  SceneBlackboard& b = g_blackboard;
  b.subjectX = 1000, b.subjectY = 600;
  b.objectX = objectX, b.objectY = 600;
  b.stepLength = 20;
  b.walkerX = 1000, b.walkerY = 600;
}

const SceneCases kAppleTreeCases = {
    .handles = [](std::int32_t c) { return (c >= 0 && c <= 16) || (c >= 29 && c <= 33); },
    .act = [](SceneCall& call) { actAppleTree(call.code()); },
    .budgetRule = BudgetRule::Guarded,
    .earlyPresets = [](SceneCall&) { placeTreeWalk(1000); },
    .presets = {},
    .stillPicture = {},
};

// ---------------------------------------------------------------- the tree as object and in a question

// The tree as object: L, the legs of its walk, from the places of the call.
int treeWalkLegs() {
  const SceneBlackboard& b = g_blackboard;
  if (b.stepLength == 0) return 0;
  return (b.subjectX - b.objectX) / b.stepLength / 2;
}

void actTree(std::int32_t code) {
  SceneBlackboard& b = g_blackboard;
  switch (code) {
    case 0: g_lexicon.numeralValue = 0; break;
    case 19:
      drawSmallTreeAt(b.objectX, b.objectY);
      pace(3000000);
      drawSmallTreeAt(b.objectX, b.objectY);
      pace(3000000);
      drawSmallTreeAt(b.objectX, b.objectY);
      break;
    case 21: drawSmallTreeAt(b.subjectX, b.subjectY); break;
    case 22: {
      drawSmallTreeAt(b.subjectX, b.subjectY);
      startFrames();
      walkCourse(8, treeWalkLegs(), [&](int, int count, int leg) {
        playFrame(drawSmallTreeAt, b.walkerX + 2 * b.walkStride * count, 600);
        if (leg == 2) b.walkStepsDone = count;
      });
      drawSmallTreeAt(b.objectX, 600);
      break;
    }
    case 29: case 30: drawEndStick(); break;
    default: break;  // 1, 20, 23, 31-33
  }
}

const SceneCases kTreeCases = {
    .handles = [](std::int32_t c) { return c == 0 || c == 1 || (c >= 19 && c <= 23) || (c >= 29 && c <= 33); },
    .act = [](SceneCall& call) { actTree(call.code()); },
    .budgetRule = BudgetRule::Guarded,
    .earlyPresets = [](SceneCall&) { placeTreeWalk(300); },
    .presets = {},
    .stillPicture = {},
};

void actQuestionTree(std::int32_t code) {
  SceneBlackboard& b = g_blackboard;
  const ObjectNatureSceneState& s = g_objectNatureScenes;
  switch (code) {
    case 0: g_lexicon.numeralValue = 0; break;
    case 21: drawSmallTreeAt(b.subjectX, b.subjectY); break;
    case 22: {
      drawSmallTreeAt(b.subjectX, b.subjectY);
      if (s.objectVolume < s.subjectVolume) {
        drawBarredCrossAt(b.objectX + 40, b.objectY - 100);
        g_sentence.logicVerdict = kVolumeVerdictMarker;
      }
      drawBranchingFigureAt(b.subjectX, b.subjectY);
      WalkRequest q;
      q.startX = b.subjectX, q.startY = b.subjectY;
      q.targetX = b.objectX, q.targetY = b.objectY;
      q.aim = WalkAim::Standard;
      q.set = WalkSet::Figure;
      q.stride = 20;  // the tree's own stride, whatever walkStride holds
      startFrames();
      walkToTarget(q, framedMover(drawSmallTreeAt));
      drawSmallTreeAt(b.objectX, b.objectY);
      break;
    }
    case 29: case 30: drawEndStick(); break;
    default: break;  // 1, 23, 31-33
  }
}

const SceneCases kQuestionTreeCases = {
    .handles = [](std::int32_t c) { return c == 0 || c == 1 || (c >= 21 && c <= 23) || (c >= 29 && c <= 33); },
    .act = [](SceneCall& call) { actQuestionTree(call.code()); },
    .budgetRule = BudgetRule::Guarded,
    .earlyPresets = {},
    .presets =
        [](SceneCall&) { startWalkerAtSubject(); },
    .stillPicture = {},
};

}  // namespace

void sceneAutumn00100000() {
  static const SceneCases cases = autumnCases(false);
  runSceneStep(SceneId::sceneAutumn00100000, cases);
}
void sceneAutumn00510000() {
  static const SceneCases cases = autumnCases(true);
  runSceneStep(SceneId::sceneAutumn00510000, cases);
}
void sceneApple00310000() { runSceneStep(SceneId::sceneApple00310000, kFallingAppleCases); }
void sceneAppleTree00100000() { runSceneStep(SceneId::sceneAppleTree00100000, kAppleTreeCases); }
void sceneTree00300000() { runSceneStep(SceneId::sceneTree00300000, kTreeCases); }
void sceneTree00100500() { runSceneStep(SceneId::sceneTree00100500, kQuestionTreeCases); }

}  // namespace kesu
