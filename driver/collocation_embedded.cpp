// The embedded-clause stage: counting the groups of embedded words, the slot surpluses, and
// the checks of a sentence with one embedded group.
#include <algorithm>
#include <vector>

#include "common/console.h"
#include "driver/collocation_stages.h"
#include "driver/collocation_support.h"
#include "structure/clause_order.h"

namespace kesu {

namespace {

using enum CollocationKind;

constexpr int kGroupedWords = 20;  // groups are found among the sentence's first 20 words

// The checks of a sentence with one embedded group, in the order they run: the core kinds of
// the main clause and of jjc0, then the modifier kinds of the main clause and of jjc0.
const CollocationCheckSpec kOneGroupChecks[] = {
    {.kind = kSubjectPredicate,
     .group = kMainClause,
     .heading = "------主句中主语--谓语  搭配判断：",
     .correct = usualVerdicts(kSubjectPredicate, true),
     .improper = withVerdict(withVerdict(usualVerdicts(kSubjectPredicate, false), 0, "--主语谓语--搭配不当。"), 4,
                             "----主语谓语--搭配不当。"),
     .condition = {CountSource::kMainLists, {kSubject}},
     .totalsOpen = "-----wdj-----",
     .totalsClose = "-----wdj-----"},
    {.kind = kPredicateObject,
     .group = kMainClause,
     .heading = "------主句中---谓语--宾语 搭配判断：",
     .correct = usualVerdicts(kPredicateObject, true),
     .improper = usualVerdicts(kPredicateObject, false),
     .condition = {CountSource::kMainLists, {kObject}},
     .totalsOpen = "-----wdj-----",
     .totalsClose = "-----wdj-----"},
    {.kind = kSubjectPredicate,
     .group = kEmbeddedGroup0,
     .heading = "------从附分句：主语--谓语  搭配判断：",
     .correct = usualVerdicts(kSubjectPredicate, true, true),
     .improper = usualVerdicts(kSubjectPredicate, false, true),
     .condition = {CountSource::kEmbeddedLists, {kSubject}},
     .totalsOpen = "-----wjj0-----",
     .totalsClose = "----wjj0-----"},
    {.kind = kPredicateObject,
     .group = kEmbeddedGroup0,
     .heading = "------从附分句-----谓语--宾语 搭配判断：",
     .correct = usualVerdicts(kPredicateObject, true, true),
     .improper = usualVerdicts(kPredicateObject, false, true),
     .condition = {CountSource::kEmbeddedLists, {kObject}},
     .totalsOpen = "----wjj0----",
     .totalsClose = "----wjj0-----"},
    {.kind = kAttributeObject,
     .group = kMainClause,
     .heading = "-----主句----定语-宾语 的搭配判断：",
     .correct = usualVerdicts(kAttributeObject, true),
     .improper = usualVerdicts(kAttributeObject, false),
     .slotAction = true,
     .condition = {CountSource::kMainLists, {kObject, kAttribute}},
     .totalsOpen = "----wdj----",
     .totalsClose = "----wdj------"},
    {.kind = kAttributeSubject,
     .group = kMainClause,
     .heading = "---主句----定语-主语 的搭配判断：",
     .correct = usualVerdicts(kAttributeSubject, true),
     .improper = usualVerdicts(kAttributeSubject, false),
     .slotAction = true,
     .condition = {CountSource::kMainLists, {kSubject, kAttribute}},
     .totalsOpen = "----wdj-----",
     .totalsClose = "----wdj---"},
    {.kind = kAdverbialPredicate,
     .group = kMainClause,
     .heading = "-----主句---状语--谓语 的搭配判断：",
     .correct = usualVerdicts(kAdverbialPredicate, true),
     .improper = usualVerdicts(kAdverbialPredicate, false),
     .slotAction = true,
     .condition = {CountSource::kMainLists, {kAdverbial}},
     .totalsOpen = "----wdj----",
     .totalsClose = "----wdj----"},
    {.kind = kPredicateComplement,
     .group = kMainClause,
     .heading = "----主句---谓语+多补语判断---",
     .correct = kWidePredicateComplementCorrect,
     .improper = usualVerdicts(kPredicateComplement, false),
     .slotAction = true,
     .condition = {CountSource::kMainLists, {kComplement}},
     .totalsOpen = "---wdj---",
     .totalsClose = "---wdj---"},
    {.kind = kAttributeObject,
     .group = kEmbeddedGroup0,
     .heading = "---从附附句---定语-宾语 的搭配判断：",
     .correct = usualVerdicts(kAttributeObject, true),
     .improper = usualVerdicts(kAttributeObject, false),
     .slotAction = true,
     .condition = {CountSource::kEmbeddedLists, {kObject, kAttribute}},
     .totalsOpen = "---wjj0---",
     .totalsClose = "---wjj0---"},
    {.kind = kAttributeSubject,
     .group = kEmbeddedGroup0,
     .heading = "---从附附句---定语-主语 的搭配判断：",
     .correct = usualVerdicts(kAttributeSubject, true),
     .improper = usualVerdicts(kAttributeSubject, false),
     .slotAction = true,
     .condition = {CountSource::kEmbeddedLists, {kSubject, kAttribute}},
     .totalsOpen = "---wjj0---",
     .totalsClose = "---wjj0---"},
    {.kind = kAdverbialPredicate,
     .group = kEmbeddedGroup0,
     .heading = "----从附附句----状语--谓语 的搭配判断：",
     .correct = usualVerdicts(kAdverbialPredicate, true),
     .improper = usualVerdicts(kAdverbialPredicate, false),
     .slotAction = true,
     .condition = {CountSource::kEmbeddedLists, {kAdverbial}},
     .totalsOpen = "---wjj0----",
     .totalsClose = "----wjj0-----"},
    {.kind = kPredicateComplement,
     .group = kEmbeddedGroup0,
     .heading = "---从附分句----谓语+多补语判断----",
     .correct = kWidePredicateComplementCorrect,
     .improper = withVerdict(withVerdict(allVerdicts("--#-谓语补语--搭配不当。"), 6, "---谓语补语--搭配不当。"), 7,
                             "---谓语补语--搭配不当。"),
     .slotAction = true,
     .condition = {CountSource::kEmbeddedLists, {kComplement}},
     .totalsOpen = "----wjj0----",
     .totalsClose = "---wjj0----"},
};

// Counts the non-empty strings among the slots.
int filledSlots(const SlotTexts& slots) {
  return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const std::string& s) { return !s.empty(); }));
}

