/*
 * These tests cover runSentenceLoop and resetSentence, which both work on global state. SetUp and
 * TearDown reset g_run, g_sentence, g_shared, g_lexicon, g_scripts and g_blackboard, so no test
 * sees another test's passage. Each test prepares a passage from "$"-terminated annotated tokens
 * and a parameter text of comma-terminated word counts, one count per sentence. It then runs the
 * loop over a span of stages while capturing the console, and compares the printed trace and the
 * run counters. A stage's StageOutcome decides what happens next: kNext goes on to the next stage,
 * kEndSentence skips the later stages of that sentence, and kRefuse stops the whole loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/console.h"
#include "common/shared_objects.h"
#include "driver/passage_preparation.h"
#include "driver/sentence_loop.h"
#include "scenes/blackboard.h"
#include "state/lexicon_state.h"
#include "state/script_board.h"
#include "state/sentence_state.h"

namespace kesu {
namespace {

class SentenceLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    g_run.reset();
    g_sentence.reset();
    g_shared.reset();
    g_lexicon.reset();
    g_scripts.reset();
    g_blackboard.reset();
    seen.clear();
  }
  // Calling SetUp again here clears the static `seen` and the globals, so the next suite starts
  // from clean state.
  void TearDown() override { SetUp(); }

  void prepare(const std::string& passage, const std::string& parameters) {
    g_shared.annotatedText = passage;
    g_shared.parameterText = parameters;
    // Discards the preparation's output, so that run() captures only the loop's own trace.
    ConsoleCapture quiet;
    // A failed ASSERT inside this void helper only returns from prepare; the calling test keeps
    // running.
    ASSERT_TRUE(preparePassage());
  }
  // The loop's own trace: the word loop alone, without the later stages of the pipeline.
  static inline const SentenceStage kWordLoopOnly[] = {wordLoopStage};
  // Returns everything the loop printed while the given stages ran, in order.
  std::string run(std::span<const SentenceStage> stages = kWordLoopOnly) {
    ConsoleCapture console;
    runSentenceLoop(stages);
    return console.take();
  }

  // What a test stage saw of each sentence.
  struct Seen {
    int i036;
    bool first;
    int wordNumber;
    std::vector<int> mainComponents;
    std::string objectAnnotation;
    int subjectCursor;
  };
  static inline std::vector<Seen> seen;
  // Captures the record of the current sentence as the stage sees it; it copies only the first
  // four entries of mainComponentOfWord.
  static StageOutcome recordStage() {
    const SentenceAnalysis& s = g_sentence;
    seen.push_back({g_run.i036, g_run.firstSentence, s.wordNumber,
                    {s.mainComponentOfWord.begin(), s.mainComponentOfWord.begin() + 4}, s.objectAnnotation[0],
                    g_scripts.subjectCursor});
    // The cursor is set after the snapshot, so the next sentence's snapshot shows whether the loop
    // set it back to 0.
    g_scripts.subjectCursor = 3;  // as if the sentence's scenes had played
    return StageOutcome::kNext;
  }
};

// Tokens whose tag is dispatched nowhere and whose words are in no category map, so the
// loop's own trace is all that is printed.
std::string quiet(const char* word, const char* code) { return std::string(word) + "_ss" + code + "nq$"; }

// With the counts "3,5," the eight tokens form two sentences of 3 and 5 words, and each sentence
// prints its end trace. Afterwards tokenIndex is 8, one past the last token, and both "last"
// indices are 7.
TEST_F(SentenceLoop, TwoSentencesPrintTheirEndTraces) {
  std::string passage;
  for (int i = 0; i < 8; ++i) passage += quiet("甲", "00100000");
  prepare(passage, "3,5,");
  EXPECT_EQ(run(),
            "---------i036 0------------------0------------"
            "-----------i036------------1------------"
            "277NNNNNNNNNNN-----结束---dNNNNNNNNNNNN");
  EXPECT_EQ(g_run.i036, 2);
  EXPECT_EQ(g_run.tokenIndex, 8);
  EXPECT_EQ(g_run.lastTokenIndex, 7);
  EXPECT_EQ(g_run.lastAnnotationIndex, 7);
}

TEST_F(SentenceLoop, TokensBeyondTheCountsAreNeverCut) {
  // The third token has tag n and its own code, but the counts cover only two words, so it is
  // never read.
  prepare(quiet("甲", "00100000") + quiet("乙", "00100000") + "丙_ss00300000n$", "2,");
  EXPECT_EQ(run(), "---------i036 0------------------0------------");
  // Parsing stops after the two counted words.
  EXPECT_EQ(g_run.tokenIndex, 2);
}

TEST_F(SentenceLoop, ARefusedAnalysisEndsTheLoopWithoutSentenceEnd) {
  prepare(quiet("甲", "00100000") + quiet("乙", "00100000") + quiet("丙", "00100000"), "1,1,1,");
  static const SentenceStage stages[] = {
      wordLoopStage, [] { return g_run.i036 == 1 ? StageOutcome::kRefuse : StageOutcome::kNext; }};
  EXPECT_EQ(run(stages), "---------i036 0------------------0------------");
  EXPECT_EQ(g_run.i036, 1);
  EXPECT_EQ(g_run.tokenIndex, 2) << "the refused sentence's words were parsed";
}

TEST_F(SentenceLoop, AStageCanEndTheSentenceEarly) {
  prepare(quiet("甲", "00100000") + quiet("乙", "00100000"), "1,1,");
  // The counter is static because a captureless lambda cannot reach a local; it is reset so that
  // repeated runs start from 0.
  static int laterStageRuns = 0;
  laterStageRuns = 0;
  static const SentenceStage stages[] = {
      wordLoopStage, [] { return StageOutcome::kEndSentence; },
      [] {
        ++laterStageRuns;
        return StageOutcome::kNext;
      }};
  run(stages);
  // kEndSentence ends only the current sentence: the loop still runs both sentences, while the
  // third stage never runs.
  EXPECT_EQ(g_run.i036, 2);
  EXPECT_EQ(laterStageRuns, 0);
}

TEST_F(SentenceLoop, EachSentenceStartsFromItsOwnWords) {
  // Sentence 0: subject, predicate, object; sentence 1: one subject only.
  prepare(quiet("甲", "00100000") + quiet("乙", "00200000") + quiet("丙", "00300000") + quiet("丁", "00100000"),
          "3,1,");
  static const SentenceStage stages[] = {wordLoopStage, recordStage};
  run(stages);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].first);
  // With the codes 001, 002 and 003, words 0 to 2 get the components 1, 2 and 3; slot 3 is still
  // 0.
  EXPECT_EQ(seen[0].mainComponents, (std::vector<int>{1, 2, 3, 0}));
  EXPECT_EQ(seen[0].wordNumber, 3);
  EXPECT_FALSE(seen[1].first);
  EXPECT_EQ(seen[1].i036, 1);
  // Sentence 1 sees only its own single word; the entries left over from sentence 0 have been
  // cleared.
  EXPECT_EQ(seen[1].mainComponents, (std::vector<int>{1, 0, 0, 0}));
  EXPECT_EQ(seen[1].wordNumber, 1);
  // recordStage set the cursor to 3 in sentence 0, so this 0 shows the reset between sentences.
  EXPECT_EQ(seen[1].subjectCursor, 0) << "the cursors start at 0 in every sentence";
  // This is the annotation of 丙 from sentence 0, kept across the sentence end.
  EXPECT_EQ(seen[1].objectAnnotation, "_ss00300000nq") << "annotations survive the sentence end";
}

TEST_F(SentenceLoop, ResetClearsTheSentenceAndKeepsTheRun) {
  // Every value here differs from its start value, so the checks below can tell a cleared field
  // from a kept one.
  auto dirty = [] {
    g_sentence.subjectSlotCount = 2;
    g_sentence.subjectWord[1] = "他";
    g_sentence.objectAnnotation[0] = "_ss00300000n";
    g_sentence.mainComponentOfWord[5] = 3;
    g_sentence.wdj = 1;
    g_sentence.grammarErrorTotal = 1;
    g_sentence.plus0 = 5;
    g_sentence.answerText = "爷爷，父亲都是";
    g_sentence.answerVerdict = 1;
    g_sentence.logicVerdict = 10000002;
    g_sentence.carriedMood = 5;
    g_scripts.subjectCursor = g_scripts.objectCursor = g_scripts.clause1SubjectCursor = 4;
    g_scripts.clause2SubjectCursor = g_scripts.clause3SubjectCursor = g_scripts.embeddedSubjectCursor = 4;
    g_scripts.recipientCursor = g_scripts.embeddedPredicateCursor = g_scripts.unusedCursorA = 4;
    g_scripts.embeddedObjectCursor = g_scripts.clause1ObjectCursor = g_scripts.adverbialCursor = 4;
    g_scripts.complementCursor = 4;
    g_blackboard.walkStepsDone = 7;
    g_lexicon.numeralValue = 3;
  };
  for (bool afterFirst : {true, false}) {
    // The fields are dirtied again before each reset, so the afterFirst=false case is not reading
    // what the first pass already cleared.
    dirty();
    resetSentence(afterFirst);
    const SentenceAnalysis& s = g_sentence;
    EXPECT_EQ(s.subjectSlotCount, 0);
    EXPECT_EQ(s.subjectWord[1], "");
    EXPECT_EQ(s.mainComponentOfWord[5], 0);
    EXPECT_EQ(s.wdj, 0);
    EXPECT_EQ(s.grammarErrorTotal, 0);
    EXPECT_EQ(s.plus0, 0);
    EXPECT_EQ(s.answerText, "");
    EXPECT_EQ(s.answerVerdict, 0);
    EXPECT_EQ(s.logicVerdict, 0);
    EXPECT_EQ(s.carriedMood, 0);
    for (int cursor : {g_scripts.subjectCursor, g_scripts.objectCursor, g_scripts.clause1SubjectCursor,
                       g_scripts.clause2SubjectCursor, g_scripts.clause3SubjectCursor,
                       g_scripts.embeddedSubjectCursor, g_scripts.recipientCursor,
                       g_scripts.embeddedPredicateCursor, g_scripts.unusedCursorA})
      EXPECT_EQ(cursor, 0);
    // Survivors.
    EXPECT_EQ(s.objectAnnotation[0], "_ss00300000n");
    // These three cursors are not cleared by either kind of reset.
    EXPECT_EQ(g_scripts.clause1ObjectCursor, 4);
    EXPECT_EQ(g_scripts.adverbialCursor, 4);
    EXPECT_EQ(g_scripts.complementCursor, 4);
    EXPECT_EQ(g_lexicon.numeralValue, 3);
    // Only the reset after the first sentence clears these two.
    EXPECT_EQ(g_scripts.embeddedObjectCursor, afterFirst ? 0 : 4);
    EXPECT_EQ(g_blackboard.walkStepsDone, afterFirst ? 0 : 7);
  }
}

TEST_F(SentenceLoop, ARefusedPassageAnalysesNothing) {
  // With this token and the count "2,", preparePassage returns false.
  g_shared.annotatedText = "我_ss00100000rr$";
  g_shared.parameterText = "2,";
  ConsoleCapture quiet;
  EXPECT_FALSE(preparePassage());
  // After a failed preparation the loop prints nothing and leaves tokenIndex at 0.
  EXPECT_EQ(run(), "");
  EXPECT_EQ(g_run.tokenIndex, 0);
}

}  // namespace
}  // namespace kesu
