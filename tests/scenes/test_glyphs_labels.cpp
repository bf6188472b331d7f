// Glyphs, marks and labels: the worked examples, pen widths, truncation toward zero, the XOR
// erase of every glyph, and the label texts as drawn.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/timing.h"
#include "scene_test_support.h"
#include "scenes/glyphs.h"
#include "scenes/labels.h"
#include "scenes/scene_step.h"

namespace kesu::scene_test {
namespace {

using GlyphsAndMarks = SceneTest;
using TextLabels = SceneTest;

// Builds a Line op with width and colour 0, the same layout the articulated-figure test spells
// out.
PlanOp line(int x0, int y0, int x1, int y1) { return PlanOp{PlanOp::Kind::Line, 0, 0, x0, y0, x1, y1}; }
// Builds a NewPen op whose coordinate fields are all 0.
PlanOp pen(int width, Colour colour) { return PlanOp{PlanOp::Kind::NewPen, width, colour, 0, 0, 0, 0}; }

TEST_F(GlyphsAndMarks, BentStickWorkedExample) {
  // Arguments are shape, scale, x, y and two angles. At scale 0.5 the pen is 5 wide, the stem is
  // 20 long (724 to 704), and the last stroke is a 5-long dot starting 20 below the start point.
  const DrawingPlan plan = planGlyph(GlyphShape::BentStick, 0.5f, 1073, 724, 1.57f, 0.78f);
  const std::vector<PlanOp> expected = {pen(5, 0x00FFFF),          line(1073, 724, 1073, 704), line(1073, 704, 1089, 687),
                                        line(1089, 687, 1075, 673), line(1075, 673, 1065, 683), line(1073, 744, 1073, 739)};
  EXPECT_EQ(plan.ops(), expected);
  // Both angles 0: stem to the right, hook further right, back left, down-left, dot to the right.
  const auto flat = planGlyph(GlyphShape::BentStick, 0.5f, 500, 700, 0, 0).lines();
  EXPECT_EQ(flat[0], line(500, 700, 520, 700));
  EXPECT_EQ(flat[1], line(520, 700, 543, 700));
  EXPECT_EQ(flat[2], line(543, 700, 523, 700));
  EXPECT_EQ(flat[3], line(523, 700, 513, 710));
  EXPECT_EQ(flat[4], line(500, 720, 505, 720));
}

TEST_F(GlyphsAndMarks, FruitBodyAndStalk) {
  // The body pen is 30 wide at scale 6 (5 × 6). The stalk pen stays 2 wide, and the stalk rises
  // from y 682 to y 672.
  const std::vector<PlanOp> apple = {pen(30, 0xFFFF00), line(300, 700, 310, 700), pen(2, 0x00FFFF), line(308, 682, 308, 672)};
  EXPECT_EQ(planGlyph(GlyphShape::Apple, 6.0f, 300, 700, 0, 1.57f).ops(), apple);
  EXPECT_EQ(planGlyph(GlyphShape::Orange, 6.0f, 300, 700, 0, 1.57f).ops()[0], pen(30, 0xFF0000));
  EXPECT_EQ(planGlyph(GlyphShape::Pear, 6.0f, 300, 700, 0, 1.57f).ops()[0], pen(30, 0x00FF00));
  EXPECT_EQ(planGlyph(GlyphShape::Apple, 0.1f, 300, 700, 0, 1.57f).ops()[2], pen(2, 0x00FFFF));  // the stalk stays 2
}

TEST_F(GlyphsAndMarks, PenWidthsAndTruncationTowardZero) {
  struct Case {
    GlyphShape shape;
    float scale;
    int width;
  };
  // Widths are the scale times a per-shape factor, truncated toward zero. At ×10: 2.1 gives 21,
  // 1.57 gives 15 and 0.05 gives 0. At ×5: 2.1 gives 10.5, so 10, and 10.5 gives 52.5, so 52.
  const Case cases[] = {{GlyphShape::SmallTree, 2.1f, 21}, {GlyphShape::TickMark, 0.5f, 5}, {GlyphShape::BentStick, 1.57f, 15},
                        {GlyphShape::Tree, 2.1f, 10},     {GlyphShape::Apple, 2.0f, 10},   {GlyphShape::Apple, 0.5f, 2},
                        {GlyphShape::DottedBar, 0.05f, 0}, {GlyphShape::Stone, 10.5f, 52}, {GlyphShape::VioletBar, -1.0f, 0}};
  for (const Case& c : cases) EXPECT_EQ(planGlyph(c.shape, c.scale, 0, 0).ops()[0].width, c.width) << c.scale;
  // The sixth op of the tree is a second pen, 21 wide (10 × 2.1) in 0xFF0000.
  EXPECT_EQ(planGlyph(GlyphShape::Tree, 2.1f, 0, 600, 0, 1.57f).ops()[5], pen(21, 0xFF0000));  // the blue knob
  // -4.99 is -4: the stone's body toward -x from x = 5.
  EXPECT_EQ(planGlyph(GlyphShape::Stone, 1.0f, 5, 0, 3.14f).lines()[0].x1, -4);
}

TEST_F(GlyphsAndMarks, FixedStrokeShapes) {
  struct Case {
    GlyphShape shape;
    std::vector<PlanOp> lines;
  };
  const Case cases[] = {
      {GlyphShape::TriangleUp, {line(400, 700, 360, 740), line(360, 740, 440, 740), line(440, 740, 400, 700)}},
      {GlyphShape::TriangleDown, {line(400, 700, 480, 700), line(480, 700, 440, 740), line(440, 740, 400, 700)}},
      {GlyphShape::TickMark, {line(400, 700, 420, 670), line(400, 700, 380, 680)}},
      {GlyphShape::ShortDottedBar, {line(400, 700, 400, 680), line(400, 665, 400, 660)}},
      {GlyphShape::SixGlyph,
       {line(400, 700, 380, 700), line(380, 700, 380, 760), line(380, 760, 405, 760), line(405, 760, 405, 720),
        line(405, 720, 380, 720)}},
      {GlyphShape::LeftArrow, {line(400, 700, 300, 700), line(300, 700, 310, 690), line(300, 700, 310, 710)}},
  };
  // These shapes ignore the angles; at scale 1 their points are fixed offsets from (400, 700).
  for (const Case& c : cases) EXPECT_EQ(planGlyph(c.shape, 1.0f, 400, 700).lines(), c.lines) << static_cast<int>(c.shape);
}

TEST_F(GlyphsAndMarks, EveryGlyphDrawnTwiceLeavesTheScreenAsItWas) {
  const DcHandle dc = sceneWindowDc();
  clearScreen(0x00102030);
  const auto before = snapshot();
  // Only this window is compared per glyph, which keeps each check small.
  const auto around = [] { return snapshot(400, 450, 800, 950); };  // every glyph at (600, 700) lies inside
  const auto beforeAround = around();
  // Covers every shape from enumerator 0 up to BarredCross.
  for (int s = 0; s <= static_cast<int>(GlyphShape::BarredCross); ++s) {
    const DrawingPlan plan = planGlyph(static_cast<GlyphShape>(s), 2.0f, 600, 700, 0.5f, 1.2f);
    drawPlan(dc, Pen{}, kSceneRop, plan);
    // More than 20 changed pixels ensures the zero after the second draw tests a real erase.
    EXPECT_GT(differingPixels(beforeAround, around()), 20u) << s;
    drawPlan(dc, Pen{}, kSceneRop, plan);
    EXPECT_EQ(differingPixels(beforeAround, around()), 0u) << s;
  }
  // The whole screen, not just the window, must be back as it was.
  EXPECT_EQ(differingPixels(before, snapshot()), 0u);
  // The named routines draw their shapes, here the cyan triangle on black.
  clearScreen(0);
  drawTriangleUp(WindowHandle::Null, dc, Pen{}, kSceneRop, 2.0f, 400, 700);
  EXPECT_EQ(readScreenPixel(400, 740), 0x00FFFF00u);
}

TEST_F(TextLabels, TextsOfTheLabels) {
  const DcHandle dc = sceneWindowDc();
  const Pen p{};
  // The count is printed with its sign and followed by one space.
  drawActionCountLabel(WindowHandle::Null, dc, p, 12, 50, 500);
  EXPECT_EQ(g_blackboard.countLabelText, "动作次数=12 ");
  drawActionCountLabel(WindowHandle::Null, dc, p, -5, 50, 500);
  EXPECT_EQ(g_blackboard.countLabelText, "动作次数=-5 ");
  // An empty word still gives the fixed frame "=" and "->?--".
  drawWordQueryLabel(WindowHandle::Null, dc, p, "", 80, 500);
  EXPECT_EQ(g_blackboard.countLabelText, "=->?--");
  drawWordQueryLabel(WindowHandle::Null, dc, p, "机器人不得伤害人类！", 400, 700);
  EXPECT_EQ(g_blackboard.countLabelText, "=机器人不得伤害人类！->?--");  // never cut
  // INT_MIN prints in full, all ten digits with the sign.
  drawNumberQueryLabel(WindowHandle::Null, dc, p, INT_MIN, 600, 700);
  EXPECT_EQ(g_blackboard.countLabelText, "=-2147483648->?--");
  drawNumberQueryLabel(WindowHandle::Null, dc, p, 6, 600, 700);
  EXPECT_EQ(g_blackboard.countLabelText, "=6->?--");
  // The two numbers go before and after the fixed middle text, followed by the symbol and a space.
  drawLevelLabel(WindowHandle::Null, dc, p, "▲", 1, 3, 80, 600);
  EXPECT_EQ(g_blackboard.levelLabelText, "1层级3▲ ");
  drawBigWordLabel(WindowHandle::Null, dc, p, std::string("想\0x", 4), 300, 700);
  EXPECT_EQ(g_blackboard.wordLabelText, "想");  // a text ends at its zero byte
  eraseWordLabel(WindowHandle::Null, dc, p, "anything", 300, 100);
  // The eraser always writes 25 spaces, whatever text it is given.
  EXPECT_EQ(g_blackboard.wordLabelText, std::string(25, ' '));
  const int clockAtStart = static_cast<int>(clockMs());
  drawElapsedTimeLabel(WindowHandle::Null, dc, p, 0, -123456, 50, 550);  // the last clock is read here
  // stoi reads the digits after the prefix and stops at the trailing space.
  const int shown = std::stoi(g_blackboard.elapsedLabelText.substr(std::string("过程时间=").size()));
  EXPECT_GE(shown, clockAtStart);
  EXPECT_EQ(g_blackboard.elapsedLabelText.back(), ' ');
}

TEST_F(TextLabels, CaptionBoxesAreOpaqueInTheirColoursAndPaceBriefly) {
  const DcHandle dc = sceneWindowDc();
  // Tracks pacing calls, so the caption's single brief pause can be counted.
  const auto paced = paceRecord().calls;
  drawBigWordLabel(WindowHandle::Null, dc, Pen{}, "想", 300, 700);
  EXPECT_EQ(paceRecord().calls, paced + 1);
  // The caption paces with a count of 101.
  EXPECT_EQ(paceRecord().lastCount, 101u);
  int background = 0, text = 0;
  for (int y = 700; y < 760; ++y)
    for (int x = 300; x < 360; ++x) {
      // Counts pixels of exactly the box colour and the text colour within a 60 × 60 area at the
      // caption.
      background += readScreenPixel(x, y) == 0x00B464C8u;
      text += readScreenPixel(x, y) == 0x0096C864u;
    }
  EXPECT_GT(background, 100);
  EXPECT_GT(text, 20);
  // The device context keeps both colours after the call.
  EXPECT_EQ(textColour(dc), 0x0096C864u);  // the colours stay set
  EXPECT_EQ(backgroundColour(dc), 0x00B464C8u);

  // The read-out line and its eraser: magenta on white, 25 blank cells.
  drawWordLabel(WindowHandle::Null, dc, Pen{}, "我吃苹果我吃苹果我吃苹果我吃苹果我吃苹果", 300, 100);
  // Erasing with an empty text still blanks the line that the 20-character text wrote.
  eraseWordLabel(WindowHandle::Null, dc, Pen{}, "", 300, 100);
  int magentaLeft = 0;
  for (int y = 100; y < 120; ++y)
    for (int x = 300; x < 400; ++x) magentaLeft += readScreenPixel(x, y) == 0x00FF00FFu;
  // No magenta pixel may remain in the first 100 × 20 pixels of the line.
  EXPECT_EQ(magentaLeft, 0);
}

}  // namespace
}  // namespace kesu::scene_test
