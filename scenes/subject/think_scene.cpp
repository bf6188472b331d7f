// The thinking scene of a subject who wants something (他想拿苹果, 我想拿苹果) and of the kinship
// subjects (爷爷, 父亲): one step table that six members play, and the table of members. A call
// plays one code of the subject script: an opening pose (0), the "想" caption and a walk toward
// -x (1), stoop (2), reach (3), grasp (4), lift (5), clear (6), the count and time labels with a
// blink of the put-down pose (7), put down (8), the carry set-up (9) and the carry walk (10),
// the give steps (11-14), a level-limbs figure (18), end steps (19, 20, 32) and closing marks
// beside the held fruit (30, 31, 33).
//
// The walk runs along x only (ThinkWalk, subject_geometry.h): the values are worked out at every
// call from the subject's and the object's x and live as long as the call.

#include "common/shared_objects.h"
#include "platform/timing.h"
#include "scenes/blackboard.h"
#include "scenes/clause_cursors.h"
#include "scenes/glyphs.h"
#include "scenes/scene_numeric.h"
#include "scenes/scene_step.h"
#include "scenes/subject/subject_entries.h"
#include "scenes/subject/subject_frame.h"
#include "scenes/subject/subject_geometry.h"
#include "state/script_board.h"

namespace kesu {
namespace {

enum class OpeningPose : std::uint8_t {
  None,   // code 0 only spends the step
  Stoop,  // the stoop pose with plain faces, which stays
  Blink,  // the raised hold pose, drawn and erased at once
};

enum class ClosingMarks : std::uint8_t {
  None,
  QuestionMarks,  // 30: five bent sticks (one stays); 31: one bent stick
  Bars,           // 30: four dotted bars, a pause, one bar; 31: the raised hold pose and a bar
};

// The x of the figure whose hands code 11 publishes.
enum class HandBase : std::uint8_t {
  ObjectPlace,  // 160 - 4 stepStride (240): where the carry set-up puts the object figure
  BesideSubject,  // subjectX - 4 stepStride (subjectX + 80)
};

struct ThinkMember {
  SceneId id;
  HandledCodes handled;
  bool forcedPoint = false;  // the subject stands at (1000, 700) whatever the file says
  // The kinship subjects: the cursor chosen by the slot that holds `key`, the clause cursors
  // moving along, no walk in code 1, a pause after the stoop of code 2.
  const char* key = nullptr;
  OpeningPose code0 = OpeningPose::None;
  bool firstLegAt700 = false;  // the first leg of the walk at y 700 (else at subjectY)
  bool eyeFromFlag = false;    // the first face factor is faceWidthFlag + 1 (else 1)
  int levelLimbsOffset = 0;    // code 18: the level-limbs figure this far right of the subject
  bool tickAt19 = false;
  ClosingMarks marks = ClosingMarks::None;
  HandBase leftHandBase = HandBase::BesideSubject;  // base of leftHandX/Y in code 11
  HandBase handBase = HandBase::BesideSubject;      // base of the other points of code 11
};

constexpr HandledCodes kHe100Codes{{{{0, 14}, {19, 20}, {30, 32}}}};
constexpr HandledCodes kHe300Codes{{{{0, 14}, {19, 20}, {30, 33}}}};
constexpr HandledCodes kMeCodes{{{{0, 14}, {19, 20}}}};
constexpr HandledCodes kKinshipCodes{{{{0, 14}, {18, 20}}}};

const ThinkMember kThinkMembers[] = {
    {.id = SceneId::sceneHe00100100,
     .handled = kHe100Codes,
     .code0 = OpeningPose::Stoop,
     .firstLegAt700 = true,
     .eyeFromFlag = true,
     .tickAt19 = true,
     .marks = ClosingMarks::QuestionMarks,
     .leftHandBase = HandBase::ObjectPlace,
     .handBase = HandBase::ObjectPlace},
    {.id = SceneId::sceneHe00100300,
     .handled = kHe300Codes,
     .forcedPoint = true,
     .code0 = OpeningPose::Blink,
     .firstLegAt700 = true,
     .eyeFromFlag = true,
     .tickAt19 = true,
     .marks = ClosingMarks::Bars,
     .leftHandBase = HandBase::ObjectPlace,
     .handBase = HandBase::ObjectPlace},
    {.id = SceneId::sceneMe00100400, .handled = kMeCodes},
    {.id = SceneId::sceneMe00100600, .handled = kMeCodes, .leftHandBase = HandBase::ObjectPlace},
    {.id = SceneId::sceneGrandpa00100500, .handled = kKinshipCodes, .key = "爷爷_ss00100500rr"},
    {.id = SceneId::sceneFather00100500,
     .handled = kKinshipCodes,
     .forcedPoint = true,
     .key = "父亲_ss00100500rr",
     .eyeFromFlag = true,
     .levelLimbsOffset = 120},
};

// The face factors of the member's figures: the first from faceWidthFlag (or 1), the second
// from the wish flag plus `mouthBase` (1 for the acting poses, 0.41 for the giving figures).
FaceFactors faceOf(const ThinkMember& m, double mouthBase) {
  const float first = m.eyeFromFlag ? static_cast<float>(g_blackboard.faceWidthFlag + 1) : 1.0f;
  return {first, static_cast<float>(static_cast<double>(g_scripts.wishFlag) + mouthBase)};
}

void drawPose(const ThinkMember& m, SubjectPose pose, int x, int y, int swing = 0) {
  drawSubjectPose(subjectPose(pose, x, y, faceOf(m, 1), swing));
}

// One call of a member: the member and the walk worked out for this call.
struct ThinkCall {
  const ThinkMember& m;
  ThinkWalk walk;

