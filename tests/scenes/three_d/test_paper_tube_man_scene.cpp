// The paper-tube man as the subject: the pure computations of his steps (walk, standing
// point, arm point, arm-length test, 2-D walk values and hand points), and his steps played as
// the dispatch plays them, read through the pose recorder, the console and the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/console.h"
#include "platform/timing.h"
#include "scenes/hand_points.h"
#include "scenes/three_d/origin_trace.h"
#include "scenes/three_d/paper_tube_man_scene.h"
#include "scenes/three_d/three_d_entries.h"
#include "scenes/three_d/three_d_state.h"
#include "state/lexicon_state.h"
#include "three_d_test_support.h"

namespace kesu::scene_test {
namespace {

TEST(TubeWalkPlan, EdgeCasesOfTheWalk) {
  const Point3 o{1, 2, 3};
  TubeWalkState last;
  last.cx = 7, last.cy = 8, last.cz = 9;
  struct Case {
    Point3 object;
    int fm;
    int k0x, k0y, k0z;
    float cx, cy, cz;
  };
  const float side = std::sqrt(0.03f * 0.03f - 0.01f * 0.01f);
  const Case cases[] = {
      {{2, 2, 3}, 33, 1, 0, 0, 0.03f, 0, 0},                     // 1.0 to the right
      {{1.6, 2.3, 3}, 20, 1, 1, 0, 0.015f, 0.015f, 0},           // 0.6 right, 0.3 up
      {{1, 2, 3}, 0, 0, 0, 0, 7, 8, 9},                          // at the origin: steps kept
      {{1, 5, 3}, 0, 0, 1, 0, 0, 0.03f, 0},                      // straight above
      {{1.05, 2, 3}, 1, 1, 0, 0, 0.03f, 0, 0},                   // 0.05: one round
      {{0, 2, 2}, 47, -1, 0, -1, side, 0, 0.01f},                // x and z
      {{0, 1, 2}, 47, -1, -1, -1, side / 2, side / 2, 0.01f},    // all three
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object.x + c.object.y + c.object.z);
    const TubeWalkPlan p = planTubeWalk(o, c.object, last);
    EXPECT_EQ(p.fm, c.fm);
    EXPECT_EQ(p.k0x, c.k0x);
    EXPECT_EQ(p.k0y, c.k0y);
    EXPECT_EQ(p.k0z, c.k0z);
    EXPECT_EQ(p.cx, c.cx);
    EXPECT_EQ(p.cy, c.cy);
    EXPECT_EQ(p.cz, c.cz);
  }
  EXPECT_NEAR(planTubeWalk(o, {1.6, 2.3, 3}, last).sl, 0.67082f, 1e-5);
  // A read-back that is not finite walks no round.
  EXPECT_EQ(planTubeWalk(o, {NAN, 2, 3}, last).fm, 0);
  EXPECT_EQ(planTubeWalk(o, {INFINITY, 2, 3}, last).fm, 0);
}

TEST(TubeWalkPlan, StandingPointAfterTheWalk) {
  TubeWalkState w;
  EXPECT_EQ(tubeStandingPoint({1, 2, 3}, w), (Point3{1, 2, 3}));  // no walk yet
  w.k0x = 1, w.cx = 0.03f, w.bl = 32;
  EXPECT_NEAR(tubeStandingPoint({1, 2, 3}, w).x, 1.96, 1e-6);
  w = {};
  w.k0y = 1, w.cy = 0.03f, w.bl = -1;  // straight above: 0.03 below the origin
  EXPECT_NEAR(tubeStandingPoint({1, 2, 3}, w).y, 1.97, 1e-6);
}

PaperTubeManPose zeroJoints() {
  PaperTubeManPose p = paperTubeManRestPose();
  p.joints = {};
  return p;
}

TEST(TubeReach, ArmPointsAndTheArmLengthTest) {
  PaperTubeManPose start = zeroJoints();
  start.joint(21) = 0.5233f;
  start.joint(47) = 0.5233f;
  const Point3 s{0, 0, 0};
  const Point3 target = tubeArmPoint(start, s, false);
  EXPECT_NEAR(target.x, -0.130574, 1e-6);
  EXPECT_NEAR(target.y, -0.270096, 1e-6);
  EXPECT_EQ(target.z, 0);
  const ArmLengthTest t = armLengthTest(target, s, start);
  EXPECT_NEAR(t.vd10, -0.900315f, 1e-6);
  EXPECT_NEAR(t.d10, 0.900607f, 1e-6);
  EXPECT_EQ(t.vd11, -1.0f);
  EXPECT_NEAR(t.d11, 3.14159f, 1e-5);
  EXPECT_EQ(t.message, "手臂长度小于物体间距，即够不到物体");

  // The holding pose: the finger tip about (-0.44867, 0.64712, -0.02587) from the base.
  PaperTubeManPose hold = zeroJoints();
  hold.joint(21) = 0.52330023f;
  hold.joint(45) = 4.0f;
  hold.joint(47) = 4.0f;
  hold.joint(53) = 0.57f;
  hold.joint(54) = 0.5f;
  const Point3 tip = tubeArmPoint(hold, {1, 0, 0}, true);
  EXPECT_NEAR(tip.x, 1 - 0.44867, 1e-5);
  EXPECT_NEAR(tip.y, 0.64712, 1e-5);
  EXPECT_NEAR(tip.z, -0.02587, 1e-5);
}

TEST(TubeReach, QuotientsOutsideAndInsideTheReach) {
  PaperTubeManPose start = zeroJoints();
  start.joint(21) = 0.5233f;
  start.joint(47) = 0.5233f;
  // A target height that makes vd10 0, so the divisor is 0.3.
  const double ty = 0.3 * (std::sin(0.5233 + 1.5708) + std::sin(0.5233 - 1.5708));
  const double c = 0.3 * std::cos(0.5233 + 1.5708) + 0.3 * std::cos(0.5233 - 1.5708);
  const struct {
    double quotient;
    float vd11;
    float d11;
    const char* message;
  } cases[] = {
      {1.5, 0, 1.5707964f, "手臂长度大于物体间距，即物体可能在人体后方或与人体重叠。"},
      {-1.5, -1, 3.1415927f, "手臂长度小于物体间距，即够不到物体"},
      {0.5, 0.5f, std::acos(0.5f), ""},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.quotient);
    const ArmLengthTest t = armLengthTest({c + 0.3 * k.quotient, ty, 5}, {0, 0, 0}, start);
    EXPECT_NEAR(t.vd10, 0, 1e-6);
    EXPECT_NEAR(t.vd11, k.vd11, 1e-6);
    EXPECT_NEAR(t.d11, k.d11, 1e-6);
    EXPECT_EQ(t.message, k.message);
  }
  // A target far above: the sine is taken at its bound, the results stay finite.
  const ArmLengthTest high = armLengthTest({0, 10, 0}, {0, 0, 0}, start);
  EXPECT_EQ(high.vd10, 1.0f);
  EXPECT_TRUE(std::isfinite(high.d10));
  EXPECT_TRUE(std::isfinite(high.d11));
}

