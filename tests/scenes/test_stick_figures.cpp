// The person figures: the worked examples of the profile and the front figure stroke for
// stroke, checked on the screen by drawing the expected strokes over the figure (XOR: the
// screen comes back only when every stroke, pen and width agrees), the yellow figure, and
// the XOR erase.
#include <gtest/gtest.h>

#include <vector>

#include "scene_test_support.h"
#include "scenes/scene_step.h"
#include "scenes/stick_figures.h"
#include "scenes/walk.h"

namespace kesu::scene_test {
namespace {

constexpr Colour kRed = 0x0000FFu, kMagenta = 0xFF00FFu, kYellow = 0x00FFFFu;

// A pen followed by its strokes, as the figures' worked examples list them.
struct Group {
  int width;  // -1: the caller's pen
  Colour colour;
  std::vector<std::array<int, 4>> strokes;
};

DrawingPlan planOf(const std::vector<Group>& groups) {
  DrawingPlan plan;
  for (const Group& g : groups) {
    if (g.width < 0)
      plan.callerPen();
    else
      plan.newPen(g.width, g.colour);
    for (const auto& s : g.strokes) plan.line(s[0], s[1], s[2], s[3]);
  }
  return plan;
}

// The standing profile figure at H = (400, 700).
const std::vector<Group> kProfileAt400 = {
    {10, kMagenta, {{400, 700, 400, 600}}},
    {3, kRed, {{400, 600, 414, 570}, {414, 570, 400, 540}, {400, 600, 374, 576}, {374, 576, 399, 542}}},
    {6, kRed, {{380, 572, 385, 572}}},
    {6, kRed, {{385, 584, 390, 584}}},
    {20, kRed, {{392, 550, 407, 550}}},
    {5, kRed, {{400, 567, 400, 575}}},
    {3, kRed, {{373, 577, 378, 577}, {381, 565, 391, 565}}},
    {10, kRed, {{400, 600, 401, 639}, {400, 600, 430, 626}, {401, 639, 408, 679}, {430, 626, 447, 662}}},
    {3, kRed, {{408, 679, 406, 699}, {408, 679, 408, 699}}},
    {3, kRed, {{447, 662, 436, 679}, {447, 662, 460, 677}}},
    {10, kRed, {{400, 700, 367, 723}, {400, 700, 432, 723}, {367, 723, 367, 763}, {432, 723, 432, 763}}},
    {3, kRed, {{367, 763, 347, 763}, {367, 763, 353, 778}}},
    {3, kRed, {{432, 763, 412, 763}, {432, 763, 417, 749}}},
};

// The standing front figure at H = (400, 700); the trunk in the caller's pen.
const std::vector<Group> kFrontAt400 = {
    {-1, 0, {{400, 700, 400, 600}}},
    {3, kRed, {{400, 600, 428, 571}, {428, 571, 400, 543}, {400, 600, 371, 571}, {371, 571, 400, 543}}},
    {6, kRed, {{418, 571, 408, 571}}},
    {6, kRed, {{381, 571, 391, 571}}},
    {6, kRed, {{395, 584, 405, 584}}},
    {20, kRed, {{394, 552, 409, 552}}},
    {5, kRed, {{428, 566, 428, 574}, {371, 566, 371, 574}}},
    {3, kRed, {{398, 577, 402, 577}, {380, 565, 390, 565}, {408, 565, 418, 565}}},
    {10, kRed, {{400, 600, 428, 628}, {400, 600, 371, 628}, {428, 628, 428, 668}, {371, 628, 371, 668}}},
    {3, kYellow, {{428, 668, 428, 688}, {428, 668, 442, 682}}},
    {3, kRed, {{371, 668, 371, 688}, {371, 668, 357, 682}}},
    {10, kRed, {{400, 700, 428, 728}, {400, 700, 371, 728}, {428, 728, 428, 768}, {371, 728, 371, 768}}},
    {3, kRed, {{428, 768, 428, 788}, {428, 768, 442, 782}}},
    {3, kRed, {{371, 768, 371, 788}, {371, 768, 357, 782}}},
};

using StickFigures = SceneTest;

TEST_F(StickFigures, ProfileStandingPoseMatchesTheWorkedExample) {
  const StickPose pose = standingStickPose(400, 700);
  const DrawingPlan plan = planStickFigure(pose);
  EXPECT_EQ(plan.ops(), planOf(kProfileAt400).ops());
  EXPECT_EQ(plan.lineCount(), 27u);
  EXPECT_EQ(plan.penCount(), 13u);

  // On the screen: the figure, then the expected strokes with the expected pens, both XOR.
  const DcHandle dc = sceneWindowDc();
  const auto before = snapshot();
  drawStickFigure(g_blackboard.sceneWindow, dc, g_blackboard.scenePen, kRopXorPen, pose);
  EXPECT_GT(differingPixels(before, snapshot()), 1000u);
  drawPlan(dc, Pen{}, kRopXorPen, planOf(kProfileAt400));
  EXPECT_EQ(differingPixels(before, snapshot()), 0u);
}

TEST_F(StickFigures, FrontStandingPoseMatchesTheWorkedExampleAndUsesTheCallersPen) {
  const StickPose pose = standingFrontPose(400, 700);
  EXPECT_EQ(planStickFigureInPen(pose).ops(), planOf(kFrontAt400).ops());

  const DcHandle dc = sceneWindowDc();
  const Pen callerPen = createPen(PenStyle::Solid, 10, 0x0000FF);
  const auto before = snapshot();
  StickPose wide = pose;
  wide.widthScale = 2.0f;  // not read by the front figure
  drawStickFigureInPen(WindowHandle::Null, dc, callerPen, kRopXorPen, wide);
  drawPlan(dc, callerPen, kRopXorPen, planOf(kFrontAt400));
  EXPECT_EQ(differingPixels(before, snapshot()), 0u);

  // A different caller pen changes the trunk and nothing else.
  drawStickFigureInPen(WindowHandle::Null, dc, createPen(PenStyle::Solid, 3, 0x00FF00), kRopXorPen, pose);
  EXPECT_EQ(readScreenPixel(400, 650), 0x00FF00u);
}

TEST_F(StickFigures, EveryFigureDrawnTwiceLeavesTheScreenAsItWas) {
  const DcHandle dc = sceneWindowDc();
  clearScreen(0x00345678);
  // Something under the figures, so that the XOR erase is not just "back to one colour".
  drawPlan(dc, Pen{}, kRopCopyPen, planStickFigureInPen(standingFrontPose(420, 720)));
  const auto before = snapshot();
  StickPose bent = standingStickPose(600, 700);
  bent.trunkAngle = 2.45f;
  bent.rightUpperArmAngle = bent.leftUpperArmAngle = 2.03f;
  const StickPose poses[] = {standingStickPose(400, 700), bent, walkingPose(800, 700, 9, 1), walkingPose(800, 700, 18, 2)};
  for (const StickPose& p : poses) {
    drawStickFigure(WindowHandle::Null, dc, Pen{}, kRopXorPen, p);
    drawStickFigure(WindowHandle::Null, dc, Pen{}, kRopXorPen, p);
    drawStickFigureInPen(WindowHandle::Null, dc, g_blackboard.scenePen, kRopXorPen, p);
    drawStickFigureInPen(WindowHandle::Null, dc, g_blackboard.scenePen, kRopXorPen, p);
    drawYellowStickFigure(WindowHandle::Null, dc, Pen{}, kRopXorPen, p);
    drawYellowStickFigure(WindowHandle::Null, dc, Pen{}, kRopXorPen, p);
  }
  EXPECT_EQ(differingPixels(before, snapshot()), 0u);
}

TEST_F(StickFigures, BentTrunkMovesTheHeadAndArmsButNotTheLegs) {
  StickPose bent = standingStickPose(400, 700);
  bent.trunkAngle = 2.45f;
  const auto lines = planStickFigure(bent).lines();
  EXPECT_EQ(lines[0].x1, 322);  // T = H + 100 dir(-2.45), about H + (-77, -64), truncated
  EXPECT_EQ(lines[0].y1, 636);
  const auto upright = planStickFigure(standingStickPose(400, 700)).lines();
  for (std::size_t i = 19; i < 23; ++i) EXPECT_EQ(lines[i], upright[i]) << "leg stroke " << i;
}

TEST_F(StickFigures, FacePenFactorsTruncateToWholePixels) {
  struct Case {
    float factor;
    int width;
  };
  for (const Case c : {Case{2.0f, 12}, Case{0.41f, 2}, Case{2.41f, 14}, Case{0.1f, 0}}) {
    StickPose p = standingStickPose(400, 700);
    p.eyeScale = c.factor;
    p.mouthScale = c.factor;
    const DrawingPlan plan = planStickFigure(p);
    std::vector<int> widths;
    for (const auto& op : plan.ops())
      if (op.kind == PlanOp::Kind::NewPen) widths.push_back(op.width);
    EXPECT_EQ(widths[2], c.width) << c.factor;
    EXPECT_EQ(widths[3], c.width) << c.factor;
  }
}

TEST_F(StickFigures, YellowFigureHasAnAntennaAndYellowPensOnly) {
  const DrawingPlan plan = planYellowStickFigure(standingStickPose(500, 700));
  EXPECT_EQ(plan.lineCount(), 31u);
  EXPECT_EQ(plan.penCount(), 13u);
  for (const auto& op : plan.ops()) {
    if (op.kind == PlanOp::Kind::NewPen) {
      EXPECT_EQ(op.colour, kYellow);
    }
  }
  bool tipFound = false;
  for (const auto& l : plan.lines()) tipFound |= (l.x1 == 506 && l.y1 == 495);
  EXPECT_TRUE(tipFound);                   // the antenna's tip at (x + 6, 495)
  EXPECT_EQ(plan.lines()[0].y1, 600);      // trunk from the hip (x, y) up 100
  EXPECT_EQ(plan.lines()[23].x0, 500);     // the legs start at the hip
  EXPECT_EQ(plan.lines()[23].y0, 700);
}

}  // namespace
}  // namespace kesu::scene_test
