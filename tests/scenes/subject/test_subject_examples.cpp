// The subject examples end to end in the process: the hand-over files read, the sentence
// analysed, read out and dispatched, the subject scene played in the word loop and the rounds.
#include <gtest/gtest.h>

#include "common/console.h"
#include "driver/hand_over.h"
#include "driver/passage_preparation.h"
#include "driver/sentence_loop.h"
#include "platform/screen.h"
#include "subject_test_support.h"

namespace kesu::scene_test {
namespace {

class SubjectExample : public SceneTest {
 protected:
  void run(const char* example) {
    fs::copy(fs::path(KESU_SOURCE_DIR) / "examples" / example, dir_, fs::copy_options::recursive);
    ConsoleCapture capture;
    readPassage();
    ASSERT_TRUE(preparePassage());
    runSentenceLoop();
  }
};

TEST_F(SubjectExample, HeWalksToTheAppleTakesItAndPutsItDown) {
  // 他把苹果拿: 他 walks 17 paces from (1000, 700) to the apple at (260, 700), stoops at 320 and
  // takes, lifts and puts the apple down there in turn with the apple's scene.
  run("05-subject-giving");
  EXPECT_EQ(g_blackboard.walkerX, 320);
  EXPECT_EQ(g_blackboard.walkerY, 700);
  EXPECT_EQ(g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneHe00100000)], 0);
  EXPECT_EQ(readScreenPixel(320, 680), kMagenta) << "a figure stands at the arrival place";
}

TEST_F(SubjectExample, TheThinkingHeStoopsWhereHeStands) {
  // 他拿 with 他 as the one who wants: the opening stoop at (260, 700), no walk (the object
  // figure at x 0 lies nearer than 320 px), the reach at his own place.
  run("06-subject-thinking");
  EXPECT_EQ(g_blackboard.walkStepsDone, 0);
  EXPECT_EQ((HandPoint{g_blackboard.leftHandX, g_blackboard.leftHandY}), (HandPoint{233, 724}));
  EXPECT_EQ((HandPoint{g_blackboard.rightHandX, g_blackboard.rightHandY}), (HandPoint{296, 676}));
  EXPECT_EQ(g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneHe00100100)], 0);
}

}  // namespace
}  // namespace kesu::scene_test
