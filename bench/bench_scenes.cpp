// The scene framework: one scene step (window, files, step), the figures drawn and erased,
// the position parse, a walk, and one OpenGL sphere frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/settings.h"
#include "common/shared_objects.h"
#include "platform/screen.h"
#include "scenes/articulated_figure.h"
#include "scenes/blackboard.h"
#include "scenes/gl_scene.h"
#include "scenes/position_file.h"
#include "scenes/scene_step.h"
#include "scenes/stick_figures.h"
#include "scenes/walk.h"

namespace {

using namespace kesu;

// A drive d: with a subject position file, and a fresh platform.
struct SceneBench {
  // The directory that stands for drive d:; the process id in its name keeps two runs at once from
  // sharing it.
  std::filesystem::path dir;
  SceneBench() {
    dir = std::filesystem::temp_directory_path() / ("kesu_bench_scenes_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Only the subject position file is written, holding "1000,700," in the comma-terminated form
    // the position parse reads.
    std::ofstream(dir / std::u8string(u8"图形主位置.txt"), std::ios::binary) << "1000,700,";
    // From here on hostPath maps d: paths into this new directory.
    g_settings.driveD = dir.string();
    // The platform, the shared objects and the blackboard are reset, so each benchmark starts from
    // the same state whatever ran before it.
    resetPlatform();
    g_shared.reset();
    g_blackboard.reset();
  }
  ~SceneBench() {
    // The platform is reset before the directory goes, and remove_all deletes the directory along
    // with every file the run wrote into it.
    resetPlatform();
    std::filesystem::remove_all(dir);
  }
};

// Times one whole scene step through runSceneStep, with cases that handle only code 0 and whose
// action draws a standing stick figure at the blackboard's subject point.
void BM_SceneStep(benchmark::State& state) {
  SceneBench bench;
  SceneCases cases;
  cases.handles = [](std::int32_t code) { return code == 0; };
  cases.budgetRule = BudgetRule::SceneManaged;
  cases.act = [](SceneCall& call) {
    drawStickFigure(call.window(), call.dc(), call.pen(), kSceneRop, standingStickPose(g_blackboard.subjectX, g_blackboard.subjectY));
    call.holdCursor();
  };
  // The window and file work inside runSceneStep counts in each iteration's time, not only the
  // drawing.
  for (auto _ : state) runSceneStep(SceneId::sceneHe00100500, cases);
}
BENCHMARK(BM_SceneStep)->Unit(benchmark::kMicrosecond);

// The two draws of the same pose with the same raster op are one draw-and-erase, so every
// iteration starts from the same screen.
void BM_StickFigureDrawAndErase(benchmark::State& state) {
  SceneBench bench;
  openSceneWindow();
  const StickPose pose = standingStickPose(400, 700);
  for (auto _ : state) {
    // A null window and a default pen are passed; the drawing goes to the shared scene DC that
    // openSceneWindow opened.
    drawStickFigure(WindowHandle::Null, g_shared.sceneDc, Pen{}, kSceneRop, pose);
    drawStickFigure(WindowHandle::Null, g_shared.sceneDc, Pen{}, kSceneRop, pose);
  }
}
BENCHMARK(BM_StickFigureDrawAndErase)->Unit(benchmark::kMicrosecond);

// The same draw-and-erase pair for the articulated figure at its rest pose, on the shared scene
// DC.
void BM_ArticulatedFigureDrawAndErase(benchmark::State& state) {
  SceneBench bench;
  openSceneWindow();
  const ArticulatedPose pose = restArticulatedPose();
  for (auto _ : state) {
    drawArticulatedFigure(WindowHandle::Null, g_shared.sceneDc, Pen{}, pose);
    drawArticulatedFigure(WindowHandle::Null, g_shared.sceneDc, Pen{}, pose);
  }
}
BENCHMARK(BM_ArticulatedFigureDrawAndErase)->Unit(benchmark::kMicrosecond);

// The buffers and the field string are made once outside the loop, so repeated parses of the six
// comma-terminated numbers can reuse their storage.
void BM_PositionParse(benchmark::State& state) {
  PositionBuffers buffers;
  std::string field;
  const std::string text = "1000,700,200,300,160,700,";
  for (auto _ : state) {
    parsePositionTextInto(text, buffers, field);
    // Keeps the parsed values observable, so the parse is not optimised away.
    benchmark::DoNotOptimize(buffers.values.data());
  }
}
BENCHMARK(BM_PositionParse);

// A walk of 840 pixels along one row, from x 1000 to x 160 at y 700, with step length and stride
// both 20; the callback draws each walking pose.
void BM_WalkOfAStickFigure(benchmark::State& state) {
  SceneBench bench;
  openSceneWindow();
  g_blackboard.stepLength = 20;
  g_blackboard.walkStride = 20;
  WalkRequest q;
  q.startX = 1000, q.startY = 700, q.targetX = 160, q.targetY = 700;
  for (auto _ : state) {
    walkToTarget(q, [](int x, int y, int i, int leg) {
      drawStickFigure(WindowHandle::Null, g_shared.sceneDc, Pen{}, kSceneRop, walkingPose(x, y, i, leg));
    });
  }
}
BENCHMARK(BM_WalkOfAStickFigure)->Unit(benchmark::kMillisecond);

// Each iteration sets the viewport and GL state again, draws the sphere and ends the step, so all
// of that counts in one frame's time.
void BM_SpinningSphereFrame(benchmark::State& state) {
  SceneBench bench;
  openSceneWindow();
  openSceneGlContext(g_shared.sceneDc);
  for (auto _ : state) {
    resizeGlViewport(1200, 700);
    initGlState();
    drawSpinningSphere();
    markStepEnd();  // the frame goes onto the screen
  }
}
BENCHMARK(BM_SpinningSphereFrame)->Unit(benchmark::kMillisecond);

}  // namespace
