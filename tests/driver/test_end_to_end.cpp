// Runs the built program on a fixture drive directory and compares the console's raw GBK
// bytes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/shared_objects.h"
#include "driver_test_support.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "program_run.h"
#include "scenes/articulated_figure.h"
#include "scenes/scene_step.h"

namespace kesu {
namespace {

using namespace test_support;

// The frame files of a --frames directory in the order they were written.
std::vector<fs::path> frameFiles(const fs::path& frames) {
  std::vector<fs::path> names;
  for (const auto& entry : fs::directory_iterator(frames)) names.push_back(entry.path());
  std::sort(names.begin(), names.end());
  return names;
}

class EndToEnd : public DriveTest {
 protected:
  // Copies a fixture set of hand-over files into the drive directory.
  void useFixture(const std::string& name) {
    fs::copy(fs::path(KESU_SOURCE_DIR) / "tests/fixtures/driver" / name, dir_, fs::copy_options::recursive);
  }
  // Copies a bundled example's hand-over files into the drive directory.
  void useExample(const std::string& name) {
    fs::copy(fs::path(KESU_SOURCE_DIR) / "examples" / name, dir_, fs::copy_options::recursive);
  }
  // Runs a bundled example with --frames (it must end with status 0); its frame files in the
  // order they were written.
  std::vector<fs::path> framesOfExample(const std::string& name) {
    useExample(name);
    const fs::path frames = dir_ / "frames";
    ProgramRun run = runKesu(dir_, 120000, {"--frames", frames.string()});
    EXPECT_EQ(run.status, 0);
    return frameFiles(frames);
  }
};

TEST_F(EndToEnd, HandOverPreparationAndSentenceTraces) {
  useFixture("two-sentences");
  ProgramRun run = runKesu(dir_);
  EXPECT_EQ(run.status, 0);
  const std::string passage = "我_ss00100000rr$吃_ss00200000v$苹果_ss00300000n$他_ss00100000rr$拿_ss00200000v$";
  const std::string preparation = "----------p001-----------3---2-------n036------2"
                                  "-----------str000-----------------" + passage +
                                  "----str000中分格符数组p0f0[]---- 2,  18,  35,  50,  66, ";
  ASSERT_GE(run.console.size(), preparation.size());
  EXPECT_EQ(run.console.substr(0, preparation.size()), preparation);
  EXPECT_NE(run.console.find("---------i036 0------------------0------------"), std::string::npos);
  const std::string end = "-----------i036------------1------------244NNNNNNNNNNN-----结束---dNNNNNNNNNNNN";
  ASSERT_GE(run.console.size(), end.size());
  EXPECT_EQ(run.console.substr(run.console.size() - end.size()), end);
  EXPECT_EQ(read(kSignalName), "0") << "the hand-over is acknowledged";
}

// The colour of pixel (x, y) of a frame, as 0x00RRGGBB.
std::uint32_t rgbAt(const Picture& frame, int x, int y) {
  const std::uint8_t* p =
      &frame.rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) + static_cast<std::size_t>(x)) * 3u];
  return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
}

TEST_F(EndToEnd, TheSentenceIsReadOutAndItsSceneFramesFollow) {
  useExample("04-seen");
  const fs::path frames = dir_ / "frames";
  ProgramRun run = runKesu(dir_, 120000, {"--frames", frames.string()});
  EXPECT_EQ(run.status, 0);
  EXPECT_FALSE(fs::exists(dir_ / "voice.vbs"));
  // One frame per scene step: one from the word loop, 20 from the dispatch rounds.
  const std::vector<fs::path> names = frameFiles(frames);
  ASSERT_EQ(names.size(), 21u);
  // The read-out label at (300, 100) is drawn after the first frame and erased to white.
  for (std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{20}}) {
    SCOPED_TRACE(names[i].filename().string());
    Picture frame = loadPictureHost(names[i].string());
    ASSERT_TRUE(frame.ok) << frame.error;
    EXPECT_EQ(rgbAt(frame, 305, 110), i == 0 ? 0x00F0F0F0u : 0x00FFFFFFu) << "main window background, then white";
  }
}

// What is drawn after the last scene step is in one more frame written when the run ends:
// the buying problem's answer label (its background 0xB464C8, (200, 100, 180) as RGB, at
// (600, 700)) is in the last frame and in none before it.
TEST_F(EndToEnd, TheLastFrameShowsWhatWasDrawnAfterTheLastStep) {
  const std::vector<fs::path> names = framesOfExample("10-buying");
  ASSERT_GE(names.size(), 2u);
  Picture last = loadPictureHost(names.back().string());
  Picture before = loadPictureHost(names[names.size() - 2].string());
  ASSERT_TRUE(last.ok && before.ok);
  EXPECT_EQ(rgbAt(last, 600, 700), 0x00C864B4u);
  EXPECT_NE(rgbAt(before, 600, 700), 0x00C864B4u);
}

