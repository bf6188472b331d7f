// Pictures, speech, shell-open, pacing and frames.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "common/console.h"
#include "common/gbk.h"
#include "common/settings.h"
#include "platform/state.h"
#include "tests/platform/platform_fixture.h"

namespace kesu::test {
namespace {

const std::string kFixtures = std::string(KESU_SOURCE_DIR) + "/tests/fixtures/platform/";

std::string tempDir() {
  char templ[] = "/tmp/kesu-platform-XXXXXX";
  const char* d = ::mkdtemp(templ);
  return d ? std::string(d) : std::string("/tmp");
}

bool exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

TEST(Pictures, DecodeToThreeComponentsPerPixel) {
  Picture png = loadPictureHost(kFixtures + "red-blue-10x4.png");
  ASSERT_TRUE(png.ok) << png.error;
  EXPECT_EQ(png.width, 10);
  EXPECT_EQ(png.height, 4);
  ASSERT_EQ(png.rgb.size(), 10u * 4u * 3u);
  EXPECT_EQ(png.rgb[0], 0);  // top-left green
  EXPECT_EQ(png.rgb[1], 255);
  EXPECT_EQ(png.rgb[3], 255);  // then red
  EXPECT_EQ(png.rgb[(3 * 10 + 9) * 3 + 2], 255);  // bottom right blue
  // Bottom-up rows padded to 4 bytes, blue-green-red: a 10-pixel row takes 32 bytes.
  std::vector<std::uint8_t> rows = bottomUpBgrRows(png);
  ASSERT_EQ(rows.size(), 32u * 4u);
  EXPECT_EQ(rows[0], 255);            // bottom row first: blue
  EXPECT_EQ(rows[3 * 32 + 1], 255);   // top row last: its first pixel is green
  EXPECT_EQ(rows[3 * 32 + 3 + 2], 255);  // then red (stored as B, G, R)

  Picture jpg = loadPictureHost(kFixtures + "red-blue-16x16.jpg");
  ASSERT_TRUE(jpg.ok) << jpg.error;
  EXPECT_EQ(jpg.width, 16);
  EXPECT_GT(jpg.rgb[0], 200);
  EXPECT_LT(jpg.rgb[2], 60);
  EXPECT_GT(jpg.rgb[(15 * 16) * 3 + 2], 200);
}

TEST(Pictures, MissingOrBrokenFilesFailClearly) {
  for (const std::string& name : {kFixtures + "no-such-picture.jpg", kFixtures + "truncated.jpg",
                                  std::string(KESU_SOURCE_DIR) + "/CMakeLists.txt"}) {
    Picture p = loadPictureHost(name);
    EXPECT_FALSE(p.ok) << name;
    EXPECT_FALSE(p.error.empty());
    EXPECT_TRUE(p.rgb.empty());
  }
  // Through the settings table: drive d: and a case-blind name.
  std::string dir = tempDir();
  Settings saved = g_settings;
  g_settings.driveD = dir;
  std::ifstream src(kFixtures + "red-blue-10x4.png", std::ios::binary);
  std::ofstream(dir + "/Pic.PNG", std::ios::binary) << src.rdbuf();
  EXPECT_TRUE(loadPicture("d:\\pic.png").ok);
  g_settings = saved;
}

// A small file that stands for a huge picture (16000 x 16000 pixels in 31 KB) is refused from
// its header, before anything is decoded: the process that loads it stays small.
TEST(Pictures, AHugePictureIsRefusedBeforeItIsDecoded) {
  const std::string huge = std::string(KESU_SOURCE_DIR) + "/tests/fixtures/scenes/black-16000x16000.png";
  rusage self {};
  ::getrusage(RUSAGE_SELF, &self);
  const pid_t child = ::fork();
  if (child == 0) {
    const Picture p = loadPictureHost(huge);
    ::_exit(!p.ok && p.rgb.empty() && p.error.find("too large") != std::string::npos ? 0 : 1);
  }
  ASSERT_GT(child, 0);
  int status = 0;
  rusage usage {};
  ASSERT_EQ(::wait4(child, &status, 0, &usage), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the loading process was killed";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "refused as too large";
  EXPECT_LT(usage.ru_maxrss, self.ru_maxrss + 64 * 1024) << "kilobytes at most in the loading process";
}

TEST(Pictures, DrawnWithTheRasterOperation) {
  resetPlatform();
  WindowClass cls;
  cls.name = "RenderWindow";
  registerWindowClass(cls);
  WindowHandle w = createWindow(0, "RenderWindow", "Quelbo", 0, 0, 0, 100, 100);
  showWindow(w, ShowCommand::Show);
  DcHandle dc = getDc(w);
  clearScreen(rgb(255, 255, 255));
  Picture png = loadPictureHost(kFixtures + "red-blue-10x4.png");
  ASSERT_TRUE(drawPicture(dc, 95, 98, png));  // clipped by the window
  EXPECT_EQ(readScreenPixel(95, 98), rgb(0, 255, 0));
  EXPECT_EQ(readScreenPixel(99, 99), rgb(255, 0, 0));
  EXPECT_EQ(readScreenPixel(100, 99), rgb(255, 255, 255));
  setRasterOp(dc, kRopXorPen);
  drawPicture(dc, 95, 98, png);
  EXPECT_EQ(readScreenPixel(95, 98), rgb(0, 0, 0));
  resetPlatform();
}

class Processes : public ::testing::Test {
 protected:
  void SetUp() override {
    g_processSink.reset();
    g_processSink.recording = true;
  }
  void TearDown() override { g_processSink.reset(); }
};

TEST_F(Processes, SpeechGetsTheTextAsOneArgument) {
  std::string dir = tempDir();
  std::string script = dir + "/voice.vbs";
  // The script line as the read-out writes it: quotes doubled, GBK text.
  std::ofstream(script, std::ios::binary) << "CreateObject(\"SAPI.SpVoice\").Speak(\"他说\"\"好\"\"; $(rm -rf ~) `x`\n第二行\")";
  ASSERT_TRUE(runSpeechScript(script));
  ASSERT_EQ(g_processSink.speech.size(), 1u);
  const auto& argv = g_processSink.speech[0];
  ASSERT_EQ(argv.size(), 5u);
  EXPECT_EQ(argv[0], "espeak-ng");
  EXPECT_EQ(argv[1], "-v");
  EXPECT_EQ(argv[2], "cmn");
  EXPECT_EQ(argv[3], "--");
  EXPECT_EQ(argv[4], gbkToUtf8("他说\"好\"; $(rm -rf ~) `x`\n第二行"));
  EXPECT_TRUE(exists(script)) << "the program removes its own script";
  EXPECT_FALSE(runSpeechScript(dir + "/missing.vbs"));
  std::string text;
  EXPECT_FALSE(speechTextOfScript("nothing to say", text));
  EXPECT_TRUE(speechTextOfScript("CreateObject(\"SAPI.SpVoice\").Speak(\"\")", text));
  EXPECT_EQ(text, "");
}

TEST_F(Processes, ShellOpenPassesTheHostPathAsOneArgument) {
  Settings saved = g_settings;
  g_settings.driveD = "/media/d drive";
  ASSERT_TRUE(shellOpen("d:\\kesu00cd - 副本0\\x64\\Release\\kesu00cd.exe"));
  ASSERT_TRUE(shellOpen("-rf; echo $(id).txt"));
  g_settings = saved;
  ASSERT_EQ(g_processSink.shell.size(), 2u);
  EXPECT_EQ(g_processSink.shell[0],
            (std::vector<std::string>{"xdg-open", "/media/d drive/kesu00cd - " + gbkToUtf8("副本0") +
                                                      "/x64/Release/kesu00cd.exe"}));
  EXPECT_EQ(g_processSink.shell[1], (std::vector<std::string>{"xdg-open", "./-rf; echo $(id).txt"}));
}

// PATH for a test: a directory of stand-in programs first, then the usual one.
class StandInPrograms {
 public:
  StandInPrograms() : dir_(tempDir()), saved_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    ::setenv("PATH", (dir_ + ":" + saved_).c_str(), 1);
  }
  ~StandInPrograms() { ::setenv("PATH", saved_.c_str(), 1); }
  // A program named `name` that runs the shell script `body`.
  void add(const std::string& name, const std::string& body) const {
    const std::string file = dir_ + "/" + name;
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    ::chmod(file.c_str(), 0755);
  }
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
  std::string saved_;
};

// A speech engine that never ends is ended after the bounded wait, and the run goes on; the
// run is told once.
TEST(Spawning, ASpeechEngineThatNeverEndsIsEndedAndToldOnce) {
  resetPlatform();
  g_processSink.reset();
  StandInPrograms programs;
  programs.add("espeak-ng", "echo $$ >> '" + programs.dir() + "/pids'\nexec sleep 1000");
  Settings saved = g_settings;
  g_settings.speech = SpeechMode::Espeak;
  g_platform.speechWaitBaseMs = 1000;
  g_platform.speechWaitPerCharacterMs = 10;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(speakWithEngine("我们"));
  EXPECT_FALSE(speakWithEngine("你们好"));
  const std::string told = ::testing::internal::GetCapturedStderr();
  g_settings = saved;
  resetPlatform();
  EXPECT_EQ(told, "kesu: espeak-ng did not finish speaking and was stopped\n");
  std::ifstream pids(programs.dir() + "/pids");
  int engines = 0;
  for (pid_t pid; pids >> pid; ++engines) EXPECT_NE(::kill(pid, 0), 0) << "engine " << pid << " was ended and reaped";
  EXPECT_EQ(engines, 2);
}

// xdg-open missing: the run is told once, on stderr, and goes on.
TEST(Spawning, AShellOpenThatCannotStartIsToldOnce) {
  resetPlatform();
  g_processSink.reset();
  const char* path = std::getenv("PATH");
  const std::string saved = path != nullptr ? path : "";
  ::setenv("PATH", tempDir().c_str(), 1);  // an empty directory: no xdg-open
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(shellOpen("d:\\简介.txt"));
  EXPECT_FALSE(shellOpen("d:\\规则.txt"));
  const std::string told = ::testing::internal::GetCapturedStderr();
  ::setenv("PATH", saved.c_str(), 1);
  resetPlatform();
  EXPECT_EQ(told, "kesu: xdg-open could not be started; files are not opened\n");
}

TEST(Spawning, ArgumentsReachTheProgramWithoutAShell) {
  std::string dir = tempDir();
  std::string odd = dir + "/a;b $(touch kesu-pwned) `x` \"q\"\nline";
  EXPECT_EQ(spawnProgram({"touch", odd}, true), 0);
  EXPECT_TRUE(exists(odd));
  EXPECT_FALSE(exists("kesu-pwned"));
  EXPECT_EQ(spawnProgram({"false"}, true), 1);
  EXPECT_EQ(spawnProgram({"no-such-program-kesu"}, true), -1);
  // Started without waiting, then reaped.
  EXPECT_EQ(spawnProgram({"true"}, false), 0);
  for (int i = 0; i < 400 && !g_platform.children.empty(); ++i) {
    ::usleep(5000);
    reapChildren();
  }
  EXPECT_TRUE(g_platform.children.empty()) << "the child was reaped";
}

TEST(Pacing, SpeedZeroReturnsAtOnceAndCountsAreRecorded) {
  ASSERT_EQ(g_settings.speed, 0.0);
  PaceRecord before = paceRecord();
  std::int64_t start = clockMs();
  pace(2'880'000'000u);
  pace(100);
  EXPECT_LT(clockMs() - start, 1000);
  PaceRecord after = paceRecord();
  EXPECT_EQ(after.calls - before.calls, 2u);
  EXPECT_EQ(after.totalCount - before.totalCount, 2'880'000'100u);
  EXPECT_EQ(after.lastCount, 100u);
  // A speed above zero waits 1 ns a count times the speed.
  g_settings.speed = 0.5;
  start = clockMs();
  pace(40'000'000);  // 20 ms
  std::int64_t waited = clockMs() - start;
  g_settings.speed = 0;
  EXPECT_GE(waited, 19);
}

TEST(Frames, StepEndWritesTheScreenAsPng) {
  resetPlatform();
  std::string dir = tempDir() + "/frames/sub";
  Settings saved = g_settings;
  g_settings.framesDir = dir;
  clearScreen(rgb(0, 0, 255));
  markStepEnd();
  g_settings = saved;
  ASSERT_EQ(framesWritten(), 1);
  Picture frame = loadPictureHost(dir + "/frame-000001.png");
  ASSERT_TRUE(frame.ok) << frame.error;
  EXPECT_EQ(frame.width, kScreenWidth);
  EXPECT_EQ(frame.height, kScreenHeight);
  EXPECT_EQ(frame.rgb[2], 255);
  EXPECT_EQ(frame.rgb[0], 0);
  markStepEnd();  // without --frames nothing is written
  EXPECT_EQ(framesWritten(), 1);
  resetPlatform();
}

TEST(Frames, AnUnchangedScreenIsLinkedAChangedOneEncoded) {
  resetPlatform();
  const std::string dir = tempDir() + "/frames";
  Settings saved = g_settings;
  g_settings.framesDir = dir;
  const auto file = [&](int n) {
    char name[32];
    std::snprintf(name, sizeof name, "/frame-%06d.png", n);
    return dir + name;
  };
  const auto inode = [](const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
  };
  ASSERT_TRUE(::mkdir(dir.c_str(), 0777) == 0);
  std::ofstream(file(2)) << "left from an earlier run";
  clearScreen(rgb(10, 20, 30));
  markStepEnd();                   // 1: encoded
  markStepEnd();                   // 2: the same screen, linked (the old file replaced)
  clearScreen(rgb(10, 20, 31));
  markStepEnd();                   // 3: changed, encoded
  clearScreen(rgb(10, 20, 30));    // drawn, but back to the picture of frame 1:
  markStepEnd();                   // 4: encoded (it differs from frame 3)
  markStepEnd();                   // 5: linked to 4
  ::unlink(file(5).c_str());
  ::unlink(file(4).c_str());
  markStepEnd();                   // 6: the file to link to is gone: encoded again
  g_settings = saved;
  EXPECT_EQ(framesWritten(), 6);
  EXPECT_EQ(inode(file(2)), inode(file(1)));
  EXPECT_NE(inode(file(3)), inode(file(1)));
  EXPECT_NE(inode(file(6)), 0u);
  const Colour expected[] = {rgb(10, 20, 30), rgb(10, 20, 30), rgb(10, 20, 31), 0, 0, rgb(10, 20, 30)};
  for (int n : {1, 2, 3, 6}) {
    Picture frame = loadPictureHost(file(n));
    ASSERT_TRUE(frame.ok) << n << ": " << frame.error;
    ASSERT_EQ(frame.width, kScreenWidth);
    const std::size_t last = frame.rgb.size() - 3;
    EXPECT_EQ(rgb(frame.rgb[last], frame.rgb[last + 1], frame.rgb[last + 2]), expected[n - 1]) << n;
    EXPECT_EQ(rgb(frame.rgb[0], frame.rgb[1], frame.rgb[2]), expected[n - 1]) << n;
  }
  resetPlatform();
}

}  // namespace
}  // namespace kesu::test
