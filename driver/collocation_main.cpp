// The checks of a sentence whose words all belong to the main clause.
#include "common/console.h"
#include "driver/collocation_stages.h"
#include "driver/collocation_support.h"

namespace kesu {

namespace {

using enum CollocationKind;

// The six checks of a main clause without embedded words, in the order they run.
const CollocationCheckSpec kMainClauseChecks[] = {
    {.kind = kAttributeObject,
     .group = kMainClause,
     .heading = "----------定语-宾语 的搭配判断：",
     .correct = usualVerdicts(kAttributeObject, true),
     .improper = usualVerdicts(kAttributeObject, false),
     .slotAction = true,
     .condition = {CountSource::kMainLists, {kObject}},
     .totalsOpen = "----------"
                   "----wdj-----",
     .totalsClose = "-----wdj------"},
    {.kind = kAttributeSubject,
     .group = kMainClause,
     .heading = "------定语-主语 的搭配判断：",
     .correct = usualVerdicts(kAttributeSubject, true),
     .improper = withVerdict(allVerdicts("--#-定语主语--搭配不当。"), 7, "---定语主语--搭配不当。"),
     .slotAction = true,
     .condition = {CountSource::kMainLists, {kSubject}}},
    {.kind = kAdverbialPredicate,
     .group = kMainClause,
     .heading = "------状语--谓语 的搭配判断：",
     .correct = usualVerdicts(kAdverbialPredicate, true),
     .improper = usualVerdicts(kAdverbialPredicate, false),
     .slotAction = true,
     .phraseAction = true,
     .cells = ActionCells::kMainAdverbial,
     .condition = {CountSource::kMainLists, {kPredicate}}},
    {.kind = kPredicateComplement,
     .group = kMainClause,
     .heading = "-----谓语+多补语判断----",
     .correct = withVerdict(usualVerdicts(kPredicateComplement, true, true), 0, "----谓语补语---搭配正确0。"),
     .improper = usualVerdicts(kPredicateComplement, false, true),
     .slotAction = true,
     .phraseAction = true,
     .cells = ActionCells::kMainComplement,
     .condition = {CountSource::kMainLists, {kComplement}}},
    {.kind = kSubjectPredicate,
     .group = kMainClause,
     .heading = "------主语--谓语  搭配判断：",
     .correct = usualVerdicts(kSubjectPredicate, true, true),
     .improper = usualVerdicts(kSubjectPredicate, false, true),
     .condition = {CountSource::kMainLists, {kPredicate}},
     .totalsOpen = "------wdj-------",
     .totalsClose = "------wdj-------"},
    {.kind = kPredicateObject,
     .group = kMainClause,
     .heading = "-------谓语--宾语 搭配判断：",
     .firstSentenceHeading = "-------谓语--宾语 搭配判断0：",
     .correct = usualVerdicts(kPredicateObject, true, true),
     .improper = usualVerdicts(kPredicateObject, false, true),
     .phraseAction = true,
     .cells = ActionCells::kMainObject,
     .condition = {CountSource::kMainLists, {kObject}},
     .totalsOpen = "--------wdj----------",
     .totalsClose = "-------wdj---------",
     .predicateObjectTrace = true},
};

}  // namespace

// The reset comes first because both stages write their results into g_collocation. The embedded
// stage runs even after the main-clause checks, and it decides for itself whether there is
// anything to judge.
void runCollocationChecks() {
  g_collocation.reset();
  checkMainClause();
  openEmbeddedClauseStage();
}

StageOutcome collocationChecksStage() {
  runCollocationChecks();
  // The stage always hands on to the next one, whatever the checks found.
  return StageOutcome::kNext;
}

void checkMainClause() {
  // Sentences with embedded words, or with no words or no main words, are left to the embedded
  // stage.
  if (g_sentence.wordNumber < 1 || g_sentence.mainWordCount < 1 || g_sentence.embeddedWordCount != 0) return;
  // spansOf limits each list to its recorded count, so later entries of the record are never
  // judged.
  const ComponentSpans lists = spansOf(g_sentence.mainComponentLists);
  const ClauseView view = wordLoopView(lists);

  // One pairing is built and shared by all four modifier rows.
  ModifierPairs pairing;
  buildModifierPairs(listViewOf(lists), pairing);
  // The modifier rows run in table order (attribute-object, attribute-subject,
  // adverbial-predicate, predicate-complement) before the two core rows.
  for (const CollocationCheckSpec* row : checkRows(kMainClauseChecks, kMainClause, true))
    runModifierRow(*row, view, pairing, g_sentence.wordNumber, PairForm::kRecord);

  // One set of core triples serves both core rows, which differ only in the pair and triple lists
  // they pick.
  CoreTriples core;
  buildCoreTriples(lists[kSubject], lists[kPredicate], lists[kObject], core);
  // Subject-predicate takes the subject count as its first-word count, while predicate-object
  // below takes the predicate count.
  runPlainCoreRow(checkRow(kMainClauseChecks, kMainClause, kSubjectPredicate), view, core,
                  static_cast<int>(lists[kSubject].size()));
  runPlainCoreRow(checkRow(kMainClauseChecks, kMainClause, kPredicateObject), view, core,
                  static_cast<int>(lists[kPredicate].size()));
}

}  // namespace kesu
