#include "scenes/subject/give_scene.h"

#include "common/shared_objects.h"
#include "scenes/blackboard.h"
#include "scenes/scene_step.h"
#include "scenes/stick_poses.h"
#include "scenes/subject/subject_entries.h"
#include "scenes/subject/subject_geometry.h"

namespace kesu {
namespace {

constexpr HandledCodes kGiveCodes{{{{0, 14}, {19, 20}, {30, 33}, {61, 64}}}};
constexpr HandledCodes kTakeAndGiveCodes{{{{0, 14}, {19, 20}}}};
constexpr HandledCodes kClauseGiveCodes{{{{0, 20}, {61, 64}}}};

constexpr FigurePlace kSubjectPlace{};
constexpr std::array<FigurePlace, 3> kClosingAtSubject{};

const GiveMember kGiveMembers[] = {
    // id, handled, walk units, code 3, codes 5-6, code 12, 14 = 64, call marks, yellow 19,
    // closing 31-33, eating acknowledged, still picture
    {SceneId::sceneHe00100000, kGiveCodes, WalkUnits::Both, 2.03, 1.53, GivePlace::Giver, false, {0.5f, 0.2f},
     false, kClosingAtSubject, false, kSubjectPlace},
    {SceneId::sceneYou00100200, kGiveCodes, WalkUnits::Both, 2.0, 1.5, GivePlace::Giver, false, {0.5f, 0.2f},
     false, kClosingAtSubject, false, kSubjectPlace},
    {SceneId::sceneMe00100000, kGiveCodes, WalkUnits::Both, 2.0, 1.5, GivePlace::Giver, false, {0.5f, 0.2f},
     true, {{{260, 700}, kSubjectPlace, kSubjectPlace}}, false, kSubjectPlace},
    {SceneId::sceneHe00100500, kTakeAndGiveCodes, WalkUnits::StepLengthOnly, 2.0, 1.5, GivePlace::Giver, false,
     {0.5f, 0.2f}, false, kClosingAtSubject, false, kSubjectPlace},
    {SceneId::sceneYou00100000, kClauseGiveCodes, WalkUnits::Both, 2.0, 1.5, GivePlace::Subject, true,
     {0.2f, 0.2f}, false, kClosingAtSubject, true, {300, 700}},
};

int placeX(const FigurePlace& p) { return p.x == kAtSubject ? g_blackboard.subjectX : p.x; }
int placeY(const FigurePlace& p) { return p.y == kAtSubject ? g_blackboard.subjectY : p.y; }

// The stride of the member's walks and places.
int strideOf(const GiveMember& m) {
  return m.walkUnits == WalkUnits::StepLengthOnly ? g_blackboard.stepLength : g_blackboard.walkStride;
}

void publishCarryWalk(int stride) {
  SceneBlackboard& b = g_blackboard;
  b.carryWalkFrom = 8;
  b.carryWalkTo = b.walkStepTotal;
  b.carryWalkStride = static_cast<float>(stride);
}

// The figure handing over: the standing pose once, then the arm-out pose three times (an
// earlier standing figure at the place turns into the arm-out figure).
void giveFigures(int x, int y) {
  drawSubjectPose(SubjectPose::Standing, x, y);
  for (int k = 0; k < 3; ++k) drawSubjectPose(SubjectPose::ArmOut, x, y);
}

// The call over: dotted bars from the subject toward the object figure, then, when a partner,
// receiver or the object's turn allows it, the handing-over figure at the subject's place.
void callOver(const GiveMember& m) {
  SceneBlackboard& b = g_blackboard;
  b.walkStride = 20;
  walkMarks(b.subjectX, b.subjectY, b.objectX, b.objectY, b.walkStride, m.callMarkWidths[0], m.callMarkWidths[1]);
  if (passGuard(FlagGuard::A)) {
    resetObjectSyncAndTurn();
    giveFigures(b.subjectX, b.subjectY);
  }
}

void setHands(HandPoint left, HandPoint right) {
  SceneBlackboard& b = g_blackboard;
  b.leftHandX = left.x, b.leftHandY = left.y;
  b.rightHandX = right.x, b.rightHandY = right.y;
}

void setRightHand(HandPoint right) {
  g_blackboard.rightHandX = right.x;
  g_blackboard.rightHandY = right.y;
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
    case 3:  // reach (counted at every call, below)
      if (turn) {
        b.stepSync = 0;
        setArrivalPlace(stride);
        drawSubjectPose(SubjectPose::Stoop, b.walkerX, b.walkerY);
      }
      drawSubjectPose(SubjectPose::Reach, b.walkerX, b.walkerY);
      setHands(forwardChain(b.walkerX, b.walkerY, m.reachLeftUpperArm, 1.57, kHoldingHandAngle),
               mirroredChain(b.walkerX, b.walkerY, 3.43, 2.0, 1.03, 6));
      break;
    case 4:  // grasp
      if (turn) {
        setArrivalPlace(stride);
        drawSubjectPose(SubjectPose::Reach, b.walkerX, b.walkerY);
        b.stepSync = 0;
      }
      drawSubjectPose(SubjectPose::Grasp, b.walkerX, b.walkerY);
      setRightHand(mirroredChain(b.walkerX, b.walkerY, 3.43, 2.0, 1.03, 6));
      countActionPhase();
      break;
    case 5:  // lift
      if (turn) {
        setArrivalPlace(stride);
        drawSubjectPose(SubjectPose::Grasp, b.walkerX, b.walkerY);
        resetObjectSyncAndTurn();
        setHands(forwardChain(b.walkerX, b.walkerY, m.liftLeftUpperArm, 1.57, kHoldingHandAngle),
                 mirroredChain(b.walkerX, b.walkerY, 2.43, 2.0, 2.0 - 1.57, 6));
      }
      drawSubjectPose(SubjectPose::Lift, b.walkerX, b.walkerY);
      countActionPhase();
      break;
    case 6:  // clear: the lift pose goes, the hands move once more
      if (turn) {
        setArrivalPlace(stride);
        drawSubjectPose(SubjectPose::Lift, b.walkerX, b.walkerY);
        resetObjectSyncAndTurn();
        // The right hand's last segment follows the two strokes of the held hand: 1.03 in the
        // x sum, 2.33 in the y sum.
        setHands(forwardChain(b.walkerX, b.walkerY, m.liftLeftUpperArm, 1.4, kHoldingHandAngle),
                 computeHandPoint(b.walkerX, b.walkerY, -1, -2.43, -2.0, -1.03, -2.33, 6));
      }
      countActionPhase();
      break;
    case 7:  // the hold pose blinks (counted and stamped at every call, below)
      if (turn) {
        setArrivalPlace(stride);
        resetObjectSyncAndTurn();
        drawSubjectPose(SubjectPose::Hold, b.walkerX, b.walkerY);
        drawSubjectPose(SubjectPose::Hold, b.walkerX, b.walkerY);
      }
      break;
    case 8:  // the hold pose stays where the thing is put down
      if (turn) {
        setArrivalPlace(stride);
        b.stepSync = 0;
        drawSubjectPose(SubjectPose::Hold, b.walkerX, b.walkerY);
        b.putDownX = b.walkerX;
        b.putDownY = b.walkerY;
      }
      break;
    case 9:  // the hold pose goes; the carry walk is handed over
      if (turn) {
        drawSubjectPose(SubjectPose::Hold, b.walkerX, b.walkerY);
        b.objectSyncFloat = 0;
        b.objectSync = b.objectSyncBase * b.objectSyncFactor;
        publishCarryWalk(stride);
        b.stepSync = 0;
      }
      break;
    case 10:  // the carry walk to the second figure
      if (turn) {
        publishCarryWalk(stride);
        resetObjectSyncAndTurn();
        walkFigure(b.walkerX, b.walkerY, b.object2X, b.object2Y, stride);
        b.subjectX = arrivalX(b.walkerX, stride);
        b.subjectY = b.object2Y;
        const StandingHands hands = standingHandPoints(b.object2X - 4 * stride, b.object2Y);
        setHands(hands.left, hands.right);
        b.targetHandX[0] = hands.left.x, b.targetHandY[0] = hands.left.y;
        b.heldObjectX[0] = hands.right.x, b.heldObjectY[0] = hands.right.y;
        b.heldObjectX[1] = hands.right.x, b.heldObjectY[1] = hands.right.y;
      }
      break;
    case 11:
    case 61:
      if (passGuard(FlagGuard::A)) resetObjectSyncAndTurn();
      break;
    case 12:
    case 62:
      if (passGuard(FlagGuard::B)) {
        resetObjectSyncAndTurn();
        if (code == 12 && m.code12Place == GivePlace::Giver)
          drawSubjectPose(SubjectPose::Standing, b.object2X + 4 * stride, b.object2Y);
        else
          drawSubjectPose(SubjectPose::Standing, b.subjectX, b.subjectY);
      }
      break;
    case 13:
    case 63:
      if (passGuard(FlagGuard::C)) {
        resetObjectSyncAndTurn();
        const StandingHands hands = standingHandPoints(b.object2X, b.object2Y);
        setHands(hands.left, hands.right);
      }
      break;
    case 14:
      if (m.code14CallsOver) {
        callOver(m);
      } else if (passGuard(FlagGuard::A)) {
        resetObjectSyncAndTurn();
        giveFigures(b.object2X + 4 * stride, b.object2Y);
      }
      break;
    case 64: callOver(m); break;
    case 15:  // the eating turn of the receiver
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
          const StickPose hold = subjectPose(SubjectPose::Hold, b.objectX, b.objectY);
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
        drawSubjectPose(SubjectPose::Standing, placeX(p), placeY(p));
        b.stepSync = 0;
      }
      break;
    case 33: drawSubjectPose(SubjectPose::Standing, placeX(m.closingPlaces[2]), placeY(m.closingPlaces[2])); break;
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
    if (code == 7) stampActionClock();
  };
  cases.presets = [&m](SceneCall&) { setWalkUnits(m.walkUnits); };
  if (sceneSettings(m.id).still == StillSwitch::AnswerStill)
    cases.stillPicture = [&m](SceneCall&) {
      drawSubjectPose(SubjectPose::Standing, placeX(m.stillPlace), placeY(m.stillPlace));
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

}  // namespace kesu
