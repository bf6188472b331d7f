// The strike example end to end in the process: the hand-over files of examples/09-strike read,
// the sentence analysed, read out and dispatched; the struck person and the striker's last
// stance stand on the screen.
#include <gtest/gtest.h>

#include "common/console.h"
#include "driver/hand_over.h"
#include "driver/passage_preparation.h"
#include "driver/sentence_loop.h"
#include "figures_test_support.h"

namespace kesu::scene_test {
namespace {

using StrikeExample = SceneTest;

TEST_F(StrikeExample, StruckPersonAndStrikerStanceStay) {
  fs::copy(fs::path(KESU_SOURCE_DIR) / "examples/09-strike", dir_, fs::copy_options::recursive);
  write(kSubjectFile, "0,0,");
  write(kObjectFile, "0,0,");
  ConsoleCapture capture;
  readPassage();
  ASSERT_TRUE(preparePassage());
  runSentenceLoop();
  EXPECT_EQ(g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneApu11000410)], 0);
  EXPECT_EQ(pixel(160, 650), kRedPixel);
  EXPECT_EQ(pixel(370, 650), kMagentaPixel);
  EXPECT_EQ(pixel(240, 650), kBlack);
}

}  // namespace
}  // namespace kesu::scene_test
