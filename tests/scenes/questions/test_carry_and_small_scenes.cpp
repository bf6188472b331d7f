// The clause apples (carry from the put-down point, replay of the clause-1 walk, eating), the
// sprite as object, 原因, the how-many picture and the ten-minutes blink in its OpenGL window.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>

#include "../figures/figures_test_support.h"
#include "platform/timing.h"
#include "scenes/questions/questions_entries.h"
#include "state/lexicon_state.h"

namespace kesu::scene_test {
namespace {

class CarryAndSmallScenes : public FigureSceneTest {
 protected:
  void SetUp() override {
    FigureSceneTest::SetUp();
    g_blackboard.stepLength = 20;
    g_blackboard.walkStride = 20;
  }
  // The held apples off the picture, so that erasing them draws nothing that is looked at.
  void heldOffPicture() {
    SceneBlackboard& b = g_blackboard;
    b.fruitLeftX = b.fruitRightX = 3200;
    b.fruitLeftY = b.fruitRightY = 1800;
    b.rightHandX = 3100, b.rightHandY = 1800;
  }
};

TEST_F(CarryAndSmallScenes, ClauseTwoCarriesFromThePutDownPoint) {
  SceneBlackboard& b = g_blackboard;
  struct Case {
    int object3X;
    int n, pacesDone, endX;
  };
  for (const Case c : {Case{800, 18, -1, 940}, Case{0, 8, 5, 300}}) {
    clearScreen(0);
    heldOffPicture();
    b.putDownX = 500, b.putDownY = 700;
    b.object3X = c.object3X, b.object3Y = c.object3X == 0 ? 0 : 700;
    b.walkStepsDone = -1;
    b.stepSync = 0;
    g_scripts.clause2ObjectCursor = 0;
    g_scripts.clause2ObjectScript.store(0, 10);
    sceneApple13000020();
    EXPECT_EQ(b.walkStepTotal, c.n) << c.object3X;
    EXPECT_EQ(b.walkStepsDone, c.pacesDone) << c.object3X;
    EXPECT_EQ((std::pair{b.leftHandX, b.leftHandY}), (std::pair{c.endX, 700}));
    EXPECT_EQ((std::pair{b.fruitLeftX, b.fruitLeftY}), (std::pair{c.endX, 700}));
    EXPECT_FALSE(regionBlank(c.endX - 30, 650, c.endX + 30, 740));
    EXPECT_TRUE(regionBlank(c.endX + 60, 600, 2400, 800));  // nothing of the path stays
    EXPECT_EQ(b.stepSync, 1);
    EXPECT_EQ(b.carryWalkFrom, 8);
  }
  // A carry that cannot divide (no step length yet): no move, the closing apples and the signal.
  b.walkStepsDone = 4;
  b.stepSync = 0;
  b.object3X = 0, b.object3Y = 0;
  b.stepLength = 0;
  g_scripts.clause2ObjectCursor = 0;
  sceneApple13000020();
  EXPECT_EQ(b.stepSync, 1);
  EXPECT_EQ(b.walkStepTotal, 0);
  EXPECT_EQ(b.walkStepsDone, 4);
}

TEST_F(CarryAndSmallScenes, ClauseOneReplaysTheWalk) {
  SceneBlackboard& b = g_blackboard;
  struct Case {
    int walkerX;   // the carry ends at ((walkerX - 160) / 20) / 2
    int moves;
  };
  // to = 7: no move; to = 8: one move of the second leg; to = 12: 4 + 5 moves.
  for (const Case c : {Case{440, 0}, Case{480, 1}, Case{640, 9}}) {
    heldOffPicture();
    b.walkerX = c.walkerX, b.walkerY = 700, b.walkStepsDone = 0;
    b.stepSync = 0;
    g_scripts.clause1ObjectCursor = 0;
    g_scripts.clause1ObjectScript.store(0, 10);
    const PaceRecord before = paceRecord();
    sceneApple13000010();
    EXPECT_EQ(paceRecord().calls - before.calls, static_cast<std::uint64_t>(c.moves)) << c.walkerX;
    EXPECT_EQ(b.stepSync, 1);
    EXPECT_EQ((std::pair{b.objectX, b.objectY}), (std::pair{160, 700}));
  }
  // Without a step length nothing is divided: no move, the apples at the hands.
  b.stepLength = 0;
  b.stepSync = 0;
  g_scripts.clause1ObjectCursor = 0;
  sceneApple13000010();
  EXPECT_EQ(b.carryWalkTo, 0);
  EXPECT_EQ(b.stepSync, 1);
}

TEST_F(CarryAndSmallScenes, EatingFramesAndCursors) {
  SceneBlackboard& b = g_blackboard;
  heldOffPicture();
  b.leftHandX = 3100, b.leftHandY = 1800;
  b.eatFrameX = {300, 340}, b.eatFrameY = {600, 600};
  writeScript(g_scripts.clause3ObjectScript, {15, 16, 25});
  sceneApple13000030();
  EXPECT_EQ(b.eatFrameDrawn, 1);
  EXPECT_EQ(b.eatFrameWidth, (std::array<std::int32_t, 3>{6, 3, 2}));
  EXPECT_FALSE(regionBlank(270, 540, 330, 640));
  sceneApple13000030();  // the flag is still 1: budget only
  b.eatFrameDrawn = 0;
  g_scripts.clause3ObjectCursor = 1;
  clearScreen(0);
  sceneApple13000030();
  EXPECT_TRUE(regionBlank(270, 540, 320, 640));   // frame 0 drawn and erased
  EXPECT_FALSE(regionBlank(320, 560, 370, 640));  // frame 1 stays
  sceneApple13000030();  // 25 holds the cursor
  EXPECT_EQ(g_scripts.clause3ObjectCursor, 2);
  EXPECT_EQ(g_scripts.clause1ObjectCursor, 0);
  EXPECT_EQ(g_scripts.clause2ObjectCursor, 0);
}

TEST_F(CarryAndSmallScenes, SpriteAsObjectReasonAndHowMany) {
  writeScript(g_scripts.subjectScript, {0, 18});
  g_lexicon.numeralValue = 3;
  sceneSprite00300300();
  EXPECT_EQ(g_lexicon.numeralValue, 0);
  EXPECT_FALSE(regionBlank(200, 560, 320, 760));
  sceneSprite00300300();  // 18 is 原因's, not the sprite's
  EXPECT_EQ(g_scripts.subjectCursor, 1);
  EXPECT_EQ((std::pair{g_blackboard.fruitRowX, g_blackboard.fruitRowY}), (std::pair{160, 760}));
  clearScreen(0);
  writeScript(g_scripts.objectScript, {0, 29});
  sceneReason00300500();
  EXPECT_TRUE(regionBlank(0, 400, 1200, 900));
  sceneReason00300500();
  EXPECT_EQ(g_scripts.objectCursor, 1);

  sceneHowMany14000520();
  EXPECT_FALSE(regionBlank(570, 640, 630, 740));
  sceneHowMany14000520();
  EXPECT_TRUE(regionBlank(570, 640, 630, 740));
}

TEST_F(CarryAndSmallScenes, TenMinutesBlinksInItsOpenGlWindow) {
  writeScript(g_scripts.adverbialScript, {92, 93, 94, 95});
  const auto before = snapshot(150, 250, 260, 350);
  for (int k = 0; k < 2; ++k) {
    const PaceRecord from = paceRecord();
    sceneTenMinutes00500000();
    EXPECT_EQ(paceRecord().calls - from.calls, 20u);
    EXPECT_EQ(paceRecord().totalCount - from.totalCount, 20u * 100000000u);
    EXPECT_EQ(differingPixels(snapshot(150, 250, 260, 350), before), 0u);
    EXPECT_EQ(pixel(205, 300), kBlack);
  }
  EXPECT_EQ(g_blackboard.glPartnerDone, 1);
  EXPECT_EQ(g_blackboard.stepSync, 1);
  g_blackboard.glPartnerDone = 0;
  g_blackboard.stepSync = 0;
  sceneTenMinutes00500000();  // 94: the set-up alone
  EXPECT_EQ(g_blackboard.glPartnerDone, 1);
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 1200);
  EXPECT_EQ(viewport[3], 700);
  GLdouble projection[16] = {};
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  const double f = 1.0 / std::tan(25.0 * 3.14159265358979 / 180.0);
  EXPECT_NEAR(projection[0], f / (1200.0 / 700.0), 1e-4);
  EXPECT_NEAR(projection[5], f, 1e-4);
  sceneTenMinutes00500000();  // 95
  EXPECT_EQ(g_scripts.adverbialCursor, 4);
}

}  // namespace
}  // namespace kesu::scene_test