TEST(TubePlaneWalk, StepTotalsDirectionsAndHandPoints) {
  const struct {
    int fromX, fromY, toX, toY;
    int total, dirX, dirY, done;
  } cases[] = {
      {100, 700, 500, 700, 23, 1, 0, 13},
      {600, 700, 400, 500, 7, -1, -1, 5},
      {0, 0, 0, 0, 3, 0, 0, 3},
      {580, 720, 500, 740, 0, -1, 1, 1},  // dx = dy = 0: no step, one round
      {580, 700, 500, 600, 0, -1, -1, 1}, // dx = 0: slope infinite, no step, one round
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fromX);
    const PlaneWalk w = planeWalk(c.fromX, c.fromY, c.toX, c.toY, 20);
    EXPECT_EQ(w.stepTotal, c.total);
    EXPECT_EQ(w.dirX, c.dirX);
    EXPECT_EQ(w.dirY, c.dirY);
    EXPECT_EQ(w.stepsDone, c.done);
  }
  EXPECT_NEAR(planeWalk(100, 700, 500, 700, 20).slope, 0.0416667f, 1e-6);

  const struct {
    int x, y;
    HandPoint left, right;
  } hands[] = {
      {420, 700, {332, 674}, {418, 733}},
      {500, 700, {412, 674}, {498, 733}},
      {0, 0, {-87, -25}, {-1, 33}},
  };
  for (const auto& h : hands) {
    const HandPair p = standingFigureHandPoints(h.x, h.y);
    EXPECT_EQ(p.left, h.left);
    EXPECT_EQ(p.right, h.right);
  }
}

