// 阿菱 as the subject of clause 2: the red figure walks 740 px to the left and there bends,
// reaches, grasps, straightens up and holds (codes 1-10); then the front figure at its position
// receives, brings a hand to its mouth, bites and lowers the hand, and marks the fruit (11-20,
// 30). It takes turns with the person scenes of the other clauses through stepSync: it acts when
// the flag is 0 and leaves 1 (codes 2-13), or hands the erase on (14-20, 30).
#include "scenes/figures/figure_mechanics.h"
#include "scenes/figures/figures_entries.h"
#include "scenes/glyphs.h"
#include "scenes/scene_step.h"
#include "scenes/stick_poses.h"

namespace kesu {
namespace {

void partnerAct(SceneCall& call) {
  const int code = call.code();
  const bool acting = call.takeBudget();
  SceneBlackboard& b = g_blackboard;
  const int x = b.clause2SubjectX, y = b.clause2SubjectY;
  const int ax = x - 740;  // the arrival point A = (X - 740, Y)
  auto atA = [&](const StickPose& pose) { drawFigure(FigureDrawer::Profile, pose, ax, y); };
  auto front = [&](const StickPose& pose, int px) { drawFigure(FigureDrawer::InPen, pose, px, y); };
  // The partner turn: true (and the flag set to 1) when the flag was 0.
  auto takeTurn = [&] {
    if (b.stepSync != 0) return false;
    b.stepSync = 1;
    return true;
  };
  if (acting) {
    switch (code) {
      case 1:
        countActionPhase();
        startActionClock();
        walkFigureCourse({.startX = x, .stepX = -20, .y = y});
        break;
      case 2:
        takeTurn();
        atA(kPoseStoop);
        countActionPhase();
        break;
      case 3:
        if (takeTurn()) atA(kPoseStoop);
        atA(kPoseStoopReach);
        setLeftHand(ax, y, kChainL1);
        setRightHand(ax, y, kChainR1);
        break;
      case 4:
        if (takeTurn()) atA(kPoseStoopReach);
        atA(kPoseStoopGrasp);
        setRightHand(ax, y, kChainR1);
        countActionPhase();
        break;
      case 5:
        if (b.stepSync == 0) {
          atA(kPoseStoopGrasp);
          resetObjectSync();
          b.stepSync = 1;
          setLeftHand(ax, y, kChainL2);
          setRightHand(ax, y, kChainR2);
        }
        atA(kPoseUprightHold);
        countActionPhase();
        break;
      case 6:
        if (takeTurn()) atA(kPoseUprightHold);
        atA(kPoseStand);
        countActionPhase();
        break;
      case 7:
      case 8: takeTurn(); break;
      case 9:
      case 10:
        if (takeTurn()) atA(kPoseStand);
        break;
      case 11:
        if (b.stepSync == 0) {
          b.clause2SubjectX = 800;
          front(kPoseFrontStand, 800);
          front(kPoseFrontStand, 800);
          b.stepSync = 1;
        }
        if (b.stepSync != 1) {
          front(kPoseFrontStand, x);
          front(kPoseFrontStand, x);
          b.stepSync = 1;
        }
        break;
      case 12:
        if (takeTurn()) front(kPoseFrontReceive, x);
        if (b.stepSync != 1) {
          front(kPoseFrontReceive, x);
          b.stepSync = 1;
        }
        break;
      case 13:
        if (takeTurn()) front(kPoseFrontReceive, x);
        break;
      case 14:
      case 19:
      case 20:
        if (b.stepSync == 0) handEraseOn();
        break;
      case 15:
        if (b.stepSync == 0) {
          front(kPoseFrontReceive, x + 40);
          front(kPoseFrontHandToMouth, x + 40);
          handEraseOn();
        }
        break;
      case 16:
      case 18:
        if (b.stepSync == 0) {
          front(kPoseFrontBite, x + 40);
          handEraseOn();
        }
        break;
      case 17:
        if (b.stepSync == 0) {
          front(kPoseFrontHandLowered, x + 40);
          handEraseOn();
        }
        break;
      case 30:
        if (b.stepSync == 0) {
          drawDottedBar(call.window(), call.dc(), call.pen(), kSceneRop, 2.0f, b.fruitLeftX + 100, b.fruitLeftY);
          handEraseOn();
        }
        break;
      default: break;  // 0
    }
  }
  showStepCounters(code);
}

const SceneCases kPartnerCases = {
    .handles = [](std::int32_t code) { return (code >= 0 && code <= 20) || code == 30; },
    .act = partnerAct,
    .budgetRule = BudgetRule::SceneManaged,
    .earlyPresets = {},
    .presets = {},
    .stillPicture = {},
};

}  // namespace

void sceneAling11000020() { runSceneStep(SceneId::sceneAling11000020, kPartnerCases); }

}  // namespace kesu
