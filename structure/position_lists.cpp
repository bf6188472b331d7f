/*
 * Derives the position lists that the pair extractors and phrase joiners consume. From
 * per-component word positions it takes run ends, run starts and run members, then pairs modifier
 * run ends with head run starts. It merges those pair lists with the inner words of modifier and
 * complement runs to form phrase sequences. Every run test goes through filterRuns and compares
 * neighbours in list order, where b follows a only when b is exactly a + 1. Core triples are
 * formed either on sorted merged position lists (coreSide) or on a compacted sequence of per-word
 * marks (markedSide).
 */
#include "structure/position_lists.h"

#include <algorithm>
#include <cstdint>

namespace kesu {

namespace {

// b stands directly after a (b = a + 1), without overflowing at the ends of the int range.
bool follows(int a, int b) { return static_cast<std::int64_t>(a) + 1 == b; }

// Neighbours are taken in list order, so an unsorted list can break a run: {3,4} is a run, {4,3}
// is not.
bool hasPredecessor(std::span<const int> s, std::size_t j) { return j > 0 && follows(s[j - 1], s[j]); }
bool hasSuccessor(std::span<const int> s, std::size_t j) { return j + 1 < s.size() && follows(s[j], s[j + 1]); }

// keep receives whether entry j has a consecutive predecessor and a consecutive successor.
// Example: {2,3,4,8} gives (no,yes), (yes,yes), (yes,no) and (no,no).
template <typename Keep>
void filterRuns(std::span<const int> source, PositionList& target, Keep keep) {
  PositionList kept;  // built apart, so a target that shares storage with the source stays sound
  kept.reserve(source.size());
  for (std::size_t j = 0; j < source.size(); ++j)
    if (keep(hasPredecessor(source, j), hasSuccessor(source, j))) kept.push_back(source[j]);
  target = std::move(kept);
}

// A working list cut to its valid prefix and sorted.
PositionList measured(PositionList list) {
  // Example, with positions below kPositionLimit: {3,5,4} is cut to {3,5}.
  list.resize(static_cast<std::size_t>(validPrefixLength(list)));
  sortPositions(list);
  return list;
}

// A run-member list counts only when its first two entries are consecutive positions.
PositionList measuredMembers(PositionList list) {
  // Example: {3,4,9,10} passes. {3,5,6} gives an empty list even though 5 and 6 form a run.
  if (list.size() < 2 || !follows(list[0], list[1])) return {};
  return measured(std::move(list));
}

PositionList sortedConcat(std::span<const int> first, std::span<const int> second) {
  PositionList joined;
  concatPositions(first, second, joined);
  sortPositions(joined);
  return joined;
}

PositionList positionsOnly(const PositionList& list) {
  PositionList kept;
  for (int v : list)
    if (v >= 0 && v < kPositionLimit) kept.push_back(v);
  return kept;
}

PositionList runEnds(std::span<const int> list) {
  PositionList r;
  keepRunEnds(list, r);
  return measured(std::move(r));
}

PositionList runStarts(std::span<const int> list) {
  PositionList r;
  keepRunStarts(list, r);
  return measured(std::move(r));
}

PositionList runMembers(std::span<const int> list) {
  PositionList r;
  keepRunMembers(list, r);
  return measuredMembers(std::move(r));
}

// The modifier run ends followed directly by a head run start, as a pair list.
PositionList pairsOf(const PositionList& modifierEnds, const PositionList& headStarts) {
  // Example, with positions below kPositionLimit: attribute {2,3,7} has ends {3,7}, and subject
  // {4,10} has starts {4,10}. They merge to {3,4,7,10}, where only 3 and 4 have a consecutive
  // neighbour, so the pair list is {3,4}.
  const PositionList candidates = sortedConcat(modifierEnds, headStarts);
  return runMembers(candidates);
}

PositionList sequenceOf(const PositionList& pairs, const PositionList& added) {
  // Example: pairs {3,4} with attribute inner words {2} give the sequence {2,3,4}, the run 2,3
  // closed by head 4.
  return positionsOnly(sortedConcat(pairs, added));
}

void buildModifierPairsOnce(const ComponentListView& in, ModifierPairs& out) {
  // Modifier run ends, run members and head run starts.
  const PositionList attributeEnds = runEnds(in.attribute);
  const PositionList adverbialEnds = runEnds(in.adverbial);
  const PositionList predicateEnds = runEnds(in.predicate);
  // Members keep only words inside runs of two or more, so a lone modifier adds no inner words.
  const PositionList attributeMembers = runMembers(in.attribute);
  const PositionList adverbialMembers = runMembers(in.adverbial);
  const PositionList predicateMembers = runMembers(in.predicate);
  const PositionList complementMembers = runMembers(in.complement);
  const PositionList subjectStarts = runStarts(in.subject);
  const PositionList objectStarts = runStarts(in.object);
  const PositionList predicateStarts = runStarts(in.predicate);
  const PositionList complementStarts = runStarts(in.complement);

  // The predicate list serves twice: its run starts are heads of adverbials, and its run ends are
  // modifiers of complements.
  const PositionList attributeSubject = pairsOf(attributeEnds, subjectStarts);
  const PositionList attributeObject = pairsOf(attributeEnds, objectStarts);
  const PositionList adverbialPredicate = pairsOf(adverbialEnds, predicateStarts);
  const PositionList predicateComplement = pairsOf(predicateEnds, complementStarts);

  // Phrase members: modifier runs without their last word, complement runs without their first.
  PositionList attributeAdded, adverbialAdded, predicateAdded, complementAdded;
  // dropRunEnds keeps all but the last word of each run, so members {2,3,5,6,7} give {2,5,6}.
  // dropRunStarts drops the first word instead, because a complement run's first word already
  // stands in the pair as its head.
  dropRunEnds(attributeMembers, attributeAdded);
  dropRunEnds(adverbialMembers, adverbialAdded);
  dropRunEnds(predicateMembers, predicateAdded);
  dropRunStarts(complementMembers, complementAdded);
  attributeAdded = measured(std::move(attributeAdded));
  adverbialAdded = measured(std::move(adverbialAdded));
  predicateAdded = measured(std::move(predicateAdded));
  complementAdded = measured(std::move(complementAdded));

  out.attributeSubjectSequence = sequenceOf(attributeSubject, attributeAdded);
  out.attributeObjectSequence = sequenceOf(attributeObject, attributeAdded);
  out.adverbialPredicateSequence = sequenceOf(adverbialPredicate, adverbialAdded);
  out.predicateComplementSequence = sequenceOf(predicateComplement, predicateAdded);
  // Reuses the predicate-complement pairs but adds the later complement words. Example: predicate
  // {5} and complement {6,7} give {5,6,7}.
  out.complementRunSequence = sequenceOf(predicateComplement, complementAdded);
  out.attributeSubjectPairs = positionsOnly(attributeSubject);
  out.attributeObjectPairs = positionsOnly(attributeObject);
  out.adverbialPredicatePairs = positionsOnly(adverbialPredicate);
  out.predicateComplementPairs = positionsOnly(predicateComplement);
}

// At most this many next heads are consulted for the triples of one side.
constexpr std::size_t kNextHeadsConsulted = 5;

// One side of the core pairs: first words F against heads H in their merged order.
void coreSide(std::span<const int> firstWords, std::span<const int> heads, PairList& pairs, TripleSet& triples) {
  // placesOf maps each list entry to its index in the merged list by walking both in step. It
  // therefore needs the list sorted ascending; an entry it cannot find stops the mapping.
  const PositionList merged = sortedConcat(firstWords, heads);
  auto placesOf = [&merged](std::span<const int> list) {
    PositionList places;
    std::size_t j = 0;
    for (std::size_t p = 0; p < merged.size(); ++p)
      while (j < list.size() && list[j] == merged[p]) {
        places.push_back(static_cast<int>(p));
        ++j;
      }
    return places;
  };
  PositionList ends, starts;
  // Runs are taken over merged indices, not positions, so words count as adjacent when nothing of
  // the other list lies between them. Example: subjects {1,2} and predicates {5,6} merge to
  // {1,2,5,6}. Subject places {0,1} end at 1 and predicate places {2,3} start at 2, so the pairs
  // are {2,5}.
  keepRunEnds(placesOf(firstWords), ends);
  keepRunStarts(placesOf(heads), starts);
  const PositionList pairPlaces = sortedConcat(ends, starts);
  pairs.clear();
  for (int place : pairPlaces) pairs.push_back(merged[static_cast<std::size_t>(place)]);

  // Next heads: the second word of every run of two or more adjacent heads.
  PositionList members;
  keepRunMembers(heads, members);
  // As in measuredMembers, the members count only when the first two are consecutive.
  if (members.size() < 2 || !follows(members[0], members[1])) members.clear();
  PositionList trimmed, nextHeads;
  dropRunStarts(members, trimmed);
  // Example: heads {5,6,7,9,10} trim to {6,7,10}, whose run starts, the next heads, are {6,10}.
  keepRunStarts(trimmed, nextHeads);
  if (nextHeads.size() > kNextHeadsConsulted) nextHeads.resize(kNextHeadsConsulted);

  triples = TripleSet{};
  for (std::size_t t = 0; 2 * t + 1 < pairs.size() && t < triples.size(); ++t) {
    const int head = pairs[2 * t + 1];
    // A triple needs head + 1 to be a next head, and once follows has confirmed that, head + 1
    // cannot overflow. Example: pairs {2,5} with heads {5,6} give the triple {2,5,6}.
    const bool qualifies = std::any_of(nextHeads.begin(), nextHeads.end(), [head](int n) { return follows(head, n); });
    if (qualifies) triples[t] = {pairs[2 * t], head, head + 1, true};
  }
}

int markAt(std::span<const int> marks, int w) {
  // A word past the end of the mark list reads as 0. So does a negative w, which the unsigned cast
  // turns into a large index.
  return static_cast<std::size_t>(w) < marks.size() ? marks[static_cast<std::size_t>(w)] : 0;
}

// One side of the marked core triples on the clause's compacted sequence: `firstValue` and
// `headValue` are the sequence values of the two components.
void markedSide(const std::vector<int>& sequence, int bound, int firstValue, int headValue, PositionList& firstPositions,
                PositionList& headPositions, PositionList& firstRunEnds, PositionList& headRunStarts, PairList& pairs,
                TripleSet& triples) {
  firstPositions.clear();
  headPositions.clear();
  // Positions here are indices into the compacted sequence, not word numbers, and only the first
  // bound entries are scanned.
  const int walk = std::min(bound, static_cast<int>(sequence.size()));
  for (int i = 0; i < walk; ++i) {
    if (sequence[static_cast<std::size_t>(i)] == firstValue) firstPositions.push_back(i);
    if (sequence[static_cast<std::size_t>(i)] == headValue) headPositions.push_back(i);
  }
  keepRunEnds(firstPositions, firstRunEnds);
  keepRunStarts(headPositions, headRunStarts);
  PositionList joined;
  // The joined list is not sorted before keepRunMembers. A run end and a run start are therefore
  // kept only when they are neighbours in the joined order as well as consecutive.
  concatPositions(firstRunEnds, headRunStarts, joined);
  PositionList members;
  keepRunMembers(positionsOnly(joined), members);
  sortPositions(members);
  pairs = positionsOnly(members);

  triples = TripleSet{};
  // Head k-1 is matched to the first pair whose head it is, and its next head is the following
  // head position, wherever that lies. Example: sequence {1,2,2} with bound 3 has first {0} and
  // heads {1,2}, giving pairs {0,1} and the triple {0,1,2}.
  for (int k = 1; k < bound && static_cast<std::size_t>(k - 1) < headPositions.size(); ++k) {
    const int head = headPositions[static_cast<std::size_t>(k - 1)];
    for (std::size_t t = 0; t < triples.size() && 2 * t + 1 < pairs.size(); ++t) {
      if (pairs[2 * t + 1] != head) continue;
      // A head that is the clause's last has no next head: its triple is not formed.
      if (static_cast<std::size_t>(k) < headPositions.size())
        triples[t] = {pairs[2 * t], head, headPositions[static_cast<std::size_t>(k)], true};
      break;
    }
  }
}

}  // namespace

int validPrefixLength(std::span<const int> list) {
  if (list.empty()) return 0;
  std::size_t length = 1;
  while (length < list.size() && list[length] > list[length - 1] && list[length] < kPositionLimit) ++length;
  return static_cast<int>(length);
}

void sortPositions(std::span<int> list) { std::sort(list.begin(), list.end()); }

void keepRunEnds(std::span<const int> source, PositionList& target) {
  // A lone entry has no successor, so it is kept as its own run end. keepRunStarts likewise keeps
  // it, while keepRunMembers drops it.
  filterRuns(source, target, [](bool, bool successor) { return !successor; });
}

void keepRunStarts(std::span<const int> source, PositionList& target) {
  filterRuns(source, target, [](bool predecessor, bool) { return !predecessor; });
}

void keepRunMembers(std::span<const int> source, PositionList& target) {
  filterRuns(source, target, [](bool predecessor, bool successor) { return predecessor || successor; });
}

void dropRunEnds(std::span<const int> source, PositionList& target) {
  // Drops only the last word of each run of two or more, and lone entries stay. dropRunStarts
  // mirrors this for first words.
  filterRuns(source, target, [](bool predecessor, bool successor) { return !(predecessor && !successor); });
}

void dropRunStarts(std::span<const int> source, PositionList& target) {
  filterRuns(source, target, [](bool predecessor, bool successor) { return !(successor && !predecessor); });
}

void concatPositions(std::span<const int> first, std::span<const int> second, PositionList& target) {
  // Built in a fresh list before the move, so target may be one of the inputs.
  PositionList joined(first.begin(), first.end());
  joined.insert(joined.end(), second.begin(), second.end());
  target = std::move(joined);
}

void measurePositiveRuns(std::span<const int> values, int count, PositionList& runLengths) {
  // A negative count reads as 0, and a count past the list is cut to its size.
  const std::size_t n = std::min(values.size(), static_cast<std::size_t>(std::max(count, 0)));
  runLengths.clear();
  int running = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (values[i] > 0) {
      ++running;
    } else if (running != 0) {
      runLengths.push_back(running);
      running = 0;
    }
  }
}

