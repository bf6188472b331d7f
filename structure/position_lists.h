// Position lists of the sentence components: the run filters, the slot gatherer, the modifier
// pairs and phrase sequences, and the core pairs and triples.
//
// A word's position is its number among the analysed words of the sentence, counted from 0;
// positions run from 0 to 199. Every list is a std::vector whose size is its count: an
// operation replaces its result list whole, and nothing past a list's size is ever read, so an
// entry of an earlier sentence can never reach a later sentence's pairs or phrases.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "structure/slots.h"

namespace kesu {

// Positions are below this value.
inline constexpr int kPositionLimit = 200;

// Ascending word positions of one component in one clause group.
using PositionList = std::vector<int>;
// Pair positions m0, h0, m1, h1, ...: entry 2j is the first word of pair j, entry 2j+1 its head.
using PairList = std::vector<int>;
// Ascending positions of the words that phrase joining joins for one collocation kind.
using PhraseSequence = std::vector<int>;
// Slot numbers (indices into a component's eight word slots) of one clause's words, ascending.
using SlotIndexList = std::vector<int>;

// First word, head and next head (subject, predicate, next predicate; or predicate, object,
// next object). Position 0 is a word like any other (the first of its numbering, the usual
// place of a subject): only `written`, set by the builder that formed the triple, tells a
// triple from an absent one.
struct PositionTriple {
  int first = 0;
  int head = 0;
  int nextHead = 0;
  bool written = false;
  bool operator==(const PositionTriple&) const = default;
};
using TripleSet = std::array<PositionTriple, 4>;

// The six component lists of one clause group, in ComponentCode order: views of the
// caller's lists, each as long as its count.
struct ComponentListView {
  std::span<const int> subject;
  std::span<const int> predicate;
  std::span<const int> object;
  std::span<const int> attribute;
  std::span<const int> adverbial;
  std::span<const int> complement;
};

// Length of the valid prefix of a list: entry 0 (whatever its value), then each further entry
// while it is greater than the one before it and below 200. 0 for an empty list.
int validPrefixLength(std::span<const int> list);

// --- Run filters. A run is a maximal stretch of entries that go up by exactly 1. Each filter
// walks the source once and replaces the target with the kept entries, in source order. ---

// Sorts the entries ascending in place (equal values are all kept).
void sortPositions(std::span<int> list);
// The last entry of every run (singles included).
void keepRunEnds(std::span<const int> source, PositionList& target);
// The first entry of every run (singles included).
void keepRunStarts(std::span<const int> source, PositionList& target);
// Every entry that belongs to a run of at least two.
void keepRunMembers(std::span<const int> source, PositionList& target);
// Every entry except the last entry of each run of at least two.
void dropRunEnds(std::span<const int> source, PositionList& target);
// Every entry except the first entry of each run of at least two, also when that run begins
// the list ([3, 4, 5] gives [4, 5]).
void dropRunStarts(std::span<const int> source, PositionList& target);
// first followed by second.
void concatPositions(std::span<const int> first, std::span<const int> second, PositionList& target);

// The length of every maximal run of values above 0 among values[0..count) that a value of 0
// or less ends, in order; a run still open at the end is not reported. [0, 2, 2, 0, 0, 5, 0]
// gives [2, 1].
void measurePositiveRuns(std::span<const int> values, int count, PositionList& runLengths);

// Fills destinations 0, 1, 2, ... with the sources that the first `count` entries of
// `indices` name: an entry v is taken when 0 <= v <= 7 and v is not below the next
// destination number; other entries are passed over. Destinations past the last one filled
// keep what they held.
void gatherSlots(std::span<const int> indices, const TextSlots& sources, TextSlots& destinations, int count);
// The same over all entries of `indices`.
void gatherSlots(std::span<const int> indices, const TextSlots& sources, TextSlots& destinations);

// --- Modifier pairs and phrase sequences ---

// The pairs and phrase sequences of the four modifier kinds of one clause group.
struct ModifierPairs {
  PairList attributeSubjectPairs;
  PairList attributeObjectPairs;
  PairList adverbialPredicatePairs;
  PairList predicateComplementPairs;
  PhraseSequence attributeSubjectSequence;
  PhraseSequence attributeObjectSequence;
  PhraseSequence adverbialPredicateSequence;
  // Predicate side of the predicate-complement phrases (pairs and the non-final members of
  // predicate runs); no check walks it.
  PhraseSequence predicateComplementSequence;
  // Complement side: the pairs and every complement of a run of two or more except the run's
  // first. Predicate-complement joining walks this one.
  PhraseSequence complementRunSequence;

