// The OpenGL shapes: the keyboard that controls the robot, the rectangle and the ball round the
// centre, and the shapes of the placeholder predicate with the robot's demonstration.
#include <cmath>

#include "object_nature_test_support.h"
#include "platform/opengl.h"
#include "platform/timing.h"
#include "scenes/object_nature/object_nature_entries.h"

namespace kesu::scene_test {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kMagenta = 0xFF00FF;

using ShapeScenes = ObjectNatureTest;

TEST_F(ShapeScenes, TheKeyboardPublishesTheModeAndTheRobotAnswersOnTheFlag) {
  SceneBlackboard& b = g_blackboard;
  g_scripts.subjectScript.store(0, 27);
  g_scripts.objectScript.store(0, 26);
  sceneKeyboard00100000();  // mode 1 published
  EXPECT_FLOAT_EQ(b.carryWalkStride, 1.0f);
  EXPECT_EQ(b.stepSync, 1);
  // The robot's 26 finds mode 1: no figure, but the wait and the cleared flag.
  PaceDelta wait;
  sceneRobot00300000();
  EXPECT_FLOAT_EQ(b.modelSpinAngle, 0.0f);
  EXPECT_EQ(wait.calls(), 1u);
  EXPECT_EQ(wait.total(), 1000u);
  EXPECT_EQ(b.stepSync, 0);
  EXPECT_EQ(b.fruitRowX, 160);
  // A walking figure's stride in the mode: nothing drawn either; with the flag down no wait.
  b.carryWalkStride = 20.0f;
  b.stepSync = 1;
  g_scripts.objectScript.store(1, 27);
  g_scripts.objectScript.store(2, 28);
  sceneRobot00300000();
  EXPECT_EQ(b.stepSync, 0);
  PaceDelta none;
  sceneRobot00300000();
  EXPECT_EQ(none.calls(), 0u);
  EXPECT_EQ(g_scripts.objectCursor, 3);
  // The keyboard publishes nothing while the flag is up.
  b.stepSync = 1;
  g_scripts.subjectScript.store(1, 28);
  sceneKeyboard00100000();
  EXPECT_FLOAT_EQ(b.carryWalkStride, 20.0f);
}

TEST_F(ShapeScenes, TheCentreMovesOnTheFlagAndAnswersByTheVolumes) {
  SceneBlackboard& b = g_blackboard;
  ObjectNatureSceneState& s = g_objectNatureScenes;
  write(kObjectFile, "300,400,");
  g_scripts.objectScript.store(0, 26);
  g_scripts.objectScript.store(1, 27);
  g_scripts.objectScript.store(2, 28);
  sceneCenter00300000();  // flag down: the file's point stays
  EXPECT_EQ(b.objectX, 300);
  b.stepSync = 1;
  g_scripts.objectCursor = 0;
  sceneCenter00300000();
  EXPECT_EQ(b.objectX, 1200);
  EXPECT_EQ(b.objectY, 500);
  sceneCenter00300000();  // equal volumes: the flag stays
  EXPECT_EQ(b.stepSync, 1);
  s.subjectVolume = 50, s.objectVolume = 9;
  sceneCenter00300000();
  EXPECT_EQ(b.stepSync, 0);
}

TEST_F(ShapeScenes, ThePlaceholderShapesReadTheSubjectPointBack) {
  g_scripts.subjectScript.store(0, 10);  // budget and cursor only
  sceneBall00100300();
  EXPECT_NEAR(g_blackboard.posX0, -0.390244, 1e-6);
  EXPECT_NEAR(g_blackboard.posY0, 0.246502, 1e-6);
  EXPECT_NEAR(g_blackboard.posZ0, -1.0, 1e-6);
  EXPECT_EQ(g_scripts.subjectCursor, 1);
  // The rectangle stands at (1000, 100) whatever the file says.
  write(kSubjectFile, "200,300,");
  sceneRectangle00100300();
  EXPECT_EQ(g_blackboard.subjectX, 1000);
  EXPECT_EQ(g_blackboard.subjectY, 100);
  EXPECT_NEAR(g_blackboard.posY0, 2.0 * (kScreenHeight - 100) / kScreenHeight - 1.0, 1e-6);
  // Codes other than 0, 9, 10 and 33 stop the shape.
  g_scripts.subjectScript.store(2, 30);
  sceneDeformableBody00100300();
  EXPECT_EQ(g_scripts.subjectCursor, 2);
}

TEST_F(ShapeScenes, TheRectangleTurnsAThousandFramesAndReleasesItsContext) {
  g_scripts.subjectScript.store(0, 26);
  sceneRectangle00100000();
  EXPECT_FLOAT_EQ(g_blackboard.squareAngle, 200.0f);
  EXPECT_EQ(pixel(kScreenWidth / 2, kScreenHeight / 2), kWhite);
  EXPECT_EQ(pixel(5, 5), kMagenta);
  EXPECT_EQ(currentGlContext(), GlContextHandle::Null);
  EXPECT_EQ(g_blackboard.stepSync, 1);
  EXPECT_EQ(g_scripts.subjectCursor, 1);
  // The ball in the viewport of a (0, 0) object point: nothing to see, yet it turns 800 degrees,
  // gives its context back and raises the flag.
  g_scripts.subjectCursor = 0;
  g_blackboard.stepSync = 0;
  sceneBall00100000();
  EXPECT_NEAR(g_blackboard.modelSpinAngle, 800.0f, 0.01f);  // 1000 steps of 0.8 in single precision
  EXPECT_EQ(currentGlContext(), GlContextHandle::Null);
  EXPECT_EQ(g_blackboard.stepSync, 1);
}

TEST_F(ShapeScenes, TheKeyboardControlsTheRobotInTheRealOrder) {
  parse({{"n", "键盘_ss00100000n"}, {"v", "控制_ss00200000v"}, {"n", "机器人_ss00300000n"}});
  for (int round = 1; round <= 4; ++round) sceneKeyboard00100000(), sceneRobot00300000();
  EXPECT_FLOAT_EQ(g_blackboard.modelSpinAngle, 10000.0f);
  EXPECT_FLOAT_EQ(g_blackboard.carryWalkStride, 2.0f);
  EXPECT_EQ(g_blackboard.stepSync, 0);
}

TEST_F(ShapeScenes, TheDeformableBodyDemonstratesTheRobotsModes) {
  g_scripts.subjectScript.store(0, 33);
  PaceDelta waits;
  sceneDeformableBody00100300();
  EXPECT_FLOAT_EQ(g_blackboard.carryWalkStride, 2.0f);
  EXPECT_FLOAT_EQ(g_blackboard.modelSpinAngle, 10000.0f);
  EXPECT_EQ(waits.calls(), 8u);
  EXPECT_EQ(waits.total(), 4u * 1000000u + 2u * 80000000u + 2u * 1000u);
}

}  // namespace
}  // namespace kesu::scene_test
