/*
 * Walks the sentences from i036 up to n036. For each one it clears the component lists, runs the
 * stages in order until one answers other than kNext, and then ends the sentence. g_run is the
 * shared cursor: lastTokenIndex and lastAnnotationIndex start at the last token of sentence 0 and
 * advance by the next sentence's count at each end. firstSentence stays true through the whole
 * first sentence, including its end and reset, and is cleared only afterwards. kRefuse and kEndRun
 * leave the loop without a sentence end.
 */
#include "driver/sentence_loop.h"

#include "common/console.h"
#include "driver/collocation_stages.h"
#include "driver/complex_sentence.h"
#include "driver/dialogue.h"
#include "driver/libraries.h"
#include "driver/read_out.h"
#include "driver/slot_dispatch.h"
#include "driver/solutions.h"
#include "driver/word_loop.h"
#include "scenes/blackboard.h"
#include "scenes/family_state.h"
#include "state/script_board.h"
#include "state/sentence_state.h"

namespace kesu {

namespace {

// The pipeline, in order. Later stages join this list as they are built.
const SentenceStage kStages[] = {
    wordLoopStage,
    collocationChecksStage,
    complexSentenceStage,
    readOutStage,
    slotDispatchStage,
    solutionsStage,
    libraryStage,
    dialogueStage,
};

// The token count of sentence i; 0 past the last sentence.
int countOfSentence(int i) {
  // An index out of range counts as 0. This includes the one past the last sentence that
  // endSentence asks for, so the token indices stop moving there.
  const RunState& run = g_run;
  return (i >= 0 && i < static_cast<int>(run.p001.size())) ? run.p001[static_cast<std::size_t>(i)] : 0;
}

// The component lists start empty in every sentence.
void startSentence() {
  for (ComponentList& list : g_sentence.mainComponentLists) list.clear();
  for (ComponentList& list : g_sentence.embeddedComponentLists) list.clear();
}

}  // namespace

std::span<const SentenceStage> sentenceStages() { return kStages; }

StageOutcome wordLoopStage() {
  runWordLoop();
  return StageOutcome::kNext;
}

StageOutcome runSentencePipeline(std::span<const SentenceStage> stages) {
  for (SentenceStage stage : stages) {
    StageOutcome outcome = stage();
    if (outcome != StageOutcome::kNext) return outcome;
  }
  return StageOutcome::kNext;
}

void resetSentence(bool afterFirstSentence) {
  g_sentence.clearForNextSentence();
  g_scripts.resetCursorsAtSentenceEnd(afterFirstSentence);
  if (afterFirstSentence) g_blackboard.walkStepsDone = 0;
  endSentenceOfSceneFamilies(afterFirstSentence);
}

void endSentence() {
  RunState& run = g_run;
  const bool first = run.firstSentence;
  if (first)
    consolePrintf("---------i036 0------------------%d------------", run.i036);
  else
    consolePrintf("-----------i036------------%d------------", run.i036);
  ++run.i036;
  // With counts {3, 2}, the loop starts lastTokenIndex at 2. After sentence 0, i036 is 1 and the
  // index becomes 4, the last token of sentence 1. After sentence 1, the count of sentence 2 is 0,
  // so it stays 4.
  run.lastTokenIndex += countOfSentence(run.i036);
  run.lastAnnotationIndex += countOfSentence(run.i036);
  // `first` was read before firstSentence is cleared below, so the first-sentence-only resets
  // happen at the end of sentence 0 only.
  resetSentence(first);
  if (!first) {
    consolePrintf("%d%d%d", run.i036, run.lastTokenIndex, run.lastAnnotationIndex);
    consoleWrite("NNNNNNNNNNN-----结束---dNNNNNNNNNNNN");
  }
  run.firstSentence = false;
}

void runSentenceLoop(std::span<const SentenceStage> stages) {
  RunState& run = g_run;
  if (run.passageRefused) return;
  run.lastTokenIndex = run.lastAnnotationIndex = countOfSentence(0) - 1;
  run.firstSentence = true;
  while (run.i036 < run.n036) {
    startSentence();
    const StageOutcome outcome = runSentencePipeline(stages);
    // kEndRun marks runEnded before leaving; kRefuse leaves that flag as it was.
    if (outcome == StageOutcome::kEndRun) run.runEnded = true;
    if (outcome == StageOutcome::kRefuse || outcome == StageOutcome::kEndRun) return;
    endSentence();
  }
}

}  // namespace kesu
