// Complex sentences: the gate, the clauses' word ranges and component counts, and their
// clause order.
#include "driver/complex_sentence.h"

#include <algorithm>
#include <vector>

#include "common/console.h"
#include "driver/collocation_support.h"
#include "structure/clause_order.h"

namespace kesu {

namespace {

int wordCountOf(int clause) { return g_sentence.clauseWordCountOf[static_cast<std::size_t>(clause)]; }

// The last clause (1-6) that has words, 0 when none has.
int lastClauseWithWords() {
  for (int k = 6; k >= 1; --k) {
    if (wordCountOf(k) >= 1) return k;
  }
  return 0;
}

int clausesWithWords() {
  int count = 0;
  for (int k = 1; k <= 6; ++k) count += wordCountOf(k) >= 1 ? 1 : 0;
  return count;
}

// Runs of words with a clause component among the sentence's words (a run at the sentence's
// end included).
int clauseWordRuns(int wordNumber) {
  std::vector<int> values(firstWords(g_sentence.clauseComponentOfWord, wordNumber).begin(),
                          firstWords(g_sentence.clauseComponentOfWord, wordNumber).end());
  values.push_back(0);
  PositionList runs;
  measurePositiveRuns(values, static_cast<int>(values.size()), runs);
  return static_cast<int>(runs.size());
}

// Word range [first, last] of clause k; empty when first > last.
struct WordRange {
  int first = 0;
  int last = -1;
};

WordRange sliceRangeOf(int k) {
  const CollocationAnalysis& a = g_collocation;
  WordRange range{a.clauseEnds[k - 1] + 1, a.clauseEnds[k]};
  if (k == lastClauseWithWords()) range.last = g_sentence.wordNumber - 1;
  if (k > lastClauseWithWords()) range.last = range.first - 1;
  return range;
}

}  // namespace

bool passesComplexGate() {
  return g_sentence.wordNumber >= 1 && g_sentence.mainWordCount == 0 && g_sentence.clauseWordCount >= 1 &&
         g_sentence.clauseEmbeddedWordCount == 0;
}

void delimitClauses() {
  CollocationAnalysis& a = g_collocation;
  const int n = std::clamp(g_sentence.wordNumber, 0, kCheckWordCapacity);
  for (int i = 0; i < n; ++i) {
    g_sentence.clauseComponentOfWord[i] = std::max(0, g_sentence.clauseComponentOfWord[i]);
    g_sentence.clauseEmbeddedComponentOfWord[i] = std::max(0, g_sentence.clauseEmbeddedComponentOfWord[i]);
    a.combinedClauseComponents[i] = g_sentence.clauseComponentOfWord[i] + g_sentence.clauseEmbeddedComponentOfWord[i];
  }

  // Clause count: the first pattern of clauses with words that fits.
  a.clauseCount = 0;
  for (int count = 2; count <= 6; ++count) {
    bool fits = true;
    for (int k = 1; k <= count; ++k) fits = fits && wordCountOf(k) >= 1;
    if (count < 6) fits = fits && wordCountOf(count + 1) == 0;
    if (fits) {
      a.clauseCount = count;
      break;
    }
  }

  a.clauseWordPositions.clear();
  for (int i = 0; i < n; ++i) {
    if (g_sentence.clauseComponentOfWord[i] >= 1) a.clauseWordPositions.push_back(i);
  }

  // Clause k ends at its last clause word: the (c1 + ... + ck)-th clause word. When the word
  // counts hold words without a clause component (connectives), that word may not exist: the
  // clause then ends with the sentence. A clause without words ends where the one before ends.
  a.clauseEnds[0] = -1;
  int sum = 0;
  for (int k = 1; k <= 6; ++k) {
    sum += wordCountOf(k);
    if (wordCountOf(k) < 1) {
      a.clauseEnds[k] = a.clauseEnds[k - 1];
    } else {
      a.clauseEnds[k] = entryOr(a.clauseWordPositions, sum - 1, g_sentence.wordNumber - 1);
    }
  }

  // Slices and the clause component counts.
  for (int k = 1; k <= 6; ++k) {
    std::vector<int>& slice = a.clauseSlices[k];
    slice.clear();
    const WordRange range = sliceRangeOf(k);
    for (int i = std::max(range.first, 0); i <= range.last && i < n; ++i) slice.push_back(a.combinedClauseComponents[i]);

    // The clause's component counts: every word of its range. (A count over the clause's word
    // count + 1 entries alone would miss the clause's last words when more than one separator
    // word, such as a comma and a connective, stands before it.)
    auto& counts = g_collocationRun.clauseComponentCounts[k];
    counts.fill(0);
    g_collocationRun.clauseSliceLength[k] = wordCountOf(k) + 1;
    for (int value : slice) {
      if (value >= kSubject && value <= kComplement) counts[value] += 1;
    }
  }

  if (clauseWordRuns(n) < clausesWithWords()) consoleWrite("提示：该复句的分句之间没有标点或关联词语。");
}

void orderClauseWords() {
  CollocationAnalysis& a = g_collocation;
  const int n = std::clamp(g_sentence.wordNumber, 0, kCheckWordCapacity);

  PositionList separators;
  for (int i = 0; i < n; ++i) {
    if (g_sentence.clauseComponentOfWord[i] == 0) separators.push_back(i);
  }
  keepRunStarts(separators, a.clauseSeparatorStarts);
  if (!a.clauseSeparatorStarts.empty() && a.clauseSeparatorStarts.front() == 0) {
    a.clauseSeparatorStarts.erase(a.clauseSeparatorStarts.begin());
  }

  ClauseArrays arrays;
  for (int k = 1; k <= 6; ++k) {
    auto& array = a.clauseComponentArrays[k];
    array.fill(0);
    if (k <= 2 || wordCountOf(k) >= 1) {
      for (int i = std::max(a.clauseEnds[k - 1] + 1, 0); i <= a.clauseEnds[k] && i < n; ++i) {
        array[i] = g_sentence.clauseComponentOfWord[i];
      }
    }
    arrays[k - 1] = std::span<const int>(array).first(static_cast<std::size_t>(n));
  }

  // Which clauses are there: the separator starts (clause k is there when the sentence has a
  // k-th separator). When the clause word counts fit no pattern (an empty clause between two
  // that have words), each clause that has words is there, so the clauses that are analysed
  // are the ones the trace shows.
  PositionList presence = a.clauseSeparatorStarts;
  if (a.clauseCount == 0) {
    presence.assign(6, 0);
    for (int k = 1; k <= 6; ++k) {
      if (wordCountOf(k) >= 1) presence[k - 1] = a.clauseEnds[k] + 1;
    }
  }

  ClauseSlotLists lists[7];
  orderSubjectsAcrossClauses(n, presence, arrays, lists[kSubject]);
  orderPredicatesAcrossClauses(n, arrays, lists[kPredicate]);
  orderObjectsAcrossClauses(n, arrays, lists[kObject]);
  orderAttributesAcrossClauses(n, arrays, lists[kAttribute]);
  orderAdverbialsAcrossClauses(n, arrays, lists[kAdverbial]);
  orderComplementsAcrossClauses(n, arrays, lists[kComplement]);

  for (int k = 1; k <= 6; ++k) {
    for (int c = kSubject; c <= kComplement; ++c) a.clauseSlotIndexLists[k][c] = lists[c][k - 1];
    if (k >= 2 && wordCountOf(k) < 1) continue;
    for (int c = kSubject; c <= kComplement; ++c) {
      if (g_collocationRun.clauseComponentCounts[k][c] < 1) continue;
      gatherComponent(a.clauseSlotIndexLists[k][c], mainWordSlots(c), g_sentence.mainCategorySlots[c],
                      a.clauseSlots[k], c, g_sentence.clauseWordCount);
    }
  }
}

StageOutcome complexSentenceStage() {
  return analyseComplexSentence() ? StageOutcome::kNext : StageOutcome::kRefuse;
}

bool analyseComplexSentence() {
  consoleWrite("----open------复句语法搭配开始-----open----");
  if (passesComplexGate()) {
    consoleWrite("该复句的分句不包函从附附句。");
    delimitClauses();
    orderClauseWords();
    checkClauses();
  } else {
    consoleWrite("---wfj5------");
    consolePrintf("%d", g_sentence.wfj[5]);
    if (g_run.firstSentence) consoleWrite("----");
    consoleWrite("--------分句（1大类）结束----------");
  }
  if (!describeEmbeddedClauseGroups()) {
    g_collocation.sentenceRefused = true;
    return false;
  }
  summariseGrammarErrors();
  return true;
}

}  // namespace kesu
