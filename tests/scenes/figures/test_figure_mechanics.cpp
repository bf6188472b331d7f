// The figure mechanics: the walk of a figure (frame counts, directions, the mirrored sense, the
// walks that take no pace or a vertical one), the course walks, the standing-figure erase, the
// partner rule and the named arm chains.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "figures_test_support.h"
#include "platform/timing.h"
#include "scenes/figures/figure_mechanics.h"
#include "scenes/scene_step.h"
#include "scenes/stick_poses.h"

namespace kesu::scene_test {
namespace {

class FigureMechanics : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    openSceneWindow();
    g_blackboard.stepLength = 20;
    g_blackboard.walkStride = 20;
  }
};

TEST_F(FigureMechanics, FramesOfAWalkByStepTotal) {
  struct Case {
    int dx;
    int n, frames;
  };
  // An exact span along x: n = dx / 20.
  for (const Case c : {Case{10, 0, 1}, Case{20, 1, 1}, Case{40, 2, 3}, Case{100, 5, 3}, Case{120, 6, 5},
                       Case{180, 9, 5}, Case{200, 10, 7}}) {
    g_blackboard.walkStepsDone = -1;
    const WalkResult r =
        walkFigureTo({.startX = 1000, .startY = 700, .targetX = 1000 + c.dx, .targetY = 700, .aim = WalkAim::Exact});
    EXPECT_EQ(r.stepTotal, c.n) << c.dx;
    EXPECT_EQ(g_blackboard.walkStepsDone, c.frames) << c.dx;
  }
  // Nothing of a walk without a final pose stays.
  EXPECT_EQ(differingPixels(snapshot(0, 0, 1600, 900), std::vector<std::uint32_t>(1600 * 900, 0)), 0u);
}

TEST_F(FigureMechanics, DirectionsEqualCoordinatesAndTheMirroredSense) {
  // Equal x: no x direction; the figure moves along y only.
  walkFigureTo({.startX = 1000, .startY = 700, .targetX = 1000, .targetY = 900});
  EXPECT_EQ(g_blackboard.walkDirX, 0);
  EXPECT_EQ(g_blackboard.walkDirY, 1);
  // Both y 0: the y direction of the previous walk stays.
  walkFigureTo({.startX = 1000, .startY = 0, .targetX = 160, .targetY = 0});
  EXPECT_EQ(g_blackboard.walkDirX, -1);
  EXPECT_EQ(g_blackboard.walkDirY, 1);
  EXPECT_EQ(g_blackboard.walkStepsDone, 19);

  // The back sense mirrors the frames about the start: the final pose of a walk toward (160,
  // 700) stands at 240, that of the same walk away at 1760.
  walkFigureTo({.startX = 1000, .startY = 700, .targetX = 160, .targetY = 700, .finalPose = true});
  EXPECT_NE(pixel(240, 650), kBlack);
  walkFigureTo({.startX = 1000, .startY = 700, .targetX = 160, .targetY = 700, .sense = WalkSense::Back,
                .finalPose = true});
  EXPECT_EQ(pixel(1760, 650), pixel(240, 650));
  EXPECT_EQ(pixel(1000, 650), kBlack);
}

TEST_F(FigureMechanics, WalksThatTakeNoPaceOrAnUndrawnOne) {
  const auto blank = snapshot(0, 0, 1600, 900);
  // Step length 0: no frame, the frames of the last walk stay counted.
  g_blackboard.stepLength = 0;
  g_blackboard.walkStepsDone = 7;
  walkFigureTo({.startX = 1000, .startY = 700, .targetX = 160, .targetY = 700});
  EXPECT_EQ(g_blackboard.walkStepsDone, 7);
  // A zero span: the same.
  g_blackboard.stepLength = 20;
  walkFigureTo({.startX = 1000, .startY = 700, .targetX = 1000, .targetY = 700, .aim = WalkAim::Exact});
  EXPECT_EQ(g_blackboard.walkStepsDone, 7);
  // A vertical aim (dx = 0): one pace counted, none drawn, the slope stored as 0.
  walkFigureTo({.startX = 1000, .startY = 700, .targetX = 920, .targetY = 900});
  EXPECT_EQ(g_blackboard.walkStepsDone, 1);
  EXPECT_EQ(g_blackboard.walkStepTotal, 0);
  EXPECT_EQ(g_blackboard.walkSlope, 0.0f);
  EXPECT_EQ(differingPixels(snapshot(0, 0, 1600, 900), blank), 0u);
  // Placing the walker after it: one pace along x.
  placeWalker(1000, 900, kWalkerPair);
  EXPECT_EQ(g_blackboard.walkerX, 960);
  EXPECT_EQ(g_blackboard.walkerY, 900);
}

