// The checks of the clauses of a complex sentence: six checks per clause, each a row of the
// clause table below.
#include <algorithm>

#include "common/console.h"
#include "driver/collocation_support.h"
#include "driver/complex_sentence.h"

namespace kesu {

namespace {

using enum CollocationKind;

// The literals of one clause check.
// Verdict literals left empty ({}) are the kind's usual ones.
struct ClauseCheckText {
  // Copied unchanged into the row's heading by clauseCheck.
  const char* heading;
  // An empty entry ({}) has a null first element, which clauseCheck treats as "use
  // usualVerdicts(kind, true)"; any other value is taken whole, all eight strings included.
  VerdictLiterals correct;
  VerdictLiterals improper;
  // Passed through as-is; only clause 4's adverbial-predicate row and clause 6's predicate-object
  // row leave it and totalsClose null.
  const char* totalsOpen;  // nullptr: no totals line
  const char* totalsClose;
};

// [clause 1-6][kind in check order: attribute-object, attribute-subject, adverbial-predicate,
// predicate-complement, subject-predicate, predicate-object].
const ClauseCheckText kClauseChecks[6][6] = {
    // Clause 1 (jjc0).
    {{"--------定语-宾语 的搭配判断：", {}, {}, "-----wfj0----", "--------"},
     {"--------定语-主语 的搭配判断：", {}, {}, "-----wfj0----", "------"},
     {"--------状语--谓语 的搭配判断：", {}, {}, "-----wfj0-----", "-----"},
     {"----谓语+多补语判断--", kWidePredicateComplementCorrect,
      withVerdict(allVerdicts("--#-谓语补语--搭配不当。"), 0, "-0--谓语补语--搭配不当。"), "-----wfj0-----", "----"},
     {"----------主语--谓语  搭配判断：", usualVerdicts(kSubjectPredicate, true, true),
      withVerdict(allVerdicts("主语谓语--搭配不当#。"), 5, "---主语谓语--搭配不当5。"), "-----wfj0-----", "-----"},
     {"--------谓语--宾语 搭配判断：", {},
      {"--0-谓语宾语--搭配不当。", "--1-谓语宾语--搭配不当。", "-2--谓语宾语--搭配不当。", "-3--谓语宾语--搭配不当。",
       "--4-谓语宾语--搭配不当。", "---谓语宾语--搭配不当。", "---谓语宾语--搭配不当。", "---谓语宾语--搭配不当。"},
      "---wfj0-----", "----"}},
    // Clause 2 (jjc1).
    {{"----------定语-宾语 的搭配判断：", {}, {}, "-----wfj1------", "-----"},
     {"-------定语-主语 的搭配判断：", {}, {}, "----wfj1-----", "-----"},
     {"-------状语--谓语 的搭配判断：", {}, {}, "----wfj1----", "----"},
     {"-----谓语+多补语判断--", withVerdict(usualVerdicts(kPredicateComplement, true, true), 0, "----谓语补语---搭配正确0。"),
      usualVerdicts(kPredicateComplement, false, true), "----wfj1---", "----"},
     {"-----主语--谓语  搭配判断：", usualVerdicts(kSubjectPredicate, true, true),
      {"--0-主语谓语--搭配不当0。", "--1-主语谓语--搭配不当1。", "-2--主语谓语--搭配不当2。", "-3--主语谓语--搭配不当3。",
       "-4--主语谓语--搭配不当4。", "---主语谓语--搭配不当5。", "---主语谓语--搭配不当6。", "---主语谓语--搭配不当7。"},
      "-----wfj1------", "-----"},
     {"------谓语--宾语 搭配判断：", {},
      {"-00--谓语宾语--搭配不当。", "-1--谓语宾语--搭配不当。", "--2-谓语宾语--搭配不当。", "-3--谓语宾语--搭配不当。",
       "-4--谓语宾语--搭配不当。", "---谓语宾语--搭配不当。", "---谓语宾语--搭配不当。", "---谓语宾语--搭配不当。"},
      "-----wfj1-----", "---"}},
    // Clause 3 (jjc2).
    {{"---------定语-宾语 的搭配判断：", {}, {}, "-----wfj2-----", "-----"},
     {"--------定语-主语 的搭配判断：", {}, {}, "----wfj2----", "----"},
     {"-------状语--谓语 的搭配判断：", {}, {}, "----wfj2----", "----"},
     {"-----谓语+多补语判断---", kWidePredicateComplementCorrect, {}, "---wfj2----", "----"},
     {"------主语--谓语  搭配判断：", {},
      {"-0--主语谓语--搭配不当。", "-1--主语谓语--搭配不当。", "--2-主语谓语--搭配不当。", "--3-主语谓语--搭配不当。",
       "---主语谓语--搭配不当。", "---主语谓语--搭配不当。", "---主语谓语--搭配不当。", "---主语谓语--搭配不当。"},
      "-----wfj2-----", "------"},
     {"-----谓语--宾语 搭配判断：", withVerdict(allVerdicts("谓语宾语--搭配正确#。"), 7, "---谓语宾语--搭配正确7。"),
      allVerdicts("谓语宾语--搭配不当#。"), "----wfj2------", "------"}},
    // Clause 4 (jjc3): its adverbial-predicate check prints no totals line.
    {{"-------定语-宾语 的搭配判断：", {}, {}, "-----wfj3------", "-----"},
     {"-------定语-主语 的搭配判断：", {}, {}, "----wfj3------", "----"},
     {"--------状语--谓语 的搭配判断：", {}, {}, nullptr, nullptr},
     {"-----谓语+多补语判断---", kWidePredicateComplementCorrect, {}, "----wfj3---", "----"},
     {"------主语--谓语  搭配判断：", {}, {}, "------wfj3----", "-----"},
     {"-------谓语--宾语 搭配判断：", {}, {}, "------wfj3-------", "--------"}},
    // Clause 5 (jjc4).
    {{"--------定语-宾语 的搭配判断：", {}, {}, "----wfj4------", "-----"},
     {"------定语-主语 的搭配判断：", {}, {}, "------wfj4------", "-----"},
     {"-------状语--谓语 的搭配判断：", {}, {}, "----wfj4-----", "----"},
     {"-----谓语+多补语判断-", kWidePredicateComplementCorrect, {}, "-----wfj4-----", "-----"},
     {"-------主语--谓语  搭配判断：", {}, {}, "-----wfj4------", "----"},
     {"------谓语--宾语 搭配判断：", {}, {}, "----wfj4-----", "----"}},
    // Clause 6 (jjc5): the line closing the clause analysis follows its predicate-object check.
    {{"-------定语-宾语 的搭配判断：", {}, {}, "-----wfj5-----", "-----"},
     {"--------定语-主语 的搭配判断：", {}, {}, "------wfj5-----", "-----"},
     {"-----状语--谓语 的搭配判断：", {}, {}, "----wfj5-----", "----"},
     {"-----谓语+多补语判断--", kWidePredicateComplementCorrect, {}, "----wfj5----", "-----"},
     {"-------主语--谓语  搭配判断：", {}, {}, "-----wfj5-----", "------"},
     {"------谓语--宾语 搭配判断：", {}, {}, nullptr, nullptr}},
};

// Maps a column of kClauseChecks to its kind, so its order must match the table's columns. Columns
// 0-3 are the modifier rows and 4-5 the subject-predicate and predicate-object rows that
// checkClause runs separately.
constexpr CollocationKind kClauseKinds[6] = {kAttributeObject,     kAttributeSubject, kAdverbialPredicate,
                                             kPredicateComplement, kSubjectPredicate, kPredicateObject};

// The check of clause k for the kind in place `kind` of the clause order.
CollocationCheckSpec clauseCheck(int k, int kind) {
  // k is the 1-based clause (1-6) and kind the 0-based column (0-5); both index the tables
  // directly, so callers must stay in those ranges.
  const ClauseCheckText& text = kClauseChecks[k - 1][kind];
  CollocationCheckSpec row;
  row.kind = kClauseKinds[kind];
  // Clause k gets the (k-1)-th enumerator after kClause1; for example, k = 3 gives kClause1 + 2.
  row.group = static_cast<ClauseGroup>(kClause1 + k - 1);
  row.heading = text.heading;
  // For clause 1's attribute-object row, whose literals are {}, this falls back to
  // usualVerdicts(kAttributeObject, true).
  row.correct = text.correct[0] != nullptr ? text.correct : usualVerdicts(row.kind, true);
  row.improper = text.improper[0] != nullptr ? text.improper : usualVerdicts(row.kind, false);
  row.totalsOpen = text.totalsOpen;
  row.totalsClose = text.totalsClose;
  // True for the first four columns only: attribute-object, attribute-subject, adverbial-predicate
  // and predicate-complement.
  row.slotAction = kind < 4;
  row.phraseAction = row.kind == kAdverbialPredicate || row.kind == kPredicateComplement ||
                      row.kind == kPredicateObject;
  // Only clause 1's predicate-object row uses the kClause1Object cells; every other row keeps the
  // spec's default cells.
  if (k == 1 && row.kind == kPredicateObject) row.cells = ActionCells::kClause1Object;
  // The condition counts come from the clause's own component counts; a row that names one
  // component puts 0 in the second place.
  row.condition.source = CountSource::kClauseCounts;
  switch (row.kind) {
    case kAttributeObject: row.condition.components = {kAttribute, kObject}; break;
    case kAttributeSubject: row.condition.components = {kAttribute, kSubject}; break;
    case kAdverbialPredicate: row.condition.components = {kAdverbial, 0}; break;
    case kPredicateComplement: row.condition.components = {kComplement, 0}; break;
    case kSubjectPredicate: row.condition.components = {kSubject, 0}; break;
    case kPredicateObject: row.condition.components = {kObject, 0}; break;
  }
  return row;
}

// The clause's position lists: the sentence's word numbers of its words, per component.
void buildClausePositionLists(int k) {
  CollocationAnalysis& a = g_collocation;
  // The seven lists are indexed by the component constants kSubject through kComplement; the
  // entries outside that range are not touched here.
  std::array<PositionList, 7>& lists = a.clausePositionLists[k];
  for (int c = kSubject; c <= kComplement; ++c) {
    lists[c].clear();
    const ComponentList& sentenceList = g_sentence.mainComponentLists[c];
    const SlotIndexList& indices = a.clauseSlotIndexLists[k][c];
    // At most `count` entries are taken, also capped by the length of the index list. Indices
    // outside the sentence list are skipped, so for count 3, indices {2, 9} and a sentence list of
    // 5, only entry 2 is kept.
    const int count = g_collocationRun.clauseComponentCounts[k][c];
    for (int j = 0; j < count && j < static_cast<int>(indices.size()); ++j) {
      const int v = indices[j];
      if (v >= 0 && v < sentenceList.count) lists[c].push_back(sentenceList.entries[v]);
    }
  }
}

// Only clauses 3-6 reach this. Clauses 1 and 2 get their headings written inline by checkClauses,
// and any value other than 3-5 falls to clause 6's heading.
const char* clauseHeading(int k) {
  switch (k) {
    case 3: return "---jjc2[]--分析第3分句";
    case 4: return "--jjc3[]---分析第4分句：";
    case 5: return "------jjc4[]---分析第5分句：";
    default: return "------jjc5[]--分析第6分句：";
  }
}

}  // namespace

// Relies on delimitClauses (component counts) and orderClauseWords (slot index lists and
// clauseSlots) having run first, as analyseComplexSentence arranges. The position lists must also
// be rebuilt before spansOf reads them.
void checkClause(int k) {
  CollocationAnalysis& a = g_collocation;
  buildClausePositionLists(k);
  const ComponentSpans lists = spansOf(a.clausePositionLists[k]);
  const ClauseView view = orderedView(lists, a.clauseSlots[k]);
  // Caps the word count at the check capacity and floors it at zero, so a negative or oversized
  // count cannot pass to the row checks.
  const int n = std::clamp(g_sentence.wordNumber, 0, kCheckWordCapacity);

  ModifierPairs pairing;
  (k == 2 ? buildSecondClauseModifierPairs : buildClauseModifierPairs)(listViewOf(lists), pairing);
  for (int kind = 0; kind < 4; ++kind) runModifierRow(clauseCheck(k, kind), view, pairing, n, PairForm::kClause);

  CoreTriples core;
  // The same triples serve both remaining rows, built once from the subject, predicate and object
  // lists.
  buildClauseCoreTriples(lists[kSubject], lists[kPredicate], lists[kObject], core);
  const auto& counts = g_collocationRun.clauseComponentCounts[k];
  // The subject-predicate row is bounded by the clause's subject count, while the predicate-object
  // row below uses its predicate count.
  runPlainCoreRow(clauseCheck(k, 4), view, core, counts[kSubject]);
  runPlainCoreRow(clauseCheck(k, 5), view, core, counts[kPredicate]);
}

// Clause 1 is always checked, and clauses 2-6 only when they have at least one word. The closing
// lines match analyseComplexSentence's other branch, so both paths end with the wfj[5] line.
void checkClauses() {
  consoleWrite("-----复句第一分句---jjc0-----");
  checkClause(1);
  consoleWrite("-----复句第2分句---jjc1--------open：");
  if (g_sentence.clauseWordCountOf[2] >= 1) {
    consoleWrite("分析第2分句");
    checkClause(2);
  }
  for (int k = 3; k <= 6; ++k) {
    // An empty clause is skipped without ending the loop; clause 5 is still checked when clause 4
    // has no words.
    if (g_sentence.clauseWordCountOf[static_cast<std::size_t>(k)] < 1) continue;
    consoleWrite(clauseHeading(k));
    checkClause(k);
  }
  consoleWrite("---wfj5------");
  consolePrintf("%d", g_sentence.wfj[5]);
  // The extra separator line appears only for the run's first sentence.
  if (g_run.firstSentence) consoleWrite("----");
  consoleWrite("--------分句（1大类）结束----------");
}

}  // namespace kesu