void gatherSlots(std::span<const int> indices, const TextSlots& sources, TextSlots& destinations, int count) {
  const std::size_t n = std::min(indices.size(), static_cast<std::size_t>(std::max(count, 0)));
  int next = 0;
  for (std::size_t i = 0; i < n && next < kSlotCount; ++i) {
    const int v = indices[i];
    // An index below the next free destination is skipped. Example: {2,0,5} fills destinations 0
    // and 1 from sources 2 and 5 and skips 0. Destinations from next onward keep their content.
    if (v >= next && v < kSlotCount) destinations[static_cast<std::size_t>(next++)] = sources[static_cast<std::size_t>(v)];
  }
}

void gatherSlots(std::span<const int> indices, const TextSlots& sources, TextSlots& destinations) {
  gatherSlots(indices, sources, destinations, static_cast<int>(indices.size()));
}

void ModifierPairs::clear() { *this = ModifierPairs{}; }

void buildModifierPairs(const ComponentListView& lists, ModifierPairs& out) { buildModifierPairsOnce(lists, out); }

void buildModifierPairsOneEmbedded(const ComponentListView& lists, ModifierPairs& out) {
  buildModifierPairsOnce(lists, out);
}

void buildModifierPairsMainAndEmbedded(const ComponentListView& mainLists, ModifierPairs& mainOut,
                                       const ComponentListView& embeddedLists, ModifierPairs& embeddedOut) {
  // The two builds are independent, so the embedded lists get their own pairs and sequences.
  buildModifierPairsOnce(mainLists, mainOut);
  buildModifierPairsOnce(embeddedLists, embeddedOut);
}

