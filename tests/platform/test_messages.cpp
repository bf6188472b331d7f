// Window records and the message queue.
#include <vector>

#include "tests/platform/platform_fixture.h"

namespace kesu::test {
namespace {

// Every (window, message) pair the Recorder class procedure receives, in order; cleared in SetUp.
std::vector<std::pair<WindowHandle, std::uint32_t>> g_seen;

// Records each message and then hands it to the default procedure, so windows behave as usual
// while being observed.
std::intptr_t recordingProc(WindowHandle w, std::uint32_t id, std::uintptr_t wp, std::intptr_t lp) {
  g_seen.emplace_back(w, id);
  // Posting quit with code 3 on destroy lets the quit test check that the code arrives in wparam.
  if (id == kMsgDestroy) postQuitMessage(3);
  return defaultWindowProc(w, id, wp, lp);
}

class Messages : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    g_seen.clear();
    WindowClass cls;
    cls.name = "Recorder";
    cls.procedure = &recordingProc;
    // A background brush makes showing the window erase its area white, which the erase test reads
    // back.
    cls.hasBackground = true;
    cls.background = rgb(255, 255, 255);
    // ASSERT stops the test here, so no test runs without its window class.
    ASSERT_TRUE(registerWindowClass(cls));
    // Main sits at (0, 20) with a 400 by 300 size, so client (0, 0) lies at screen (0, 20).
    main = createWindow(kExStyleTopmost, "Recorder", "kesu_0", kStyleOverlappedWindow, 0, 20, 400, 300);
  }
  WindowHandle main{};
};

TEST_F(Messages, ClassesAndWindowRecords) {
  // A second class with an existing name is refused and sets kErrorClassExists.
  EXPECT_FALSE(registerWindowClass(WindowClass{"Recorder"}));
  EXPECT_EQ(lastPlatformError(), kErrorClassExists);
  EXPECT_EQ(createWindow(0, "NoSuchClass", "", 0, 0, 0, 10, 10), WindowHandle::Null);
  EXPECT_EQ(lastPlatformError(), kErrorClassUnknown);
  // Only main's creation in SetUp was recorded; the failed creation above sent nothing.
  ASSERT_EQ(g_seen.size(), 1u);
  EXPECT_EQ(g_seen[0].second, kMsgCreate);
  // Style bits read and written back, as the scenes strip the caption.
  std::uint32_t style = windowStyle(main);
  EXPECT_EQ(style, kStyleOverlappedWindow);
  // The mask clears bits 22 and 23 (0x00C00000); the next checks show this removes kStyleCaption.
  setWindowStyle(main, style & 0xFF3FFFFFu);
  // Clearing bits 0 and 8 leaves kExStyleTopmost, as the check after shows.
  setWindowExStyle(main, windowExStyle(main) & ~0x101u);
  EXPECT_EQ(windowStyle(main) & kStyleCaption, 0u);
  EXPECT_EQ(windowExStyle(main), kExStyleTopmost);
  EXPECT_EQ(windowTitle(main), "kesu_0");
  // The window rect is x, y, x + width, y + height: 0, 20, 400, 320, while the client rect starts
  // at 0, 0 with the same size, so no frame is subtracted.
  EXPECT_EQ(windowRect(main), (Rect{0, 20, 400, 320}));
  EXPECT_EQ(clientRect(main), (Rect{0, 0, 400, 300}));
  EXPECT_TRUE(moveWindow(main, 0, 20, 400, 240, true));
  EXPECT_EQ(windowRect(main).height(), 240);
  EXPECT_EQ(mainWindow(), main) << "the topmost window is the main window";
  minimizeWindow(main);
  EXPECT_TRUE(isWindowMinimized(main));
  EXPECT_NE(windowStyle(main) & kStyleMinimized, 0u);
}

