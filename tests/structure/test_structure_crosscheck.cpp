// Randomised cross-checks: the table-driven routines against slow, obvious versions written
// straight from the rules, on inputs small enough for the fixed buffers of the original layout
// (30-byte phrase texts, 20-byte pair texts, padded int arrays).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "structure/clause_order.h"
#include "structure/pair_extraction.h"
#include "structure/phrase_joining.h"
#include "structure/position_lists.h"
#include "tests/structure/structure_test_words.h"

namespace kesu {
namespace {

using test::TestWords;

// Trials per randomised test. Each test seeds its generator with a constant, so a failing
// iteration number reproduces the same input.
constexpr int kIterations = 3000;

// Padded copies of a list: entries past the list are values that no position and no other
// padding equals, and no two of which are adjacent.
std::vector<int> padded(const std::vector<int>& list, std::size_t size, int base) {
  // Entry i past the list becomes base - 2i, for example base -1000 gives -1006 at i = 3. Paddings
  // are negative and two apart, so none equals a position or one plus another value. Distinct
  // bases keep the padding of different lists apart.
  std::vector<int> out(size);
  for (std::size_t i = 0; i < size; ++i) out[i] = i < list.size() ? list[i] : base - 2 * static_cast<int>(i);
  return out;
}

// Ascending draw: each of 0..n-1 is taken with probability p, stopping once maxSize entries are
// held.
std::vector<int> randomSubset(std::mt19937& rng, int n, double p, std::size_t maxSize = 64) {
  std::bernoulli_distribution take(p);
  std::vector<int> out;
  for (int i = 0; i < n && out.size() < maxSize; ++i)
    if (take(rng)) out.push_back(i);
  return out;
}

// Now and then a list that does not ascend.
void maybeDisorder(std::mt19937& rng, std::vector<int>& list) {
  // One time in six, an entry before the last is swapped with the last. The index range stops at
  // size - 2, so the swap always changes the list.
  if (list.size() >= 2 && std::uniform_int_distribution<int>(0, 5)(rng) == 0)
    std::swap(list[std::uniform_int_distribution<std::size_t>(0, list.size() - 2)(rng)], list.back());
}

void appendBounded(char* target, const std::string& text, std::size_t capacity) {
  // The limit counts the terminator, so text must leave room for it. ASSERT returns only from this
  // helper, but the fatal failure still fails the calling test.
  ASSERT_LT(std::strlen(target) + text.size(), capacity) << "test input too large for the fixed buffers";
  std::strcat(target, text.c_str());
}

// ---------------------------------------------------------------------------------------------
// Phrase joining

struct SlowPhraseSlots {
  // Fixed 30-byte C buffers. Slot k of texts and categories is indexed by the same offset k that
  // picks the word tables.
  char textAccumulator[30] = {};
  char categoryAccumulator[30] = {};
  char texts[8][30] = {};
  char categories[8][30] = {};
};

// The bounded predicate-complement form's prefix of a list: the ascending stretch from entry 0;
// none when the first two entries do not ascend; one for a list of one entry.
int slowPrefix(const std::vector<int>& padded, int length) {
  // Worked example: {2,5,4} gives 2 (2<5, then 5<4 fails), {5,2} gives 0, and a one-entry list
  // gives 1. Unlike slowValidPrefix there is no value bound, and a non-ascending start yields
  // nothing.
  if (length < 2) return length;
  if (!(padded[0] < padded[1])) return 0;
  int n = 0;
  while (n + 1 < length && padded[static_cast<std::size_t>(n)] < padded[static_cast<std::size_t>(n + 1)]) ++n;
  return n + 1;
}

struct JoinInput {
  // Number of sequence indices the walk visits. It may exceed the sequence length, in which case
  // padding is read.
  int count = 0;
  std::vector<int> sequence, modifiers, heads;
  // Offsets into the modifier and head lists, used only by the slice window.
  int modifierStart = 0, headStart = 0;
  // Text left over from an earlier walk, handed to both implementations.
  std::string textAccumulator, categoryAccumulator;
};

void slowJoin(const PhraseJoinMember& member, const SlotCodeTable& codes, const JoinInput& in, const TestWords& w,
              SlowPhraseSlots& out) {
  const std::vector<int> seq = padded(in.sequence, 64, -1000);
  const std::vector<int> mods = padded(in.modifiers, 64, -5000);
  const std::vector<int> heads = padded(in.heads, 64, -9000);
  // Only the slice window shifts lookups by the start offsets; the record window always searches
  // from entry 0.
  const bool slice = member.window == JoinWindow::kSlice;
  const int modStart = slice ? in.modifierStart : 0, headStart = slice ? in.headStart : 0;
  // Without bounded prefixes the sequence bound is the whole padded array, and the modifier and
  // head bounds are the real list lengths.
  int seqBound = 64, modBound = static_cast<int>(in.modifiers.size()), headBound = static_cast<int>(in.heads.size());
  if (member.boundedPrefixes) {
    seqBound = slowPrefix(seq, static_cast<int>(in.sequence.size()));
    modBound = std::min(modBound, slowPrefix(mods, static_cast<int>(in.modifiers.size())));
    headBound = std::min(headBound, slowPrefix(heads, static_cast<int>(in.heads.size())));
  }
  std::strcpy(out.textAccumulator, in.textAccumulator.c_str());
  std::strcpy(out.categoryAccumulator, in.categoryAccumulator.c_str());
  // Searches an eight-entry window from modStart within the bound and returns the offset k. That
  // offset picks both the word texts and the output slot.
  auto findModifier = [&](int v) {
    for (int k = 0; k < 8; ++k)
      if (modStart + k < modBound && mods[static_cast<std::size_t>(modStart + k)] == v) return k;
    return -1;
  };
  auto findHead = [&](int v) {
    for (int k = 0; k < 8; ++k)
      if (headStart + k < headBound && heads[static_cast<std::size_t>(headStart + k)] == v) return k;
    return -1;
  };
  // With the before-predicate placement, strcpy overwrites the accumulator with code k, so text
  // gathered before this modifier is replaced rather than kept.
  auto append = [&](int k) {
    if (member.placement == SlotCodePlacement::kBeforePredicate) {
      std::strcpy(out.textAccumulator, codes[static_cast<std::size_t>(k)].c_str());
    }
    appendBounded(out.textAccumulator, w.modifierTexts[static_cast<std::size_t>(k)], 30);
    appendBounded(out.categoryAccumulator, w.modifierCategories[static_cast<std::size_t>(k)], 30);
  };
  // A head finishes a phrase: its text (and, for after-head placement, code k) completes slot k,
  // and both accumulators are emptied for the next phrase.
  auto close = [&](int k) {
    appendBounded(out.textAccumulator, w.headTexts[static_cast<std::size_t>(k)], 30);
    if (member.placement == SlotCodePlacement::kAfterHead)
      appendBounded(out.textAccumulator, codes[static_cast<std::size_t>(k)], 30);
    std::strcpy(out.texts[k], out.textAccumulator);
    out.textAccumulator[0] = 0;
    appendBounded(out.categoryAccumulator, w.headCategories[static_cast<std::size_t>(k)], 30);
    std::strcpy(out.categories[k], out.categoryAccumulator);
    out.categoryAccumulator[0] = 0;
  };
  // Every walk starts on empty accumulators, and every run of adjacent entries starts them
  // afresh: modifiers no head closed are dropped.
  out.textAccumulator[0] = 0;
  out.categoryAccumulator[0] = 0;
  // Run breaks are tested only inside the real list; indices past it read padding.
  const int entries = static_cast<int>(in.sequence.size());
  // The cap of 63 keeps the i + 1 lookahead inside the 64 padded entries.
  for (int i = 0; i < in.count && i < 63; ++i) {
    if (i >= seqBound) continue;
    const int v = seq[static_cast<std::size_t>(i)];
    // An entry that does not continue the previous one starts a new run, dropping whatever
    // unclosed modifiers had gathered.
    if (i > 0 && i < entries && v != seq[static_cast<std::size_t>(i - 1)] + 1) {
      out.textAccumulator[0] = 0;
      out.categoryAccumulator[0] = 0;
    }
    // An entry followed by its successor prefers acting as a modifier. Example: sequence {3,4},
    // modifiers {3}, heads {4}: 3 appends modifier 0, then 4 closes head 0, so slot 0 holds both
    // texts.
    if (i + 1 < seqBound && seq[static_cast<std::size_t>(i + 1)] == v + 1) {
      if (int k = findModifier(v); k >= 0) {
        append(k);
      } else if (int h = findHead(v); h >= 0) {
        close(h);
      }
    } else if (i > 0 && v == seq[static_cast<std::size_t>(i - 1)] + 1) {
      if (int h = findHead(v); h >= 0) {
        close(h);
      } else if (int k = findModifier(v); k >= 0) {
        append(k);
      }
    }
  }
}

TEST(StructureCrossCheck, PhraseJoiningAgreesWithTheWalkAsWritten) {
  std::mt19937 rng(20240611);
  // Seven combinations of window, bounded-prefix flag and code placement, cycled by iteration.
  const PhraseJoinMember members[] = {
      {JoinWindow::kRecord, false, SlotCodePlacement::kNone},
      {JoinWindow::kSlice, false, SlotCodePlacement::kNone},
      {JoinWindow::kRecord, true, SlotCodePlacement::kNone},
      {JoinWindow::kRecord, false, SlotCodePlacement::kAfterHead},
      {JoinWindow::kSlice, false, SlotCodePlacement::kAfterHead},
      {JoinWindow::kRecord, false, SlotCodePlacement::kBeforePredicate},
      {JoinWindow::kSlice, false, SlotCodePlacement::kBeforePredicate},
  };
  const ClauseGroup groups[] = {kMainClause, kEmbeddedGroup0, kEmbeddedGroup1, kEmbeddedGroup2, kClause3};
  const std::string leftovers[] = {"", "X", "XY"};
  const TestWords words;
  for (int iteration = 0; iteration < kIterations; ++iteration) {
    const PhraseJoinMember& member = members[iteration % std::size(members)];
    // The code table varies with both the group and a second argument cycling 1, 2, 3.
    const SlotCodeTable codes = slotCodeTable(groups[iteration % std::size(groups)], 1 + iteration % 3);
    const int n = std::uniform_int_distribution<int>(1, 24)(rng);
    JoinInput in;
    // The count may exceed n by up to 2, so walks past the end of the list are exercised.
    in.count = std::uniform_int_distribution<int>(0, n + 2)(rng);
    in.sequence = randomSubset(rng, n, 0.6, 9);
    in.modifiers = randomSubset(rng, n, 0.35);
    in.heads = randomSubset(rng, n, 0.35);
    // Disorder is injected only where prefixes bound the walk, because there the prefix rule
    // defines the outcome.
    if (member.boundedPrefixes) {
      maybeDisorder(rng, in.sequence);
      maybeDisorder(rng, in.modifiers);
      maybeDisorder(rng, in.heads);
    }
    in.modifierStart = std::uniform_int_distribution<int>(0, 3)(rng);
    in.headStart = std::uniform_int_distribution<int>(0, 3)(rng);
    // Text and category leftovers cycle independently (iteration % 3 and iteration / 3 % 3), so
    // all nine pairings occur.
    in.textAccumulator = leftovers[iteration % 3];
    in.categoryAccumulator = leftovers[(iteration / 3) % 3];

    SlowPhraseSlots slow;
    slowJoin(member, codes, in, words, slow);
    PhraseSlots fast;
    fast.textAccumulator = in.textAccumulator;
    fast.categoryAccumulator = in.categoryAccumulator;
    joinPhrases(member, &codes, in.count, in.sequence,
                {in.modifiers, words.modifierTexts, words.modifierCategories, in.modifierStart},
                {in.heads, words.headTexts, words.headCategories, in.headStart}, fast);

    SCOPED_TRACE("iteration " + std::to_string(iteration));
    // Placements that add codes write markedTexts, so that member is compared instead of the plain
    // texts.
    const TextSlots& texts = member.placement == SlotCodePlacement::kNone ? fast.texts : fast.markedTexts;
    for (std::size_t k = 0; k < 8; ++k) {
      ASSERT_EQ(texts[k], slow.texts[k]);
      ASSERT_EQ(fast.categories[k], slow.categories[k]);
    }
    // The accumulators are compared too, so the fast walk must end with exactly the same unclosed
    // text as the slow one.
    ASSERT_EQ(fast.textAccumulator, slow.textAccumulator);
    ASSERT_EQ(fast.categoryAccumulator, slow.categoryAccumulator);
  }
}

// ---------------------------------------------------------------------------------------------
// Pair extraction

struct SlowPairSlots {
  char texts[8][20] = {};
  char categories[8][20] = {};
};

// Entry 0 counts whenever the list is non-empty. Later entries count while they strictly ascend
// and stay below 200. Example: {3,8,8} gives 2.
int slowValidPrefix(const std::vector<int>& list, int length) {
  if (length == 0) return 0;
  int n = 1;
  while (n < length && list[static_cast<std::size_t>(n)] > list[static_cast<std::size_t>(n - 1)] &&
         list[static_cast<std::size_t>(n)] < 200)
    ++n;
  return n;
}

void slowCopy(char* slot, const std::string& text) {
  // Slot texts must fit 19 characters plus the terminator.
  ASSERT_LT(text.size(), 20u);
  std::strcpy(slot, text.c_str());
}

struct PairInput {
  std::vector<int> pairs, modifiers, heads;
  int modifierStart = 0, headStart = 0;
};

void slowExtract(const PairExtractionMember& member, const SlotCodeTable& codes, const PairInput& in,
                 const TestWords& w, SlowPairSlots& out) {
  const std::vector<int> pairs = padded(in.pairs, 64, -1000);
  const std::vector<int> mods = padded(in.modifiers, 64, -5000);
  const std::vector<int> heads = padded(in.heads, 64, -9000);
  // Even slots e take the modifier side and odd slots the head side, so the pair list alternates
  // modifier, head. A code goes before modifier text or after head text, depending on the
  // placement.
  auto copy = [&](int e, int k) {
    const auto s = static_cast<std::size_t>(e), i = static_cast<std::size_t>(k);
    const bool first = e % 2 == 0;
    std::string text = first ? w.modifierTexts[i] : w.headTexts[i];
    if (first && member.placement == SlotCodePlacement::kBeforePredicate) text = codes[i] + text;
    if (!first && member.placement == SlotCodePlacement::kAfterHead) text += codes[i];
    slowCopy(out.texts[s], text);
    slowCopy(out.categories[s], first ? w.modifierCategories[i] : w.headCategories[i]);
  };
  const int nM = static_cast<int>(in.modifiers.size()), nH = static_cast<int>(in.heads.size());
  switch (member.window) {
    case PairWindow::kValidPrefix: {
      // Pair entries count only when the first two ascend. Every matching offset in the capped
      // prefixes is copied, so a later match overwrites an earlier one in slot e.
      const int nP = in.pairs.size() >= 2 && pairs[1] > pairs[0] ? slowValidPrefix(pairs, int(in.pairs.size())) : 0;
      const int pm = std::min(slowValidPrefix(mods, nM), 8), ph = std::min(slowValidPrefix(heads, nH), 8);
      for (int e = 0; e < 8 && e < nP; ++e)
        for (int c = 0; c < (e % 2 == 0 ? pm : ph); ++c)
          if ((e % 2 == 0 ? mods : heads)[static_cast<std::size_t>(c)] == pairs[static_cast<std::size_t>(e)]) copy(e, c);
      break;
    }
    case PairWindow::kSliceWindow:
      // With offset c outer and slot e inner, the last matching offset wins a slot. Pair entries
      // past the real list are padding that never equals a real modifier or head.
      for (int c = 0; c < 8; ++c)
        for (int e = 0; e < 8; ++e) {
          const bool first = e % 2 == 0;
          const int index = (first ? in.modifierStart : in.headStart) + c;
          if (index < (first ? nM : nH) && (first ? mods : heads)[static_cast<std::size_t>(index)] == pairs[e]) copy(e, c);
        }
      break;
    case PairWindow::kFirstEight:
      for (int k = 0; k < 8; ++k)
        for (int e = 0; e < 8; ++e) {
          const bool first = e % 2 == 0;
          if (k < (first ? nM : nH) && (first ? mods : heads)[static_cast<std::size_t>(k)] == pairs[e]) copy(e, k);
        }
      break;
    // Covers list indices start..7 rather than eight entries from start. The word tables are
    // indexed by i - start.
    case PairWindow::kStartToEight:
      for (int i = 0; i < 8; ++i)
        for (int e = 0; e < 8; ++e) {
          const bool first = e % 2 == 0;
          const int start = first ? in.modifierStart : in.headStart;
          if (i < (first ? nM : nH) && i >= start && (first ? mods : heads)[static_cast<std::size_t>(i)] == pairs[e])
            copy(e, i - start);
        }
      break;
  }
}

TEST(StructureCrossCheck, PairExtractionAgreesWithTheLoopsAsWritten) {
  std::mt19937 rng(7081);
  const PairExtractionMember members[] = {
      {PairWindow::kValidPrefix, SlotCodePlacement::kNone},
      {PairWindow::kSliceWindow, SlotCodePlacement::kNone},
      {PairWindow::kFirstEight, SlotCodePlacement::kAfterHead},
      {PairWindow::kFirstEight, SlotCodePlacement::kBeforePredicate},
      {PairWindow::kStartToEight, SlotCodePlacement::kAfterHead},
      {PairWindow::kStartToEight, SlotCodePlacement::kBeforePredicate},
  };
  const ClauseGroup groups[] = {kMainClause, kEmbeddedGroup0, kEmbeddedGroup1, kEmbeddedGroup2, kClause2};
  const TestWords words;
  for (int iteration = 0; iteration < kIterations; ++iteration) {
    const PairExtractionMember& member = members[iteration % std::size(members)];
    const SlotCodeTable codes = slotCodeTable(groups[iteration % std::size(groups)], 1 + iteration % 3);
    const int n = std::uniform_int_distribution<int>(1, 16)(rng);
    PairInput in;
    // Lists with repeats and disorder now and then: the rules say what happens with them too.
    auto randomList = [&](std::size_t maxSize) {
      std::vector<int> list = randomSubset(rng, n, 0.4, maxSize);
      // One time in five, the first entry is repeated at the end, giving a duplicate.
      if (!list.empty() && std::uniform_int_distribution<int>(0, 4)(rng) == 0) list.push_back(list.front());
      maybeDisorder(rng, list);
      return list;
    };
    in.pairs = randomList(10);
    in.modifiers = randomList(12);
    in.heads = randomList(12);
    in.modifierStart = std::uniform_int_distribution<int>(0, 4)(rng);
    in.headStart = std::uniform_int_distribution<int>(0, 4)(rng);

    SlowPairSlots slow;
    slowExtract(member, codes, in, words, slow);
    PairSlots fast;
    extractPairs(member, &codes, in.pairs, {in.modifiers, words.modifierTexts, words.modifierCategories, in.modifierStart},
                 {in.heads, words.headTexts, words.headCategories, in.headStart}, fast);
    SCOPED_TRACE("iteration " + std::to_string(iteration));
    const TextSlots& texts = member.placement == SlotCodePlacement::kNone ? fast.texts : fast.markedTexts;
    for (std::size_t s = 0; s < 8; ++s) {
      ASSERT_EQ(texts[s], slow.texts[s]);
      ASSERT_EQ(fast.categories[s], slow.categories[s]);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Modifier pairs, core triples and clause order

std::vector<int> sorted(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v;
}

TEST(StructureCrossCheck, ModifierPairsAgreeWithTheSetDefinition) {
  std::mt19937 rng(99);
  for (int iteration = 0; iteration < kIterations; ++iteration) {
    // Every word gets one of the six components or none.
    const int n = std::uniform_int_distribution<int>(0, 24)(rng);
    std::vector<int> lists[7];
    // List 0 means no component. Each word goes to exactly one list, so components never overlap
    // and every list ascends.
    for (int w = 0; w < n; ++w) lists[std::uniform_int_distribution<int>(0, 6)(rng)].push_back(w);
    const std::set<int> S(lists[1].begin(), lists[1].end()), P(lists[2].begin(), lists[2].end()),
        O(lists[3].begin(), lists[3].end()), A(lists[4].begin(), lists[4].end()), D(lists[5].begin(), lists[5].end()),
        C(lists[6].begin(), lists[6].end());
    auto ends = [](const std::set<int>& x) {
      std::vector<int> r;
      for (int v : x)
        if (!x.count(v + 1)) r.push_back(v);
      return r;
    };
    auto starts = [](const std::set<int>& x) {
      std::vector<int> r;
      for (int v : x)
        if (!x.count(v - 1)) r.push_back(v);
      return r;
    };
    // Union of modifier ends and head starts, keeping members with a neighbour in the union.
    // Example: attribute ends {0,7} and subject starts {1} give {0,1}.
    auto pairsOf = [](const std::vector<int>& e, const std::vector<int>& s) {
      std::set<int> candidates(e.begin(), e.end());
      candidates.insert(s.begin(), s.end());
      std::vector<int> r;
      for (int v : candidates)
        if (candidates.count(v - 1) || candidates.count(v + 1)) r.push_back(v);
      return r;
    };
    auto notLast = [](const std::set<int>& x) {  // run members but the last of each run
      std::vector<int> r;
      for (int v : x)
        if (x.count(v + 1)) r.push_back(v);
      return r;
    };
    auto notFirst = [](const std::set<int>& x) {  // run members but the first of each run
      std::vector<int> r;
      for (int v : x)
        if (x.count(v - 1)) r.push_back(v);
      return r;
    };
    auto join = [](std::vector<int> a, const std::vector<int>& b) {
      a.insert(a.end(), b.begin(), b.end());
      return sorted(a);
    };
    ModifierPairs out;
    buildModifierPairs({lists[1], lists[2], lists[3], lists[4], lists[5], lists[6]}, out);
    SCOPED_TRACE("iteration " + std::to_string(iteration));
    // The same adjacency rule defines all four pair kinds, with adverbials as the modifiers of
    // predicates.
    const auto as = pairsOf(ends(A), starts(S)), ao = pairsOf(ends(A), starts(O)), ap = pairsOf(ends(D), starts(P)),
               pc = pairsOf(ends(P), starts(C));
    ASSERT_EQ(out.attributeSubjectPairs, as);
    ASSERT_EQ(out.attributeObjectPairs, ao);
    ASSERT_EQ(out.adverbialPredicatePairs, ap);
    ASSERT_EQ(out.predicateComplementPairs, pc);
    ASSERT_EQ(out.attributeSubjectSequence, join(as, notLast(A)));
    ASSERT_EQ(out.attributeObjectSequence, join(ao, notLast(A)));
    ASSERT_EQ(out.adverbialPredicateSequence, join(ap, notLast(D)));
    ASSERT_EQ(out.predicateComplementSequence, join(pc, notLast(P)));
    ASSERT_EQ(out.complementRunSequence, join(pc, notFirst(C)));
  }
}

TEST(StructureCrossCheck, CoreTriplesAgreeWithTheMergedOrder) {
  std::mt19937 rng(4242);
  for (int iteration = 0; iteration < kIterations; ++iteration) {
    const int n = std::uniform_int_distribution<int>(0, 20)(rng);
    std::vector<int> lists[4];  // 0: neither, 1 subject, 2 predicate, 3 object
    for (int w = 0; w < n; ++w) lists[std::uniform_int_distribution<int>(0, 3)(rng)].push_back(w);
    // Both sides share this rule: subjects against predicates, then predicates against objects. No
    // word is in two lists, so positions never tie in the merged order.
    auto side = [](const std::vector<int>& first, const std::vector<int>& heads, PairList& pairs, TripleSet& triples) {
      // Walk the merged order: keep the last first word of every stretch of first words and
      // the first head of every stretch of heads.
      std::vector<std::pair<int, bool>> merged;  // position, is a head
      for (int v : first) merged.push_back({v, false});
      for (int v : heads) merged.push_back({v, true});
      std::sort(merged.begin(), merged.end());
      pairs.clear();
      for (std::size_t p = 0; p < merged.size(); ++p) {
        const bool head = merged[p].second;
        // Example: subject 0 and predicates 1, 2, 3 merge as first, head, head, head, which keeps
        // 0 and 1.
        const bool keep = head ? (p == 0 || !merged[p - 1].second) : (p + 1 == merged.size() || merged[p + 1].second);
        if (keep) pairs.push_back(merged[p].first);
      }
      // Next heads: the second word of every run of adjacent heads; the first five count.
      const std::set<int> H(heads.begin(), heads.end());
      std::vector<int> next;
      for (int v : H)
        if (H.count(v - 1) && !H.count(v - 2)) next.push_back(v);
      if (next.size() > 5) next.resize(5);
      triples = TripleSet{};
      // At most four triples, pair t using entries 2t and 2t+1. For "the qualifying pair is the
      // fifth", 9 → 10 qualifies only at t = 4, which is beyond the four slots.
      for (std::size_t t = 0; t < 4 && 2 * t + 1 < pairs.size(); ++t)
        if (std::count(next.begin(), next.end(), pairs[2 * t + 1] + 1))
          triples[t] = {pairs[2 * t], pairs[2 * t + 1], pairs[2 * t + 1] + 1, true};
    };
    CoreTriples expected, out;
    side(lists[1], lists[2], expected.subjectPredicatePairs, expected.subjectPredicateTriples);
    side(lists[2], lists[3], expected.predicateObjectPairs, expected.predicateObjectTriples);
    buildCoreTriples(lists[1], lists[2], lists[3], out);
    SCOPED_TRACE("iteration " + std::to_string(iteration));
    ASSERT_EQ(out.subjectPredicatePairs, expected.subjectPredicatePairs);
    ASSERT_EQ(out.predicateObjectPairs, expected.predicateObjectPairs);
    ASSERT_EQ(out.subjectPredicateTriples, expected.subjectPredicateTriples);
    ASSERT_EQ(out.predicateObjectTriples, expected.predicateObjectTriples);
  }
}

TEST(StructureCrossCheck, ClauseOrderAgreesWithTheSlotHolders) {
  std::mt19937 rng(1234);
  for (int iteration = 0; iteration < kIterations; ++iteration) {
    // Every word belongs to the main clause, to one of three groups, or to none, with a
    // component 1-6 in its clause.
    const int n = std::uniform_int_distribution<int>(0, 24)(rng);
    std::vector<int> arrays[4];  // jjc0, jjc1, jjc2, main
    for (auto& a : arrays) a.assign(static_cast<std::size_t>(n), 0);
    for (int w = 0; w < n; ++w) {
      // Owner 4 puts the word in no clause. Each word is nonzero in at most one array, so it is
      // pushed as a holder at most once.
      const int owner = std::uniform_int_distribution<int>(0, 4)(rng);
      if (owner < 4) arrays[owner][static_cast<std::size_t>(w)] = std::uniform_int_distribution<int>(1, 6)(rng);
    }
    const int k = std::uniform_int_distribution<int>(3, 6)(rng);
    GroupRoles roles;
    // A role of 0 never equals k (3 to 6), so that group fills no slot as a whole.
    roles.jjc0 = std::uniform_int_distribution<int>(0, 6)(rng);
    roles.jjc1 = std::uniform_int_distribution<int>(0, 6)(rng);
    roles.jjc2 = std::uniform_int_distribution<int>(0, 6)(rng);
    const int roleOf[3] = {roles.jjc0, roles.jjc1, roles.jjc2};
    // A word holds a slot of k when it is a word of k of its clause, or a word of a group that
    // as a whole fills k.
    std::vector<int> holders;
    for (int w = 0; w < n; ++w) {
      for (int g = 0; g < 4; ++g) {
        const int c = arrays[g][static_cast<std::size_t>(w)];
        // A group word holds a slot through its group's role even when its own component differs
        // from k.
        if (c == k || (g < 3 && c > 0 && roleOf[g] == k)) holders.push_back(w);
      }
    }
    // Lists slot indices into the holders, not word positions. Words that hold a slot only through
    // their group's role count toward the length but appear in no list.
    auto expectedList = [&](int g) {
      SlotIndexList r;
      for (std::size_t s = 0; s < holders.size(); ++s)
        if (arrays[g][static_cast<std::size_t>(holders[s])] == k) r.push_back(static_cast<int>(s));
      return r;
    };
    GroupSlotLists out;
    const GroupComponents in{arrays[0], arrays[1], arrays[2], arrays[3]};
    int length = 0;
    switch (k) {
      case 3: {
        // The object variant also fills mark arrays, which these checks do not compare.
        GroupMarkArrays marks;
        length = orderObjectsThreeEmbedded(n, roles, in, marks, out);
        break;
      }
      case 4: length = orderAttributesThreeEmbedded(n, roles, in, out); break;
      case 5: length = orderAdverbialsThreeEmbedded(n, roles, in, out); break;
      default: length = orderComplementsThreeEmbedded(n, roles, in, out); break;
    }
    SCOPED_TRACE("iteration " + std::to_string(iteration));
    ASSERT_EQ(length, static_cast<int>(holders.size()));
    ASSERT_EQ(out.jjc0, expectedList(0));
    ASSERT_EQ(out.jjc1, expectedList(1));
    ASSERT_EQ(out.jjc2, expectedList(2));
    ASSERT_EQ(out.main, expectedList(3));
  }
}

}  // namespace
}  // namespace kesu