void buildClauseModifierPairs(const ComponentListView& clauseLists, ModifierPairs& out) {
  buildModifierPairsOnce(clauseLists, out);
}

void buildSecondClauseModifierPairs(const ComponentListView& clauseLists, ModifierPairs& out) {
  buildModifierPairsOnce(clauseLists, out);
}

PairList groupOwnPairs(std::span<const int> pairs, std::span<const int> ownFirstWords, std::span<const int> ownHeads) {
  auto among = [](std::span<const int> list, int position) {
    return std::find(list.begin(), list.end(), position) != list.end();
  };
  PairList own;
  // Reads the list two entries at a time and ignores a trailing odd entry. A pair is kept only
  // when its first word and its head both belong to the group.
  for (std::size_t e = 0; e + 1 < pairs.size(); e += 2) {
    if (among(ownFirstWords, pairs[e]) && among(ownHeads, pairs[e + 1])) {
      own.push_back(pairs[e]);
      own.push_back(pairs[e + 1]);
    }
  }
  return own;
}

void CoreTriples::clear() { *this = CoreTriples{}; }

void buildCoreTriples(std::span<const int> subjects, std::span<const int> predicates, std::span<const int> objects,
                      CoreTriples& out) {
  coreSide(subjects, predicates, out.subjectPredicatePairs, out.subjectPredicateTriples);
  // Predicates are the heads on the first side and the first words on the second.
  coreSide(predicates, objects, out.predicateObjectPairs, out.predicateObjectTriples);
}

