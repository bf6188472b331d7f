// The clause-2 partner, the sprites that act at their role position, and the step rule of every
// figure scene: an unhandled code holds cursor and budget, the 21st acted call draws nothing.
#include <gtest/gtest.h>

#include "figures_test_support.h"
#include "platform/timing.h"
#include "scenes/figures/figures_entries.h"
#include "scenes/scene_step.h"
#include "state/lexicon_state.h"

namespace kesu::scene_test {
namespace {

class PartnerAndSprites : public FigureSceneTest {};

TEST_F(PartnerAndSprites, PartnerFetchesThenReceives) {
  SceneBlackboard& b = g_blackboard;
  writeScript(g_scripts.clause2SubjectScript, {1, 2, 3, 11, 15, 16, 17, 18});
  sceneAling11000020();  // the walk from 980 to 260: nothing stays
  EXPECT_TRUE(regionBlank(0, 500, 1100, 800));
  sceneAling11000020();  // 2: the flag was 0, the arrival pose stays, the flag is 1
  EXPECT_EQ(b.stepSync, 1);
  EXPECT_FALSE(regionBlank(150, 560, 350, 760));
  b.stepSync = 0;
  sceneAling11000020();  // 3: the arrival pose erased, the reaching pose, hands at (260, 700)
  EXPECT_EQ((std::pair{b.leftHandX, b.leftHandY}), (std::pair{233, 724}));
  EXPECT_EQ((std::pair{b.rightHandX, b.rightHandY}), (std::pair{296, 676}));
  b.stepSync = 0;
  sceneAling11000020();  // 11: moves to 800, shows and hides the front figure
  EXPECT_EQ(b.clause2SubjectX, 800);
  EXPECT_EQ(b.stepSync, 1);
  EXPECT_TRUE(regionBlank(700, 500, 1100, 800));

  // Codes 15-18: with the mode 1 each draws; with the mode 0 the first sets the flag and the
  // others wait for another scene.
  clearScreen(0);
  b.stepSync = 0;
  const auto before = snapshot(0, 500, 1200, 800);
  repeat(sceneAling11000020, 4);
  EXPECT_EQ(b.stepSync, 0);
  EXPECT_EQ(g_scripts.clause2SubjectCursor, 8);
  EXPECT_NE(differingPixels(snapshot(0, 500, 1200, 800), before), 0u);
  clearScreen(0);
  b.partnerRedrawMode = 0;
  g_scripts.clause2SubjectCursor = 4;
  sceneAling11000020();
  EXPECT_EQ(b.stepSync, 1);
  const auto afterFirst = snapshot(0, 500, 1200, 800);
  repeat(sceneAling11000020, 3);
  EXPECT_EQ(differingPixels(snapshot(0, 500, 1200, 800), afterFirst), 0u);
  EXPECT_EQ(g_scripts.clause2SubjectCursor, 8);
}

TEST_F(PartnerAndSprites, RoleSpritesWaitsAndHandPoints) {
  struct Case {
    void (*scene)();
    std::uint64_t walkTotal;  // the pace counts of the come-in walk
  };
  const Case cases[] = {{sceneSprite00100100, 37u * 100000u},
                        {sceneSprite00100200, 18u * 1800000u + 19u * 1200600u},
                        {sceneSprite00100300, 37u * 100u}};
  for (const Case& c : cases) {
    g_scripts.subjectCursor = 0;
    writeScript(g_scripts.subjectScript, {1, 3});
    const PaceRecord before = paceRecord();
    c.scene();
    EXPECT_EQ(paceRecord().totalCount - before.totalCount, c.walkTotal);
    EXPECT_EQ(g_blackboard.walkerX, 1000);
    c.scene();
    EXPECT_EQ((std::pair{g_blackboard.leftHandX, g_blackboard.leftHandY}), (std::pair{233, 724}));
    EXPECT_EQ((std::pair{g_blackboard.rightHandX, g_blackboard.rightHandY}), (std::pair{296, 676}));
  }
  // The hand points follow the role position, not the walk.
  write(kSubjectFile, "600,700,");
  g_scripts.subjectCursor = 1;
  sceneSprite00100300();
  EXPECT_EQ((std::pair{g_blackboard.leftHandX, g_blackboard.leftHandY}), (std::pair{573, 724}));
  EXPECT_EQ((std::pair{g_blackboard.rightHandX, g_blackboard.rightHandY}), (std::pair{636, 676}));
  // Code 5 with the flag: the lifted hands.
  write(kSubjectFile, "0,0,");
  g_scripts.subjectCursor = 0;
  g_scripts.subjectScript.store(0, 5);
  g_blackboard.stepSync = 1;
  sceneSprite00100100();
  EXPECT_EQ((std::pair{g_blackboard.leftHandX, g_blackboard.leftHandY}), (std::pair{252, 727}));
  EXPECT_EQ((std::pair{g_blackboard.rightHandX, g_blackboard.rightHandY}), (std::pair{280, 704}));
}

TEST_F(PartnerAndSprites, RoleSpriteLabelsAndMarks) {
  g_lexicon.countActions = 1;
  g_lexicon.timeActions = 1;
  writeScript(g_scripts.subjectScript, {7, 0, 30, 33, 14});
  g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneSprite00100300)] = 0;
  sceneSprite00100300();  // code 7 shows both labels whatever the budget
  EXPECT_EQ(g_blackboard.actionCount, 1);
  EXPECT_EQ(g_blackboard.countLabelText, "动作次数=1 ");
  g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneSprite00100300)] = 20;
  clearScreen(0);
  sceneSprite00100300();  // 0: the arrival pose at (260, 700)
  EXPECT_FALSE(regionBlank(150, 560, 350, 760));
  sceneSprite00100300();  // 30: the dotted bar at (280, 700)
  sceneSprite00100300();  // 33: the put-down pose and the bar again
  sceneSprite00100300();  // 14 is not handled
  EXPECT_EQ(g_scripts.subjectCursor, 4);
}

