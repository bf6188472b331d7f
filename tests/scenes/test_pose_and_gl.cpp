// The pose signature's writes, clears and tests, and the OpenGL set-up and primitives:
// angles, matrices and the frames they leave on the screen.
#include <gtest/gtest.h>

#include <cmath>

#include "scene_test_support.h"
#include "scenes/gl_scene.h"
#include "scenes/pose_signature.h"
#include "scenes/scene_step.h"

namespace kesu::scene_test {
namespace {

using PoseSignatures = SceneTest;

// Each step works on the signature the step before left in g_blackboard.pose, so the order of
// writes, clears and checks below matters.
TEST_F(PoseSignatures, WritesClearsAndTests) {
  const PoseRequest all[] = {PoseRequest::LeftHand,  PoseRequest::RightHand,       PoseRequest::LeftHandSecond,
                             PoseRequest::RightHandSecond, PoseRequest::BothHands, PoseRequest::BothHandsSecond,
                             PoseRequest::LeftLeg,   PoseRequest::RightLeg,        PoseRequest::Bow,
                             PoseRequest::WholeBodyRoutine};
  for (PoseRequest r : all) EXPECT_FALSE(poseSignatureMatches(r));  // active 1, kind 0: nothing requested

  writePoseSignature(PoseRequest::LeftHand);
  EXPECT_TRUE(poseSignatureMatches(PoseRequest::LeftHand));
  EXPECT_FALSE(poseSignatureMatches(PoseRequest::LeftHandSecond));  // needs two codes

  writePoseSignature(PoseRequest::BothHandsSecond);
  // After this clear, codes[2] and codes[3] still hold the values the both-hands-second write put
  // there, yet no request matches, so a match depends on more than those codes.
  clearPoseSignature(2);  // the both-hands noun's clear at 28
  EXPECT_EQ(g_blackboard.pose.codes[2], 31);
  EXPECT_EQ(g_blackboard.pose.codes[3], 32);
  for (PoseRequest r : all) EXPECT_FALSE(poseSignatureMatches(r));

  writePoseSignature(PoseRequest::Bow);
  EXPECT_TRUE(poseSignatureMatches(PoseRequest::Bow));
  EXPECT_TRUE(poseSignatureMatches(PoseRequest::Bow));  // reading does not consume it
  EXPECT_EQ(g_blackboard.pose.kind, 14);
  EXPECT_EQ(g_blackboard.pose.codes[13], 23);

  writePoseSignature(PoseRequest::WholeBodyRoutine);
  EXPECT_TRUE(poseArmSwingRequested());
  EXPECT_TRUE(poseSignatureMatches(PoseRequest::WholeBodyRoutine));
  // Unlike the clear with 2 above, a clear with 20 resets active and every code to 0 and ends the
  // arm-swing request.
  clearPoseSignature(20);
  EXPECT_EQ(g_blackboard.pose.active, 0);
  for (std::int32_t c : g_blackboard.pose.codes) EXPECT_EQ(c, 0);
  EXPECT_FALSE(poseArmSwingRequested());
}

// SetUp opens the scene window first and then makes the GL context on g_shared.sceneDc; the tests
// below issue gl calls against that current context.
class SceneOpenGl : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    openSceneWindow();
    context = openSceneGlContext(g_shared.sceneDc);
  }
  GlContextHandle context = GlContextHandle::Null;
};

TEST_F(SceneOpenGl, PixelFormatAndContext) {
  EXPECT_NE(context, GlContextHandle::Null);
  EXPECT_EQ(currentGlContext(), context);
  EXPECT_NE(pixelFormatOf(g_shared.sceneDc), 0);
  EXPECT_EQ(g_pixelFormat.flags, 0x25u);
  EXPECT_EQ(g_pixelFormat.colourBits, 32);
  EXPECT_EQ(g_pixelFormat.depthBits, 16);
}

TEST_F(SceneOpenGl, ViewportAndProjections) {
  resizeGlViewport(1200, 700);
  GLint viewport[4], mode;
  GLdouble projection[16], modelview[16];
  glGetIntegerv(GL_VIEWPORT, viewport);
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
  EXPECT_EQ(viewport[2], 1200);
  EXPECT_EQ(viewport[3], 700);
  EXPECT_EQ(mode, GL_MODELVIEW);
  // f is 1/tan(25°), the y scale a 50-degree vertical field of view gives; element 0 is f over the
  // aspect, here 1200/700.
  const double f = 1.0 / std::tan(25.0 * 3.14159265358979 / 180.0);
  EXPECT_NEAR(projection[5], f, 1e-5);
  EXPECT_NEAR(projection[0], f / 1.7142857313156128, 1e-5);  // the single-precision aspect
  EXPECT_EQ(modelview[0], 1.0);
  EXPECT_EQ(modelview[12], 0.0);

  resizeGlViewport(1200, 0);  // a height of 0 is 1
  glGetIntegerv(GL_VIEWPORT, viewport);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  EXPECT_EQ(viewport[3], 1);
  // With the height taken as 1 the aspect becomes 1200, so element 0 is f/1200.
  EXPECT_NEAR(projection[0], f / 1200.0, 1e-7);

  // The orthographic x scale is 2/(right-left), so 2/100 means these arguments give a span of 100
  // units in x; the call also leaves the projection matrix as the current mode.
  initOrtho2d(1, 2);
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  EXPECT_EQ(mode, GL_PROJECTION);
  EXPECT_NEAR(projection[0], 2.0 / 100.0, 1e-9);
}

