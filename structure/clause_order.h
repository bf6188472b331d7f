// Clause order: splitting the sentence-wide word slots of a component between the main clause
// and its embedded groups, or between the clauses of a complex sentence.
//
// Slot n of component k belongs to the n-th word of the sentence that holds a slot of k,
// whatever clause it stands in. The operations mark every word with the clause it belongs to,
// keep in sentence order the marks of the words that hold a slot of k, and return for each
// clause the positions of its own words of k in that sequence: its slot numbers, which the
// caller hands to gatherSlots.
//
// Marks:
//   one embedded group    main k,  jjc0 9 / other word 8
//   two embedded groups   main k,  jjc0 9 / 8,  jjc1 7 / -8
//   three embedded groups main k,  jjc0 9 / 10, jjc1 7 / 11, jjc2 8 / 12
//   complex sentence      clauses 1-6: 9, 8, 7, 10, 11, 12 (other words keep their component)
// A group's other words stay in the sequence (as placeholders that move the positions of the
// words behind them) exactly when the group as a whole fills component k of the main clause.
//
// Per-word arrays are read for the first `wordNumber` words; a word past an array's size
// reads as 0. Every output (mark arrays, slot index lists) is replaced whole.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "structure/position_lists.h"

namespace kesu {

// Per-word component arrays: each group's embedded component of its own words (0 elsewhere),
// and the main-clause component of the main clause's words (0 elsewhere). With one embedded
// group only jjc0 and main are read.
struct GroupComponents {
  std::span<const int> jjc0;
  std::span<const int> jjc1;
  std::span<const int> jjc2;
  std::span<const int> main;
};

// The main-clause component that each group fills as a whole (1 subject, 3 object,
// 4 attribute, 5 adverbial; 0 none).
struct GroupRoles {
  int jjc0 = 0;
  int jjc1 = 0;
  int jjc2 = 0;
};

// Per-word marks handed back for the marked core-triple builders, one array per group.
struct GroupMarkArrays {
  std::vector<int> jjc0;
  std::vector<int> jjc1;
  std::vector<int> jjc2;
  std::vector<int> main;
};

// The slot numbers of each group's words of the component, and of the main clause's.
struct GroupSlotLists {
  SlotIndexList jjc0;
  SlotIndexList jjc1;
  SlotIndexList jjc2;
  SlotIndexList main;

