// The media examples end to end in the process: 纸筒人看文件 with "3" typed into the main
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
  fs::copy(fs::path(KESU_SOURCE_DIR) / "examples/15-file-menu", dir_, fs::copy_options::recursive);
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

namespace kesu::scene_test {
namespace {

using DuckSongSentence = SceneTest;

// 纸筒人唱鸭歌: the man's step and the song's step in the rounds of the same sentence; the song
// is spoken once (its 38), and nothing is left of the script.
TEST_F(DuckSongSentence, TheManActsAndTheSongIsSpokenOnce) {
  write(kSubjectFile, "0,0,");
  write(kObjectFile, "0,0,");
  write(utf8(u8"应答信号.txt"), "2");
  write(utf8(u8"标注参数0.txt"), "3,");
  write(utf8(u8"标注0.txt"), "纸筒人_ss00100000n$唱_ss00200000v$鸭歌_ss00300000n$");
  g_mainInput.reset();
  g_processSink.recording = true;
  setUpWindows();
  ConsoleCapture capture;
  readPassage();
  ASSERT_TRUE(preparePassage());
  runSentenceLoop();
  std::size_t songs = 0;
  for (const auto& argv : g_processSink.speech)
    songs += argv.back().find(utf8(u8"展翅向天歌")) != std::string::npos;
  EXPECT_EQ(songs, 1u);
  EXPECT_EQ(g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneDuckSong00300000)], 18);
  EXPECT_LT(g_blackboard.budgets[static_cast<std::size_t>(SceneId::scenePaperTubeMan00100000)], 20);
  EXPECT_FALSE(std::filesystem::exists(hostPath(g_settings.paths.speechScript)));
}

}  // namespace
}  // namespace kesu::scene_test
