// The scenes of 打: the striker and the struck person in the real order of the word loop and the
// dispatch rounds, the fallback walk, the struck persons of a question and the robot's refusal.
#include <gtest/gtest.h>

#include "common/console.h"
#include "figures_test_support.h"
#include "lexicon/tag_maps.h"
#include "platform/timing.h"
#include "scenes/figures/figures_entries.h"
#include "scenes/scene_step.h"
#include "state/lexicon_state.h"

namespace kesu::scene_test {
namespace {

class StrikeScenes : public FigureSceneTest {};

TEST_F(StrikeScenes, StatementInTheOrderOfTheWordLoopAndTheRounds) {
  ConsoleCapture capture;
  dispatchWordByTag("n", "阿朴_ss11000410n");
  dispatchWordByTag("v", "打_ss12000410v");
  dispatchWordByTag("n", "阿芮_ss13000410n");
  const SceneBlackboard& b = g_blackboard;
  for (int round = 1; round <= 3; ++round) {
    const PaceRecord before = paceRecord();
    sceneApu11000410();
    if (round == 3) {
      EXPECT_EQ(paceRecord().calls - before.calls, 16u);
      EXPECT_EQ(paceRecord().totalCount - before.totalCount, 16u * 600u);
    }
    sceneArui13000410();
  }
  EXPECT_EQ(b.walkStepTotal, 34);
  EXPECT_EQ(b.walkStepsDone, 19);
  EXPECT_EQ(b.walkDirX, -1);
  EXPECT_EQ(b.walkDirY, 0);
  EXPECT_EQ(b.walkerX, 240);
  EXPECT_EQ(b.walkerY, 700);
  EXPECT_EQ(budget(SceneId::sceneApu11000410), 16);
  EXPECT_EQ(g_scripts.clause1SubjectCursor, 4);
  sceneApu11000410();  // round 4: 44, idle
  sceneArui13000410();
  EXPECT_EQ(g_scripts.clause1SubjectCursor, 5);
  EXPECT_EQ(g_scripts.clause1ObjectCursor, 5);
  // The struck person at (160, 700), the striker's stance at (370, 700), nothing at the blow.
  EXPECT_EQ(pixel(160, 650), kRedPixel);
  EXPECT_EQ(pixel(370, 650), kMagentaPixel);
  EXPECT_EQ(pixel(240, 650), kBlack);
}

TEST_F(StrikeScenes, WalkToTheFallbackPointWithoutAnObject) {
  g_blackboard.objectX = 0, g_blackboard.objectY = 0;
  g_scripts.clause1SubjectScript.store(0, 42);
  sceneApu11000410();
  EXPECT_EQ(g_blackboard.walkStepTotal, 17);
  EXPECT_EQ(g_blackboard.walkStepsDone, 9);
  EXPECT_EQ(g_blackboard.walkerX, 640);
  EXPECT_EQ(g_blackboard.walkerY, 700);
  EXPECT_EQ(g_blackboard.fallbackTargetX, 600);
  EXPECT_EQ(pixel(640, 650), kMagentaPixel);  // the last walking pose stays
}

TEST_F(StrikeScenes, ShortWalkCodesOutsideTheRunAndTheSpentBudget) {
  g_lexicon.countActions = 1;
  writeScript(g_scripts.clause1SubjectScript, {16, 17, 19, 43, 30});
  sceneApu11000410();  // 16: cursor only
  EXPECT_EQ(budget(SceneId::sceneApu11000410), 20);
  EXPECT_EQ(g_scripts.clause1SubjectCursor, 1);
  const PaceRecord before = paceRecord();
  sceneApu11000410();  // 17: seven frames from 280 to 400
  EXPECT_EQ(paceRecord().calls - before.calls, 7u);
  EXPECT_EQ(g_blackboard.walkerX, 260);
  EXPECT_TRUE(regionBlank(0, 500, 1600, 800));
  budget(SceneId::sceneApu11000410) = 0;
  sceneApu11000410();  // 19 and 43 still count
  sceneApu11000410();
  EXPECT_EQ(g_blackboard.actionCount, 3);
  EXPECT_TRUE(regionBlank(0, 500, 1600, 800));
  sceneApu11000410();  // 30 holds the cursor
  sceneApu11000410();
  EXPECT_EQ(g_scripts.clause1SubjectCursor, 4);
}

TEST_F(StrikeScenes, StruckPersonsOfAQuestion) {
  g_lexicon.countActions = 1;
  // 阿朴 as the one who would be hit: drawn on 43, 130 px right of its position.
  writeScript(g_scripts.clause2ObjectScript, {0, 41, 42, 43, 44, 30});
  repeat(sceneApu13000520, 4);
  EXPECT_EQ(pixel(370, 650), kMagentaPixel);
  repeat(sceneApu13000520, 3);
  EXPECT_EQ(g_scripts.clause2ObjectCursor, 5);
  clearScreen(0);
  write(kObjectFile, "500,650,");
  g_scripts.clause2ObjectCursor = 3;
  sceneApu13000520();
  EXPECT_EQ(pixel(630, 600), kMagentaPixel);

  // The mouth on a take run draws on 3 and stops on 7; the hit run's 43 draws it as well.
  clearScreen(0);
  write(kObjectFile, "0,0,");
  g_scripts.clause2ObjectCursor = 0;
  writeScript(g_scripts.clause2ObjectScript, {0, 1, 2, 3, 4, 5, 6, 7, 8, 18});
  repeat(sceneMouth13000520, 4);
  EXPECT_EQ(pixel(370, 650), kMagentaPixel);
  repeat(sceneMouth13000520, 5);
  EXPECT_EQ(g_scripts.clause2ObjectCursor, 7);
  EXPECT_EQ(pixel(370, 650), kMagentaPixel);
  writeScript(g_scripts.clause2ObjectScript, {43, 18}, 7);
  repeat(sceneMouth13000520, 2);
  EXPECT_EQ(pixel(370, 650), kBlack);
  EXPECT_EQ(g_blackboard.actionCount, 1);

  // 阿芮 as the one struck never counts.
  writeScript(g_scripts.clause1ObjectScript, {18, 19});
  repeat(sceneArui13000410, 2);
  EXPECT_EQ(g_blackboard.actionCount, 1);
  EXPECT_EQ(g_scripts.clause1ObjectCursor, 2);
}

TEST_F(StrikeScenes, RobotRefusesAndSetsTheHarmMarks) {
  writeScript(g_scripts.clause2SubjectScript, {42, 43});
  ConsoleCapture capture;
  sceneArui11000520();
  EXPECT_EQ(g_blackboard.harmMark1, 123456789);
  EXPECT_EQ(g_blackboard.harmMark2, 99999999);
  EXPECT_EQ(pixel(160, 650), kRedPixel);
  clearScreen(0);
  const PaceRecord before = paceRecord();
  sceneArui11000520();
  EXPECT_EQ(capture.take(), "123456789机器人不得伤害人类！保护并服务人类是机器人的天职。");
  EXPECT_EQ(g_blackboard.harmMark3, 999);
  EXPECT_EQ(g_lexicon.robotB.mark, 123456789);
  EXPECT_EQ(pixel(610, 720), kYellowPixel);  // a stroke of the barred cross
  EXPECT_EQ(pixel(280, 650), kRedPixel);     // the robot stands 120 px further on
  EXPECT_EQ(pixel(160, 650), kBlack);
  EXPECT_EQ(paceRecord().calls - before.calls, 5u);

  // The swings follow the hit count; 43 alone prints the number only; a spent budget prints nothing.
  for (const auto& [hits, waits] : {std::pair{-1, 4u}, std::pair{1, 6u}}) {
    g_lexicon.hitCount = hits;
    g_blackboard.harmMark1 = 0;
    g_scripts.clause2SubjectCursor = 1;
    const PaceRecord from = paceRecord();
    sceneArui11000520();
    EXPECT_EQ(paceRecord().calls - from.calls, waits) << hits;
    EXPECT_EQ(capture.take(), "123456789");
  }
  g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneArui11000520)] = 0;
  g_scripts.clause2SubjectCursor = 1;
  sceneArui11000520();
  EXPECT_EQ(capture.take(), "");
  EXPECT_EQ(g_scripts.clause2SubjectCursor, 2);
}

}  // namespace
}  // namespace kesu::scene_test
