// The who-question figure (cursor choice, answer, standing point, carry, give) and the
// what-question sticks (row, hands, replayed carry) in the order of the word loop and rounds.
#include <gtest/gtest.h>

#include "../figures/figures_test_support.h"
#include "lexicon/tag_maps.h"
#include "platform/timing.h"
#include "scenes/figures/figures_entries.h"
#include "scenes/questions/questions_entries.h"
#include "state/lexicon_state.h"
#include "state/sentence_state.h"

namespace kesu::scene_test {
namespace {

class WhoAndWhat : public FigureSceneTest {};

TEST_F(WhoAndWhat, WhoChoosesTheCursorOfItsSlot) {
  struct Case {
    int slot;  // -1: none
    int played, andFlag, clause2Flag;
  };
  const Case cases[] = {{1, 7, 1, 0}, {2, 9, 0, 1}, {0, 3, 0, 0}, {-1, 3, 1, 1}};
  for (const Case& c : cases) {
    g_sentence.subjectToken = {};
    if (c.slot >= 0) g_sentence.subjectToken[static_cast<std::size_t>(c.slot)] = "谁_ss00100500ry";
    if (c.slot == 1) g_sentence.subjectToken[2] = "谁_ss00100500ry";  // slot 1 wins over slot 2
    g_lexicon.andConjunction = 1;
    g_blackboard.alsoStepClause2 = 1;
    g_scripts.subjectCursor = 3;
    g_scripts.clause1SubjectCursor = 7;
    g_scripts.clause2SubjectCursor = 9;
    sceneWho00100500();  // code 0 everywhere: budget only
    EXPECT_EQ(g_scripts.subjectCursor, c.played + 1) << c.slot;
    EXPECT_EQ(g_lexicon.andConjunction, c.andFlag) << c.slot;
    EXPECT_EQ(g_blackboard.alsoStepClause2, c.clause2Flag) << c.slot;
    EXPECT_EQ(g_scripts.clause1SubjectCursor, 7 + c.andFlag) << c.slot;
    EXPECT_EQ(g_scripts.clause2SubjectCursor, 9 + c.clause2Flag) << c.slot;
  }
}

TEST_F(WhoAndWhat, WhoWalksCarriesAndGives) {
  SceneBlackboard& b = g_blackboard;
  b.objectX = 160, b.objectY = 700;
  writeScript(g_scripts.subjectScript, {1, 2, 9, 10, 12, 11});
  sceneWho00100500();
  EXPECT_EQ(g_sentence.answerText, "爷爷，父亲都是");
  EXPECT_EQ(g_sentence.answerVerdict, 1);
  EXPECT_EQ(b.walkStepTotal, 37);
  EXPECT_EQ(b.walkStepsDone, 19);
  sceneWho00100500();  // the standing point mirrors the walk to the right
  EXPECT_EQ((std::pair{b.subjectX, b.subjectY}), (std::pair{1760, 700}));
  // Code 9 at a standing point x 1600 (a walk of 15 paces).
  b.walkStepsDone = 15;
  b.stepSync = 1;
  sceneWho00100500();
  EXPECT_EQ(b.carryWalkFrom, 8);
  EXPECT_EQ(b.carryWalkTo, 36);
  EXPECT_EQ(b.carryWalkStride, 20.0f);
  EXPECT_EQ((std::pair{b.objectX, b.objectY}), (std::pair{160, 700}));
  b.stepSync = 1;
  sceneWho00100500();  // code 10: 28 + 29 moves
  EXPECT_EQ(b.walkStepsDone, 57);
  // Code 12 with the fruit flag alone draws nothing; code 11 gives at the file position.
  clearScreen(0);
  b.fruitReady = 1;
  sceneWho00100500();
  EXPECT_TRUE(regionBlank(0, 500, 1800, 900));
  EXPECT_EQ(b.fruitReady, 1);
  b.receiverReady = 1;
  sceneWho00100500();
  EXPECT_EQ((std::pair{b.leftHandX, b.leftHandY}), (std::pair{832, 674}));
  EXPECT_EQ((std::pair{b.targetHandX[0], b.targetHandY[0]}), (std::pair{832, 674}));
  EXPECT_EQ((std::pair{b.heldObjectX[0], b.heldObjectY[0]}), (std::pair{918, 733}));
  EXPECT_EQ((std::pair{b.heldObjectX[1], b.heldObjectY[1]}), (std::pair{838, 733}));
  EXPECT_EQ(b.receiverReady, 0);
  EXPECT_EQ(g_scripts.subjectCursor, 6);
}

TEST_F(WhoAndWhat, WhatQuestionWithAFetchingActor) {
  // 谁 takes 什么: the word loop, then eight rounds, the actor before the object.
  dispatchWordByTag("ry", "谁_ss00100500ry");
  dispatchWordByTag("v", "拿_ss00200500v");
  dispatchWordByTag("ry", "什么_ss00300500ry");
  g_sentence.subjectToken[0] = "谁_ss00100500ry";
  SceneBlackboard& b = g_blackboard;
  for (int round = 0; round < 8; ++round) {
    sceneWho00100500();
    sceneWhat00300500();
  }
  EXPECT_EQ(b.walkStepTotal, 20);
  EXPECT_EQ(g_scripts.subjectCursor, 9);
  EXPECT_EQ(g_scripts.objectCursor, 9);
  // The recorded sticks follow the lifted hands at (1440, 700).
  EXPECT_EQ((std::pair{b.fruitLeftX, b.fruitLeftY}), (std::pair{1439, 727}));
  EXPECT_EQ((std::pair{b.fruitRightX, b.fruitRightY}), (std::pair{1468, 711}));
  EXPECT_FALSE(regionBlank(1380, 560, 1500, 760));
}

TEST_F(WhoAndWhat, WhatReplaysTheCarryWalk) {
  SceneBlackboard& b = g_blackboard;
  b.subjectX = 1000, b.subjectY = 700;
  b.leftHandX = 900, b.leftHandY = 600, b.rightHandX = 950, b.rightHandY = 600;
  struct Case {
    int from, to;
    bool sticksStay;
  };
  for (const Case c : {Case{8, 12, true}, Case{8, 8, true}, Case{9, 8, false}}) {
    clearScreen(0);
    b.fruitLeftX = b.fruitRightX = 3000;  // the recorded pair off the picture
    b.carryWalkFrom = c.from, b.carryWalkTo = c.to, b.carryWalkStride = 20;
    b.stepSync = 0;
    g_scripts.objectCursor = 0;
    g_scripts.objectScript.store(0, 10);
    sceneWhat00300500();
    EXPECT_EQ(!regionBlank(0, 400, 2200, 900), c.sticksStay) << c.from << "-" << c.to;
    EXPECT_EQ(b.stepSync, 1);
  }
}

}  // namespace
}  // namespace kesu::scene_test
