/*
 * Splits a component's sentence-wide slot numbers between clauses. Each clause gives every word a
 * mark, and the marks are summed per word. The sums that are not 0 and not dropped are compacted
 * in word order, and each clause's slot numbers are the positions of its own mark in that
 * sequence. The embedded-group wrappers fix the component code and scheme and then call
 * `orderByClauseMarks`. The complex-sentence wrappers go through `orderAcrossClauses`, and the
 * subject variants compact mark sums that the caller has already built.
 */
#include "structure/clause_order.h"

#include <algorithm>
#include <string>

#include "common/console.h"

namespace kesu {

namespace {

// The index is cast to size_t, so a negative index becomes huge and reads 0, as does one past the
// end.
int valueAt(std::span<const int> values, int i) {
  return static_cast<std::size_t>(i) < values.size() ? values[static_cast<std::size_t>(i)] : 0;
}

// Own marks and other-word marks of the embedded groups, per scheme.
constexpr int kJjc0Own = 9;
constexpr int kOneGroupOther = 8;
constexpr int kTwoGroupJjc0Other = 8;
constexpr int kJjc1Own = 7;
// Sums combine marks: a word marked as other by both jjc0 (8) and jjc1 (-8) sums to 0 and leaves
// the sequence.
constexpr int kTwoGroupJjc1Other = -8;
constexpr int kThreeGroupJjc0Other = 10;
constexpr int kThreeGroupJjc1Other = 11;
constexpr int kJjc2Own = 8;
constexpr int kThreeGroupJjc2Other = 12;

// The main clause as a clause of the generic marking: its words of the component carry the
// component code itself.
ClauseOrderGroup mainGroup(int component, std::span<const int> components, std::vector<int>* marks,
                           SlotIndexList* slots) {
  // Other mark 0 gives the main clause's other words nothing to add, so `otherWordsStay` never
  // matters for this group.
  return {components, component, 0, false, marks, slots};
}

// One embedded group (jjc0 marks 9 / 8) and the main clause. `otherMark` 0 gives the group's
// other words no mark.
void orderOneGroup(int wordNumber, int component, int otherMark, const GroupComponents& in, GroupMarkArrays* marks,
                   GroupSlotLists& out) {
  // jjc0's other words always stay. Callers pass mark 8 only when the embedded clause stands as
  // the component; otherwise they pass 0, which adds nothing. A null `marks` leaves the mark
  // arrays unwritten.
  std::array<ClauseOrderGroup, 2> groups{{
      {in.jjc0, kJjc0Own, otherMark, true, marks ? &marks->jjc0 : nullptr, &out.jjc0},
      mainGroup(component, in.main, marks ? &marks->main : nullptr, &out.main),
  }};
  orderByClauseMarks(wordNumber, component, groups);
}

// Two embedded groups (jjc0 9 / 8, jjc1 7 / -8) and the main clause; `withOtherMarks` false
// gives the groups' other words no mark (predicates).
void orderTwoGroups(int wordNumber, int component, const GroupRoles& roles, bool withOtherMarks,
                    const GroupComponents& in, GroupMarkArrays* marks, GroupSlotLists& out) {
  // A group's other words stay only when its role equals the component. Predicates pass empty
  // roles and no other marks, so only 9, 7 and 2 can remain.
  std::array<ClauseOrderGroup, 3> groups{{
      {in.jjc0, kJjc0Own, withOtherMarks ? kTwoGroupJjc0Other : 0, roles.jjc0 == component,
       marks ? &marks->jjc0 : nullptr, &out.jjc0},
      {in.jjc1, kJjc1Own, withOtherMarks ? kTwoGroupJjc1Other : 0, roles.jjc1 == component,
       marks ? &marks->jjc1 : nullptr, &out.jjc1},
      mainGroup(component, in.main, marks ? &marks->main : nullptr, &out.main),
  }};
  orderByClauseMarks(wordNumber, component, groups);
}

// Three embedded groups (jjc0 9 / 10, jjc1 7 / 11, jjc2 8 / 12) and the main clause.
int orderThreeGroups(int wordNumber, int component, const GroupRoles& roles, const GroupComponents& in,
                     GroupMarkArrays* marks, GroupSlotLists& out) {
  std::array<ClauseOrderGroup, 4> groups{{
      {in.jjc0, kJjc0Own, kThreeGroupJjc0Other, roles.jjc0 == component, marks ? &marks->jjc0 : nullptr, &out.jjc0},
      {in.jjc1, kJjc1Own, kThreeGroupJjc1Other, roles.jjc1 == component, marks ? &marks->jjc1 : nullptr, &out.jjc1},
      {in.jjc2, kJjc2Own, kThreeGroupJjc2Other, roles.jjc2 == component, marks ? &marks->jjc2 : nullptr, &out.jjc2},
      mainGroup(component, in.main, marks ? &marks->main : nullptr, &out.main),
  }};
  // The three-group operations report the compacted sequence's length.
  return static_cast<int>(orderByClauseMarks(wordNumber, component, groups).size());
}

// Compacts the caller's subject mark sums and collects the lists of the given own marks.
std::vector<int> orderSubjectSums(std::span<const int> markSums, int wordNumber, std::span<const int> dropped,
                                  std::span<const std::pair<int, SlotIndexList*>> collected) {
  // Each collected list is replaced whole, so the order of the pairs does not change the result.
  std::vector<int> sequence = compactClauseMarks(markSums, wordNumber, dropped);
  for (const auto& [mark, list] : collected) collectMarkPositions(sequence, mark, *list);
  return sequence;
}

// Clause marks of the clauses 1 to 6 of a complex sentence.
constexpr std::array<int, 6> kClauseMarks = {9, 8, 7, 10, 11, 12};

// Marks of one clause of a complex sentence: its words of the component carry the clause mark,
// its other words their own component.
std::vector<int> clauseMarks(int wordNumber, int component, int clauseMark, std::span<const int> clause) {
  // A negative `wordNumber` gives an empty array. With component 1 and clause mark 8, clause
  // values {1,2,0} become {8,2,0}.
  std::vector<int> marks(static_cast<std::size_t>(std::max(wordNumber, 0)), 0);
  for (int i = 0; i < wordNumber; ++i) {
    const int v = valueAt(clause, i);
    marks[static_cast<std::size_t>(i)] = v == component ? clauseMark : (v > 0 ? v : 0);
  }
  return marks;
}

void orderAcrossClauses(int wordNumber, int component, std::span<const int> clauseEnds, bool traceClauses,
                        const ClauseArrays& clauses, ClauseSlotLists& out) {
  // Entries 0 and 1 are never read: the trace covers only clause indices 2 to 5.
  static const char* const kAbsence[6] = {nullptr, nullptr, "jjc2[]不存在。", "jjc3[]不存在。", "jjc4[]不存在。",
                                          "jjc5[]不存在。"};
  static const char* const kHeading[6] = {nullptr, nullptr, "---xs001---", "---xs0001---", "---xs00001---",
                                          "---xs000001---"};
  const std::size_t words = static_cast<std::size_t>(std::max(wordNumber, 0));
  std::vector<int> sums(words, 0);
  for (std::size_t n = 0; n < clauses.size(); ++n) {
    std::vector<int> marks;
    // Clauses 1 and 2 are always marked without checking `clauseEnds`. Only subjects trace, and a
    // missing clause contributes all zeros.
    if (traceClauses && n >= 2) {
      // A clause whose end entry is missing or not above 0 is not there.
      if (valueAt(clauseEnds, static_cast<int>(n)) <= 0) {
        consoleWrite(kAbsence[n]);
        marks.assign(words, 0);
      } else {
        marks = clauseMarks(wordNumber, component, kClauseMarks[n], clauses[n]);
        consoleWrite(kHeading[n]);
        for (int m : marks) consoleWrite(std::to_string(m));
      }
    } else {
      marks = clauseMarks(wordNumber, component, kClauseMarks[n], clauses[n]);
    }
    for (std::size_t i = 0; i < words; ++i) sums[i] += marks[i];
  }
  // Every component code except the ordered one is dropped, so a lone clause's word of another
  // component leaves the sequence while its words of the component stay under the clause mark.
  // Example, component 3, five words: clause 1 {1,2,3,0,0} and clause 2 {0,0,0,1,3} sum to
  // {1,2,9,1,8}. The sequence is {9,8}, so `out[0]` is {0} and `out[1]` is {1}.
  std::vector<int> dropped;
  for (int code = 1; code <= 6; ++code)
    if (code != component) dropped.push_back(code);
  const std::vector<int> sequence = compactClauseMarks(sums, wordNumber, dropped);
  for (std::size_t n = 0; n < clauses.size(); ++n) collectMarkPositions(sequence, kClauseMarks[n], out[n]);
}

}  // namespace

void GroupSlotLists::clear() {
  jjc0.clear();
  jjc1.clear();
  jjc2.clear();
  main.clear();
}

// Words past `markSums` read 0 and are skipped, as is everything when `wordNumber` is 0 or
// negative.
std::vector<int> compactClauseMarks(std::span<const int> markSums, int wordNumber, std::span<const int> dropped) {
  std::vector<int> sequence;
  for (int i = 0; i < wordNumber; ++i) {
    const int v = valueAt(markSums, i);
    if (v != 0 && std::find(dropped.begin(), dropped.end(), v) == dropped.end()) sequence.push_back(v);
  }
  return sequence;
}

void collectMarkPositions(std::span<const int> sequence, int mark, SlotIndexList& positions) {
  // Clearing first makes every output a full replacement, never an append.
  positions.clear();
  for (std::size_t p = 0; p < sequence.size(); ++p)
    if (sequence[p] == mark) positions.push_back(static_cast<int>(p));
}

// Example, component 3, one group with other mark 8 that stays: jjc0 {0,1,3,0} marks {0,8,9,0} and
// main {3,0,0,2} marks {3,0,0,0}. The sums {3,8,9,0} compact to {3,8,9}, so jjc0 gets slot {2} and
// main gets {0}. The placeholder 8 moves jjc0's word from slot 1 to 2.
std::vector<int> orderByClauseMarks(int wordNumber, int component, std::span<ClauseOrderGroup> groups) {
  const std::size_t words = static_cast<std::size_t>(std::max(wordNumber, 0));
  std::vector<int> sums(words, 0);
  std::vector<int> dropped;
  for (ClauseOrderGroup& g : groups) {
    std::vector<int> marks(words, 0);
    for (std::size_t i = 0; i < words; ++i) {
      const int c = valueAt(g.components, static_cast<int>(i));
      marks[i] = c == component ? g.ownMark : (c > 0 ? g.otherMark : 0);
      sums[i] += marks[i];
    }
    // Dropping works on sums, so any word whose sum happens to equal a dropped mark also leaves
    // the sequence.
    if (g.otherMark != 0 && !g.otherWordsStay) dropped.push_back(g.otherMark);
    // The group's mark array is moved out only after its marks were added to the sums.
    if (g.marks) *g.marks = std::move(marks);
  }
  std::vector<int> sequence = compactClauseMarks(sums, wordNumber, dropped);
  for (ClauseOrderGroup& g : groups)
    if (g.slots) collectMarkPositions(sequence, g.ownMark, *g.slots);
  return sequence;
}

// --- One embedded group ---

void orderSubjectsOneEmbedded(int wordNumber, int surplus, std::span<const int> markSums, GroupSlotLists& out) {
  std::vector<int> dropped;
  // Mark 8 stays only when the surplus is above 0. The compacted sequence itself is discarded;
  // only the slot lists are kept.
  if (surplus <= 0) dropped.push_back(kOneGroupOther);
  const std::pair<int, SlotIndexList*> collected[] = {{kJjc0Own, &out.jjc0}, {1, &out.main}};
  orderSubjectSums(markSums, wordNumber, dropped, collected);
}

void orderPredicatesOneEmbedded(int wordNumber, const GroupComponents& in, GroupMarkArrays& marks,
                                GroupSlotLists& out) {
  // Predicates give jjc0's other words no mark.
  orderOneGroup(wordNumber, 2, 0, in, &marks, out);
}

void orderObjectsOneEmbedded(int wordNumber, int surplus, const GroupComponents& in, GroupMarkArrays& marks,
                             GroupSlotLists& out) {
  // Objects keep placeholders only with a positive surplus, and also hand back the mark arrays.
  orderOneGroup(wordNumber, 3, surplus > 0 ? kOneGroupOther : 0, in, &marks, out);
}

void orderAttributesOneEmbedded(int wordNumber, int surplus, const GroupComponents& in, GroupSlotLists& out) {
  orderOneGroup(wordNumber, 4, surplus > 0 ? kOneGroupOther : 0, in, nullptr, out);
}

void orderAdverbialsOneEmbedded(int wordNumber, int surplus, const GroupComponents& in, GroupSlotLists& out) {
  orderOneGroup(wordNumber, 5, surplus > 0 ? kOneGroupOther : 0, in, nullptr, out);
}

void orderComplementsOneEmbedded(int wordNumber, const GroupComponents& in, GroupSlotLists& out) {
  orderOneGroup(wordNumber, 6, 0, in, nullptr, out);
}

// --- Two embedded groups ---

void orderSubjectsTwoEmbedded(int wordNumber, const GroupRoles& roles, std::span<const int> markSums,
                              GroupSlotLists& out) {
  std::vector<int> dropped;
  // Each group's other mark stays only when that group fills the main subject (role 1).
  if (roles.jjc0 != 1) dropped.push_back(kTwoGroupJjc0Other);
  if (roles.jjc1 != 1) dropped.push_back(kTwoGroupJjc1Other);
  const std::pair<int, SlotIndexList*> collected[] = {{kJjc1Own, &out.jjc1}, {kJjc0Own, &out.jjc0}, {1, &out.main}};
  orderSubjectSums(markSums, wordNumber, dropped, collected);
}

void orderPredicatesTwoEmbedded(int wordNumber, const GroupComponents& in, GroupMarkArrays& marks,
                                GroupSlotLists& out) {
  // Default roles and no other marks leave only own marks in the sequence.
  orderTwoGroups(wordNumber, 2, GroupRoles{}, false, in, &marks, out);
}

void orderObjectsTwoEmbedded(int wordNumber, const GroupRoles& roles, const GroupComponents& in,
                             GroupMarkArrays& marks, GroupSlotLists& out) {
  orderTwoGroups(wordNumber, 3, roles, true, in, &marks, out);
}

void orderAttributesTwoEmbedded(int wordNumber, const GroupRoles& roles, const GroupComponents& in,
                                GroupSlotLists& out) {
  orderTwoGroups(wordNumber, 4, roles, true, in, nullptr, out);
}

void orderAdverbialsTwoEmbedded(int wordNumber, const GroupRoles& roles, const GroupComponents& in,
                                GroupSlotLists& out) {
  orderTwoGroups(wordNumber, 5, roles, true, in, nullptr, out);
}

void orderComplementsTwoEmbedded(int wordNumber, const GroupRoles& roles, const GroupComponents& in,
                                 GroupSlotLists& out) {
  orderTwoGroups(wordNumber, 6, roles, true, in, nullptr, out);
}

// --- Three embedded groups ---

int orderSubjectsThreeEmbedded(int wordNumber, const GroupRoles& roles, std::span<const int> markSums,
                               GroupSlotLists& out) {
  // Three groups use distinct other marks 10, 11 and 12, so each can be kept or dropped on its
  // own.
  std::vector<int> dropped;
  if (roles.jjc0 != 1) dropped.push_back(kThreeGroupJjc0Other);
  if (roles.jjc1 != 1) dropped.push_back(kThreeGroupJjc1Other);
  if (roles.jjc2 != 1) dropped.push_back(kThreeGroupJjc2Other);
  const std::pair<int, SlotIndexList*> collected[] = {
      {kJjc2Own, &out.jjc2}, {kJjc1Own, &out.jjc1}, {kJjc0Own, &out.jjc0}, {1, &out.main}};
  return static_cast<int>(orderSubjectSums(markSums, wordNumber, dropped, collected).size());
}

int orderObjectsThreeEmbedded(int wordNumber, const GroupRoles& roles, const GroupComponents& in,
                              GroupMarkArrays& marks, GroupSlotLists& out) {
  return orderThreeGroups(wordNumber, 3, roles, in, &marks, out);
}

int orderAttributesThreeEmbedded(int wordNumber, const GroupRoles& roles, const GroupComponents& in,
                                 GroupSlotLists& out) {
  return orderThreeGroups(wordNumber, 4, roles, in, nullptr, out);
}

int orderAdverbialsThreeEmbedded(int wordNumber, const GroupRoles& roles, const GroupComponents& in,
                                 GroupSlotLists& out) {
  return orderThreeGroups(wordNumber, 5, roles, in, nullptr, out);
}

int orderComplementsThreeEmbedded(int wordNumber, const GroupRoles& roles, const GroupComponents& in,
                                  GroupSlotLists& out) {
  return orderThreeGroups(wordNumber, 6, roles, in, nullptr, out);
}

// --- Clauses of a complex sentence ---

void orderSubjectsAcrossClauses(int wordNumber, std::span<const int> clauseEnds, const ClauseArrays& clauses,
                                ClauseSlotLists& out) {
  // Only subjects pass clause ends and print the trace.
  orderAcrossClauses(wordNumber, 1, clauseEnds, true, clauses, out);
}

void orderPredicatesAcrossClauses(int wordNumber, const ClauseArrays& clauses, ClauseSlotLists& out) {
  // An empty `clauseEnds` with tracing off marks all six clauses unconditionally.
  orderAcrossClauses(wordNumber, 2, {}, false, clauses, out);
}

void orderObjectsAcrossClauses(int wordNumber, const ClauseArrays& clauses, ClauseSlotLists& out) {
  orderAcrossClauses(wordNumber, 3, {}, false, clauses, out);
}

void orderAttributesAcrossClauses(int wordNumber, const ClauseArrays& clauses, ClauseSlotLists& out) {
  orderAcrossClauses(wordNumber, 4, {}, false, clauses, out);
}

void orderAdverbialsAcrossClauses(int wordNumber, const ClauseArrays& clauses, ClauseSlotLists& out) {
  orderAcrossClauses(wordNumber, 5, {}, false, clauses, out);
}

void orderComplementsAcrossClauses(int wordNumber, const ClauseArrays& clauses, ClauseSlotLists& out) {
  orderAcrossClauses(wordNumber, 6, {}, false, clauses, out);
}

}  // namespace kesu