  // x after `paces` paces of the walk from x `start`.
  int alongX(std::int32_t start, std::int32_t paces) const {
    return toInt(static_cast<double>(start + 2 * static_cast<std::int64_t>(walk.stepStride) * paces));
  }

  // Moves the subject to the end of the last walk: walkerX + 2 stepStride walkStepsDone, walkerY.
  void toWalkEnd() const { standSubjectAtPaceEnd(walk.stepStride); }

  // The figure in the take steps: at the subject's place, put back at every turn where the
  // walk along x ended, with the member's face; no put-down point is recorded.
  TakeFigure takeFigure() const {
    return {.place = kSubjectPair,
            .arrive = [this] { toWalkEnd(); },
            .drawer = FigureDrawer::Profile,
            .face = faceOf(m, 1),
            .reachUpperArm = 2.0,
            .liftUpperArm = 1.5,
            .keepSyncFloat = true,
            .liftsOnTurnOnly = false,
            .recordsPutDown = false};
  }

  // The horizontal walk from x `startX`: every pace draws `pose1` (first leg, at y `y1`) or
  // `pose2` (second leg, at y `y2`) and erases it at once; the second leg records its count in
  // walkStepsDone. Returns the number of paces.
  int walkAlongX(int startX, int y1, int y2, SubjectPose pose1, SubjectPose pose2) const {
    return walkCourse(walk.legStart, walk.legHalf, [&](int legValue, int passCount, int leg) {
      const int x = alongX(startX, passCount);
      const StickPose p = subjectPose(leg == 1 ? pose1 : pose2, x, leg == 1 ? y1 : y2, faceOf(m, 1), legValue);
      drawSubjectPose(p);
      drawSubjectPose(p);
      if (leg == 2) g_blackboard.walkStepsDone = passCount;
    });
  }

  // The carry set-up of codes 9 and 10: the subject at the walk end, the object figure at
  // (160, 700), the legs of the carry walk from there, the object's turn given back.
  void carrySetUp() {
    SceneBlackboard& b = g_blackboard;
    toWalkEnd();
    b.objectX = 160;
    b.objectY = 700;
    const ThinkWalk carry = thinkWalk(b.subjectX, b.objectX, b.stepLength);
    walk.legStart = carry.legStart;
    walk.legHalf = carry.legHalf;
    resetObjectSyncAndTurn(/*keepFloat=*/true);
  }

  int handBaseX(HandBase base) const {
    const int beside = base == HandBase::ObjectPlace ? 160 : g_blackboard.subjectX;
    return beside - 4 * walk.stepStride;
  }

  // Code 11: the hands of a standing figure at the giving place, where the partner keeps the
  // received thing; the second held point 80 px further on.
  void publishGivingHands() const {
    const int base = handBaseX(m.handBase);
    placeHandOverPoints(handBaseX(m.leftHandBase), base, base, base - 4 * walk.stepStride, g_blackboard.subjectY);
  }

