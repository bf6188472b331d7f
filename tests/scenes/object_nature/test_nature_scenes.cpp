// Autumn and the falling apple, the trees, the fruit as subject and in the embedded predicate.
#include "object_nature_test_support.h"
#include "scenes/object_nature/nature_drawing.h"
#include "scenes/object_nature/object_nature_entries.h"
#include "state/lexicon_state.h"
#include "state/sentence_state.h"

namespace kesu::scene_test {
namespace {

constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::uint32_t kBlue = 0x0000FF;

using NatureScenes = ObjectNatureTest;

std::function<void()> bigTrees(std::vector<WalkPoint> points) {
  return [points] {
    for (const WalkPoint& p : points) drawBigTreeAt(p.x, p.y);
  };
}

TEST_F(NatureScenes, AutumnAsAdverbialDrawsItsTreesRoundByRound) {
  parse({{"n", "秋天_ss00510000n"}, {"v", "到_ss00520000v"}});
  EXPECT_EQ(g_scripts.embeddedSubjectCursor, 1);  // the parse-time call played the old 0
  sceneAutumn00510000();  // round 1, adverbial slot
  sceneAutumn00510000();  // round 1, subject slot
  EXPECT_EQ(pixel(720, 620), kYellow);
  EXPECT_EQ(pixel(788, 535), kBlue);
  EXPECT_TRUE(screenEqualsAlone(bigTrees({{720, 700}, {740, 740}})));
  EXPECT_EQ(g_blackboard.subjectX, 1000);  // the tree's base left for the apple
  EXPECT_EQ(g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneAutumn00510000)], 17);
}

TEST_F(NatureScenes, TheAppleHangsAndFallsFromTheBranch) {
  g_blackboard.subjectX = 720, g_blackboard.subjectY = 700;
  g_scripts.embeddedSubjectScript.store(0, 15);
  g_scripts.embeddedSubjectScript.store(1, 16);
  sceneApple00310000();
  EXPECT_TRUE(screenEqualsAlone(fruits(drawApple, {{760, 560}})));
  sceneApple00310000();
  EXPECT_TRUE(screenEqualsAlone([] {}));  // the branch is empty and nothing of the fall stays
  ASSERT_EQ(frames().size(), 12u);
  EXPECT_EQ(frames().back(), (WalkPoint{760, 1040}));
  EXPECT_EQ(g_blackboard.walkStepsDone, 15);
  EXPECT_EQ(g_blackboard.walkerX, 720);
}

TEST_F(NatureScenes, TheFallingAppleHasNoBudgetAndTakesWhatAutumnLeaves) {
  for (int call = 0; call < 25; ++call) sceneApple00310000();
  EXPECT_EQ(g_scripts.embeddedSubjectCursor, 25);
  // 16 is not autumn's code: autumn leaves it at the cursor and the apple plays it.
  g_scripts.embeddedSubjectCursor = 0;
  g_scripts.embeddedSubjectScript.store(0, 16);
  sceneAutumn00100000();
  EXPECT_EQ(g_scripts.embeddedSubjectCursor, 0);
  sceneApple00310000();
  EXPECT_EQ(g_scripts.embeddedSubjectCursor, 1);
  EXPECT_EQ(g_blackboard.walkStepsDone, 15);
  // Codes 0 and 1 with both flags up draw nothing and change nothing.
  clearScreen(0);
  g_scripts.embeddedSubjectScript.store(1, 1);
  g_blackboard.receiverReady = 1, g_blackboard.stepSync = 1;
  sceneApple00310000();
  EXPECT_TRUE(screenEqualsAlone([] {}));
  EXPECT_EQ(g_scripts.embeddedSubjectCursor, 2);
}

TEST_F(NatureScenes, TheAppleTreeActsOnlyOnARaisedFlagSaveTheSway) {
  struct Case {
    std::int32_t code;
    int receiverReady, stepSync;
    bool draws;
  };
  const Case cases[] = {
      {0, 0, 0, false}, {0, 1, 0, true}, {0, 0, 1, true}, {1, 0, 0, false}, {1, 1, 1, true},
      {8, 0, 0, false}, {8, 0, 1, true}, {10, 0, 0, false}, {10, 1, 0, true}, {9, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code * 100 + c.receiverReady * 10 + c.stepSync);
    clearScreen(0);
    g_scripts.subjectCursor = 0;
    g_scripts.subjectScript.store(0, c.code);
    g_blackboard.receiverReady = c.receiverReady, g_blackboard.stepSync = c.stepSync;
    sceneAppleTree00100000();
    EXPECT_EQ(snapshot(0, 0, 1400, 900) != std::vector<std::uint32_t>(1400 * 900, 0), c.draws);
    EXPECT_EQ(g_blackboard.receiverReady, 0);
    EXPECT_EQ(g_blackboard.stepSync, 0);
    EXPECT_EQ(g_scripts.subjectCursor, 1);
  }
  EXPECT_EQ(g_blackboard.walkStepsDone, -1);  // the sway of code 9
  EXPECT_EQ(frames().back(), (WalkPoint{1040, 600}));
  EXPECT_TRUE(screenEqualsAlone(bigTrees({{820, 600}, {1000, 600}})));  // the swaying trees are gone
}