void buildClauseCoreTriples(std::span<const int> subjects, std::span<const int> predicates,
                            std::span<const int> objects, CoreTriples& out) {
  buildCoreTriples(subjects, predicates, objects, out);
}

void MarkedCoreTriples::clear() { *this = MarkedCoreTriples{}; }

void buildMarkedCoreTriples(const CoreMarks& marks, int groupMark, MarkedCoreTriples& out) {
  std::vector<int> subjectPredicate, predicateObject;
  // w runs over word numbers below wordNumber, and markAt supplies 0 where a mark list is shorter.
  for (int w = 0; w < marks.wordNumber; ++w) {
    int s = markAt(marks.subjectMarks, w);
    int p = markAt(marks.predicateMarks, w);
    int o = markAt(marks.objectMarks, w);
    // With a group mark, only marks equal to it survive, recoded to 1, 2 and 3 so markedSide can
    // find them. With 0, the raw marks are used as they are.
    if (groupMark != 0) {
      s = s == groupMark ? 1 : 0;
      p = p == groupMark ? 2 : 0;
      o = o == groupMark ? 3 : 0;
    }
    // Unmarked words are left out, so sequence indices count marked words only, and the sum is
    // checked in 64 bits. With recoded marks, a word carrying both marks sums to 3 here, or 5 for
    // predicate-object, and matches neither component.
    if (static_cast<std::int64_t>(s) + p > 0) subjectPredicate.push_back(s + p);
    if (static_cast<std::int64_t>(p) + o > 0) predicateObject.push_back(p + o);
  }
  markedSide(subjectPredicate, marks.subjectCount + marks.predicateCount, 1, 2, out.subjectPositions,
             out.predicatePositions, out.subjectRunEnds, out.predicateRunStarts, out.subjectPredicatePairs,
             out.subjectPredicateTriples);
  // On this side the predicate positions go to objectPredicatePositions and the object positions
  // to objectPositions.
  markedSide(predicateObject, marks.predicateCount + marks.objectCount, 2, 3, out.objectPredicatePositions,
             out.objectPositions, out.predicateRunEnds, out.objectRunStarts, out.predicateObjectPairs,
             out.predicateObjectTriples);
}

// The main clause uses its marks unrecoded. The group builders below pass fixed group marks
// instead.
void buildMarkedCoreTriplesMain(const CoreMarks& marks, MarkedCoreTriples& out) { buildMarkedCoreTriples(marks, 0, out); }
void buildMarkedCoreTriplesGroup0(const CoreMarks& marks, MarkedCoreTriples& out) {
  buildMarkedCoreTriples(marks, 9, out);
}
void buildMarkedCoreTriplesGroup1(const CoreMarks& marks, MarkedCoreTriples& out) {
  buildMarkedCoreTriples(marks, 7, out);
}
void buildMarkedCoreTriplesGroup2(const CoreMarks& marks, MarkedCoreTriples& out) {
  buildMarkedCoreTriples(marks, 8, out);
}

}  // namespace kesu
