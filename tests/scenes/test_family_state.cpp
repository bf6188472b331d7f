// The family state records: the list reaches every record, the scene test fixture resets the
// records the scenes share, the elapsed-time label stamps the clock.
#include <set>
#include <string>

#include "platform/timing.h"
#include "scene_test_support.h"
#include "scenes/scene_step.h"

namespace kesu::scene_test {
namespace {

// A family record as the families write theirs.
struct ProbeFamilyState {
  int kept = 0;          // lasts the run
  int perSentence = 0;   // cleared at every sentence end after the first
  void reset() { *this = ProbeFamilyState{}; }
  void endSentence(bool afterFirstSentence) {
    if (afterFirstSentence) perSentence = 0;
  }
};
ProbeFamilyState g_probe;

TEST(SceneFamilies, ListHoldsEveryFamilyOnce) {
  std::set<std::string> names;
  for (const SceneFamilyState& f : sceneFamilyStates()) {
    EXPECT_NE(f.reset, nullptr);
    EXPECT_NE(f.endSentence, nullptr);
    names.insert(f.family);
  }
  EXPECT_EQ(names, (std::set<std::string>{"subject", "clause_actor", "figures", "questions", "object_nature",
                                          "body_action", "three_d", "media"}));
  EXPECT_EQ(sceneFamilyStates().size(), names.size());
}

TEST(SceneFamilies, ResetAndSentenceEndReachTheRecordsOfTheList) {
  const SceneFamilyState list[] = {familyStateOf<g_probe>("probe")};
  g_probe = {7, 8};
  endSentenceOfSceneFamilies(false, list);
  EXPECT_EQ(g_probe.perSentence, 8);
  endSentenceOfSceneFamilies(true, list);
  EXPECT_EQ(g_probe.perSentence, 0);
  EXPECT_EQ(g_probe.kept, 7);
  resetSceneFamilies(list);
  EXPECT_EQ(g_probe.kept, 0);
}

using SceneFixture = SceneTest;

TEST_F(SceneFixture, ResetsSentenceCollocationAndBlackboardValues) {
  g_sentence.answerText = "x";
  g_sentence.plus0 = 3;
  g_collocationRun.clause1ObjectActionCode = 5;
  g_blackboard.harmMark1 = 123456789;
  g_blackboard.receivedObjectX = 40;
  TearDown();
  SetUp();
  EXPECT_EQ(g_sentence.answerText, "");
  EXPECT_EQ(g_sentence.plus0, 0);
  EXPECT_EQ(g_collocationRun.clause1ObjectActionCode, 0);
  EXPECT_EQ(g_blackboard.harmMark1, 0);
  EXPECT_EQ(g_blackboard.receivedObjectX, 0);
}

TEST_F(SceneFixture, ElapsedTimeLabelStampsTheClockFirst) {
  openSceneWindow();
  g_blackboard.actionLastClock = -5;
  showElapsedTime();  // timing off: nothing stored
  EXPECT_EQ(g_blackboard.actionLastClock, -5);
  g_lexicon.timeActions = 1;
  const std::int64_t before = clockMs();
  showElapsedTime();
  EXPECT_GE(g_blackboard.actionLastClock, before);
  EXPECT_LE(g_blackboard.actionLastClock, clockMs());
}

}  // namespace
}  // namespace kesu::scene_test
