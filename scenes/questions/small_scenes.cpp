// The small scenes of the family: the sprite as main-clause object and the word 原因 of a
// why-question (the sprite and yellow marks), the how-many picture of the question answering
// (one apple) and the ten-minutes blink (an apple shown and hidden ten times in an OpenGL scene
// window).
#include <cstdint>

#include "platform/timing.h"
#include "scenes/figures/figure_mechanics.h"
#include "scenes/gl_scene.h"
#include "scenes/glyphs.h"
#include "scenes/questions/questions_entries.h"
#include "scenes/scene_step.h"
#include "scenes/stick_poses.h"
#include "state/lexicon_state.h"

namespace kesu {
namespace {

// --- the sprite as object and 原因 ---

struct MarkScene {
  SceneId id;
  bool sprite;  // 精灵: code 0 shows the sprite, 29 and 30 the bar; 原因: code 18 the bent stick
};

const MarkScene kMarkScenes[] = {{SceneId::sceneSprite00300300, true}, {SceneId::sceneReason00300500, false}};

void markAct(const MarkScene& m, SceneCall& call) {
  const SceneBlackboard& b = g_blackboard;
  auto sprite = [&](int x, int y) { drawFigure(FigureDrawer::Yellow, kPoseStand, x, y); };
  auto bar = [&] { drawDottedBar(call.window(), call.dc(), call.pen(), kSceneRop, 1.5f, 280, 700); };
  switch (call.code()) {
    case 0:
      if (m.sprite) sprite(260, 700);
      g_lexicon.numeralValue = 0;
      break;
    case 18: drawBentStick(call.window(), call.dc(), call.pen(), kSceneRop, 1.57f, 270, 700, 0.8f, 1.9f); break;
    case 29:
    case 30:
      if (m.sprite) bar();
      break;
    case 31:
    case 32: sprite(b.objectX, b.objectY); break;
    case 33:
      sprite(b.objectX, b.objectY);
      bar();
      break;
    default: break;  // 1
  }
}

SceneCases markCases(const MarkScene& m) {
  return {
      .handles =
          [&m](std::int32_t code) {
            return code == 0 || code == 1 || (code >= 30 && code <= 33) || code == (m.sprite ? 29 : 18);
          },
      .act = [&m](SceneCall& call) { markAct(m, call); },
      .budgetRule = BudgetRule::Guarded,
      .earlyPresets = {},
      .presets =
          [](SceneCall&) { placeFruitRow(160, 760); },
      .stillPicture = {},
  };
}

void runMark(int index) { runMemberStep<kMarkScenes, markCases>(static_cast<std::size_t>(index)); }

// --- how many, ten minutes ---

void appleAt(SceneCall& call, int x, int y) {
  drawApple(call.window(), call.dc(), call.pen(), kSceneRop, 6, x, y, 0, 1.57f);
}

const SceneCases kHowManyCases = {
    .handles = {},
    .act = [](SceneCall& call) { appleAt(call, 600, 700); },
    .budgetRule = BudgetRule::Guarded,
    .earlyPresets = {},
    .presets = {},
    .stillPicture = {},
};

constexpr std::uint64_t kBlinkWait = 100000000;

// The OpenGL set-up of the blinking steps: the partner flags taken when both are free, the
// viewport and the state of the scene's context.
void tenMinutesGlSetUp() {
  SceneBlackboard& b = g_blackboard;
  if (b.glPartnerDone == 0 && b.stepSync == 0) {
    b.glPartnerDone = 1;
    b.stepSync = 1;
  }
  setUpGlFrame();
}

const SceneCases kTenMinutesCases = {
    .handles = [](std::int32_t code) { return code == 0 || code == 1 || code == 26 || (code >= 92 && code <= 95); },
    .act =
        [](SceneCall& call) {
          switch (call.code()) {
            case 0: g_lexicon.numeralValue = 0; break;
            case 26: g_blackboard.stepSync = 1; break;
            case 92:
            case 93:
              tenMinutesGlSetUp();
              for (int k = 0; k < 20; ++k) {
                appleAt(call, 200, 300);
                pace(kBlinkWait);
              }
              break;
            case 94: tenMinutesGlSetUp(); break;
            default: break;  // 1, 95
          }
        },
    .budgetRule = BudgetRule::Guarded,
    .earlyPresets = {},
    .presets = {},
    .stillPicture = {},
};

}  // namespace

void sceneSprite00300300() { runMark(0); }
void sceneReason00300500() { runMark(1); }
void sceneHowMany14000520() { runSceneStep(SceneId::sceneHowMany14000520, kHowManyCases); }
void sceneTenMinutes00500000() { runSceneStep(SceneId::sceneTenMinutes00500000, kTenMinutesCases); }

}  // namespace kesu
