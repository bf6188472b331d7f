// Time and pacing.
#pragma once

#include <cstdint>

namespace kesu {

// Wall-clock milliseconds since the program started.
std::int64_t clockMs();

// Waits the time of `count` iterations of a counting loop: 1 ns per count times the speed
// factor (--speed; 0 returns at once). While it waits the presentation is kept alive.
void pace(std::uint64_t count);

// What pace has been asked for so far (tests record the counts).
struct PaceRecord {
  std::uint64_t calls = 0;
  std::uint64_t totalCount = 0;
  std::uint64_t lastCount = 0;
};
PaceRecord paceRecord();

}  // namespace kesu
