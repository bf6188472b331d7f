// Steps of many OpenGL pictures, a GL scene call's own frame, XOR strokes against plain loops
// over the same pixels, and --frames files.
//
// Goals: a 1,000-picture spin step under 100 ms; a 300-picture step under 60 ms; a long
// 1-px XOR line at least half the rate of a plain loop XORing the same pixels, at every
// angle (BM_XorLineVsPlainLoop times both in turn and gives the ratio); a 10-px line
// at least half the rate of a plain loop XOR-filling the same rows' spans; a changed frame
// file under 80 ms.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/settings.h"
#include "common/shared_objects.h"
#include "platform/platform.h"
#include "scenes/blackboard.h"
#include "scenes/gl_scene.h"
#include "scenes/gl_shapes.h"
#include "scenes/scene_step.h"
#include "scenes/three_d/paper_tube_man.h"

namespace {

using namespace kesu;

// A fresh platform with a full-screen scene window whose rendering context is current and
// set up as the 3-D scenes do.
struct GlStepBench {
  GlStepBench() {
    resetPlatform();
    g_shared.reset();
    g_blackboard.reset();
    openSceneWindow();
    openSceneGlContext(g_shared.sceneDc);
    resizeGlViewport(1200, 700);
    initGlState();
  }
  ~GlStepBench() { resetPlatform(); }
};

// The disc spin: 1,000 pictures of a flat truncated cone turning, then the step's end.
void BM_SpinStep1000Pictures(benchmark::State& state) {
  GlStepBench bench;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i)
      drawTruncatedCone(WindowHandle::Null, g_shared.sceneDc, GlContextHandle::Null, static_cast<float>(i), 0, -1,
                        -5, 0, 1, 0, 1.6f, 1.6f, 1.6f, 0.001f, 0.0001f);
    markStepEnd();
  }
}
BENCHMARK(BM_SpinStep1000Pictures)->Unit(benchmark::kMillisecond)->Iterations(3);

// A routine of the paper-tube man: 300 pictures of the figure, then the step's end.
void BM_PaperTubeManStep300Pictures(benchmark::State& state) {
  GlStepBench bench;
  PaperTubeManPose pose = paperTubeManRestPose();
  pose.dc = g_shared.sceneDc;
  for (auto _ : state) {
    for (int i = 0; i < 300; ++i) {
      pose.angle = static_cast<float>(i);
      drawPaperTubeMan(pose);
    }
    markStepEnd();
  }
}
BENCHMARK(BM_PaperTubeManStep300Pictures)->Unit(benchmark::kMillisecond)->Iterations(3);

// A GL scene call's own frame: the scene window, its context made current the first time,
// the read-back of the object point, the release.
void BM_GlSceneCallFrame(benchmark::State& state) {
  resetPlatform();
  g_shared.reset();
  g_blackboard.reset();
  g_blackboard.objectX = 600;
  g_blackboard.objectY = 300;
  for (auto _ : state) {
    openSceneWindow();
    const GlContextHandle context = openSceneGlContext(g_shared.sceneDc);
    readBackScenePoint(false);
    releaseSceneGlContext(context, g_shared.sceneDc);
  }
  resetPlatform();
}
BENCHMARK(BM_GlSceneCallFrame)->Unit(benchmark::kMillisecond);

// --- XOR strokes against plain loops over the same pixels ---

struct StrokeBench {
  WindowHandle window{};
  DcHandle dc{};
  StrokeBench() {
    resetPlatform();
    WindowClass cls;
    cls.name = "RenderWindow";
    registerWindowClass(cls);
    window = createWindow(0, "RenderWindow", "Quelbo", kStyleOverlappedWindow, 0, 0, kScreenWidth, kScreenHeight);
    showWindow(window, ShowCommand::Show);
    dc = getDc(window);
    clearScreen(0);
  }
  ~StrokeBench() { resetPlatform(); }
};

// A long line through the screen's centre at `degrees`, 1,700 pixels from the centre each way.
struct Segment {
  int x1, y1, x2, y2;
};
Segment longLine(int degrees) {
  const double a = degrees * M_PI / 180;
  const int dx = static_cast<int>(std::lround(850 * std::cos(a))), dy = static_cast<int>(std::lround(850 * std::sin(a)));
  return {1640 - dx, 929 - dy, 1640 + dx, 929 + dy};
}

// The pixels one stroke changes on a black screen, as screen offsets, and as row spans.
struct StrokePixels {
  std::vector<std::uint32_t> offsets;
  struct RowSpan {
    int y, x0, x1;
  };
  std::vector<RowSpan> spans;
};
StrokePixels strokePixels(StrokeBench& s, const Segment& l, int width) {
  clearScreen(0);
  selectPen(s.dc, createPen(PenStyle::Solid, width, rgb(255, 0, 0)));
  setRasterOp(s.dc, kRopXorPen);
  moveTo(s.dc, l.x1, l.y1);
  lineTo(s.dc, l.x2, l.y2);
  StrokePixels out;
  const std::uint32_t* p = screenPixels();
  for (int y = 0; y < kScreenHeight; ++y) {
    int first = -1, last = -1;
    for (int x = 0; x < kScreenWidth; ++x)
      if (p[static_cast<std::size_t>(y) * kScreenWidth + x] != 0) {
        out.offsets.push_back(static_cast<std::uint32_t>(y * kScreenWidth + x));
        if (first < 0) first = x;
        last = x;
      }
    if (first >= 0) out.spans.push_back({y, first, last + 1});
  }
  clearScreen(0);
  return out;
}

