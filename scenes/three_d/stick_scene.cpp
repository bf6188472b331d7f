// The stick (棍子) as the object of the main clause: the object side of 耍. It stands at the
// object point while the paper-tube man walks up and reaches for it, then turns in his hand.
#include "common/console.h"
#include "platform/timing.h"
#include "scenes/blackboard.h"
#include "scenes/gl_scene.h"
#include "scenes/gl_shapes.h"
#include "scenes/pose_signature.h"
#include "scenes/scene_step.h"
#include "scenes/three_d/origin_trace.h"
#include "scenes/three_d/three_d_entries.h"

namespace kesu {
namespace {

constexpr float kStickStep = 10.0f;     // passed on to every stick drawing; no effect on it
constexpr int kTurnFrames = 10;
constexpr float kTurnPerFrame = 30.0f;  // degrees

enum class StickAct : std::uint8_t {
  Lower,        // the step flag := 0
  WholeBody,    // sync; the full-body signature
  AtObject,     // sync; GL set-up; one frame at the object point
  AtObjectShow, // as AtObject, then the hand point printed
  TurnSlow,     // GL set-up; sync; ten turning frames at the hand, each waiting 10,000 + 100,000,000
  Turn,         // sync; GL set-up; ten turning frames at the hand, each waiting 100,000,000
};

struct StickRow {
  std::int32_t code;
  StickAct act;
};

constexpr StickRow kStickRows[] = {
    {0, StickAct::Lower},          {31, StickAct::Lower},    {32, StickAct::Lower},
    {33, StickAct::Lower},         {34, StickAct::WholeBody}, {57, StickAct::AtObject},
    {58, StickAct::AtObjectShow},  {59, StickAct::TurnSlow}, {60, StickAct::Turn},
};

const StickRow* findStickRow(std::int32_t code) {
  for (const StickRow& row : kStickRows)
    if (row.code == code) return &row;
  return nullptr;
}

void stickFrame(const SceneCall& call, float x, float y, float z) {
  drawStick(call.window(), call.dc(), call.glContext(), g_blackboard.modelSpinAngle, kStickStep, x, y, z);
}

void turnInHand(const SceneCall& call, bool slow) {
  SceneBlackboard& b = g_blackboard;
  for (int frame = 0; frame < kTurnFrames; ++frame) {
    stickFrame(call, b.paperManHandX, b.paperManHandY, b.paperManHandZ);
    if (slow) pace(10000);
    pace(100000000);
    b.modelSpinAngle += kTurnPerFrame;
  }
}

void playStick(const SceneCall& call, StickAct act) {
  SceneBlackboard& b = g_blackboard;
  switch (act) {
    case StickAct::Lower: b.stepSync = 0; break;
    case StickAct::WholeBody:
      raiseStepSync();
      writePoseSignature(PoseRequest::WholeBodyRoutine);
      break;
    case StickAct::AtObject:
    case StickAct::AtObjectShow:
      raiseStepSync();
      setUpGlFrame();
      stickFrame(call, static_cast<float>(b.posXb), static_cast<float>(b.posYb), static_cast<float>(b.posZb));
      if (act == StickAct::AtObjectShow) printHandPoint();
      break;
    case StickAct::TurnSlow:
      setUpGlFrame();
      raiseStepSync();
      turnInHand(call, true);
      break;
    case StickAct::Turn:
      raiseStepSync();
      setUpGlFrame();
      turnInHand(call, false);
      break;
  }
}

const SceneCases kStickCases = {
    .handles = [](std::int32_t code) { return findStickRow(code) != nullptr; },
    .act = [](SceneCall& call) { playStick(call, findStickRow(call.code())->act); },
    .budgetRule = BudgetRule::Guarded,
    .earlyPresets = {},
    .presets = [](SceneCall&) { printOriginTrace(OriginTrace::Spaced); },
    .stillPicture = {},
};

}  // namespace

void sceneStick00300000() {
  runSceneStep(SceneId::sceneStick00300000, kStickCases);
  consoleWrite("棍子-----棍子----");
}

}  // namespace kesu
