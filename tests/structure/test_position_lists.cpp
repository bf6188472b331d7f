/*
 * Table-driven checks for the position-list helpers and the builders layered on them: run filters,
 * sorting and joining, prefix and run measurement, slot gathering, modifier pairs with their
 * phrase sequences, core pairs and triples, and the mark-driven core triples. Every output is
 * prefilled with values no correct run produces, so each case also shows that the routine replaces
 * its result whole instead of appending to it. Cases are plain structs walked in a loop, with
 * SCOPED_TRACE naming the failing case. A few tests run alternate builder entry points on one
 * input and expect the fields they compare to match the plain builder's.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "structure/position_lists.h"

namespace kesu {
namespace {

using Filter = std::function<void(std::span<const int>, PositionList&)>;

// Seeds the target with eight entries that are not in any test source, so a filter that appended
// to its target, or left entries behind, would fail the comparison.
PositionList runFilter(const Filter& f, const PositionList& source) {
  PositionList target = {99, 98, 97, 96, 95, 94, 93, 92};  // stale entries must not survive
  f(source, target);
  return target;
}

// One source list plus the expected output of each of the five filters, in the order the loop
// checks them.
struct FilterCase {
  PositionList source;
  PositionList ends, starts, members, withoutEnds, withoutStarts;
};

// Worked example for {3, 4, 5, 9, 11, 12}: the runs are {3,4,5}, {9} and {11,12}. The ends are 5,
// 9 and 12, and the starts are 3, 9 and 11, so a single-entry run is both. The members are only
// the entries of runs of two or more. The drop filters remove an end or start only from such runs,
// so 9 survives both.
TEST(RunFilters, Table) {
  const FilterCase cases[] = {
      {{}, {}, {}, {}, {}, {}},
      {{7}, {7}, {7}, {}, {7}, {7}},
      // The run start at index 0 goes like every other run start.
      {{3, 4, 5, 9, 11, 12}, {5, 9, 12}, {3, 9, 11}, {3, 4, 5, 11, 12}, {3, 4, 9, 11}, {4, 5, 9, 12}},
      {{3, 4, 5}, {5}, {3}, {3, 4, 5}, {3, 4}, {4, 5}},
      {{1, 3, 4, 5}, {1, 5}, {1, 3}, {3, 4, 5}, {1, 3, 4}, {1, 4, 5}},
      // A run at the very end: the last entry is never taken as followed by its successor.
      {{2, 8, 9}, {2, 9}, {2, 8}, {8, 9}, {2, 8}, {2, 9}},
  };
  // All five filters run on each case, so one table row fixes how every filter treats that source.
  for (const auto& c : cases) {
    EXPECT_EQ(runFilter(keepRunEnds, c.source), c.ends);
    EXPECT_EQ(runFilter(keepRunStarts, c.source), c.starts);
    EXPECT_EQ(runFilter(keepRunMembers, c.source), c.members);
    EXPECT_EQ(runFilter(dropRunEnds, c.source), c.withoutEnds);
    EXPECT_EQ(runFilter(dropRunStarts, c.source), c.withoutStarts);
  }
}

// sortPositions sorts ascending and keeps duplicates. concatPositions discards the target's old
// content (the 42) and writes the first list, then the second, unsorted.
TEST(PositionLists, SortConcatAndValidPrefix) {
  PositionList list = {5, 1, 5, 0};
  sortPositions(list);
  EXPECT_EQ(list, (PositionList{0, 1, 5, 5}));  // duplicates kept
  PositionList joined = {42};
  concatPositions(PositionList{3, 1}, PositionList{2}, joined);
  EXPECT_EQ(joined, (PositionList{3, 1, 2}));
  concatPositions({}, {}, joined);
  EXPECT_TRUE(joined.empty());

  // Trace: 4 counts as entry 0, 7 > 4 counts, and the second 7 is not greater than 7, so the
  // prefix stops at 2.
  EXPECT_EQ(validPrefixLength(PositionList{4, 7, 7, 9}), 2);
  // 250 ascends from 4 yet ends the prefix, so beyond entry 0 a bound on the value applies as well
  // as the ascending rule.
  EXPECT_EQ(validPrefixLength(PositionList{4, 250, 251}), 1);
  EXPECT_EQ(validPrefixLength(PositionList{250, 251}), 1);  // entry 0 counts whatever its value
  EXPECT_EQ(validPrefixLength(PositionList{}), 0);          // a list with no entries has none
}

// measurePositiveRuns reports the length of each run of positive values among the first `count`
// values, but only runs that a non-positive value closes. Trace of case one: 2,2 closed by 0 gives
// 2, and 5 closed by 0 gives 1.
TEST(PositionLists, MeasurePositiveRuns) {
  struct Case {
    std::vector<int> values;
    int count;
    PositionList runs;
  };
  const Case cases[] = {
      {{0, 2, 2, 0, 0, 5, 0}, 7, {2, 1}},
      {{1, 1, 1}, 3, {}},         // a run that reaches the end is not reported
      {{3, -1, 4, 0}, 4, {1, 1}},  // negative values end runs
      {{0, 2, 2, 0, 5, 0}, 3, {}},  // only the first `count` values
      {{1, 0}, 20, {1}},           // a count past the array reads no further than the array
      {{1, 0}, -3, {}},
  };
  for (const auto& c : cases) {
    // Prefilled so a routine that appended would leave the 77s in front.
    PositionList runs = {77, 77};
    measurePositiveRuns(c.values, c.count, runs);
    EXPECT_EQ(runs, c.runs);
  }
}

// The accepted indices fill destination slots 0, 1, 2… in turn. Per these cases, a negative index,
// an index past the eight sources, or one below the next destination slot is skipped. At most
// `count` entries of the index list are read, and slots left unfilled keep their old text.
TEST(PositionLists, GatherSlots) {
  const TextSlots sources = {"s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7"};
  struct Case {
    std::vector<int> indices;
    int count;
    TextSlots expected;
  };
  const Case cases[] = {
      {{2, 0, 5}, 3, {"s2", "s5", "d2", "d3", "d4", "d5", "d6", "d7"}},  // 0 is below the next destination
      {{8, 3}, 2, {"s3", "d1", "d2", "d3", "d4", "d5", "d6", "d7"}},
      {{-1}, 1, {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7"}},
      {{1, 2, 3}, 0, {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7"}},
      {{1, 2}, 10, {"s1", "s2", "d2", "d3", "d4", "d5", "d6", "d7"}},  // no index past the list is read
      {{4, 5, 6}, 2, {"s4", "s5", "d2", "d3", "d4", "d5", "d6", "d7"}},
  };
  for (const auto& c : cases) {
    // Each slot starts with a distinct "d" text, so an unexpected write to any slot shows in the
    // comparison.
    TextSlots destinations = {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7"};
    gatherSlots(c.indices, sources, destinations, c.count);
    EXPECT_EQ(destinations, c.expected);
  }
}

// --- Modifier pairs and phrase sequences ---

struct ModifierCase {
  const char* name;
  // The six component lists, in the order buildModifierPairs takes them at the call below:
  // subject, predicate, object, attribute, adverbial, complement.
  PositionList subject, predicate, object, attribute, adverbial, complement;
  // Each pair list holds, ascending, the modifier-run ends and head-run starts that stand next to
  // each other. A head just before a modifier also pairs, as "subject before its attribute" shows.
  PairList attributeSubjectPairs, attributeObjectPairs, adverbialPredicatePairs, predicateComplementPairs;
  // Each sequence is its pair list plus every modifier-run member except the last of its run. The
  // complement-run sequence instead adds every complement except the first of its run.
  PhraseSequence attributeSubjectSequence, attributeObjectSequence, adverbialPredicateSequence,
      predicateComplementSequence, complementRunSequence;
};

// Trace of "a whole clause": the adverbials {2,3} end at 3 and the predicate starts at 4, giving
// pair {3,4}. Adding the non-last adverbial 2 gives the sequence {2,3,4}. The complements {5,6}
// pair 5 with predicate 4, and the non-first complement 6 extends the run sequence to {4,5,6}.
TEST(ModifierPairs, Table) {
  const ModifierCase cases[] = {
      {"two attributes before a subject", {4}, {}, {}, {2, 3}, {}, {}, {3, 4}, {}, {}, {}, {2, 3, 4}, {2}, {}, {}, {}},
      {"attribute not adjacent", {3}, {}, {}, {1}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}},
      {"5 stays out: 6 is no subject", {1}, {}, {6}, {0, 5}, {}, {}, {0, 1}, {5, 6}, {}, {}, {0, 1}, {5, 6}, {}, {}, {}},
      // The first complement enters the complement side once (the pair), not twice.
      {"predicate, two complements", {}, {2}, {}, {}, {}, {3, 4}, {}, {}, {}, {2, 3}, {}, {}, {}, {2, 3}, {2, 3, 4}},
      {"two predicates, a complement", {}, {1, 2}, {}, {}, {}, {3}, {}, {}, {}, {2, 3}, {}, {}, {}, {1, 2, 3}, {2, 3}},
      {"adverbial before a predicate run", {}, {2, 3}, {}, {}, {1}, {}, {}, {}, {1, 2}, {}, {}, {}, {1, 2}, {2}, {}},
      {"one run of three", {4}, {}, {}, {3, 5}, {}, {}, {3, 4, 5}, {}, {}, {}, {3, 4, 5}, {}, {}, {}, {}},
      {"nothing", {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}},
      {"a whole clause", {1}, {4}, {8}, {0, 7}, {2, 3}, {5, 6}, {0, 1}, {7, 8}, {3, 4}, {4, 5}, {0, 1}, {7, 8},
       {2, 3, 4}, {4, 5}, {4, 5, 6}},
      {"both attribute sequences share the members", {2}, {3}, {4}, {0, 1}, {}, {}, {1, 2}, {}, {}, {}, {0, 1, 2},
       {0}, {}, {}, {}},
      {"attribute runs before subject and object", {3}, {4}, {6}, {0, 1, 2, 5}, {}, {}, {2, 3}, {5, 6}, {}, {},
       {0, 1, 2, 3}, {0, 1, 5, 6}, {}, {}, {}},
      {"subject before its attribute", {2}, {}, {4}, {3}, {}, {}, {2, 3}, {3, 4}, {}, {}, {2, 3}, {3, 4}, {}, {}, {}},
      {"a chain of three", {2}, {}, {4}, {1, 3}, {}, {}, {1, 2, 3}, {3, 4}, {}, {}, {1, 2, 3}, {3, 4}, {}, {}, {}},
      {"predicates before a complement run", {}, {2, 3}, {}, {}, {}, {4, 5, 6}, {}, {}, {}, {3, 4}, {}, {}, {},
       {2, 3, 4}, {3, 4, 5, 6}},
      {"a complement run without predicate", {}, {5}, {}, {}, {}, {1, 2, 6, 7}, {}, {}, {}, {5, 6}, {}, {}, {},
       {5, 6}, {2, 5, 6, 7}},
      {"adverbial run, predicate run", {}, {3, 4}, {}, {}, {1, 2}, {}, {}, {}, {2, 3}, {}, {}, {}, {1, 2, 3}, {3},
       {}},
      {"an attribute list that does not ascend is cut", {6}, {}, {}, {5, 3}, {}, {}, {5, 6}, {}, {}, {}, {5, 6}, {},
       {}, {}, {}},
  };
  for (const auto& c : cases) {
    ModifierPairs out;
    // Nonsense prior results, so a builder must overwrite both pair lists and sequences rather
    // than append.
    out.attributeSubjectPairs = {9, 9, 9};  // results are replaced whole
    out.complementRunSequence = {1, 2, 3, 4, 5};
    buildModifierPairs({c.subject, c.predicate, c.object, c.attribute, c.adverbial, c.complement}, out);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(out.attributeSubjectPairs, c.attributeSubjectPairs);
    EXPECT_EQ(out.attributeObjectPairs, c.attributeObjectPairs);
    EXPECT_EQ(out.adverbialPredicatePairs, c.adverbialPredicatePairs);
    EXPECT_EQ(out.predicateComplementPairs, c.predicateComplementPairs);
    EXPECT_EQ(out.attributeSubjectSequence, c.attributeSubjectSequence);
    EXPECT_EQ(out.attributeObjectSequence, c.attributeObjectSequence);
    EXPECT_EQ(out.adverbialPredicateSequence, c.adverbialPredicateSequence);
    EXPECT_EQ(out.predicateComplementSequence, c.predicateComplementSequence);
    EXPECT_EQ(out.complementRunSequence, c.complementRunSequence);
  }
}

// Every variant entry point must give the same three checked fields as buildModifierPairs for one
// input. Other fields are not compared here. With predicates {1,2,3} and complements {4,5}, the
// pair is {3,4}, and the non-first complement 5 makes the run sequence {3,4,5}.
TEST(ModifierPairs, EveryBuilderNameRunsTheSameAlgorithm) {
  const PositionList s = {1}, p = {1, 2, 3}, o = {8}, a = {0, 7}, d = {}, c = {4, 5};
  const ComponentListView lists{s, p, o, a, d, c};
  ModifierPairs plain, one, clause, second, mainPass, embeddedPass;
  buildModifierPairs(lists, plain);
  buildModifierPairsOneEmbedded(lists, one);
  buildClauseModifierPairs(lists, clause);
  buildSecondClauseModifierPairs(lists, second);
  const PositionList none;
  // The combined builder gets all-empty embedded lists, so its embedded result must come out empty
  // while its main result matches the plain builder.
  buildModifierPairsMainAndEmbedded(lists, mainPass, {none, none, none, none, none, none}, embeddedPass);
  for (const ModifierPairs* r : {&one, &clause, &second, &mainPass}) {
    EXPECT_EQ(r->complementRunSequence, plain.complementRunSequence);
    EXPECT_EQ(r->attributeObjectPairs, plain.attributeObjectPairs);
    EXPECT_EQ(r->predicateComplementPairs, plain.predicateComplementPairs);
  }
  EXPECT_EQ(plain.complementRunSequence, (PhraseSequence{3, 4, 5}));
  EXPECT_TRUE(embeddedPass.attributeSubjectPairs.empty());
  EXPECT_TRUE(embeddedPass.complementRunSequence.empty());
}

// --- Core pairs and triples ---

struct CoreCase {
  const char* name;
  // Ascending word positions of each core component, passed straight to both core builders.
  PositionList subjects, predicates, objects;
  PairList subjectPredicatePairs;
  // Four triple slots. A slot holds {first word, head, word after the head, true} only when the
  // pair at that index qualifies.
  TripleSet subjectPredicateTriples;
  PairList predicateObjectPairs;
  TripleSet predicateObjectTriples;
};

// Trace of row one: in merged order 0 is the last subject before the predicates and 1 the first
// predicate, giving pair {0,1}. The predicate run {1,2,3} has 2 as its second word, and 2 follows
// head 1, so triple slot 0 is {0,1,2}. On the object side, 3 is the last predicate before object
// 4.
TEST(CoreTriples, Table) {
  const CoreCase cases[] = {
      {"subject, three predicates, object", {0}, {1, 2, 3}, {4}, {0, 1}, {{{0, 1, 2, true}}}, {3, 4}, {}},
      {"two pairs with triples", {0, 4}, {1, 2, 5, 6}, {7}, {0, 1, 4, 5}, {{{0, 1, 2, true}, {4, 5, 6, true}}}, {6, 7}, {}},
      {"a word between does not separate", {0}, {2, 3}, {4}, {0, 2}, {{{0, 2, 3, true}}}, {3, 4}, {}},
      {"subject run, object run", {0, 1}, {2}, {3, 4}, {1, 2}, {}, {2, 3}, {{{2, 3, 4, true}}}},
      {"predicate before the subject", {1}, {0, 2}, {3}, {0, 1, 2}, {}, {2, 3}, {}},
      {"no subject", {}, {0, 1}, {2}, {0}, {}, {1, 2}, {}},
      {"no predicate", {0}, {}, {1}, {0}, {}, {1}, {}},
      {"nothing", {}, {}, {}, {}, {}, {}, {}},
      {"predicate run not at the head", {0}, {1, 3, 4}, {2}, {0, 1}, {}, {1, 2, 4}, {}},
      {"only the second pair qualifies", {0, 5}, {1, 3, 4, 6, 7}, {8}, {0, 1, 5, 6}, {{{}, {5, 6, 7, true}}}, {7, 8}, {}},
      {"the qualifying pair is the fifth", {0, 2, 4, 6, 8}, {1, 3, 5, 7, 9, 10}, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
       {}, {10}, {}},
  };
  for (const auto& c : cases) {
    CoreTriples out;
    // Slot 3 and the pair list get leftovers, so the builder must reset every slot and list.
    out.subjectPredicateTriples[3] = {7, 7, 7};  // a triple of an earlier sentence never survives
    out.predicateObjectPairs = {50, 51, 52, 53};
    buildCoreTriples(c.subjects, c.predicates, c.objects, out);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(out.subjectPredicatePairs, c.subjectPredicatePairs);
    EXPECT_EQ(out.predicateObjectPairs, c.predicateObjectPairs);
    EXPECT_EQ(out.subjectPredicateTriples, c.subjectPredicateTriples);
    EXPECT_EQ(out.predicateObjectTriples, c.predicateObjectTriples);
    // The clause builder runs on the same input, but only two of its fields are compared with the
    // plain builder.
    CoreTriples clause;
    buildClauseCoreTriples(c.subjects, c.predicates, c.objects, clause);
    EXPECT_EQ(clause.subjectPredicatePairs, out.subjectPredicatePairs);
    EXPECT_EQ(clause.predicateObjectTriples, out.predicateObjectTriples);
  }
}

// In the main clause the arrays mark subjects with 1, predicates with 2 and objects with 3. The
// leading arguments are the word count and the subject, predicate and object counts.
TEST(MarkedCoreTriples, MainClause) {
  // Words 0, 1, 2: subject, predicate, object.
  const std::vector<int> s = {1, 0, 0}, p = {0, 2, 0}, o = {0, 0, 3};
  MarkedCoreTriples out;
  // A leftover triple in slot 0 that the builder must clear.
  out.subjectPredicateTriples[0] = {4, 4, 4};
  buildMarkedCoreTriplesMain({3, 1, 1, 1, s, p, o}, out);
  EXPECT_EQ(out.subjectPositions, (PositionList{0}));
  EXPECT_EQ(out.predicatePositions, (PositionList{1}));
  EXPECT_EQ(out.subjectPredicatePairs, (PairList{0, 1}));
  EXPECT_EQ(out.objectPredicatePositions, (PositionList{0}));
  EXPECT_EQ(out.objectPositions, (PositionList{1}));
  EXPECT_EQ(out.predicateObjectPairs, (PairList{0, 1}));
  // The heads are the clause's last predicate and object: no next head, no triple.
  EXPECT_EQ(out.subjectPredicateTriples, TripleSet{});
  EXPECT_EQ(out.predicateObjectTriples, TripleSet{});
}

// The `groupMark` field picks the builder in the switch below: 0 the main clause, 9 group 0, 7
// group 1, any other value group 2. In these rows the subject-predicate pairs are word positions,
// for example {1,2} for the last subject 1 and the first predicate 2.
TEST(MarkedCoreTriples, Table) {
  struct Case {
    const char* name;
    int groupMark;
    std::vector<int> s, p, o;
    int subjectCount, predicateCount, objectCount;
    PairList subjectPredicatePairs;
    TripleSet subjectPredicateTriples;
    PairList predicateObjectPairs;
  };
  const Case cases[] = {
      {"two subjects, two predicates", 0, {1, 1, 0, 0}, {0, 0, 2, 2}, {}, 2, 2, 0, {1, 2}, {{{1, 2, 3, true}}}, {}},
      {"alternating: no pair", 0, {1, 0, 1, 0}, {0, 2, 0, 2}, {}, 2, 2, 0, {}, {}, {}},
      {"no subject", 0, {}, {2, 2}, {0, 0}, 0, 2, 0, {}, {}, {}},
      {"the group takes only its own words", 9, {}, {2, 9, 0}, {0, 0, 9}, 0, 1, 1, {}, {}, {0, 1}},
      {"group 1 reads mark 7", 7, {7, 9}, {0, 7, 7}, {}, 2, 2, 0, {0, 1}, {{{0, 1, 2, true}}}, {}},
      {"group 2 reads mark 8", 8, {8, 0, 8}, {0, 8, 0, 8}, {}, 2, 2, 0, {}, {}, {}},
      {"the counts bound the walk", 0, {1, 0, 0}, {0, 2, 2}, {}, 1, 1, 0, {0, 1}, {}, {}},
  };
  for (const auto& c : cases) {
    MarkedCoreTriples out;
    // The word count is the longest of the three mark arrays. The component counts come from the
    // row, so a row can bound the walk below the array lengths.
    const CoreMarks marks{static_cast<int>(std::max({c.s.size(), c.p.size(), c.o.size()})), c.subjectCount,
                          c.predicateCount, c.objectCount, c.s, c.p, c.o};
    switch (c.groupMark) {
      case 0: buildMarkedCoreTriplesMain(marks, out); break;
      case 9: buildMarkedCoreTriplesGroup0(marks, out); break;
      case 7: buildMarkedCoreTriplesGroup1(marks, out); break;
      default: buildMarkedCoreTriplesGroup2(marks, out); break;
    }
    SCOPED_TRACE(c.name);
    EXPECT_EQ(out.subjectPredicatePairs, c.subjectPredicatePairs);
    EXPECT_EQ(out.subjectPredicateTriples, c.subjectPredicateTriples);
    EXPECT_EQ(out.predicateObjectPairs, c.predicateObjectPairs);
  }
}

// The word count of 50 runs far past both arrays, and the missing entries act as unmarked words.
// With an object count of 0 and no object marks, no predicate-object pair forms.
TEST(MarkedCoreTriples, MarkArraysShorterThanTheWordCountReadAsZero) {
  const std::vector<int> s = {1}, p = {0, 2};
  MarkedCoreTriples out;
  buildMarkedCoreTriplesMain({50, 1, 1, 0, s, p, {}}, out);
  EXPECT_EQ(out.subjectPredicatePairs, (PairList{0, 1}));
  EXPECT_TRUE(out.predicateObjectPairs.empty());
}

}  // namespace
}  // namespace kesu
