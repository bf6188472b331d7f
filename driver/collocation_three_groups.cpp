// The analysis of a sentence with three embedded groups: grouping, the test for clauses that
// run into each other, the roles of jjc0, jjc1 and jjc2, clause order and the 24 checks.
#include <algorithm>
#include <vector>

#include "common/console.h"
#include "driver/collocation_stages.h"
#include "driver/collocation_support.h"
#include "structure/clause_order.h"

namespace kesu {

namespace {

using enum CollocationKind;

// The second component defaults to 0, so a one-component condition is written as {a, 0}.
constexpr CountCondition mainNeeds(int a, int b = 0) { return {CountSource::kMainLists, {a, b}}; }
// The same as mainNeeds, but the condition reads the group's component counts.
constexpr CountCondition groupNeeds(int a, int b = 0) { return {CountSource::kGroupCounts, {a, b}}; }

// The 24 checks of a sentence with three embedded groups, in the order they run.
const CollocationCheckSpec kThreeGroupChecks[] = {
    {.kind = kSubjectPredicate,
     .group = kMainClause,
     .heading = "------主句中主语--谓语  搭配判断：",
     .correct = usualVerdicts(kSubjectPredicate, true),
     .improper = usualVerdicts(kSubjectPredicate, false),
     .condition = mainNeeds(kSubject)},
    {.kind = kPredicateObject,
     .group = kMainClause,
     .heading = "----主句中----谓语--宾语 搭配判断：",
     .correct = usualVerdicts(kPredicateObject, true),
     .improper = {"--0-谓语宾语--搭配不当。", "--1-谓语宾语--搭配不当。", "--2-谓语宾语--搭配不当。",
                  "-3--谓语宾语--搭配不当。", "--4-谓语宾语--搭配不当。", "---谓语宾语--搭配不当。",
                  "---谓语宾语--搭配不当。", "---谓语宾语--搭配不当。"},
     .condition = mainNeeds(kObject)},
    {.kind = kSubjectPredicate,
     .group = kEmbeddedGroup0,
     .heading = "------从附附句(jjc0[])：主语--谓语  搭配判断：",
     .correct = usualVerdicts(kSubjectPredicate, true),
     .improper = usualVerdicts(kSubjectPredicate, false),
     .condition = groupNeeds(kSubject)},
    {.kind = kPredicateObject,
     .group = kEmbeddedGroup0,
     .heading = "-----从附附句(jjc0[])-----谓语--宾语 搭配判断：",
     .correct = usualVerdicts(kPredicateObject, true),
     .improper = usualVerdicts(kPredicateObject, false),
     .condition = groupNeeds(kObject)},
    {.kind = kSubjectPredicate,
     .group = kEmbeddedGroup1,
     .heading = "-----从附附句(jjc1[])：主语--谓语  搭配判断：",
     .correct = usualVerdicts(kSubjectPredicate, true),
     .improper = usualVerdicts(kSubjectPredicate, false),
     .condition = groupNeeds(kSubject)},
    {.kind = kPredicateObject,
     .group = kEmbeddedGroup1,
     .heading = "-----从附附句(jjc1[])-----谓语--宾语 搭配判断：",
     .correct = usualVerdicts(kPredicateObject, true),
     .improper = usualVerdicts(kPredicateObject, false),
     .condition = groupNeeds(kObject)},
    {.kind = kSubjectPredicate,
     .group = kEmbeddedGroup2,
     .heading = "----从附附句(jjc2[])：主语--谓语  搭配判断：",
     .correct = usualVerdicts(kSubjectPredicate, true),
     .improper = usualVerdicts(kSubjectPredicate, false),
     .condition = groupNeeds(kSubject)},
    {.kind = kPredicateObject,
     .group = kEmbeddedGroup2,
     .heading = "----从附附句(jjc2[])-----谓语--宾语 搭配判断：",
     .correct = usualVerdicts(kPredicateObject, true),
     .improper = usualVerdicts(kPredicateObject, false),
     .condition = groupNeeds(kObject)},
    {.kind = kAttributeObject,
     .group = kMainClause,
     .heading = "------主句---定语-宾语 的搭配判断：",
     .correct = usualVerdicts(kAttributeObject, true),
     .improper = usualVerdicts(kAttributeObject, false),
     .slotAction = true,
     .condition = mainNeeds(kAttribute, kObject)},
    {.kind = kAttributeSubject,
     .group = kMainClause,
     .heading = "------主句-----定语-主语 的搭配判断：",
     .correct = usualVerdicts(kAttributeSubject, true),
     .improper = usualVerdicts(kAttributeSubject, false),
     .slotAction = true,
     .condition = mainNeeds(kAttribute, kSubject)},
    {.kind = kAdverbialPredicate,
     .group = kMainClause,
     .heading = "-----主句---状语--谓语 的搭配判断：",
     .correct = usualVerdicts(kAdverbialPredicate, true),
     .improper = usualVerdicts(kAdverbialPredicate, false),
     .slotAction = true,
     .condition = mainNeeds(kAdverbial)},
    {.kind = kPredicateComplement,
     .group = kMainClause,
     .heading = "------主句--谓语+多补语判断--",
     .correct = kWidePredicateComplementCorrect,
     .improper = usualVerdicts(kPredicateComplement, false),
     .slotAction = true,
     .condition = mainNeeds(kComplement)},
    {.kind = kAttributeObject,
     .group = kEmbeddedGroup0,
     .heading = "------从附附句(jjc0[])---定语-宾语 的搭配判断：",
     .correct = usualVerdicts(kAttributeObject, true),
     .improper = usualVerdicts(kAttributeObject, false),
     .slotAction = true,
     .condition = groupNeeds(kAttribute, kObject)},
    {.kind = kAttributeSubject,
     .group = kEmbeddedGroup0,
     .heading = "------从附附句(jjc0[])----定语-主语 的搭配判断：",
     .correct = usualVerdicts(kAttributeSubject, true),
     .improper = usualVerdicts(kAttributeSubject, false),
     .slotAction = true,
     .condition = groupNeeds(kAttribute, kSubject)},
    {.kind = kAdverbialPredicate,
     .group = kEmbeddedGroup0,
     .heading = "-----从附附句(jjc0[])--状语--谓语 的搭配判断：",
     .correct = usualVerdicts(kAdverbialPredicate, true),
     .improper = usualVerdicts(kAdverbialPredicate, false),
     .slotAction = true,
     .condition = groupNeeds(kAdverbial)},
    {.kind = kPredicateComplement,
     .group = kEmbeddedGroup0,
     .heading = "------从附附句(jjc0[])---谓语+多补语判断--",
     .correct = kWidePredicateComplementCorrect,
     .improper = usualVerdicts(kPredicateComplement, false),
     .slotAction = true,
     .condition = groupNeeds(kComplement)},
    {.kind = kAttributeObject,
     .group = kEmbeddedGroup1,
     .heading = "-----从附附句(jjc1[])--定语-宾语 的搭配判断：",
     .correct = usualVerdicts(kAttributeObject, true),
     .improper = usualVerdicts(kAttributeObject, false),
     .slotAction = true,
     .condition = groupNeeds(kAttribute, kObject)},
    {.kind = kAttributeSubject,
     .group = kEmbeddedGroup1,
     .heading = "-----从附附句(jjc1[])---定语-主语 的搭配判断：",
     .correct = usualVerdicts(kAttributeSubject, true),
     .improper = {"--0-定语主语--搭配不当。", "--1-定语主语--搭配不当。", "--2-定语主语--搭配不当。",
                  "--3-定语主语--搭配不当。", "--4-定语主语--搭配不当。", "---定语主语--搭配不当。",
                  "---定语主语--搭配不当。", "---定语主语--搭配不当。"},
     .slotAction = true,
     .condition = groupNeeds(kAttribute, kSubject)},
    {.kind = kAdverbialPredicate,
     .group = kEmbeddedGroup1,
     .heading = "------从附附句(jjc1[])---状语--谓语 的搭配判断：",
     .correct = usualVerdicts(kAdverbialPredicate, true),
     .improper = usualVerdicts(kAdverbialPredicate, false),
     .slotAction = true,
     .condition = groupNeeds(kAdverbial)},
    {.kind = kPredicateComplement,
     .group = kEmbeddedGroup1,
     .heading = "------从附附句(jjc1[])---谓语+多补语判断--",
     .correct = kWidePredicateComplementCorrect,
     .improper = usualVerdicts(kPredicateComplement, false),
     .slotAction = true,
     .condition = groupNeeds(kComplement)},
    {.kind = kAttributeObject,
     .group = kEmbeddedGroup2,
     .heading = "-------从附附句(jjc2[])---定语-宾语 的搭配判断：",
     .correct = usualVerdicts(kAttributeObject, true),
     .improper = usualVerdicts(kAttributeObject, false),
     .slotAction = true,
     .condition = groupNeeds(kAttribute, kObject)},
    {.kind = kAttributeSubject,
     .group = kEmbeddedGroup2,
     .heading = "-----从附附句(jjc2[])---定语-主语 的搭配判断：",
     .correct = {"--0-定语主语--搭配正确。", "-1--定语主语--搭配正确。", "--2-定语主语--搭配正确。",
                 "--3-定语主语--搭配正确。", "--4-定语主语--搭配正确。", "-5--定语主语--搭配正确。",
                 "-6--定语主语--搭配正确。", "--7-定语主语--搭配正确。"},
     .improper = withVerdict(usualVerdicts(kAttributeSubject, false), 7, "-7-定语主语--搭配不当。"),
     .slotAction = true,
     .condition = groupNeeds(kAttribute, kSubject),
     .markedJoinFirst = true},
    {.kind = kAdverbialPredicate,
     .group = kEmbeddedGroup2,
     .heading = "-----从附附句(jjc2[])---状语--谓语 的搭配判断：",
     .correct = usualVerdicts(kAdverbialPredicate, true),
     .improper = usualVerdicts(kAdverbialPredicate, false),
     .slotAction = true,
     .condition = groupNeeds(kAdverbial)},
    {.kind = kPredicateComplement,
     .group = kEmbeddedGroup2,
     .heading = "------从附附句(jjc2[])---谓语+多补语判断---",
     .correct = kWidePredicateComplementCorrect,
     .improper = usualVerdicts(kPredicateComplement, false),
     .slotAction = true,
     .condition = groupNeeds(kComplement)},
};

// ---- Roles ----

// jjc0: all counts from embedded slot 0.
RoleMatches matchJjc0(int role, const std::array<int, 7>& counts) {
  // Only embedded slot 0 is compared, the first word jjc0 holds of each component. The predicate
  // match is always counted; each other match is counted only for components the role's case lists
  // and the group has, and is 0 otherwise.
  const SlotTexts& main = mainWordSlots(role);
  RoleMatches m;
  m.p = countMatches(main, g_sentence.embeddedPredicateWord[0]);
  const bool adverbials = counts[kAdverbial] > 0, attributes = counts[kAttribute] > 0, objects = counts[kObject] > 0;
  switch (role) {
    case kAdverbial:
      if (attributes) m.a = countMatches(main, g_sentence.embeddedAttributeWord[0]);
      if (objects) m.o = countMatches(main, g_sentence.embeddedObjectWord[0]);
      break;
    case kAttribute:
      if (counts[kSubject] > 0) m.s = countMatches(main, g_sentence.embeddedSubjectWord[0]);
      if (adverbials) m.d = countMatches(main, g_sentence.embeddedAdverbialWord[0]);
      if (objects) m.o = countMatches(main, g_sentence.embeddedObjectWord[0]);
      break;
    case kSubject:
      if (adverbials) m.d = countMatches(main, g_sentence.embeddedAdverbialWord[0]);
      if (attributes) m.a = countMatches(main, g_sentence.embeddedAttributeWord[0]);
      if (objects) m.o = countMatches(main, g_sentence.embeddedObjectWord[0]);
      break;
    case kObject:
      if (adverbials) m.d = countMatches(main, g_sentence.embeddedAdverbialWord[0]);
      if (attributes) m.a = countMatches(main, g_sentence.embeddedAttributeWord[0]);
      break;
    default: break;
  }
  return m;
}

// The role is refused outright when jjc0 already fills embedded slot 0 of that component.
// Otherwise the first branch whose component the group has decides. Example: with role subject and
// both adverbials and attributes present, only the adverbial and predicate matches are checked.
bool jjc0Passes(int role, const std::array<int, 7>& counts) {
  if (!embeddedWordSlots(role)[0].empty()) return false;
  const RoleMatches m = matchJjc0(role, counts);
  const bool adverbials = counts[kAdverbial] > 0, attributes = counts[kAttribute] > 0, objects = counts[kObject] > 0;
  switch (role) {
    case kAdverbial:
      if (attributes) return m.a >= 1 && m.p >= 1;
      if (!objects) return m.p >= 1;
      return m.o >= 1 && m.p >= 1;
    case kAttribute:
      if (adverbials) return m.d >= 1 && m.p >= 1;
      if (!objects) return m.s >= 1 && m.p >= 1;
      return m.o >= 1 && m.p >= 1;
    case kSubject:
      if (adverbials) return m.d >= 1 && m.p >= 1;
      if (attributes) return m.a >= 1 && m.p >= 1;
      // A subject role with no adverbials, attributes or objects needs a subject in the group
      // besides the predicate match.
      if (!objects) return counts[kSubject] > 0 && m.p >= 1;
      return m.o >= 1 && m.p >= 1;
    case kObject:
      if (adverbials) return m.d >= 1 && m.p >= 1;
      if (!attributes) return m.p >= 1;
      return m.a >= 1 && m.p >= 1;
    default:
      return false;
  }
}

// jjc1's words follow jjc0's in the embedded slots: a count of component c reads embedded slot
// n = jjc0's count of c, when n lies in the role's range for c (an empty range: no count).
struct SlotRange {
  // The default low 1 above high 0 is an empty range, so matchAt counts nothing for it.
  int low = 1, high = 0;
};
struct Jjc1Ranges {
  SlotRange p, s, d, a, o;
};

// Ranges are given in the order p, s, d, a, o. An entry such as {1, 0} is empty, so that match is
// never read for the role. The default covers kObject and any other role.
Jjc1Ranges jjc1RangesOf(int role) {
  switch (role) {
    case kAdverbial: return {{1, 4}, {1, 4}, {1, 0}, {0, 4}, {0, 4}};
    case kAttribute: return {{1, 4}, {1, 4}, {0, 4}, {1, 0}, {0, 4}};
    case kSubject: return {{1, 4}, {1, 0}, {1, 4}, {1, 4}, {1, 4}};
    default: return {{1, 4}, {1, 4}, {0, 6}, {0, 6}, {1, 0}};
  }
}

// Example: jjc0 has 2 predicates, so n is 2. With range {1, 4}, embedded predicate slot 2, jjc1's
// first predicate, is compared. If jjc0 had none, n is 0, which lies below the range and gives 0.
// The kSlotCount test keeps n inside the slot array.
int matchAt(const SlotTexts& main, const SlotTexts& embedded, int n, SlotRange range, bool counted) {
  if (!counted || n < range.low || n > range.high || n >= kSlotCount) return 0;
  return countMatches(main, embedded[n]);
}

RoleMatches matchJjc1(int role, const std::array<int, 7>& jjc0Counts, const std::array<int, 7>& counts) {
  const SlotTexts& main = mainWordSlots(role);
  const Jjc1Ranges r = jjc1RangesOf(role);
  RoleMatches m;
  // The predicate match is always counted; each other match also needs jjc1 to have that
  // component.
  m.p = matchAt(main, g_sentence.embeddedPredicateWord, jjc0Counts[kPredicate], r.p, true);
  m.s = matchAt(main, g_sentence.embeddedSubjectWord, jjc0Counts[kSubject], r.s, counts[kSubject] > 0);
  m.d = matchAt(main, g_sentence.embeddedAdverbialWord, jjc0Counts[kAdverbial], r.d, counts[kAdverbial] > 0);
  m.a = matchAt(main, g_sentence.embeddedAttributeWord, jjc0Counts[kAttribute], r.a, counts[kAttribute] > 0);
  m.o = matchAt(main, g_sentence.embeddedObjectWord, jjc0Counts[kObject], r.o, counts[kObject] > 0);
  return m;
}

// Conditions of a jjc1 role test: the components jjc1 must have, and the match counts that
// must be at least 1.
enum Need : unsigned { kNeedP = 1, kNeedS = 2, kNeedD = 4, kNeedA = 8, kNeedO = 16 };
struct Conditions {
  // Up to two components jjc1 must have; an entry of 0 is skipped.
  std::array<int, 2> has{};
  // Bits of Need; each set bit requires that match count to be at least 1.
  unsigned needs = 0;
};
// A family of jjc1 tests: one with embedded slot 0 of the tested component empty, then, when
// len0 is 2-6, one with embedded slot len0 empty.
struct Family {
  Conditions slot0;
  // Used only when len0 is 2 to 6; same() makes it equal to slot0.
  Conditions slotLen0;
};
struct Jjc1Role {
  int role;
  const char* line;
  std::array<Family, 4> families;
  // Only the first familyCount of the four families are tried.
  int familyCount;
};

constexpr Family same(Conditions c) { return {c, c}; }

// Every role is tested and a later pass overwrites the role, so among passing roles the last in
// this order wins: object over subject over attribute over adverbial.
const Jjc1Role kJjc1Roles[] = {
    {kAdverbial,
     "第2组jjc1为状语从附附句",
     {same({{kAttribute}, kNeedA | kNeedS | kNeedP}), same({{kObject}, kNeedO | kNeedS | kNeedP}),
      Family{{{kAdverbial}, kNeedS | kNeedP}, {{}, kNeedS | kNeedP}}},
     3},
    {kAttribute,
     "第2组jjc1为定语从附附句",
     {same({{kAdverbial}, kNeedD | kNeedS | kNeedP}), same({{kObject}, kNeedO | kNeedS | kNeedP}),
      Family{{{kAttribute}, kNeedS | kNeedP}, {{}, kNeedS | kNeedP}}},
     3},
    {kSubject,
     "第2组jjc1为主语从附附句",
     {same({{kSubject}, kNeedD | kNeedP}), same({{kAttribute, kSubject}, kNeedA | kNeedP}),
      same({{kObject, kSubject}, kNeedO | kNeedP}), Family{{{kAdverbial, kSubject}, kNeedP}, {{kSubject}, kNeedP}}},
     4},
    {kObject,
     "第2组jjc1为宾语从附附句",
     {same({{kAdverbial}, kNeedD | kNeedS | kNeedP}), same({{kAttribute}, kNeedA | kNeedS | kNeedP}),
      Family{{{kObject}, kNeedS | kNeedP}, {{}, kNeedS | kNeedP}}},
     3},
};

// Every listed component and every needed match must hold; an empty Conditions always holds.
bool conditionsHold(const Conditions& c, const RoleMatches& m, const std::array<int, 7>& counts) {
  for (int component : c.has) {
    if (component != 0 && counts[component] < 1) return false;
  }
  if ((c.needs & kNeedP) && m.p < 1) return false;
  if ((c.needs & kNeedS) && m.s < 1) return false;
  if ((c.needs & kNeedD) && m.d < 1) return false;
  if ((c.needs & kNeedA) && m.a < 1) return false;
  if ((c.needs & kNeedO) && m.o < 1) return false;
  return true;
}

// len0 is jjc0's run length. The match counts are computed once per role, then each family gives
// up to two tests. Each passing test prints the role's line and sets embeddedGroup1Role, so one
// role can print several times. When nothing passes, the role keeps the 0 set by the caller.
void findJjc1Role(int len0) {
  CollocationAnalysis& a = g_collocation;
  const std::array<int, 7>& counts = a.embeddedGroupCounts[1];
  for (const Jjc1Role& test : kJjc1Roles) {
    const RoleMatches m = matchJjc1(test.role, a.embeddedGroupCounts[0], counts);
    const SlotTexts& embedded = embeddedWordSlots(test.role);
    auto pass = [&] {
      consoleWrite(test.line);
      a.embeddedGroup1Role = test.role;
    };
    for (int f = 0; f < test.familyCount; ++f) {
      const Family& family = test.families[f];
      if (embedded[0].empty() && conditionsHold(family.slot0, m, counts)) pass();
      // The second test reads embedded slot len0, which can be at most 6, and applies only when
      // len0 is 2 to 6.
      if (len0 >= 2 && len0 <= 6 && embedded[len0].empty() && conditionsHold(family.slotLen0, m, counts)) pass();
    }
  }
  // The closing mark is printed whether or not any role passed.
  consoleWrite("。");
}

// jjc2's role from the surpluses of adverbial (A), attribute (T), subject (S), object (O).
enum Surplus : unsigned { kA = 1, kT = 2, kS = 4, kO = 8 };
struct Jjc2Rule {
  // Every bit of `need` must be set in the surplus.
  unsigned need;
  // No bit of `forbid` may be set.
  unsigned forbid;
  int role;
};
struct Jjc2Row {
  // The jjc0 and jjc1 role codes a row applies to.
  int jjc0, jjc1;
  std::array<Jjc2Rule, 4> rules;
  int ruleCount;
};

// The arguments read need, role, forbid, but the fields are stored as need, forbid, role.
constexpr Jjc2Rule rule(unsigned need, int role, unsigned forbid = 0) { return {need, forbid, role}; }

// Rules are tried in order and the first whose bits fit decides. Example: in row {4, 4} with
// surplus kT | kS, rule kT | kA fails for lack of kA, then rule kT | kS passes and gives role 1. A
// pair of roles absent here, including any role left at 0, gives jjc2 no role.
const Jjc2Row kJjc2Rows[] = {
    {4, 4, {rule(kT | kA, 5), rule(kT | kS, 1), rule(kT | kO, 3), rule(kT, 4)}, 4},
    {4, 5, {rule(kT | kA, 5, kS | kO), rule(kS, 1), rule(kO, 3)}, 3},
    {4, 3, {rule(kA, 5), rule(kS, 1), rule(kT | kO, 3)}, 3},
    {4, 1, {rule(kA, 5), rule(kT | kS, 1, kO), rule(kO, 3)}, 3},
    {5, 4, {rule(kT | kA, 5, kS | kO), rule(kS, 1), rule(kO, 3)}, 3},
    {5, 5, {rule(kA, 5, kT | kS | kO), rule(kS, 1), rule(kO, 3), rule(kT, 4)}, 4},
    {5, 3, {rule(kA | kO, 5, kS | kT), rule(kS, 1), rule(kT | kO, 3, kA), rule(kT, 4)}, 4},
    {5, 1, {rule(kA | kS, 5, kT | kO), rule(kO, 3), rule(kT, 4)}, 3},
    {1, 5, {rule(kS | kA, 5, kT | kO), rule(kO, 3), rule(kT, 4)}, 3},
    {1, 1, {rule(kA, 5), rule(kS, 1, kT | kO), rule(kO, 3), rule(kT, 4)}, 4},
    {1, 3, {rule(kA, 5), rule(kS | kO, 1, kT), rule(kT, 4)}, 3},
    {1, 4, {rule(kA, 5), rule(kT | kS, 1, kO), rule(kO, 3)}, 3},
    {3, 5, {rule(kO | kA, 5, kS | kT), rule(kS, 1), rule(kT, 4)}, 3},
    {3, 3, {rule(kA, 5), rule(kS, 1), rule(kO, 3, kT), rule(kT, 4)}, 4},
    {3, 1, {rule(kA, 5), rule(kO | kS, 1, kT), rule(kT, 4)}, 3},
    {3, 4, {rule(kA, 5), rule(kS, 1), rule(kT | kO, 3)}, 3},
};

// Only the object line changes with trailingBlanks. The default covers the attribute role and any
// other code.
const char* jjc2Line(int role, bool trailingBlanks) {
  switch (role) {
    case kAdverbial: return "第3组jjc2为状语从附附句";
    case kSubject: return "第3组jjc2为主语从附附句";
    case kObject: return trailingBlanks ? "第3组jjc2为宾语从附附句  " : "第3组jjc2为宾语从附附句";
    default: return "第3组jjc2为定语从附附句";
  }
}

// The four slot surpluses become one bitmask, each bit set at a surplus of 1 or more. Only the
// first row with both roles matching is examined. If none of its rules fits, the function returns
// with nothing printed and embeddedGroup2Role still 0.
void findJjc2Role() {
  CollocationAnalysis& a = g_collocation;
  unsigned surplus = 0;
  if (a.adverbialSlotSurplus >= 1) surplus |= kA;
  if (a.attributeSlotSurplus >= 1) surplus |= kT;
  if (a.subjectSlotSurplus >= 1) surplus |= kS;
  if (a.objectSlotSurplus >= 1) surplus |= kO;
  for (const Jjc2Row& row : kJjc2Rows) {
    if (row.jjc0 != a.embeddedGroup0Role || row.jjc1 != a.embeddedGroup1Role) continue;
    for (int r = 0; r < row.ruleCount; ++r) {
      const Jjc2Rule& candidate = row.rules[r];
      if ((surplus & candidate.need) == candidate.need && (surplus & candidate.forbid) == 0) {
        // The blanks are added only when both jjc0 and jjc1 hold the kObject role.
        consoleWrite(jjc2Line(candidate.role, row.jjc0 == kObject && row.jjc1 == kObject));
        a.embeddedGroup2Role = candidate.role;
        return;
      }
    }
    return;
  }
}

// findGroup0Role lets the last passing test decide, so among passing roles this order makes object
// win over subject, attribute and adverbial.
constexpr Group0RoleTest kJjc0RoleTests[] = {
    {kAdverbial, "第一组jjc0为状语从附附句"},
    {kAttribute, "第一组jjc0为定语从附附句"},
    {kSubject, "第一组jjc0为主语从附附句"},
    {kObject, "第一组jjc0为宾语从附附句"},
};

// Any group other than jjc0 and jjc1 gets jjc2's role, including the main clause.
int roleOf(ClauseGroup group) {
  const CollocationAnalysis& a = g_collocation;
  return group == kEmbeddedGroup0 ? a.embeddedGroup0Role
                                  : (group == kEmbeddedGroup1 ? a.embeddedGroup1Role : a.embeddedGroup2Role);
}

// The clause-order marks of the main clause and the three groups, and the slot order they
// give every component.
struct ThreeGroupOrder {
  // The clamped word count; every per-word vector here has this length.
  int wordCount = 0;
  // Run lengths of jjc0 to jjc2; placing uses them, and so does the number of words each group's
  // slots are gathered over.
  std::array<int, 3> groupLengths{};
  // Per-word main components, with negative codes stored as 0.
  std::vector<int> mainMarks;
  std::array<std::vector<int>, 3> groupMarks;
  // Subjects: 9/10, 7/11, 8/12 and 1 for the main clause.
  std::array<std::vector<int>, 3> groupSubjectMarks;
  // 1 on each main-clause subject, 0 elsewhere.
  std::vector<int> mainSubjectMarks;
  // Predicates: 9, 7, 8 and 2, no other-word marks.
  std::array<std::vector<int>, 3> groupPredicateMarks;
  // 2 on each main-clause predicate, 0 elsewhere.
  std::vector<int> mainPredicateMarks;
  // Filled by orderObjectsThreeEmbedded and read later by the core builders.
  GroupMarkArrays objectMarks;
  // Filled by orderThreeGroups, then read by the slot gathering.
  ComponentSlotOrder slots;
};

// Places the groups in the sentence: each ends right before a run of main-clause words, or
// right before the sentence's last word.
void placeThreeGroups(ThreeGroupOrder& o) {
  const CollocationAnalysis& a = g_collocation;
  const int n = o.wordCount;
  std::vector<int> embeddedMarks(n);
  o.mainMarks.assign(n, 0);
  for (int i = 0; i < n; ++i) {
    // Negative codes become 0, so a word counts as non-embedded exactly when its mark is 0.
    embeddedMarks[i] = std::max(0, g_sentence.embeddedComponentOfWord[i]);
    o.mainMarks[i] = std::max(0, g_sentence.mainComponentOfWord[i]);
  }
  const std::vector<int> runStarts =
      mainRunStartsOf(embeddedMarks, g_sentence.mainWordCount + g_sentence.embeddedWordCount, g_sentence.mainWordCount);
  for (int g = 0; g < 3; ++g) {
    const int runStart = entryOr(runStarts, g);
    const int length = o.groupLengths[g];
    // Group 0 always ends just before the first main run. Example: run start 5 and length 3 give
    // start 2, so words 2-4. A later group whose run start is 0, which includes a missing run,
    // ends before the last word instead. Example: 12 words and length 4 give start 7, so words
    // 7-10.
    const int start = (g == 0 || runStart >= 1) ? runStart - length : g_sentence.wordNumber - length - 1;
    // Only the words whose marks agree with the group list at this offset are kept as the group's.
    o.groupMarks[g] = placeGroup(embeddedMarks, a.embeddedGroupComponents[g], start);
  }
}

// The slot order of every component, from the groups' places and roles.
void orderThreeGroups(ThreeGroupOrder& o) {
  const CollocationAnalysis& a = g_collocation;
  const int n = o.wordCount;
  const GroupRoles roles{a.embeddedGroup0Role, a.embeddedGroup1Role, a.embeddedGroup2Role};
  // Distinct mark values per group and the main clause let the ordering routines tell the clauses
  // apart once the arrays are added per word.
  constexpr int kSubjectMarks[3][2] = {{9, 10}, {7, 11}, {8, 12}};
  constexpr int kPredicateMarks[3] = {9, 7, 8};
  for (int g = 0; g < 3; ++g) {
    o.groupSubjectMarks[g] = subjectMarksOf(o.groupMarks[g], kSubjectMarks[g][0], kSubjectMarks[g][1]);
    o.groupPredicateMarks[g] = marksOfComponent(o.groupMarks[g], kPredicate, kPredicateMarks[g]);
  }
  o.mainSubjectMarks = marksOfComponent(o.mainMarks, kSubject, 1);
  o.mainPredicateMarks = marksOfComponent(o.mainMarks, kPredicate, 2);

  std::vector<int> subjectOrderMarks(n), predicateOrderMarks(n);
  for (int i = 0; i < n; ++i) {
    // A word's sum is its own mark when at most one of the four arrays marks it.
    subjectOrderMarks[i] = o.groupSubjectMarks[0][i] + o.groupSubjectMarks[1][i] + o.groupSubjectMarks[2][i] +
                           o.mainSubjectMarks[i];
    predicateOrderMarks[i] = o.groupPredicateMarks[0][i] + o.groupPredicateMarks[1][i] +
                             o.groupPredicateMarks[2][i] + o.mainPredicateMarks[i];
  }
  orderSubjectsThreeEmbedded(n, roles, subjectOrderMarks, o.slots[kSubject]);
  // The predicate sequence is compacted once, then split into each clause's slot list by its mark:
  // 9, 7, 8 for the groups and 2 for the main clause.
  const std::vector<int> predicateSequence = compactClauseMarks(predicateOrderMarks, n, {});
  collectMarkPositions(predicateSequence, 9, o.slots[kPredicate].jjc0);
  collectMarkPositions(predicateSequence, 7, o.slots[kPredicate].jjc1);
  collectMarkPositions(predicateSequence, 8, o.slots[kPredicate].jjc2);
  collectMarkPositions(predicateSequence, 2, o.slots[kPredicate].main);

  // The groups come in the order jjc0, jjc1, jjc2, followed by the main clause.
  const GroupComponents components{o.groupMarks[0], o.groupMarks[1], o.groupMarks[2], o.mainMarks};
  orderObjectsThreeEmbedded(n, roles, components, o.objectMarks, o.slots[kObject]);
  orderAttributesThreeEmbedded(n, roles, components, o.slots[kAttribute]);
  orderAdverbialsThreeEmbedded(n, roles, components, o.slots[kAdverbial]);
  orderComplementsThreeEmbedded(n, roles, components, o.slots[kComplement]);
}

// The views of the three groups on the shared embedded lists: group g's own words of each
// component follow those of the groups before it.
std::array<ClauseView, 3> threeGroupViews(const ComponentSpans& embeddedLists) {
  // Each view restricts the shared embedded lists to its group's counts. Example: if jjc0 has 2
  // subjects and jjc1 has 1, jjc1's subjects start at entry 2 and jjc2's at entry 3. jjc0's starts
  // stay 0.
  const CollocationAnalysis& a = g_collocation;
  std::array<ClauseView, 3> views;
  for (int g = 0; g < 3; ++g) {
    views[g] = orderedView(embeddedLists, a.groupSlots[kEmbeddedGroup0 + g]);
    // Setting ownCounts makes ownPositions and runModifierRow keep to the group's own entries.
    views[g].ownCounts.emplace();
    for (int c = kSubject; c <= kComplement; ++c) (*views[g].ownCounts)[c] = a.embeddedGroupCounts[g][c];
  }
  for (int c = kSubject; c <= kComplement; ++c) {
    views[1].starts[c] = a.embeddedGroupCounts[0][c];
    views[2].starts[c] = a.embeddedGroupCounts[0][c] + a.embeddedGroupCounts[1][c];
  }
  return views;
}

// The core kinds of the main clause and of each group, one marked record per builder.
void runThreeGroupCoreChecks(const ThreeGroupOrder& o, const ClauseView& mainView,
                             const std::array<ClauseView, 3>& groupViews) {
  const int n = o.wordCount;
  // Raw record counts, not the clamped spans.
  auto mainCount = [](int c) { return g_sentence.mainComponentLists[c].count; };
  auto embeddedCount = [](int c) { return g_sentence.embeddedComponentLists[c].count; };
  MarkedCoreTriples mainCore;
  // One marked record serves both main-clause core rows.
  buildMarkedCoreTriplesMain({n, mainCount(kSubject), mainCount(kPredicate), mainCount(kObject), o.mainSubjectMarks,
                              o.mainPredicateMarks, o.objectMarks.main},
                             mainCore);
  runMarkedCoreRow(checkRow(kThreeGroupChecks, kMainClause, kSubjectPredicate), mainView, mainCore,
                   mainCount(kSubject));
  runMarkedCoreRow(checkRow(kThreeGroupChecks, kMainClause, kPredicateObject), mainView, mainCore,
                   mainCount(kPredicate));
  // The object marks are taken by pointer, so the loop can pick each group's entry by index
  // without copying.
  const std::vector<int>* groupObjectMarks[3] = {&o.objectMarks.jjc0, &o.objectMarks.jjc1, &o.objectMarks.jjc2};
  using Builder = void (*)(const CoreMarks&, MarkedCoreTriples&);
  const Builder builders[3] = {buildMarkedCoreTriplesGroup0, buildMarkedCoreTriplesGroup1,
                               buildMarkedCoreTriplesGroup2};
  for (int g = 0; g < 3; ++g) {
    // This header line is printed only before jjc2's core checks.
    if (g == 2) consoleWrite("-------jjc2[]   0pen--------");
    MarkedCoreTriples groupCore;
    // Each group has its own builder, but all three read the whole embedded counts together with
    // that group's marks.
    builders[g]({n, embeddedCount(kSubject), embeddedCount(kPredicate), embeddedCount(kObject),
                 o.groupSubjectMarks[g], o.groupPredicateMarks[g], *groupObjectMarks[g]},
                groupCore);
    const ClauseGroup group = static_cast<ClauseGroup>(kEmbeddedGroup0 + g);
    // The first-word count is the whole embedded subject count, not the group's own count.
    runMarkedCoreRow(checkRow(kThreeGroupChecks, group, kSubjectPredicate), groupViews[g], groupCore,
                     embeddedCount(kSubject));
    runMarkedCoreRow(checkRow(kThreeGroupChecks, group, kPredicateObject), groupViews[g], groupCore,
                     embeddedCount(kPredicate));
  }
}

// The modifier kinds of the main clause and of each group.
void runThreeGroupModifierChecks(int wordCount, const ComponentSpans& mainLists, const ComponentSpans& embeddedLists,
                                 const ClauseView& mainView, const std::array<ClauseView, 3>& groupViews) {
  ModifierPairs mainPairing, embeddedPairing;
  // One call builds both pairings. The embedded pairing holds every group's pairs and is shared,
  // and each group view filters out its own pairs.
  buildModifierPairsMainAndEmbedded(listViewOf(mainLists), mainPairing, listViewOf(embeddedLists), embeddedPairing);
  for (const CollocationCheckSpec* row : checkRows(kThreeGroupChecks, kMainClause, true))
    runModifierRow(*row, mainView, mainPairing, wordCount, PairForm::kRecord);
  for (int g = 0; g < 3; ++g) {
    const ClauseGroup group = static_cast<ClauseGroup>(kEmbeddedGroup0 + g);
    for (const CollocationCheckSpec* row : checkRows(kThreeGroupChecks, group, true))
      runModifierRow(*row, groupViews[g], embeddedPairing, wordCount, g == 0 ? PairForm::kRecord : PairForm::kSlice);
  }
}

// The checks of the three groups (second half of the analysis): clause order, regathered
// slots, the core kinds, then the modifier kinds.
void checkThreeEmbeddedGroups() {
  // The order is fixed: place, order, gather the slots, build the views, then run the core and
  // modifier checks. The views point at groupSlots, so the gathering must come first.
  CollocationAnalysis& a = g_collocation;
  ThreeGroupOrder order;
  // Clamped to kCheckWordCapacity, so the per-word vectors stay within the check capacity.
  order.wordCount = std::clamp(g_sentence.wordNumber, 0, kCheckWordCapacity);
  for (int g = 0; g < 3; ++g) order.groupLengths[g] = entryOr(a.embeddedRunLengths, g);
  placeThreeGroups(order);
  orderThreeGroups(order);

  gatherMainClauseSlots(order.slots);
  for (int g = 0; g < 3; ++g) {
    const auto group = static_cast<ClauseGroup>(kEmbeddedGroup0 + g);
    // A group's role component is read from the main slots; a predicate role reads everything from
    // the embedded slots.
    gatherGroupSlots(order.slots, group, roleComponentFromMain(roleOf(group)), order.groupLengths[g]);
  }

  const ComponentSpans mainLists = spansOf(g_sentence.mainComponentLists);
  const ComponentSpans embeddedLists = spansOf(g_sentence.embeddedComponentLists);
  const ClauseView mainView = orderedView(mainLists, a.groupSlots[kMainClause]);
  const std::array<ClauseView, 3> groupViews = threeGroupViews(embeddedLists);
  runThreeGroupCoreChecks(order, mainView, groupViews);
  runThreeGroupModifierChecks(order.wordCount, mainLists, embeddedLists, mainView, groupViews);
}

}  // namespace

void analyseThreeEmbeddedGroups() {
  CollocationAnalysis& a = g_collocation;
  // Only sentences with exactly three embedded groups are analysed.
  if (a.embeddedGroupCount != 3) return;
  const bool first = g_run.firstSentence;
  consoleWrite(first ? "--------对包含3个从附附句的句子进行分析---open-----------"
                     : "--------对包含3个从附附句的句子进行分析---open-------");
  // The roles are reset so that role tests that all fail leave 0, and findJjc2Role never matches
  // the previous sentence's roles.
  a.embeddedGroup0Role = a.embeddedGroup1Role = a.embeddedGroup2Role = 0;
  splitEmbeddedGroups();
  for (int g = 0; g < 3; ++g) {
    // Any group that runs into a second clause stops the whole analysis before counts, roles or
    // checks.
    if (groupRunsIntoSecondClause(a.embeddedGroupComponents[g])) {
      consoleWrite("该语句中的从附句相连，缺少必要的标点：将不进行分析。");
      if (first) consoleWrite("--对包含3个从附附句的句子进行分析---end---");
      return;
    }
  }
  // The counts must exist before the role tests, which read them.
  countEmbeddedGroupComponents(3);
  findGroup0Role(kJjc0RoleTests, jjc0Passes, "。  ");
  // jjc0's run length is len0, the slot where jjc1's words begin.
  findJjc1Role(entryOr(a.embeddedRunLengths, 0));
  // This needs both earlier roles and the slot surpluses set before the embedded stage got here.
  findJjc2Role();
  checkThreeEmbeddedGroups();
  // The closing line is printed only for the first sentence, as the abort path does.
  if (first) consoleWrite("--对包含3个从附附句的句子进行分析---end---");
}

}  // namespace kesu
