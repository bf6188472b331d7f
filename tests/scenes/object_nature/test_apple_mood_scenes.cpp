// The apple object scenes of the seven moods: their object points and rows, the apples carried
// along the replayed walk with each member's waits, the printed hand point, the quantity label,
// the eat steps of the question member and the marks of the moods outside dialogue.
#include "common/console.h"
#include "object_nature_test_support.h"
#include "platform/timing.h"
#include "scenes/object_nature/object_nature_entries.h"
#include "state/lexicon_state.h"

namespace kesu::scene_test {
namespace {

constexpr std::uint32_t kYellow = 0xFFFF00;

using AppleMoodScenes = ObjectNatureTest;

struct Member {
  void (*scene)();
  SceneId id;
};
const Member kMembers[] = {
    {sceneApple00300500, SceneId::sceneApple00300500}, {sceneApple00300600, SceneId::sceneApple00300600},
    {sceneApple00300700, SceneId::sceneApple00300700}, {sceneApple00300400, SceneId::sceneApple00300400},
    {sceneApple00300100, SceneId::sceneApple00300100}, {sceneApple00300200, SceneId::sceneApple00300200},
    {sceneApple00300300, SceneId::sceneApple00300300},
};

TEST_F(AppleMoodScenes, ObjectPointsAndRowsOfTheMoods) {
  write(kObjectFile, "700,500,");
  g_scripts.objectScript.store(0, 25);  // unhandled: only the frame runs
  for (auto scene : {sceneApple00300100, sceneApple00300300}) {
    scene();
    EXPECT_EQ(g_blackboard.objectX, 500);
    EXPECT_EQ(g_blackboard.fruitRowX, 500);
    EXPECT_EQ(g_blackboard.fruitRowY, 760);
  }
  sceneApple00300200();
  EXPECT_EQ(g_blackboard.objectX, 700);
  EXPECT_EQ(g_blackboard.fruitRowY, 500);
  // The question member's row follows one call behind the file.
  g_blackboard.objectX = 11, g_blackboard.objectY = 22;
  sceneApple00300500();
  EXPECT_EQ(g_blackboard.fruitRowX, 11);
  EXPECT_EQ(g_blackboard.objectX, 700);
  sceneApple00300500();
  EXPECT_EQ(g_blackboard.fruitRowX, 700);
  // The exclamation member places no row.
  g_blackboard.fruitRowX = 3;
  sceneApple00300700();
  EXPECT_EQ(g_blackboard.fruitRowX, 3);
  EXPECT_EQ(g_scripts.objectCursor, 0);
}

TEST_F(AppleMoodScenes, TheApplesAreCarriedAlongTheReplayedWalk) {
  struct Waits {
    std::uint64_t calls, total;
  };
  const Waits waits[] = {{8, 100700}, {5, 500}, {8, 800}, {3, 300}, {8, 800}, {0, 0}, {5, 500}};
  const auto setUpWalk = [] {
    SceneBlackboard& b = g_blackboard;
    b.subjectX = 1000, b.subjectY = 700;
    b.carryWalkFrom = 8, b.carryWalkTo = 9, b.carryWalkStride = 20.0f;
  };
  for (std::size_t i = 0; i < std::size(kMembers); ++i) {
    SCOPED_TRACE(i);
    g_blackboard.reset();
    g_scripts.reset();
    clearScreen(0);
    setUpWalk();
    g_scripts.objectScript.store(0, 10);
    PaceDelta delta;
    kMembers[i].scene();
    EXPECT_EQ(delta.calls(), waits[i].calls);
    EXPECT_EQ(delta.total(), waits[i].total);
    EXPECT_TRUE(screenEqualsAlone(fruits(drawApple, {{1057, 716}, {1060, 704}, {1094, 719}, {1100, 704},
                                                     {1137, 716}, {1140, 704}})));
    EXPECT_EQ(g_blackboard.stepSync, 1);
  }
  // The test failing: the held apples erased and the apples drawn at the hands, right then left.
  g_scripts.objectCursor = 0;
  clearScreen(0);
  g_blackboard.fruitLeftX = 300, g_blackboard.fruitLeftY = 300;
  g_blackboard.fruitRightX = 400, g_blackboard.fruitRightY = 300;
  g_blackboard.leftHandX = 500, g_blackboard.leftHandY = 500;
  g_blackboard.rightHandX = 600, g_blackboard.rightHandY = 500;
  sceneApple00300500();
  EXPECT_TRUE(screenEqualsAlone(fruits(drawApple, {{300, 300}, {400, 300}, {600, 500}, {500, 500}})));
  // The range running backward: no pass, and the redraws cancel.
  g_scripts.objectCursor = 0;
  clearScreen(0);
  g_blackboard.stepSync = 0;
  g_blackboard.fruitLeftX = g_blackboard.fruitRightX = 0;
  g_blackboard.fruitLeftY = g_blackboard.fruitRightY = 0;
  g_blackboard.carryWalkFrom = 9, g_blackboard.carryWalkTo = 8;
  sceneApple00300500();
  EXPECT_TRUE(screenEqualsAlone([] {}));
}

TEST_F(AppleMoodScenes, TheImperativeAppleWritesTheLeftHandXAndAnyAppleTheQuantityLabel) {
  g_scripts.objectScript.store(0, 5);
  g_blackboard.leftHandX = 613;
  {
    ConsoleCapture console;
    sceneApple00300600();
    EXPECT_EQ(console.bytes(), "613");
  }
  g_scripts.objectScript.store(1, 8);
  g_lexicon.showQuantityQuestion = 1;
  clearScreen(0);
  sceneApple00300600();
  EXPECT_EQ(g_blackboard.countLabelText, "=->?--");
  EXPECT_NE(pixel(60 + 2, 520), 0u);  // the apple's body at (60, 520)
  EXPECT_EQ(g_blackboard.stepSync, 1);
}

TEST_F(AppleMoodScenes, OnlyTheQuestionAppleEatsWhileTheEatFlagIsUp) {
  for (const Member& m : kMembers) {
    g_scripts.objectCursor = 0;
    g_scripts.objectScript.store(0, 18);
    g_blackboard.eatFrameDrawn = 1;
    g_blackboard.stepSync = 0;
    m.scene();
    const bool question = m.id == SceneId::sceneApple00300500;
    EXPECT_EQ(g_blackboard.stepSync, question ? 1 : 0);
  }
}

TEST_F(AppleMoodScenes, TheMarksOfTheMoodsOutsideDialogue) {
  g_scripts.objectScript.store(0, 30);
  const std::uint32_t above = pixel(180, 600);
  sceneApple00300300();
  EXPECT_EQ(pixel(180, 618), kYellow);
  EXPECT_EQ(pixel(180, 600), above);
  clearScreen(0);
  g_scripts.objectCursor = 0;
  sceneApple00300100();
  EXPECT_TRUE(screenEqualsAlone([] {
    drawBentStick(g_blackboard.sceneWindow, g_shared.sceneDc, g_blackboard.scenePen, kSceneRop, 6.0f, 180, 620, 0.0f,
                  0.1f);
    drawFruit(drawApple, 180, 620);
  }));
  clearScreen(0);
  g_scripts.objectCursor = 0;
  sceneApple00300200();  // budget only
  EXPECT_TRUE(screenEqualsAlone([] {}));
  EXPECT_EQ(g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneApple00300200)], 19);
  EXPECT_EQ(g_scripts.objectCursor, 1);
  // Mood 1 has no case for 33: it stays there.
  g_scripts.objectCursor = 0;
  g_scripts.objectScript.store(0, 33);
  sceneApple00300100();
  EXPECT_EQ(g_scripts.objectCursor, 0);
}

}  // namespace
}  // namespace kesu::scene_test
