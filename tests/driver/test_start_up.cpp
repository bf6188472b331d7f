/*
 * Checks the start-up step that builds the windows: where it moves the console, how the main
 * window looks, what it prints when class registration fails, and how closing the main window
 * reaches the quit loop. Each test starts and ends on a reset platform and a reset g_run.
 */
#include <gtest/gtest.h>

#include "common/console.h"
#include "common/settings.h"
#include "driver/start_up.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "state/sentence_state.h"

namespace kesu {
namespace {

class StartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    resetPlatform();
    g_run.reset();
    // exitWhenDone is global and outlives a test, so it is saved here and restored in TearDown.
    savedExit_ = g_settings.exitWhenDone;
  }
  void TearDown() override {
    g_settings.exitWhenDone = savedExit_;
    resetPlatform();
    g_run.reset();
  }
  bool savedExit_ = false;
};

TEST_F(StartUp, ConsoleAndMainWindow) {
  Rect before = clientRect(consoleWindow());
  ConsoleCapture console;
  setUpWindows();
  EXPECT_EQ(console.take(), "");
  // The console is moved to its old right edge minus 470, at top 0, 800 wide and 30 high. For a
  // right edge of 1000 that is {530, 0, 1330, 30}.
  EXPECT_EQ(windowRect(consoleWindow()), (Rect{before.right - 470, 0, before.right - 470 + 800, 30}));
  WindowHandle window = mainWindow();
  ASSERT_NE(window, WindowHandle::Null);
  EXPECT_EQ(windowTitle(window), "kesu_0");
  EXPECT_EQ(windowRect(window), (Rect{0, 20, 3280, 20 + 1858 - 60}));
  EXPECT_TRUE(isWindowVisible(window));
  EXPECT_TRUE(windowExStyle(window) & kExStyleTopmost);
  EXPECT_EQ(windowStyle(window) & kStyleOverlappedWindow, kStyleOverlappedWindow);
}

TEST_F(StartUp, AFailedRegistrationIsPrintedAndTheWindowStillOpens) {
  WindowClass taken;
  taken.name = "kesu_Class";
  // The class name is taken in advance, so setUpWindows' own registration fails, prints its error
  // code and still creates the window.
  ASSERT_TRUE(registerWindowClass(taken));
  ConsoleCapture console;
  setUpWindows();
  EXPECT_EQ(console.take(), "RegisterClassEx error:1410\n");
  EXPECT_NE(mainWindow(), WindowHandle::Null);
}

TEST_F(StartUp, ClosingTheMainWindowEndsTheExitWait) {
  g_settings.exitWhenDone = false;
  setUpWindows();
  // Both run strings are filled first, so the checks below show that closing clears them.
  g_run.signalPath = "d:\\应答信号.txt";
  g_run.parameterChars = "3,";
  ASSERT_TRUE(postMessage(mainWindow(), kMsgClose));
  EXPECT_EQ(pumpUntilQuit(), 0);
  EXPECT_FALSE(isWindow(mainWindow()));
  EXPECT_EQ(g_run.signalPath, "");
  EXPECT_EQ(g_run.parameterChars, "");
}

TEST_F(StartUp, ExitWhenDoneClosesTheMainWindow) {
  g_settings.exitWhenDone = true;
  setUpWindows();
  WindowHandle window = mainWindow();
  // No message is posted here; with exitWhenDone set, pumping alone destroys the window and ends
  // with code 0.
  EXPECT_EQ(pumpUntilQuit(), 0);
  EXPECT_FALSE(isWindow(window));
  EXPECT_TRUE(quitTaken());
}

}  // namespace
}  // namespace kesu
