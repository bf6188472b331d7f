// The main input window: typed characters, painting, closing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/main_window.h"
#include "common/shared_objects.h"
#include "platform/platform.h"

namespace kesu {
namespace {

// Each test starts with a reset platform and empty g_mainInput, then registers a class that routes
// to mainWindowProc with a white background and shows one window. TearDown resets both again,
// because the typed text is global and would leak into the next test.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetPlatform();
    g_mainInput.reset();
    WindowClass cls;
    cls.name = "kesu_Class";
    cls.style = kClassStyleHRedraw | kClassStyleVRedraw;
    cls.procedure = &mainWindowProc;
    cls.hasBackground = true;
    cls.background = rgb(255, 255, 255);
    ASSERT_TRUE(registerWindowClass(cls));
    // The window's top-left corner is at screen (0, 20), which is where the painting test looks
    // for the text.
    window = createWindow(kExStyleTopmost, "kesu_Class", "kesu_0", kStyleOverlappedWindow, 0, 20, 3280, 1798);
    showWindow(window, ShowCommand::Show);
  }
  void TearDown() override {
    resetPlatform();
    g_mainInput.reset();
  }
  // Posts the bytes as characters and pumps them as a message loop does.
  void type(const std::string& bytes) {
    // Iterating as unsigned char posts GBK lead and trail bytes as 128–255, not as negative
    // values.
    for (unsigned char c : bytes) postMessage(window, kMsgChar, c);
    Message m;
    // Drains the queue until it is empty or a quit message comes up.
    while (peekMessage(m) && m.id != kMsgQuit) {
      translateMessage(m);
      dispatchMessage(m);
    }
  }
  WindowHandle window{};
};

TEST_F(MainWindowTest, TypedCharactersLandInTheTypedText) {
  struct Case {
    std::string typed;
    std::string text;
  };
  // A backspace turns the last byte into a space instead of shortening the text, so "12\b3" gives
  // "1 3".
  const Case cases[] = {
      {"12", "12"},
      {"1\b2", " 2"},
      {"3\r", "3\r"},
      {"12\b", "1 "},
      {"12\b3", "1 3"},
      {"\b\bx", "x"},  // a backspace on empty text does nothing
      {"中", "中"},     // GBK bytes one by one
  };
  for (const Case& c : cases) {
    // Typed text builds up, so each case starts from empty text.
    g_mainInput.reset();
    type(c.typed);
    EXPECT_EQ(std::string(g_typedInput), c.text);
  }
}

TEST_F(MainWindowTest, TextStopsAt1023Bytes) {
  // Only 1023 of the 1030 bytes are kept, and byte 1023 stays the terminator; the backspace then
  // blanks byte 1022.
  type(std::string(1030, '7'));
  EXPECT_EQ(std::strlen(g_typedInput), 1023u);
  EXPECT_EQ(g_typedInput[1023], '\0');
  type("\b");
  EXPECT_EQ(g_typedInput[1022], ' ');
}

TEST_F(MainWindowTest, PaintingShowsTheTextAtTheTopLeft) {
  type("12");
  // The character invalidated the window with erasing: white, then the text in black.
  int dark = 0;
  // Counts the black pixels in a 30×16 box at the top left; more than 10 means glyphs were drawn,
  // while (200, 200) keeps the white background.
  for (int y = 20; y < 36; ++y)
    for (int x = 0; x < 30; ++x) dark += readScreenPixel(x, y) == 0u;
  EXPECT_GT(dark, 10);
  EXPECT_EQ(readScreenPixel(200, 200), rgb(255, 255, 255));
}

TEST_F(MainWindowTest, KeysFromThePresentationAreTranslatedIntoCharacters) {
  postMessage(window, kMsgKeyDown, kKeyReturn);
  Message m;
  // translateMessage turns the Return key-down into a character message, and the loop stops at the
  // paint that character triggers, by which time "\r" is stored.
  while (peekMessage(m) && m.id != kMsgPaint) {
    translateMessage(m);
    dispatchMessage(m);
  }
  EXPECT_EQ(std::string(g_typedInput), "\r");
}

TEST_F(MainWindowTest, DestroyPostsQuitAndEndsTheLoop) {
  type("5");
  destroyWindow(window);
  Message m;
  while (getMessage(m)) dispatchMessage(m);
  EXPECT_EQ(m.id, kMsgQuit);
  EXPECT_EQ(m.wparam, 0u);
  EXPECT_FALSE(getMessage(m));
  EXPECT_EQ(std::string(g_typedInput), "5") << "the menus read it after the window is gone";
}

TEST(SharedObjectsPlatform, SceneDcStartsAsTheConsoleWindowsContext) {
  SharedObjects objects;
  EXPECT_EQ(objects.consoleWindow, consoleWindow());
  EXPECT_EQ(objects.sceneDc, consoleFirstDc());
  EXPECT_EQ(dcWindow(objects.sceneDc), consoleWindow());
}

}  // namespace
}  // namespace kesu