// A frames directory that cannot be used is refused when the options are read: one stderr
// line naming it and the reason, status 2, at once (no hand-over files: the run would wait).
struct UnusableFramesDirectory {
  const char* what;
  const char* regularFile;  // made first, under the drive directory
  const char* framesDir;    // under the drive directory
};

void PrintTo(const UnusableFramesDirectory& c, std::ostream* out) { *out << c.what; }

class FramesDirectory : public DriveTest, public ::testing::WithParamInterface<UnusableFramesDirectory> {};

TEST_P(FramesDirectory, ThatCannotBeUsedIsRefusedAtOnce) {
  const UnusableFramesDirectory& c = GetParam();
  write(c.regularFile, "not a directory");
  const std::string frames = (dir_ / c.framesDir).string();
  ProgramProcess program(dir_, {"--drive-d", dir_.string(), "--headless", "--speech", "off", "--frames", frames});
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(program.waitEnd(1000)) << "still running a second later";
  EXPECT_EQ(program.exitStatus(), 2);
  EXPECT_EQ(program.errors(), "kesu: cannot write frames into " + frames + ": Not a directory\n");
  EXPECT_EQ(program.console(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Refused, FramesDirectory,
    ::testing::Values(UnusableFramesDirectory{"a path under a regular file", "file", "file/frames"},
                      UnusableFramesDirectory{"a regular file", "frames", "frames"}),
    [](const ::testing::TestParamInfo<UnusableFramesDirectory>& info) {
      return info.index == 0 ? std::string("UnderARegularFile") : std::string("ARegularFile");
    });

// A frame that cannot be written later in the run (here the directory is replaced by a file)
// is said once on stderr, and the run goes on to its end.
TEST_F(EndToEnd, AFrameThatCannotBeWrittenIsSaidOnceAndTheRunGoesOn) {
  useExample("13-disc");
  const fs::path frames = dir_ / "frames";
  ProgramProcess program(dir_, {"--drive-d", dir_.string(), "--headless", "--speech", "off", "--speed", "1",
                                "--exit-when-done", "--frames", frames.string()});
  ASSERT_TRUE(program.started());
  for (int waited = 0; !fs::exists(frames / "frame-000002.png"); waited += 5) {
    ASSERT_LT(waited, 60000) << "no second frame";
    ASSERT_FALSE(program.ended()) << program.errors();
    ::usleep(5000);
  }
  fs::rename(frames, dir_ / "frames-away");
  write("frames", "not a directory any more");
  ASSERT_TRUE(program.waitEnd(240000));
  EXPECT_EQ(program.exitStatus(), 0);
  const std::string errors = program.errors();
  const std::string said = "kesu: cannot write the frame " + frames.string() + "/frame-";
  const std::size_t at = errors.find(said);
  ASSERT_NE(at, std::string::npos) << errors;
  EXPECT_EQ(errors.find(said, at + 1), std::string::npos) << "said more than once: " << errors;
  EXPECT_NE(errors.find(": Not a directory\n", at), std::string::npos) << errors;
}

TEST_F(EndToEnd, TheElephantWalksIntoTheAntNestAndMarksItWithACross) {
  const std::vector<fs::path> names = framesOfExample("11-elephant");
  ASSERT_GE(names.size(), 3u);
  // The last scene step's frame; the one after it, written as the run ends, shows the
  // "逻辑错误！" label drawn over the nest after the last step.
  Picture first = loadPictureHost(names.front().string());
  Picture last = loadPictureHost(names[names.size() - 2].string());
  Picture atTheEnd = loadPictureHost(names.back().string());
  ASSERT_TRUE(first.ok && last.ok && atTheEnd.ok);
  // The barred cross at the nest (540, 500): a stroke toggled yellow, the centre crossed twice.
  EXPECT_EQ(rgbAt(last, 530, 480), rgbAt(first, 530, 480) ^ 0x00FFFF00u);
  EXPECT_EQ(rgbAt(last, 540, 500), rgbAt(first, 540, 500));
  EXPECT_EQ(rgbAt(atTheEnd, 540, 500), 0x00C864B4u) << "the label's background";
}

TEST_F(EndToEnd, RuigeRaisesTheLeftHand) {
  const std::vector<fs::path> names = framesOfExample("12-raise-hand");
  ASSERT_GE(names.size(), 3u);
  // The frames after the two parse-time steps: round 1 of 芮戈 raises the left arm and holds it.
  Picture second = loadPictureHost(names[1].string());
  Picture third = loadPictureHost(names[2].string());
  ASSERT_TRUE(second.ok && third.ok);
  resetPlatform();
  clearScreen(0);
  ArticulatedPose raised = restArticulatedPose();
  raised.set(kApLeftUpperArmAngle, -1.43f);
  raised.set(kApLeftForearmAngle, -1.43f);
  const WindowHandle window = openSceneWindow();
  drawArticulatedFigure(window, g_shared.sceneDc, Pen{}, raised);
  const std::uint32_t* alone = screenPixels();
  std::size_t differing = 0;
  for (int y = 100; y < 700; ++y)
    for (int x = 650; x < 950; ++x) {
      differing += (rgbAt(second, x, y) ^ rgbAt(third, x, y)) != (alone[static_cast<std::size_t>(y) * kScreenWidth + x] & 0xFFFFFFu);
    }
  EXPECT_EQ(differing, 0u);
}

TEST_F(EndToEnd, ARefusedPassageEndsNormallyAfterItsMessage) {
  useFixture("refused");
  ProgramRun run = runKesu(dir_);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.console,
            "----------p001-----------2-------n036------1-----------str000-----------------"
            "我_ss00100000rr$吃_ss002v$----str000中分格符数组p0f0[]---- 2,  18, "
            "\n标注文本第2个词“吃_ss002v”的标注短于代码和词性，本段不作分析。\n");
  EXPECT_EQ(read(kSignalName), "0");
}

TEST_F(EndToEnd, MissingAnnotationAndParameterFiles) {
  write(kSignalName, "2");
  ProgramRun run = runKesu(dir_);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.console,
            "创建文件失败！d:\\标注0.txt\n创建文件失败！d:\\标注参数0.txt\n"
            "----------p001-----------0-------n036------1"
            "-----------str000---------------------str000中分格符数组p0f0[]----"
            "\n标注文本中没有任何词，本段不作分析。\n");
}