  void clear();
};

// One clause in the generic marking: its per-word components, its marks and its outputs.
struct ClauseOrderGroup {
  std::span<const int> components;     // per word: the clause's component of the word, or 0
  int ownMark = 0;                     // mark of its words of the ordered component
  int otherMark = 0;                   // mark of its other words; 0 gives them none
  bool otherWordsStay = false;         // keep the other-word marks in the sequence
  std::vector<int>* marks = nullptr;   // out (optional): the clause's mark of every word
  SlotIndexList* slots = nullptr;      // out (optional): positions of ownMark in the sequence
};

// The one routine behind the embedded-group operations: marks every word below `wordNumber`
// for each group (own mark where its component equals `component`, other mark where it is
// above 0, else 0), sums the marks per word, keeps the sums that are not 0 and not the other
// mark of a group whose other words do not stay, and collects each group's own-mark positions.
// Returns the compacted sequence.
std::vector<int> orderByClauseMarks(int wordNumber, int component, std::span<ClauseOrderGroup> groups);

// The mark sums compacted (every value but 0 and those in `dropped`), in word order.
std::vector<int> compactClauseMarks(std::span<const int> markSums, int wordNumber, std::span<const int> dropped);
// The positions of `mark` in `sequence`, ascending.
void collectMarkPositions(std::span<const int> sequence, int mark, SlotIndexList& positions);

// --- One embedded group. `surplus` is the component's filled main word slots minus its
// main-clause words: above 0 when the embedded clause stands as that component. Outputs
// jjc0 (mark 9) and main (mark k). ---

// Subjects: compacts the caller's mark sums (9 / 8 / 1), dropping 8 when the surplus is 0 or
// less.
void orderSubjectsOneEmbedded(int wordNumber, int surplus, std::span<const int> markSums, GroupSlotLists& out);
void orderPredicatesOneEmbedded(int wordNumber, const GroupComponents& in, GroupMarkArrays& marks,
                                GroupSlotLists& out);
void orderObjectsOneEmbedded(int wordNumber, int surplus, const GroupComponents& in, GroupMarkArrays& marks,
                             GroupSlotLists& out);
void orderAttributesOneEmbedded(int wordNumber, int surplus, const GroupComponents& in, GroupSlotLists& out);
void orderAdverbialsOneEmbedded(int wordNumber, int surplus, const GroupComponents& in, GroupSlotLists& out);
void orderComplementsOneEmbedded(int wordNumber, const GroupComponents& in, GroupSlotLists& out);

// --- Two embedded groups. Outputs jjc1 (mark 7), jjc0 (mark 9) and main (mark k). ---

// Subjects: compacts the caller's mark sums (9 / 8, 7 / -8, 1).
void orderSubjectsTwoEmbedded(int wordNumber, const GroupRoles& roles, std::span<const int> markSums,
                              GroupSlotLists& out);
void orderPredicatesTwoEmbedded(int wordNumber, const GroupComponents& in, GroupMarkArrays& marks,
                                GroupSlotLists& out);
void orderObjectsTwoEmbedded(int wordNumber, const GroupRoles& roles, const GroupComponents& in,
                             GroupMarkArrays& marks, GroupSlotLists& out);
void orderAttributesTwoEmbedded(int wordNumber, const GroupRoles& roles, const GroupComponents& in,
                                GroupSlotLists& out);
void orderAdverbialsTwoEmbedded(int wordNumber, const GroupRoles& roles, const GroupComponents& in,
                                GroupSlotLists& out);
void orderComplementsTwoEmbedded(int wordNumber, const GroupRoles& roles, const GroupComponents& in,
                                 GroupSlotLists& out);

// --- Three embedded groups. Outputs jjc2 (mark 8), jjc1 (7), jjc0 (9) and main (k). The
// operations return the length of the compacted sequence. ---

// Subjects: compacts the caller's mark sums (9 / 10, 7 / 11, 8 / 12, 1).
int orderSubjectsThreeEmbedded(int wordNumber, const GroupRoles& roles, std::span<const int> markSums,
                               GroupSlotLists& out);
int orderObjectsThreeEmbedded(int wordNumber, const GroupRoles& roles, const GroupComponents& in,
                              GroupMarkArrays& marks, GroupSlotLists& out);
int orderAttributesThreeEmbedded(int wordNumber, const GroupRoles& roles, const GroupComponents& in,
                                 GroupSlotLists& out);
int orderAdverbialsThreeEmbedded(int wordNumber, const GroupRoles& roles, const GroupComponents& in,
                                 GroupSlotLists& out);
int orderComplementsThreeEmbedded(int wordNumber, const GroupRoles& roles, const GroupComponents& in,
                                  GroupSlotLists& out);

// --- Clauses of a complex sentence. Clause array n holds the clause component of clause n's
// words and 0 elsewhere; output n the slot numbers of clause n's words of the component. ---

using ClauseArrays = std::array<std::span<const int>, 6>;
using ClauseSlotLists = std::array<SlotIndexList, 6>;

// Subjects. `clauseEnds` has one entry per clause: an entry above 0 means the clause is there
// (a missing entry reads as 0). For the clauses 3 to 6 it prints, on the console and without
// line ends, the clause's trace heading ("---xs001---" ... "---xs000001---") followed by its
// mark of every word, or its absence text ("jjc2[]不存在。" ... "jjc5[]不存在。").
void orderSubjectsAcrossClauses(int wordNumber, std::span<const int> clauseEnds, const ClauseArrays& clauses,
                                ClauseSlotLists& out);
void orderPredicatesAcrossClauses(int wordNumber, const ClauseArrays& clauses, ClauseSlotLists& out);
void orderObjectsAcrossClauses(int wordNumber, const ClauseArrays& clauses, ClauseSlotLists& out);
void orderAttributesAcrossClauses(int wordNumber, const ClauseArrays& clauses, ClauseSlotLists& out);
void orderAdverbialsAcrossClauses(int wordNumber, const ClauseArrays& clauses, ClauseSlotLists& out);
void orderComplementsAcrossClauses(int wordNumber, const ClauseArrays& clauses, ClauseSlotLists& out);

}  // namespace kesu