TEST_F(Messages, ShowingErasesWithTheClassBrushAndPaintIsDue) {
  clearScreen(0);
  showWindow(main, ShowCommand::Show);
  // (10, 30) lies inside main, 10 rows below its top edge at y 20.
  EXPECT_EQ(readScreenPixel(10, 30), rgb(255, 255, 255)) << "erased at once";
  EXPECT_EQ(readScreenPixel(10, 10), 0u) << "outside the window";
  // A window of a class without brush shows what is on the screen.
  EXPECT_EQ(readScreenPixel(1000, 1000), 0u);
  // The paint is due, without another erase.
  fillRect(getDc(main), Rect{0, 0, 5, 5}, createSolidBrush(rgb(1, 1, 1)));
  Message m;
  ASSERT_TRUE(peekMessage(m));
  EXPECT_EQ(m.id, kMsgPaint);
  dispatchMessage(m);
  // Client (0, 0) is screen (0, 20); the paint kept the fill because the erase already happened
  // when the window was shown.
  EXPECT_EQ(readScreenPixel(0, 20), rgb(1, 1, 1));
  // Invalidating with erase: the next paint erases.
  invalidateWindow(main, true);
  ASSERT_TRUE(peekMessage(m));
  dispatchMessage(m);
  // This paint erased first, turning the filled pixel white again.
  EXPECT_EQ(readScreenPixel(0, 20), rgb(255, 255, 255));
  EXPECT_FALSE(peekMessage(m)) << "painted: nothing more is due";
}

TEST_F(Messages, OrderTranslateAndDispatch) {
  showWindow(main, ShowCommand::Show);
  postMessage(main, kMsgKeyDown, kKeyBackspace);
  postMessage(main, kMsgKeyDown, kKeyOther);
  postMessage(main, kMsgUser + 1);
  Message m;
  ASSERT_TRUE(getMessage(m));
  EXPECT_EQ(m.id, kMsgKeyDown);
  // The backspace key yields a character message, queued behind what is already waiting.
  EXPECT_TRUE(translateMessage(m));
  ASSERT_TRUE(getMessage(m));
  EXPECT_FALSE(translateMessage(m)) << "a key that types nothing";
  ASSERT_TRUE(getMessage(m));
  EXPECT_EQ(m.id, kMsgUser + 1u);
  ASSERT_TRUE(getMessage(m));
  // Posted messages come first in first-out order, so the user message precedes the translated
  // character; 8 is the backspace character code.
  EXPECT_EQ(m.id, kMsgChar) << "the translated backspace comes after what was posted before it";
  EXPECT_EQ(m.wparam, 8u);
  ASSERT_TRUE(peekMessage(m, false));
  EXPECT_EQ(m.id, kMsgPaint) << "paint comes last";
  // A message with no window dispatches to no procedure and returns 0.
  EXPECT_EQ(dispatchMessage(Message{}), 0);
}

TEST_F(Messages, QuitIsRememberedAndAWaitAfterItReturnsAtOnce) {
  showWindow(main, ShowCommand::Show);
  postMessage(main, kMsgClose);
  Message m;
  while (getMessage(m)) dispatchMessage(m);  // close -> destroy -> quit
  EXPECT_EQ(m.id, kMsgQuit);
  EXPECT_EQ(m.wparam, 3u);
  EXPECT_FALSE(isWindow(main));
  EXPECT_TRUE(quitTaken());
  // Once quit has been taken, getMessage returns false at once instead of waiting, and peekMessage
  // still yields the quit.
  EXPECT_FALSE(getMessage(m)) << "a later wait ends at once";
  EXPECT_TRUE(peekMessage(m));
  EXPECT_EQ(m.id, kMsgQuit);
  // Posting to a destroyed window fails.
  EXPECT_FALSE(postMessage(main, kMsgChar, 'x')) << "the window is gone";
}

TEST_F(Messages, WaitingWithoutPresentationClosesTheMainWindow) {
  // Headless, nothing can arrive: the wait closes the main window as a user would.
  showWindow(main, ShowCommand::Show);
  Message m;
  int dispatched = 0;
  while (getMessage(m)) dispatched += (dispatchMessage(m), 1);
  EXPECT_FALSE(isWindow(main));
  ASSERT_GE(g_seen.size(), 2u);
  EXPECT_EQ(g_seen.back().second, kMsgDestroy);
  EXPECT_GE(dispatched, 1);
}

}  // namespace
}  // namespace kesu::test
