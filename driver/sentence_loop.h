// The sentence loop: the prepared passage runs sentence by sentence through the
// per-sentence pipeline, each sentence ends with its trace and the per-sentence reset, and
// after the last sentence (or a refused one) the run goes on to its exit wait.
#pragma once

#include <span>

namespace kesu {

// What a stage of the pipeline tells the loop.
enum class StageOutcome {
  kNext,         // go on with the next stage (after the last one: the sentence end)
  kEndSentence,  // the sentence is done: skip the remaining stages, end the sentence
  kRefuse,       // the analysis is refused: stop at once, no sentence end, no later sentence
  kEndRun,       // the run ends at once with g_run.exitStatus: no sentence end, no exit wait
};

// One stage of the per-sentence pipeline. A stage reads g_run.firstSentence where the first
// sentence of a passage and the later ones differ.
using SentenceStage = StageOutcome (*)();

// The stages in the order they run for every sentence: the word loop, then the later
// stages of the analysis as they are built (collocation checks, complex sentences and the
// grammar-error summary, read-out and dispatch, solutions, libraries and answers).
std::span<const SentenceStage> sentenceStages();

// The first stage: cuts, files and dispatches every token of the current sentence.
StageOutcome wordLoopStage();

// Runs the stages for the current sentence; returns how it ended (kNext or kEndSentence
// when the sentence is to be ended, kRefuse when the analysis was refused, kEndRun when the
// run is to end at once).
StageOutcome runSentencePipeline(std::span<const SentenceStage> stages = sentenceStages());

// The per-sentence reset: clears the per-sentence record (all but its surviving members),
// sets the script cursors of the sentence to 0 and, after the first sentence of the passage
// only, the embedded-object cursor and the walk count too.
void resetSentence(bool afterFirstSentence);

// The sentence end: prints the sentence number, moves to the next sentence and its last
// token, resets the sentence state and, after a later sentence, prints the position trace
// ("NNNNNNNNNNN-----结束---dNNNNNNNNNNNN").
void endSentence();

// Walks the sentences of the prepared passage (none when it was refused) through the
// stages and returns when the last one has ended or the analysis was refused.
void runSentenceLoop(std::span<const SentenceStage> stages = sentenceStages());

}  // namespace kesu
