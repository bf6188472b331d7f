// The platform layer's drawing speed: XOR strokes against a plain memset of the same
// pixels, a full-screen OpenGL frame with its swap, and text labels.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/platform.h"

namespace kesu {
namespace {

struct Scene {
  WindowHandle window{};
  DcHandle dc{};
  Scene() {
    resetPlatform();
    WindowClass cls;
    cls.name = "RenderWindow";
    registerWindowClass(cls);
    window = createWindow(0, "RenderWindow", "Quelbo", kStyleOverlappedWindow, 0, 0, kScreenWidth, kScreenHeight);
    showWindow(window, ShowCommand::Show);
    dc = getDc(window);
    clearScreen(rgb(255, 255, 255));
  }
};

// Stick-figure-like strokes: a fan of lines in all directions from one centre.
void drawFan(DcHandle dc) {
  for (int i = 0; i < 16; ++i) {
    double a = i * 3.14159265 / 8;
    moveTo(dc, 1600, 900);
    lineTo(dc, 1600 + static_cast<int>(700 * std::cos(a)), 900 + static_cast<int>(700 * std::sin(a)));
  }
}

std::uint64_t fanPixels(int width) {
  Scene s;
  clearScreen(0);
  selectPen(s.dc, createPen(PenStyle::Solid, width, rgb(255, 0, 0)));
  setRasterOp(s.dc, kRopXorPen);
  drawFan(s.dc);
  const std::uint32_t* p = screenPixels();
  std::uint64_t n = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(kScreenWidth) * kScreenHeight; ++i) n += p[i] != 0;
  return n;
}

void BM_XorStrokes(benchmark::State& state) {
  int width = static_cast<int>(state.range(0));
  std::uint64_t pixels = fanPixels(width);  // pixels that end up changed by one fan (overlaps cancel)
  Scene s;
  selectPen(s.dc, createPen(PenStyle::Solid, width, rgb(255, 0, 0)));
  setRasterOp(s.dc, kRopXorPen);
  for (auto _ : state) {
    drawFan(s.dc);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * pixels));
  state.counters["pixels_per_fan"] = static_cast<double>(pixels);
}
BENCHMARK(BM_XorStrokes)->Arg(1)->Arg(10)->Arg(30);

// The same number of pixels written with memset: the floor any drawing can reach.
void BM_MemsetSameArea(benchmark::State& state) {
  std::uint64_t pixels = fanPixels(static_cast<int>(state.range(0)));
  std::vector<std::uint32_t> buffer(pixels);
  for (auto _ : state) {
    std::memset(buffer.data(), static_cast<int>(state.iterations() & 0xFF), pixels * 4);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * pixels));
}
BENCHMARK(BM_MemsetSameArea)->Arg(1)->Arg(10)->Arg(30);

// One full-screen OpenGL frame: clear, a sphere of 14,520 vertices, swap. With the
// argument 1 the frame is also copied onto the screen (as at a step end).
void BM_GlFrameAndSwap(benchmark::State& state) {
  Scene s;
  PixelFormatRequest pf = describeOfferedPixelFormat();
  setPixelFormat(s.dc, choosePixelFormat(s.dc, pf), pf);
  makeGlCurrent(s.dc, createGlContext(s.dc));
  glViewport(0, 0, 1200, 700);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(50.0, 1200.0 / 700.0, 0.1, 100.0);
  glMatrixMode(GL_MODELVIEW);
  glEnable(GL_DEPTH_TEST);
  float angle = 0;
  for (auto _ : state) {
    glClearColor(0.5f, 1.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(0, 2, -10);
    glRotatef(angle += 0.8f, 1, 0, 1);
    glScalef(1.5f, 1.5f, 1.5f);
    glBegin(GL_QUAD_STRIP);
    float theta = 0;
    for (int i = 0; i < 20; ++i)
      for (int j = 0; j <= 362; ++j) {
        float p0 = 1.5708f - 0.15708f * i, p1 = 1.5708f - 0.15708f * (i + 1);
        glColor3f(0, 1, 0.5f);
        glVertex3f(std::cos(p0) * std::cos(theta), std::sin(p0), -std::cos(p0) * std::sin(theta));
        glColor3f(1, 0, 0);
        glVertex3f(std::cos(p1) * std::cos(theta), std::sin(p1), -std::cos(p1) * std::sin(theta));
        theta = j * 0.017453333f;
      }
    glEnd();
    swapBuffers(s.dc);
    if (state.range(0) == 1) benchmark::DoNotOptimize(readScreenPixel(0, 0));
  }
  state.SetItemsProcessed(state.iterations());
  resetPlatform();
}
BENCHMARK(BM_GlFrameAndSwap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A caption label: a fresh 50 × 50 bold italic font, colours, four characters.
void BM_TextLabel(benchmark::State& state) {
  Scene s;
  int size = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Font f = createFont(size, size, 0, 0, kFontWeightBold, true, false, false, 0, 0, 0, 0, 0x20, "微软雅黑");
    selectFont(s.dc, f);
    setBackgroundColour(s.dc, 0x00B464C8);
    setTextColour(s.dc, 0x0096C864);
    textOut(s.dc, 300, 700, "搭配正确");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TextLabel)->Arg(20)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kesu