  void act(std::int32_t code);
  void actApproach(std::int32_t code);
  void actCarry(std::int32_t code);
  void actGive(std::int32_t code);
  void actClosing(std::int32_t code);
};

void drawMark(void (*mark)(WindowHandle, DcHandle, const Pen&, int, float, int, int), int x, int y) {
  mark(g_blackboard.sceneWindow, g_shared.sceneDc, g_blackboard.scenePen, kSceneRop, 0.5f, x, y);
}

void drawQuestionMark(int x, int y) {
  drawBentStick(g_blackboard.sceneWindow, g_shared.sceneDc, g_blackboard.scenePen, kSceneRop, 0.5f, x, y, 1.57f,
                0.78f);
}

// Codes 0 to 2: the opening pose, the caption and the walk, the arrival.
void ThinkCall::actApproach(std::int32_t code) {
  SceneBlackboard& b = g_blackboard;
  const bool kinship = m.key != nullptr;
  switch (code) {
    case 0:
      if (m.code0 == OpeningPose::Stoop) {
        drawSubjectPose(SubjectPose::Stoop, b.subjectX, b.subjectY);
      } else if (m.code0 == OpeningPose::Blink) {
        drawSubjectPose(SubjectPose::HoldRaised, b.subjectX, b.subjectY);
        drawSubjectPose(SubjectPose::HoldRaised, b.subjectX, b.subjectY);
      }
      break;
    case 1:  // caption and walk
      if (kinship) {
        showWantCaption(300, 700);
        break;
      }
      takeStepSync();
      countActionPhase();
      startActionClock();
      showWantCaption(300, 700);
      walkAlongX(b.walkerX, m.firstLegAt700 ? 700 : b.subjectY, b.walkerY, SubjectPose::Walk1, SubjectPose::Walk2);
      break;
    case 2:  // arrive and stoop
      takeStepSync();
      toWalkEnd();
      drawPose(m, SubjectPose::Stoop, b.subjectX, b.subjectY);
      if (kinship) pace(1000000);
      countActionPhase();
      break;
  }
}

// Codes 9 and 10, on the object's turn: the carry set-up published for the object scenes, and
// the carry walk, after which the raised hold pose stays where it ends.
void ThinkCall::actCarry(std::int32_t code) {
  SceneBlackboard& b = g_blackboard;
  if (b.stepSync != 1) return;
  carrySetUp();
  if (code == 9) {
    b.carryWalkFrom = walk.legStart;
    b.carryWalkTo = walk.legHalf;
    b.carryWalkStride = static_cast<float>(walk.stepStride);
    return;
  }
  const int paces = walkAlongX(b.subjectX, b.subjectY, b.subjectY, SubjectPose::CarryStride1, SubjectPose::CarryStride2);
  drawSubjectPose(SubjectPose::HoldRaised, alongX(b.subjectX, paces), b.subjectY);
}

// Codes 11 to 14, each on its flag guard: the giving hands, the offer-out figure beside the
// subject, the guard alone, the figure handing over.
void ThinkCall::actGive(std::int32_t code) {
  SceneBlackboard& b = g_blackboard;
  const int x = handBaseX(HandBase::BesideSubject), y = b.subjectY;
  const FaceFactors face = faceOf(m, 0.41);
  switch (code) {
    case 11:
      if (passGuard(FlagGuard::A)) publishGivingHands();
      break;
    case 12:
      if (passGuard(FlagGuard::B)) drawSubjectPose(subjectPose(SubjectPose::OfferOut, x, y, face));
      break;
    case 13: passGuard(FlagGuard::D); break;
    case 14:
      if (passGuard(FlagGuard::A)) {
        drawSubjectPose(subjectPose(SubjectPose::OfferOut, x, y, face));
        drawSubjectPose(subjectPose(SubjectPose::OfferLow, x, y, face));
        drawSubjectPose(subjectPose(SubjectPose::OfferLow, x, y, face));
        drawSubjectPose(subjectPose(SubjectPose::OfferLow, x - 4 * walk.stepStride, y, face));
      }
      break;
  }
}

// Codes 18 to 33: the level-limbs figure, the tick, the end steps and the closing marks beside
// the held fruit, each on the object's turn.
void ThinkCall::actClosing(std::int32_t code) {
  SceneBlackboard& b = g_blackboard;
  switch (code) {
    case 18:  // the level-limbs figure
      if (takeStepSync()) drawPose(m, SubjectPose::CarryStride1, b.subjectX + m.levelLimbsOffset, b.subjectY, 0);
      break;
    case 19:
      if (takeStepSync() && m.tickAt19) drawMark(drawTickMark, 300, 700);
      break;
    case 20:
    case 32: takeStepSync(); break;
    case 30:
      if (takeStepSync()) {
        const int x = b.fruitLeftX + 100, y = b.fruitLeftY;
        if (m.marks == ClosingMarks::QuestionMarks) {
          for (int k = 0; k < 5; ++k) drawQuestionMark(x, y);
        } else if (m.marks == ClosingMarks::Bars) {
          for (int k = 0; k < 4; ++k) drawMark(drawDottedBar, x, y);
          pace(6000000);
          drawMark(drawDottedBar, x, y);
        }
      }
      break;
    case 31:
      if (!takeStepSync()) break;
      if (m.marks == ClosingMarks::QuestionMarks) {
        drawQuestionMark(b.fruitLeftX + 60, b.fruitLeftY);
      } else if (m.marks == ClosingMarks::Bars) {
        drawSubjectPose(SubjectPose::HoldRaised, b.subjectX, b.subjectY);
        drawMark(drawDottedBar, b.fruitLeftX + 60, b.fruitLeftY);
      }
      break;
    case 33: drawSubjectPose(SubjectPose::HoldRaised, b.subjectX, b.subjectY); break;
  }
}

// The acted step of `code` (the budget is taken already).
void ThinkCall::act(std::int32_t code) {
  if (code <= 2) actApproach(code);
  else if (code <= 8) playTakeStep(code, takeFigure());
  else if (code <= 10) actCarry(code);
  else if (code <= 14) actGive(code);
  else actClosing(code);
}

SceneCases thinkCases(ThinkCall& t) {
  const ThinkMember& m = t.m;
  SceneCases cases;
  cases.handles = [&m](std::int32_t code) { return m.handled.has(code); };
  cases.budgetRule = BudgetRule::SceneManaged;
  cases.presets = [&t](SceneCall&) {
    SceneBlackboard& b = g_blackboard;
    if (t.m.forcedPoint) b.subjectX = 1000, b.subjectY = 700;
    b.stepLength = 20;
    b.walkerX = b.subjectX;
    b.walkerY = b.subjectY;
    if (t.m.key != nullptr) followSubjectSlotOf(t.m.key);
    t.walk = thinkWalk(b.subjectX, b.objectX, b.stepLength);
  };
  cases.act = [&t](SceneCall& call) {
    const std::int32_t code = call.code();
    if (call.takeBudget()) t.act(code);
    // Reaching counts, and the end of the action shows its count and time, also with the
    // budget spent.
    if (code == 3) countActionPhase();
    if (code == 7) {
      showActionCount(50, 500);
      showElapsedTime(50, 550);
    }
    if (t.m.key != nullptr) stepChosenClauseCursor(call);
  };
  return cases;
}

void runThinkScene(const ThinkMember& m) {
  ThinkCall call{.m = m, .walk = {}};
  runSceneStep(m.id, thinkCases(call));
}

}  // namespace

void sceneHe00100100() { runThinkScene(kThinkMembers[0]); }
void sceneHe00100300() { runThinkScene(kThinkMembers[1]); }
void sceneMe00100400() { runThinkScene(kThinkMembers[2]); }
void sceneMe00100600() { runThinkScene(kThinkMembers[3]); }
void sceneGrandpa00100500() { runThinkScene(kThinkMembers[4]); }
void sceneFather00100500() { runThinkScene(kThinkMembers[5]); }

// The still thought picture of 我 for the answers to exclamations: the caption "想" while the
// want flag is set, and the front figure standing with arms and legs spread, its eye widened
// by faceWidthFlag and its mouth by the wish flag. Drawn once per call, so a second call at
// the same place erases the figure (the caption, drawn opaque, stays).
void sceneMe00100700() {
  SceneCases cases;
  cases.presets = [](SceneCall&) {
    SceneBlackboard& b = g_blackboard;
    b.stepLength = 20;
    b.walkerX = b.subjectX;
    b.walkerY = b.subjectY;
  };
  cases.act = [](SceneCall& call) {
    SceneBlackboard& b = g_blackboard;
    showWantCaption(300, 700);
    StickPose pose = standingFrontPose(b.subjectX, b.subjectY);
    pose.eyeScale = static_cast<float>(b.faceWidthFlag + 1);
    pose.mouthScale = static_cast<float>(g_scripts.wishFlag + 1);
    drawStickFigureInPen(call.window(), call.dc(), call.pen(), kSceneRop, pose);
  };
  runSceneStep(SceneId::sceneMe00100700, cases);
}

}  // namespace kesu
