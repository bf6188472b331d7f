// Whole steps of the 3-D scenes through their scene calls: the disc's spin (1,000 pictures),
// the paper-tube man's walk to the default ball (43 pictures), his turning while stepping
// (300 pictures) and his mouth opening (201 pictures).
//
// Goals: the spin step under 100 ms; each paper-tube man step under 60 ms.
#include <benchmark/benchmark.h>

#include "bench/bench_scene_drive.h"
#include "common/settings.h"
#include "common/shared_objects.h"
#include "platform/platform.h"
#include "scenes/blackboard.h"
#include "scenes/family_state.h"
#include "scenes/three_d/three_d_entries.h"
#include "state/script_board.h"

namespace {

using namespace kesu;


// One step of `code` of the scene `scene` playing `script`, its budget and cursor renewed.
void playStep(void (*scene)(), SceneId id, ActionScript ScriptBoard::*script, std::int32_t ScriptBoard::*cursor,
              std::int32_t code) {
  (g_scripts.*script).store(0, code);
  g_scripts.*cursor = 0;
  g_blackboard.budgets[static_cast<std::size_t>(id)] = 20;
  scene();
}

void BM_DiscSpinStep(benchmark::State& state) {
  kesu::bench::SceneDrive bench("three_d");
  for (auto _ : state)
    playStep(sceneDisc00300000, SceneId::sceneDisc00300000, &ScriptBoard::objectScript, &ScriptBoard::objectCursor,
             65);
}
BENCHMARK(BM_DiscSpinStep)->Unit(benchmark::kMillisecond)->Iterations(5);

void paperTubeManStep(benchmark::State& state, std::int32_t code) {
  kesu::bench::SceneDrive bench("three_d");
  playStep(sceneSmallBall00300000, SceneId::sceneSmallBall00300000, &ScriptBoard::objectScript,
           &ScriptBoard::objectCursor, 19);  // the default ball's object point
  for (auto _ : state)
    playStep(scenePaperTubeMan00100000, SceneId::scenePaperTubeMan00100000, &ScriptBoard::subjectScript,
             &ScriptBoard::subjectCursor, code);
}
void BM_PaperTubeManWalkStep(benchmark::State& state) { paperTubeManStep(state, 1); }
void BM_PaperTubeManTurningStep(benchmark::State& state) { paperTubeManStep(state, 49); }
void BM_PaperTubeManMouthStep(benchmark::State& state) { paperTubeManStep(state, 85); }
BENCHMARK(BM_PaperTubeManWalkStep)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PaperTubeManTurningStep)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PaperTubeManMouthStep)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
