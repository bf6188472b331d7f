// The shapes in OpenGL: the keyboard that controls the robot (键盘控制机器人), the rectangle and
// the ball that turn round the centre (矩形绕中心, 圆球绕中心), and the ball, rectangle and
// deformable body of the placeholder predicate (…_ss00100300n).
//
// The keyboard publishes the control mode (the code - 26) in carryWalkStride and raises the
// turn flag; the robot draws its cylinder figure when the mode matches its own code and clears
// the flag. The turning shapes raise the flag, the centre answers by the volumes that the
// elephant and the ant nest left.
#include <array>

#include "platform/timing.h"
#include "scenes/blackboard.h"
#include "scenes/gl_scene.h"
#include "scenes/object_nature/fruit_steps.h"
#include "scenes/object_nature/object_nature_entries.h"
#include "scenes/object_nature/object_nature_state.h"
#include "scenes/scene_step.h"
#include "state/lexicon_state.h"

namespace kesu {
namespace {

bool shapeHandles(std::int32_t c) { return c == 0 || c == 1 || (c >= 26 && c <= 33); }

// ---------------------------------------------------------------- the keyboard and the robot

// The robot's figure for each control mode: frames, angle step, z, extra height and slant of the
// cylinder figure (drawn 1200 x 500 at x 10, y 0), and whether the step waits afterwards.
struct RobotMode {
  int frames;
  float angleStep, z, extraHeight, slant;
  bool waits;
};
constexpr std::array<RobotMode, 3> kRobotModes = {{
    {10000, 1.0f, 0, 0, 0, true},      // 0: turns on the spot
    {1000, 0.0f, 0, -10, 1.0f, true},  // 1: changed in shape
    {1000, 0.0f, 10, -10, 1.0f, false}, // 2: changed in shape and moved
}};

void drawRobotMode(int mode) {
  const RobotMode& r = kRobotModes[static_cast<std::size_t>(mode)];
  drawCylinderFigure(r.frames, 1200, 500, r.angleStep, 10, 0, r.z, r.extraHeight, r.slant, 0);
}

const SceneCases kKeyboardCases = {
    .handles = shapeHandles,
    .act =
        [](SceneCall& call) {
          SceneBlackboard& b = g_blackboard;
          const std::int32_t code = call.code();
          if (code == 0) g_lexicon.numeralValue = 0;
          if (code >= 26 && code <= 28 && b.stepSync == 0) {
            b.carryWalkStride = static_cast<float>(code - 26);
            b.stepSync = 1;
          }
        },
    .budgetRule = BudgetRule::Guarded,
    .earlyPresets = {},
    .presets = [](SceneCall&) { startWalkerAtSubject(); },
    .stillPicture = {},
};

const SceneCases kRobotCases = {
    .handles = shapeHandles,
    .act =
        [](SceneCall& call) {
          SceneBlackboard& b = g_blackboard;
          const std::int32_t code = call.code();
          if (code == 0) g_lexicon.numeralValue = 0;
          if (code < 26 || code > 28 || b.stepSync != 1) return;
          const int mode = code - 26;
          if (b.carryWalkStride == static_cast<float>(mode)) drawRobotMode(mode);
          if (kRobotModes[static_cast<std::size_t>(mode)].waits) pace(1000);
          b.stepSync = 0;
        },
    .budgetRule = BudgetRule::Guarded,
    .earlyPresets = [](SceneCall&) { placeTableRow(); },
    .presets = {},
    .stillPicture = {},
};

// ---------------------------------------------------------------- shapes round the centre

void rectangleFrame() {
  initOrtho2d(g_blackboard.objectX, g_blackboard.objectY);
  drawSpinningSquare();
}

void ballFrame() {
  setUpGlFrame(g_blackboard.objectX, g_blackboard.objectY);
  drawSpinningSphere();
}

SceneCases turningShapeCases(void (*frame)()) {
  return SceneCases{
      .handles = shapeHandles,
      .act =
          [frame](SceneCall& call) {
            SceneBlackboard& b = g_blackboard;
            const std::int32_t code = call.code();
            if (code == 0) g_lexicon.numeralValue = 0;
            if (code == 26) {
              for (int i = 0; i < 1000; ++i) frame();
              releaseSceneGlContext(call.glContext(), call.dc());
            }
            if (code >= 26 && code <= 28 && b.stepSync == 0) b.stepSync = 1;
          },
      .budgetRule = BudgetRule::Guarded,
      .earlyPresets = {},
      .presets = [](SceneCall&) { startWalkerAtSubject(); },
      .stillPicture = {},
  };
}

const SceneCases kCenterCases = {
    .handles = shapeHandles,
    .act =
        [](SceneCall& call) {
          SceneBlackboard& b = g_blackboard;
          const ObjectNatureSceneState& s = g_objectNatureScenes;
          const std::int32_t code = call.code();
          if (code == 0) g_lexicon.numeralValue = 0;
          if (code == 26 && b.stepSync == 1) b.objectX = 1200, b.objectY = 500;
          if ((code == 27 || code == 28) && b.stepSync == 1 && s.objectVolume < s.subjectVolume) b.stepSync = 0;
        },
    .budgetRule = BudgetRule::Guarded,
    .earlyPresets = {},
    .presets = [](SceneCall&) { placeTableRow(); },
    .stillPicture = {},
};

// ---------------------------------------------------------------- shapes of the placeholder predicate

// What one of the three draws for a code: nothing, 100 sphere frames in a viewport of the given
// size, 100 rectangle frames, 1000 rounds of the 3-D set-up alone, or the demonstration.
enum class ShapeDraw { Nothing, Spheres, Squares, SetupOnly, Demonstration };
struct ShapeCode {
  ShapeDraw draw;
  int width, height;
};
// Per member, the codes 0, 9, 10 and 33 in that order.
using ShapeCodes = std::array<ShapeCode, 4>;
constexpr ShapeCodes kBallCodes = {{{ShapeDraw::Spheres, 1200, 600}, {ShapeDraw::Spheres, 1200, 600},
                                    {ShapeDraw::Nothing, 0, 0}, {ShapeDraw::Spheres, 1200, 600}}};
constexpr ShapeCodes kRectangleCodes = {{{ShapeDraw::Nothing, 0, 0}, {ShapeDraw::Spheres, 1200, 700},
                                         {ShapeDraw::Nothing, 0, 0}, {ShapeDraw::Squares, 1200, 700}}};
constexpr ShapeCodes kDeformableCodes = {{{ShapeDraw::Nothing, 0, 0}, {ShapeDraw::SetupOnly, 1200, 700},
                                          {ShapeDraw::Nothing, 0, 0}, {ShapeDraw::Demonstration, 1200, 700}}};

int shapeCodeIndex(std::int32_t code) {
  switch (code) {
    case 0: return 0;
    case 9: return 1;
    case 10: return 2;
    case 33: return 3;
    default: return -1;
  }
}

// The robot's three control modes shown one after another, each published in carryWalkStride.
void demonstrateModes() {
  SceneBlackboard& b = g_blackboard;
  b.carryWalkStride = 0;
  setUpGlFrame();
  drawRobotMode(0);
  pace(1000000);
  pace(80000000);
  pace(1000);
  b.carryWalkStride = 1;
  pace(1000000);
  pace(1000000);
  drawRobotMode(1);
  pace(1000);
  b.carryWalkStride = 2;
  pace(1000000);
  drawRobotMode(2);
  pace(80000000);
}

void playShapeCode(const ShapeCode& c) {
  switch (c.draw) {
    case ShapeDraw::Nothing: break;
    case ShapeDraw::Spheres:
      for (int i = 0; i < 100; ++i) {
        setUpGlFrame(c.width, c.height);
        drawSpinningSphere();
      }
      break;
    case ShapeDraw::Squares:
      for (int i = 0; i < 100; ++i) {
        initOrtho2d(c.width, c.height);
        drawSpinningSquare();
      }
      break;
    case ShapeDraw::SetupOnly:
      for (int i = 0; i < 1000; ++i) {
        setUpGlFrame(c.width, c.height);
      }
      break;
    case ShapeDraw::Demonstration: demonstrateModes(); break;
  }
}

SceneCases placeholderShapeCases(const ShapeCodes& codes, bool forcesPoint) {
  return SceneCases{
      .handles = [](std::int32_t code) { return shapeCodeIndex(code) >= 0; },
      .act = [&codes](SceneCall& call) { playShapeCode(codes[static_cast<std::size_t>(shapeCodeIndex(call.code()))]); },
      .budgetRule = BudgetRule::Guarded,
      .earlyPresets = {},
      .presets =
          [forcesPoint](SceneCall&) {
            if (!forcesPoint) return;
            // The rectangle stands at (1000, 100) before its point is read back; the context is
            // fresh, so reading it once more gives the values of that read-back.
            g_blackboard.subjectX = 1000, g_blackboard.subjectY = 100;
            readBackScenePoint(true);
          },
      .stillPicture = {},
  };
}

}  // namespace

void sceneKeyboard00100000() { runSceneStep(SceneId::sceneKeyboard00100000, kKeyboardCases); }
void sceneRobot00300000() { runSceneStep(SceneId::sceneRobot00300000, kRobotCases); }
void sceneRectangle00100000() {
  static const SceneCases cases = turningShapeCases(rectangleFrame);
  runSceneStep(SceneId::sceneRectangle00100000, cases);
}
void sceneBall00100000() {
  static const SceneCases cases = turningShapeCases(ballFrame);
  runSceneStep(SceneId::sceneBall00100000, cases);
}
void sceneCenter00300000() { runSceneStep(SceneId::sceneCenter00300000, kCenterCases); }
void sceneBall00100300() {
  static const SceneCases cases = placeholderShapeCases(kBallCodes, false);
  runSceneStep(SceneId::sceneBall00100300, cases);
}
void sceneRectangle00100300() {
  static const SceneCases cases = placeholderShapeCases(kRectangleCodes, true);
  runSceneStep(SceneId::sceneRectangle00100300, cases);
}
void sceneDeformableBody00100300() {
  static const SceneCases cases = placeholderShapeCases(kDeformableCodes, false);
  runSceneStep(SceneId::sceneDeformableBody00100300, cases);
}

}  // namespace kesu