TEST_F(EndToEnd, TheRunWaitsForTheSignal) {
  useFixture("two-sentences");
  write(kSignalName, "1");
  ProgramRun run = runKesu(dir_, 300);
  EXPECT_EQ(run.status, -1) << "still waiting when it was stopped";
  EXPECT_EQ(run.console, "");
  EXPECT_EQ(read(kSignalName), "1");
}

// The last frame's pixel (x, y) against the first frame's, which shows the screen before any
// scene drew there.
void expectLastFrameIsFirstXor(const fs::path& frames, int x, int y, std::uint32_t colour) {
  const std::vector<fs::path> names = frameFiles(frames);
  ASSERT_GE(names.size(), 2u);
  const auto at = [&](const fs::path& name) {
    Picture frame = loadPictureHost(name.string());
    EXPECT_TRUE(frame.ok) << frame.error;
    return frame.ok ? rgbAt(frame, x, y) : 0u;
  };
  EXPECT_EQ(at(names.back()), at(names.front()) ^ colour);
}

TEST_F(EndToEnd, ClauseActorWalksOffAndLeavesItsEndFigure) {
  useExample("08-clause-walk");
  const fs::path frames = dir_ / "frames";
  ProgramRun run = runKesu(dir_, 120000, {"--frames", frames.string()});
  EXPECT_EQ(run.status, 0);
  // 他 as clause-1 actor walks away from (1000, 700) with no object: its end figure's
  // magenta trunk stands at x 1360.
  expectLastFrameIsFirstXor(frames, 1360, 650, 0x00FF00FFu);
}

TEST_F(EndToEnd, ClauseOnePartnerBitesAndTheClauseTwoGiverWalksOff) {
  useExample("07-clause-say");
  const fs::path frames = dir_ / "frames";
  ProgramRun run = runKesu(dir_, 120000, {"--frames", frames.string()});
  EXPECT_EQ(run.status, 0);
  // 她 (clause 1, 说) leaves her apple at (220, 338); 我 (clause 2, 走) walks away from (1000,
  // 700) with no second target and leaves its end figure at x 2480.
  expectLastFrameIsFirstXor(frames, 225, 338, 0x0000FFFFu);
  expectLastFrameIsFirstXor(frames, 2480, 650, 0x00FF00FFu);
}