TEST_F(FigureMechanics, CourseWalkFramesAndWaits) {
  const PaceRecord before = paceRecord();
  const int frames = walkFigureCourse({.startX = 1000, .stepX = -20, .y = 700, .between = {100, 100}});
  EXPECT_EQ(frames, 37);
  EXPECT_EQ(paceRecord().calls - before.calls, 37u);
  EXPECT_EQ(paceRecord().totalCount - before.totalCount, 3700u);
  EXPECT_EQ(walkFigureCourse({.startX = 260, .stepX = 20, .y = 700, .first = 8, .last = 11}), 7);
  EXPECT_EQ(differingPixels(snapshot(0, 0, 1600, 900), std::vector<std::uint32_t>(1600 * 900, 0)), 0u);
}

TEST_F(FigureMechanics, StandingEraseHandOnAndObjectSync) {
  g_blackboard.walkerX = 500;
  g_blackboard.walkerY = 700;
  // The grasp step of a figure at the walker erases the reach pose it left only on the step
  // flag; without the flag nothing of the erase happens, not even the place.
  drawFigure(FigureDrawer::Profile, kPoseStoopReach, 500, 700);
  TakeFigure figure;
  figure.place = kWalkerPair;
  figure.arrive = [] { placeWalker(1000, 700, kWalkerPair); };
  EXPECT_TRUE(playTakeStep(4, figure));
  EXPECT_EQ(g_blackboard.walkerX, 500);
  drawFigure(FigureDrawer::Profile, kPoseStoopGrasp, 500, 700);  // the grasp pose it drew
  EXPECT_NE(differingPixels(snapshot(0, 0, 1600, 900), std::vector<std::uint32_t>(1600 * 900, 0)), 0u);
  g_blackboard.stepSync = 1;
  figure.arrive = nullptr;
  EXPECT_TRUE(playTakeStep(4, figure));
  EXPECT_EQ(g_blackboard.stepSync, 0);
  drawFigure(FigureDrawer::Profile, kPoseStoopGrasp, 500, 700);
  EXPECT_EQ(differingPixels(snapshot(0, 0, 1600, 900), std::vector<std::uint32_t>(1600 * 900, 0)), 0u);

  struct Case {
    int mode, before, after;
  };
  for (const Case c : {Case{1, 0, 0}, Case{1, 1, 0}, Case{0, 0, 1}, Case{2, 1, 1}, Case{2, 0, 0}}) {
    g_blackboard.partnerRedrawMode = c.mode;
    g_blackboard.stepSync = c.before;
    handEraseOn();
    EXPECT_EQ(g_blackboard.stepSync, c.after) << c.mode << " " << c.before;
  }
  g_blackboard.objectSync = 5;
  g_blackboard.objectSyncFloat = 2;
  resetObjectSync();
  EXPECT_EQ(g_blackboard.objectSync, 0);
  EXPECT_EQ(g_blackboard.objectSyncFloat, 0.0f);
}

TEST_F(FigureMechanics, NamedArmChains) {
  struct Case {
    const ArmChain* chain;
    bool right;
    int x, y;
    HandPoint expected;
  };
  const Case cases[] = {
      {&kChainL1, false, 1000, 700, {973, 724}}, {&kChainR1, true, 1000, 700, {1036, 676}},
      {&kChainL2, false, 1000, 700, {992, 727}}, {&kChainR2, true, 1000, 700, {1020, 704}},
      {&kChainL3, false, 1000, 700, {999, 727}}, {&kChainR3, true, 1000, 700, {1028, 711}},
      {&kChainSL1, false, 1000, 700, {972, 723}}, {&kChainTarget, false, 520, 700, {432, 674}},
      {&kChainHeld, true, 520, 700, {518, 733}},
  };
  for (const Case& c : cases) {
    if (c.right) {
      setRightHand(c.x, c.y, *c.chain);
      EXPECT_EQ((HandPoint{g_blackboard.rightHandX, g_blackboard.rightHandY}), c.expected);
    } else {
      setLeftHand(c.x, c.y, *c.chain);
      EXPECT_EQ((HandPoint{g_blackboard.leftHandX, g_blackboard.leftHandY}), c.expected);
    }
  }
}

TEST_F(FigureMechanics, AnnotationTags) {
  struct Case {
    const char* annotation;
    std::optional<std::string> tag;
  };
  const Case cases[] = {
      {"_ss00400000m", "m"},         {"_ss00400003m", "3m"},       {"_ss00400000mq", "mq"},
      {"", ""},                      {"_ss0040", ""},              {"_ss00500000p", "p"},
      {"_ss00400000abcdefgh", "abcdefgh"}, {"_ss00400000abcdefghi", std::nullopt},  // 20 bytes: no tag
  };
  for (const Case& c : cases) EXPECT_EQ(extractAnnotationTag(c.annotation), c.tag) << c.annotation;
}

}  // namespace
}  // namespace kesu::scene_test
