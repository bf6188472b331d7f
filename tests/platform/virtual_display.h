// Tests that need an X display run again inside xvfb-run: the test starts this test program
// once more, filtered to itself, under a virtual 1920 x 1080 display, and passes when that
// inner run passes. Where xvfb-run is missing the test is skipped with a message.
//
//   TEST(Suite, Name) {
//     KESU_RUN_UNDER_VIRTUAL_DISPLAY();
//     ... the body, which runs only inside the virtual display ...
//   }
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace kesu::test {

// Whether this process is the inner run, inside the virtual display.
bool insideVirtualDisplay();
// Whether a program can be found on PATH.
bool programOnPath(const char* program);
// Runs the current test inside xvfb-run and expects that run to pass.
void rerunUnderVirtualDisplay();
// A display name that no X server answers to (for runs that must find no display).
std::string displayWithoutServer();

}  // namespace kesu::test

#define KESU_RUN_UNDER_VIRTUAL_DISPLAY()                                                                  \
  do {                                                                                                    \
    if (!::kesu::test::insideVirtualDisplay()) {                                                          \
      if (!::kesu::test::programOnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed: not checked"; \
      ::kesu::test::rerunUnderVirtualDisplay();                                                           \
      return;                                                                                             \
    }                                                                                                     \
  } while (false)