TEST_F(NatureScenes, TheTreeAsObjectWalksInPlaceWithoutAStride) {
  g_scripts.objectScript.store(0, 22);
  sceneTree00300000();
  ASSERT_EQ(frames().size(), 21u);
  for (const WalkPoint& p : frames()) EXPECT_EQ(p, (WalkPoint{1000, 600}));
  EXPECT_EQ(g_blackboard.walkStepsDone, 21);
}

TEST_F(NatureScenes, TheQuestionTreeWalksAndWeighsTheVolumes) {
  const auto walk = [&] {
    g_scripts.subjectCursor = 0;
    g_scripts.subjectScript.store(0, 22);
    g_blackboard.objectX = 260, g_blackboard.objectY = 700;
    sceneTree00100500();
  };
  walk();
  ASSERT_EQ(frames().size(), 17u);
  EXPECT_EQ(frames().front(), (WalkPoint{960, 604}));
  EXPECT_EQ(frames().back(), (WalkPoint{320, 682}));
  EXPECT_EQ(g_sentence.logicVerdict, 0);  // no volumes yet: no cross, no verdict
  g_objectNatureScenes.subjectVolume = 50, g_objectNatureScenes.objectVolume = 9;
  const std::uint32_t stroke = pixel(290, 580);  // a stroke of the cross at (300, 600)
  walk();
  EXPECT_EQ(g_sentence.logicVerdict, 10000002);
  EXPECT_EQ(pixel(290, 580), stroke ^ kYellow);
  // dx = 0: no walk, the final tree at the object all the same.
  clearScreen(0);
  g_scripts.subjectCursor = 0;
  g_blackboard.objectX = 920, g_blackboard.objectY = 700;
  g_objectNatureScenes.subjectVolume = 0;
  sceneTree00100500();
  EXPECT_TRUE(frames().empty());
  EXPECT_TRUE(screenEqualsAlone([] {
    drawSmallTreeAt(1000, 600);
    drawBranchingFigureAt(1000, 600);
    drawSmallTreeAt(920, 700);
  }));
}

TEST_F(NatureScenes, FruitAsSubjectDrawsByTheTableAndResetsTheRow) {
  write(kSubjectFile, "0,0,");
  g_scripts.subjectScript.store(0, 0);
  g_scripts.subjectScript.store(1, 1);
  g_scripts.subjectScript.store(2, 30);
  g_scripts.subjectScript.store(3, 8);
  sceneApple00100000();
  sceneApple00100000();  // 0 then 1: the second apple erases the first
  EXPECT_TRUE(screenEqualsAlone([] {}));
  sceneApple00100000();  // 30: the dotted bar at (680, 700)
  EXPECT_TRUE(screenEqualsAlone([] {
    drawDottedBar(g_blackboard.sceneWindow, g_shared.sceneDc, g_blackboard.scenePen, kSceneRop, 1.5f, 680, 700);
  }));
  g_blackboard.fruitRowX = 1;
  sceneApple00100000();  // 8 is not handled, yet the row goes back
  EXPECT_EQ(g_scripts.subjectCursor, 3);
  EXPECT_EQ(g_blackboard.fruitRowX, 160);
  // The pear at its default place clears the numeral on 0 while its budget lasts.
  g_scripts.subjectCursor = 0;
  g_lexicon.numeralValue = 3;
  scenePear00100300();
  EXPECT_EQ(g_lexicon.numeralValue, 0);
  EXPECT_EQ(g_blackboard.subjectY, 700);
}

TEST_F(NatureScenes, TheEmbeddedPredicateAppleRaisesTheFruitFlagTwentyTimes) {
  int raised = 0;
  for (int call = 0; call < 22; ++call) {
    sceneApple00320000();
    if (g_blackboard.fruitReady == 1) ++raised;
    g_blackboard.fruitReady = 0;  // a giver takes the fruit
  }
  EXPECT_EQ(raised, 20);
  EXPECT_EQ(g_scripts.embeddedPredicateCursor, 22);
  EXPECT_EQ(g_blackboard.fruitRowX, 500);
  // The orange keeps a raised flag and the numeral, spending its step.
  g_blackboard.fruitReady = 1;
  g_lexicon.numeralValue = 2;
  sceneOrange00320000();
  EXPECT_EQ(g_lexicon.numeralValue, 2);
  EXPECT_EQ(g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneOrange00320000)], 19);
}

}  // namespace
}  // namespace kesu::scene_test
