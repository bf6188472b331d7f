// The file menu example end to end in the process: 纸筒人看文件 with "3" typed into the main
// window draws the file menu while the sentence is parsed, opens "d:\朔弥.doc" once, and the
// run's final wait ends at once although the menu took the quit message.
#include <gtest/gtest.h>

#include "common/console.h"
#include "common/main_window.h"
#include "driver/hand_over.h"
#include "driver/passage_preparation.h"
#include "driver/sentence_loop.h"
#include "driver/start_up.h"
#include "platform/process.h"
#include "platform/window.h"
#include "tests/scenes/scene_test_support.h"

namespace kesu::scene_test {
namespace {

using FileMenuExample = SceneTest;

TEST_F(FileMenuExample, TypedThreeOpensTheDocumentAndTheRunEnds) {
  fs::copy(fs::path(KESU_SOURCE_DIR) / "examples/11-file-menu", dir_, fs::copy_options::recursive);
  g_mainInput.reset();
  g_processSink.recording = true;
  setUpWindows();
  postMessage(mainWindow(), kMsgChar, '3');
  ConsoleCapture capture;
  readPassage();
  ASSERT_TRUE(preparePassage());
  runSentenceLoop();
  EXPECT_TRUE(quitTaken());
  ASSERT_EQ(g_processSink.shell.size(), 1u);
  EXPECT_EQ(g_processSink.shell[0].at(1), hostPath("d:\\朔弥.doc"));
  EXPECT_LT(g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneFile00300000)], 20);
  EXPECT_EQ(pumpUntilQuit(), 0);
  g_mainInput.reset();
}

}  // namespace
}  // namespace kesu::scene_test
