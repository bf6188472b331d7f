// The sprite as main-clause subject in the moods 1, 2 and 3: the yellow figure walks in from the
// right edge to x 260, then at its role position arrives, reaches, grasps, lifts and puts down,
// shows the count and elapsed-time labels and leaves marks. The three members differ only in
// their waits, the mark places and the marks of codes 0 and 30-33: one routine, one table.
#include <cstdint>

#include "platform/timing.h"
#include "scenes/figures/figure_mechanics.h"
#include "scenes/figures/figures_entries.h"
#include "scenes/glyphs.h"
#include "scenes/scene_step.h"
#include "scenes/stick_poses.h"

namespace kesu {
namespace {

enum class Mark { None, BentStickAtRole, BentStickFixed, DottedBar, Tick, PutDownAndDottedBar };

struct RoleSprite {
  SceneId id;
  std::uint64_t walkBefore[2], walkBetween[2], walkAfter[2];  // per leg of the come-in walk
  CodeWaits waits[9];                                          // codes 0-8
  bool arriveAtCode0;     // code 0 draws the arrival pose at (260, 700)
  bool putDownAt31;       // codes 31 and 32 draw the put-down pose at the role position
  Mark mark30, mark33;
};

const RoleSprite kRoleSprites[] = {
    {SceneId::sceneSprite00100100, {0, 0}, {100000, 100000}, {0, 0},
     {{}, {}, {0, 0, 0, 100}, {0, 0, 0, 100}, {0, 0, 0, 100}, {}, {0, 0, 0, 100}, {}, {0, 0, 0, 100000}},
     false, false, Mark::BentStickAtRole, Mark::Tick},
    {SceneId::sceneSprite00100200, {600000, 600000}, {600000, 600000}, {600000, 600},
     {{}, {}, {0, 0, 0, 600}, {0, 600, 0, 0}, {0, 0, 600, 600}, {600, 0, 600, 0}, {600, 0, 600, 600}, {}, {0, 0, 0, 600}},
     false, false, Mark::BentStickFixed, Mark::Tick},
    {SceneId::sceneSprite00100300, {0, 0}, {100, 100}, {0, 0},
     {{}, {}, {0, 0, 0, 100}, {0, 0, 0, 100}, {0, 0, 0, 100}, {}, {0, 0, 0, 100}, {}, {0, 0, 0, 100}},
     true, true, Mark::DottedBar, Mark::PutDownAndDottedBar},
};

void drawMark(SceneCall& call, Mark mark) {
  const SceneBlackboard& b = g_blackboard;
  const WindowHandle w = call.window();
  const DcHandle dc = call.dc();
  const Pen& pen = call.pen();
  switch (mark) {
    case Mark::BentStickAtRole: drawBentStick(w, dc, pen, kSceneRop, 1.57f, b.subjectX + 10, b.subjectY, 0.8f, 1.9f); break;
    case Mark::BentStickFixed: drawBentStick(w, dc, pen, kSceneRop, 1.57f, 270, 700, 0.8f, 1.9f); break;
    case Mark::DottedBar: drawDottedBar(w, dc, pen, kSceneRop, 1.5f, 280, 700); break;
    case Mark::Tick: drawTickMark(w, dc, pen, kSceneRop, 1.5f, 280, 700); break;
    case Mark::PutDownAndDottedBar:
      drawFigure(FigureDrawer::Yellow, kPoseStand, b.subjectX, b.subjectY);
      drawDottedBar(w, dc, pen, kSceneRop, 1.5f, 280, 700);
      break;
    case Mark::None: break;
  }
}

// The yellow figure at its role position in the take steps (no arrival: it stands where its
// come-in walk put it).
TakeFigure takeFigure(const RoleSprite& m) {
  TakeFigure f;
  f.place = kSubjectPair;
  f.drawer = FigureDrawer::Yellow;
  f.keepSyncFloat = false;
  for (std::size_t i = 0; i < f.waits.size(); ++i) f.waits[i] = m.waits[i + 3];
  return f;
}

// Codes 3 to 5 are the person figure's take steps (person_figure.h) with the member's waits.
// From code 6 on the sprite goes its own way on purpose: code 6 goes on to the stand pose
// (standFromLift) instead of only clearing the lift pose, and codes 7 and 8 neither blink nor
// put down.
void roleSpriteAct(const RoleSprite& m, SceneCall& call) {
  const int code = call.code();
  const bool acting = call.takeBudget();
  SceneBlackboard& b = g_blackboard;
  const int x = b.subjectX, y = b.subjectY;
  auto at = [&](const StickPose& pose) { drawFigure(FigureDrawer::Yellow, pose, x, y); };
  if (acting) {
    const CodeWaits cw = code >= 0 && code <= 8 ? m.waits[code] : CodeWaits{};
    switch (code) {
      case 0:
        if (m.arriveAtCode0) drawFigure(FigureDrawer::Yellow, kPoseStoop, 260, 700);
        break;
      case 1:
        countActionPhase();
        startActionClock();
        walkFigureCourse({.startX = b.walkerX, .stepX = -20, .y = 700, .drawer = FigureDrawer::Yellow,
                          .before = {m.walkBefore[0], m.walkBefore[1]},
                          .between = {m.walkBetween[0], m.walkBetween[1]},
                          .after = {m.walkAfter[0], m.walkAfter[1]}});
        break;
      case 2:
        takeStepSync();
        at(kPoseStoop);
        waitCounts(cw.after);
        countActionPhase();
        break;
      case 3:
      case 4:
      case 5: playTakeStep(code, takeFigure(m)); break;
      case 6: standFromLift(takeFigure(m)); break;
      case 7: takeStepSync(); break;
      case 8: waitCounts(cw.after); break;
      case 11: drawVioletBar(call.window(), call.dc(), call.pen(), kSceneRop, 6, 400, 700); break;
      case 30: drawMark(call, m.mark30); break;
      case 31:
      case 32:
        if (m.putDownAt31) at(kPoseStand);
        break;
      case 33: drawMark(call, m.mark33); break;
      default: break;  // 9, 10, 12, 13
    }
  }
  showStepCounters(code);
}

SceneCases roleSpriteCases(const RoleSprite& m) {
  return {
      .handles = [](std::int32_t code) { return (code >= 0 && code <= 13) || (code >= 30 && code <= 33); },
      .act = [&m](SceneCall& call) { roleSpriteAct(m, call); },
      .budgetRule = BudgetRule::SceneManaged,
      .earlyPresets = {},
      .presets =
          [](SceneCall&) {
            g_blackboard.walkerX = 1000;
            g_blackboard.walkerY = 700;
          },
      .stillPicture = {},
  };
}

void runRoleSprite(int index) { runMemberStep<kRoleSprites, roleSpriteCases>(static_cast<std::size_t>(index)); }

}  // namespace

void sceneSprite00100100() { runRoleSprite(0); }
void sceneSprite00100200() { runRoleSprite(1); }
void sceneSprite00100300() { runRoleSprite(2); }

}  // namespace kesu