TEST_F(EndToEnd, AOneWordSentenceIsRebuiltWithTheSprite) {
  useExample("16-rise");
  const fs::path frames = dir_ / "frames";
  ProgramRun run = runKesu(dir_, 120000, {"--frames", frames.string()});
  EXPECT_EQ(run.status, 0);
  // 20 rounds of the sprite: its yellow XOR figure stands at its role position (260, 700).
  const std::vector<fs::path> names = frameFiles(frames);
  ASSERT_EQ(names.size(), 20u);
  Picture first = loadPictureHost(names.front().string());
  ASSERT_TRUE(first.ok) << first.error;
  int yellowXor = 0;
  for (int y = 480; y < 780; ++y)
    for (int x = 190; x < 340; ++x) yellowXor += rgbAt(first, x, y) == (0x00F0F0F0u ^ 0x00FFFF00u);
  EXPECT_GT(yellowXor, 100) << "yellow XOR the main window background";
  // Read aloud only (no plus0 line), then the one-word solution and the sentence end.
  EXPECT_NE(run.console.find("起_ss20200000v-----独词句重构显示-------------------"), std::string::npos);
  const std::string end = "---------i036 0------------------0------------";
  ASSERT_GE(run.console.size(), end.size());
  EXPECT_EQ(run.console.substr(run.console.size() - end.size()), end);
  EXPECT_EQ(run.console.find("plus0"), std::string::npos);
}

TEST_F(EndToEnd, AVirtualStatementIsStoredAndAnsweredWithTheSmallTree) {
  useExample("17-statement");
  const fs::path frames = dir_ / "frames";
  ProgramRun run = runKesu(dir_, 120000, {"--frames", frames.string()});
  EXPECT_EQ(run.status, 0);
  // The yellow tree of the statement at (300, 700) stays under the third sentence's scenes: its
  // stem at (300, 690); at (300, 670) stem and twig cancel.
  expectLastFrameIsFirstXor(frames, 300, 690, 0x00FFFF00u);
  expectLastFrameIsFirstXor(frames, 300, 670, 0);
  const std::string knowledge = read("kesu00k.txt");
  EXPECT_EQ(std::count(knowledge.begin(), knowledge.end(), '\n'), 55) << "one record";
  EXPECT_EQ(knowledge.substr(knowledge.size() - 9), "\n0\n0\n0\n1\n");
  EXPECT_EQ(read("data00.txt"), "1");
}

// The colour of pixel (x, y) of frame `number` (1 for the first) of a --frames directory.
std::uint32_t framePixel(const fs::path& frames, std::size_t number, int x, int y) {
  const std::vector<fs::path> names = frameFiles(frames);
  EXPECT_GE(names.size(), number);
  if (names.size() < number) return 0xFFFFFFFFu;
  Picture frame = loadPictureHost(names[number - 1].string());
  EXPECT_TRUE(frame.ok) << frame.error;
  return frame.ok ? rgbAt(frame, x, y) : 0xFFFFFFFFu;
}

TEST_F(EndToEnd, ThePaperTubeManStandsOnTheSpinningDisc) {
  useExample("13-disc");
  const fs::path frames = dir_ / "frames";
  ProgramRun run = runKesu(dir_, 120000, {"--frames", frames.string()});
  EXPECT_EQ(run.status, 0);
  // Frame 2: the disc's parse-time 65 at the object point, its top rim (0.6, 1, 0.6).
  EXPECT_EQ(framePixel(frames, 2, 148, 1322), 0x0099FF99u);
  // Frame 4: its 66 at the hand point that the balance published, white.
  EXPECT_EQ(framePixel(frames, 4, 325, 1632), 0x00FFFFFFu);
}

TEST_F(EndToEnd, ThePaperTubeManWalksToTheSmallBallAndTakesIt) {
  useExample("14-paper-tube-man");
  const fs::path frames = dir_ / "frames";
  ProgramRun run = runKesu(dir_, 120000, {"--frames", frames.string()});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.console.find("====fm=====14====cx=====0.03"), std::string::npos);
  // Frame 3: the last picture of the walk, blue at the waist.
  EXPECT_EQ(framePixel(frames, 3, 324, 1507) & 0xFFu, 0xFFu);
  // Frame 6: the ball, red without green.
  const std::uint32_t ball = framePixel(frames, 6, 242, 1373);
  EXPECT_EQ(ball >> 16, 0xFFu);
  EXPECT_EQ((ball >> 8) & 0xFFu, 0u);
}

}  // namespace
}  // namespace kesu