// This is the number of filled main word slots minus the main list count. For example, three
// filled subject slots with two main subjects give a surplus of 1, meaning a word of the group
// stands in the main subject slots.
int surplusOf(int component) {
  return filledSlots(mainWordSlots(component)) - g_sentence.mainComponentLists[component].count;
}

}  // namespace

// The opening line prints on every call; the stage stops there when the embedded lists of all
// components, subject through complement, hold no words.
void openEmbeddedClauseStage() {
  consoleWrite("-----open--从附句语法搭配--open------");
  int embeddedWords = 0;
  for (int c = kSubject; c <= kComplement; ++c) embeddedWords += g_sentence.embeddedComponentLists[c].count;
  if (embeddedWords < 1) return;

  CollocationAnalysis& a = g_collocation;
  // Runs of positive embedded marks are measured over the first 20 words. Each of the first six
  // run lengths that is at least 1 counts as one group; for example, runs {3, 2, 0, …} give two
  // groups.
  measurePositiveRuns(std::span<const int>(g_sentence.embeddedComponentOfWord).first(kGroupedWords), kGroupedWords,
                      a.embeddedRunLengths);
  a.embeddedGroupCount = 0;
  for (int i = 0; i < 6; ++i) {
    if (entryOr(a.embeddedRunLengths, i) >= 1) ++a.embeddedGroupCount;
  }
  // Above three groups only the notice is printed, because none of the branches below matches;
  // zero groups also runs no branch.
  if (a.embeddedGroupCount > 3) consoleWrite("-语句中包含超过3个从附句将不作从附句标注。");

  // The surpluses are computed before the branch because the ordering functions and fromMain read
  // them.
  a.adverbialSlotSurplus = surplusOf(kAdverbial);
  a.attributeSlotSurplus = surplusOf(kAttribute);
  a.subjectSlotSurplus = surplusOf(kSubject);
  a.objectSlotSurplus = surplusOf(kObject);

  if (a.embeddedGroupCount == 1) checkOneEmbeddedGroup();
  if (a.embeddedGroupCount == 2) checkTwoEmbeddedGroups();
  if (a.embeddedGroupCount == 3) analyseThreeEmbeddedGroups();
}