// --- the scene ---

class TubeScene : public SceneTest {
 public:
  static Colour glPixel(int x, int y) { return readScreenPixel(x, kScreenHeight - 1 - y); }

 protected:
  void SetUp() override {
    SceneTest::SetUp();
    write(kSubjectFile, "0,0,");
    write(kObjectFile, "0,0,");
    g_threeDScenes.poseRecorder = [this](const PaperTubeManPose& p) { poses.push_back(p); };
  }
  static std::int32_t& budget() {
    return g_blackboard.budgets[static_cast<std::size_t>(SceneId::scenePaperTubeMan00100000)];
  }
  static std::string subjectTrace() {
    ConsoleCapture c;
    printOriginTrace(OriginTrace::Subject);
    return c.take();
  }
  static void play(std::int32_t code) {
    g_scripts.subjectCursor = 0;
    g_scripts.subjectScript.store(0, code);
    scenePaperTubeMan00100000();
  }
  std::vector<PaperTubeManPose> poses;
};

TEST_F(TubeScene, UnhandledCodesSpentBudgetsAndAnswerModeOnlyTrace) {
  for (std::int32_t code : {15, 21, 52, 96, -1}) {
    SCOPED_TRACE(code);
    ConsoleCapture console;
    play(code);
    EXPECT_EQ(console.bytes(), subjectTrace());
    EXPECT_EQ(g_scripts.subjectCursor, 0);
    EXPECT_EQ(budget(), 20);
  }
  EXPECT_EQ(g_blackboard.subjectX, 1000);
  EXPECT_EQ(g_blackboard.stepLength, 20);
  EXPECT_EQ(g_blackboard.walkStride, 20);

  budget() = 0;
  for (std::int32_t code : {1, 2, 8, 10, 58}) {
    SCOPED_TRACE(code);
    g_blackboard.stepSync = 1;
    ConsoleCapture console;
    play(code);
    EXPECT_EQ(console.bytes(), subjectTrace());
    EXPECT_EQ(g_scripts.subjectCursor, 1);
    EXPECT_EQ(g_blackboard.stepSync, 1);
  }
  EXPECT_TRUE(poses.empty());

  budget() = 20;
  g_blackboard.subjectAnswerMode = 1;
  ConsoleCapture console;
  play(1);
  EXPECT_EQ(console.bytes(), subjectTrace());
  EXPECT_EQ(g_scripts.subjectCursor, 0);
  EXPECT_TRUE(poses.empty());
}