// Every figure scene of the family: a code outside its table holds cursor and budget; once the
// budget is spent a drawing code draws nothing but the cursor moves on.
TEST_F(PartnerAndSprites, StepRuleOfEveryMember) {
  struct Member {
    const char* name;
    void (*scene)();
    SceneId id;
    ActionScript ScriptBoard::*script;
    std::int32_t ScriptBoard::*cursor;
    int unhandled, idle, drawing;
  };
  const Member members[] = {
      {"Apu11000010", sceneApu11000010, SceneId::sceneApu11000010, &ScriptBoard::clause1SubjectScript,
       &ScriptBoard::clause1SubjectCursor, 11, 0, 2},
      {"Apu11000020", sceneApu11000020, SceneId::sceneApu11000020, &ScriptBoard::clause2SubjectScript,
       &ScriptBoard::clause2SubjectCursor, 20, 9, 2},
      {"Apu11000410", sceneApu11000410, SceneId::sceneApu11000410, &ScriptBoard::clause1SubjectScript,
       &ScriptBoard::clause1SubjectCursor, 1, 41, 43},
      {"Aling11000020", sceneAling11000020, SceneId::sceneAling11000020, &ScriptBoard::clause2SubjectScript,
       &ScriptBoard::clause2SubjectCursor, 21, 0, 2},
      {"Apu00100000", sceneApu00100000, SceneId::sceneApu00100000, &ScriptBoard::subjectScript,
       &ScriptBoard::subjectCursor, 11, 0, 30},
      {"Ruige00100500", sceneRuige00100500, SceneId::sceneRuige00100500, &ScriptBoard::subjectScript,
       &ScriptBoard::subjectCursor, 34, 61, 33},
      {"Sprite00100000", sceneSprite00100000, SceneId::sceneSprite00100000, &ScriptBoard::subjectScript,
       &ScriptBoard::subjectCursor, 15, 9, 27},
      {"Sprite00100100", sceneSprite00100100, SceneId::sceneSprite00100100, &ScriptBoard::subjectScript,
       &ScriptBoard::subjectCursor, 14, 9, 11},
      {"Sprite00100200", sceneSprite00100200, SceneId::sceneSprite00100200, &ScriptBoard::subjectScript,
       &ScriptBoard::subjectCursor, 27, 9, 11},
      {"Sprite00100300", sceneSprite00100300, SceneId::sceneSprite00100300, &ScriptBoard::subjectScript,
       &ScriptBoard::subjectCursor, 29, 9, 11},
      {"Arui13000410", sceneArui13000410, SceneId::sceneArui13000410, &ScriptBoard::clause1ObjectScript,
       &ScriptBoard::clause1ObjectCursor, 4, 0, 41},
      {"Apu13000520", sceneApu13000520, SceneId::sceneApu13000520, &ScriptBoard::clause2ObjectScript,
       &ScriptBoard::clause2ObjectCursor, 7, 0, 43},
      {"Mouth13000520", sceneMouth13000520, SceneId::sceneMouth13000520, &ScriptBoard::clause2ObjectScript,
       &ScriptBoard::clause2ObjectCursor, 7, 0, 3},
      {"Arui11000520", sceneArui11000520, SceneId::sceneArui11000520, &ScriptBoard::clause2SubjectScript,
       &ScriptBoard::clause2SubjectCursor, 2, 0, 42},
  };
  for (const Member& m : members) {
    g_scripts.reset();
    clearScreen(0);
    std::int32_t& budget = g_blackboard.budgets[static_cast<std::size_t>(m.id)];
    budget = 20;
    ActionScript& script = g_scripts.*m.script;
    std::int32_t& cursor = g_scripts.*m.cursor;
    script.store(0, m.unhandled);
    m.scene();
    EXPECT_EQ(cursor, 0) << m.name;
    EXPECT_EQ(budget, 20) << m.name;
    // The drawing code draws while the budget lasts.
    script.store(0, m.drawing);
    m.scene();
    EXPECT_FALSE(regionBlank(0, 0, 1400, 900)) << m.name;
    // The last unit of the budget spent by an idle call, then the drawing code: nothing drawn,
    // the cursor moves on.
    clearScreen(0);
    cursor = 0;
    budget = 1;
    script.store(0, m.idle);
    script.store(1, m.drawing);
    repeat(m.scene, 2);
    EXPECT_EQ(budget, 0) << m.name;
    EXPECT_EQ(cursor, 2) << m.name;
    EXPECT_TRUE(regionBlank(0, 0, 1400, 900)) << m.name;
  }
}

}  // namespace
}  // namespace kesu::scene_test
