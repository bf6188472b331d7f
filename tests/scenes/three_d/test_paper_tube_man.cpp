// The paper-tube man: the named points of a pose (pure), and the picture that one drawing
// leaves on the screen.
#include <gtest/gtest.h>

#include <cmath>

#include "scenes/three_d/paper_tube_man.h"
#include "three_d_test_support.h"

namespace kesu::scene_test {
namespace {

PaperTubeManPose zeroPose() {
  PaperTubeManPose p;
  p.size = 1;
  p.baseX = 1, p.baseY = 2, p.baseZ = 3;
  return p;
}

Point3 at(const PaperTubeManPose& p, FigurePoint f) { return paperTubeManPoint(p, f); }

Point3 minus(Point3 a, Point3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

TEST(PaperTubeManPoints, StandingFigureOfSizeOne) {
  const PaperTubeManPose p = zeroPose();
  const Point3 waist = at(p, FigurePoint::Waist);
  EXPECT_EQ(waist, (Point3{1, 2, 3}));
  EXPECT_NEAR(at(p, FigurePoint::HeadTop).y - waist.y, 0.56, 1e-9);
  EXPECT_NEAR(at(p, FigurePoint::Hip).y - waist.y, -0.3, 1e-9);
  EXPECT_NEAR(at(p, FigurePoint::NeckTop).y - waist.y, 0.36, 1e-9);
  EXPECT_NEAR(at(p, FigurePoint::HeadMiddle).y - waist.y, 0.46, 1e-9);
  EXPECT_NEAR(at(p, FigurePoint::MouthPoint).y - waist.y, 0.40, 1e-9);
  // cos(1.5708) is not quite 0: the trunk keeps a horizontal part of that size.
  EXPECT_NEAR(at(p, FigurePoint::Shoulder).x - waist.x, 0.3 * std::cos(1.5708), 1e-12);
  EXPECT_NE(at(p, FigurePoint::Shoulder).x, waist.x);
  // The right wrist: down the right upper arm (0.4503 rad out toward -x), then straight down.
  const Point3 wrist = minus(at(p, FigurePoint::RightWrist), at(p, FigurePoint::Shoulder));
  EXPECT_NEAR(wrist.x, -0.3 * std::sin(0.4503), 1e-4);
  EXPECT_NEAR(wrist.y, -0.3 * std::cos(0.4503) - 0.3, 1e-4);
}

TEST(PaperTubeManPoints, SizeZeroCollapsesEverySegmentToTheWaist) {
  PaperTubeManPose p = zeroPose();
  p.size = 0;
  p[TubeSegment::LeftUpperArm] = {0.7f, 0.3f};
  for (const Point3& point : paperTubeManPoints(p)) EXPECT_EQ(point, (Point3{1, 2, 3}));
}

TEST(PaperTubeManPoints, UpperArmNegatesTheTurnAndTheForearmDoesNot) {
  PaperTubeManPose p = zeroPose();
  p[TubeSegment::LeftUpperArm] = {0.5f, 0.5f};
  p[TubeSegment::LeftForearm] = {0.5f, 0.5f};
  EXPECT_LT(segmentVector(p, TubeSegment::LeftUpperArm).z, -0.01);
  EXPECT_GT(segmentVector(p, TubeSegment::LeftForearm).z, 0.01);

  // Directions are absolute: the upper arm's tilt moves the elbow, hence where the forearm
  // starts, but not which way the forearm points.
  const Point3 forearm = segmentVector(p, TubeSegment::LeftForearm);
  const Point3 elbow = at(p, FigurePoint::LeftElbow);
  p[TubeSegment::LeftUpperArm].tilt = 1.2f;
  EXPECT_EQ(segmentVector(p, TubeSegment::LeftForearm), forearm);
  EXPECT_NE(at(p, FigurePoint::LeftElbow), elbow);
  const Point3 moved = minus(at(p, FigurePoint::LeftWrist), at(p, FigurePoint::LeftElbow));
  EXPECT_NEAR(moved.x, forearm.x, 1e-12);
  EXPECT_NEAR(moved.y, forearm.y, 1e-12);
}

// The two sides are not mirror images: at rest, and how each segment takes its turn.
TEST(PaperTubeManPoints, LeftAndRightSidesDiffer) {
  struct Case {
    TubeSegment segment;
    double restAngle;  // at rest: angle out from straight down (limbs) or from +z (foot plates), toward +x positive
    int turnSign;      // z of the segment at turn +0.4 for a hanging limb: +1 toward +z, -1 toward -z
  };
  const Case cases[] = {
      {TubeSegment::LeftThigh, 0.3, -1},      {TubeSegment::RightThigh, -0.4503, +1},
      {TubeSegment::LeftShin, 0.0, 0},        {TubeSegment::RightShin, 0.0, 0},
      {TubeSegment::LeftUpperArm, 0.3, -1},   {TubeSegment::RightUpperArm, -0.4503, +1},
      {TubeSegment::LeftThumb, 0.6234, +1},   {TubeSegment::RightThumb, -0.5264, +1},
      {TubeSegment::LeftFoot2, 0.1, 0},       {TubeSegment::RightFoot2, -0.13021, 0},
      {TubeSegment::LeftFoot1, 0.0, 0},       {TubeSegment::RightFoot1, 0.0, 0},
  };
  for (const Case& c : cases) {
    PaperTubeManPose p = zeroPose();
    const Point3 v = segmentVector(p, c.segment);
    const bool foot = c.segment == TubeSegment::LeftFoot1 || c.segment == TubeSegment::LeftFoot2 ||
                      c.segment == TubeSegment::RightFoot1 || c.segment == TubeSegment::RightFoot2;
    const double length = std::hypot(v.x, v.y, v.z);
    if (foot) {
      EXPECT_NEAR(std::atan2(v.x, v.z), c.restAngle, 1e-4) << static_cast<int>(c.segment);
      EXPECT_NEAR(v.y, 0, 1e-9);
    } else {
      EXPECT_NEAR(std::atan2(v.x, -v.y), c.restAngle, 1e-4) << static_cast<int>(c.segment);
    }
    EXPECT_NEAR(length, c.segment == TubeSegment::LeftThumb || c.segment == TubeSegment::RightThumb ? 0.1 : 0.3, 1e-9);
    if (c.turnSign != 0) {
      p[c.segment].turn = 0.4f;
      const double z = segmentVector(p, c.segment).z;
      EXPECT_EQ(z > 0 ? 1 : -1, c.turnSign) << static_cast<int>(c.segment);
    }
  }
  // Which segments negate their turn: at tilt 0.5, turn 0.5 a segment pointing down leans
  // toward -z when it keeps the turn (cos E < 0) and toward +z when it negates it.
  struct Turn {
    TubeSegment segment;
    bool negated;
  };
  const Turn turns[] = {{TubeSegment::LowerTrunk, true},    {TubeSegment::LeftThigh, true},
                        {TubeSegment::LeftShin, false},     {TubeSegment::RightThigh, true},
                        {TubeSegment::RightShin, true},     {TubeSegment::LeftUpperArm, true},
                        {TubeSegment::LeftForearm, false},  {TubeSegment::RightUpperArm, true},
                        {TubeSegment::RightForearm, true},  {TubeSegment::LeftFinger, false},
                        {TubeSegment::LeftThumb, false},    {TubeSegment::RightFinger, true},
                        {TubeSegment::RightThumb, true},    {TubeSegment::Trunk, false},
                        {TubeSegment::Neck, false},         {TubeSegment::Head, false}};
  for (const Turn& t : turns) {
    PaperTubeManPose p = zeroPose();
    p[t.segment] = {0.0f, 0.5f};
    const Point3 v = segmentVector(p, t.segment);
    // z = L cos E sin(+-0.5): its sign against that of x = L cos E cos(0.5) tells the sign of the turn.
    EXPECT_EQ((v.z > 0) == (v.x > 0), !t.negated) << static_cast<int>(t.segment);
  }
}

TEST(PaperTubeManPoints, RestPoseAndUsualPlacement) {
  const PaperTubeManPose p = paperTubeManRestPose();
  EXPECT_EQ(p.rotateFlag, 1);
  EXPECT_EQ(p.size, 1);
  EXPECT_EQ(p.partRadius, 0);
  EXPECT_EQ(p.angleStep, 1.0f);
  EXPECT_EQ(p.axisY, 1.0f);
  EXPECT_EQ(p.translateX, -2.5f);
  EXPECT_EQ(p.translateZ, -6.0f);
  EXPECT_EQ(p.scaleY, 2.0f);
  int nonZero = 0;
  for (int position = 21; position <= 60; ++position) nonZero += p.joint(position) != 0;
  EXPECT_EQ(nonZero, 9);
  EXPECT_EQ(p.joint(49), 1.0f);
  EXPECT_EQ(p[TubeSegment::RightFinger].tilt, 1.0f);
  EXPECT_EQ(p.joint(47), 4.7e-07f);
  EXPECT_EQ(p[TubeSegment::RightForearm].tilt, 4.7e-07f);
}

// --- the picture ---

class PaperTubeManDrawing : public GlDrawingTest {
 protected:
  PaperTubeManPose pose() const {
    PaperTubeManPose p = paperTubeManRestPose();
    p.window = window;
    p.dc = g_shared.sceneDc;
    p.glContext = context;
    return p;
  }
  // The 1200 x 700 viewport at the lower left of the window.
  std::vector<std::uint32_t> viewport() { return snapshot(0, kScreenHeight - 700, 1200, kScreenHeight); }
};

TEST_F(PaperTubeManDrawing, RestPoseInTheUsualPlacement) {
  drawPaperTubeMan(pose());
  EXPECT_EQ(colourBlue(glPixel(287, 510)), 255u);  // the trunk, above the waist at (287, 475)
  EXPECT_EQ(colourBlue(glPixel(287, 600)), 255u);  // the head
  EXPECT_EQ(glPixel(287, 640), kGlClearColour);    // above the crown (head top near 615)
  EXPECT_EQ(glPixel(600, 600), kGlClearColour);
  EXPECT_EQ(glPixel(3000, 1800), kGlClearColour);  // the clear reaches beyond the viewport
  EXPECT_EQ(glPixel(287, 200), kGlClearColour);    // between the legs
}

TEST_F(PaperTubeManDrawing, MouthOpeningChangesOnlyTheMouth) {
  PaperTubeManPose p = pose();
  drawPaperTubeMan(p);
  const auto closed = viewport();
  p.partRadius = 1;
  drawPaperTubeMan(p);
  const auto open = viewport();
  p.partRadius = 2;
  drawPaperTubeMan(p);
  const auto wide = viewport();
  EXPECT_GT(differingPixels(closed, open), 0u);
  EXPECT_GT(differingPixels(open, wide), differingPixels(closed, open) / 2);
  // Every pixel that changes lies near the mouth point: 0.4 above the waist, scaled by 2.
  for (const auto* other : {&open, &wide}) {
    for (std::size_t i = 0; i < closed.size(); ++i) {
      if (closed[i] == (*other)[i]) continue;
      const int x = static_cast<int>(i % 1200), y = 699 - static_cast<int>(i / 1200);
      EXPECT_NEAR(x, 287, 20) << y;
      EXPECT_NEAR(y, 575, 20) << x;
    }
  }
}

TEST_F(PaperTubeManDrawing, TurnOnlyWithFlagOneAndAngleStepHasNoEffect) {
  PaperTubeManPose p = pose();
  drawPaperTubeMan(p);
  const auto unturned = viewport();
  p.rotateFlag = 2;
  p.angle = 90;
  p.angleStep = 37;
  drawPaperTubeMan(p);
  EXPECT_EQ(viewport(), unturned);
  p.rotateFlag = 1;
  drawPaperTubeMan(p);
  EXPECT_GT(differingPixels(viewport(), unturned), 100u);
  p.axisY = 0;  // a zero axis turns nothing
  drawPaperTubeMan(p);
  EXPECT_EQ(viewport(), unturned);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace kesu::scene_test
