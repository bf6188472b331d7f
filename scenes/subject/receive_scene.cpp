// The receiving and eating scene of 她 as subject: a front figure at the subject's place that
// is handed a thing (11-14: upright, cupped hands) and eats it (15-18: hand to mouth, chewing,
// hand lowered, chewing), one pose per call, on the turn of the giving or fruit scene. When the
// eating starts it publishes the eat frames, where the fruit scene draws the fruit being eaten.
//
// The two members differ only in the data of their row: the flag and the value each group of
// steps awaits and what it leaves there, the cursor of the eating steps, and the marks.

#include "common/shared_objects.h"
#include "scenes/blackboard.h"
#include "scenes/glyphs.h"
#include "scenes/scene_step.h"
#include "scenes/stick_poses.h"
#include "scenes/subject/subject_entries.h"
#include "scenes/subject/subject_frame.h"
#include "state/script_board.h"

namespace kesu {
namespace {

// A hand-over flag a group of steps waits for: it acts when the flag holds `awaited` and then
// stores `left` in it.
struct FlagTurn {
  std::int32_t SceneBlackboard::*flag;
  std::int32_t awaited;
  std::int32_t left;
};

struct ReceiveMember {
  SceneId id;
  HandledCodes handled;
  FlagTurn receiving;  // codes 11-14
  FlagTurn eating;     // codes 15-18
  FlagTurn ending;     // codes 19, 20
  bool chewingWaitsForNoStepSync;  // code 17 acts only while stepSync is 0
  // The cursor the eating steps move instead of the scene's own (null: the scene's own).
  std::int32_t ScriptBoard::*eatingCursor;
  bool wantCaption;  // code 11 first shows "想" while the want flag is set
  bool marks;        // code 30 a bent stick, code 34 a short dotted bar
};

const ReceiveMember kReceiveMembers[] = {
    // 她 as the embedded subject: answers the giver with receiverReady and the fruit scene
    // with eatFrameDrawn.
    {SceneId::sceneShe00100000, {{{{1, 2}, {11, 20}}}}, {&SceneBlackboard::receiverReady, 0, 1},
     {&SceneBlackboard::eatFrameDrawn, 1, 0}, {&SceneBlackboard::eatFrameDrawn, 1, 0}, true,
     &ScriptBoard::embeddedSubjectCursor, false, false},
    // 她 as the main-clause subject: every step waits for the object's turn.
    {SceneId::sceneShe00100500, {{{{0, 2}, {11, 20}, {30, 34}}}}, {&SceneBlackboard::stepSync, 1, 0},
     {&SceneBlackboard::stepSync, 1, 0}, {&SceneBlackboard::stepSync, 1, 0}, false, nullptr, true, true},
};

void drawFront(const StickPose& pose) {
  drawStickFigureInPen(g_blackboard.sceneWindow, g_shared.sceneDc, g_blackboard.scenePen, kSceneRop, pose);
}

bool awaits(const FlagTurn& t) { return g_blackboard.*t.flag == t.awaited; }
void leave(const FlagTurn& t) { g_blackboard.*t.flag = t.left; }

// Draws `pose` once and leaves the flag of `t`, when the flag awaited the step.
void poseOnTurn(const FlagTurn& t, const StickPose& pose) {
  if (!awaits(t)) return;
  drawFront(pose);
  leave(t);
}

void actReceiveCode(const ReceiveMember& m, std::int32_t code) {
  SceneBlackboard& b = g_blackboard;
  const int x = b.subjectX, y = b.subjectY;
  switch (code) {
    case 11:
      if (m.wantCaption) showWantCaption(400, 600);
      if (awaits(m.receiving)) {
        drawFront(standingFrontPose(x, y));  // the upright figure flashes
        drawFront(standingFrontPose(x, y));
        leave(m.receiving);
      }
      break;
    case 12:
    case 13: poseOnTurn(m.receiving, poseAt(kPoseFrontReceive, x, y)); break;
    case 14:
      if (awaits(m.receiving)) leave(m.receiving);
      break;
    case 15:
      if (awaits(m.eating)) {
        placeEatFrames(g_blackboard.subjectX, g_blackboard.subjectY);
        drawFront(poseAt(kPoseFrontHandToMouth, x, y));
        leave(m.eating);
      }
      break;
    case 16:
    case 18: poseOnTurn(m.eating, poseAt(kPoseFrontBite, x, y)); break;
    case 17:
      if (!(m.chewingWaitsForNoStepSync && b.stepSync != 0)) poseOnTurn(m.eating, poseAt(kPoseFrontHandLowered, x, y));
      break;
    case 19:
    case 20:
      if (awaits(m.ending)) leave(m.ending);
      break;
    case 30:
      if (m.marks) drawBentStick(b.sceneWindow, g_shared.sceneDc, b.scenePen, kSceneRop, 1.51f, 500, 700, 1.0f, 1.56f);
      break;
    case 34:
      if (m.marks) drawShortDottedBar(b.sceneWindow, g_shared.sceneDc, b.scenePen, kSceneRop, 1.57f, 100, 500);
      break;
    default: break;  // 0, 1, 2, 31-33: the budget alone
  }
}

SceneCases receiveCases(const ReceiveMember& m) {
  SceneCases cases;
  cases.handles = [&m](std::int32_t code) { return m.handled.has(code); };
  cases.budgetRule = BudgetRule::SceneManaged;
  cases.act = [&m](SceneCall& call) {
    const std::int32_t code = call.code();
    if (call.takeBudget()) actReceiveCode(m, code);
    // The eating steps move their own cursor, also with the budget spent.
    if (code >= 15 && code <= 18 && m.eatingCursor != nullptr) call.advanceInstead(m.eatingCursor);
  };
  return cases;
}

void runReceiveScene(const ReceiveMember& m) { runSceneStep(m.id, receiveCases(m)); }

}  // namespace

void sceneShe00100000() { runReceiveScene(kReceiveMembers[0]); }
void sceneShe00100500() { runReceiveScene(kReceiveMembers[1]); }

}  // namespace kesu