TEST_F(TubeScene, HandshakeCodesInAndOut) {
  struct Case {
    std::int32_t code;
    int sync, partner, receiver, fruit;
    int syncAfter, partnerAfter, receiverAfter, fruitAfter;
    bool objectSyncReset;
  };
  const Case cases[] = {
      {8, 1, 1, 1, 1, 0, 1, 1, 1, false},    {8, 0, 1, 1, 1, 0, 1, 1, 1, false},
      {30, 0, 0, 0, 0, 0, 0, 0, 0, false},   {31, 1, 0, 0, 0, 0, 0, 0, 0, false},
      {37, 1, 0, 0, 0, 0, 0, 0, 0, false},   {9, 1, 0, 0, 0, 0, 0, 0, 0, true},
      {9, 0, 0, 0, 0, 0, 0, 0, 0, false},    {11, 0, 0, 0, 0, 0, 0, 0, 0, false},
      {11, 0, 0, 1, 1, 0, 0, 0, 1, true},    {12, 0, 0, 0, 1, 0, 0, 0, 1, false},
      {12, 0, 1, 0, 1, 0, 0, 0, 0, true},    {13, 0, 0, 0, 1, 0, 0, 0, 0, true},
      {14, 1, 0, 0, 1, 0, 0, 0, 1, true},    {61, 0, 1, 0, 0, 0, 0, 0, 0, true},
      {62, 0, 1, 0, 0, 0, 1, 0, 0, false},   {63, 0, 0, 0, 0, 0, 0, 0, 0, false},
      {64, 0, 0, 1, 0, 0, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    SceneBlackboard& b = g_blackboard;
    b.stepSync = c.sync, b.partnerReady = c.partner, b.receiverReady = c.receiver, b.fruitReady = c.fruit;
    b.objectSync = 7;
    b.walkStepTotal = 11;
    b.carryWalkTo = 0;
    b.object2X = 500, b.object2Y = 700;
    b.leftHandX = 1;
    play(c.code);
    EXPECT_EQ(b.stepSync, c.syncAfter);
    EXPECT_EQ(b.partnerReady, c.partnerAfter);
    EXPECT_EQ(b.receiverReady, c.receiverAfter);
    EXPECT_EQ(b.fruitReady, c.fruitAfter);
    EXPECT_EQ(b.objectSync, c.objectSyncReset ? 0 : 7);
    if (c.code == 9) { EXPECT_EQ(b.carryWalkTo, c.sync == 1 ? 11 : 0); }
    if (c.code == 13) { EXPECT_EQ(b.leftHandX, 412); }
    if (c.code == 63) { EXPECT_EQ(b.leftHandX, 1); }
    EXPECT_EQ(g_scripts.subjectCursor, 1);
  }
  EXPECT_EQ(budget(), 20 - static_cast<int>(std::size(cases)));
  EXPECT_TRUE(poses.empty());
}

TEST_F(TubeScene, CarryWalkOfStepTen) {
  SceneBlackboard& b = g_blackboard;
  b.walkerX = 100, b.walkerY = 700, b.object2X = 500, b.object2Y = 700;
  b.walkStepTotal = 9;
  b.stepSync = 1;
  play(10);
  EXPECT_EQ(b.carryWalkFrom, 8);
  EXPECT_EQ(b.carryWalkTo, 9);
  EXPECT_EQ(b.carryWalkStride, 20.0f);
  EXPECT_EQ(b.walkStepTotal, 23);
  EXPECT_EQ(b.walkStepsDone, 13);
  EXPECT_EQ(b.subjectX, 620);
  EXPECT_EQ(b.subjectY, 700);
  EXPECT_EQ(b.leftHandX, 332);
  EXPECT_EQ(b.leftHandY, 674);
  EXPECT_EQ(b.targetHandX[0], 332);
  EXPECT_EQ(b.rightHandX, 418);
  EXPECT_EQ(b.heldObjectY[1], 733);
  EXPECT_EQ(b.stepSync, 0);

  play(10);  // the flag down: nothing computed, the budget spent all the same
  EXPECT_EQ(b.carryWalkTo, 9);
  EXPECT_EQ(budget(), 18);
}

// The ball's frame places the object point first; the man walks to it in 14 rounds.
TEST_F(TubeScene, WalkToTheDefaultBall) {
  g_scripts.objectScript.store(0, 19);  // a code the ball does not play: only its frame
  sceneSmallBall00300000();
  ConsoleCapture console;
  play(1);
  ASSERT_EQ(poses.size(), 3u * 14 + 1);
  EXPECT_EQ(poses.back().joint(21), 1.0f);  // picture D
  EXPECT_EQ(poses[0].joint(27), 1.0f);      // picture A
  EXPECT_EQ(poses[1].joint(45), -0.6f);     // picture B
  EXPECT_EQ(g_threeDScenes.walk.bl, 13);
  EXPECT_EQ(g_threeDScenes.walk.k0x, -1);
  EXPECT_NE(console.bytes().find("====fm=====14====cx=====0.03====posX0 1======"), std::string::npos);
  EXPECT_NE(console.bytes().find("=====bl 1=====13"), std::string::npos);
  EXPECT_EQ(glPixel(324, 350) & 0xFF0000u, 0xFF0000u);  // blue 255 at the waist
  EXPECT_EQ(glPixel(700, 350), kGlClearColour);
  EXPECT_EQ(g_scripts.subjectCursor, 1);
  EXPECT_EQ(budget(), 19);

  // Step 57 with the object within two steps walks no round and keeps the walk state.
  poses.clear();
  g_blackboard.posXb = g_blackboard.posX0;  // not yet known: set after a frame
  play(0);
  g_blackboard.posXb = g_blackboard.posX0 + 0.05;
  g_blackboard.posYb = g_blackboard.posY0;
  g_blackboard.posZb = g_blackboard.posZ0;
  play(57);
  ASSERT_EQ(poses.size(), 1u);
  EXPECT_EQ(poses[0].joint(21), 1.0f);
  EXPECT_EQ(g_threeDScenes.walk.bl, 13);
}

TEST_F(TubeScene, ReachPrintsTheArmTestAndStep58PublishesTheHandPoint) {
  ConsoleCapture console;
  play(2);
  const std::string out = console.take();
  EXPECT_NE(out.find("手臂长度小于物体间距，即够不到物体=======66 d10=======0.900607=======66 d11=======3.14159"
                     "=======66 vd11=======-1=======66 vd10=======-0.900315=======66 acos(vd11)=======3.14159"
                     "=======66 acos(vd11)=======3.14159=======nn======="),
            std::string::npos);
  ASSERT_EQ(poses.size(), 2u);
  EXPECT_EQ(poses[1].joint(46), 3.14159f);
  const SceneBlackboard& b = g_blackboard;
  EXPECT_NEAR(b.posXb - b.posX0, -0.130574, 1e-6);  // no walk yet: the standing point is the origin
  EXPECT_NEAR(b.posYb - b.posY0, -0.270096, 1e-6);

  poses.clear();
  g_threeDScenes.walk.k0x = 1, g_threeDScenes.walk.cx = 0.5f, g_threeDScenes.walk.bl = 2;  // standing 1 to the right
  play(58);
  ASSERT_EQ(poses.size(), 3u);
  const double sx = b.posX0;  // moved to the standing point for the rest of the call
  EXPECT_FLOAT_EQ(poses[2].baseX, static_cast<float>(sx));
  EXPECT_NEAR(b.paperManHandX, sx - 2.94867, 1e-5);
  EXPECT_NEAR(b.paperManHandY, b.posY0 + 1.64712, 1e-5);
  EXPECT_NEAR(b.paperManHandZ, b.posZ0 - 6.02587, 1e-5);
}

TEST_F(TubeScene, HoldingUpTurnsWithTheSpinAngleOnlyInStep59) {
  g_blackboard.modelSpinAngle = 600;
  play(59);
  ASSERT_EQ(poses.size(), 20u);
  EXPECT_EQ(poses[0].angle, 600.0f);
  EXPECT_EQ(poses[0].partRadius, 1);
  EXPECT_EQ(poses[0].joint(53), 0.57f);
  EXPECT_EQ(poses[1].joint(53), 1.0f);
  EXPECT_EQ(poses[19].angle, 600.0f);
  EXPECT_EQ(g_blackboard.modelSpinAngle, 600.0f);  // the step does not turn it on
}

// The pictures of the longer steps, read from the recorder without drawing them.
class TubePoses : public TubeScene {
 protected:
  void SetUp() override {
    TubeScene::SetUp();
    g_threeDScenes.drawRecordedPoses = false;
  }
};

TEST_F(TubePoses, TurningStepsAdvanceTheSpinAngle) {
  play(46);
  EXPECT_EQ(poses.size(), 120u);
  EXPECT_EQ(g_blackboard.modelSpinAngle, 1908.0011f);
  EXPECT_EQ(poses[0].scaleX, 3.0f);
  EXPECT_EQ(poses[0].joint(38), 1.0f);
  EXPECT_EQ(poses[1].joint(47), 1.5f);
  EXPECT_EQ(poses[2].angle, 31.8f);

  poses.clear();
  g_blackboard.modelSpinAngle = 0;
  play(49);
  EXPECT_EQ(poses.size(), 300u);
  EXPECT_NEAR(g_blackboard.modelSpinAngle, 1680.0f, 0.01f);
  EXPECT_EQ(poses[0].translateZ, -13.0f);

  poses.clear();
  g_blackboard.modelSpinAngle = 0;
  for (std::int32_t code : {66, 67, 68}) play(code);
  EXPECT_EQ(poses.size(), 30u);
  EXPECT_EQ(g_blackboard.modelSpinAngle, 480.0f);
  EXPECT_EQ(poses[0].baseX, 0.0f);
  EXPECT_EQ(poses[0].scaleX, 2.0f);
  EXPECT_EQ(poses[0].joint(38), 0.0f);
  EXPECT_EQ(poses[29].angle, 464.0f);
}

TEST_F(TubePoses, ComputedPostures) {
  play(85);
  ASSERT_EQ(poses.size(), 201u);
  EXPECT_EQ(poses[89].partRadius, 0);
  EXPECT_EQ(poses[90].partRadius, 1);
  EXPECT_EQ(poses[189].partRadius, 1);
  EXPECT_EQ(poses[190].partRadius, 2);
  EXPECT_EQ(poses[200].partRadius, 2);

  poses.clear();
  g_blackboard.modelSpinAngle = 1908.0011f;
  play(89);
  ASSERT_EQ(poses.size(), 101u);
  EXPECT_NEAR(poses[99].baseY, -0.40986f, 1e-6);
  EXPECT_NEAR(poses[99].joint(25), -3.1086f, 1e-6);
  EXPECT_EQ(poses[100].baseY, -0.414f);
  EXPECT_EQ(poses[100].joint(33), 3.14f);
  EXPECT_EQ(poses[100].partRadius, 1908);
  EXPECT_EQ(poses[100].axisY, 0.0f);
  EXPECT_EQ(g_blackboard.posX0, 0.0);

  // 81 without slow motion: the final pose at the subject origin, which stays.
  poses.clear();
  play(81);
  ASSERT_EQ(poses.size(), 1u);
  EXPECT_NE(g_blackboard.posX0, 0.0);
  EXPECT_EQ(poses[0].baseX, static_cast<float>(g_blackboard.posX0));
  EXPECT_EQ(poses[0].joint(45), -1.5f);
  poses.clear();
  g_lexicon.slowFrameCount = 150;
  play(81);
  ASSERT_EQ(poses.size(), 151u);
  EXPECT_NEAR(poses[149].joint(41), 1.49f, 1e-6);
  EXPECT_NEAR(poses[149].joint(47), -1.49f, 1e-6);
  EXPECT_EQ(poses[150].baseX, 0.0f);
  EXPECT_EQ(g_blackboard.posX0, 0.0);

  poses.clear();
  play(93);
  ASSERT_EQ(poses.size(), 90u);
  EXPECT_NEAR(poses[89].joint(21), 1.5575f, 1e-6);
  EXPECT_NEAR(poses[89].translateY, 0.555f, 1e-6);
}

TEST_F(TubePoses, PartnerFlagsOfThePostures) {
  struct Case {
    std::int32_t code;
    int sync, gl, disc;
    int syncAfter, glAfter, discAfter;
  } const cases[] = {
      {84, 1, 1, 1, 0, 0, 1}, {92, 1, 1, 1, 0, 0, 0}, {80, 1, 1, 1, 0, 1, 1}, {92, 0, 1, 1, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    SceneBlackboard& b = g_blackboard;
    b.stepSync = c.sync, b.glPartnerDone = c.gl, b.discPartnerDone = c.disc;
    play(c.code);
    EXPECT_EQ(b.stepSync, c.syncAfter);
    EXPECT_EQ(b.glPartnerDone, c.glAfter);
    EXPECT_EQ(b.discPartnerDone, c.discAfter);
  }
  EXPECT_TRUE(poses.empty());
}

TEST_F(TubePoses, SomersaultOnlyWithTheObjectsTurnAndTheDance) {
  play(32);
  EXPECT_TRUE(poses.empty());
  EXPECT_EQ(budget(), 19);
  g_blackboard.stepSync = 1;
  play(32);
  ASSERT_EQ(poses.size(), 28u);
  EXPECT_EQ(g_blackboard.stepSync, 0);
  EXPECT_EQ(poses[24].joint(41), 5.2f);
  EXPECT_EQ(poses[24].joint(45), 5.0000043f);
  EXPECT_EQ(poses[27].joint(49), 1.0f);

  poses.clear();
  play(35);
  ASSERT_EQ(poses.size(), 32u);
  EXPECT_EQ(poses[18].rotateFlag, 2);
  EXPECT_EQ(poses[23].angle, 40.0f);
  EXPECT_EQ(poses[31].angle, 360.0f);
  EXPECT_EQ(poses[29].joint(60), 0.0f);
  EXPECT_EQ(poses[31].baseX, static_cast<float>(g_blackboard.posX0 + 1));
  EXPECT_EQ(poses[31].baseY, static_cast<float>(g_blackboard.posY0 + 0.5));

  poses.clear();
  play(38);
  ASSERT_EQ(poses.size(), 5u);
  EXPECT_EQ(poses[3].partRadius, 2);
  EXPECT_EQ(poses[4].translateZ, -6.0f);
  EXPECT_EQ(poses[0].translateX, -2.0f);
  poses.clear();
  play(40);
  ASSERT_EQ(poses.size(), 5u);
  EXPECT_EQ(poses[3].partRadius, 0);
}

// The take of 纸筒人拿小球 after the walk and the reach: steps 3 to 7 act on the object's turn.
TEST_F(TubePoses, TakeStepsWaitForTheObjectsTurn) {
  g_lexicon.countActions = 1;
  for (std::int32_t code : {3, 4, 5, 6, 7}) {
    SCOPED_TRACE(code);
    poses.clear();
    g_blackboard.stepSync = 0;
    const std::int32_t before = g_blackboard.actionCount;
    ConsoleCapture console;
    play(code);
    EXPECT_TRUE(poses.empty());
    EXPECT_EQ(g_blackboard.actionCount - before, 1);  // every take step counts when it acts
    if (code == 3) { EXPECT_NE(console.bytes().find("====k0x 3======0"), std::string::npos); }
    if (code == 4) { EXPECT_NE(console.bytes().find("=====pX0 3====="), std::string::npos); }
  }
  const std::size_t counts[] = {1, 1, 1, 2, 2};
  int i = 0;
  for (std::int32_t code : {3, 4, 5, 6, 7}) {
    SCOPED_TRACE(code);
    poses.clear();
    g_blackboard.stepSync = 1;
    g_blackboard.objectSync = 5;
    play(code);
    EXPECT_EQ(poses.size(), counts[i++]);
    EXPECT_EQ(g_blackboard.stepSync, 0);
    if (code >= 5) { EXPECT_EQ(g_blackboard.objectSync, 0); }
  }
  // With the budget spent only 3 and 7 count.
  budget() = 0;
  const std::int32_t before = g_blackboard.actionCount;
  for (std::int32_t code : {3, 4, 5, 6, 7}) play(code);
  EXPECT_EQ(g_blackboard.actionCount - before, 2);
}

TEST_F(TubePoses, GripAndRisePublishTheRightWrist) {
  play(0);  // learns the subject origin
  const double ox = g_blackboard.posX0, oy = g_blackboard.posY0, oz = g_blackboard.posZ0;
  play(4);
  EXPECT_NEAR(g_blackboard.paperManHandX, ox - 0.32341, 1e-5);
  EXPECT_NEAR(g_blackboard.paperManHandY, oy - 0.40202, 1e-5);
  EXPECT_NEAR(g_blackboard.paperManHandZ, oz, 1e-5);
  g_blackboard.stepSync = 1;
  play(6);
  EXPECT_NEAR(g_blackboard.paperManHandX, ox + 0.07203, 1e-5);
  EXPECT_NEAR(g_blackboard.paperManHandY, oy - 0.27009, 1e-5);
  EXPECT_NEAR(g_blackboard.paperManHandZ, oz + 0.02594, 1e-5);
  g_blackboard.stepSync = 1;
  play(65);
  EXPECT_EQ(g_blackboard.paperManHandX, static_cast<float>(ox));
  EXPECT_EQ(poses.back().translateY, 3.0f);
  EXPECT_EQ(g_blackboard.stepSync, 0);
}

// Sentences played as the dispatch plays them: the word loop's call of each noun (index 0),
// then rounds of the subject's step followed by the object's.
class TubeRoads : public TubePoses {
 protected:
  void writeScripts(std::initializer_list<std::int32_t> codes) {
    int i = 0;
    for (std::int32_t c : codes) {
      g_scripts.subjectScript.store(i, c);
      g_scripts.objectScript.store(i, c);
      ++i;
    }
  }
  // One call of each scene: the subject's first.
  std::size_t round(void (*object)()) {
    const std::size_t before = poses.size();
    scenePaperTubeMan00100000();
    const std::size_t drawn = poses.size() - before;
    object();
    return drawn;
  }
};

TEST_F(TubeRoads, ThePaperTubeManTakesTheSmallBall) {
  writeScripts({0, 1, 2, 3, 4, 5, 6, 7, 8});
  round(sceneSmallBall00300000);  // the word loop: index 0 of both
  const std::size_t drawn[] = {43, 2, 1, 1, 1, 2, 2, 0};  // the man's pictures at indices 1-8
  for (int index = 1; index <= 8; ++index) {
    SCOPED_TRACE(index);
    ConsoleCapture console;
    const PaceRecord before = paceRecord();
    const bool objectsTurn = index >= 6;  // the man has handed the turn back
    EXPECT_EQ(round(sceneSmallBall00300000), drawn[index - 1]);
    EXPECT_EQ(g_blackboard.stepSync, 1) << "the ball takes its turn";
    if (index == 6) { EXPECT_NE(console.bytes().find("jjjjjjjjjjjjjjjj----pX0"), std::string::npos); }
    if (objectsTurn) { EXPECT_GE(paceRecord().totalCount - before.totalCount, 180000000u) << "a ball at the hand"; }
  }
  // The hand point of the rise: the right wrist beside the standing point after the walk.
  const Point3 s = tubeStandingPoint({g_blackboard.posX0, g_blackboard.posY0, g_blackboard.posZ0}, g_threeDScenes.walk);
  EXPECT_NEAR(g_blackboard.paperManHandX, s.x + 0.07203, 1e-5);
  EXPECT_EQ(g_scripts.subjectCursor, 9);
  EXPECT_EQ(g_scripts.objectCursor, 9);
  // The rest of the rounds play the zeros after the script and spend the budgets.
  for (int r = 9; r <= 20; ++r) round(sceneSmallBall00300000);
  EXPECT_EQ(budget(), 0);
  EXPECT_EQ(g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneSmallBall00300000)], 0);
}

