// The comparison scenes in the real order of a sentence (the words parsed, then the rounds with
// the subject before the object): the apple that smashes the stone, the elephant that walks into
// the ant nest; and the falls, slides and drops of the apple scenes.
#include "common/console.h"
#include "object_nature_test_support.h"
#include "platform/timing.h"
#include "scenes/object_nature/object_nature_entries.h"
#include "state/sentence_state.h"

namespace kesu::scene_test {
namespace {

constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::uint32_t kViolet = 0x6400FF;

using ComparisonScenes = ObjectNatureTest;

TEST_F(ComparisonScenes, TheAppleSmashesTheStoneAndIsTheLighter) {
  const ObjectNatureSceneState& s = g_objectNatureScenes;
  parse({{"n", "苹果_ss00100500n"}, {"v", "砸烂_ss00200500v"}, {"n", "石块_ss00300500n"}});
  for (int round = 1; round <= 2; ++round) sceneApple00100500(), sceneStone00300500();
  EXPECT_EQ(s.subjectDensity, 10);
  EXPECT_EQ(s.subjectMass, 8);
  EXPECT_EQ(s.objectDensity, 50);
  EXPECT_EQ(s.objectMass, 24);
  EXPECT_EQ(g_blackboard.stepSync, 0);

  // Round 3: the apple weighs itself, leaves its verdict and falls toward the stone.
  const std::uint32_t crossStroke = pixel(570, 480);
  PaceDelta fall;
  sceneApple00100500();
  EXPECT_EQ(g_sentence.answerText, "主语密度小于宾语密度");
  EXPECT_EQ(g_sentence.answerText.size(), 20u);
  EXPECT_EQ(g_sentence.answerVerdict, 0);
  EXPECT_EQ(g_sentence.logicVerdict, 1);
  EXPECT_EQ(pixel(570, 480), crossStroke ^ kYellow);  // the cross at (580, 500)
  ASSERT_EQ(frames().size(), 13u);
  EXPECT_EQ(frames().front(), (WalkPoint{960, 692}));
  EXPECT_EQ(frames().back(), (WalkPoint{480, 596}));
  EXPECT_EQ(fall.calls(), 13u);
  EXPECT_EQ(fall.total(), 13u * 6000000u);
  sceneStone00300500();
  EXPECT_EQ(g_blackboard.stepSync, 0);

  // Round 4: the stone scatters.
  sceneApple00100500();
  PaceDelta scatter;
  sceneStone00300500();
  EXPECT_EQ(scatter.calls(), 70u);
  EXPECT_EQ(scatter.total(), 70u * 600u);
  EXPECT_EQ(g_blackboard.walkStepsDone, 17);
  EXPECT_EQ(pixel(84, 600), kViolet);

  // Round 5: both draw the bent stick at the same place, which cancels.
  const std::vector<std::uint32_t> before = snapshot();
  sceneApple00100500();
  sceneStone00300500();
  EXPECT_EQ(differingPixels(before, snapshot()), 0u);
  EXPECT_EQ(g_scripts.subjectCursor, 6);
  EXPECT_EQ(g_scripts.objectCursor, 6);
}

TEST_F(ComparisonScenes, TheElephantQuestionLeavesTheVolumeVerdict) {
  const ObjectNatureSceneState& s = g_objectNatureScenes;
  const std::uint32_t stroke = pixel(530, 480), centre = pixel(540, 500);
  parse({{"n", "大象_ss00100500n"}, {"v", "走进_ss00200500v"}, {"n", "蚁窝_ss00300500n"}});
  for (int round = 1; round <= 2; ++round) sceneElephant00100500(), sceneAntNest00300500();
  EXPECT_EQ(s.subjectVolume, 50);
  EXPECT_EQ(s.objectVolume, 9);
  sceneElephant00100500();
  EXPECT_EQ(g_sentence.answerText, "主语体积大于宾语体积");
  EXPECT_EQ(g_sentence.answerVerdict, 0);
  EXPECT_EQ(g_sentence.logicVerdict, 1);
  ASSERT_EQ(frames().size(), 11u);
  EXPECT_EQ(frames().front(), (WalkPoint{960, 600}));
  EXPECT_EQ(frames().back(), (WalkPoint{560, 600}));
  EXPECT_EQ(g_blackboard.walkStepsDone, 11);
  for (int round = 3; round <= 20; ++round) {
    if (round > 3) sceneElephant00100500();
    sceneAntNest00300500();
  }
  EXPECT_EQ(pixel(530, 480), stroke ^ kYellow);
  EXPECT_EQ(pixel(540, 500), centre);
}

TEST_F(ComparisonScenes, ThePlainElephantLeavesOnlyTheMarker) {
  parse({{"n", "大象_ss00100000n"}, {"v", "走进_ss00200000v"}, {"n", "蚁窝_ss00300000n"}});
  for (int round = 1; round <= 4; ++round) sceneElephant00100000(), sceneAntNest00300000();
  EXPECT_EQ(g_sentence.logicVerdict, 10000002);
  EXPECT_TRUE(g_sentence.answerText.empty());
  EXPECT_EQ(g_blackboard.stepSync, 0);
}

TEST_F(ComparisonScenes, AnElephantAimedStraightDownTakesNoPaces) {
  write(kSubjectFile, "1000,600,");
  g_blackboard.objectX = 920, g_blackboard.objectY = 900;  // dx = 920 - 1000 + 80 = 0
  g_scripts.subjectScript.store(0, 27);
  sceneElephant00100500();
  EXPECT_TRUE(frames().empty());
  EXPECT_EQ(g_blackboard.walkStepsDone, 0);
  EXPECT_EQ(g_blackboard.stepSync, 1);
}

TEST_F(ComparisonScenes, FallsSlidesAndDropsOfTheAppleSubject) {
  struct Case {
    void (*scene)();
    const char* subjectFile;
    WalkPoint object;
    std::int32_t code;
    std::size_t count;
    WalkPoint last;
    std::int32_t pacesDone;  // -1: not written
  };
  const Case cases[] = {
      {sceneApple00100500, "1000,700,", {200, 700}, 24, 21, {160, 700}, 21},  // the fall, n 40
      {sceneApple00100400, "1000,700,", {200, 700}, 24, 25, {0, 700}, 25},    // slide left, H 20
      {sceneApple00100400, "1000,700,", {500, 700}, 24, 9, {640, 700}, 9},    // H 12
      {sceneApple00100400, "1000,700,", {1200, 700}, 24, 0, {}, -1},          // object to the right
      {sceneApple00110500, "0,0,", {0, 0}, 16, 9, {700, 760}, -1},            // drop, H 17
      {sceneApple00100500, "1000,700,", {1000, 900}, 24, 0, {}, 0},           // straight down: no fall
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    g_scripts.reset();
    g_blackboard.reset();
    g_objectNatureScenes.reset();
    write(kSubjectFile, c.subjectFile);
    g_blackboard.objectX = c.object.x, g_blackboard.objectY = c.object.y;
    g_blackboard.walkStepsDone = -1;
    g_scripts.subjectScript.store(0, c.code);
    c.scene();
    ASSERT_EQ(frames().size(), c.count);
    if (c.count > 0) { EXPECT_EQ(frames().back(), c.last); }
    EXPECT_EQ(g_blackboard.walkStepsDone, c.pacesDone);
    if (c.code == 24) { EXPECT_EQ(g_blackboard.stepSync, 1); }
  }
}

}  // namespace
}  // namespace kesu::scene_test
