// 谁 as the subject of a main-clause question: the yellow figure walks to the object, bends,
// reaches, lifts, carries, gives, calls with a dotted trail or (谁是…) stands beside a left
// arrow. It plays the subject script at the cursor of the clause whose subject slot holds its
// word and keeps that clause's cursor in step; its walk leaves the answer "爷爷，父亲都是".
#include <cstdint>
#include <string_view>

#include "common/shared_objects.h"
#include "platform/timing.h"
#include "scenes/clause_cursors.h"
#include "scenes/figures/figure_mechanics.h"
#include "scenes/glyphs.h"
#include "scenes/labels.h"
#include "scenes/questions/questions_entries.h"
#include "scenes/scene_step.h"
#include "scenes/stick_poses.h"
#include "state/lexicon_state.h"
#include "state/sentence_state.h"

namespace kesu {
namespace {

constexpr std::string_view kWhoKey = "谁_ss00100500ry";
constexpr std::string_view kWhoAnswerText = "爷爷，父亲都是";
constexpr std::uint64_t kShortWait = 600, kLongWait = 600000;

void draw(const StickPose& pose, int x, int y) { drawFigure(FigureDrawer::Yellow, pose, x, y); }

// The standing point: 40 px right of the start per pace of the last walk, at the start's height.
void standingPoint() { standSubjectAtPaceEnd(g_blackboard.walkStride); }

// The give of code 14 (and of 64): the offer-out pose erased, the offer-low pose flashed, then
// shown 80 px further.
void give() {
  SceneBlackboard& b = g_blackboard;
  const int x = b.subjectX - 4 * b.walkStride, y = b.subjectY;
  draw(kPoseOfferOut, x, y);
  draw(kPoseOfferLow, x, y);
  draw(kPoseOfferLow, x, y);
  draw(kPoseOfferLow, b.subjectX - 8 * b.walkStride, y);
}

// A give step's flag guard (passGuard); the object sync is then reset with objectSyncFloat.
bool passGiveGuard(FlagGuard guard) {
  if (!passGuard(guard)) return false;
  resetObjectSync();
  return true;
}

// The carrying walk of code 10: always to the right, legs 8 ... to - 1 and to ... 8.
void carryWalk(std::int32_t to) {
  SceneBlackboard& b = g_blackboard;
  const int x0 = b.subjectX, y = b.subjectY;
  int count = 0;
  walkCourse(8, to, [&](int k, int c, int leg) {
    count = c;
    const int x = x0 + 2 * b.walkStride * c;
    const StickPose pose = whoCarryPose(static_cast<float>(0.1 * k), leg == 1);
    draw(pose, x, y);
    if (b.stepSync == 1) {
      resetObjectSync();
      b.stepSync = 0;
    }
    draw(pose, x, y);
    if (leg == 2) b.walkStepsDone = c;
  });
  draw(kPoseWhoCarryEnd, x0 + 2 * b.walkStride * count, y);
}

FigureWalk approach() {
  const SceneBlackboard& b = g_blackboard;
  return {.startX = b.subjectX, .startY = b.subjectY, .targetX = b.objectX, .targetY = b.objectY,
          .drawer = FigureDrawer::Yellow, .keepDirectionAtZero = false};
}

// The figure in the take steps: at the subject's place, put back at every turn at the
// standing point of the approach, drawn yellow, with the scene's waits.
TakeFigure takeFigure() {
  TakeFigure f;
  f.place = kSubjectPair;
  f.arrive = standingPoint;
  f.drawer = FigureDrawer::Yellow;
  f.keepSyncFloat = false;
  // The waits (on the turn before and after the erase, before and after the new pose) of
  // codes 3 to 8.
  f.waits = {{{0, kShortWait, 0, kShortWait},
              {kLongWait, 0, 0, 0},
              {kLongWait, kLongWait, kLongWait, kLongWait},
              {},
              {0, 0, kLongWait, 0},
              {}}};
  return f;
}

// Codes 9 and 10, on the object's turn: the carry from the standing point toward (160, 700),
// published for the object scenes (9) or walked (10).
void carry(std::int32_t code) {
  SceneBlackboard& b = g_blackboard;
  if (b.stepSync != 1) return;
  standingPoint();
  b.objectX = 160;
  b.objectY = 700;
  resetObjectSyncAndTurn();
  const std::int32_t to = b.stepLength == 0 ? 0 : ((b.subjectX - b.objectX) / b.stepLength) / 2;
  if (code == 9) {
    b.carryWalkFrom = 8;
    b.carryWalkTo = to;
    b.carryWalkStride = static_cast<float>(b.walkStride);
  } else {
    carryWalk(to);
  }
}

// Codes 11 to 14 and the calling codes 61 to 64, each on its flag guard: the giving hands, the
// offer-out figure, the guard alone, the give (64 after a dotted trail to the object).
void giveCode(SceneCall& call, std::int32_t code) {
  SceneBlackboard& b = g_blackboard;
  switch (code) {
    case 11:
    case 61:
      if (passGiveGuard(FlagGuard::A)) {
        const int x = b.subjectX - 4 * b.walkStride;
        placeHandOverPoints(x, x, x, b.subjectX - 8 * b.walkStride, b.subjectY);
      }
      break;
    case 12:
    case 62:
      if (passGiveGuard(FlagGuard::B)) draw(kPoseOfferOut, b.subjectX - 4 * b.walkStride, b.subjectY);
      break;
    case 13:
    case 63: passGiveGuard(FlagGuard::D); break;
    case 14:
      if (passGiveGuard(FlagGuard::A)) give();
      break;
    case 64:
      b.walkStride = 20;
      walkToTarget(figureWalkRequest(approach()), [&](int x, int y, int, int leg) {
        drawShortDottedBar(call.window(), call.dc(), call.pen(), kSceneRop, leg == 1 ? 0.5f : 0.2f, x, y);
      });
      if (passGiveGuard(FlagGuard::A)) give();
      break;
  }
}

// The acted step of `code` (the budget is taken already).
void actWhoCode(SceneCall& call, std::int32_t code) {
  SceneBlackboard& b = g_blackboard;
  if (playTakeStep(code, takeFigure())) return;
  if (code == 9 || code == 10) return carry(code);
  if ((code >= 11 && code <= 14) || code >= 61) return giveCode(call, code);
  switch (code) {
    case 1:
      g_sentence.answerVerdict = 1;
      g_sentence.answerText = kWhoAnswerText;
      walkFigureTo(approach());
      break;
    case 2:
      takeStepSync();
      standingPoint();
      draw(kPoseStoop, b.subjectX, b.subjectY);
      pace(kShortWait);
      countActionPhase();
      break;
    case 18:
      draw(kPoseOfferLow, b.subjectX + 220, b.subjectY);
      drawLeftArrow(call.window(), call.dc(), call.pen(), kSceneRop, 1.5f, b.subjectX + 260, b.subjectY);
      break;
    case 19:
    case 20: takeStepSync(); break;
    default: break;  // 0
  }
}

void whoAct(SceneCall& call) {
  const int code = call.code();
  stepChosenClauseCursor(call);
  if (call.takeBudget()) actWhoCode(call, code);
  // Reaching counts, and the end of the action shows its count and time, also with the budget
  // spent.
  if (code == 3) countActionPhase();
  if (code == 7) {
    const SceneBlackboard& b = g_blackboard;
    if (g_lexicon.countActions != 0) showActionCount(50, 500);
    if (g_lexicon.timeActions != 0)
      drawElapsedTimeLabel(call.window(), call.dc(), call.pen(), b.actionStartClock, 0, 50, 550);
  }
}

const SceneCases kWhoCases = {
    .handles =
        [](std::int32_t code) {
          return (code >= 0 && code <= 14) || (code >= 18 && code <= 20) || (code >= 61 && code <= 64);
        },
    .act = whoAct,
    .budgetRule = BudgetRule::SceneManaged,
    .earlyPresets = {},
    .presets =
        [](SceneCall&) {
          SceneBlackboard& b = g_blackboard;
          startWalkerAtSubject();
          followSubjectSlotOf(kWhoKey);
          b.walkStride = b.stepLength;
        },
    .stillPicture = {},
};

}  // namespace

void sceneWho00100500() { runSceneStep(SceneId::sceneWho00100500, kWhoCases); }

}  // namespace kesu