void checkOneEmbeddedGroup() {
  CollocationAnalysis& a = g_collocation;
  // The word number is clamped to the check capacity, so every order array below has between 0 and
  // kCheckWordCapacity entries.
  const int n = std::clamp(g_sentence.wordNumber, 0, kCheckWordCapacity);

  // Order arrays of the words of the sentence.
  std::vector<int> embeddedMarks(n), mainMarks(n), embeddedSubjectMarks(n), mainSubjectMarks(n), subjectOrderMarks(n);
  for (int i = 0; i < n; ++i) {
    // Negative component marks are treated as 0, meaning no component.
    embeddedMarks[i] = std::max(0, g_sentence.embeddedComponentOfWord[i]);
    mainMarks[i] = std::max(0, g_sentence.mainComponentOfWord[i]);
    // Embedded subjects score 9, other embedded components 2-6 score 8, and a main subject adds 1.
    // So 10 means a subject of both clauses, 9 an embedded subject only, 8 another embedded
    // component and 1 a main subject only.
    embeddedSubjectMarks[i] = embeddedMarks[i] == kSubject ? 9 : (embeddedMarks[i] >= 2 && embeddedMarks[i] <= 6 ? 8 : 0);
    mainSubjectMarks[i] = mainMarks[i] == kSubject ? 1 : 0;
    subjectOrderMarks[i] = embeddedSubjectMarks[i] + mainSubjectMarks[i];
  }

  // Clause order of every component.
  const GroupComponents components{.jjc0 = embeddedMarks, .jjc1 = {}, .jjc2 = {}, .main = mainMarks};
  ComponentSlotOrder order;
  GroupMarkArrays predicateMarks, objectMarks;
  // Each ordering function fills its component's entry of order. The predicate and object passes
  // also fill per-clause mark arrays that the core triples below are built from.
  orderSubjectsOneEmbedded(n, a.subjectSlotSurplus, subjectOrderMarks, order[kSubject]);
  orderPredicatesOneEmbedded(n, components, predicateMarks, order[kPredicate]);
  orderObjectsOneEmbedded(n, a.objectSlotSurplus, components, objectMarks, order[kObject]);
  orderAttributesOneEmbedded(n, a.attributeSlotSurplus, components, order[kAttribute]);
  orderAdverbialsOneEmbedded(n, a.adverbialSlotSurplus, components, order[kAdverbial]);
  orderComplementsOneEmbedded(n, components, order[kComplement]);

  // Regather the slots of both clauses. The group's words of a component that the group fills
  // as a whole stand in the main word slots.
  const std::array<bool, 7> fromMain = {false, a.subjectSlotSurplus > 0, false, a.objectSlotSurplus > 0,
                                        a.attributeSlotSurplus > 0, a.adverbialSlotSurplus > 0, false};
  // The main clause is gathered first, and the group's gathering starts from the main word count.
  gatherMainClauseSlots(order);
  gatherGroupSlots(order, kEmbeddedGroup0, fromMain, g_sentence.mainWordCount);
  const OrderedWordSlots& mainSlots = a.groupSlots[kMainClause];
  const OrderedWordSlots& groupSlots = a.groupSlots[kEmbeddedGroup0];

  const ComponentSpans mainLists = spansOf(g_sentence.mainComponentLists);
  const ComponentSpans embeddedLists = spansOf(g_sentence.embeddedComponentLists);
  const ClauseView mainView = orderedView(mainLists, mainSlots);
  const ClauseView groupView = orderedView(embeddedLists, groupSlots);
  auto mainCount = [](int c) { return g_sentence.mainComponentLists[c].count; };
  auto embeddedCount = [](int c) { return g_sentence.embeddedComponentLists[c].count; };

  // The main triples use the main subject marks and the main predicate and object marks. The first
  // side's count passed to each row is the subject count for subject-predicate and the predicate
  // count for predicate-object.
  MarkedCoreTriples mainCore;
  buildMarkedCoreTriplesMain({n, mainCount(kSubject), mainCount(kPredicate), mainCount(kObject), mainSubjectMarks,
                              predicateMarks.main, objectMarks.main},
                             mainCore);
  runMarkedCoreRow(checkRow(kOneGroupChecks, kMainClause, kSubjectPredicate),
                   mainView, mainCore, mainCount(kSubject));
  runMarkedCoreRow(checkRow(kOneGroupChecks, kMainClause, kPredicateObject),
                   mainView, mainCore, mainCount(kPredicate));

  // The group's triples are built the same way but from jjc0's marks and the embedded list counts.
  MarkedCoreTriples groupCore;
  buildMarkedCoreTriplesGroup0({n, embeddedCount(kSubject), embeddedCount(kPredicate), embeddedCount(kObject),
                                embeddedSubjectMarks, predicateMarks.jjc0, objectMarks.jjc0},
                               groupCore);
  runMarkedCoreRow(checkRow(kOneGroupChecks, kEmbeddedGroup0, kSubjectPredicate),
                   groupView, groupCore, embeddedCount(kSubject));
  runMarkedCoreRow(checkRow(kOneGroupChecks, kEmbeddedGroup0, kPredicateObject),
                   groupView, groupCore, embeddedCount(kPredicate));
  // The end marker follows the four core rows and comes before any modifier row.
  consoleWrite("-----从附分句：主谓--谓宾搭配判断结负--end------");

  ModifierPairs mainPairing, groupPairing;
  // Modifier pairings are built separately from the main lists and from the embedded lists; each
  // clause's rows use their own pairing.
  buildModifierPairsOneEmbedded(listViewOf(mainLists), mainPairing);
  buildModifierPairsOneEmbedded(listViewOf(embeddedLists), groupPairing);
  // The main clause's rows returned by checkRows run first, then jjc0's, each reading list entries
  // 0-7 in record form.
  for (const CollocationCheckSpec* row : checkRows(kOneGroupChecks, kMainClause, true))
    runModifierRow(*row, mainView, mainPairing, n, PairForm::kRecord);
  for (const CollocationCheckSpec* row : checkRows(kOneGroupChecks, kEmbeddedGroup0, true))
    runModifierRow(*row, groupView, groupPairing, n, PairForm::kRecord);
}

}  // namespace kesu
