// The presentation under a virtual X display: what is drawn on the screen is shown.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "common/settings.h"
#include "tests/platform/platform_fixture.h"

namespace kesu::test {
namespace {

bool onPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::string p = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= p.size()) {
    std::size_t end = p.find(':', start);
    std::string dir = p.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

// The part that runs inside xvfb-run.
void checkRedLineIsShown() {
  resetPlatform();
  g_settings.headless = false;
  WindowClass cls;
  cls.name = "RenderWindow";
  registerWindowClass(cls);
  WindowHandle w = createWindow(0, "RenderWindow", "Quelbo", 0, 0, 0, kScreenWidth, kScreenHeight);
  showWindow(w, ShowCommand::Show);
  clearScreen(rgb(255, 255, 255));
  DcHandle dc = getDc(w);
  setRasterOp(dc, kRopXorPen);  // cyan XOR white shows red
  selectPen(dc, createPen(PenStyle::Solid, 12, rgb(0, 255, 255)));
  moveTo(dc, 0, kScreenHeight / 2);
  lineTo(dc, kScreenWidth, kScreenHeight / 2);
  ASSERT_TRUE(presentationOpen()) << "no presentation window under the virtual display";
  PresentedImage img;
  int redRows = 0;
  for (int attempt = 0; attempt < 100 && redRows == 0; ++attempt) {
    markStepEnd();
    presentNow();
    ::usleep(20000);
    img = readPresentedImage();
    for (int y = 0; y < img.height; ++y) {
      const std::uint8_t* px = &img.rgb[(static_cast<std::size_t>(y) * img.width + img.width / 2) * 3];
      if (px[0] > 200 && px[1] < 60 && px[2] < 60) ++redRows;
    }
  }
  ASSERT_GT(img.width, 100);
  EXPECT_GT(redRows, 0) << "the red line is not in the presented image";
  // Above and below the line the presented image is white.
  const std::uint8_t* top = &img.rgb[(static_cast<std::size_t>(img.height / 4) * img.width + 10) * 3];
  EXPECT_GT(top[0] + top[1] + top[2], 700);
  // A later stroke elsewhere shows too (only the rows that changed are redrawn).
  moveTo(dc, kScreenWidth / 2, 0);
  lineTo(dc, kScreenWidth / 2, kScreenHeight / 4);
  bool shown = false;
  for (int attempt = 0; attempt < 100 && !shown; ++attempt) {
    presentNow();
    ::usleep(20000);
    img = readPresentedImage();
    const std::uint8_t* px = &img.rgb[(static_cast<std::size_t>(img.height / 8) * img.width + img.width / 2) * 3];
    shown = px[0] > 150 && px[1] < 120 && px[2] < 120;
  }
  EXPECT_TRUE(shown) << "the second stroke is not in the presented image";
  resetPlatform();
}

TEST(Presentation, RedLineDrawnOnTheScreenIsShown) {
  if (std::getenv("KESU_IN_XVFB") != nullptr) {
    checkRedLineIsShown();
    return;
  }
  if (!onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed: the presentation is not checked";
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::setenv("KESU_IN_XVFB", "1", 1);
    const char* argv[] = {"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", "/proc/self/exe",
                          "--gtest_filter=Presentation.RedLineDrawnOnTheScreenIsShown", nullptr};
    std::string self = std::string("/proc/") + std::to_string(::getppid()) + "/exe";
    argv[4] = self.c_str();
    ::execvp("xvfb-run", const_cast<char* const*>(argv));
    ::_exit(127);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the check under xvfb-run failed (its output is above)";
}

}  // namespace
}  // namespace kesu::test
