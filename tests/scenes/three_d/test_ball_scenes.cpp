// The small ball and the introduction: the object point and its trace at every call, the
// steps of the shared table as each twin plays them, the carried thing's path and the
// introduction display.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/console.h"
#include "platform/process.h"
#include "platform/timing.h"
#include "scenes/three_d/ball_scenes.h"
#include "scenes/three_d/origin_trace.h"
#include "scenes/three_d/three_d_entries.h"
#include "state/lexicon_state.h"
#include "three_d_test_support.h"

namespace kesu::scene_test {
namespace {

const std::string kTrace = "=====posXb========-0.836585=====posYb========0.246502=====posZb========-1";
const std::string kIntroFile = utf8(u8"简介.txt");

class BallScenes : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    write(kObjectFile, "0,0,");
    g_processSink.reset();
    g_processSink.recording = true;
  }
  void TearDown() override {
    g_processSink.reset();
    SceneTest::TearDown();
  }
  static std::int32_t& budget(SceneId id) { return g_blackboard.budgets[static_cast<std::size_t>(id)]; }
  static Colour glPixel(int x, int y) { return readScreenPixel(x, kScreenHeight - 1 - y); }
  static std::uint64_t paceSince(const PaceRecord& before) { return paceRecord().totalCount - before.totalCount; }
};

TEST_F(BallScenes, CountedBallsAtTheObjectPointOfTheDefaultPlace) {
  g_lexicon.numeralValue = 1;
  g_scripts.objectScript.store(0, 1);
  ConsoleCapture console;
  const PaceRecord before = paceRecord();
  sceneSmallBall00300000();
  EXPECT_EQ(console.bytes(), kTrace);
  EXPECT_EQ(g_blackboard.objectX, 268);
  EXPECT_EQ(g_blackboard.fruitRowX, 268);
  EXPECT_EQ(g_blackboard.fruitRowY, 700);
  const Colour ball = glPixel(242, 484);
  EXPECT_EQ(ball & 0xFFu, 255u);         // red
  EXPECT_EQ((ball >> 8) & 0xFFu, 0u);    // green
  EXPECT_EQ(glPixel(1100, 650), kGlClearColour);
  EXPECT_EQ(paceSince(before), 180000000u);
  EXPECT_EQ(g_blackboard.stepSync, 1);
  EXPECT_EQ(g_scripts.objectCursor, 1);
  EXPECT_EQ(budget(SceneId::sceneSmallBall00300000), 19);
}

TEST_F(BallScenes, StepOneDrawsOneBallPerCountedItem) {
  const struct {
    void (*scene)();
    std::int32_t numeral;
    std::uint64_t paced;
  } cases[] = {
      {sceneSmallBall00300000, 0, 0},
      {sceneSmallBall00300000, 3, 3 * 180000000ull},
      {sceneSmallBall00300000, -2, 0},
      {sceneIntroduction00300000, 2, 2 * 100000000ull},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.numeral);
    g_scripts.reset();
    g_blackboard.stepSync = 0;
    g_lexicon.numeralValue = c.numeral;
    g_scripts.objectScript.store(0, 1);
    const PaceRecord before = paceRecord();
    c.scene();
    EXPECT_EQ(paceSince(before), c.paced);
    EXPECT_EQ(g_blackboard.stepSync, 1);
    EXPECT_EQ(g_scripts.objectCursor, 1);
  }
}