TEST_F(SceneOpenGl, AnglesOfTheTurningPrimitives) {
  SceneBlackboard& b = g_blackboard;
  initOrtho2d(0, 0);
  // Each draw adds 2 degrees: 358 becomes exactly 360 and stays, while 359 becomes 361 and wraps
  // to 1.
  b.squareAngle = 358;
  drawSpinningSquare();
  EXPECT_EQ(b.squareAngle, 360.0f);
  b.squareAngle = 359;
  drawSpinningSquare();
  EXPECT_EQ(b.squareAngle, 1.0f);

  resizeGlViewport(1200, 700);
  initGlState();
  // The sphere draw adds 0.8 (10 to 10.8) only while rotationStopped is 0; drawSphereAt never
  // moves the angle, and the cylinder figure adds 3 only with the second set of arguments.
  b.modelSpinAngle = 10;
  drawSpinningSphere();
  EXPECT_FLOAT_EQ(b.modelSpinAngle, 10.8f);
  b.rotationStopped = 1;
  drawSpinningSphere();
  EXPECT_FLOAT_EQ(b.modelSpinAngle, 10.8f);
  drawSphereAt(30, 0, 0, -5, 0, 1, 0);
  drawSphereAt(30, 0, 0, -5, 0, 0, 0);  // a zero axis: no turn, no error
  EXPECT_FLOAT_EQ(b.modelSpinAngle, 10.8f);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  drawCylinderFigure(0, 1200, 500, 1, 10, 0, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(b.modelSpinAngle, 10.8f);
  drawCylinderFigure(3, 1200, 500, 1, 10, 0, 10, -10, 1, 0);
  EXPECT_FLOAT_EQ(b.modelSpinAngle, 13.8f);

  b.pictureAngle = 359;
  EXPECT_EQ(onIdleRotatePicture(), 1);
  EXPECT_EQ(b.pictureAngle, 0.0f);  // 360.8 drops to 0, not 0.8
  // Static so the hook lambda can store the angle it receives without a capture.
  static float wallAngle = -1;
  b.texturedWall = [](WindowHandle, DcHandle, GlContextHandle, int, int, float angle) {
    wallAngle = angle;
    return 1;
  };
  // From 0 the next idle step adds 1.8, the same step that took 359 to 360.8, and the hook
  // receives the new angle.
  EXPECT_EQ(onIdleRotatePicture(), 1);
  EXPECT_FLOAT_EQ(wallAngle, 1.8f);
}

TEST_F(SceneOpenGl, FramesReachTheScreen) {
  // The spinning square: white on magenta over the whole window.
  initOrtho2d(1200, 700);
  drawSpinningSquare();
  // (1640, 929) is the centre of the 3280 x 1858 window; pixels read as 0x00BBGGRR, so 0x00FF00FF
  // is magenta.
  EXPECT_EQ(readScreenPixel(1640, 929), 0x00FFFFFFu);
  EXPECT_EQ(readScreenPixel(5, 5), 0x00FF00FFu);

  // The cylinder figure in its 1200 x 500 viewport at the window's lower left.
  drawCylinderFigure(1, 1200, 500, 1, 10, 0, 0, 0, 0, 0);
  EXPECT_EQ(readScreenPixel(3, 1855), 0x0000FF80u);  // the clear colour (0.5, 1, 0)
  int figure = 0;
  // Screen rows count from the top, so the viewport's 500 bottom rows are 1358 to 1857; every
  // fourth pixel is sampled and any not of the clear colour counts as figure.
  for (int y = 1358; y < 1858; y += 4)
    for (int x = 0; x < 1200; x += 4) figure += readScreenPixel(x, y) != 0x0000FF80u;
  EXPECT_GT(figure, 50);
}

// x 5000 lies beyond the 3280-wide window, so the depth read there yields 0; y 100 maps to row
// 1858 - 100 = 1758 in GL's bottom-up order.
TEST_F(SceneOpenGl, ReadBackOfAPointOutsideTheViewportReadsDepthZero) {
  g_blackboard.objectX = 5000;
  g_blackboard.objectY = 100;
  readBackScenePoint(false);
  EXPECT_EQ(g_blackboard.objectDepth, 0.0f);
  EXPECT_EQ(g_blackboard.objectWinX, 5000.0f);
  EXPECT_EQ(g_blackboard.objectWinY, 1758.0f);
  EXPECT_TRUE(std::isfinite(g_blackboard.posXb));
}

}  // namespace
}  // namespace kesu::scene_test
