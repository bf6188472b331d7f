// The presentation under a virtual X display: what is drawn on the screen is shown.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/settings.h"
#include "platform/desktop_client.h"
#include "tests/platform/platform_fixture.h"
#include "tests/platform/virtual_display.h"

namespace kesu::test {
namespace {

namespace fs = std::filesystem;

TEST(Presentation, RedLineDrawnOnTheScreenIsShown) {
  KESU_RUN_UNDER_VIRTUAL_DISPLAY();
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

// The largest difference of one colour channel between the window's image and the frame
// picture scaled to the window's size: each window pixel is the average of the block of
// picture pixels behind it.
int largestDifferenceFromScaledFrame(const PresentedImage& shown, const Picture& frame) {
  int largest = 0;
  for (int y = 0; y < shown.height; ++y) {
    const int y0 = static_cast<int>(static_cast<long long>(y) * frame.height / shown.height);
    const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<long long>(y + 1) * frame.height / shown.height));
    for (int x = 0; x < shown.width; ++x) {
      const int x0 = static_cast<int>(static_cast<long long>(x) * frame.width / shown.width);
      const int x1 = std::max(x0 + 1, static_cast<int>(static_cast<long long>(x + 1) * frame.width / shown.width));
      for (int c = 0; c < 3; ++c) {
        unsigned sum = 0;
        for (int sy = y0; sy < y1; ++sy)
          for (int sx = x0; sx < x1; ++sx) sum += frame.rgb[(static_cast<std::size_t>(sy) * frame.width + sx) * 3 + c];
        const int expected = static_cast<int>(sum / static_cast<unsigned>((y1 - y0) * (x1 - x0)));
        const int got = shown.rgb[(static_cast<std::size_t>(y) * shown.width + x) * 3 + c];
        largest = std::max(largest, std::abs(got - expected));
      }
    }
  }
  return largest;
}

// After a step with an OpenGL picture and text over it, the window shows the step's
// --frames picture scaled to the window.
TEST(Presentation, WindowShowsTheStepsFramePictureScaled) {
  KESU_RUN_UNDER_VIRTUAL_DISPLAY();
  const fs::path frames = fs::temp_directory_path() / ("kesu_present_frames_" + std::to_string(::getpid()));
  fs::remove_all(frames);
  resetPlatform();
  g_settings.headless = false;
  g_settings.framesDir = frames.string();
  WindowClass cls;
  cls.name = "RenderWindow";
  registerWindowClass(cls);
  WindowHandle w = createWindow(0, "RenderWindow", "Quelbo", 0, 0, 0, kScreenWidth, kScreenHeight);
  showWindow(w, ShowCommand::Show);
  DcHandle dc = getDc(w);
  PixelFormatRequest want;
  want.flags = kPixelFormatDrawToWindow | kPixelFormatSupportOpenGl | kPixelFormatDoubleBuffer;
  want.colourBits = 32;
  want.depthBits = 16;
  ASSERT_TRUE(setPixelFormat(dc, choosePixelFormat(dc, want), want));
  ASSERT_TRUE(makeGlCurrent(dc, createGlContext(dc)));
  glClearColor(0.1f, 0.2f, 0.6f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glBegin(GL_TRIANGLES);
  glColor3f(1.0f, 0.8f, 0.0f);
  glVertex2f(-0.5f, -0.5f);
  glVertex2f(0.5f, -0.5f);
  glVertex2f(0.0f, 0.7f);
  glEnd();
  ASSERT_TRUE(swapBuffers(dc));
  textOut(dc, 30, 130, "文件目录：1.简介    2.规则   3.朔弥 ");
  markStepEnd();
  ASSERT_TRUE(presentationOpen()) << "no presentation window under the virtual display";
  const Picture frame = loadPictureHost((frames / "frame-000001.png").string());
  ASSERT_TRUE(frame.ok) << frame.error;
  // The window may take a moment to be mapped: look until it shows the picture.
  PresentedImage shown;
  int difference = 256;
  for (int attempt = 0; attempt < 100 && difference > 1; ++attempt) {
    presentNow();
    shown = readPresentedImage();
    if (shown.width > 100) difference = largestDifferenceFromScaledFrame(shown, frame);
    if (difference > 1) ::usleep(20000);
  }
  ASSERT_GT(shown.width, 100);
  EXPECT_LE(difference, 1) << "the window does not show the frame scaled to " << shown.width << " x " << shown.height;
  g_settings.framesDir.clear();
  resetPlatform();
  fs::remove_all(frames);
}

// A request of the presentation's own connection about a window that no longer exists draws
// an X error: it is said once on stderr, and the program goes on (Xlib's default handler
// would end it with status 1).
TEST(Presentation, AnXErrorIsSaidOnceAndTheRunGoesOn) {
  KESU_RUN_UNDER_VIRTUAL_DISPLAY();
  resetPlatform();
  g_settings.headless = false;
  keepPresentationAlive();
  ASSERT_TRUE(presentationOpen()) << "no presentation window under the virtual display";
  ::testing::internal::CaptureStderr();
  const bool provoked = provokePresentationXError() && provokePresentationXError();
  presentNow();
  const std::string said = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(provoked);
  EXPECT_EQ(said,
            "kesu: the X server refused a request (BadWindow (invalid Window parameter), request code 25); the run "
            "goes on\n");
  EXPECT_TRUE(presentationOpen());
  resetPlatform();
}

}  // namespace
}  // namespace kesu::test
