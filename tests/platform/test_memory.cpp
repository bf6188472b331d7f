// A window is a small record: thousands of scene windows cost little memory.
#include <fstream>
#include <string>

#include "platform/state.h"
#include "tests/platform/platform_fixture.h"

namespace kesu::test {
namespace {

// Peak resident memory of this process in kB (VmHWM), after optionally resetting the peak.
long peakRssKb(bool resetPeak) {
  if (resetPeak) std::ofstream("/proc/self/clear_refs") << "5";
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

TEST(Memory, TenThousandDrawnWindowsRaisePeakMemoryByLessThan20MB) {
  resetPlatform();
  WindowClass cls;
  cls.name = "RenderWindow";
  registerWindowClass(cls);
  clearScreen(0);  // the screen itself exists before counting
  long before = peakRssKb(true);
  ASSERT_GT(before, 0);
  for (int i = 0; i < 10000; ++i) {
    WindowHandle w = createWindow(0, "RenderWindow", "Quelbo", kStyleOverlappedWindow, 0, 0, kScreenWidth, kScreenHeight);
    setWindowStyle(w, windowStyle(w) & 0xFF3FFFFFu);
    showWindow(w, ShowCommand::Show);
    updateWindow(w);
    DcHandle dc = getDc(w);
    selectPen(dc, createPen(PenStyle::Solid, 10, rgb(255, 0, 0)));
    setRasterOp(dc, kRopXorPen);
    moveTo(dc, i % 3000, 100);
    lineTo(dc, i % 3000 + 50, 160);
  }
  long growthKb = peakRssKb(false) - before;
  EXPECT_EQ(windowCount(), 10001u);
  RecordProperty("peak_rss_growth_kb", static_cast<int>(growthKb));
  std::printf("10,000 windows: peak RSS grew by %ld kB\n", growthKb);
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer's redzones and quarantine of freed blocks add their own memory; the bound
  // holds for the program as it is built to run.
  (void)growthKb;
#else
  EXPECT_LT(growthKb, 20 * 1024);
#endif
  resetPlatform();
}

TEST_F(PlatformTest, ReleasedContextRecordsAreReusedOverManyPaintCycles) {
  const std::size_t recordsBefore = g_platform.dcs.size();
  clearScreen(0);  // the screen itself exists before counting
  long before = peakRssKb(true);
  for (int i = 0; i < 100000; ++i) {
    invalidateWindow(window, i % 2 == 0);
    const DcHandle paint = beginPaint(window);
    selectFont(paint, createFont(20, 0, 0, 0, 400, false, false, false, 0, 0, 0, 0, 0, "a face name too long for SSO"));
    setPixel(paint, i % 100, 5, rgb(1, 2, 3));
    endPaint(window, paint);
  }
  EXPECT_LE(g_platform.dcs.size(), recordsBefore + 1);
  long growthKb = peakRssKb(false) - before;
  std::printf("100,000 paint cycles: peak RSS grew by %ld kB\n", growthKb);
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_LT(growthKb, 2 * 1024);
#endif

  // A handle of a released context does not name the context that reuses its record.
  const DcHandle released = getDc(window);
  releaseDc(window, released);
  const DcHandle reused = getDc(window);
  EXPECT_NE(reused, released);
  EXPECT_TRUE(isDc(reused));
  EXPECT_FALSE(isDc(released));
  EXPECT_EQ(setRasterOp(released, kRopXorPen), 0);
  EXPECT_EQ(rasterOp(reused), kRopCopyPen);
  EXPECT_FALSE(releaseDc(window, released));
  EXPECT_TRUE(isDc(reused));

  // The contexts of a destroyed window are freed for reuse too.
  WindowHandle other = createWindow(0, "RenderWindow", "Quelbo", kStyleOverlappedWindow, 0, 0, 10, 10);
  const DcHandle orphan = getDc(other);
  const std::size_t records = g_platform.dcs.size();
  destroyWindow(other);
  EXPECT_FALSE(isDc(orphan));
  getDc(window);
  EXPECT_EQ(g_platform.dcs.size(), records);
}

}  // namespace
}  // namespace kesu::test
