// 谁 as the subject of a main-clause question: the yellow figure walks to the object, bends,
// reaches, lifts, carries, gives, calls with a dotted trail or (谁是…) stands beside a left
// arrow. It plays the subject script at the cursor of the clause whose subject slot holds its
// word and keeps that clause's cursor in step; its walk leaves the answer "爷爷，父亲都是".
#include <cstdint>
#include <string_view>

#include "common/shared_objects.h"
#include "driver/sentence_state.h"
#include "lexicon/lexicon_state.h"
#include "platform/timing.h"
#include "scenes/figures/figure_mechanics.h"
#include "scenes/glyphs.h"
#include "scenes/labels.h"
#include "scenes/questions/questions_entries.h"
#include "scenes/scene_step.h"
#include "scenes/stick_poses.h"

namespace kesu {
namespace {

constexpr std::string_view kWhoKey = "谁_ss00100500ry";
constexpr std::string_view kWhoAnswerText = "爷爷，父亲都是";
constexpr std::uint64_t kShortWait = 600, kLongWait = 600000;

// The clause whose subject slot holds the word: slot 1 (clause 1), slot 2 (clause 2), slot 0.
void chooseCursor() {
  const SentenceAnalysis& s = g_sentence;
  ScriptBoard& scripts = g_scripts;
  if (s.subjectToken[1] == kWhoKey) {
    scripts.subjectCursor = scripts.clause1SubjectCursor;
    g_blackboard.alsoStepClause2 = 0;
    g_lexicon.andConjunction = 1;
  } else if (s.subjectToken[2] == kWhoKey) {
    scripts.subjectCursor = scripts.clause2SubjectCursor;
    g_lexicon.andConjunction = 0;
    g_blackboard.alsoStepClause2 = 1;
  } else if (s.subjectToken[0] == kWhoKey) {
    g_lexicon.andConjunction = 0;
    g_blackboard.alsoStepClause2 = 0;
  }
}

void draw(const StickPose& pose, int x, int y) { drawFigure(FigureDrawer::Yellow, pose, x, y); }

// The standing point: 40 px right of the start per pace of the last walk, at the start's height.
void standingPoint() { standSubjectAtPaceEnd(g_blackboard.walkStride); }

// The give of code 14: the first give pose erased, the second flashed, then shown 80 px further.
void give() {
  SceneBlackboard& b = g_blackboard;
  takeHandOver();
  const int x = b.subjectX - 4 * b.walkStride, y = b.subjectY;
  draw(kPoseOfferOut, x, y);
  draw(kPoseOfferLow, x, y);
  draw(kPoseOfferLow, x, y);
  draw(kPoseOfferLow, b.subjectX - 8 * b.walkStride, y);
}

bool giveCondition() {
  const SceneBlackboard& b = g_blackboard;
  return b.partnerReady == 1 || b.receiverReady == 1 || b.stepSync == 1;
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

void whoAct(SceneCall& call) {
  const int code = call.code();
  if (g_lexicon.andConjunction == 1) call.advanceAlso(&ScriptBoard::clause1SubjectCursor);
  if (g_blackboard.alsoStepClause2 == 1) call.advanceAlso(&ScriptBoard::clause2SubjectCursor);
  const bool acting = call.takeBudget();
  SceneBlackboard& b = g_blackboard;
  const bool sync = b.stepSync == 1;
  auto hands = [&](const ArmChain* left, const ArmChain& right) {
    if (left) setLeftHand(b.subjectX, b.subjectY, *left);
    setRightHand(b.subjectX, b.subjectY, right);
  };
  if (acting) {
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
      case 3:
        if (sync) {
          b.stepSync = 0;
          standingPoint();
          draw(kPoseStoop, b.subjectX, b.subjectY);
          pace(kShortWait);
        }
        draw(kPoseStoopReach, b.subjectX, b.subjectY);
        pace(kShortWait);
        hands(&kChainL1, kChainR1);
        break;
      case 4:
        if (sync) {
          pace(kLongWait);
          standingPoint();
          draw(kPoseStoopReach, b.subjectX, b.subjectY);
          b.stepSync = 0;
        }
        draw(kPoseStoopGrasp, b.subjectX, b.subjectY);
        hands(nullptr, kChainR1);
        countActionPhase();
        break;
      case 5:
        if (sync) {
          standingPoint();
          pace(kLongWait);
          draw(kPoseStoopGrasp, b.subjectX, b.subjectY);
          pace(kLongWait);
          resetObjectSync();
          b.stepSync = 0;
          hands(&kChainL2, kChainR2);
        }
        pace(kLongWait);
        draw(kPoseUprightHold, b.subjectX, b.subjectY);
        pace(kLongWait);
        countActionPhase();
        break;
      case 6:
        if (sync) {
          standingPoint();
          draw(kPoseUprightHold, b.subjectX, b.subjectY);
          resetObjectSync();
          b.stepSync = 0;
          hands(&kChainL3, kChainR3);
        }
        countActionPhase();
        break;
      case 7:
        if (sync) {
          standingPoint();
          resetObjectSync();
          b.stepSync = 0;
          pace(kLongWait);
          draw(kPoseStand, b.subjectX, b.subjectY);
          draw(kPoseStand, b.subjectX, b.subjectY);
        }
        break;
      case 8:
        if (sync) {
          standingPoint();
          b.stepSync = 0;
          draw(kPoseStand, b.subjectX, b.subjectY);
        }
        break;
      case 9:
      case 10:
        if (sync) {
          standingPoint();
          b.objectX = 160;
          b.objectY = 700;
          resetObjectSync();
          b.stepSync = 0;
          const std::int32_t to = b.stepLength == 0 ? 0 : ((b.subjectX - b.objectX) / b.stepLength) / 2;
          if (code == 9) {
            b.carryWalkFrom = 8;
            b.carryWalkTo = to;
            b.carryWalkStride = static_cast<float>(b.walkStride);
          } else {
            carryWalk(to);
          }
        }
        break;
      case 11:
      case 61:
        if (giveCondition()) {
          takeHandOver();
          const int x = b.subjectX - 4 * b.walkStride, y = b.subjectY;
          setLeftHand(x, y, kChainTarget);
          b.targetHandX[0] = b.leftHandX;
          b.targetHandY[0] = b.leftHandY;
          setRightHand(x, y, kChainHeld);
          b.heldObjectX[0] = b.rightHandX;
          b.heldObjectY[0] = b.rightHandY;
          b.heldObjectY[1] = b.rightHandY;
          b.heldObjectX[1] = handPoint(b.subjectX - 8 * b.walkStride, y, kChainHeld).x;
        }
        break;
      case 12:
      case 62:
        if ((b.fruitReady == 1 && b.partnerReady == 1) || b.receiverReady == 1 || sync) {
          b.fruitReady = 0;
          takeHandOver();
          draw(kPoseOfferOut, b.subjectX - 4 * b.walkStride, b.subjectY);
        }
        break;
      case 13:
      case 63:
        if (b.fruitReady == 1 || b.receiverReady == 1 || sync) {
          b.fruitReady = 0;
          b.receiverReady = 0;
          resetObjectSync();
          b.stepSync = 0;
        }
        break;
      case 14:
        if (giveCondition()) give();
        break;
      case 64: {
        // The dotted trail to the object, then the give.
        b.walkStride = 20;
        walkToTarget(figureWalkRequest(approach()), [&](int x, int y, int, int leg) {
          drawShortDottedBar(call.window(), call.dc(), call.pen(), kSceneRop, leg == 1 ? 0.5f : 0.2f, x, y);
        });
        if (giveCondition()) give();
        break;
      }
      case 18:
        draw(kPoseOfferLow, b.subjectX + 220, b.subjectY);
        drawLeftArrow(call.window(), call.dc(), call.pen(), kSceneRop, 1.5f, b.subjectX + 260, b.subjectY);
        break;
      case 19:
      case 20: takeStepSync(); break;
      default: break;  // 0
    }
  }
  if (code == 3) countActionPhase();
  if (code == 7) {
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
          chooseCursor();
          b.walkStride = b.stepLength;
        },
    .stillPicture = {},
};

}  // namespace

void sceneWho00100500() { runSceneStep(SceneId::sceneWho00100500, kWhoCases); }

}  // namespace kesu
