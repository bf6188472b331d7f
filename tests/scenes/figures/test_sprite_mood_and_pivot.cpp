// The sprite by mood (approach walk, stepping walk, waits, hand points) and the sprite as the
// pivot of 让 that receives and eats in step with the eaten fruit.
#include <gtest/gtest.h>

#include "figures_test_support.h"
#include "platform/timing.h"
#include "scenes/figures/figures_entries.h"
#include "scenes/scene_step.h"
#include "state/lexicon_state.h"

namespace kesu::scene_test {
namespace {

class SpriteMood : public FigureSceneTest {
 protected:
  void SetUp() override {
    FigureSceneTest::SetUp();
    g_blackboard.stepLength = 20;
  }
};

TEST_F(SpriteMood, ApproachWalkToTheObject) {
  struct Case {
    int ox, oy;
    int n, moves;
    int endX, endY;
  };
  const Case cases[] = {{1500, 700, 28, 15, 1600, 700}, {1500, 900, 26, 15, 1600, 886}, {160, 700, 37, 19, 240, 700}};
  for (const Case& c : cases) {
    g_scripts.subjectCursor = 0;
    g_scripts.subjectScript.store(0, 1);
    g_blackboard.objectX = c.ox, g_blackboard.objectY = c.oy;
    sceneSprite00100700();
    EXPECT_EQ(g_blackboard.walkStepTotal, c.n) << c.ox << "," << c.oy;
    EXPECT_EQ(g_blackboard.walkStepsDone, c.moves);
    EXPECT_EQ((std::pair{g_blackboard.walkerX, g_blackboard.walkerY}), (std::pair{c.endX, c.endY}));
  }
  EXPECT_TRUE(regionBlank(0, 500, 1800, 1000));
  // Level start and object: no y direction although dy is one step.
  EXPECT_EQ(g_blackboard.walkDirY, 0);
}

TEST_F(SpriteMood, RunOfEveryMemberWaitsAndHandPoints) {
  struct Case {
    void (*scene)();
    std::uint64_t waits;  // the pace counts of the run 0-7, 30
  };
  // 700: 1000 + 1000 + 100 (codes 2-4), 100 after code 6; 400: the stepping walk (37 x 100) and
  // 100 at 2-4, 100 + 100 at 5 and at 6; 500: 1000 x 3 and 1000 after the erase of code 6;
  // 600: the stepping walk, 100 x 3, 100 after code 6.
  const Case cases[] = {{sceneSprite00100700, 2200},
                        {sceneSprite00100400, 3700 + 300 + 200 + 200},
                        {sceneSprite00100500, 4000},
                        {sceneSprite00100600, 3700 + 300 + 100}};
  for (const Case& c : cases) {
    g_scripts.subjectCursor = 0;
    writeScript(g_scripts.subjectScript, {0, 1, 2, 3, 4, 5, 6, 7, 30});
    g_blackboard.objectX = 1500, g_blackboard.objectY = 700;
    const PaceRecord before = paceRecord();
    for (int k = 0; k < 9; ++k) {
      if (k >= 3) g_blackboard.stepSync = 1;  // an object scene drew between the steps
      c.scene();
    }
    EXPECT_EQ(paceRecord().totalCount - before.totalCount, c.waits);
    EXPECT_EQ(g_scripts.subjectCursor, 9);
  }
  // The anchors: the walker for the approaching sprites, the role position for the others.
  g_scripts.subjectCursor = 0;
  writeScript(g_scripts.subjectScript, {3, 5});
  g_blackboard.walkerX = 1000, g_blackboard.walkerY = 700;
  g_blackboard.stepSync = 0;
  sceneSprite00100500();
  EXPECT_EQ((std::pair{g_blackboard.leftHandX, g_blackboard.leftHandY}), (std::pair{973, 724}));
  EXPECT_EQ((std::pair{g_blackboard.rightHandX, g_blackboard.rightHandY}), (std::pair{1036, 676}));
  g_blackboard.stepSync = 1;
  sceneSprite00100500();
  EXPECT_EQ((std::pair{g_blackboard.leftHandX, g_blackboard.leftHandY}), (std::pair{992, 727}));
  EXPECT_EQ((std::pair{g_blackboard.rightHandX, g_blackboard.rightHandY}), (std::pair{1020, 704}));
  g_scripts.subjectCursor = 0;
  sceneSprite00100600();
  EXPECT_EQ((std::pair{g_blackboard.leftHandX, g_blackboard.leftHandY}), (std::pair{233, 724}));
}

TEST_F(SpriteMood, SteppingWalksAndUnhandledCodes) {
  // Code 12 of the exclamation sprite: 49 moves, no wait.
  g_scripts.subjectScript.store(0, 12);
  const PaceRecord before = paceRecord();
  sceneSprite00100700();
  EXPECT_EQ(paceRecord().calls, before.calls);
  EXPECT_TRUE(regionBlank(0, 500, 2400, 900));
  // Without a stride the statement sprite steps on the spot at x 1000.
  g_blackboard.walkStride = 0;
  g_scripts.subjectCursor = 0;
  g_scripts.subjectScript.store(0, 1);
  sceneSprite00100400();
  EXPECT_EQ(g_blackboard.walkerX, 1000);
  // A code outside the table holds cursor and budget.
  g_scripts.subjectCursor = 0;
  g_scripts.subjectScript.store(0, 15);
  sceneSprite00100600();
  EXPECT_EQ(g_scripts.subjectCursor, 0);
  EXPECT_EQ(g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneSprite00100600)], 20);
}

