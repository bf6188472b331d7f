// The hand-over wait: how much processor time the waiting thread uses, and how soon after
// the front end writes 2 into the signal file the wait ends: with the drive directory
// watched (the usual case), with a drive directory that is created only while the program
// waits, and with the look every few milliseconds alone (where inotify cannot be used).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "common/settings.h"
#include "driver/hand_over.h"
#include "platform/screen.h"
#include "state/sentence_state.h"

namespace {

namespace fs = std::filesystem;

double nowSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void writeSignal(const fs::path& dir, const char* text) {
  std::ofstream out(dir / reinterpret_cast<const char*>(u8"应答信号.txt"), std::ios::binary | std::ios::trunc);
  out << text;
}

void sleepMs(int ms) {
  timespec t{ms / 1000, (ms % 1000) * 1000000L};
  nanosleep(&t, nullptr);
}

// One hand-over per iteration: the program waits `idleMs` while the signal reads 1 (or while
// the drive directory is missing), then the front end writes 2. Reports the processor time
// the process used while waiting, as a percentage of one processor, and the time from the
// write to the end of the wait.
void handOver(benchmark::State& state, bool directoryAppearsLater, bool watchDirectory) {
  const int idleMs = static_cast<int>(state.range(0));
  const fs::path dir = fs::temp_directory_path() / ("kesu_bench_drive_" + std::to_string(::getpid()));
  const std::string savedDrive = kesu::g_settings.driveD;
  kesu::g_settings.driveD = dir.string();
  kesu::keepPresentationAlive();  // the program sets up its windows before it waits
  double cpuPercentSum = 0, latencyMsSum = 0, latencyMsMax = 0;
  for (auto _ : state) {
    fs::remove_all(dir);
    if (!directoryAppearsLater) {
      fs::create_directories(dir);
      writeSignal(dir, "1");
    }
    kesu::g_run.reset();
    std::atomic<double> endedAt{0};
    std::thread waiter([&] {
      kesu::waitForSignal(watchDirectory);
      endedAt = nowSeconds(CLOCK_MONOTONIC);
    });
    sleepMs(20);  // let the wait settle
    // The processor time of the waiting thread itself.
    clockid_t waiterClock{};
    pthread_getcpuclockid(waiter.native_handle(), &waiterClock);
    double cpu0 = nowSeconds(waiterClock), wall0 = nowSeconds(CLOCK_MONOTONIC);
    sleepMs(idleMs);
    double cpu1 = nowSeconds(waiterClock), wall1 = nowSeconds(CLOCK_MONOTONIC);
    if (directoryAppearsLater) fs::create_directories(dir);
    double written = nowSeconds(CLOCK_MONOTONIC);
    writeSignal(dir, "2");
    waiter.join();
    double latencyMs = (endedAt - written) * 1000.0;
    state.SetIterationTime(endedAt - written);
    cpuPercentSum += 100.0 * (cpu1 - cpu0) / (wall1 - wall0);
    latencyMsSum += latencyMs;
    if (latencyMs > latencyMsMax) latencyMsMax = latencyMs;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["wait_cpu_percent"] = cpuPercentSum / n;
  state.counters["latency_ms_mean"] = latencyMsSum / n;
  state.counters["latency_ms_max"] = latencyMsMax;
  kesu::g_settings.driveD = savedDrive;
  fs::remove_all(dir);
}

void BM_HandOverWatchedDirectory(benchmark::State& state) { handOver(state, false, true); }
void BM_HandOverDirectoryAppearsLater(benchmark::State& state) { handOver(state, true, true); }
// Without inotify: the look every few milliseconds alone.
void BM_HandOverFallbackPolling(benchmark::State& state) { handOver(state, false, false); }
void BM_HandOverFallbackDirectoryAppearsLater(benchmark::State& state) { handOver(state, true, false); }

BENCHMARK(BM_HandOverWatchedDirectory)->Arg(1000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandOverDirectoryAppearsLater)->Arg(1000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandOverFallbackPolling)->Arg(1000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandOverFallbackDirectoryAppearsLater)
    ->Arg(1000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
