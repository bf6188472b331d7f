// The checks of a sentence with two embedded groups: group lists, the touching test, the roles
// of both groups, clause order and the 18 checks of the main clause, jjc0 and jjc1.
#include <algorithm>
#include <vector>

#include "common/console.h"
#include "driver/collocation_stages.h"
#include "driver/collocation_support.h"
#include "structure/clause_order.h"

namespace kesu {

namespace {

using enum CollocationKind;


// The checks of a sentence with two embedded groups, in the order they run.
const CollocationCheckSpec kTwoGroupChecks[] = {
    {.kind = kSubjectPredicate,
     .group = kMainClause,
     .heading = "  主句中主语--谓语  搭配判断：",
     .correct = withVerdict(allVerdicts(" 主语谓语--搭配正确。"), 5, "---主语谓语--搭配正确。"),
     .improper = withVerdict(allVerdicts(" 主语谓语--搭配不当。"), 5, "---主语谓语--搭配不当。"),
     .condition = {CountSource::kMainLists, {kSubject}}},
    {.kind = kPredicateObject,
     .group = kMainClause,
     .heading = "  主句中-----谓语--宾语 搭配判断：",
     .correct = allVerdicts(" 谓语宾语--搭配正确。"),
     .improper = allVerdicts(" 谓语宾语--搭配不当。"),
     .condition = {CountSource::kMainLists, {kObject}}},
    {.kind = kSubjectPredicate,
     .group = kEmbeddedGroup0,
     .heading = " 从附附句(jjc0[])：主语--谓语  搭配判断：",
     .correct = allVerdicts(" 主语谓语--搭配正确。"),
     .improper = allVerdicts(" 主语谓语--搭配不当。"),
     .condition = {CountSource::kGroupCounts, {kSubject}}},
    {.kind = kPredicateObject,
     .group = kEmbeddedGroup0,
     .heading = " 从附附句(jjc0[])----谓语--宾语 搭配判断：",
     .correct = allVerdicts(" 谓语宾语--搭配正确。"),
     .improper = allVerdicts(" 谓语宾语--搭配不当。"),
     .condition = {CountSource::kGroupCounts, {kObject}}},
    {.kind = kSubjectPredicate,
     .group = kEmbeddedGroup1,
     .heading = " 从附附句(jjc1[])：主语--谓语  搭配判断：",
     .correct = allVerdicts(" 主语谓语--搭配正确#。"),
     .improper = allVerdicts(" 主语谓语--搭配不当#。"),
     .condition = {CountSource::kGroupCounts, {kSubject}}},
    {.kind = kPredicateObject,
     .group = kEmbeddedGroup1,
     .heading = " 从附附句(jjc1[])-----谓语--宾语 搭配判断：",
     .correct = allVerdicts(" 谓语宾语--搭配正确。"),
     .improper = allVerdicts(" 谓语宾语--搭配不当。"),
     .condition = {CountSource::kGroupCounts, {kObject}}},
    {.kind = kAttributeObject,
     .group = kMainClause,
     .heading = " 主句------定语-宾语 的搭配判断：",
     .correct = allVerdicts(" 定语宾语--搭配正确。"),
     .improper = allVerdicts(" 定语宾语--搭配不当。"),
     .slotAction = true,
     .condition = {CountSource::kMainLists, {kObject, kAttribute}}},
    {.kind = kAttributeSubject,
     .group = kMainClause,
     .heading = "  主句-----定语-主语 的搭配判断：",
     .correct = allVerdicts(" 定语主语--搭配正确。"),
     .improper = allVerdicts(" 定语主语--搭配不当。"),
     .slotAction = true,
     .condition = {CountSource::kMainLists, {kSubject, kAttribute}}},
    {.kind = kAdverbialPredicate,
     .group = kMainClause,
     .heading = "-----主句----状语--谓语 的搭配判断：",
     .correct = usualVerdicts(kAdverbialPredicate, true),
     .improper = usualVerdicts(kAdverbialPredicate, false),
     .slotAction = true,
     .condition = {CountSource::kMainLists, {kAdverbial}}},
    {.kind = kPredicateComplement,
     .group = kMainClause,
     .heading = "-----主句--谓语+多补语判断--",
     .correct = kWidePredicateComplementCorrect,
     .improper = usualVerdicts(kPredicateComplement, false),
     .slotAction = true,
     .condition = {CountSource::kMainLists, {kComplement}}},
    {.kind = kAttributeObject,
     .group = kEmbeddedGroup0,
     .heading = " 从附附句(jjc0[])---定语-宾语 的搭配判断：",
     .correct = allVerdicts(" 定语宾语--搭配正确。"),
     .improper = allVerdicts(" 定语宾语--搭配不当。"),
     .slotAction = true,
     .condition = {CountSource::kGroupCounts, {kAttribute, kObject}}},
    {.kind = kAttributeSubject,
     .group = kEmbeddedGroup0,
     .heading = " 从附附句(jjc0[])----定语-主语 的搭配判断：",
     .correct = withVerdict(allVerdicts(" 定语主语--搭配正确。"), 7, "---定语主语--搭配正确。"),
     .improper = allVerdicts(" 定语主语--搭配不当。"),
     .slotAction = true,
     .condition = {CountSource::kGroupCounts, {kAttribute, kSubject}}},
    {.kind = kAdverbialPredicate,
     .group = kEmbeddedGroup0,
     .heading = " 从附附句(jjc0[])----状语--谓语 的搭配判断：",
     .correct = allVerdicts(" 状语谓语--搭配正确。"),
     .improper = allVerdicts(" 状语谓语--搭配不当。"),
     .slotAction = true,
     .condition = {CountSource::kGroupCounts, {kAdverbial}}},
    {.kind = kPredicateComplement,
     .group = kEmbeddedGroup0,
     .heading = "------从附附句(jjc0[])-----谓语+多补语判断---",
     .correct = kWidePredicateComplementCorrect,
     .improper = usualVerdicts(kPredicateComplement, false),
     .slotAction = true,
     .condition = {CountSource::kGroupCounts, {kComplement}}},
    {.kind = kAttributeObject,
     .group = kEmbeddedGroup1,
     .heading = "------从附附句(jjc1[])---定语-宾语 的搭配判断：",
     .correct = usualVerdicts(kAttributeObject, true),
     .improper = usualVerdicts(kAttributeObject, false),
     .slotAction = true,
     .condition = {CountSource::kGroupCounts, {kAttribute, kObject}}},
    {.kind = kAttributeSubject,
     .group = kEmbeddedGroup1,
     .heading = "-----从附附句(jjc1[])---定语-主语 的搭配判断：",
     .correct = usualVerdicts(kAttributeSubject, true),
     .improper = usualVerdicts(kAttributeSubject, false),
     .slotAction = true,
     .condition = {CountSource::kGroupCounts, {kAttribute, kSubject}}},
    {.kind = kAdverbialPredicate,
     .group = kEmbeddedGroup1,
     .heading = "------从附附句(jjc1[])----状语--谓语 的搭配判断：",
     .correct = usualVerdicts(kAdverbialPredicate, true),
     .improper = usualVerdicts(kAdverbialPredicate, false),
     .slotAction = true,
     .condition = {CountSource::kGroupCounts, {kAdverbial}}},
    {.kind = kPredicateComplement,
     .group = kEmbeddedGroup1,
     .heading = "-----从附附句(jjc1[])-----谓语+多补语判断---",
     .correct = kWidePredicateComplementCorrect,
     .improper = usualVerdicts(kPredicateComplement, false),
     .slotAction = true,
     .condition = {CountSource::kGroupCounts, {kComplement}}},
};

// A role test of jjc0 counts the main slots of the tested component that hold the group's
// first predicate, subject, attribute, object and adverbial.
RoleMatches matchGroup0(int role, const std::array<int, 7>& counts) {
  // The main slots searched are those of the component being tested as jjc0's role; each field
  // counts how often one of jjc0's first words appears there, and a field that is skipped keeps
  // RoleMatches' default.
  const SlotTexts& main = mainWordSlots(role);
  RoleMatches m;
  m.p = countMatches(main, g_sentence.embeddedPredicateWord[0]);
  // The subject is not searched when the role itself is kSubject, so group0Passes relies on the
  // group's subject count for that role instead of m.s.
  if (role != kSubject) m.s = countMatches(main, g_sentence.embeddedSubjectWord[0]);
  // A component is searched only when jjc0 has words of it and it is not the role under test,
  // since the group's own role words cannot be expected among the main words of that role.
  if (counts[kAttribute] > 0 && role != kAttribute) m.a = countMatches(main, g_sentence.embeddedAttributeWord[0]);
  if (counts[kObject] > 0 && role != kObject) m.o = countMatches(main, g_sentence.embeddedObjectWord[0]);
  if (counts[kAdverbial] > 0 && role != kAdverbial) m.d = countMatches(main, g_sentence.embeddedAdverbialWord[0]);
  return m;
}

// Decides whether jjc0 fills the given main component: the first embedded slot of that component
// must be empty, and the main slots of that component must hold jjc0's predicate and subject plus
// one more of its components, chosen by what the group contains. For example, an adverbial test
// with attributes present needs m.a, m.s and m.p all at least 1, and any objects are then ignored.
bool group0Passes(int role, const std::array<int, 7>& counts) {
  // A group whose role component already holds a word in the first embedded slot cannot stand in
  // that role, so the test fails before any matching.
  if (!embeddedWordSlots(role)[0].empty()) return false;
  const RoleMatches m = matchGroup0(role, counts);
  const bool hasSubjects = counts[kSubject] > 0;
  switch (role) {
    case kAdverbial:
      // Each role checks the group's components in its own precedence; only the first component
      // present adds a condition, so a group with both attributes and objects is judged on
      // attributes alone here.
      if (counts[kAttribute] > 0) return m.a >= 1 && m.s >= 1 && m.p >= 1;
      if (counts[kObject] > 0) return m.o >= 1 && m.s >= 1 && m.p >= 1;
      return m.s >= 1 && m.p >= 1;
    case kAttribute:
      if (counts[kAdverbial] > 0) return m.d >= 1 && m.s >= 1 && m.p >= 1;
      if (counts[kObject] > 0) return m.o >= 1 && m.s >= 1 && m.p >= 1;
      return m.s >= 1 && m.p >= 1;
    case kSubject:
      // For kSubject, m.s was never counted, so the group only has to have at least one subject of
      // its own.
      if (counts[kAdverbial] > 0) return m.d >= 1 && hasSubjects && m.p >= 1;
      if (counts[kAttribute] > 0) return m.a >= 1 && hasSubjects && m.p >= 1;
      if (counts[kObject] > 0) return m.o >= 1 && hasSubjects && m.p >= 1;
      return hasSubjects && m.p >= 1;
    case kObject:
      if (counts[kAdverbial] > 0) return m.d >= 1 && m.s >= 1 && m.p >= 1;
      if (counts[kAttribute] > 0) return m.a >= 1 && m.s >= 1 && m.p >= 1;
      return m.s >= 1 && m.p >= 1;
    // Any other role, such as kPredicate or kComplement, is never accepted as jjc0's role.
    default:
      return false;
  }
}

// Role tests handed to findGroup0Role, each pairing the role tried for jjc0 with the line written
// to the console for it.
constexpr Group0RoleTest kGroup0RoleTests[] = {
    {kAdverbial, "第一组jjc0为状语从附分句"},
    {kAttribute, "第一组jjc0为定语从附分句"},
    {kSubject, "第一组jjc0为主语从附分句"},
    {kObject, "第一组jjc0为宾语从附分句"},
};

// Only called with a nonzero role from checkTwoEmbeddedGroups, so the default case serves
// kAttribute.
const char* group1Line(int role) {
  switch (role) {
    case kAdverbial: return "第2组jjc1为状语从附分句";
    case kSubject: return "第2组jjc1为主语从附分句";
    case kObject: return "第2组jjc1为宾语从附分句";
    default: return "第2组jjc1为定语从附分句";
  }
}

// The role of jjc1, from jjc0's role and the slot surpluses; 0 when no rule holds.
int group1RoleFrom(int group0Role) {
  // Each surplus flag is true when the matching slot surplus is above zero; jjc1 can take a role
  // only when jjc0's own component still shows a surplus.
  const CollocationAnalysis& a = g_collocation;
  const bool adv = a.adverbialSlotSurplus > 0;
  const bool attr = a.attributeSlotSurplus > 0;
  const bool subj = a.subjectSlotSurplus > 0;
  const bool obj = a.objectSlotSurplus > 0;
  // Within each case the tests run in a fixed precedence, and jjc1 takes jjc0's own role only when
  // no other component shows a surplus. For example, jjc0 as kAttribute with attribute and subject
  // surpluses but none for adverbials gives jjc1 kSubject.
  switch (group0Role) {
    case kAttribute:
      if (attr && adv) return kAdverbial;
      if (attr && subj) return kSubject;
      if (attr && obj) return kObject;
      if (attr && !subj && !obj && !adv) return kAttribute;
      return 0;
    case kAdverbial:
      if (adv && attr) return kAttribute;
      if (adv && subj) return kSubject;
      if (adv && obj) return kObject;
      if (adv && !subj && !obj && !attr) return kAdverbial;
      return 0;
    case kSubject:
      if (subj && adv) return kAdverbial;
      if (subj && attr) return kAttribute;
      if (subj && obj) return kObject;
      if (subj && !attr && !obj && !adv) return kSubject;
      return 0;
    case kObject:
      if (obj && adv) return kAdverbial;
      if (obj && subj) return kSubject;
      if (obj && attr) return kAttribute;
      if (obj && !subj && !attr && !adv) return kObject;
      return 0;
    default:
      return 0;
  }
}

// Regathers one group's ordered slots: the words of the component the group fills stand in
// the main word slots; its predicates always in the embedded slots.
}  // namespace

// Handles a sentence split into two embedded groups: splits them, warns when they run together,
// finds the role of jjc0 and then jjc1, places both groups over the sentence's words to build the
// slot order of every component, gathers the ordered slots of the main clause and each group, and
// runs the core and modifier checks for each clause in table order.
void checkTwoEmbeddedGroups() {
  CollocationAnalysis& a = g_collocation;
  splitEmbeddedGroups();
  // The loop stops after the first group that runs into the next clause, so the
  // missing-punctuation warning is written at most once.
  for (int g = 0; g < 2; ++g) {
    if (groupRunsIntoSecondClause(a.embeddedGroupComponents[g])) {
      consoleWrite("错误提示：   该语句中的从附句相连，缺少必要的标点：可能会使部分分析结果出现差错！");
      break;
    }
  }
  countEmbeddedGroupComponents(2);
  // Writes jjc0's role line, if any, and stores the role in embeddedGroup0Role, which
  // group1RoleFrom reads on the next line.
  findGroup0Role(kGroup0RoleTests, group0Passes, "。");
  a.embeddedGroup1Role = group1RoleFrom(a.embeddedGroup0Role);
  if (a.embeddedGroup1Role != 0) consoleWrite(group1Line(a.embeddedGroup1Role));
  // Closes the role lines written above with a full stop.
  consoleWrite("。");

  // Place both groups and build the order arrays.
  const int n = std::clamp(g_sentence.wordNumber, 0, kCheckWordCapacity);
  // Negative component marks are clamped to 0 so the placement and order builders see only zero or
  // a component code.
  std::vector<int> embeddedMarks(n), mainMarks(n);
  for (int i = 0; i < n; ++i) {
    embeddedMarks[i] = std::max(0, g_sentence.embeddedComponentOfWord[i]);
    mainMarks[i] = std::max(0, g_sentence.mainComponentOfWord[i]);
  }
  const int len0 = entryOr(a.embeddedRunLengths, 0);
  const int len1 = entryOr(a.embeddedRunLengths, 1);
  // The run starts are searched over the embedded and main words together.
  const std::vector<int> runStarts =
      mainRunStartsOf(embeddedMarks, g_sentence.embeddedWordCount + g_sentence.mainWordCount, g_sentence.mainWordCount);
  // Each group starts its run length before the start of its run; e.g. a first run start of 10 and
  // len0 of 3 give start0 7.
  const int start0 = entryOr(runStarts, 0) - len0;
  // When no second run start of at least 1 exists, jjc1 is placed at the end instead: with 20
  // words and len1 of 4, start1 is 20 - 4 - 1 = 15.
  const int start1 = entryOr(runStarts, 1) >= 1 ? entryOr(runStarts, 1) - len1 : g_sentence.wordNumber - len1 - 1;
  const std::vector<int> group0Marks = placeGroup(embeddedMarks, a.embeddedGroupComponents[0], start0);
  const std::vector<int> group1Marks = placeGroup(embeddedMarks, a.embeddedGroupComponents[1], start1);
  const std::vector<int> group0SubjectMarks = subjectMarksOf(group0Marks, 9, 8);
  const std::vector<int> group1SubjectMarks = subjectMarksOf(group1Marks, 7, -8);
  const std::vector<int> mainSubjectMarks = marksOfComponent(mainMarks, kSubject, 1);
  std::vector<int> subjectOrderMarks(n);
  // The subject order array adds the subject marks of jjc0, the main clause and jjc1 word by word,
  // so a word's value combines what each clause marked at that position.
  for (int i = 0; i < n; ++i) subjectOrderMarks[i] = group0SubjectMarks[i] + mainSubjectMarks[i] + group1SubjectMarks[i];

  // Only two groups exist here, so jjc2 gets role 0 and no component marks.
  const GroupRoles roles{.jjc0 = a.embeddedGroup0Role, .jjc1 = a.embeddedGroup1Role, .jjc2 = 0};
  const GroupComponents components{.jjc0 = group0Marks, .jjc1 = group1Marks, .jjc2 = {}, .main = mainMarks};
  ComponentSlotOrder order;
  GroupMarkArrays predicateMarks, objectMarks;
  // Each builder fills the slot order of one component; the predicate and object builders also
  // fill per-clause mark arrays that feed the core triples below.
  orderSubjectsTwoEmbedded(n, roles, subjectOrderMarks, order[kSubject]);
  orderPredicatesTwoEmbedded(n, components, predicateMarks, order[kPredicate]);
  orderObjectsTwoEmbedded(n, roles, components, objectMarks, order[kObject]);
  orderAttributesTwoEmbedded(n, roles, components, order[kAttribute]);
  orderAdverbialsTwoEmbedded(n, roles, components, order[kAdverbial]);
  orderComplementsTwoEmbedded(n, roles, components, order[kComplement]);

  // The main clause is gathered first, then each group from the main component standing for its
  // role and its own run length.
  gatherMainClauseSlots(order);
  gatherGroupSlots(order, kEmbeddedGroup0, roleComponentFromMain(a.embeddedGroup0Role), len0);
  gatherGroupSlots(order, kEmbeddedGroup1, roleComponentFromMain(a.embeddedGroup1Role), len1);
  // The main clause's ordered slots are read by reference into groupSlots.
  const OrderedWordSlots& mainSlots = a.groupSlots[kMainClause];

  // The checks.
  const ComponentSpans mainLists = spansOf(g_sentence.mainComponentLists);
  const ComponentSpans embeddedLists = spansOf(g_sentence.embeddedComponentLists);
  const ClauseView mainView = orderedView(mainLists, mainSlots);
  ClauseView group0View = orderedView(embeddedLists, a.groupSlots[kEmbeddedGroup0]);
  ClauseView group1View = orderedView(embeddedLists, a.groupSlots[kEmbeddedGroup1]);
  // The optional counts must be engaged before the loop below writes into them through the
  // dereference.
  group0View.ownCounts.emplace();
  group1View.ownCounts.emplace();
  // The loop covers every component code from kSubject to kComplement in order.
  for (int c = kSubject; c <= kComplement; ++c) {
    // Both groups read the same embedded lists, so jjc1's entries for each component are taken to
    // begin after jjc0's count of that component.
    group1View.starts[c] = a.embeddedGroupCounts[0][c];
    (*group0View.ownCounts)[c] = a.embeddedGroupCounts[0][c];
    (*group1View.ownCounts)[c] = a.embeddedGroupCounts[1][c];
  }
  // The lambdas read the current list counts each time they are called.
  auto mainCount = [](int c) { return g_sentence.mainComponentLists[c].count; };
  auto embeddedCount = [](int c) { return g_sentence.embeddedComponentLists[c].count; };

  // Every builder fills a record of its own, so no triple of one clause reaches another.
  MarkedCoreTriples mainCore, group0Core, group1Core;
  // Each clause's triples are built just before its two core rows run, from that clause's own
  // subject, predicate and object marks.
  buildMarkedCoreTriplesMain({n, mainCount(kSubject), mainCount(kPredicate), mainCount(kObject), mainSubjectMarks,
                              predicateMarks.main, objectMarks.main},
                             mainCore);
  // The subject–predicate row is bounded by the subject count, the predicate–object row by the
  // predicate count.
  runMarkedCoreRow(checkRow(kTwoGroupChecks, kMainClause, kSubjectPredicate), mainView, mainCore, mainCount(kSubject));
  runMarkedCoreRow(checkRow(kTwoGroupChecks, kMainClause, kPredicateObject), mainView, mainCore, mainCount(kPredicate));
  // jjc0 and jjc1 both take their counts from the shared embedded lists; only their marks and
  // records differ.
  buildMarkedCoreTriplesGroup0({n, embeddedCount(kSubject), embeddedCount(kPredicate), embeddedCount(kObject),
                                group0SubjectMarks, predicateMarks.jjc0, objectMarks.jjc0},
                               group0Core);
  runMarkedCoreRow(checkRow(kTwoGroupChecks, kEmbeddedGroup0, kSubjectPredicate), group0View, group0Core, embeddedCount(kSubject));
  runMarkedCoreRow(checkRow(kTwoGroupChecks, kEmbeddedGroup0, kPredicateObject), group0View, group0Core, embeddedCount(kPredicate));
  buildMarkedCoreTriplesGroup1({n, embeddedCount(kSubject), embeddedCount(kPredicate), embeddedCount(kObject),
                                group1SubjectMarks, predicateMarks.jjc1, objectMarks.jjc1},
                               group1Core);
  runMarkedCoreRow(checkRow(kTwoGroupChecks, kEmbeddedGroup1, kSubjectPredicate), group1View, group1Core, embeddedCount(kSubject));
  runMarkedCoreRow(checkRow(kTwoGroupChecks, kEmbeddedGroup1, kPredicateObject), group1View, group1Core, embeddedCount(kPredicate));

  // Modifier pairs are built once for the main and embedded lists, and both groups share the
  // embedded pairs.
  ModifierPairs mainPairing, embeddedPairing;
  buildModifierPairsMainAndEmbedded(listViewOf(mainLists), mainPairing, listViewOf(embeddedLists), embeddedPairing);
  // These loops run the remaining rows of each clause that were not already run as core rows
  // above.
  for (const CollocationCheckSpec* row : checkRows(kTwoGroupChecks, kMainClause, true))
    runModifierRow(*row, mainView, mainPairing, n, PairForm::kRecord);
  for (const CollocationCheckSpec* row : checkRows(kTwoGroupChecks, kEmbeddedGroup0, true))
    runModifierRow(*row, group0View, embeddedPairing, n, PairForm::kRecord);
  // jjc1 reads the shared embedded pairs in slice form, unlike the main clause and jjc0, which use
  // record form.
  for (const CollocationCheckSpec* row : checkRows(kTwoGroupChecks, kEmbeddedGroup1, true))
    runModifierRow(*row, group1View, embeddedPairing, n, PairForm::kSlice);
}

}  // namespace kesu
