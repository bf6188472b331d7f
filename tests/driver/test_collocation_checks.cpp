// The collocation checks of the main clause and of the embedded clause groups, one fixture per
// shape of sentence: the console block they print and the counters they leave.
#include <gtest/gtest.h>

#include "checks_test_support.h"
#include "common/console.h"
#include "driver/collocation_stages.h"
#include "driver/collocation_support.h"
#include "state/collocation_state.h"
#include "state/sentence_state.h"
#include "tests/test_case_names.h"

namespace kesu {
namespace {

using namespace checks_test;

class CheckFixtureTest : public ::testing::TestWithParam<const char*> {
 protected:
  void TearDown() override {
    g_sentence.reset();
    g_collocation.reset();
    g_run.firstSentence = true;
  }
};

TEST_P(CheckFixtureTest, PrintsTheVerdictsAndCountsTheErrors) {
  const CheckFixture fixture = loadCheckFixture(GetParam());
  const std::string console = runCheckStages(fixture);
  expectConsole(fixture, console);
  expectCounters(fixture);
  expectRunValues(fixture);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CheckFixtureTest, ::testing::Values("main_pairs", "main_phrase", "main_triple", "one_group", "two_groups", "three_groups", "long_joins", "three_groups_touching", "four_groups",
                                           "main_leftover_modifiers", "main_triple_at_word_zero",
                                           "two_groups_pairs_in_both"),
                         test_names::textParamName);

TEST(CollocationCheck, VerdictLiteralsCarryTheVerdictNumberWhereTheyHoldItsMark) {
  const VerdictLiterals numbered = allVerdicts("---主语谓语--搭配正确#。");
  const VerdictLiterals irregular = withVerdict(allVerdicts("--#-定语主语--搭配不当。"), 7, "---定语主语--搭配不当。");
  struct Case {
    const VerdictLiterals* literals;
    int n;
    const char* text;
  };
  const Case cases[] = {
      {&numbered, 0, "---主语谓语--搭配正确0。"},
      {&numbered, 7, "---主语谓语--搭配正确7。"},
      {&irregular, 3, "--3-定语主语--搭配不当。"},
      {&irregular, 7, "---定语主语--搭配不当。"},
  };
  for (const Case& c : cases) EXPECT_EQ(verdictText(*c.literals, c.n), c.text) << c.n;
}

// The count condition of a check decides the group's total, never the counter cell.
TEST_F(CheckFixtureTest, ImproperVerdictRaisesTheTotalOnlyWhenTheCountConditionHolds) {
  const CheckFixture fixture = loadCheckFixture("count_condition");
  startSentence(fixture.first);
  fileSentence(fixture.tokens);
  const ComponentSpans lists = spansOf(g_sentence.mainComponentLists);
  const ClauseView view = wordLoopView(lists);
  ModifierPairs pairing;
  buildModifierPairs(listViewOf(lists), pairing);
  CollocationCheckSpec row{.kind = CollocationKind::kAttributeObject,
                            .group = kEmbeddedGroup1,
                            .heading = "------从附附句(jjc1[])---定语-宾语 的搭配判断：",
                            .correct = allVerdicts("---定语宾语--搭配正确。"),
                            .improper = allVerdicts("---定语宾语--搭配不当。"),
                            .slotAction = true,
                            .condition = {CountSource::kGroupCounts, {kAttribute, kObject}}};
  ConsoleCapture capture;
  runModifierRow(row, view, pairing, g_sentence.wordNumber, PairForm::kRecord);
  expectConsole(fixture, capture.take());
  expectCounters(fixture);

  // The same check counted against the sentence's own lists, which hold both components.
  row.condition = {CountSource::kMainLists, {kAttribute, kObject}};
  runModifierRow(row, view, pairing, g_sentence.wordNumber, PairForm::kRecord);
  EXPECT_EQ(g_sentence.embeddedGroup1ErrorTotal, 1);
  EXPECT_EQ(g_sentence.collocationErrorCounts[kEmbeddedGroup1][4], 2);
}

// A later sentence that begins with a main-clause word fills no list 0: the group lists of the
// sentence before it are gone, so nothing of its first group is judged again.
TEST_F(CheckFixtureTest, GroupListsOfAnEarlierSentenceAreNeverJudgedAgain) {
  const CheckFixture earlier = loadCheckFixture("two_groups");
  runCheckStages(earlier);
  ASSERT_FALSE(g_collocation.embeddedGroupComponents[0].empty());

  g_sentence.clearForNextSentence();
  g_run.firstSentence = false;
  fileSentence({"他_ss00100000rr", "说_ss00200000v", "我_ss00310000rr", "吃_ss00320000v",
                "苹果_ss00330000n", "和_ss00500000c", "她_ss00310000rr", "笑_ss00320000v",
                "。_ss00000000w"});
  ConsoleCapture capture;
  runCollocationChecks();
  const std::string console = readable(capture.take());
  EXPECT_TRUE(g_collocation.embeddedGroupComponents[0].empty());
  for (int c = kSubject; c <= kComplement; ++c) {
    for (const std::string& word : g_collocation.groupSlots[kEmbeddedGroup0].words[c]) EXPECT_EQ(word, "") << c;
  }
  // jjc0's checks print their headings and nothing else.
  EXPECT_NE(console.find(readable(" 从附附句(jjc0[])：主语--谓语  搭配判断： 从附附句(jjc0[])----谓语--宾语 搭配判断： 从附附句(jjc1[])")),
            std::string::npos)
      << console;
  EXPECT_EQ(g_sentence.wjj0, 0);
}

TEST(CollocationGroups, AGroupIsPlacedOnlyWhereItsListMatchesInsideTheList) {
  struct Case {
    std::vector<int> marks, list;
    int start;
    std::vector<int> placed;
  };
  const Case cases[] = {
      {{1, 2, 3, 0}, {1, 2, 3}, 0, {1, 2, 3, 0}},
      {{0, 1, 2, 0}, {1, 2}, 1, {0, 1, 2, 0}},
      {{1, 2, 3, 0}, {1, 2, 3}, -2, {0, 0, 0, 0}},  // a negative start reads no entry before the list
      {{1, 2, 3, 0}, {1, 2, 3}, 3, {0, 0, 0, 0}},   // nor past its end
      {{2, 2, 0, 0}, {}, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(placeGroup(c.marks, c.list, c.start), c.placed) << c.start;
}

TEST(CollocationGroups, AGroupRunsIntoASecondClauseWhenALaterSubjectFollowsItsFirstPredicate) {
  struct Case {
    std::vector<int> list;
    bool runs;
  };
  const Case cases[] = {
      {{1, 2, 3}, false},
      {{1, 2, 1, 2}, true},
      {{1, 1}, true},          // two subjects and no predicate
      {{1, 1, 2, 3}, false},   // the second subject stands before the first predicate
      {{2, 1, 1}, true},
      {{4, 1, 2, 3, 2, 3, 2, 3, 2, 3, 1}, false},  // only the first ten entries count
  };
  for (const Case& c : cases) EXPECT_EQ(groupRunsIntoSecondClause(c.list), c.runs) << ::testing::PrintToString(c.list);
}

}  // namespace
}  // namespace kesu
