// A GL scene call against the floor of what any GL picture costs, in a warm process and as
// the first GL work of a fresh process; and whole sentences end to end: the 15-file-menu
// sample (42 GL scene calls) beside a 2-D sample, each run by the program itself.
//
// - GL scene call: one step of the file scene as the 15-file-menu sentence plays it (scene
//   window, rendering context made current, the object point read back from the depth
//   buffer, the 3-D view set up, the step's end that copies the frame onto the screen).
// - Floor: one full-screen clear and picture (a triangle) in a context kept current, swapped
//   and copied onto the screen.
// The fresh-process cases run "kesu_bench --child NAME", which does the one call and prints
// its milliseconds; the minor page faults of the whole child are reported beside it.
//
// Goals: a warm GL scene call at most 2 x the floor; the 15-file-menu sentence under 60,000
// minor page faults and at most 3 x the time of the 2-D sample.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_children.h"
#include "bench/bench_scene_drive.h"
#include "common/settings.h"
#include "common/shared_objects.h"
#include "platform/platform.h"
#include "scenes/blackboard.h"
#include "scenes/family_state.h"
#include "scenes/media/media_entries.h"
#include "state/script_board.h"

extern char** environ;

namespace {

using namespace kesu;
namespace fs = std::filesystem;

double nowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}


// One GL scene call of the file scene (code 37: the view set up), and the step's end.
void sceneCall() {
  g_scripts.objectScript.store(0, 37);
  g_scripts.objectCursor = 0;
  g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneFile00300000)] = 20;
  sceneFile00300000();
  markStepEnd();
}

// A full-screen window with a current context: what the floor draws into.
struct FloorWindow {
  DcHandle dc{};
  FloorWindow() {
    resetPlatform();
    WindowClass cls;
    cls.name = "RenderWindow";
    registerWindowClass(cls);
    const WindowHandle window =
        createWindow(0, "RenderWindow", "Quelbo", kStyleOverlappedWindow, 0, 0, kScreenWidth, kScreenHeight);
    showWindow(window, ShowCommand::Show);
    dc = getDc(window);
    const PixelFormatRequest pf = describeOfferedPixelFormat();
    setPixelFormat(dc, choosePixelFormat(dc, pf), pf);
    makeGlCurrent(dc, createGlContext(dc));
  }
  ~FloorWindow() { resetPlatform(); }
  // One clear and picture, swapped and copied onto the screen.
  void picture(float shade) const {
    glClearColor(shade, 1, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBegin(GL_TRIANGLES);
    glColor3f(1, 0, 0);
    glVertex3f(-0.5f, -0.5f, 0);
    glVertex3f(0.5f, -0.5f, 0);
    glVertex3f(0, 0.5f, 0);
    glEnd();
    swapBuffers(dc);
    markStepEnd();
  }
};

void BM_GlSceneCallWarm(benchmark::State& state) {
  kesu::bench::SceneDrive bench("scene_call");
  sceneCall();  // the process's first GL work is measured in a fresh process
  for (auto _ : state) sceneCall();
}
BENCHMARK(BM_GlSceneCallWarm)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_GlSceneCallFloorWarm(benchmark::State& state) {
  FloorWindow floor;
  floor.picture(0);
  float shade = 0;
  for (auto _ : state) floor.picture(shade = 1 - shade);
}
BENCHMARK(BM_GlSceneCallFloorWarm)->Unit(benchmark::kMillisecond)->MinTime(2);

// A program run to its end: wall time and the rusage of the child.
struct ChildRun {
  double ms = 0;
  rusage usage{};
  std::string out;
  bool ok = false;
};

ChildRun runChild(const std::vector<std::string>& args, const fs::path& workDir) {
  ChildRun run;
  int out[2];
  if (::pipe(out) != 0) return run;
  std::vector<std::string> argsCopy = args;
  std::vector<char*> argv;
  for (std::string& a : argsCopy) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  const std::string dir = workDir.string();
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  const double started = nowMs();
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned == 0) {
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) run.out.append(buffer, static_cast<std::size_t>(n));
    int status = 0;
    run.ok = ::wait4(pid, &status, 0, &run.usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.ms = nowMs() - started;
  }
  ::close(out[0]);
  return run;
}

std::string selfPath() { return fs::read_symlink("/proc/self/exe").string(); }

// The first GL work of a fresh process: the child's own measurement, and its page faults.
void freshProcess(benchmark::State& state, const char* child) {
  double faults = 0;
  for (auto _ : state) {
    const ChildRun run = runChild({selfPath(), "--child", child}, fs::temp_directory_path());
    if (!run.ok) {
      state.SkipWithError("the child failed");
      return;
    }
    const std::size_t at = run.out.rfind("child_ms=");
    if (at == std::string::npos) {
      state.SkipWithError("the child printed no time");
      return;
    }
    state.SetIterationTime(std::stod(run.out.substr(at + 9)) / 1e3);
    faults += static_cast<double>(run.usage.ru_minflt);
  }
  state.counters["child_minor_faults"] = faults / static_cast<double>(state.iterations());
}
void BM_GlSceneCallFreshProcess(benchmark::State& state) { freshProcess(state, "gl-scene-call"); }
void BM_GlSceneCallFloorFreshProcess(benchmark::State& state) { freshProcess(state, "gl-floor"); }
BENCHMARK(BM_GlSceneCallFreshProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GlSceneCallFloorFreshProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// --- whole sentences, run by the program ---

// The program on a copy of a sample's drive directory, as the README runs the samples (no
// pacing, no speech, no window, ending after the last sentence). Pairs of runs alternate the
// two samples, so that both meet the same load of the machine.
void BM_SampleEndToEnd(benchmark::State& state) {
  const char* samples[] = {"15-file-menu", "01-apple"};
  std::vector<double> ms[2], faults[2];
  for (auto _ : state) {
    for (int i = 0; i < 2; ++i) {
      const fs::path drive = fs::temp_directory_path() / ("kesu_bench_sample_" + std::to_string(::getpid()));
      fs::remove_all(drive);
      fs::copy(fs::path(KESU_SOURCE_DIR) / "examples" / samples[i], drive, fs::copy_options::recursive);
      const ChildRun run = runChild({KESU_PROGRAM, "--drive-d", drive.string(), "--speed", "0", "--speech", "off",
                                     "--headless", "--exit-when-done"},
                                    drive);
      fs::remove_all(drive);
      if (!run.ok) {
        state.SkipWithError("the program failed");
        return;
      }
      ms[i].push_back(run.ms);
      faults[i].push_back(static_cast<double>(run.usage.ru_minflt));
    }
    state.SetIterationTime(ms[0].back() / 1e3);
  }
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  state.counters["file_menu_ms"] = median(ms[0]);
  state.counters["file_menu_faults"] = median(faults[0]);
  state.counters["two_d_ms"] = median(ms[1]);
  state.counters["two_d_faults"] = median(faults[1]);
  state.counters["time_ratio"] = median(ms[0]) / median(ms[1]);
}
BENCHMARK(BM_SampleEndToEnd)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

namespace kesu::bench {

int runBenchChild(std::string_view name) {
  double ms = 0;
  if (name == "gl-scene-call") {
    kesu::bench::SceneDrive bench("scene_call");
    const double started = nowMs();
    sceneCall();
    ms = nowMs() - started;
  } else if (name == "gl-floor") {
    const double started = nowMs();
    FloorWindow floor;
    floor.picture(0);
    ms = nowMs() - started;
  } else {
    return 2;
  }
  std::printf("\nchild_ms=%.3f\n", ms);
  return 0;
}

}  // namespace kesu::bench