TEST_F(TubeRoads, ThePaperTubeManSpinsTheStick) {
  writeScripts({57, 58, 59, 60});
  ConsoleCapture console;
  round(sceneStick00300000);  // 57 of both
  console.take();
  round(sceneStick00300000);  // 58: the man publishes his hand tip, the stick prints it
  const SceneBlackboard& b = g_blackboard;
  char hand[200];
  std::snprintf(hand, sizeof hand, "=====pX0 xx=====%g=====pX0 xx=====%g=====pX0 xx=====%g=====-----=====",
                static_cast<double>(b.paperManHandX), static_cast<double>(b.paperManHandY),
                static_cast<double>(b.paperManHandZ));
  EXPECT_NE(console.take().find(hand), std::string::npos);
  round(sceneStick00300000);
  round(sceneStick00300000);
  EXPECT_EQ(b.modelSpinAngle, 600.0f);
}

TEST_F(TubeRoads, ThePaperTubeManTurnsASomersault) {
  writeScripts({31, 32, 33});
  round(sceneSomersault00300000);  // 31: the object writes the signature and takes its turn
  EXPECT_EQ(round(sceneSomersault00300000), 28u);  // 32: the man finds the turn and somersaults
  EXPECT_EQ(round(sceneSomersault00300000), 0u);
  EXPECT_EQ(g_blackboard.pose.kind, 0);  // 33 cleared the signature
}

TEST_F(TubeRoads, ThePaperTubeManStandsOnTheDisc) {
  writeScripts({65, 66, 67, 68});
  round(sceneDisc00300000);
  EXPECT_EQ(poses.size(), 20u);  // the balance, ten passes of two
  for (int r = 0; r < 3; ++r) round(sceneDisc00300000);
  EXPECT_EQ(poses.size(), 20u + 3 * 10);
  // The disc spins 1000 frames a step, the man turns 160 degrees with each of 66-68.
  EXPECT_NEAR(g_blackboard.modelSpinAngle, 6000.0f + 480.0f, 0.01f);
}

}  // namespace
}  // namespace kesu::scene_test
