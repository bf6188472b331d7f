// The fruit object scenes: the member table of the main-clause fruit, the steps that follow a
// stub actor's hands, the carry line and the pear's carried walk, the eat handshake, the eat
// points of the embedded oranges and pears, and the row of the embedded 拿 apple.
#include <string>

#include "common/console.h"
#include "object_nature_test_support.h"
#include "platform/timing.h"
#include "scenes/object_nature/object_nature_entries.h"
#include "state/lexicon_state.h"

namespace kesu::scene_test {
namespace {

std::int32_t& budgetOf(SceneId id) { return g_blackboard.budgets[static_cast<std::size_t>(id)]; }

void setObjectScript(std::initializer_list<std::int32_t> codes, ActionScript ScriptBoard::*script = &ScriptBoard::objectScript) {
  int i = 0;
  for (std::int32_t c : codes) (g_scripts.*script).store(i++, c);
}

using FruitScenes = ObjectNatureTest;

TEST_F(FruitScenes, MainClauseMembersTakeTheirPairRowAndAnswerMode) {
  struct Case {
    void (*scene)();
    SceneId id;
    FruitGlyph glyph;
    WalkPoint pair;  // where the default lands (object or third object point)
    bool third;
    bool reportsFailedOpen;
    bool answers;
  };
  const Case cases[] = {
      {sceneApple00300000, SceneId::sceneApple00300000, drawApple, {268, 700}, false, false, true},
      {sceneApple00300002, SceneId::sceneApple00300002, drawApple, {268, 700}, true, true, true},
      {sceneOrange00300002, SceneId::sceneOrange00300002, drawOrange, {500, 700}, true, true, true},
      {scenePear00300000, SceneId::scenePear00300000, drawPear, {300, 400}, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.id));
    g_blackboard.reset();
    g_scripts.reset();
    g_blackboard.objectX = 11, g_blackboard.objectY = 22;
    g_scripts.objectScript.store(0, 19);  // unhandled: the step returns at once
    c.scene();
    const WalkPoint pair = c.third ? WalkPoint{g_blackboard.object3X, g_blackboard.object3Y}
                                   : WalkPoint{g_blackboard.objectX, g_blackboard.objectY};
    EXPECT_EQ(pair, c.pair);
    // The row stands at the object point as this call left it.
    EXPECT_EQ(g_blackboard.fruitRowX, c.third ? 11 : c.pair.x);
    EXPECT_EQ(g_blackboard.fruitRowY, c.third ? 22 : c.pair.y);
    EXPECT_EQ(g_scripts.objectCursor, 0);

    // A missing object file is reported by all but the first member.
    fs::remove(path(kObjectFile));
    {
      ConsoleCapture console;
      c.scene();
      EXPECT_EQ(console.bytes().empty(), !c.reportsFailedOpen);
    }
    write(kObjectFile, "0,0,");

    // Answer mode: a still fruit at (300, 700) and no step.
    clearScreen(0);
    g_blackboard.objectAnswerMode = 1;
    g_scripts.objectScript.store(0, 2);
    c.scene();
    EXPECT_EQ(g_scripts.objectCursor, c.answers ? 0 : 1);
    EXPECT_EQ(budgetOf(c.id), c.answers ? 20 : 19);
    if (c.answers) { EXPECT_TRUE(screenEqualsAlone(fruits(c.glyph, {{300, 700}}))); }
    g_blackboard.objectAnswerMode = 0;
  }
}

// A stub actor: clears the turn flag and moves the hands before each fruit step.
void actorMoves(int step) {
  g_blackboard.stepSync = 0;
  g_blackboard.leftHandX = 400 + 10 * step, g_blackboard.leftHandY = 600;
  g_blackboard.rightHandX = 460 + 10 * step, g_blackboard.rightHandY = 604;
}

TEST_F(FruitScenes, TheFruitFollowsTheActorsHandsThroughTakeLiftAndHold) {
  g_lexicon.numeralValue = 2;
  setObjectScript({0, 1, 2, 3, 4, 5, 6, 7, 7});
  sceneApple00300000();  // 0
  EXPECT_EQ(g_blackboard.stepSync, 1);
  sceneApple00300000();  // 1: the row of two
  EXPECT_TRUE(screenEqualsAlone(fruits(drawApple, {{268, 700}, {308, 700}})));
  for (int step = 2; step <= 4; ++step) {
    actorMoves(step);
    sceneApple00300000();
    EXPECT_EQ(g_blackboard.stepSync, 1);
  }
  actorMoves(5);
  sceneApple00300000();  // 5: the row erased, a fruit at each hand
  EXPECT_TRUE(screenEqualsAlone(fruits(drawApple, {{450, 600}, {510, 604}})));
  EXPECT_EQ(g_blackboard.fruitLeftX, 450);
  actorMoves(6);
  sceneApple00300000();  // 6: the fruits follow the hands
  EXPECT_TRUE(screenEqualsAlone(fruits(drawApple, {{460, 600}, {520, 604}})));
  actorMoves(7);
  sceneApple00300000();  // 7: erased and redrawn at the hands
  EXPECT_TRUE(screenEqualsAlone(fruits(drawApple, {{470, 600}, {530, 604}})));
  // 7 with the flag still 1 (the actor did not act): the held fruits go, the records stay.
  g_blackboard.leftHandX = 999;
  sceneApple00300000();
  EXPECT_TRUE(screenEqualsAlone([] {}));
  EXPECT_EQ(g_blackboard.fruitLeftX, 470);
  EXPECT_EQ(g_blackboard.fruitRightX, 530);
  EXPECT_EQ(g_scripts.objectCursor, 9);
  EXPECT_EQ(budgetOf(SceneId::sceneApple00300000), 11);
}

TEST_F(FruitScenes, WithoutANumeralTheRowIsEmptyButTheHandsGetTheirFruit) {
  setObjectScript({1, 5});
  sceneApple00300000();
  EXPECT_TRUE(screenEqualsAlone([] {}));
  actorMoves(0);
  sceneApple00300000();
  EXPECT_TRUE(screenEqualsAlone(fruits(drawApple, {{400, 600}, {460, 604}})));
}

TEST_F(FruitScenes, TheCarryLineFlashesAlongTheCarryAndLeavesNothing) {
  SceneBlackboard& b = g_blackboard;
  setObjectScript({11, 11});
  b.walkerX = 1000, b.walkerY = 700, b.object2X = 840, b.object2Y = 700;
  b.stepLength = 20, b.walkStride = 20;
  b.fruitLeftX = 300, b.fruitLeftY = 300, b.fruitRightX = 360, b.fruitRightY = 300;
  sceneWindowDc();
  drawFruit(drawApple, 300, 300);
  drawFruit(drawApple, 360, 300);
  sceneApple00300000();
  EXPECT_EQ(b.walkStepTotal, 3);
  EXPECT_FLOAT_EQ(b.carrySlope, 0.25f);
  EXPECT_EQ(b.carryDirX, -1);
  EXPECT_EQ(b.carryDirY, 0);
  EXPECT_EQ(frames(), (std::vector<WalkPoint>{{960, 700}, {920, 700}, {880, 700}}));
  EXPECT_EQ(b.leftHandX, 880);
  EXPECT_EQ(b.stepSync, 1);
  EXPECT_TRUE(screenEqualsAlone([] {}));

  // The walker exactly 4 step lengths right of the target (dx = 0) and a zero step length:
  // no line, the step ends.
  for (int stepLength : {20, 0}) {
    b.stepSync = 0;
    b.walkerX = 840 + 4 * stepLength, b.stepLength = stepLength;
    g_scripts.objectCursor = 0;
    sceneApple00300000();
    EXPECT_TRUE(frames().empty());
    EXPECT_EQ(b.stepSync, 1);
  }
}

TEST_F(FruitScenes, ThePearIsCarriedInBothHandsLegByLeg) {
  SceneBlackboard& b = g_blackboard;
  setObjectScript({10});
  b.subjectX = 1000, b.subjectY = 700;
  b.carryWalkFrom = 8, b.carryWalkTo = 9, b.carryWalkStride = 20.0f;
  b.fruitLeftX = 300, b.fruitLeftY = 300, b.fruitRightX = 360, b.fruitRightY = 300;
  sceneWindowDc();
  drawFruit(drawPear, 300, 300);
  drawFruit(drawPear, 360, 300);
  sceneWindowDc();
  const PaceRecord before = paceRecord();
  scenePear00300000();
  EXPECT_TRUE(screenEqualsAlone(fruits(drawPear, {{1057, 716}, {1060, 704}, {1094, 719}, {1100, 704},
                                                  {1137, 716}, {1140, 704}})));
  EXPECT_EQ(paceRecord().calls - before.calls, 2u);  // the outward pass waits twice
  EXPECT_EQ(b.leftHandX, 1137);
  EXPECT_EQ(b.stepSync, 1);
  EXPECT_EQ(b.fruitLeftX, 300);  // the records are not moved
  EXPECT_EQ(g_scripts.clause1SubjectCursor, 1);

  // Not ready: the held pears go and pears are drawn at the hands; no leg.
  g_scripts.objectCursor = 0;
  clearScreen(0);
  b.stepSync = 1;
  scenePear00300000();
  EXPECT_TRUE(screenEqualsAlone(fruits(drawPear, {{300, 300}, {360, 300}, {1137, 716}, {1140, 704}})));
}

TEST_F(FruitScenes, ThePearFollowsTheFirstClauseActorAndStopsOnTheCancelMark) {
  setObjectScript({0, 2, 3, 4});
  g_lexicon.andConjunction = 1;
  g_scripts.clause1SubjectCursor = 2;
  scenePear00300000();
  EXPECT_EQ(g_scripts.objectCursor, 3);
  EXPECT_EQ(g_scripts.clause1SubjectCursor, 3);
  g_scripts.clause1SubjectCursor = kCancelledCursor;
  scenePear00300000();  // reads outside the script: an unhandled code
  EXPECT_EQ(g_scripts.objectCursor, kCancelledCursor);
  EXPECT_EQ(budgetOf(SceneId::scenePear00300000), 19);
}

TEST_F(FruitScenes, TheFruitEatsInTurnWithTheEater) {
  SceneBlackboard& b = g_blackboard;
  setObjectScript({15, 16, 17, 18});
  b.eatFrameX = {500, 520}, b.eatFrameY = {600, 640};
  b.leftHandX = 300, b.leftHandY = 300;
  sceneWindowDc();
  drawFruit(drawApple, 300, 300);  // the fruit held in the left hand
  const auto stalks = [] {
    drawFruitGlyph(drawApple, 6, 0, 1, 500, 600);
    drawFruitGlyph(drawApple, 6, 0, 0, 500, 600);
  };
  b.eatFrameDrawn = 0;  // the eater drew its pose
  sceneApple00300000();
  EXPECT_TRUE(screenEqualsAlone(stalks));
  EXPECT_EQ(b.eatFrameDrawn, 1);
  EXPECT_EQ(b.eatFrameWidth, (std::array<std::int32_t, 3>{6, 3, 2}));
  b.eatFrameDrawn = 0;
  sceneApple00300000();
  EXPECT_TRUE(screenEqualsAlone([&] {
    stalks();
    drawFruitGlyph(drawApple, 2, 0, 0, 520, 640);
  }));
  // The eater did not draw: the fruit waits, spending its step.
  sceneApple00300000();
  EXPECT_EQ(g_scripts.objectCursor, 3);
  EXPECT_EQ(budgetOf(SceneId::sceneApple00300000), 17);
}

TEST_F(FruitScenes, EmbeddedOrangesAndPearsEatAtTheirOwnPoints) {
  struct Case {
    void (*scene)();
    std::string file;
    std::int32_t code;
    FruitGlyph glyph;
    WalkPoint eatPointA;
    bool frameGlyphs;  // the width-3 glyph at eat frame 0 is drawn and erased first
  };
  const Case cases[] = {
      {sceneOrange00330000, "0,0,0,0,600,700,", 16, drawOrange, {170, 638}, true},
      {sceneOrange00330001, "0,0,0,0,", 16, drawOrange, {430, 422}, true},
      {sceneOrange00330501, "0,0,300,500,", 16, drawOrange, {300, 500}, true},
      {scenePear00330000, "0,0,", 15, drawPear, {170, 638}, false},
      {scenePear00330001, "0,0,0,0,", 15, drawPear, {500, 698}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    clearScreen(0);
    g_scripts.embeddedObjectCursor = 0;
    g_scripts.embeddedObjectScript.store(0, c.code);
    write(kObjectFile, c.file);
    g_blackboard.eatFrameDrawn = 0;
    g_blackboard.eatFrameWidth = {6, 3, 2};
    g_blackboard.eatFrameX = {900, 940}, g_blackboard.eatFrameY = {300, 320};
    c.scene();
    EXPECT_TRUE(screenEqualsAlone([&] {
      if (c.frameGlyphs) drawFruitGlyph(c.glyph, 3, 0, 0, 900, 300);  // the second bite's glyph stays
      drawFruitGlyph(c.glyph, 2, 0, 0, c.eatPointA.x, c.eatPointA.y);
    }));
    EXPECT_EQ(g_blackboard.eatFrameDrawn, 1);
    // The orange of 00330000 takes its object point and row from the fifth and sixth numbers.
    if (c.scene == sceneOrange00330000) { EXPECT_EQ(g_blackboard.fruitRowX, 600); }
  }
}

TEST_F(FruitScenes, TheEmbeddedTakeAppleLaysItsNumeralOfApplesAndTakesThemAll) {
  setObjectScript({1, 5}, &ScriptBoard::embeddedObjectScript);
  g_lexicon.numeralValue = 3;
  sceneApple00330700();
  EXPECT_EQ(g_blackboard.objectX, 500);
  EXPECT_TRUE(screenEqualsAlone(fruits(drawApple, {{500, 760}, {540, 760}, {580, 760}})));
  actorMoves(0);
  sceneApple00330700();
  EXPECT_TRUE(screenEqualsAlone(fruits(drawApple, {{400, 600}, {460, 604}})));
  EXPECT_EQ(g_lexicon.numeralValue, 3);
}

TEST_F(FruitScenes, TheMainOrangeEatsAtFixedPoints) {
  setObjectScript({13, 16});
  g_blackboard.stepSync = 1;
  g_blackboard.eatFrameDrawn = 1;
  sceneOrange00300000();  // the hand-over with the flag up: only the orange at (160, 680) toggles
  sceneOrange00300000();  // the bite with the eat flag up: only the orange at (20, 700) toggles
  EXPECT_TRUE(screenEqualsAlone(fruits(drawOrange, {{160, 680}, {20, 700}})));
  EXPECT_EQ(g_blackboard.objectX, 500);
  EXPECT_EQ(g_blackboard.objectY, 760);
}

}  // namespace
}  // namespace kesu::scene_test
