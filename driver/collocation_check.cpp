/*
 * Runs one collocation check instance from start to finish. It fills the pair slots from the
 * position lists and joins pair j from slots 2j and 2j+1. It then fills phrase slots for the
 * modifier kinds or triple slots for the core kinds, prints the heading, judges up to four units
 * and prints the group's totals line. judge looks each candidate up in the kind's phrase category
 * map and compares the result with the candidate's joined categories. On a match it may run slot
 * and phrase actions and store the code in g_collocationRun; on a mismatch it counts the error per
 * kind and group in g_sentence. Buffers are cleared at the start of each run.
 */
#include "driver/collocation_check.h"

#include "common/console.h"
#include "state/collocation_state.h"
#include "state/lexicon_state.h"
#include "state/sentence_state.h"

namespace kesu {

namespace {

// The marked member kind of a modifier collocation kind.
marked::MarkedKind markedKindOf(CollocationKind kind) {
  // Any kind not listed, the two core kinds included, maps to the predicate-complement marked
  // kind; runModifierCheck is the only caller and passes modifier kinds.
  switch (kind) {
    case CollocationKind::kAttributeSubject: return marked::MarkedKind::kAttributeSubject;
    case CollocationKind::kAttributeObject: return marked::MarkedKind::kAttributeObject;
    case CollocationKind::kAdverbialPredicate: return marked::MarkedKind::kAdverbialPredicate;
    default: return marked::MarkedKind::kPredicateComplement;
  }
}

// The slot action of a modifier kind; the core kinds have none.
void dispatchSlotAction(CollocationKind kind, std::string_view markedKey) {
  switch (kind) {
    case CollocationKind::kAttributeObject: dispatchAttributeObjectSlotAction(markedKey); break;
    case CollocationKind::kAttributeSubject: dispatchAttributeSubjectSlotAction(markedKey); break;
    case CollocationKind::kAdverbialPredicate: dispatchAdverbialPredicateSlotAction(markedKey); break;
    case CollocationKind::kPredicateComplement: dispatchPredicateComplementSlotAction(markedKey); break;
    default: break;
  }
}

// The phrase action of a kind; returns the code its handlers leave (whatever the code global
// holds after the call). The kinds without a phrase action return 0.
int dispatchPhraseAction(CollocationKind kind, std::string_view candidate) {
  // The code is read from the g_lexicon field right after the handler returns, so the value is
  // whatever the handler left there. Attribute-object, attribute-subject and subject-predicate
  // give 0.
  switch (kind) {
    case CollocationKind::kAdverbialPredicate:
      dispatchAdverbialPredicateAction(candidate);
      return g_lexicon.adverbialPredicateActionCode;
    case CollocationKind::kPredicateComplement:
      dispatchPredicateComplementAction(candidate);
      return g_lexicon.predicateComplementActionCode;
    case CollocationKind::kPredicateObject:
      dispatchPredicateObjectAction(candidate);
      return g_lexicon.predicateObjectActionCode;
    default:
      return 0;
  }
}

// n is the verdict number 0-7 and indexes the main clause arrays directly. For example, a correct
// phrase 1 of a main predicate-object row has n = 3 and lands in mainObjectActionCode[3]. The
// clause 1 cell holds one value, so only verdict 0 (pair 0) reaches it.
void storeActionCode(ActionCells cells, int n, int code) {
  switch (cells) {
    case ActionCells::kNone: break;
    case ActionCells::kMainAdverbial: g_collocationRun.mainAdverbialActionCode[n] = code; break;
    case ActionCells::kMainComplement: g_collocationRun.mainComplementActionCode[n] = code; break;
    case ActionCells::kMainObject: g_collocationRun.mainObjectActionCode[n] = code; break;
    case ActionCells::kClause1Object:
      if (n == 0) g_collocationRun.clause1ObjectActionCode = code;
      break;
  }
}

// A component code outside 1-6, or a group outside the range the source covers, gives 0, which
// makes the condition fail. Clause rows are indexed from 1, so kClause3 reads
// clauseComponentCounts[3].
int conditionCount(CountSource source, ClauseGroup group, int component) {
  if (component < 1 || component > 6) return 0;
  switch (source) {
    case CountSource::kNone: return 1;
    case CountSource::kMainLists: return g_sentence.mainComponentLists[component].count;
    case CountSource::kEmbeddedLists: return g_sentence.embeddedComponentLists[component].count;
    case CountSource::kGroupCounts:
      if (group < kEmbeddedGroup0 || group > kEmbeddedGroup2) return 0;
      return g_collocation.embeddedGroupCounts[group - kEmbeddedGroup0][component];
    case CountSource::kClauseCounts:
      if (group < kClause1 || group > kClause6) return 0;
      return g_collocationRun.clauseComponentCounts[group - kClause1 + 1][component];
  }
  return 0;
}

bool conditionHolds(const CollocationCheckSpec& row) {
  if (row.condition.source == CountSource::kNone) return true;
  for (int component : row.condition.components) {
    // Code 0 marks an unused entry and is skipped. For the condition {kObject, kAttribute}, a main
    // clause without attributes keeps the group total unchanged, while the per-kind error count
    // still rises.
    if (component != 0 && conditionCount(row.condition.source, row.group, component) < 1) return false;
  }
  return true;
}

// Judges one candidate with verdict number n.
void judge(const CollocationCheckSpec& row, const std::string& candidate, const std::string& categories, int n,
           const std::string& markedKey) {
  // The map's combined category must equal the candidate's joined categories byte for byte; any
  // difference, including an empty lookup result against non-empty categories, is an improper
  // verdict.
  const std::string_view expected = phraseCategoryLookupFor(row.kind)(candidate);
  if (categories == expected) {
    // The slot action runs before anything is printed and receives the marked key, not the
    // candidate text.
    if (row.slotAction) dispatchSlotAction(row.kind, markedKey);
    consoleWrite(candidate);
    consoleWrite(verdictText(row.correct, n));
    if (row.phraseAction) storeActionCode(row.cells, n, dispatchPhraseAction(row.kind, candidate));
    return;
  }
  consoleWrite(candidate);
  consoleWrite(verdictText(row.improper, n));
  // The per-kind counter always rises; only the group total depends on the row's count condition.
  collocationErrorCount(row.kind, row.group) += 1;
  if (conditionHolds(row)) errorTotalOf(row.group) += 1;
}

// Pair j is the unmarked slots 2j and 2j+1 run together; the same for the categories.
void joinPairTexts(PairSlots& pairs) {
  // Joins in place: slot 2j becomes slot 2j followed by slot 2j+1, and slot 2j+1 keeps its text.
  // Marked texts are not joined here; judgeUnits joins them when it builds the slot action key.
  for (int j = 0; j < 4; ++j) {
    pairs.texts[2 * j] += pairs.texts[2 * j + 1];
    pairs.categories[2 * j] += pairs.categories[2 * j + 1];
  }
}

void printHeading(const CollocationCheckSpec& row) {
  const bool first = g_run.firstSentence;
  // The first-sentence heading replaces the usual one only when the row sets it.
  consoleWrite(first && row.firstSentenceHeading != nullptr ? row.firstSentenceHeading : row.heading);
}

void printTotalsLine(const CollocationCheckSpec& row) {
  // Rows without an opening literal print no totals line. The total printed already includes this
  // check's improper verdicts.
  if (row.totalsOpen == nullptr) return;
  consoleWrite(row.totalsOpen);
  consolePrintf("%d", errorTotalOf(row.group));
  consoleWrite(row.totalsClose);
}

// Units k = 0..3: phrase (or triple) k when pair k exists and the phrase is not empty, else
// pair k.
void judgeUnits(const CollocationCheckSpec& row, const PairSlots& pairs, const TextSlots& phraseTexts,
                const TextSlots& phraseCategories, const TextSlots* markedPhrases) {
  // An empty pair k skips unit k even when phrase k exists. Otherwise phrase k, when non-empty,
  // replaces pair k: pair 1 alone is judged as n = 2, while pair 1 with phrase 1 judges only the
  // phrase, as n = 3.
  for (int k = 0; k < 4; ++k) {
    const std::string& pairText = pairs.texts[2 * k];
    if (pairText.empty()) continue;
    if (phraseTexts[k].empty()) {
      judge(row, pairText, pairs.categories[2 * k], 2 * k, pairs.markedTexts[2 * k] + pairs.markedTexts[2 * k + 1]);
    } else {
      judge(row, phraseTexts[k], phraseCategories[k], 2 * k + 1,
            markedPhrases != nullptr ? (*markedPhrases)[k] : std::string());
    }
  }
}

// The first `n` triples' texts as phrase-like rows (slots 4-7 stay empty).
void copyTripleRows(const TripleSlots& triples, TextSlots& texts, TextSlots& categories) {
  // All four triples are copied into phrase-shaped rows so that judgeUnits can treat triples
  // exactly like phrases.
  for (int t = 0; t < 4; ++t) {
    texts[t] = triples.texts[t];
    categories[t] = triples.categories[t];
  }
}

}  // namespace

// Every '#' becomes the single digit n, which works because n is at most 7. For example,
// "---定语宾语--搭配正确#。" with n = 5 prints as "---定语宾语--搭配正确5。".
std::string verdictText(const VerdictLiterals& literals, int n) {
  std::string text = literals[static_cast<std::size_t>(n)];
  for (char& c : text) {
    if (c == '#') c = static_cast<char>('0' + n);
  }
  return text;
}

// All three slot groups are emptied, so the marked extraction and both joins start from empty
// slots and no text survives from an earlier instance.
void CheckBuffers::clear() {
  pairs.clear();
  phrases.clear();
  triples.clear();
}

int& errorTotalOf(ClauseGroup group) {
  switch (group) {
    case kMainClause: return g_sentence.wdj;
    case kEmbeddedGroup0: return g_sentence.wjj0;
    case kEmbeddedGroup1: return g_sentence.embeddedGroup1ErrorTotal;
    case kEmbeddedGroup2: return g_sentence.embeddedGroup2ErrorTotal;
    // Every group from kClause1 on maps to wfj[group - kClause1]; kClause3, for example, uses
    // wfj[2].
    default: return g_sentence.wfj[static_cast<std::size_t>(group - kClause1)];
  }
}

int counterColumnOf(CollocationKind kind) {
  switch (kind) {
    case CollocationKind::kSubjectPredicate: return 0;
    case CollocationKind::kPredicateObject: return 1;
    case CollocationKind::kAdverbialPredicate: return 2;
    case CollocationKind::kPredicateComplement: return 3;
    case CollocationKind::kAttributeObject: return 4;
    case CollocationKind::kAttributeSubject: return 5;
  }
  return 0;
}

int& collocationErrorCount(CollocationKind kind, ClauseGroup group) {
  // The group value indexes the row directly, so the array has one row per ClauseGroup value.
  return g_sentence.collocationErrorCounts[static_cast<std::size_t>(group)]
                                          [static_cast<std::size_t>(counterColumnOf(kind))];
}

int slotCodeDigitOf(CollocationKind kind) {
  // Attribute-object uses the object digit and attribute-subject the subject digit. The adverbial
  // and complement kinds, which attach to the predicate, fall to the predicate digit.
  switch (kind) {
    case CollocationKind::kAttributeObject: return kObject;
    case CollocationKind::kAttributeSubject: return kSubject;
    default: return kPredicate;
  }
}

// out, when given, receives the buffers so the caller can inspect them; otherwise they live only
// for this call.
void runModifierCheck(const CollocationCheckSpec& row, const ModifierCheckSources& sources, CheckBuffers* out) {
  CheckBuffers local;
  CheckBuffers& b = out != nullptr ? *out : local;
  b.clear();
  const marked::MarkedKind kind = markedKindOf(row.kind);
  const bool predicateComplement = row.kind == CollocationKind::kPredicateComplement;
  SlotCodeTable clauseCodes;
  // The clause slot code table is built only for the clause form, because only the clause
  // extraction and join variants read it.
  if (sources.form == PairForm::kClause) clauseCodes = slotCodeTable(row.group, slotCodeDigitOf(row.kind));

  // Pairs: unmarked, then marked (the marked slots were cleared with the buffers).
  if (sources.form == PairForm::kSlice) {
    extractPairsUnmarkedSlice(sources.pairs, sources.modifiers, sources.heads, b.pairs);
  } else {
    extractPairsUnmarked(sources.pairs, sources.modifiers, sources.heads, b.pairs);
  }
  if (sources.form == PairForm::kClause) {
    extractPairsClause(clauseCodes, sources.pairs, sources.modifiers, sources.heads, b.pairs);
  } else {
    extractPairsMarked(row.group, kind, sources.pairs, sources.modifiers, sources.heads, b.pairs);
  }
  // Joining runs after both extractions, so marked pairs are joined along with unmarked ones.
  joinPairTexts(b.pairs);

  // Phrases: unmarked and marked joins on the same accumulators and category slots.
  auto joinUnmarked = [&] {
    const bool slice = sources.form == PairForm::kSlice;
    // The predicate-complement kind has its own join functions, in both the plain and the slice
    // variants.
    if (predicateComplement) {
      (slice ? joinPhrasePredicateComplementUnmarkedSlice : joinPhrasePredicateComplementUnmarked)(
          sources.wordNumber, sources.sequence, sources.modifiers, sources.heads, b.phrases);
    } else {
      (slice ? joinPhraseUnmarkedSlice : joinPhraseUnmarked)(sources.wordNumber, sources.sequence, sources.modifiers,
                                                             sources.heads, b.phrases);
    }
  };
  auto joinMarked = [&] {
    if (sources.form == PairForm::kClause) {
      (predicateComplement ? joinPhrasePredicateComplementClause : joinPhraseClause)(
          clauseCodes, sources.wordNumber, sources.sequence, sources.modifiers, sources.heads, b.phrases);
    } else {
      joinPhraseMarked(row.group, kind, sources.wordNumber, sources.sequence, sources.modifiers, sources.heads,
                       b.phrases);
    }
  };
  // Both joins write the same accumulators and category slots, so the row's flag decides which
  // join builds on the other's result.
  if (row.markedJoinFirst) {
    joinMarked();
    joinUnmarked();
  } else {
    joinUnmarked();
    joinMarked();
  }

  printHeading(row);
  // Marked phrase texts are passed on so that a correct phrase gives its slot action a marked key.
  judgeUnits(row, b.pairs, b.phrases.texts, b.phrases.categories, &b.phrases.markedTexts);
  printTotalsLine(row);
}

void runCoreCheck(const CollocationCheckSpec& row, const CoreCheckSources& sources, CheckBuffers* out) {
  CheckBuffers local;
  CheckBuffers& b = out != nullptr ? *out : local;
  b.clear();
  // The core kinds have no marked pass: pairs come only from the unmarked extraction, and the
  // triples fill the phrase role.
  extractPairsUnmarked(sources.pairs, sources.first, sources.heads, b.pairs);
  joinPairTexts(b.pairs);
  if (sources.boundedTriples) {
    extractTriplesBounded(sources.triples, sources.first, sources.heads, b.triples);
  } else {
    extractTriples(sources.triples, sources.first, sources.heads, b.triples);
  }

  // The trace prints only for rows that ask for it, and only on the first sentence. It shows the
  // first side's count, the first triple's first entry and the first position, or 0 when there is
  // none; after the heading it shows pair 0's categories and text and triple 0's text.
  const bool trace = row.predicateObjectTrace && g_run.firstSentence;
  if (trace) {
    consoleWrite("---z200-----");
    consolePrintf("%d", sources.firstCount);
    consoleWrite("-----ss200_300_0-------");
    consolePrintf("%d", sources.triples[0].first);
    consoleWrite("----_T200---");
    consolePrintf("%d", sources.first.positions.empty() ? 0 : sources.first.positions[0]);
  }
  printHeading(row);
  if (trace) {
    consoleWrite("-----k200_300_0--------");
    consoleWrite(b.pairs.categories[0]);
    consoleWrite("-----j200_300_0--------");
    consoleWrite(b.pairs.texts[0]);
    consoleWrite("-----x200_300_0--------");
    consoleWrite(b.triples.texts[0]);
    consoleWrite("-----");
  }
  TextSlots tripleTexts;
  TextSlots tripleCategories;
  copyTripleRows(b.triples, tripleTexts, tripleCategories);
  // Passing no marked phrases gives triple candidates an empty marked key; dispatchSlotAction does
  // nothing for the core kinds anyway.
  judgeUnits(row, b.pairs, tripleTexts, tripleCategories, nullptr);
  printTotalsLine(row);
}

}  // namespace kesu
