/*
 * Measures two token text helpers: removing every "$" from a passage of up to 1000 bytes, and
 * rewriting the digits of one token's code.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "common/text_utils.h"

namespace {

// A 1000-byte passage of annotated tokens, as the annotation file can hold at most.
std::string samplePassage() {
  std::string p;
  while (p.size() + 15 <= 1000) p += "苹果_ss00300000n$";
  return p;
}

void BM_ReplaceAllInPlaceDollar(benchmark::State& state) {
  const std::string passage = samplePassage();
  for (auto _ : state) {
    // The copy is made inside the loop so each iteration starts from the passage with its dollar
    // signs; the copy's cost counts in the time.
    std::string t = passage;
    kesu::replaceAllInPlace(t, "$", "");
    benchmark::DoNotOptimize(t.data());
  }
  // Throughput is the passage's byte count for each iteration.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(passage.size()));
}
BENCHMARK(BM_ReplaceAllInPlaceDollar);

void BM_RewriteTokenCodeDigits(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kesu::rewriteTokenCodeDigits("苹果_ss00100500n", "_s", 7, '0', '4'));
}
BENCHMARK(BM_RewriteTokenCodeDigits);

}  // namespace
