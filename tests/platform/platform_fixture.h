// A clean platform with one full-screen scene window, as the scenes open them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace kesu::test {

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetPlatform();
    WindowClass cls;
    cls.name = "RenderWindow";
    cls.style = kClassStyleHRedraw | kClassStyleVRedraw;
    registerWindowClass(cls);
    window = createWindow(0, "RenderWindow", "Quelbo", kStyleOverlappedWindow, 0, 0, kScreenWidth, kScreenHeight);
    showWindow(window, ShowCommand::Show);
    dc = getDc(window);
  }
  void TearDown() override { resetPlatform(); }

  // A copy of the whole screen.
  static std::vector<std::uint32_t> snapshot() {
    const std::uint32_t* p = screenPixels();
    return std::vector<std::uint32_t>(p, p + static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  }
  // Whether the screen equals an earlier snapshot.
  static bool screenEquals(const std::vector<std::uint32_t>& earlier) {
    return std::equal(earlier.begin(), earlier.end(), screenPixels());
  }
  // Number of screen pixels inside the rectangle that differ from `colour`.
  static int countNot(Colour colour, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += readScreenPixel(x, y) != colour;
    return n;
  }

  WindowHandle window{};
  DcHandle dc{};
};

}  // namespace kesu::test
