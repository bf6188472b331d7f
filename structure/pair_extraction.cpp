/*
 * Copies the words that a pair or triple list names into fixed slots. Each pair entry is matched
 * against the modifier or head positions of a ComponentSide, and the matched index selects the
 * text and category to copy. windowOf sets which list indices may match and how a list index
 * becomes a word index, and pairEntries sets how many pair entries are read. extractPairs combines
 * both with the member's code placement. The public wrappers only choose a member row and, for
 * marked kinds, a SlotCodeTable built from the clause group and the kind's component digit.
 */
#include "structure/pair_extraction.h"

#include <algorithm>
#include <cstdint>

#include "structure/marked_members.h"

namespace kesu {

namespace {

// The list indices [begin, end) that take part on one side, and the index k of list index i.
struct Window {
  // First list index searched. The search runs down from end - 1 to here, so a range with begin >=
  // end matches nothing.
  int begin = 0;
  int end = 0;
  int start = 0;  // k = i - start
};

Window windowOf(PairWindow form, const ComponentSide& side) {
  const int size = static_cast<int>(side.positions.size());
  // A negative side start is read as 0, so the slice forms never index before the list.
  const int start = std::max(side.start, 0);
  switch (form) {
    case PairWindow::kValidPrefix:
      return {0, std::min(validPrefixLength(side.positions), kSlotCount), 0};
    case PairWindow::kSliceWindow:
      // Widened to 64 bits so that adding kSlotCount to a start near the int maximum cannot
      // overflow. Example: start 3 on a list of 12 searches indices 3..10, and a match at index 5
      // gives k = 2.
      return {start, static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(start) + kSlotCount, size)),
              start};
    case PairWindow::kFirstEight:
      return {0, std::min(size, kSlotCount), 0};
    case PairWindow::kStartToEight:
      // The end does not move with the start. Start 3 on a list of 12 searches indices 3..7 only,
      // so k is at most 4.
      return {start, std::min(size, kSlotCount), start};
  }
  // A value outside the enumeration gives an empty window, so no entry matches.
  return {};
}

// The pair entries that take part: the pair list's valid prefix for the plain form (none
// unless a first pair exists whose head stands after its first word), else entries 0 to 7.
int pairEntries(PairWindow form, std::span<const int> pairs) {
  int n = static_cast<int>(pairs.size());
  // Example, with positions below kPositionLimit: pairs {4,5,9,10,3} give 4 entries, because the
  // prefix stops where 3 does not rise. Pairs {5,4} give none.
  if (form == PairWindow::kValidPrefix) n = pairs.size() >= 2 && pairs[1] > pairs[0] ? validPrefixLength(pairs) : 0;
  return std::min(n, kSlotCount);
}

PairWindow windowOfGroup(ClauseGroup group) {
  return marked::takesSlice(group) ? PairWindow::kStartToEight : PairWindow::kFirstEight;
}

void extractTriplesOver(const TripleSet& triples, const ComponentSide& firstWords, const ComponentSide& heads,
                        TripleSlots& slots, bool bounded) {
  auto scanned = [bounded](const ComponentSide& side) {
    // When bounded, each list is scanned only up to its first break in strict ascending order.
    const int n = bounded ? validPrefixLength(side.positions) : static_cast<int>(side.positions.size());
    return std::min(n, kSlotCount);
  };
  const int firstCount = scanned(firstWords);
  const int headCount = scanned(heads);
  for (std::size_t t = 0; t < triples.size(); ++t) {
    const PositionTriple& triple = triples[t];
    // t indexes both the triple set and the slot arrays. An unwritten triple leaves slot t
    // untouched.
    if (!triple.written) continue;
    // Every matching index is appended in ascending order, unlike extractPairs, where only the
    // highest match counts. A position present twice contributes twice.
    auto appendMatches = [&](const ComponentSide& side, int count, int position) {
      for (int i = 0; i < count; ++i) {
        if (side.positions[static_cast<std::size_t>(i)] != position) continue;
        slots.texts[t] += side.texts[static_cast<std::size_t>(i)];
        slots.categories[t] += side.categories[static_cast<std::size_t>(i)];
      }
    };
    appendMatches(firstWords, firstCount, triple.first);
    appendMatches(heads, headCount, triple.head);
    // The next head is looked up in the same head list as the head.
    appendMatches(heads, headCount, triple.nextHead);
  }
}

}  // namespace

