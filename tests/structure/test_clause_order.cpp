#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/console.h"
#include "structure/clause_order.h"

namespace kesu {
namespace {

using Marks = std::vector<int>;

TEST(ClauseOrderOneGroup, ObjectsOfAnEmbeddedClauseThatIsTheObject) {
  // Main subject and predicate, then an embedded subject, predicate and object that stands as
  // the main clause's object: the object slots are words 2, 3 and 4.
  const Marks group = {0, 0, 1, 2, 3}, main = {1, 2, 0, 0, 0};
  GroupMarkArrays marks;
  GroupSlotLists out;
  out.main = {5, 6};  // an earlier sentence's entries never survive
  orderObjectsOneEmbedded(5, 3, {group, {}, {}, main}, marks, out);
  EXPECT_EQ(marks.jjc0, (Marks{0, 0, 8, 8, 9}));
  EXPECT_EQ(marks.main, (Marks{0, 0, 0, 0, 0}));
  EXPECT_EQ(out.jjc0, (SlotIndexList{2}));
  EXPECT_TRUE(out.main.empty());
}

TEST(ClauseOrderOneGroup, ObjectsOfAnEmbeddedClauseThatIsTheSubject) {
  // Embedded subject, predicate, object as the main subject; main predicate and object.
  const Marks group = {1, 2, 3, 0, 0}, main = {0, 0, 0, 2, 3};
  GroupMarkArrays marks;
  GroupSlotLists out;
  orderObjectsOneEmbedded(5, 0, {group, {}, {}, main}, marks, out);
  EXPECT_EQ(marks.jjc0, (Marks{0, 0, 9, 0, 0}));  // no other-word marks without a surplus
  EXPECT_EQ(marks.main, (Marks{0, 0, 0, 0, 3}));
  EXPECT_EQ(out.jjc0, (SlotIndexList{0}));
  EXPECT_EQ(out.main, (SlotIndexList{1}));
}

TEST(ClauseOrderOneGroup, OtherOperations) {
  const Marks group = {4, 1, 5, 2, 6, 0, 0, 0}, main = {0, 0, 0, 0, 0, 4, 5, 2};
  GroupMarkArrays marks;
  GroupSlotLists out;
  orderPredicatesOneEmbedded(8, {group, {}, {}, main}, marks, out);
  EXPECT_EQ(marks.jjc0, (Marks{0, 0, 0, 9, 0, 0, 0, 0}));  // predicates give no other-word marks
  EXPECT_EQ(out.jjc0, (SlotIndexList{0}));
  EXPECT_EQ(out.main, (SlotIndexList{1}));
  orderAttributesOneEmbedded(8, 1, {group, {}, {}, main}, out);  // the clause stands as an attribute
  EXPECT_EQ(out.jjc0, (SlotIndexList{0}));
  EXPECT_EQ(out.main, (SlotIndexList{5}));  // the four other words of the group stay as placeholders
  orderAdverbialsOneEmbedded(8, 0, {group, {}, {}, main}, out);
  EXPECT_EQ(out.jjc0, (SlotIndexList{0}));
  EXPECT_EQ(out.main, (SlotIndexList{1}));
  orderComplementsOneEmbedded(8, {group, {}, {}, main}, out);
  EXPECT_EQ(out.jjc0, (SlotIndexList{0}));
  EXPECT_TRUE(out.main.empty());

  // Subjects: the caller's sums (9 / 8 / 1); 8 stays only with a surplus.
  const Marks sums = {1, 0, 8, 9, 8};
  orderSubjectsOneEmbedded(5, 2, sums, out);
  EXPECT_EQ(out.jjc0, (SlotIndexList{2}));
  EXPECT_EQ(out.main, (SlotIndexList{0}));
  orderSubjectsOneEmbedded(5, 0, sums, out);
  EXPECT_EQ(out.jjc0, (SlotIndexList{1}));
}

TEST(ClauseOrder, WordCountZeroWritesNothing) {
  const Marks group = {3, 3}, main = {3, 3};
  GroupMarkArrays marks;
  GroupSlotLists out;
  out.jjc0 = {1};
  orderObjectsOneEmbedded(0, 1, {group, {}, {}, main}, marks, out);
  EXPECT_TRUE(marks.jjc0.empty());
  EXPECT_TRUE(marks.main.empty());
  EXPECT_TRUE(out.jjc0.empty());
  EXPECT_TRUE(out.main.empty());
}

TEST(ClauseOrder, ArraysShorterThanTheWordCountReadAsZero) {
  const Marks group = {3}, main = {0, 3};
  GroupMarkArrays marks;
  GroupSlotLists out;
  orderObjectsOneEmbedded(30, 1, {group, {}, {}, main}, marks, out);
  EXPECT_EQ(marks.jjc0.size(), 30u);
  EXPECT_EQ(out.jjc0, (SlotIndexList{0}));
  EXPECT_EQ(out.main, (SlotIndexList{1}));
}

TEST(ClauseOrderTwoGroups, RolesChooseWhichOtherWordsStay) {
  // jjc0 (words 0, 1: subject, predicate) is the main subject; main predicate at 2; jjc1
  // (words 3, 4: subject, predicate) is the main object.
  const Marks jjc0 = {1, 2, 0, 0, 0}, jjc1 = {0, 0, 0, 1, 2}, main = {0, 0, 2, 0, 0};
  const GroupRoles roles{1, 3, 0};
  GroupSlotLists out;
  const Marks sums = {9, 8, 0, 7, -8};
  orderSubjectsTwoEmbedded(5, roles, sums, out);  // jjc0's 8 stays, jjc1's -8 goes
  EXPECT_EQ(out.jjc0, (SlotIndexList{0}));
  EXPECT_EQ(out.jjc1, (SlotIndexList{2}));
  EXPECT_TRUE(out.main.empty());

  GroupMarkArrays marks;
  orderObjectsTwoEmbedded(5, roles, {jjc0, jjc1, {}, main}, marks, out);  // the reverse
  EXPECT_EQ(marks.jjc0, (Marks{8, 8, 0, 0, 0}));
  EXPECT_EQ(marks.jjc1, (Marks{0, 0, 0, -8, -8}));
  EXPECT_TRUE(out.jjc0.empty());
  EXPECT_TRUE(out.jjc1.empty());

  orderPredicatesTwoEmbedded(5, {jjc0, jjc1, {}, main}, marks, out);
  EXPECT_EQ(marks.jjc0, (Marks{0, 9, 0, 0, 0}));
  EXPECT_EQ(marks.jjc1, (Marks{0, 0, 0, 0, 7}));
  EXPECT_EQ(marks.main, (Marks{0, 0, 2, 0, 0}));
  EXPECT_EQ(out.jjc0, (SlotIndexList{0}));
  EXPECT_EQ(out.main, (SlotIndexList{1}));
  EXPECT_EQ(out.jjc1, (SlotIndexList{2}));
}

TEST(ClauseOrderTwoGroups, Table) {
  // Attributes: jjc0 words 0-2 (attribute, subject, predicate), main words 3-4 (attribute,
  // subject), jjc1 words 5-6 (attribute, predicate).
  const Marks jjc0 = {4, 1, 2, 0, 0, 0, 0}, jjc1 = {0, 0, 0, 0, 0, 4, 2}, main = {0, 0, 0, 4, 1, 0, 0};
  struct Case {
    GroupRoles roles;
    SlotIndexList jjc0, jjc1, main;
  };
  const Case cases[] = {
      {{4, 4, 0}, {0}, {4}, {3}},  // both fill attributes: drop 0 only
      {{4, 0, 0}, {0}, {4}, {3}},  // only jjc0: -8 goes
      {{0, 4, 0}, {0}, {2}, {1}},  // only jjc1: 8 goes
      {{1, 3, 0}, {0}, {2}, {1}},  // neither
  };
  for (const auto& c : cases) {
    GroupSlotLists out;
    orderAttributesTwoEmbedded(7, c.roles, {jjc0, jjc1, {}, main}, out);
    EXPECT_EQ(out.jjc0, c.jjc0);
    EXPECT_EQ(out.jjc1, c.jjc1);
    EXPECT_EQ(out.main, c.main);
  }
  GroupSlotLists out;
  orderAdverbialsTwoEmbedded(7, {0, 0, 0}, {jjc0, jjc1, {}, main}, out);
  EXPECT_TRUE(out.jjc0.empty() && out.jjc1.empty() && out.main.empty());
  orderComplementsTwoEmbedded(7, {0, 0, 0}, {jjc0, jjc1, {}, main}, out);
  EXPECT_TRUE(out.jjc0.empty() && out.jjc1.empty() && out.main.empty());
}

TEST(ClauseOrderThreeGroups, AllThreeFillTheObject) {
  // Each group: a subject and an object; a main predicate at word 6.
  const Marks jjc0 = {1, 3, 0, 0, 0, 0, 0}, jjc1 = {0, 0, 1, 3, 0, 0, 0}, jjc2 = {0, 0, 0, 0, 1, 3, 0},
              main = {0, 0, 0, 0, 0, 0, 2};
  GroupMarkArrays marks;
  GroupSlotLists out;
  EXPECT_EQ(orderObjectsThreeEmbedded(7, {3, 3, 3}, {jjc0, jjc1, jjc2, main}, marks, out), 6);
  EXPECT_EQ(out.jjc0, (SlotIndexList{1}));
  EXPECT_EQ(out.jjc1, (SlotIndexList{3}));
  EXPECT_EQ(out.jjc2, (SlotIndexList{5}));
  EXPECT_EQ(marks.jjc0, (Marks{10, 9, 0, 0, 0, 0, 0}));
  EXPECT_EQ(marks.jjc2, (Marks{0, 0, 0, 0, 12, 8, 0}));
  EXPECT_EQ(marks.main, (Marks{0, 0, 0, 0, 0, 0, 0}));

  // A group whose role is another component, or none, drops its other words.
  EXPECT_EQ(orderObjectsThreeEmbedded(7, {3, 0, 1}, {jjc0, jjc1, jjc2, main}, marks, out), 4);
  EXPECT_EQ(out.jjc0, (SlotIndexList{1}));
  EXPECT_EQ(out.jjc1, (SlotIndexList{2}));
  EXPECT_EQ(out.jjc2, (SlotIndexList{3}));
  // jjc0 alone fills the object: its other words stay, those of jjc1 and jjc2 go alike.
  EXPECT_EQ(orderObjectsThreeEmbedded(7, {3, 1, 1}, {jjc0, jjc1, jjc2, main}, marks, out), 4);
  EXPECT_EQ(out.jjc2, (SlotIndexList{3}));
}

TEST(ClauseOrderThreeGroups, SubjectsAndTheOtherComponents) {
  // Sums: jjc0 (9 / 10) words 0-1, main subject word 2, jjc1 (7 / 11) words 3-4, jjc2 (8 / 12)
  // words 5-6.
  const Marks sums = {9, 10, 1, 7, 11, 8, 12};
  GroupSlotLists out;
  struct Case {
    GroupRoles roles;
    int length;
    SlotIndexList jjc0, main, jjc1, jjc2;
  };
  const Case cases[] = {
      {{1, 1, 1}, 7, {0}, {2}, {3}, {5}},
      {{1, 3, 0}, 5, {0}, {2}, {3}, {4}},
      {{0, 0, 0}, 4, {0}, {1}, {2}, {3}},
      {{1, 1, 0}, 6, {0}, {2}, {3}, {5}},  // two groups fill the subject: the third's other words go
  };
  for (const auto& c : cases) {
    EXPECT_EQ(orderSubjectsThreeEmbedded(7, c.roles, sums, out), c.length);
    EXPECT_EQ(out.jjc0, c.jjc0);
    EXPECT_EQ(out.main, c.main);
    EXPECT_EQ(out.jjc1, c.jjc1);
    EXPECT_EQ(out.jjc2, c.jjc2);
  }
  // Complements, adverbials and attributes follow the same rule.
  const Marks jjc0 = {6, 2, 0, 0}, jjc1 = {0, 0, 5, 0}, jjc2 = {0, 0, 0, 4}, main = {};
  EXPECT_EQ(orderComplementsThreeEmbedded(4, {6, 0, 0}, {jjc0, jjc1, jjc2, main}, out), 2);
  EXPECT_EQ(out.jjc0, (SlotIndexList{0}));
  EXPECT_EQ(orderAdverbialsThreeEmbedded(4, {0, 5, 5}, {jjc0, jjc1, jjc2, main}, out), 2);
  EXPECT_EQ(out.jjc1, (SlotIndexList{0}));
  EXPECT_EQ(orderAttributesThreeEmbedded(4, {0, 0, 0}, {jjc0, jjc1, jjc2, main}, out), 1);
  EXPECT_EQ(out.jjc2, (SlotIndexList{0}));
}

// --- Clauses of a complex sentence ---

TEST(ClauseOrderAcrossClauses, TwoClausesPrintTheAbsenceOfTheOthers) {
  const Marks c1 = {1, 2, 0, 0, 0}, c2 = {0, 0, 0, 1, 2}, none;
  const Marks ends = {2, 5};
  ClauseSlotLists out;
  out[2] = {4};
  ConsoleCapture capture;
  orderSubjectsAcrossClauses(5, ends, {c1, c2, none, none, none, none}, out);
  EXPECT_EQ(capture.bytes(), std::string("jjc2[]不存在。jjc3[]不存在。jjc4[]不存在。jjc5[]不存在。"));
  EXPECT_EQ(out[0], (SlotIndexList{0}));
  EXPECT_EQ(out[1], (SlotIndexList{1}));
  for (int n = 2; n < 6; ++n) EXPECT_TRUE(out[static_cast<std::size_t>(n)].empty());
}

TEST(ClauseOrderAcrossClauses, ThirdClauseTrace) {
  // Three clauses of subject and predicate, each followed by a punctuation word.
  const Marks c1 = {1, 2}, c2 = {0, 0, 0, 1, 2}, c3 = {0, 0, 0, 0, 0, 0, 1, 2}, none;
  const Marks ends = {2, 5, 8};
  ClauseSlotLists out;
  ConsoleCapture capture;
  orderSubjectsAcrossClauses(9, ends, {c1, c2, c3, none, none, none}, out);
  EXPECT_EQ(capture.bytes(), std::string("---xs001---000000720jjc3[]不存在。jjc4[]不存在。jjc5[]不存在。"));
  EXPECT_EQ(out[0], (SlotIndexList{0}));
  EXPECT_EQ(out[1], (SlotIndexList{1}));
  EXPECT_EQ(out[2], (SlotIndexList{2}));
}

TEST(ClauseOrderAcrossClauses, FourthClauseAndOtherComponents) {
  // Clause 1: subject 0, object 1; clause 2: predicate 3; clause 3: object 5; clause 4:
  // subject 7, object 8. Punctuation at 2, 4, 6.
  const Marks c1 = {1, 3}, c2 = {0, 0, 0, 2}, c3 = {0, 0, 0, 0, 0, 3}, c4 = {0, 0, 0, 0, 0, 0, 0, 1, 3}, none;
  const ClauseArrays clauses = {c1, c2, c3, c4, none, none};
  const Marks ends = {2, 4, 6, 9};
  ClauseSlotLists out;
  ConsoleCapture capture;
  orderSubjectsAcrossClauses(9, ends, clauses, out);
  EXPECT_EQ(capture.bytes(), std::string("---xs001---000003000---xs0001---000000010"
                                         "3jjc4[]不存在。jjc5[]不存在。"));
  EXPECT_EQ(out[0], (SlotIndexList{0}));
  EXPECT_EQ(out[3], (SlotIndexList{1}));  // the mark 10
  EXPECT_TRUE(out[1].empty());            // a clause without subjects gets no entry
  ClauseSlotLists objects;
  capture.take();
  orderObjectsAcrossClauses(9, clauses, objects);
  EXPECT_EQ(capture.bytes(), "");  // only the subject operation prints
  EXPECT_EQ(objects[0], (SlotIndexList{0}));
  EXPECT_TRUE(objects[1].empty());
  EXPECT_EQ(objects[2], (SlotIndexList{1}));
  EXPECT_EQ(objects[3], (SlotIndexList{2}));
  orderPredicatesAcrossClauses(9, clauses, objects);
  EXPECT_EQ(objects[1], (SlotIndexList{0}));
  EXPECT_TRUE(objects[0].empty());
  for (auto op : {orderAttributesAcrossClauses, orderAdverbialsAcrossClauses, orderComplementsAcrossClauses}) {
    op(9, clauses, objects);
    for (const auto& list : objects) EXPECT_TRUE(list.empty());
  }
}

}  // namespace
}  // namespace kesu