  void clear();
};

// Pairs every modifier run end with the head run start directly after it (attribute-subject,
// attribute-object, adverbial-predicate, predicate-complement) and builds the phrase
// sequences. Every result is replaced.
void buildModifierPairs(const ComponentListView& lists, ModifierPairs& out);
// The same, for the main clause and for the embedded clause of a one-group sentence.
void buildModifierPairsOneEmbedded(const ComponentListView& lists, ModifierPairs& out);
// The same for the main clause's lists and then for the embedded lists (two or three groups).
void buildModifierPairsMainAndEmbedded(const ComponentListView& mainLists, ModifierPairs& mainOut,
                                       const ComponentListView& embeddedLists, ModifierPairs& embeddedOut);
// The same for one clause of a complex sentence; the second name serves clause 2.
void buildClauseModifierPairs(const ComponentListView& clauseLists, ModifierPairs& out);
void buildSecondClauseModifierPairs(const ComponentListView& clauseLists, ModifierPairs& out);

// The pairs of `pairs` whose first word is among `ownFirstWords` and whose second word is
// among `ownHeads`, in their order, numbered from 0: the pairs of one embedded group taken from
// the pair list that all groups of the sentence share (the spans are the group's own entries
// of the shared position lists).
PairList groupOwnPairs(std::span<const int> pairs, std::span<const int> ownFirstWords, std::span<const int> ownHeads);

// --- Core pairs and triples ---

struct CoreTriples {
  PairList subjectPredicatePairs;
  PairList predicateObjectPairs;
  TripleSet subjectPredicateTriples{};
  TripleSet predicateObjectTriples{};

  void clear();
};

// Subject-predicate and predicate-object pairs over the merged order of the two lists of each
// side, and the triples (first word, head, head + 1) of pairs whose head begins a run of two
// or more heads. Every result is replaced; triples that are not formed are all zero and not
// written.
void buildCoreTriples(std::span<const int> subjects, std::span<const int> predicates, std::span<const int> objects,
                      CoreTriples& out);
// The same on the lists of one clause of a complex sentence.
void buildClauseCoreTriples(std::span<const int> subjects, std::span<const int> predicates,
                            std::span<const int> objects, CoreTriples& out);

// The core pairs and triples of one clause of a sentence with embedded clauses, computed on the
// clause's compacted subject-predicate and predicate-object sequences. Positions count the
// words of those sequences from 0.
struct MarkedCoreTriples {
  PositionList subjectPositions;    // subject-predicate sequence
  PositionList predicatePositions;  // subject-predicate sequence
  PositionList objectPredicatePositions;  // predicates in the predicate-object sequence
  PositionList objectPositions;     // predicate-object sequence
  PositionList subjectRunEnds;
  PositionList predicateRunStarts;
  PositionList predicateRunEnds;    // of the predicate-object sequence
  PositionList objectRunStarts;
  PairList subjectPredicatePairs;
  PairList predicateObjectPairs;
  TripleSet subjectPredicateTriples{};
  TripleSet predicateObjectTriples{};

  void clear();
};

// Per-word inputs of the marked core-triple builders. The counts bound the walks over the
// compacted sequences (the main clause's counts for the main builder, the counts of all
// embedded groups together for the group builders); the mark arrays are read for the first
// `wordNumber` words (past an array's size a word carries no mark).
struct CoreMarks {
  int wordNumber = 0;
  int subjectCount = 0;
  int predicateCount = 0;
  int objectCount = 0;
  std::span<const int> subjectMarks;
  std::span<const int> predicateMarks;
  std::span<const int> objectMarks;
};

// Main clause: subject mark 1, predicate mark 2, object mark 3, taken as they stand.
void buildMarkedCoreTriplesMain(const CoreMarks& marks, MarkedCoreTriples& out);
// Embedded groups jjc0, jjc1, jjc2: the words whose marks equal 9, 7, 8 respectively.
void buildMarkedCoreTriplesGroup0(const CoreMarks& marks, MarkedCoreTriples& out);
void buildMarkedCoreTriplesGroup1(const CoreMarks& marks, MarkedCoreTriples& out);
void buildMarkedCoreTriplesGroup2(const CoreMarks& marks, MarkedCoreTriples& out);
// The one builder behind the four: `groupMark` 0 takes the marks as they stand.
void buildMarkedCoreTriples(const CoreMarks& marks, int groupMark, MarkedCoreTriples& out);

}  // namespace kesu