// Each step with the flag down (the object's turn) and up (the subject has not acted yet).
TEST_F(BallScenes, StepTableOfBothTwins) {
  struct Case {
    const char* name;
    void (*scene)();
    std::int32_t code;
    int syncBefore;
    int syncAfter;
    std::uint64_t paced;
    bool handTrace;
    bool traceAgain;
  };
  const Case cases[] = {
      {"ball 0 down", sceneSmallBall00300000, 0, 0, 1, 100000000, false, false},
      {"ball 0 up", sceneSmallBall00300000, 0, 1, 1, 0, false, false},
      {"ball 2 down", sceneSmallBall00300000, 2, 0, 1, 180000000, false, true},
      {"ball 2 up", sceneSmallBall00300000, 2, 1, 1, 0, false, false},
      {"intro 2 down", sceneIntroduction00300000, 2, 0, 1, 0, false, true},
      {"ball 4", sceneSmallBall00300000, 4, 0, 1, 0, false, false},
      {"ball 6 down", sceneSmallBall00300000, 6, 0, 1, 180000000, true, false},
      {"ball 6 up", sceneSmallBall00300000, 6, 1, 1, 0, false, false},
      {"intro 6 down", sceneIntroduction00300000, 6, 0, 1, 100000000, true, false},
      {"ball 7 down", sceneSmallBall00300000, 7, 0, 1, 180000000, false, false},
      {"ball 8 up", sceneSmallBall00300000, 8, 1, 1, 0, false, false},
      {"intro 8 down", sceneIntroduction00300000, 8, 0, 1, 180000000, false, false},
      {"ball 11 up", sceneSmallBall00300000, 11, 1, 1, 0, false, false},
      {"ball 15", sceneSmallBall00300000, 15, 0, 0, 0, false, false},
      {"ball 31", sceneSmallBall00300000, 31, 0, 0, 0, false, false},
      {"ball 33", sceneSmallBall00300000, 33, 0, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_scripts.reset();
    g_blackboard.stepSync = c.syncBefore;
    g_blackboard.eatFrameDrawn = 0;
    g_blackboard.paperManHandX = 1, g_blackboard.paperManHandY = 2, g_blackboard.paperManHandZ = 3;
    g_scripts.objectScript.store(0, c.code);
    ConsoleCapture console;
    const PaceRecord before = paceRecord();
    c.scene();
    EXPECT_EQ(g_blackboard.stepSync, c.syncAfter);
    EXPECT_EQ(paceSince(before), c.paced);
    EXPECT_EQ(g_blackboard.eatFrameDrawn, c.code == 15 ? 1 : 0);
    std::string expected = kTrace;
    if (c.traceAgain) expected += kTrace;
    if (c.handTrace)
      expected +=
          "jjjjjjjjjjjjjjjj----pX0--------------------------1jjjjjjjjjjjjjjjj----pY0--------------------------2"
          "jjjjjjjjjjjjjjjj----pZ0--------------------------3";
    EXPECT_EQ(console.bytes(), expected);
    EXPECT_EQ(g_scripts.objectCursor, 1);
    EXPECT_TRUE(g_processSink.shell.empty());
  }
}

TEST_F(BallScenes, OtherCodesAnswerModeAndSpentBudgets) {
  for (std::int32_t code : {19, 29, 34, -1}) {
    SCOPED_TRACE(code);
    g_scripts.reset();
    g_scripts.objectScript.store(0, code);
    ConsoleCapture console;
    sceneSmallBall00300000();
    EXPECT_EQ(console.bytes(), kTrace);
    EXPECT_EQ(g_scripts.objectCursor, 0);
    EXPECT_EQ(budget(SceneId::sceneSmallBall00300000), 20);
  }
  g_scripts.reset();
  g_scripts.objectScript.store(0, 3);
  g_blackboard.objectAnswerMode = 1;
  ConsoleCapture console;
  sceneIntroduction00300000();
  EXPECT_EQ(console.take(), kTrace);
  EXPECT_EQ(g_scripts.objectCursor, 0);
  EXPECT_EQ(g_blackboard.stepSync, 0);

  g_blackboard.objectAnswerMode = 0;
  budget(SceneId::sceneIntroduction00300000) = 0;
  g_scripts.objectScript.store(0, 33);
  write(kIntroFile, "line\n");
  sceneIntroduction00300000();
  EXPECT_EQ(g_scripts.objectCursor, 1);
  EXPECT_TRUE(g_processSink.shell.empty());
  EXPECT_EQ(console.take(), kTrace);
}

TEST_F(BallScenes, CarriedThingPath) {
  SceneBlackboard& b = g_blackboard;
  b.stepLength = 20, b.walkStride = 20;
  b.walkerX = 1000, b.walkerY = 700;
  b.object2X = 840, b.object2Y = 700;
  g_scripts.objectScript.store(0, 11);
  sceneSmallBall00300000();
  EXPECT_EQ(b.leftHandX, 880);
  EXPECT_EQ(b.leftHandY, 700);
  EXPECT_EQ(b.carryDirY, 0);
  EXPECT_EQ(b.carryDirX, -1);
  EXPECT_EQ(b.walkStepTotal, 3);
  EXPECT_EQ(b.stepSync, 1);

  // The walker 4 steps to the right of the second target: no path, the hand point stays.
  g_scripts.reset();
  b.stepSync = 0;
  b.leftHandX = 5, b.leftHandY = 6;
  b.object2X = 920, b.object2Y = 600;
  g_scripts.objectScript.store(0, 11);
  sceneIntroduction00300000();
  EXPECT_EQ(b.leftHandX, 5);
  EXPECT_EQ(b.leftHandY, 6);
  EXPECT_EQ(b.walkStepTotal, 0);
}

// The introduction display: the notice, the lines 15 px apart (an empty line leaves its row
// empty, no carriage return is drawn), then the file opened with the desktop.
TEST_F(BallScenes, IntroductionShowsItsLinesAndOpensTheFile) {
  write(kIntroFile, "AAAA\r\n\r\nBBBB\nCCCC");
  g_scripts.objectScript.store(0, 33);
  const PaceRecord before = paceRecord();
  ConsoleCapture console;
  sceneIntroduction00300000();
  EXPECT_EQ(console.bytes(), kTrace);
  EXPECT_EQ(paceSince(before), 1880000000ull + 2880000000ull);
  ASSERT_EQ(g_processSink.shell.size(), 1u);
  EXPECT_NE(g_processSink.shell[0].back().find(kIntroFile), std::string::npos);
  EXPECT_EQ(budget(SceneId::sceneIntroduction00300000), 19);

  // Each line's row has ink; the empty line's row has none; the fourth row is below the third.
  // (The cells are a little taller than the 15 px between lines: only the middle of a row is
  // looked at.)
  auto rowInk = [](int top) {
    int n = 0;
    for (std::uint32_t p : snapshot(30, top + 2, 200, top + 14)) n += p != 0;
    return n;
  };
  EXPECT_GT(rowInk(30), 0);   // the notice
  EXPECT_GT(rowInk(50), 0);   // AAAA
  EXPECT_EQ(rowInk(65), 0);   // the empty line
  EXPECT_GT(rowInk(80), 0);   // BBBB
  EXPECT_GT(rowInk(95), 0);   // CCCC, the last line without a line end
  EXPECT_EQ(rowInk(110), 0);

  // The same text without carriage returns draws the same picture.
  const auto withCr = snapshot(0, 0, 400, 120);
  write(kIntroFile, "AAAA\n\nBBBB\nCCCC");
  g_scripts.reset();
  g_scripts.objectScript.store(0, 33);
  sceneIntroduction00300000();
  EXPECT_EQ(differingPixels(snapshot(0, 0, 400, 120), withCr), 0u);
}

// A line longer than 1000 bytes is drawn from its start without overrunning anything; the
// window clips what lies beyond its right edge.
TEST_F(BallScenes, IntroductionDrawsALongLineWhole) {
  write(kIntroFile, std::string(1500, 'W') + "\n");
  g_scripts.objectScript.store(0, 33);
  sceneIntroduction00300000();
  int ink = 0;
  for (std::uint32_t p : snapshot(3000, 52, 3270, 62)) ink += p != 0;
  EXPECT_GT(ink, 0) << "the line reaches the window's right part";
  EXPECT_EQ(g_processSink.shell.size(), 1u);
}

TEST_F(BallScenes, IntroductionWithoutItsFile) {
  g_scripts.objectScript.store(0, 33);
  ConsoleCapture console;
  const PaceRecord before = paceRecord();
  sceneIntroduction00300000();
  EXPECT_EQ(console.bytes(), kTrace + "===打开文件失败！===");
  EXPECT_EQ(paceSince(before), 1880000000ull + 2880000000ull);
  EXPECT_EQ(g_processSink.shell.size(), 1u);
  EXPECT_EQ(g_scripts.objectCursor, 1);
}

}  // namespace
}  // namespace kesu::scene_test
