#include <benchmark/benchmark.h>

#include "common/settings.h"

int main(int argc, char** argv) {
  kesu::g_settings.speed = 0;
  kesu::g_settings.headless = true;
  kesu::g_settings.speech = kesu::SpeechMode::Off;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
