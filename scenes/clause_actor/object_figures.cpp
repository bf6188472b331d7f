// 他 as the person whom the subject tells to act (the object of the main clause and the actor of
// the clause embedded in it): five hand-over poses that raise receiverReady for the giver, the
// hand points where the fruit is drawn once held, a walk off to the left, and the count and time
// labels. The 0700 member is the reduced one: it signals without drawing and walks with an apple
// shown at the right hand. And 它 as the object that drinks: a small figure standing while the
// drunk thing flashes at its hand.
#include <array>

#include "scenes/clause_actor/clause_actor.h"
#include "scenes/clause_actor/clause_actor_entries.h"
#include "scenes/glyphs.h"
#include "scenes/labels.h"

namespace kesu {
namespace {

using namespace clause;

struct ObjectFigureMember {
  SceneId id;
  bool full;  // draws the hand-over poses, publishes hand points, walks as a figure from the walker
};
constexpr std::array kObjectFigures = {ObjectFigureMember{SceneId::sceneHe00310000, true},
                                       ObjectFigureMember{SceneId::sceneHe00310700, false}};

bool objectFigureHandles(const ObjectFigureMember& m, std::int32_t c) {
  if (c == 0 || (c >= 9 && c <= 24)) return true;
  return m.full ? (c == 36 || c == 37) : (c == 25 || c == 26);
}

// The walk to the left on the line y 700: the swing index from 8 up to `last` - 1 and back down,
// 20 px a round from startX. With the apple the figure flashes the apple at the right hand
// point in every forward round and shows it once in every backward round.
void walkLeft(const SceneCall& call, int startX, int last, bool apple) {
  const SceneBlackboard& b = g_blackboard;
  const auto drawAppleAtHand = [&] {
    drawApple(call.window(), call.dc(), call.pen(), kSceneRop, 6, b.rightHandX, b.rightHandY, 0, 1.57f);
  };
  walkCourse(8, last, [&](int s, int c, int leg) {
    const StickPose p = walkingPose(startX - 20 * c, 700, s, leg);
    drawStickFigure(call.window(), call.dc(), call.pen(), kSceneRop, p);
    if (apple && leg == 1) drawAppleAtHand();
    drawStickFigure(call.window(), call.dc(), call.pen(), kSceneRop, p);
    if (apple) drawAppleAtHand();
  });
}

// Raises the ready flag when the giver has taken it since; says whether it was down.
bool raiseWhenTaken() {
  if (g_blackboard.receiverReady != 0) return false;
  g_blackboard.receiverReady = 1;
  return true;
}

void objectFigureCode(SceneCall& call, const ObjectFigureMember& m) {
  SceneBlackboard& b = g_blackboard;
  const int code = call.code();
  if (code == 15 || code == 23) {  // the label phase
    if (call.takeBudget() && b.stepSync == 1) b.stepSync = 0;
    showActionCount();
    showElapsedTime();
    return;
  }
  if (code == 19) {
    call.takeBudget();
    countActionPhase();
    return;
  }
  if (!call.takeBudget()) return;
  const int x = b.objectX, y = b.objectY;
  const auto pose = [&](const StickPose& p) { drawActorPose(call, p, x, y); };
  switch (code) {
    case 10:
      pose(kPoseStoop);
      break;
    case 11:
      if (!m.full) {
        raiseWhenTaken();
        walkLeft(call, b.objectX, 23, true);
        return;  // not counted
      }
      raiseWhenTaken();
      pose(kPoseStoop);
      pose(kPoseStoopReach);
      placeLeftHand(x, y, 0.1 * 20, 1.57, 0.11);
      placeRightHand(x, y, 3.43, 2.0, 2.6);
      break;
    case 12:
      if (raiseWhenTaken() && m.full) pose(kPoseStoopReach);
      if (m.full) {
        pose(kPoseStoopGrasp);
        placeRightHand(x, y, 3.43, 2.0, 2.6);
      }
      break;
    case 13:
      if (raiseWhenTaken()) {
        if (m.full) pose(kPoseStoopGrasp);
        resetObjectSync(/*keepFloat=*/true);
        if (m.full) {
          placeLeftHand(x, y, 0.1 * 15, 1.57, 0.11);
          placeRightHand(x, y, 2.43, 2.0, 2.0);
        }
      }
      if (m.full) pose(kPoseUprightHold);
      break;
    case 14:
      if (raiseWhenTaken()) {
        pose(kPoseUprightHold);
        b.stepSync = 0;
      }
      pose(kPoseStand);
      break;
    case 17:
      countActionPhase();
      startActionClock();
      if (m.full) walkLeft(call, b.walkerX, 26, false);
      else walkLeft(call, b.objectX, 26, true);
      return;
    case 18: case 20: case 21: case 22:
      break;
    default:  // 0, 9, 16, 24 and 25, 26 or 36, 37: nothing but the budget
      return;
  }
  countActionPhase();
}

void playObjectFigure(SceneId id) {
  const ObjectFigureMember& m = id == SceneId::sceneHe00310000 ? kObjectFigures[0] : kObjectFigures[1];
  SceneCases cases;
  cases.handles = [&m](std::int32_t c) { return objectFigureHandles(m, c); };
  cases.act = [&m](SceneCall& call) { objectFigureCode(call, m); };
  cases.budgetRule = BudgetRule::SceneManaged;
  if (m.full)
    cases.presets = [](SceneCall&) {
      g_blackboard.walkerX = 800;
      g_blackboard.walkerY = 700;
    };
  runSceneStep(id, cases);
}

// --- 它 as the object that drinks ---

constexpr int kDrinkerX = 300, kDrinkerY = 700;  // the small standing figure
constexpr int kHolderX = 260, kHolderY = 700;    // the reach and hold poses, and the hand points

void countLabel(const SceneCall& call, int x, int y) {
  drawActionCountLabel(call.window(), call.dc(), call.pen(), g_blackboard.actionCount, x, y);
}

void drinkerCode(SceneCall& call) {
  SceneBlackboard& b = g_blackboard;
  const auto standing = [&] { drawFrontPose(call, kPoseFrontStand, kDrinkerX, kDrinkerY); };
  const int code = call.code();
  if (code == 4) call.holdCursor();  // the step stays until another scene moves the cursor
  if (code == 7) {
    if (call.takeBudget()) takeStepSync();
    showActionCount();
    showElapsedTime();
    return;
  }
  const bool acts = call.takeBudget();
  if (code == 3 && !acts) countActionPhase();
  if (!acts) return;
  switch (code) {
    case 0: countLabel(call, 500, 100); return;
    case 1:
      countActionPhase();
      startActionClock();
      // The drunk thing flashes at the hand, the figure with it; then the figure alone.
      for (int pass = 8; pass <= 25; ++pass) {
        drawApple(call.window(), call.dc(), call.pen(), kSceneRop, 6, b.rightHandX, b.rightHandY, 0, 1.57f);
        countLabel(call, 500, 150);
        standing();
        drawApple(call.window(), call.dc(), call.pen(), kSceneRop, 6, b.rightHandX, b.rightHandY, 0, 1.57f);
        standing();
      }
      for (int pass = 26; pass >= 8; --pass) {
        countLabel(call, 500, 200);
        standing();
        countLabel(call, 500, 250);
        standing();
      }
      return;
    case 2:
      takeStepSync();
      countLabel(call, 500, 300);
      standing();
      countActionPhase();
      return;
    case 3:
      if (takeStepSync()) standing();
      standing();
      countLabel(call, 500, 100);
      standing();
      placeLeftHand(kHolderX, kHolderY, 0.1 * 20, 1.57, 0.11);
      placeRightHand(kHolderX, kHolderY, 3.43, 2.0, 2.6);
      countActionPhase();
      return;
    case 4:
      if (b.stepSync == 1) {
        countLabel(call, 500, 100);
        standing();
        b.stepSync = 0;
      }
      placeRightHand(kHolderX, kHolderY, 3.43, 2.0, 2.6);
      countActionPhase();
      return;
    case 5:
      if (takeStepSync()) {
        resetObjectSync(/*keepFloat=*/true);
        placeLeftHand(kHolderX, kHolderY, 0.1 * 15, 1.57, 0.11);
        placeRightHand(kHolderX, kHolderY, 2.43, 2.0, 2.0);
      }
      countActionPhase();
      return;
    case 6:
      if (takeStepSync()) drawActorPose(call, kPoseUprightHold, kHolderX, kHolderY);
      drawActorPose(call, kPoseStand, kHolderX, kHolderY);
      countActionPhase();
      return;
    default: return;  // 8 to 13: nothing but the budget
  }
}

}  // namespace

void sceneHe00310000() { playObjectFigure(SceneId::sceneHe00310000); }
void sceneHe00310700() { playObjectFigure(SceneId::sceneHe00310700); }

void sceneIt00310000() {
  SceneCases cases;
  cases.handles = [](std::int32_t c) { return c >= 0 && c <= 13; };
  cases.act = drinkerCode;
  cases.budgetRule = BudgetRule::SceneManaged;
  cases.presets = [](SceneCall&) {
    g_blackboard.walkerX = 1000;
    g_blackboard.walkerY = 700;
  };
  runSceneStep(SceneId::sceneIt00310000, cases);
}

}  // namespace kesu
