// Work a benchmark measures in a fresh process: "kesu_bench --child NAME" runs it instead of
// the benchmarks and prints "child_ms=" and its milliseconds on a line of its own.
#pragma once

#include <string_view>

namespace kesu::bench {

// Runs the child work `name`; returns the process's exit status (2 for an unknown name).
int runBenchChild(std::string_view name);

}  // namespace kesu::bench
