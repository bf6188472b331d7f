#include <benchmark/benchmark.h>

#include "common/console.h"
#include "lexicon/category_maps.h"
#include "lexicon/tag_maps.h"

namespace {

// A word of the tag that stands last in the tag table, found through the tag text: the
// longest search of the table.
void BM_DispatchWordByTagLastTag(benchmark::State& state) {
  kesu::ConsoleCapture capture;  // the miss lines stay in memory
  for (auto _ : state) {
    kesu::dispatchWordByTag("wh", "。_ss00000000wh");
    kesu::g_console.captured.clear();
  }
}
BENCHMARK(BM_DispatchWordByTagLastTag);

// A hit in the largest word map through its named lookup (the handler is a numeral setter of
// the mq map, so nothing is drawn).
void BM_DispatchMqWordHit(benchmark::State& state) {
  for (auto _ : state) kesu::dispatchMqWord("一个_ss00400000mq");
}
BENCHMARK(BM_DispatchMqWordHit);

// The category lookups of one word: a hit and a miss.
void BM_CategoryOfPredicateVerb(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(kesu::categoryOfPredicateVerb("吃"));
    benchmark::DoNotOptimize(kesu::categoryOfPredicateVerb("苹果"));
  }
}
BENCHMARK(BM_CategoryOfPredicateVerb);

void BM_PhraseCategoryOfSubjectPredicate(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kesu::phraseCategoryOfSubjectPredicate("纸筒人侧身转圈"));
}
BENCHMARK(BM_PhraseCategoryOfSubjectPredicate);

}  // namespace
