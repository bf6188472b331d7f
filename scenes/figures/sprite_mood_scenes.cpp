// The sprite as the subject of a one-clause sentence, one scene per mood (statement, question,
// imperative, exclamation). The question and exclamation sprites approach their object (the
// walk drawn as the person figure) and act where the walk ended; the statement and imperative
// sprites step in place from x 1000 and act at their role position. One routine, one table.
#include <cstdint>

#include "common/shared_objects.h"
#include "platform/timing.h"
#include "scenes/figures/figure_mechanics.h"
#include "scenes/figures/figures_entries.h"
#include "scenes/glyphs.h"
#include "scenes/scene_step.h"
#include "scenes/stick_poses.h"

namespace kesu {
namespace {

enum class MoodMark { None, DottedBarBesideRightHand, BentStickAtLeftHand };

struct MoodSprite {
  SceneId id;
  bool approaches;      // code 1 walks to the object and code 2 places the walker; else steps in place
  std::uint64_t wait2, wait3, wait4;
  std::uint64_t wait5AfterErase, wait5AfterDraw;
  std::uint64_t wait6AfterErase, wait6AfterDraw;
  std::uint64_t wait8;
  bool longStepsAt12;
  MoodMark mark30;
};

const MoodSprite kMoodSprites[] = {
    {SceneId::sceneSprite00100700, true, 1000, 1000, 100, 0, 0, 0, 100, 100, true, MoodMark::DottedBarBesideRightHand},
    {SceneId::sceneSprite00100400, false, 100, 100, 100, 100, 100, 100, 100, 0, false, MoodMark::BentStickAtLeftHand},
    {SceneId::sceneSprite00100500, true, 1000, 1000, 1000, 0, 0, 1000, 0, 0, false, MoodMark::None},
    {SceneId::sceneSprite00100600, false, 100, 100, 100, 0, 0, 0, 100, 100, false, MoodMark::None},
};

// The approach walk: the person figure walks toward the object; the walker takes the last pace.
void approachObject() {
  SceneBlackboard& b = g_blackboard;
  countActionPhase();
  startActionClock();
  const FigureWalk walk{.startX = b.subjectX, .startY = b.subjectY, .targetX = b.objectX, .targetY = b.objectY,
                        .keepDirectionAtZero = false};
  const WalkResult r = walkFigureTo(walk);
  const WalkPoint end = walkPoint(figureWalkRequest(walk), r, b.walkStepsDone);
  kWalkerPair.set(end.x, end.y);
}

// Steps in place from the walker: 8 ... limit - 1 out, limit ... 8 back, at y 700.
void stepInPlace(int limit, std::uint64_t wait) {
  const SceneBlackboard& b = g_blackboard;
  walkFigureCourse({.startX = b.walkerX, .stepX = b.walkStride, .y = 700, .first = 8, .last = limit,
                    .drawer = FigureDrawer::Yellow, .between = {wait, wait}});
}

// The yellow figure at its anchor in the take steps (no arrival: it stands where its approach
// or its steps in place put it).
TakeFigure takeFigure(const MoodSprite& m, const BoardPair& anchor) {
  TakeFigure f;
  f.place = anchor;
  f.drawer = FigureDrawer::Yellow;
  f.keepSyncFloat = false;
  f.waits[0].after = m.wait3;
  f.waits[1].after = m.wait4;
  f.waits[2].syncAfter = m.wait5AfterErase;
  f.waits[2].after = m.wait5AfterDraw;
  f.waits[3].syncAfter = m.wait6AfterErase;
  f.waits[3].after = m.wait6AfterDraw;
  return f;
}

// Codes 3 to 5 are the person figure's take steps (person_figure.h) with the member's waits.
// From code 6 on the sprite goes its own way on purpose: code 6 goes on to the stand pose
// (standFromLift) instead of only clearing the lift pose, and codes 7 and 8 neither blink nor
// put down.
void moodAct(const MoodSprite& m, SceneCall& call) {
  const int code = call.code();
  const bool acting = call.takeBudget();
  SceneBlackboard& b = g_blackboard;
  const BoardPair anchor = m.approaches ? kWalkerPair : kSubjectPair;
  auto at = [&](const StickPose& pose) { drawFigure(FigureDrawer::Yellow, pose, anchor.getX(), anchor.getY()); };
  if (acting) {
    switch (code) {
      case 1:
        if (m.approaches) {
          approachObject();
        } else {
          countActionPhase();
          startActionClock();
          stepInPlace(26, 100);
        }
        break;
      case 2:
        takeStepSync();
        if (m.approaches) kWalkerPair.set(arrivalX(b.subjectX, b.walkStride), b.objectY);
        at(kPoseStoop);
        waitCounts(m.wait2);
        countActionPhase();
        break;
      case 3:
      case 4:
      case 5: playTakeStep(code, takeFigure(m, anchor)); break;
      case 6: standFromLift(takeFigure(m, anchor)); break;
      case 7: takeStepSync(); break;
      case 8: waitCounts(m.wait8); break;
      case 12:
        if (m.longStepsAt12) stepInPlace(32, 0);
        break;
      case 30:
        if (m.mark30 != MoodMark::None && b.stepSync == 1) {
          b.stepSync = 0;
          if (m.mark30 == MoodMark::DottedBarBesideRightHand)
            drawDottedBar(call.window(), call.dc(), call.pen(), kSceneRop, 6.0f, b.rightHandX + 100, b.rightHandY);
          else
            drawBentStick(call.window(), call.dc(), call.pen(), kSceneRop, 0.5f, b.leftHandX, b.leftHandY, 1.57f, 0.78f);
        }
        break;
      default: break;  // 0, 9, 10, 11, 13
    }
  }
  showStepCounters(code);
}

SceneCases moodCases(const MoodSprite& m) {
  return {
      .handles = [](std::int32_t code) { return (code >= 0 && code <= 13) || code == 30; },
      .act = [&m](SceneCall& call) { moodAct(m, call); },
      .budgetRule = BudgetRule::SceneManaged,
      .earlyPresets = {},
      .presets =
          [&m](SceneCall&) {
            if (m.approaches) {
              g_blackboard.walkStride = 20;
            } else {
              g_blackboard.walkerX = 1000;
              g_blackboard.walkerY = 700;
            }
          },
      .stillPicture = {},
  };
}

void runMoodSprite(int index) { runMemberStep<kMoodSprites, moodCases>(static_cast<std::size_t>(index)); }

// --- the sprite as the pivot of 让/使: it receives, then eats frame by frame ---

// The eat frames of the hand-to-mouth arm (placeEatFrames) and, for the sprite alone, the
// points of the same arm with the hand at 4.53 (the forearm points), without the glyph offset.
void computeEatGeometry() {
  SceneBlackboard& b = g_blackboard;
  placeEatFrames(b.objectX, b.objectY);
  const double forearms[2] = {3.2, 2.1};
  for (std::size_t i = 0; i < 2; ++i) {
    const HandPoint p = handPoint(b.objectX, b.objectY, ArmChain{1, 0.41, forearms[i], 4.53}, 0, HandOffset{});
    b.receiverForearmX[i] = p.x;
    b.receiverForearmY[i] = p.y;
  }
}

void pivotAct(SceneCall& call) {
  const int code = call.code();
  call.advanceInstead(code == 1 ? &ScriptBoard::subjectCursor : &ScriptBoard::embeddedSubjectCursor);
  if (!call.takeBudget()) return;
  SceneBlackboard& b = g_blackboard;
  auto at = [&](FigureDrawer drawer, const StickPose& pose) { drawFigure(drawer, pose, b.objectX, b.objectY); };
  auto receive = [&](auto draw) {
    if (b.receiverReady != 0) return;
    draw();
    b.receiverReady = 1;
  };
  auto eat = [&](auto draw) {
    if (b.eatFrameDrawn != 1) return;
    draw();
    b.eatFrameDrawn = 0;
  };
  switch (code) {
    case 11:
      receive([&] {
        at(FigureDrawer::Yellow, kPoseFrontStand);
        pace(100);
        at(FigureDrawer::InPen, kPoseFrontStand);
      });
      break;
    case 12: receive([&] { at(FigureDrawer::Yellow, kPoseFrontReceive); }); break;
    case 13:
      receive([&] {
        at(FigureDrawer::Yellow, kPoseFrontReceive);
        pace(100);
      });
      break;
    case 14: receive([] {}); break;
    case 15:
      eat([&] {
        computeEatGeometry();
        at(FigureDrawer::Yellow, kPoseFrontHandToMouth);
      });
      break;
    case 16: eat([&] { at(FigureDrawer::Yellow, kPoseFrontBite); }); break;
    case 17: eat([&] { at(FigureDrawer::Yellow, kPoseFrontHandLowered); }); break;
    case 18: eat([] {}); break;
    default: break;  // 1: the main subject's cursor moves on
  }
}

const SceneCases kPivotCases = {
    .handles = [](std::int32_t code) { return code == 1 || (code >= 11 && code <= 18); },
    .act = pivotAct,
    .budgetRule = BudgetRule::SceneManaged,
    .earlyPresets = {},
    .presets =
        [](SceneCall&) {
          g_blackboard.walkerX = 1000;
          g_blackboard.walkerY = 700;
        },
    .stillPicture = {},
};

}  // namespace

void sceneSprite00100700() { runMoodSprite(0); }
void sceneSprite00100400() { runMoodSprite(1); }
void sceneSprite00100500() { runMoodSprite(2); }
void sceneSprite00100600() { runMoodSprite(3); }
// The pivot sprite takes its position as the second figure of the object position file
// (numbers 2 and 3, its settings row), as the other second-figure object scenes do.
void sceneSprite00310000() { runSceneStep(SceneId::sceneSprite00310000, kPivotCases); }

}  // namespace kesu
