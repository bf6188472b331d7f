// The hand-over wait: how much processor time the waiting thread uses, and how soon after
// the front end writes 2 into the signal file the wait ends: with the drive directory
// watched (the usual case), with a drive directory that is created only while the program
// waits, and with the look every few milliseconds alone (where inotify cannot be used).
// The reaction to many hand-overs, taken apart and as a histogram.
//
// Goals: under 0.1 % of a processor while waiting (watched directory, 5 s of waiting); the
// reaction (signal written -> wait ended) under 5 ms at the 99th percentile.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "common/settings.h"
#include "common/shared_objects.h"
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
    sleepMs(300);  // let the wait settle: its start-up is not part of the waiting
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

BENCHMARK(BM_HandOverWatchedDirectory)->Arg(1000)->Arg(5000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandOverDirectoryAppearsLater)->Arg(1000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandOverFallbackPolling)->Arg(1000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandOverFallbackDirectoryAppearsLater)
    ->Arg(1000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The reaction to many hand-overs: the program waits (the signal reads 1) for a random 2 to
// 250 ms, the front end writes the passage files and then 2 into the signal file. Three times
// are taken apart:
// - write: the front end's own write of the signal (opening it with truncation, writing,
//   closing);
// - reaction: from the moment the front end writes the 2 (its open has already truncated the
//   file, which wakes the wait once) until the wait has ended and the program goes on to open
//   the passage;
// - read: reading the passage and writing the acknowledgement "0".
// Each is reported as percentiles; the reaction also as a histogram (hand-overs per band).
// The reaction depends on the load of the machine: a thread that wakes on a processor that is
// busy with another task runs only when that task's time slice is up, unless its own slice is
// shorter (the wait asks for a short one).
void BM_HandOverReaction(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / ("kesu_bench_reaction_" + std::to_string(::getpid()));
  const std::string savedDrive = kesu::g_settings.driveD;
  kesu::g_settings.driveD = dir.string();
  fs::remove_all(dir);
  fs::create_directories(dir);
  kesu::keepPresentationAlive();
  std::mt19937 random(34);
  std::uniform_int_distribution<int> idleMs(2, 250);
  std::vector<double> writes, reactions, reads;
  for (auto _ : state) {
    writeSignal(dir, "1");
    kesu::g_run.reset();
    std::atomic<double> waitEnded{0}, passageRead{0};
    std::thread waiter([&] {
      kesu::waitForPassage();
      waitEnded = nowSeconds(CLOCK_MONOTONIC);
      kesu::readPassage();
      passageRead = nowSeconds(CLOCK_MONOTONIC);
    });
    sleepMs(idleMs(random));
    std::ofstream(dir / reinterpret_cast<const char*>(u8"标注0.txt"), std::ios::binary | std::ios::trunc)
        << "我_ss00100000rr$";
    std::ofstream(dir / reinterpret_cast<const char*>(u8"标注参数0.txt"), std::ios::binary | std::ios::trunc) << "1,";
    // The front end's write, taken apart: open with truncation, the 2, close.
    const double writeStarted = nowSeconds(CLOCK_MONOTONIC);
    const int fd = ::open((dir / reinterpret_cast<const char*>(u8"应答信号.txt")).c_str(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const double written = nowSeconds(CLOCK_MONOTONIC);
    if (fd < 0 || ::write(fd, "2", 1) != 1) state.SkipWithError("the signal file cannot be written");
    if (fd >= 0) ::close(fd);
    const double closed = nowSeconds(CLOCK_MONOTONIC);
    waiter.join();
    state.SetIterationTime(waitEnded - written);
    writes.push_back((closed - writeStarted) * 1000.0);
    reactions.push_back((waitEnded - written) * 1000.0);
    reads.push_back((passageRead - waitEnded) * 1000.0);
  }
  const auto percentile = [](std::vector<double>& v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p / 100.0 * static_cast<double>(v.size())))];
  };
  for (double p : {50.0, 90.0, 99.0}) {
    const std::string at = "_p" + std::to_string(static_cast<int>(p)) + "_ms";
    state.counters["reaction" + at] = percentile(reactions, p);
    state.counters["write" + at] = percentile(writes, p);
    state.counters["read" + at] = percentile(reads, p);
  }
  state.counters["reaction_max_ms"] = reactions.back();
  const struct {
    const char* name;
    double upTo;
  } bands[] = {{"n_under_0.25ms", 0.25}, {"n_0.25_1ms", 1}, {"n_1_2ms", 2}, {"n_2_5ms", 5}, {"n_5ms_up", 1e9}};
  double from = 0;
  for (const auto& band : bands) {
    state.counters[band.name] = static_cast<double>(
        std::count_if(reactions.begin(), reactions.end(), [&](double l) { return l >= from && l < band.upTo; }));
    from = band.upTo;
  }
  kesu::g_settings.driveD = savedDrive;
  fs::remove_all(dir);
}
BENCHMARK(BM_HandOverReaction)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