TEST_F(SpriteMood, PivotReceivesAndEatsInStepWithTheFruit) {
  SceneBlackboard& b = g_blackboard;
  // 让 leaves 11-14 and 吃 15-18 in the embedded subject's script; the object cursor stands on 15.
  writeScript(g_scripts.embeddedSubjectScript, {11, 12, 13, 14, 15, 16, 17, 18});
  g_scripts.objectCursor = 4;
  const auto budget = [] { return g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneSprite00310000)]; };
  sceneSprite00310000();  // subject slot: the fruit has not drawn yet
  EXPECT_TRUE(regionBlank(0, 500, 400, 800));
  b.eatFrameDrawn = 1;  // the eaten fruit drew its frame
  sceneSprite00310000();
  EXPECT_EQ((std::pair{b.eatFrameX[0], b.eatFrameY[0]}), (std::pair{144, 597}));
  EXPECT_EQ((std::pair{b.eatFrameX[1], b.eatFrameY[1]}), (std::pair{164, 634}));
  EXPECT_EQ((std::pair{b.receiverForearmX[0], b.receiverForearmY[0]}), (std::pair{153, 593}));
  EXPECT_EQ((std::pair{b.receiverForearmX[1], b.receiverForearmY[1]}), (std::pair{172, 630}));
  EXPECT_EQ(b.eatFrameWidth, (std::array<std::int32_t, 3>{6, 3, 2}));
  EXPECT_EQ(b.eatFrameAngle, (std::array<std::int32_t, 3>{0, 0, 0}));
  EXPECT_EQ(b.eatFrameStalkAngle, (std::array<std::int32_t, 3>{1, 0, 0}));
  EXPECT_EQ(b.eatFrameDrawn, 0);
  EXPECT_FALSE(regionBlank(100, 550, 220, 800));
  EXPECT_EQ(g_scripts.embeddedSubjectCursor, 2);
  EXPECT_EQ(g_scripts.objectCursor, 4);
  EXPECT_EQ(budget(), 18);
  EXPECT_EQ(b.walkerX, 1000);

  // Code 11 takes the receiving pose once; with the flag set the next call draws nothing.
  clearScreen(0);
  g_scripts.objectCursor = 0;
  sceneSprite00310000();
  EXPECT_EQ(b.receiverReady, 1);
  EXPECT_FALSE(regionBlank(100, 550, 220, 800));
  clearScreen(0);
  sceneSprite00310000();
  EXPECT_TRUE(regionBlank(0, 500, 400, 800));
  // Code 1 moves the main subject's cursor; a code outside the table moves nothing.
  g_scripts.embeddedSubjectScript.store(0, 1);
  sceneSprite00310000();
  EXPECT_EQ(g_scripts.subjectCursor, 1);
  g_scripts.embeddedSubjectScript.store(0, 30);
  const std::int32_t left = budget();
  sceneSprite00310000();
  EXPECT_EQ(budget(), left);
  EXPECT_EQ(g_scripts.embeddedSubjectCursor, 4);
}

}  // namespace
}  // namespace kesu::scene_test
