// The complex-sentence stage, run for every sentence after the collocation checks: the
// clauses of a complex sentence are delimited, put in clause order and judged one by one; a
// complex sentence whose clauses hold embedded clauses is only described; the stage ends with
// the grammar-error summary.
#pragma once

#include "driver/sentence_loop.h"

namespace kesu {

// The whole stage. Returns false when the sentence is refused because its clauses are not
// separated by punctuation or connectives: the pipeline then stops, and no later sentence of
// the passage is analysed.
bool analyseComplexSentence();
// The same as a stage of the sentence pipeline: kRefuse for a refused sentence.
StageOutcome complexSentenceStage();

// Steps of the stage, exposed for the tests.
// Whether the sentence is a complex sentence whose clauses hold no embedded clause.
bool passesComplexGate();
// Clause count, clause ends, slices and the clause component counts (and the hint for clauses
// that are not separated).
void delimitClauses();
// Separator starts, clause arrays, clause order and the clauses' regathered slots.
void orderClauseWords();
// The six checks of clause k (1-6): its position lists, pairing and checks.
void checkClause(int k);
// The clause sequence: clause 1, the heading of clause 2 and every clause that has words, then
// the closing lines of the clause analysis.
void checkClauses();
// Describes a complex sentence whose clauses hold embedded clauses (nothing for any other).
// Returns false when the sentence is refused.
bool describeEmbeddedClauseGroups();
// Prints the closing lines and adds up grammarErrorTotal.
void summariseGrammarErrors();

}  // namespace kesu
