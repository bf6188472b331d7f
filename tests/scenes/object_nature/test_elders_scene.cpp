// The elders scene: the apples from the row to the hand-over, the replayed carry with and
// without a step length, the answer still and the elder of code 18.
#include "object_nature_test_support.h"
#include "scenes/object_nature/object_nature_entries.h"
#include "scenes/stick_poses.h"
#include "state/lexicon_state.h"

namespace kesu::scene_test {
namespace {

using EldersScene = ObjectNatureTest;

void drawElderAlone(int x) {
  drawStickFigure(g_blackboard.sceneWindow, g_shared.sceneDc, g_blackboard.scenePen, kSceneRop, poseAt(kPoseStand, x, 700));
}

TEST_F(EldersScene, TheApplesGoFromTheRowToTheHandOverAndTheElderStands) {
  int i = 0;
  for (std::int32_t code : {0, 1, 5, 13, 30}) g_scripts.objectScript.store(i++, code);
  g_lexicon.numeralValue = 2;
  SceneBlackboard& b = g_blackboard;
  b.leftHandX = 400, b.leftHandY = 600, b.rightHandX = 460, b.rightHandY = 604;
  b.stepSync = 0;
  sceneElders00300500();
  b.stepSync = 0;
  sceneElders00300500();  // the row
  EXPECT_TRUE(screenEqualsAlone(fruits(drawApple, {{500, 760}, {540, 760}})));
  for (int step = 0; step < 3; ++step) {
    b.stepSync = 0;
    sceneElders00300500();
  }
  EXPECT_TRUE(screenEqualsAlone([] {
    drawFruit(drawApple, 160, 680);
    drawElderAlone(260);
  }));
  EXPECT_EQ(g_scripts.objectCursor, 5);
}

TEST_F(EldersScene, TheReplayedCarryNeedsAStepLength) {
  SceneBlackboard& b = g_blackboard;
  g_scripts.objectScript.store(0, 10);
  b.walkerX = 480, b.walkerY = 700, b.walkStride = 20;
  b.leftHandX = 300, b.leftHandY = 300, b.rightHandX = 360, b.rightHandY = 300;
  // No step length: no pass, the apples end at the hand points.
  sceneElders00300500();
  EXPECT_EQ(b.carryWalkTo, 0);
  EXPECT_TRUE(screenEqualsAlone(fruits(drawApple, {{300, 300}, {360, 300}})));
  EXPECT_EQ(b.stepSync, 1);
  // A step length that gives exactly 8: one return pass at leg 8.
  clearScreen(0);
  b.fruitLeftX = b.fruitLeftY = b.fruitRightX = b.fruitRightY = 0;
  b.stepSync = 0;
  b.stepLength = 20;
  g_scripts.objectCursor = 0;
  sceneElders00300500();
  EXPECT_EQ(b.carryWalkTo, 8);
  EXPECT_TRUE(screenEqualsAlone(fruits(drawApple, {{537, 716}, {540, 704}})));
  EXPECT_EQ(b.fruitLeftX, 537);
  EXPECT_EQ(b.objectX, 160);
  // Below 8: no pass at all.
  b.walkerX = 400;
  b.stepSync = 0;
  g_scripts.objectCursor = 0;
  sceneElders00300500();
  EXPECT_EQ(b.carryWalkTo, 6);
  EXPECT_EQ(b.leftHandX, 537);
}

TEST_F(EldersScene, TheAnswerStillAndTheElderOfCodeEighteen) {
  g_blackboard.objectAnswerMode = 1;
  g_scripts.objectScript.store(0, 18);
  sceneElders00300500();
  EXPECT_TRUE(screenEqualsAlone([] { drawElderAlone(260); }));
  EXPECT_EQ(g_scripts.objectCursor, 0);
  g_blackboard.objectAnswerMode = 0;
  clearScreen(0);
  g_blackboard.stepSync = 1;
  sceneElders00300500();
  EXPECT_TRUE(screenEqualsAlone([] {}));
  EXPECT_EQ(g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneElders00300500)], 19);
  g_scripts.objectCursor = 0;
  g_blackboard.stepSync = 0;
  sceneElders00300500();
  EXPECT_TRUE(screenEqualsAlone([] { drawElderAlone(760); }));
}

}  // namespace
}  // namespace kesu::scene_test
