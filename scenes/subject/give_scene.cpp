#include "scenes/subject/give_scene.h"

#include "common/shared_objects.h"
#include "scenes/blackboard.h"
#include "scenes/scene_step.h"
#include "scenes/stick_poses.h"
#include "scenes/subject/subject_entries.h"
#include "scenes/subject/subject_geometry.h"
#include "state/script_board.h"

namespace kesu {
namespace {

constexpr HandledCodes kGiveCodes{{{{0, 14}, {19, 20}, {30, 33}, {61, 64}}}};
constexpr HandledCodes kTakeAndGiveCodes{{{{0, 14}, {19, 20}}}};
constexpr HandledCodes kClauseGiveCodes{{{{0, 20}, {61, 64}}}};
constexpr HandledCodes kCallGiveCodes{{{{0, 14}, {19, 20}, {61, 64}}}};

constexpr FigurePlace kSubjectPlace{};

const GiveMember kGiveMembers[] = {
    // 他 as the main-clause subject: the left arm of the reach and the lift starts at 2.03 and 1.53.
    {.id = SceneId::sceneHe00100000, .handled = kGiveCodes, .reachLeftUpperArm = 2.03, .liftLeftUpperArm = 1.53},
    {.id = SceneId::sceneYou00100200, .handled = kGiveCodes},
    // 我: the yellow figure at the object in code 19, code 31 at (260, 700).
    {.id = SceneId::sceneMe00100000,
     .handled = kGiveCodes,
     .yellowBlinkAt19 = true,
     .closingPlaces = {{{260, 700}, kSubjectPlace, kSubjectPlace}}},
    // 他 as a question's subject: walks with the step length, no end or call codes.
    {.id = SceneId::sceneHe00100500, .handled = kTakeAndGiveCodes, .walkUnits = WalkUnits::StepLengthOnly},
    // 你 in the manner of the clause actors: gives at its own place, code 14 calls over, acknowledges
    // the eating steps; still picture at (300, 700).
    {.id = SceneId::sceneYou00100000,
     .handled = kClauseGiveCodes,
     .code12Place = GivePlace::Subject,
     .code14CallsOver = true,
     .callMarkWidths = {0.2f, 0.2f},
     .stillPlace = {300, 700}},
    // The givers of the wish sentences: no clock at code 7, the object-sync reset leaves
    // objectSyncFloat.
    {.id = SceneId::sceneHe00100700, .handled = kGiveCodes, .stampsClockAt7 = false, .resetsSyncFloat = false},
    {.id = SceneId::sceneHe00100400,
     .handled = kGiveCodes,
     .stampsClockAt7 = false,
     .resetsSyncFloat = false,
     .closingPlaces = {{{kAtSubject, 700}, {kAtSubject, 700}, {260, 700}}},
     .stillPlace = {300, 700}},
    // 你 of the wish sentences: walks from its own place, gives there, calls with a wider mouth.
    {.id = SceneId::sceneYou00100600,
     .handled = kCallGiveCodes,
     .walkerIsSubject = true,
     .stampsClockAt7 = false,
     .resetsSyncFloat = false,
     .code12Place = GivePlace::Subject,
     .code14CallsOver = true,
     .callMarkWidths = {0.2f, 0.2f},
     .wishFaceAt62And64 = true,
     .code61HandPoints = true,
     .code63Guard = FlagGuard::D,
     .code63HandPoints = false},
};

int placeX(const FigurePlace& p) { return p.x == kAtSubject ? g_blackboard.subjectX : p.x; }
int placeY(const FigurePlace& p) { return p.y == kAtSubject ? g_blackboard.subjectY : p.y; }

// The stride of the member's walks and places.
int strideOf(const GiveMember& m) {
  return m.walkUnits == WalkUnits::StepLengthOnly ? g_blackboard.stepLength : g_blackboard.walkStride;
}

// The object-sync reset of the member's steps.
void resetSync(const GiveMember& m) { resetObjectSyncAndTurn(/*keepFloat=*/!m.resetsSyncFloat); }

// The member's figure in the take and carry steps: at the walker, put back at every turn where
// the walk from the subject's place ended (setArrivalPlace); the put-down point is recorded.
TakeFigure takeFigure(const GiveMember& m) {
  const int stride = strideOf(m);
  return {.place = kWalkerPair,
          .arrive = [stride] { setArrivalPlace(stride); },
          .drawer = FigureDrawer::Profile,
          .face = std::nullopt,
          .reachUpperArm = m.reachLeftUpperArm,
          .liftUpperArm = m.liftLeftUpperArm,
          .keepSyncFloat = !m.resetsSyncFloat,
          .liftsOnTurnOnly = false,
          .recordsPutDown = true};
}

// The figure handing over: the offer-out pose once, then the offer-low pose three times (an
// earlier offer-out figure at the place turns into the offer-low figure).
void giveFigures(int x, int y, FaceFactors face) {
  drawSubjectPose(subjectPose(SubjectPose::OfferOut, x, y, face));
  for (int k = 0; k < 3; ++k) drawSubjectPose(subjectPose(SubjectPose::OfferLow, x, y, face));
}

// The faces of the offer-out and offer-low figures: 1 and 0.41, or 0.41 + wishFlag.
FaceFactors givingFace(bool wish) {
  return {1.0f, wish ? static_cast<float>(0.41 + static_cast<double>(g_scripts.wishFlag)) : 0.41f};
}

// The call over: dotted bars from the subject toward the object figure, then, when a partner,
// receiver or the object's turn allows it, the handing-over figure at the subject's place.
void callOver(const GiveMember& m, bool wishFace) {
  SceneBlackboard& b = g_blackboard;
  b.walkStride = 20;
  walkMarks(b.subjectX, b.subjectY, b.objectX, b.objectY, b.walkStride, m.callMarkWidths[0], m.callMarkWidths[1]);
  if (passGuard(FlagGuard::A)) {
    resetSync(m);
    giveFigures(b.subjectX, b.subjectY, givingFace(wishFace));
  }
}

// The hand points of the call (61): of a standing figure at x 160 - 4 stride for the hands,
// at subjectX - 4 stride for the target hand and the first held point, at subjectX - 8 stride
// for the second held point, all at the subject's height.
void publishCallHands(int stride) {
  const SceneBlackboard& b = g_blackboard;
  placeHandOverPoints(160 - 4 * stride, 160 - 4 * stride, b.subjectX - 4 * stride, b.subjectX - 8 * stride, b.subjectY);
}

// The acted step of `code` (the budget is taken already).
void actGiveCode(const GiveMember& m, std::int32_t code) {
  SceneBlackboard& b = g_blackboard;
  const int stride = strideOf(m);
  const bool turn = b.stepSync == 1;  // the object scene has acted since the last step
  switch (code) {
    case 0: break;
    case 1:  // walk to the object figure
      b.stepSync = 0;
      countActionPhase();
      startActionClock();
      walkFigure(b.subjectX, b.subjectY, b.objectX, b.objectY, stride);
      break;
    case 2:  // arrive and stoop
      b.stepSync = 0;
      setArrivalPlace(stride);
      drawSubjectPose(SubjectPose::Stoop, b.walkerX, b.walkerY);
      countActionPhase();
      break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8: playTakeStep(code, takeFigure(m)); break;
    case 9: handOffCarry(takeFigure(m), stride); break;
    case 10: carryToSecondFigure(takeFigure(m), kObject2Pair, kWalkerPair, stride); break;
    case 11:
    case 61:
      if (passGuard(FlagGuard::A)) {
        resetSync(m);
        if (code == 61 && m.code61HandPoints) publishCallHands(stride);
      }
      break;
    case 12:
    case 62:
      if (passGuard(FlagGuard::B)) {
        resetSync(m);
        if (code == 12 && m.code12Place == GivePlace::Giver)
          drawSubjectPose(SubjectPose::OfferOut, b.object2X + 4 * stride, b.object2Y);
        else
          drawSubjectPose(subjectPose(SubjectPose::OfferOut, b.subjectX, b.subjectY,
                                      givingFace(code == 62 && m.wishFaceAt62And64)));
      }
      break;
    case 13:
    case 63:
      if (passGuard(code == 63 ? m.code63Guard : FlagGuard::C)) {
        resetSync(m);
        if (code == 13 || m.code63HandPoints) placeStandingHands(b.object2X, b.object2Y);
      }
      break;
    case 14:
      if (m.code14CallsOver) {
        callOver(m, false);
      } else if (passGuard(FlagGuard::A)) {
        resetSync(m);
        giveFigures(b.object2X + 4 * stride, b.object2Y, givingFace(false));
      }
      break;
    case 64: callOver(m, m.wishFaceAt62And64); break;
    case 15:  // the eating turn of the receiver (the clause-style member alone handles 15-18)
      if (turn) b.receiverReady = 0, b.partnerReady = 0, b.stepSync = 0;
      break;
    case 16:
    case 17:
      if (turn) b.stepSync = 0, b.receiverReady = 0;
      break;
    case 18:
      if (turn) b.stepSync = 0;
      break;
    case 19:
      if (m.yellowBlinkAt19) {
        if (turn) {
          b.stepSync = 0;
          const StickPose hold = subjectPose(SubjectPose::Stand, b.objectX, b.objectY);
          for (int k = 0; k < 4; ++k)
            drawYellowStickFigure(b.sceneWindow, g_shared.sceneDc, b.scenePen, kSceneRop, hold);
        }
      } else {
        b.stepSync = 0;
      }
      break;
    case 20:
    case 30: b.stepSync = 0; break;
    case 31:
    case 32:
      if (turn) {
        const FigurePlace& p = m.closingPlaces[static_cast<std::size_t>(code - 31)];
        drawSubjectPose(SubjectPose::OfferOut, placeX(p), placeY(p));
        b.stepSync = 0;
      }
      break;
    case 33: drawSubjectPose(SubjectPose::OfferOut, placeX(m.closingPlaces[2]), placeY(m.closingPlaces[2])); break;
    default: break;
  }
}

SceneCases giveCases(const GiveMember& m) {
  SceneCases cases;
  cases.handles = [&m](std::int32_t code) { return m.handled.has(code); };
  cases.budgetRule = BudgetRule::SceneManaged;
  cases.act = [&m](SceneCall& call) {
    const std::int32_t code = call.code();
    if (call.takeBudget()) actGiveCode(m, code);
    // Reaching and the blink count at every call, and the blink stamps the clock, also with
    // the budget spent.
    if (code == 3 || code == 7) countActionPhase();
    if (code == 7 && m.stampsClockAt7) stampActionClock();
  };
  cases.presets = [&m](SceneCall&) {
    setWalkUnits(m.walkUnits);
    if (m.walkerIsSubject) g_blackboard.walkerX = g_blackboard.subjectX, g_blackboard.walkerY = g_blackboard.subjectY;
  };
  if (sceneSettings(m.id).still == StillSwitch::AnswerStill)
    cases.stillPicture = [&m](SceneCall&) {
      drawSubjectPose(SubjectPose::OfferOut, placeX(m.stillPlace), placeY(m.stillPlace));
    };
  return cases;
}

}  // namespace

const GiveMember& giveMember(SceneId id) {
  for (const GiveMember& m : kGiveMembers)
    if (m.id == id) return m;
  return kGiveMembers[0];
}

void runGiveScene(const GiveMember& member) { runSceneStep(member.id, giveCases(member)); }

void sceneHe00100000() { runGiveScene(giveMember(SceneId::sceneHe00100000)); }
void sceneYou00100200() { runGiveScene(giveMember(SceneId::sceneYou00100200)); }
void sceneMe00100000() { runGiveScene(giveMember(SceneId::sceneMe00100000)); }
void sceneHe00100500() { runGiveScene(giveMember(SceneId::sceneHe00100500)); }
void sceneYou00100000() { runGiveScene(giveMember(SceneId::sceneYou00100000)); }
void sceneHe00100700() { runGiveScene(giveMember(SceneId::sceneHe00100700)); }
void sceneHe00100400() { runGiveScene(giveMember(SceneId::sceneHe00100400)); }
void sceneYou00100600() { runGiveScene(giveMember(SceneId::sceneYou00100600)); }

}  // namespace kesu
