// The scene of 所见 as main-clause subject, played through the vn map on the headless screen.
#include "../scenes/scene_test_support.h"
#include "lexicon/verb_maps.h"
#include "scenes/scene_ids.h"

namespace kesu {
namespace {

class SeenScene : public scene_test::SceneTest {
 protected:
  std::int32_t& budget() { return g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneSeen00100000)]; }
  // The pixels around the label's place (300, 700).
  static std::vector<std::uint32_t> labelBox() {
    std::vector<std::uint32_t> box;
    const std::uint32_t* p = screenPixels();
    for (int y = 690; y < 780; ++y)
      for (int x = 290; x < 700; ++x) box.push_back(p[static_cast<std::size_t>(y) * kScreenWidth + x]);
    return box;
  }
  // Plays one step and says how many pixels of the label's box changed.
  std::size_t step() {
    const auto before = labelBox();
    g_vnHandlerMap.dispatch("所见_ss00100000vn");
    return scene_test::differingPixels(before, labelBox());
  }
};

TEST_F(SeenScene, PlaysLabelAtCodeZeroAndOnlyBudgetAtCodeOne) {
  write(scene_test::kSubjectFile, "8,9,");  // never read: the scene has no position file
  for (std::int32_t code : {0, 1, 19}) g_scripts.subjectScript.store(code == 19 ? 2 : code, code);
  EXPECT_EQ(budget(), 20);

  EXPECT_GT(step(), 0u);  // code 0: the label
  EXPECT_EQ(g_scripts.subjectCursor, 1);
  EXPECT_EQ(budget(), 19);
  EXPECT_EQ(g_blackboard.subjectX, 1000);
  EXPECT_EQ(g_blackboard.subjectY, 700);
  EXPECT_EQ(g_blackboard.walkerX, 1000);
  EXPECT_EQ(g_blackboard.walkerY, 700);
  EXPECT_EQ(g_blackboard.stepLength, 20);

  EXPECT_EQ(step(), 0u);  // code 1: nothing drawn, budget spent
  EXPECT_EQ(g_scripts.subjectCursor, 2);
  EXPECT_EQ(budget(), 18);

  for (int i = 0; i < 3; ++i) {  // code 19: no case, the scene stays on it
    EXPECT_EQ(step(), 0u);
    EXPECT_EQ(g_scripts.subjectCursor, 2);
    EXPECT_EQ(budget(), 18);
  }
  EXPECT_FALSE(scene_test::fs::exists(path(scene_test::kSpeechSyncFile)));
}

TEST_F(SeenScene, SpentBudgetStillAdvancesAndCursorOutsideTheScriptStops) {
  budget() = 0;
  EXPECT_EQ(step(), 0u);  // code 0 without budget: no label, but the cursor moves on
  EXPECT_EQ(g_scripts.subjectCursor, 1);
  EXPECT_EQ(budget(), 0);

  budget() = 20;
  for (std::int32_t cursor : {200, kCancelledCursor}) {
    g_scripts.subjectCursor = cursor;
    EXPECT_EQ(step(), 0u);
    EXPECT_EQ(g_scripts.subjectCursor, cursor);
    EXPECT_EQ(budget(), 20);
  }
}

}  // namespace
}  // namespace kesu