void BM_XorLine(benchmark::State& state) {
  StrokeBench s;
  const int width = static_cast<int>(state.range(0));
  const Segment l = longLine(static_cast<int>(state.range(1)));
  const std::size_t pixels = strokePixels(s, l, width).offsets.size();
  selectPen(s.dc, createPen(PenStyle::Solid, width, rgb(255, 0, 0)));
  setRasterOp(s.dc, kRopXorPen);
  for (auto _ : state) {
    moveTo(s.dc, l.x1, l.y1);
    lineTo(s.dc, l.x2, l.y2);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * pixels));
}
// The plain loop the line is measured against: the same pixels XORed through a list of
// offsets (1 px), or the same rows' spans XOR-filled (wide lines).
void BM_XorLinePlainLoop(benchmark::State& state) {
  StrokeBench s;
  const int width = static_cast<int>(state.range(0));
  const StrokePixels px = strokePixels(s, longLine(static_cast<int>(state.range(1))), width);
  std::vector<std::uint32_t> screen(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0);
  for (auto _ : state) {
    if (width <= 1) {
      for (std::uint32_t o : px.offsets) screen[o] ^= 0x00FF0000u;
    } else {
      for (const auto& sp : px.spans) {
        std::uint32_t* row = screen.data() + static_cast<std::size_t>(sp.y) * kScreenWidth;
        for (int x = sp.x0; x < sp.x1; ++x) row[x] ^= 0x00FF0000u;
      }
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * px.offsets.size()));
}
void strokeArgs(benchmark::internal::Benchmark* b) {
  for (int width : {1, 10})
    for (int degrees : {0, 10, 45, 80, 90, 100, 135, 170, 260}) b->Args({width, degrees});
}
BENCHMARK(BM_XorLine)->Apply(strokeArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_XorLinePlainLoop)->Apply(strokeArgs)->Unit(benchmark::kMicrosecond);

// A 1-px XOR line and the plain loop over its pixels, timed in turn within each iteration so
// that both meet the same load of the machine: the time is the line's, and rate_vs_plain_loop
// is the line's rate over the loop's (1 = as fast as the loop; goal at least 0.5).
void BM_XorLineVsPlainLoop(benchmark::State& state) {
  StrokeBench s;
  const Segment l = longLine(static_cast<int>(state.range(0)));
  const StrokePixels px = strokePixels(s, l, 1);
  std::vector<std::uint32_t> screen(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0);
  selectPen(s.dc, createPen(PenStyle::Solid, 1, rgb(255, 0, 0)));
  setRasterOp(s.dc, kRopXorPen);
  constexpr int kRounds = 20;
  const auto seconds = [] {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  };
  double lineSeconds = 0, loopSeconds = 0;
  for (auto _ : state) {
    const double t0 = seconds();
    for (int i = 0; i < kRounds; ++i) {
      moveTo(s.dc, l.x1, l.y1);
      lineTo(s.dc, l.x2, l.y2);
      benchmark::ClobberMemory();
    }
    const double t1 = seconds();
    for (int i = 0; i < kRounds; ++i) {
      for (std::uint32_t o : px.offsets) screen[o] ^= 0x00FF0000u;
      benchmark::ClobberMemory();
    }
    const double t2 = seconds();
    lineSeconds += t1 - t0;
    loopSeconds += t2 - t1;
    state.SetIterationTime((t1 - t0) / kRounds);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * px.offsets.size()));
  state.counters["rate_vs_plain_loop"] = loopSeconds / lineSeconds;
}
BENCHMARK(BM_XorLineVsPlainLoop)
    ->Arg(0)
    ->Arg(5)
    ->Arg(7)
    ->Arg(10)
    ->Arg(13)
    ->Arg(15)
    ->Arg(20)
    ->Arg(30)
    ->Arg(45)
    ->Arg(60)
    ->Arg(80)
    ->Arg(90)
    ->Arg(135)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// --- --frames files ---

struct FramesBench {
  std::filesystem::path dir;
  StrokeBench strokes;
  FramesBench() {
    dir = std::filesystem::temp_directory_path() / ("kesu_bench_frames_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    g_settings.framesDir = dir.string();
    // A screen like a scene's: a light background, a filled shape and strokes.
    clearScreen(rgb(230, 230, 230));
    selectBrush(strokes.dc, createSolidBrush(rgb(30, 120, 200)));
    ellipse(strokes.dc, 1000, 400, 1800, 1200);
    selectPen(strokes.dc, createPen(PenStyle::Solid, 10, rgb(200, 20, 20)));
    for (int i = 0; i < 40; ++i) {
      moveTo(strokes.dc, 100 + i * 70, 100);
      lineTo(strokes.dc, 300 + i * 60, 1700);
    }
  }
  ~FramesBench() {
    g_settings.framesDir.clear();
    std::filesystem::remove_all(dir);
  }
};

// A frame whose screen changed since the last one (a stroke is drawn and erased in turn).
void BM_FrameFileChanged(benchmark::State& state) {
  FramesBench bench;
  setRasterOp(bench.strokes.dc, kRopXorPen);
  for (auto _ : state) {
    moveTo(bench.strokes.dc, 50, 50);
    lineTo(bench.strokes.dc, 3000, 1800);
    markStepEnd();
  }
  state.counters["frames"] = framesWritten();
}
BENCHMARK(BM_FrameFileChanged)->Unit(benchmark::kMillisecond);

// A frame of an unchanged screen.
void BM_FrameFileUnchanged(benchmark::State& state) {
  FramesBench bench;
  markStepEnd();
  for (auto _ : state) markStepEnd();
  state.counters["frames"] = framesWritten();
}
BENCHMARK(BM_FrameFileUnchanged)->Unit(benchmark::kMillisecond);

}  // namespace
