#include "structure/phrase_joining.h"

#include <algorithm>
#include <cstdint>

#include <optional>

namespace kesu {

namespace {

bool follows(int a, int b) { return static_cast<std::int64_t>(a) + 1 == b; }

// Length of the ascending prefix of a list as the bounded predicate-complement form measures
// it: the entries while each is smaller than the next. A list of two or more entries whose
// first two do not ascend has none; a list of one entry counts as one.
int ascendingPrefix(std::span<const int> list) {
  if (list.size() < 2) return static_cast<int>(list.size());
  if (list[0] >= list[1]) return 0;
  std::size_t n = 1;
  while (n < list.size() && list[n] > list[n - 1]) ++n;
  return static_cast<int>(n);
}

// The candidates of one side: entry start + k of its list, for k = 0..7 below `limit` entries.
struct Window {
  std::span<const int> positions;
  int start = 0;
  int limit = 0;  // list indices at or past this do not take part

  // The smallest k whose entry equals v.
  std::optional<int> find(int v) const {
    for (int k = 0; k < kSlotCount; ++k) {
      const std::int64_t index = static_cast<std::int64_t>(start) + k;
      if (index < 0) continue;
      if (index >= limit) break;
      if (positions[static_cast<std::size_t>(index)] == v) return k;
    }
    return std::nullopt;
  }
};

Window windowOf(const PhraseJoinMember& member, const ComponentSide& side) {
  Window w{side.positions, member.window == JoinWindow::kSlice ? side.start : 0, static_cast<int>(side.positions.size())};
  if (member.boundedPrefixes) w.limit = std::min(w.limit, ascendingPrefix(side.positions));
  return w;
}

JoinWindow windowOfGroup(ClauseGroup group) {
  return marked::takesSlice(group) ? JoinWindow::kSlice : JoinWindow::kRecord;
}

}  // namespace

void joinPhrases(const PhraseJoinMember& member, const SlotCodeTable* codes, int count, std::span<const int> sequence,
                 const ComponentSide& modifiers, const ComponentSide& heads, PhraseSlots& slots) {
  const bool marked = member.placement != SlotCodePlacement::kNone && codes != nullptr;
  TextSlots& texts = marked ? slots.markedTexts : slots.texts;
  const Window modifierWindow = windowOf(member, modifiers);
  const Window headWindow = windowOf(member, heads);
  const int entries = member.boundedPrefixes ? ascendingPrefix(sequence) : static_cast<int>(sequence.size());

  auto append = [&](int k) {
    const auto slot = static_cast<std::size_t>(k);
    if (marked && member.placement == SlotCodePlacement::kBeforePredicate)
      slots.textAccumulator = (*codes)[slot] + modifiers.texts[slot];
    else
      slots.textAccumulator += modifiers.texts[slot];
    slots.categoryAccumulator += modifiers.categories[slot];
  };
  auto close = [&](int k) {
    const auto slot = static_cast<std::size_t>(k);
    slots.textAccumulator += heads.texts[slot];
    if (marked && member.placement == SlotCodePlacement::kAfterHead) slots.textAccumulator += (*codes)[slot];
    texts[slot] = std::move(slots.textAccumulator);
    slots.textAccumulator.clear();
    slots.categoryAccumulator += heads.categories[slot];
    slots.categories[slot] = std::move(slots.categoryAccumulator);
    slots.categoryAccumulator.clear();
  };

  // A phrase holds only the modifiers of its own run: the walk starts on empty accumulators
  // and empties them again wherever a run of adjacent positions begins, so modifiers that no
  // head closed never join the next run's phrase or the other join of the same check.
  auto emptyAccumulators = [&] {
    slots.textAccumulator.clear();
    slots.categoryAccumulator.clear();
  };
  emptyAccumulators();
  const int walk = std::min(count, entries);
  for (int i = 0; i < walk; ++i) {
    const auto at = [&](int j) { return sequence[static_cast<std::size_t>(j)]; };
    const int v = at(i);
    if (i > 0 && !follows(at(i - 1), v)) emptyAccumulators();
    if (i + 1 < entries && follows(v, at(i + 1))) {
      if (auto k = modifierWindow.find(v)) {
        append(*k);
      } else if (auto h = headWindow.find(v)) {
        close(*h);
      }
    } else if (i > 0 && follows(at(i - 1), v)) {
      if (auto h = headWindow.find(v)) {
        close(*h);
      } else if (auto k = modifierWindow.find(v)) {
        append(*k);
      }
    }
  }
}

// --- Unmarked ---

void joinPhraseUnmarked(int count, std::span<const int> sequence, const ComponentSide& modifiers,
                        const ComponentSide& heads, PhraseSlots& slots) {
  joinPhrases({JoinWindow::kRecord, false, SlotCodePlacement::kNone}, nullptr, count, sequence, modifiers, heads, slots);
}

void joinPhraseUnmarkedSlice(int count, std::span<const int> sequence, const ComponentSide& modifiers,
                             const ComponentSide& heads, PhraseSlots& slots) {
  joinPhrases({JoinWindow::kSlice, false, SlotCodePlacement::kNone}, nullptr, count, sequence, modifiers, heads, slots);
}

void joinPhrasePredicateComplementUnmarked(int count, std::span<const int> sequence, const ComponentSide& predicates,
                                           const ComponentSide& complements, PhraseSlots& slots) {
  joinPhrases({JoinWindow::kRecord, true, SlotCodePlacement::kNone}, nullptr, count, sequence, predicates, complements,
              slots);
}

void joinPhrasePredicateComplementUnmarkedSlice(int count, std::span<const int> sequence,
                                                const ComponentSide& predicates, const ComponentSide& complements,
                                                PhraseSlots& slots) {
  joinPhraseUnmarkedSlice(count, sequence, predicates, complements, slots);
}

// --- Marked members ---

void joinPhraseMarked(ClauseGroup group, marked::MarkedKind kind, int count, std::span<const int> sequence,
                      const ComponentSide& modifiers, const ComponentSide& heads, PhraseSlots& slots) {
  const marked::KindRow& row = marked::rowOf(kind);
  const SlotCodeTable codes = slotCodeTable(group, row.componentDigit);
  joinPhrases({windowOfGroup(group), false, row.placement}, &codes, count, sequence, modifiers, heads, slots);
}

void joinPhraseClause(const SlotCodeTable& codes, int count, std::span<const int> sequence,
                      const ComponentSide& modifiers, const ComponentSide& heads, PhraseSlots& slots) {
  joinPhrases({JoinWindow::kRecord, false, SlotCodePlacement::kAfterHead}, &codes, count, sequence, modifiers, heads, slots);
}

void joinPhrasePredicateComplementClause(const SlotCodeTable& codes, int count, std::span<const int> sequence,
                                         const ComponentSide& predicates, const ComponentSide& complements,
                                         PhraseSlots& slots) {
  joinPhrases({JoinWindow::kRecord, false, SlotCodePlacement::kBeforePredicate}, &codes, count, sequence, predicates, complements, slots);
}

}  // namespace kesu
