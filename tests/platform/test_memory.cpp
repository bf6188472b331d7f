// A window is a small record: thousands of scene windows cost little memory.
#include <fstream>
#include <string>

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

}  // namespace
}  // namespace kesu::test
