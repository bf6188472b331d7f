// Complex sentences: the clause analysis of sentences of two and three clauses, the
// description of clauses that hold embedded clauses, the refusal and the grammar-error
// summary; one fixture per shape of sentence.
#include <gtest/gtest.h>

#include "checks_test_support.h"
#include "common/console.h"
#include "driver/collocation_stages.h"
#include "driver/complex_sentence.h"
#include "state/collocation_state.h"
#include "state/sentence_state.h"
#include "tests/test_case_names.h"

namespace kesu {
namespace {

using namespace checks_test;

class ComplexFixtureTest : public ::testing::TestWithParam<const char*> {
 protected:
  void TearDown() override {
    g_sentence.reset();
    g_collocation.reset();
    g_collocationRun.reset();
    g_run.firstSentence = true;
  }
};

TEST_P(ComplexFixtureTest, AnalysesTheClausesAndSumsTheErrors) {
  const CheckFixture fixture = loadCheckFixture(GetParam());
  bool going = false;
  const std::string console = runCheckStages(fixture, &going);
  EXPECT_TRUE(going);
  expectConsole(fixture, console);
  expectCounters(fixture);
  expectRunValues(fixture);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ComplexFixtureTest, ::testing::Values("complex_two_clauses", "complex_no_separator", "complex_three_clauses",
                                                            "complex_gap", "complex_embedded", "complex_modifiers",
                                                            "complex_embedded_three"),
                         test_names::textParamName);

// A sentence whose clauses are not separated is refused: the stage stops the pipeline
// before the description and the summary.
TEST_F(ComplexFixtureTest, ASentenceWithoutSeparatedClausesIsRefused) {
  const CheckFixture fixture = loadCheckFixture("complex_refused");
  bool going = true;
  const std::string console = runCheckStages(fixture, &going);
  EXPECT_FALSE(going);
  EXPECT_TRUE(g_collocation.sentenceRefused);
  expectConsole(fixture, console);
  expectCounters(fixture);
}

// The clause counts and slice lengths stay as the last complex sentence left them.
TEST_F(ComplexFixtureTest, ASimpleSentenceLeavesTheClauseCountsOfTheLastComplexSentence) {
  runCheckStages(loadCheckFixture("complex_modifiers"));
  const auto counts = g_collocationRun.clauseComponentCounts;
  const auto lengths = g_collocationRun.clauseSliceLength;
  g_sentence.clearForNextSentence();
  fileSentence({"他_ss00100000rr", "拿_ss00200000v", "苹果_ss00300000n"});
  ConsoleCapture quiet;
  runCollocationChecks();
  EXPECT_TRUE(analyseComplexSentence());
  EXPECT_EQ(g_collocationRun.clauseComponentCounts, counts);
  EXPECT_EQ(g_collocationRun.clauseSliceLength, lengths);
  EXPECT_EQ(g_collocationRun.clause1SubjectCount(), 1);
  EXPECT_EQ(g_collocationRun.clause1ObjectCount(), 1);
}

TEST_F(ComplexFixtureTest, TheClauseCountFollowsTheFirstPatternOfClausesWithWords) {
  struct Case {
    std::array<int, 7> wordCounts;
    int clauseCount;
  };
  const Case cases[] = {
      {{0, 3, 4, 0, 0, 0, 0}, 2}, {{0, 3, 4, 2, 0, 0, 0}, 3}, {{0, 1, 1, 1, 1, 1, 1}, 6},
      {{0, 3, 0, 2, 0, 0, 0}, 0}, {{0, 3, 0, 0, 0, 0, 0}, 0}, {{0, 0, 2, 2, 0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    startSentence(false);
    g_sentence.wordNumber = 1;
    g_sentence.clauseWordCountOf = c.wordCounts;
    ConsoleCapture quiet;
    delimitClauses();
    EXPECT_EQ(g_collocation.clauseCount, c.clauseCount) << ::testing::PrintToString(c.wordCounts);
  }
}

// A connective counted in its clause's word count, though it has no clause component: the
// clause's last word lies beyond the clause words, so the clause ends with the sentence.
TEST_F(ComplexFixtureTest, AClauseWhoseEndLiesBeyondTheClauseWordsEndsWithTheSentence) {
  startSentence(false);
  fileSentence({"他_ss11000010rr", "走_ss12000010v", "，_ss10000000w", "所以_ss10000020c", "我_ss11000020rr",
                "吃_ss12000020v", "苹果_ss13000020n", "。_ss10000000w"});
  ConsoleCapture quiet;
  delimitClauses();
  EXPECT_EQ(g_collocation.clauseCount, 2);
  EXPECT_EQ(g_collocation.clauseEnds[1], 1);
  EXPECT_EQ(g_collocation.clauseEnds[2], 7);
  EXPECT_EQ(g_collocation.clauseSlices[2], (std::vector<int>{0, 0, 1, 2, 3, 0}));
  const auto& counts = g_collocationRun.clauseComponentCounts[2];
  EXPECT_EQ(std::vector<int>(counts.begin() + 1, counts.end()), (std::vector<int>{1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(g_collocationRun.clauseSliceLength[2], 5);
}

}  // namespace
}  // namespace kesu
