// The collocation checks of a sentence, run after the word loop: the main-clause checks of a
// sentence without embedded words, then the embedded-clause stage, which judges the main
// clause and one, two or three embedded clause groups.
#pragma once

#include "driver/sentence_loop.h"

namespace kesu {

// The checks stage of the pipeline: clears the checks' work of the previous sentence, then
// runs checkMainClause and openEmbeddedClauseStage.
void runCollocationChecks();
// The same as a stage of the sentence pipeline.
StageOutcome collocationChecksStage();

// The six checks of a main clause, for a sentence with main-clause words and no embedded
// words (nothing otherwise).
void checkMainClause();

// Opens the embedded-clause stage (every sentence): counts the embedded groups, the slot
// surpluses, and runs the checks of one, two or three groups.
void openEmbeddedClauseStage();

// The checks of a sentence with one embedded group: main clause and jjc0.
void checkOneEmbeddedGroup();
// The checks of a sentence with two embedded groups: main clause, jjc0 and jjc1.
void checkTwoEmbeddedGroups();
// The grouping, roles and checks of a sentence with three embedded groups.
void analyseThreeEmbeddedGroups();

// Parts of the embedded stages, exposed for the tests.
// Splits the embedded digits of the first 20 words into the four group lists.
void splitEmbeddedGroups();
// The group counts of groups 0 .. groups-1 from the group lists and the run lengths.
void countEmbeddedGroupComponents(int groups);

}  // namespace kesu
