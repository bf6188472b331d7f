/*
 * Reads CLOCK_MONOTONIC in nanoseconds; clockMs counts from g_platform.startNs. pace first records
 * every request in g_platform.pace, then waits count times the speed factor in nanoseconds,
 * sleeping in slices of at most 8 ms and keeping the presentation alive between them.
 */
#include "platform/timing.h"

#include <time.h>

#include <cmath>

#include "platform/run_options.h"
#include "platform/screen.h"
#include "platform/state.h"

namespace kesu {

std::int64_t monotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

std::int64_t clockMs() { return (monotonicNs() - g_platform.startNs) / 1000000; }

void pace(std::uint64_t count) {
  PaceRecord& rec = g_platform.pace;
  ++rec.calls;
  rec.totalCount += count;
  rec.lastCount = count;
  keepPresentationAlive();
  double speed = runOptions().speed;
  if (!(speed > 0) || count == 0) return;
  double ns = static_cast<double>(count) * speed;
  if (!std::isfinite(ns) || ns > 3.6e12) ns = 3.6e12;  // an hour at most
  const std::int64_t deadline = monotonicNs() + static_cast<std::int64_t>(ns);
  for (;;) {
    std::int64_t left = deadline - monotonicNs();
    if (left <= 0) return;
    if (left < 200000) continue;  // short waits spin: sleeping would overshoot them
    // Naps end 0.1 ms short of the deadline so the rest spins; with 5 ms left it sleeps 4.9 ms,
    // then spins out the remainder.
    std::int64_t nap = std::min<std::int64_t>(left - 100000, 8000000);
    timespec ts{static_cast<time_t>(nap / 1000000000), static_cast<long>(nap % 1000000000)};
    nanosleep(&ts, nullptr);
    keepPresentationAlive();
  }
}

PaceRecord paceRecord() { return g_platform.pace; }

}  // namespace kesu
