// The hand points of the arm chains against the worked numbers of the figure scenes, at a
// figure on the screen and at the origin (truncation toward zero), and the pose table.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "scenes/hand_points.h"
#include "scenes/stick_poses.h"

namespace kesu {
namespace {

constexpr double kHoldHand = 1.57 + 0.11;  // the hand stroke of a holding hand, 1.6800000000000002

struct ChainCase {
  const char* name;
  ArmChain chain;
  double extraY;
  HandPoint at1000x700;
  HandPoint atOrigin;
};

TEST(HandPoints, ChainsOfTheFigureScenes) {
  const double nan = std::nan("");
  const ChainCase cases[] = {
      // The fetch chains: left L1-L3 forward, right R1-R3 mirrored with 6 more in y.
      {"L1", {1, 2.0, 1.57, kHoldHand, nan}, 0, {973, 724}, {-26, 24}},
      {"R1", {-1, 3.43, 2.0, 1.03, nan}, 6, {1036, 676}, {36, -23}},
      {"L2", {1, 1.5, 1.57, kHoldHand, nan}, 0, {992, 727}, {-7, 27}},
      {"R2", {-1, 2.43, 2.0, 2.0 - 1.57, nan}, 6, {1020, 704}, {20, 4}},
      {"L3", {1, 1.5, 1.4, kHoldHand, nan}, 0, {999, 727}, {0, 27}},
      {"R3 (own hand angle for y)", {-1, 2.43, 2.0, 1.03, 2.33}, 6, {1028, 711}, {28, 11}},
      // The subject scenes' chains with the literal 1.68.
      {"F(2.03, 1.57, 1.68)", {1, 2.03, 1.57, 1.68, nan}, 0, {972, 723}, {-27, 23}},
      {"F(1.53, 1.57, 1.68)", {1, 1.53, 1.57, 1.68, nan}, 0, {991, 727}, {-8, 27}},
      {"F(1.53, 1.4, 1.68) + 6", {1, 1.53, 1.4, 1.68, nan}, 6, {998, 733}, {-1, 33}},
      {"M(0.3, 1.0, 0.03)", {-1, 0.3, 1.0, 0.03, nan}, 0, {912, 674}, {-87, -25}},
      // The offer hands: the left point of the mirrored arm (hand 1.6), the right of the forward one.
      {"offer left", {-1, 0.3, 1.0, 1.6 - 1.57, nan}, 0, {912, 674}, {-87, -25}},
      {"offer right", {1, 1.53, 1.4, 1.57 + 0.11, nan}, 6, {998, 733}, {-1, 33}},
  };
  for (const ChainCase& c : cases) {
    EXPECT_EQ(handPoint(1000, 700, c.chain, c.extraY), c.at1000x700) << c.name;
    EXPECT_EQ(handPoint(0, 0, c.chain, c.extraY), c.atOrigin) << c.name;
  }
}

TEST(HandPoints, BaseInBetweenPixelsAndOwnOffset) {
  // A walking carrier's base is a float sum; the left hand of its swinging arm at leg 10.
  const ArmChain swing{1, 0.1 * 10, 1.57, kHoldHand};
  const double x = 1000.0f + 2 * 20.0f * 3.0f;
  EXPECT_EQ(handPoint(x, 700, swing), (HandPoint{1120 - 10 + 21, 700 - 12 + 33}));  // 40 cos 1, 40 sin 1
  // Without the glyph offset the point is the chain's own end.
  EXPECT_EQ(handPoint(1000, 700, ArmChain{1, 1.57, 1.57, 1.57}, 0, HandOffset{}), (HandPoint{1000, 700}));
  const HandOffset glyph = handGlyphOffset();
  EXPECT_NEAR(glyph.x, 8.008, 0.001);
  EXPECT_NEAR(glyph.y, 28.0, 0.001);
}

std::array<float, 21> anglesOf(const StickPose& p) {
  return {p.trunkAngle, p.headAngle, p.faceAngle, p.eyeScale, p.mouthScale, p.rightUpperArmAngle,
          p.leftUpperArmAngle, p.rightForearmAngle, p.leftForearmAngle, p.rightHandAngle1, p.rightHandAngle2,
          p.leftHandAngle1, p.leftHandAngle2, p.rightThighAngle, p.leftThighAngle, p.rightShinAngle,
          p.leftShinAngle, p.rightFootAngle1, p.rightFootAngle2, p.leftFootAngle1, p.leftFootAngle2};
}

struct PoseCase {
  const char* name;
  const StickPose& pose;
  std::array<float, 21> angles;
};

TEST(StickPoses, EveryAngleOfTheTable) {
  const PoseCase cases[] = {
      {"stand", kPoseStand, {1.57f, 1.13f, 0.75f, 1, 1, 1.53f, 2.43f, 1.4f, 2, 0.11f, 0.005f, 2.6f, 3.9f, 2.5f, 2.5f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f}},
      {"stoop", kPoseStoop, {2.45f, 1.13f, 0.75f, 1, 1, 2.03f, 3.43f, 1.4f, 2, 2, 1.21f, 2, 1.21f, 2.5f, 2.5f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f}},
      {"stoop reach", kPoseStoopReach, {2.45f, 1.13f, 0.75f, 1, 1, 2.03f, 3.43f, 1.4f, 2, 0.11f, 0.005f, 2, 1.21f, 2.5f, 2.5f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f}},
      {"stoop grasp", kPoseStoopGrasp, {2.45f, 1.13f, 0.75f, 1, 1, 2.03f, 2.03f, 1.4f, 2, 0.11f, 0.005f, 2.6f, 3.9f, 2.5f, 2.5f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f}},
      {"upright hold", kPoseUprightHold, {1.57f, 1.13f, 0.75f, 1, 1, 2.03f, 3.43f, 1.4f, 2, 0.11f, 0.005f, 2.6f, 3.9f, 2.5f, 2.5f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f}},
      {"offer out", kPoseOfferOut, {1.57f, 1.13f, 0.75f, 1, 0.41f, 1.53f, 0.3f, 1.4f, 1, 0.11f, 0.005f, 1.6f, 0.9f, 2.5f, 2.5f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f}},
      {"offer low", kPoseOfferLow, {1.57f, 1.13f, 0.75f, 1, 0.41f, 1.53f, 1.3f, 1.4f, 2, 0.11f, 0.005f, 2.6f, 3.9f, 2.5f, 2.5f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f}},
      {"strike stance", kPoseStrikeStance, {1.57f, 1.13f, 0.75f, 1, 1, 1.25f, 1.25f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f, 1.25f, 1.25f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f}},
      {"front stand", kPoseFrontStand, {1.57f, 0.78f, 1, 1, 1, 0.78f, 0.78f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f, 0.78f, 0.78f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f}},
      {"front receive", kPoseFrontReceive, {1.57f, 0.78f, 1, 1, 1, 0.78f, 0.78f, 1.57f, 1.57f, 2.37f, 2.27f, 2.37f, 2.27f, 0.78f, 0.78f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f}},
      {"front hand to mouth", kPoseFrontHandToMouth, {1.57f, 0.78f, 1, 1, 1, 0.41f, 0.78f, 3.1f, 1.57f, 4.07f, 4.53f, 2.37f, 2.27f, 0.78f, 0.78f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f}},
      {"front bite", kPoseFrontBite, {1.57f, 0.78f, 1, 1, 2.2f, 0.41f, 0.78f, 3.1f, 1.57f, 4.07f, 4.53f, 2.37f, 2.27f, 0.78f, 0.78f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f}},
      {"front hand lowered", kPoseFrontHandLowered, {1.57f, 0.78f, 1, 1, 1, 0.41f, 0.78f, 2.1f, 1.57f, 4.07f, 4.53f, 2.37f, 2.27f, 0.78f, 0.78f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f}},
  };
  for (const PoseCase& c : cases) {
    EXPECT_EQ(anglesOf(c.pose), c.angles) << c.name;
    EXPECT_EQ(c.pose.widthScale, 0.5f) << c.name;
    EXPECT_EQ(c.pose.hipX, 0) << c.name;
    EXPECT_EQ(c.pose.hipY, 0) << c.name;
    for (const PoseCase& other : cases) {  // one constant per distinct set
      if (&other == &c) continue;
      EXPECT_NE(anglesOf(other.pose), c.angles) << c.name << " = " << other.name;
    }
  }
  const StickPose placed = poseAt(kPoseStoop, 260, 700);
  EXPECT_EQ(placed.hipX, 260);
  EXPECT_EQ(placed.hipY, 700);
  EXPECT_EQ(anglesOf(placed), anglesOf(kPoseStoop));
}

}  // namespace
}  // namespace kesu