void extractPairs(const PairExtractionMember& member, const SlotCodeTable* codes, std::span<const int> pairs,
                  const ComponentSide& modifiers, const ComponentSide& heads, PairSlots& slots) {
  // Without a code table the member writes the unmarked output even if it names a placement, so
  // codes is dereferenced only when marked is true.
  const bool marked = member.placement != SlotCodePlacement::kNone && codes != nullptr;
  TextSlots& texts = marked ? slots.markedTexts : slots.texts;
  const Window windows[2] = {windowOf(member.window, modifiers), windowOf(member.window, heads)};
  const int entries = pairEntries(member.window, pairs);
  for (int e = 0; e < entries; ++e) {
    const bool first = e % 2 == 0;
    const ComponentSide& side = first ? modifiers : heads;
    const Window& w = windows[first ? 0 : 1];
    // The last match wins: search from the highest index down.
    int k = -1;
    for (int i = w.end - 1; i >= w.begin; --i) {
      if (side.positions[static_cast<std::size_t>(i)] == pairs[static_cast<std::size_t>(e)]) {
        // k is relative to the window's start. Texts, categories and codes are all read at k, not
        // at the list index i.
        k = i - w.start;
        break;
      }
    }
    // k stays -1 when nothing matched, and the slot then keeps its earlier content.
    if (k < 0 || k >= kSlotCount) continue;
    const auto slot = static_cast<std::size_t>(e);
    const auto word = static_cast<std::size_t>(k);
    // Predicate-complement puts the code in front of the predicate word (even entry) and leaves
    // the complement plain. The other marked kinds append the code after the head word (odd
    // entry).
    if (marked && first && member.placement == SlotCodePlacement::kBeforePredicate) {
      texts[slot] = (*codes)[word] + side.texts[word];
    } else {
      texts[slot] = side.texts[word];
      if (marked && !first && member.placement == SlotCodePlacement::kAfterHead) texts[slot] += (*codes)[word];
    }
    // Categories never carry a slot code.
    slots.categories[slot] = side.categories[word];
  }
}

void extractPairsUnmarked(std::span<const int> pairs, const ComponentSide& modifiers, const ComponentSide& heads,
                          PairSlots& slots) {
  extractPairs({PairWindow::kValidPrefix, SlotCodePlacement::kNone}, nullptr, pairs, modifiers, heads, slots);
}

void extractPairsUnmarkedSlice(std::span<const int> pairs, const ComponentSide& modifiers,
                               const ComponentSide& heads, PairSlots& slots) {
  extractPairs({PairWindow::kSliceWindow, SlotCodePlacement::kNone}, nullptr, pairs, modifiers, heads, slots);
}

void extractPairsMarked(ClauseGroup group, marked::MarkedKind kind, std::span<const int> pairs,
                        const ComponentSide& modifiers, const ComponentSide& heads, PairSlots& slots) {
  const marked::KindRow& row = marked::rowOf(kind);
  // The table is a local that lives for the whole call, which is as long as extractPairs reads it.
  const SlotCodeTable codes = slotCodeTable(group, row.componentDigit);
  extractPairs({windowOfGroup(group), row.placement}, &codes, pairs, modifiers, heads, slots);
}

void extractPairsClause(const SlotCodeTable& codes, std::span<const int> pairs, const ComponentSide& modifiers,
                        const ComponentSide& heads, PairSlots& slots) {
  // Clause form always appends the code after the head and searches only the first eight list
  // entries.
  extractPairs({PairWindow::kFirstEight, SlotCodePlacement::kAfterHead}, &codes, pairs, modifiers, heads, slots);
}

void extractTriples(const TripleSet& triples, const ComponentSide& firstWords, const ComponentSide& heads,
                    TripleSlots& slots) {
  extractTriplesOver(triples, firstWords, heads, slots, false);
}

void extractTriplesBounded(const TripleSet& triples, const ComponentSide& firstWords, const ComponentSide& heads,
                           TripleSlots& slots) {
  extractTriplesOver(triples, firstWords, heads, slots, true);
}

}  // namespace kesu
