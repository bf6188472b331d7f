// The fetch scenes: the main-clause fetch with an object scene taking turns, the carry to the
// second target, the clause walks (stroll, walk away), the calling scene and the sprite's marks.
#include <gtest/gtest.h>

#include "common/console.h"
#include "figures_test_support.h"
#include "scenes/figures/figures_entries.h"
#include "scenes/scene_step.h"
#include "state/lexicon_state.h"
#include "state/sentence_state.h"

namespace kesu::scene_test {
namespace {

class FetchScenes : public FigureSceneTest {
 protected:
  bool blank() { return differingPixels(snapshot(0, 0, 1800, 900), std::vector<std::uint32_t>(1800 * 900, 0)) == 0; }
};

TEST_F(FetchScenes, MainClauseFetchAndCarryWithAnObjectSceneBetweenSteps) {
  SceneBlackboard& b = g_blackboard;
  b.objectX = 160, b.objectY = 700;
  b.object2X = 600, b.object2Y = 700;
  writeScript(g_scripts.subjectScript, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  sceneApu00100000();  // 0
  sceneApu00100000();  // 1: the walk, nothing stays
  EXPECT_EQ(b.walkStepTotal, 37);
  EXPECT_EQ(b.walkStepsDone, 19);
  EXPECT_TRUE(blank());
  sceneApu00100000();  // 2: arrival
  EXPECT_EQ(b.walkerX, 240);
  EXPECT_EQ(b.walkerY, 700);
  EXPECT_FALSE(regionBlank(140, 560, 300, 760));
  // The object stand-in draws between the figure's steps.
  for (int code = 3; code <= 7; ++code) {
    b.stepSync = 1;
    sceneApu00100000();
    EXPECT_EQ(b.stepSync, 0) << code;
    if (code == 3) {
      EXPECT_EQ(b.leftHandX, 213);
      EXPECT_EQ(b.leftHandY, 724);
      EXPECT_EQ(b.rightHandX, 276);
      EXPECT_EQ(b.rightHandY, 676);
    }
  }
  EXPECT_TRUE(blank());  // codes 6 and 7 leave no figure
  b.stepSync = 1;
  sceneApu00100000();  // 8: put down
  EXPECT_EQ(b.putDownX, 240);
  EXPECT_EQ(b.putDownY, 700);
  EXPECT_NE(pixel(240, 650), kBlack);
  b.stepSync = 1;
  sceneApu00100000();  // 9: the put-down figure erased, the carry walk published
  EXPECT_TRUE(blank());
  EXPECT_EQ(b.carryWalkFrom, 8);
  EXPECT_EQ(b.carryWalkTo, 37);
  EXPECT_EQ(b.carryWalkStride, 20.0f);
  b.stepSync = 1;
  sceneApu00100000();  // 10: the carry to (600, 700)
  EXPECT_EQ(b.walkStepTotal, 21);
  EXPECT_EQ(b.walkStepsDone, 11);
  EXPECT_EQ(b.carryWalkTo, 37);
  EXPECT_EQ(b.subjectX, 680);
  EXPECT_EQ(b.subjectY, 700);
  EXPECT_EQ((std::pair{b.leftHandX, b.leftHandY}), (std::pair{432, 674}));
  EXPECT_EQ((std::pair{b.targetHandX[0], b.targetHandY[0]}), (std::pair{432, 674}));
  EXPECT_EQ((std::pair{b.rightHandX, b.rightHandY}), (std::pair{518, 733}));
  for (int k = 0; k < 2; ++k) EXPECT_EQ((std::pair{b.heldObjectX[k], b.heldObjectY[k]}), (std::pair{518, 733}));
  EXPECT_TRUE(blank());
  EXPECT_EQ(g_scripts.subjectCursor, 11);
}

TEST_F(FetchScenes, WithoutTheStepFlagCodesSevenToTenChangeNothing) {
  SceneBlackboard& b = g_blackboard;
  b.objectX = 160, b.objectY = 700;
  b.object2X = 600, b.object2Y = 700;
  b.walkerX = 11, b.putDownX = 12, b.carryWalkTo = 13, b.leftHandX = 14, b.objectSync = 15;
  writeScript(g_scripts.subjectScript, {7, 8, 9, 10});
  repeat(sceneApu00100000, 4);
  EXPECT_EQ(g_scripts.subjectCursor, 4);
  EXPECT_EQ(b.putDownX, 12);
  EXPECT_EQ(b.carryWalkTo, 13);
  EXPECT_EQ(b.leftHandX, 14);
  EXPECT_EQ(b.objectSync, 15);
  EXPECT_EQ(b.subjectX, 1000);
  EXPECT_TRUE(blank());
}

TEST_F(FetchScenes, ClauseTwoWalksAwayAndClauseOneStrolls) {
  SceneBlackboard& b = g_blackboard;
  b.stepLength = 20;
  g_scripts.clause2SubjectScript.store(0, 17);
  sceneApu11000020();
  EXPECT_EQ(b.fallbackTargetX, 600);
  EXPECT_EQ(b.fallbackTargetY, 700);
  EXPECT_EQ(b.walkStepTotal, 50);
  EXPECT_EQ(b.walkStepsDone, 27);
  EXPECT_EQ(b.walkDirX, 1);
  EXPECT_EQ(b.walkDirY, 0);
  EXPECT_TRUE(blank());  // the final pose stands at x -580, off the screen

  // The stroll before any walker was placed: the last pose stays at (740, 700).
  g_scripts.clause1SubjectScript.store(0, 17);
  sceneApu11000010();
  EXPECT_NE(pixel(740, 650), kBlack);
  EXPECT_EQ(pixel(720, 650), kBlack);
  EXPECT_EQ(b.walkStepsDone, 27);  // no walk value written
}

TEST_F(FetchScenes, CallingSceneBeckonsAPartnerOver) {
  SceneBlackboard& b = g_blackboard;
  b.objectX = 160, b.objectY = 700;
  b.partnerReady = 1;
  b.fruitReady = 1;
  b.stepSync = 1;
  g_scripts.subjectScript.store(0, 64);
  sceneRuige00100500();
  EXPECT_EQ(b.walkStepTotal, 37);
  EXPECT_EQ(b.walkStepsDone, 19);
  EXPECT_EQ(b.walkDirX, -1);
  EXPECT_EQ(b.partnerReady, 0);
  EXPECT_EQ(b.receiverReady, 0);
  EXPECT_EQ(b.stepSync, 0);
  EXPECT_EQ(b.fruitReady, 1);
  // The call pose and one beckoning pose stand at (1000, 700); no mark stays.
  EXPECT_EQ(pixel(1000, 690), kBlack);
  EXPECT_EQ(pixel(980, 606), kRedPixel);
  EXPECT_EQ(differingPixels(snapshot(200, 600, 900, 760), std::vector<std::uint32_t>(700 * 160, 0)), 0u);

  // Code 62: the flags it needs.
  struct Case {
    int fruit, partner, receiver, step;
    bool calls;
  };
  const Case cases[] = {
      {0, 1, 0, 0, false}, {1, 0, 0, 0, false}, {1, 1, 0, 0, true}, {0, 0, 1, 0, true}, {0, 0, 0, 1, true},
  };
  for (const Case& c : cases) {
    clearScreen(0);
    b.fruitReady = c.fruit, b.partnerReady = c.partner, b.receiverReady = c.receiver, b.stepSync = c.step;
    g_scripts.subjectCursor = 0;
    g_scripts.subjectScript.store(0, 62);
    sceneRuige00100500();
    EXPECT_EQ(!blank(), c.calls);
    if (c.calls) EXPECT_EQ(b.fruitReady + b.partnerReady + b.receiverReady + b.stepSync, 0);
    else EXPECT_EQ(b.fruitReady + b.partnerReady, c.fruit + c.partner);
  }

  // The still answer: the tick at (300, 700), cursor and budget untouched.
  clearScreen(0);
  b.subjectAnswerMode = 1;
  const std::int32_t before = budget(SceneId::sceneRuige00100500);
  g_scripts.subjectCursor = 0;
  sceneRuige00100500();
  EXPECT_EQ(g_scripts.subjectCursor, 0);
  EXPECT_EQ(budget(SceneId::sceneRuige00100500), before);
  EXPECT_FALSE(blank());
  sceneRuige00100500();
  EXPECT_TRUE(blank());
}

TEST_F(FetchScenes, CallingBlockIdlesAndClosingFigures) {
  SceneBlackboard& b = g_blackboard;
  b.fruitReady = 1;
  writeScript(g_scripts.subjectScript, {61, 63, 11, 31, 33, 33, 34});
  b.stepSync = 1;
  repeat(sceneRuige00100500, 3);  // 61 and 63 budget only; 11 takes the step flag
  EXPECT_EQ(b.stepSync, 0);
  EXPECT_EQ(b.fruitReady, 1);
  EXPECT_EQ(g_scripts.subjectCursor, 3);
  EXPECT_EQ(budget(SceneId::sceneRuige00100500), 17);
  sceneRuige00100500();  // 31 without the flag: nothing
  EXPECT_TRUE(blank());
  sceneRuige00100500();  // 33: the call pose at (260, 700)
  EXPECT_NE(pixel(260, 650), kBlack);
  sceneRuige00100500();
  EXPECT_TRUE(blank());
  sceneRuige00100500();  // 34 is not the calling scene's
  EXPECT_EQ(g_scripts.subjectCursor, 6);
}

TEST_F(FetchScenes, SpriteMarksTheSentencesWords) {
  SentenceAnalysis& s = g_sentence;
  g_scripts.subjectScript.store(0, 33);
  auto run33 = [&] {
    clearScreen(0);
    g_scripts.subjectCursor = 0;
    sceneSprite00100000();
  };
  s.adverbialAnnotation = {"_ss00500000p", "_ss00500000f"};
  s.complementToken[0] = "很_ss00600000d";
  s.complementToken[1] = "多_ss00600000ad";
  run33();
  // The tick at 480 is drawn twice and cancels; 500, 540 and 560 stay beside the figure.
  EXPECT_EQ(pixel(510, 685), kYellowPixel);
  EXPECT_EQ(pixel(490, 685), kBlack);
  EXPECT_EQ(pixel(550, 685), kYellowPixel);
  EXPECT_EQ(pixel(570, 685), kYellowPixel);
  EXPECT_FALSE(regionBlank(200, 560, 320, 760));  // the sprite at its role position

  // Apples for a numeral or a measure word.
  s.adverbialAnnotation = {"", ""};
  s.complementToken[0] = s.complementToken[1] = "";
  struct Case {
    const char* a0;
    const char* a1;
    bool apples;
  };
  const Case cases[] = {{"_ss00400000m", "", true},
                        {"_ss00100000n", "_ss00400000q", true},
                        {"_ss00400000mq", "", false},
                        {"_ss00400003m", "", false}};
  for (const Case& c : cases) {
    s.attributeAnnotation = {c.a0, c.a1};
    run33();
    EXPECT_EQ(differingPixels(snapshot(400, 600, 520, 760), std::vector<std::uint32_t>(120 * 160, 0)) != 0, c.apples)
        << c.a0 << " " << c.a1;
  }

  // A preposition before a pronoun: the tick and the count 99.
  s.attributeAnnotation = {"", ""};
  s.adverbialAnnotation = {"_ss00500000p", "_ss00500000r"};
  run33();
  EXPECT_EQ(pixel(490, 685), kYellowPixel);
  EXPECT_EQ(g_blackboard.countLabelText, "动作次数=99 ");
}

TEST_F(FetchScenes, SpriteHandPointsAtThePresetWalker) {
  g_scripts.subjectScript.store(0, 3);
  sceneSprite00100000();
  EXPECT_EQ((std::pair{g_blackboard.leftHandX, g_blackboard.leftHandY}), (std::pair{972, 723}));
  EXPECT_EQ((std::pair{g_blackboard.rightHandX, g_blackboard.rightHandY}), (std::pair{1036, 676}));
  // Without a step length the walk makes no frame and the walker is placed at the start.
  g_scripts.subjectCursor = 0;
  writeScript(g_scripts.subjectScript, {1, 2});
  g_blackboard.objectX = 160, g_blackboard.objectY = 700;
  g_blackboard.walkStepsDone = 0;
  repeat(sceneSprite00100000, 2);
  EXPECT_EQ(g_blackboard.walkerX, 260);
  EXPECT_EQ(g_blackboard.walkerY, 700);
}

}  // namespace
}  // namespace kesu::scene_test
