// The articulated figure: the rest pose's points, boxes and strokes of the worked examples,
// the style flag, the console dump, the XOR erase, and level segments that have no slope.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/console.h"
#include "scene_test_support.h"
#include "scenes/articulated_figure.h"

namespace kesu::scene_test {
namespace {

using ArticulatedFigure = SceneTest;

// Each row pairs a label with a pointer to a member of ArticulatedPoints, so one table drives the
// checks of many named points. The tolerance is per row: 0.06 for values given to one decimal and
// 0.006 for values given to two.
struct PointCase {
  const char* name;
  ArticulatedPoint ArticulatedPoints::*member;
  float x, y, tolerance;
};

TEST_F(ArticulatedFigure, RestPosePointsMatchTheWorkedExamples) {
  ArticulatedPoints p;
  // Passing &p makes the planner fill in the computed points as well as returning a plan; the plan
  // itself is not used here.
  planArticulatedFigure(restArticulatedPose(), &p);
  // The label goes into each failure message through the << in the loop, so a failing row names
  // its point.
  const PointCase cases[] = {
      {"A1", &ArticulatedPoints::waistBottom, 800.0f, 392.8f, 0.06f},
      {"W", &ArticulatedPoints::waistTop, 800.0f, 364.0f, 0.06f},
      {"S", &ArticulatedPoints::neckBase, 800.1f, 310.0f, 0.06f},
      {"B", &ArticulatedPoints::headBase, 800.1f, 294.7f, 0.06f},
      {"C", &ArticulatedPoints::headCentre, 800.1f, 267.7f, 0.06f},
      {"h4", &ArticulatedPoints::h4, 800.1f, 270.7f, 0.06f},
      {"h16", &ArticulatedPoints::h16, 800.1f, 255.7f, 0.06f},
      {"h009", &ArticulatedPoints::h009, 800.1f, 240.7f, 0.06f},
      {"headTop", &ArticulatedPoints::headTop, 800.1f, 237.7f, 0.06f},
      {"h00", &ArticulatedPoints::h00, 800.04f, 454.00f, 0.006f},
      {"h5", &ArticulatedPoints::h5, 807.6f, 254.7f, 0.06f},
      {"left eye", &ArticulatedPoints::leftEyeCentre, 810.5f, 261.7f, 0.06f},
      {"waistBottomLeft", &ArticulatedPoints::waistBottomLeft, 818.0f, 392.8f, 0.06f},
      {"waistBottomRight", &ArticulatedPoints::waistBottomRight, 782.0f, 392.8f, 0.06f},
      {"waistTopLeft", &ArticulatedPoints::waistTopLeft, 818.2f, 364.0f, 0.06f},
      {"waistTopRight", &ArticulatedPoints::waistTopRight, 781.9f, 364.0f, 0.06f},
      {"neckTopLeft", &ArticulatedPoints::neckTopLeft, 810.6f, 288.7f, 0.06f},
      {"neckTopRight", &ArticulatedPoints::neckTopRight, 789.6f, 288.7f, 0.06f},
      {"zj1", &ArticulatedPoints::zj1, 836.1f, 310.0f, 0.06f},
      {"zj2", &ArticulatedPoints::zj2, 843.0f, 390.7f, 0.06f},
      {"zj3", &ArticulatedPoints::zj3, 843.1f, 459.7f, 0.06f},
      {"yj1", &ArticulatedPoints::yj1, 764.1f, 310.1f, 0.06f},
      {"yj2", &ArticulatedPoints::yj2, 757.3f, 390.8f, 0.06f},
      {"yj3", &ArticulatedPoints::yj3, 757.3f, 459.8f, 0.06f},
      {"zt0", &ArticulatedPoints::zt0, 823.17f, 442.04f, 0.006f},
      {"zt1", &ArticulatedPoints::zt1, 815.42f, 531.70f, 0.006f},
      {"zt2", &ArticulatedPoints::zt2, 815.50f, 621.70f, 0.006f},
      {"yt0", &ArticulatedPoints::yt0, 776.06f, 441.60f, 0.006f},
      {"yt1", &ArticulatedPoints::yt1, 784.85f, 531.17f, 0.006f},
      {"yt2", &ArticulatedPoints::yt2, 784.92f, 621.17f, 0.006f},
      {"zt0+", &ArticulatedPoints::zt0Plus, 832.14f, 441.26f, 0.006f},
      {"G left", &ArticulatedPoints::leftBandPoint, 802.85f, 488.29f, 0.006f},
      {"G right", &ArticulatedPoints::rightBandPoint, 797.32f, 488.04f, 0.006f},
  };
  for (const PointCase& c : cases) {
    // p.*c.member applies the row's member pointer to p, which picks out that row's
    // ArticulatedPoint.
    EXPECT_NEAR((p.*c.member).x, c.x, c.tolerance) << c.name;
    EXPECT_NEAR((p.*c.member).y, c.y, c.tolerance) << c.name;
  }
  // zs, ys, zu and yu are indexed by [2], so they cannot be rows of the member-pointer table; only
  // their third entries are checked.
  EXPECT_NEAR(p.zs[2].x, 843.1f, 0.06f);
  EXPECT_NEAR(p.zs[2].y, 498.7f, 0.06f);
  EXPECT_NEAR(p.ys[2].x, 757.3f, 0.06f);
  EXPECT_NEAR(p.ys[2].y, 498.8f, 0.06f);
  EXPECT_NEAR(p.zu[2].x, 807.47f, 0.006f);
  EXPECT_NEAR(p.zu[2].y, 665.98f, 0.006f);
  EXPECT_NEAR(p.yu[2].x, 776.90f, 0.006f);
  EXPECT_NEAR(p.yu[2].y, 665.45f, 0.006f);
}

TEST_F(ArticulatedFigure, RestPoseDrawsItsEllipsesStrokesAndPens) {
  const DrawingPlan plan = planArticulatedFigure(restArticulatedPose());
  // The rest pose gives 160 strokes; the style-flag test relies on this count changing only for
  // flag 1.
  EXPECT_EQ(plan.lineCount(), 160u);
  std::vector<std::array<int, 4>> ellipses;
  std::vector<Colour> pens;
  // ops() keeps drawing order, so the ellipses and pens collected here are compared in the order
  // they are emitted.
  for (const auto& op : plan.ops()) {
    if (op.kind == PlanOp::Kind::Ellipse) ellipses.push_back({op.x0, op.y0, op.x1, op.y1});
    if (op.kind == PlanOp::Kind::NewPen) pens.push_back(op.colour);
  }
  // Boxes are whole-pixel corners {x0, y0, x1, y1}. The first box (804..816, 259..263) has its
  // centre at (810, 261), the left eye centre (810.5, 261.7) with the fraction dropped. The first
  // four boxes are the ones the eye-closure test flattens.
  const std::vector<std::array<int, 4>> expected = {
      {804, 259, 816, 263}, {808, 259, 812, 263}, {783, 259, 795, 263}, {787, 259, 792, 263}, {790, 278, 809, 284}};
  EXPECT_EQ(ellipses, expected);
  // Three pens in emission order. The last one, 0xFFFF00, is the outline pen that the style-flag
  // test expects for flags 0 and 2.
  EXPECT_EQ(pens, (std::vector<Colour>{0x000000, 0x000032, 0xFFFF00}));
  // lines() holds only Line ops, so indices 4, 5 and 151 count strokes and skip the pens and
  // ellipses.
  const auto lines = plan.lines();
  // PlanOp fields are kind, width, colour, x0, y0, x1, y1, with width and colour 0 for a line. The
  // ends match h16 (800.1, 255.7) and h4 (800.1, 270.7) with fractions dropped.
  EXPECT_EQ(lines[4], (PlanOp{PlanOp::Kind::Line, 0, 0, 800, 255, 800, 270}));  // nose bridge
  EXPECT_EQ(lines[5], (PlanOp{PlanOp::Kind::Line, 0, 0, 804, 271, 795, 271}));  // nose base
  // waistBottomLeft (818.0, 392.8) and waistBottomRight (782.0, 392.8) become (818, 392) and (782,
  // 392).
  EXPECT_EQ(lines[151], (PlanOp{PlanOp::Kind::Line, 0, 0, 818, 392, 782, 392}));  // waist line
}

TEST_F(ArticulatedFigure, StyleFlagAddsCrownAndChestAndTurnsTheOutlineMagenta) {
  // Flags 0 and 2 must both behave like the rest pose; only 1 switches the extras on.
  for (int flag : {0, 1, 2}) {
    ArticulatedPose pose = restArticulatedPose();
    pose.set(kApStyleFlag, flag);
    const DrawingPlan plan = planArticulatedFigure(pose);
    std::vector<PlanOp> pens, ellipses;
    for (const auto& op : plan.ops()) {
      if (op.kind == PlanOp::Kind::NewPen) pens.push_back(op);
      if (op.kind == PlanOp::Kind::Ellipse) ellipses.push_back(op);
    }
    // For flags other than 1: 160 strokes, five ellipses, and the yellow outline pen last.
    if (flag != 1) {
      EXPECT_EQ(plan.lineCount(), 160u);
      EXPECT_EQ(ellipses.size(), 5u);
      EXPECT_EQ(pens.back().colour, 0xFFFF00u);
      continue;
    }
    // Flag 1 adds two strokes (162), two ellipses (7) and two pens (5 in all).
    EXPECT_EQ(plan.lineCount(), 162u);
    ASSERT_EQ(ellipses.size(), 7u);
    ASSERT_EQ(pens.size(), 5u);
    // The second pen, 3 wide in 0x640000, and the third, 12 wide, are inserted ahead of the
    // outline pen.
    EXPECT_EQ(pens[1].width, 3);
    EXPECT_EQ(pens[1].colour, 0x640000u);
    EXPECT_EQ(pens[2].width, 12);
    EXPECT_EQ(pens.back().colour, 0xFF00FFu);
    // The two crown strokes come first in the stroke list, at y 242 (775 to 825) and y 237 (816 to
    // 784).
    const auto lines = plan.lines();
    EXPECT_EQ(lines[0].x0, 775);
    EXPECT_EQ(lines[0].x1, 825);
    EXPECT_EQ(lines[0].y0, 242);
    EXPECT_EQ(lines[1].x0, 816);
    EXPECT_EQ(lines[1].x1, 784);
    EXPECT_EQ(lines[1].y0, 237);
    // Chest ellipses about 12.7 px either side of M (800.1, 337.0), half-axes 10.35 and 9.
    for (int i : {5, 6}) {
      // Full width 20.7 = 2 × 10.35 and height 18 = 2 × 9; the tolerance of 1 absorbs truncating
      // each corner to whole pixels.
      EXPECT_NEAR(ellipses[i].x1 - ellipses[i].x0, 20.7, 1.0);
      EXPECT_NEAR(ellipses[i].y1 - ellipses[i].y0, 18.0, 1.0);
      EXPECT_NEAR((ellipses[i].y0 + ellipses[i].y1) / 2.0, 337.0, 1.0);
    }
    // Ellipse 5 lies on the +x side of M and ellipse 6 on the -x side.
    EXPECT_NEAR((ellipses[5].x0 + ellipses[5].x1) / 2.0, 800.1 + 12.73, 1.0);
    EXPECT_NEAR((ellipses[6].x0 + ellipses[6].x1) / 2.0, 800.1 - 12.73, 1.0);
  }
}

TEST_F(ArticulatedFigure, ClosedEyesHaveZeroHeight) {
  ArticulatedPose pose = restArticulatedPose();
  pose.set(kApEyeClosure, 3.0f);
  const DrawingPlan plan = planArticulatedFigure(pose);
  int eyes = 0;
  for (const auto& op : plan.ops()) {
    // Only the first four ellipses are checked; once four have been counted, later ones such as
    // the fifth box are skipped.
    if (op.kind != PlanOp::Kind::Ellipse || eyes == 4) continue;
    ++eyes;
    // A closure of 3 flattens each eye box to zero height, but its width stays positive, so the
    // box is still emitted.
    EXPECT_EQ(op.y0, op.y1);
    EXPECT_LT(op.x0, op.x1);
  }
  EXPECT_EQ(eyes, 4);
}

TEST_F(ArticulatedFigure, DumpSectionsFollowTheSelector) {
  ArticulatedPoints p;
  planArticulatedFigure(restArticulatedPose(), &p);
  // Selector 20 yields all six sections joined into one string.
  const std::string all = articulatedDump(p, 20);
  const char* headings[] = {"----------头部坐标-------------", "----------身高---------------",
                            "--------左上肢----------- ",        "--------右上肢----------- ",
                            "--------左下肢----------- ",        "--------右下肢----------- "};
  std::size_t last = 0;
  // Selectors 11 to 16 each pick one section, in the order of headings[section - 11].
  for (int section = 11; section <= 16; ++section) {
    const std::string one = articulatedDump(p, section);
    // rfind(text, 0) returns 0 only when the string starts with text, so this is a prefix check.
    EXPECT_EQ(one.rfind(headings[section - 11], 0), 0u) << section;
    const std::size_t at = all.find(one);
    EXPECT_NE(at, std::string::npos) << section;  // 20 prints the six sections in order
    // Each section must be found no earlier than the one before it, which checks that the full
    // dump keeps them in order.
    EXPECT_GE(at, last);
    last = at;
  }
  // Entries and sections run together with no line breaks, as the legs prefix below shows.
  EXPECT_EQ(all.find('\n'), std::string::npos);
  // Any selector other than 11 to 16 and 20 yields an empty string; 0, 10, 17 and 21 probe both
  // sides of the range.
  for (int selector : {0, 10, 17, 21}) EXPECT_EQ(articulatedDump(p, selector), "") << selector;

  const std::string legs = articulatedDump(p, 15);
  // Values print with six significant digits and three spaces between x and y; for example zt0.x
  // 823.172 and zt0.y 442.036 follow the (zt0x,zt0y) label.
  EXPECT_EQ(legs.substr(0, std::string("--------左下肢----------- 左胯关节(zt0x,zt0y):823.172   442.036左漆关节(zt1x,zt1y):815.423   531.702").size()),
            "--------左下肢----------- 左胯关节(zt0x,zt0y):823.172   442.036左漆关节(zt1x,zt1y):815.423   531.702");
  // The right knee is never printed: the ankle stands under both labels.
  const std::string right = articulatedDump(p, 16);
  char ankle[64];
  // The expected ankle text is built with the same %g format, so it follows p.yt2 without
  // hard-coding its digits.
  std::snprintf(ankle, sizeof ankle, "%g   %g", static_cast<double>(p.yt2.x), static_cast<double>(p.yt2.y));
  EXPECT_NE(right.find(std::string("右漆关节(yt2x,yt2y):") + ankle + "右踝关节(yt2x,yt2y):" + ankle), std::string::npos);
}

TEST_F(ArticulatedFigure, DrawingWritesTheDumpAndTwiceLeavesTheScreenAsItWas) {
  const DcHandle dc = sceneWindowDc();
  // A non-black background makes the first draw change pixels that the second draw must restore.
  clearScreen(0x00203040);
  const auto before = snapshot();
  ArticulatedPose pose = restArticulatedPose();
  pose.set(kApDumpSelector, 12);
  pose.set(kApStyleFlag, 1);
  // ConsoleCapture collects what the drawing prints, so the dump written by drawing can be
  // checked.
  ConsoleCapture capture;
  // With selector 12 and flag 1, drawing prints that one section and draws the crown and chest
  // too.
  drawArticulatedFigure(WindowHandle::Null, dc, Pen{}, pose);
  EXPECT_GT(differingPixels(before, snapshot()), 2000u);
  // Drawing the same pose again erases the strokes over the same pixels, so the screen matches the
  // snapshot.
  drawArticulatedFigure(WindowHandle::Null, dc, Pen{}, pose);
  EXPECT_EQ(differingPixels(before, snapshot()), 0u);
  // The captured output must begin with the selector-12 heading followed by the first h009 entry.
  EXPECT_EQ(capture.bytes().rfind("----------身高---------------脑门点h009(h09x,h09y):", 0), 0u);
}

TEST_F(ArticulatedFigure, LevelSegmentsAndZeroUnitsGiveFinitePoints) {
  // A level head, a level chest, level forearms and shins, and a body unit of 0: every
  // stroke still has whole-pixel end points near the figure.
  ArticulatedPose pose = restArticulatedPose();
  // Zero angles make these segments level. The checks only bound every end point, which catches
  // results that turn into far-off integers.
  pose.set(kApHeadAngle, 0.0f);
  pose.set(kApChestAngle, 0.0f);
  pose.set(kApLeftForearmAngle, 0.0f);
  pose.set(kApRightShinAngle, 0.0f);
  pose.set(kApLeftThighAngle, -0.087f);  // with the offset: a level thigh
  // A unit of 0 collapses lengths; end points must still land inside the same box as at 30.
  for (int unit : {30, 0}) {
    pose.set(kApBodyUnit, unit);
    const DrawingPlan plan = planArticulatedFigure(pose);
    for (const auto& op : plan.lines()) {
      // The bounds 500..1100 and 100..800 enclose the rest-pose points (x about 757..843, y about
      // 237..666) with a wide margin.
      for (int v : {op.x0, op.x1}) EXPECT_TRUE(v > 500 && v < 1100) << v;
      for (int v : {op.y0, op.y1}) EXPECT_TRUE(v > 100 && v < 800) << v;
    }
  }
}

}  // namespace
}  // namespace kesu::scene_test
