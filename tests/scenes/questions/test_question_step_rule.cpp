// The step rule of every scene of the question family and of the sprite by mood and as pivot:
// a code outside the scene's table holds cursor and budget; once the budget is spent a drawing
// code draws nothing but the cursor moves on.
#include <gtest/gtest.h>

#include "../figures/figures_test_support.h"
#include "scenes/figures/figures_entries.h"
#include "scenes/questions/questions_entries.h"
#include "state/lexicon_state.h"

namespace kesu::scene_test {
namespace {

using QuestionStepRule = SceneTest;

// Runs every listed scene through three checks: a code outside its table moves neither cursor nor
// budget, a drawing code changes the screen, and with a budget of 1 the idle code uses it up, so
// the drawing code after it leaves the screen blank while the cursor still reaches 2.
TEST_F(QuestionStepRule, EveryMember) {
  struct Member {
    const char* name;
    void (*scene)();
    SceneId id;
    // Pointers to members let one loop reach whichever script of g_scripts a scene reads. Each
    // round applies them to g_scripts.
    ActionScript ScriptBoard::*script;
    std::int32_t ScriptBoard::*cursor;  // the cursor the scene moves
    // Three codes per scene: one outside its table, one that acts without drawing anything, and
    // one that draws.
    int unhandled, idle, drawing;
    // Checked before this member's round writes its budget, so it is the value the scene holds
    // untouched.
    int budget;  // at program start
  };
  const Member members[] = {
      {"Sprite00100700", sceneSprite00100700, SceneId::sceneSprite00100700, &ScriptBoard::subjectScript,
       &ScriptBoard::subjectCursor, 14, 9, 2, 20},
      {"Sprite00100400", sceneSprite00100400, SceneId::sceneSprite00100400, &ScriptBoard::subjectScript,
       &ScriptBoard::subjectCursor, 29, 9, 2, 20},
      {"Who00100500", sceneWho00100500, SceneId::sceneWho00100500, &ScriptBoard::subjectScript,
       &ScriptBoard::subjectCursor, 15, 0, 18, 20},
      {"What00300500", sceneWhat00300500, SceneId::sceneWhat00300500, &ScriptBoard::objectScript,
       &ScriptBoard::objectCursor, 19, 2, 1, 20},
      {"WhatColloquial00300500", sceneWhatColloquial00300500, SceneId::sceneWhatColloquial00300500,
       &ScriptBoard::objectScript, &ScriptBoard::objectCursor, 30, 2, 1, 20},
      {"Apple11000410", sceneApple11000410, SceneId::sceneApple11000410, &ScriptBoard::clause1SubjectScript,
       &ScriptBoard::clause1SubjectCursor, 20, 0, 18, 12},
      {"Pear11000410", scenePear11000410, SceneId::scenePear11000410, &ScriptBoard::clause1SubjectScript,
       &ScriptBoard::clause1SubjectCursor, 11, 0, 18, 12},
      {"Money13000410", sceneMoney13000410, SceneId::sceneMoney13000410, &ScriptBoard::clause1ObjectScript,
       &ScriptBoard::clause1ObjectCursor, 16, 0, 18, 12},
      {"Money11000520", sceneMoney11000520, SceneId::sceneMoney11000520, &ScriptBoard::clause2SubjectScript,
       &ScriptBoard::clause2SubjectCursor, 14, 1, 40, 12},
      {"Apple13000520", sceneApple13000520, SceneId::sceneApple13000520, &ScriptBoard::clause2ObjectScript,
       &ScriptBoard::clause2ObjectCursor, 11, 0, 40, 12},
      {"Pear13000520", scenePear13000520, SceneId::scenePear13000520, &ScriptBoard::clause2ObjectScript,
       &ScriptBoard::clause2ObjectCursor, 33, 0, 40, 12},
      {"Apple13000010", sceneApple13000010, SceneId::sceneApple13000010, &ScriptBoard::clause1ObjectScript,
       &ScriptBoard::clause1ObjectCursor, 25, 0, 30, 20},
      {"Apple13000020", sceneApple13000020, SceneId::sceneApple13000020, &ScriptBoard::clause2ObjectScript,
       &ScriptBoard::clause2ObjectCursor, 40, 9, 30, 20},
      {"Apple13000030", sceneApple13000030, SceneId::sceneApple13000030, &ScriptBoard::clause3ObjectScript,
       &ScriptBoard::clause3ObjectCursor, -1, 9, 30, 20},
      {"Sprite00300300", sceneSprite00300300, SceneId::sceneSprite00300300, &ScriptBoard::subjectScript,
       &ScriptBoard::subjectCursor, 18, 1, 0, 20},
      {"Reason00300500", sceneReason00300500, SceneId::sceneReason00300500, &ScriptBoard::objectScript,
       &ScriptBoard::objectCursor, 29, 1, 18, 20},
  };
  for (const Member& m : members) {
    // Empty scripts, cursors at 0 and a blank screen, so the checks below see only this member's
    // effects.
    g_scripts.reset();
    clearScreen(0);
    g_lexicon.quantityB = 1;
    g_lexicon.itemCount = 1;
    // A reference, so the later write of 1 and the checks reach this scene's own slot in the
    // budget table.
    std::int32_t& budget = g_blackboard.budgets[static_cast<std::size_t>(m.id)];
    EXPECT_EQ(budget, m.budget) << m.name;
    ActionScript& script = g_scripts.*m.script;
    std::int32_t& cursor = g_scripts.*m.cursor;
    // With the cursor at 0, slot 0 is what the next call reads.
    script.store(0, m.unhandled);
    m.scene();
    EXPECT_EQ(cursor, 0) << m.name;
    EXPECT_EQ(budget, m.budget) << m.name;
    // The unhandled call left the cursor at 0, so this call reads the drawing code from the same
    // slot.
    script.store(0, m.drawing);
    m.scene();
    // The whole 1400 by 900 region against all zeros: at least one pixel must differ.
    EXPECT_NE(differingPixels(snapshot(0, 0, 1400, 900), std::vector<std::uint32_t>(1400 * 900, 0)), 0u) << m.name;
    clearScreen(0);
    // Rewinds the cursor and leaves one unit of budget, for the idle code at slot 0 to spend
    // before the drawing code at slot 1.
    cursor = 0;
    budget = 1;
    script.store(0, m.idle);
    script.store(1, m.drawing);
    m.scene();
    m.scene();
    EXPECT_EQ(budget, 0) << m.name;
    EXPECT_EQ(cursor, 2) << m.name;
    // Both calls advanced the cursor, yet the drawing code, meeting a spent budget, left every
    // pixel at 0.
    EXPECT_EQ(differingPixels(snapshot(0, 0, 1400, 900), std::vector<std::uint32_t>(1400 * 900, 0)), 0u) << m.name;
  }
}

}  // namespace
}  // namespace kesu::scene_test
