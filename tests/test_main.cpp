// Entry of the test program: tests never wait for pacing and never speak.
#include <gtest/gtest.h>

#include "common/settings.h"

int main(int argc, char** argv) {
  kesu::g_settings.speed = 0;
  kesu::g_settings.headless = true;
  kesu::g_settings.speech = kesu::SpeechMode::Off;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
