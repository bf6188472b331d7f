/*
 * Sets no pacing, no window and no speech for every run, then either does one child work for
 * "--child NAME" or runs the benchmarks.
 */
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/bench_children.h"
#include "common/settings.h"

int main(int argc, char** argv) {
  kesu::g_settings.speed = 0;
  kesu::g_settings.headless = true;
  kesu::g_settings.speech = kesu::SpeechMode::Off;
  if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return kesu::bench::runBenchChild(argv[2]);
  benchmark::Initialize(&argc, argv);
  // Arguments the library does not know end the run with status 1.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
