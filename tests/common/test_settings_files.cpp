#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/file_object.h"
#include "common/settings.h"
#include "common/shared_objects.h"

namespace kesu {
namespace {

namespace fs = std::filesystem;

// Puts the program name in front as argv[0], so each caller lists only the options.
CommandLineResult parse(std::vector<const char*> args, Settings& s, std::string& msg) {
  args.insert(args.begin(), "kesu");
  return parseCommandLine(static_cast<int>(args.size()), args.data(), s, msg);
}

TEST(CommandLine, GoodOptions) {
  ::unsetenv("KESU_DRIVE_D");
  Settings s;
  std::string msg;
  ASSERT_EQ(parse({}, s, msg), CommandLineResult::Run);
  EXPECT_EQ(s.driveD, "./d");
  EXPECT_FALSE(s.headless);
  EXPECT_EQ(s.speed, 1.0);
  // A speed of 0 is accepted, unlike -1 and nan in BadOptions.
  ASSERT_EQ(parse({"--drive-d", "/tmp/x", "--headless", "--speed", "0", "--speech", "off", "--frames", "/tmp/f",
                   "--exit-when-done"},
                  s, msg),
            CommandLineResult::Run);
  EXPECT_EQ(s.driveD, "/tmp/x");
  EXPECT_TRUE(s.headless);
  EXPECT_EQ(s.speed, 0.0);
  EXPECT_EQ(s.speech, SpeechMode::Off);
  EXPECT_EQ(s.framesDir, "/tmp/f");
  EXPECT_TRUE(s.exitWhenDone);
  Settings h;
  EXPECT_EQ(parse({"--help"}, h, msg), CommandLineResult::Help);
  EXPECT_NE(msg.find("--drive-d"), std::string::npos);
}

TEST(CommandLine, DriveFromEnvironmentThenOption) {
  ::setenv("KESU_DRIVE_D", "/env/d", 1);
  Settings s;
  std::string msg;
  ASSERT_EQ(parse({}, s, msg), CommandLineResult::Run);
  EXPECT_EQ(s.driveD, "/env/d");
  Settings t;
  ASSERT_EQ(parse({"--drive-d", "/opt/d"}, t, msg), CommandLineResult::Run);
  EXPECT_EQ(t.driveD, "/opt/d");
  ::unsetenv("KESU_DRIVE_D");
}

TEST(CommandLine, BadOptions) {
  // Each case is refused: an unknown option, an option missing its value, a speed that is not a
  // number or is negative or nan, an unknown speech mode, and a stray positional argument.
  const std::vector<std::vector<const char*>> bad = {
      {"--bogus"}, {"--speed"}, {"--speed", "fast"}, {"--speed", "-1"}, {"--speed", "nan"},
      {"--speech", "loud"}, {"--drive-d"}, {"--frames"}, {"extra"},
  };
  for (const auto& args : bad) {
    Settings s;
    std::string msg;
    EXPECT_EQ(parse(args, s, msg), CommandLineResult::Error) << args[0];
    // Every refusal carries the usage text in its message, not just the Help result.
    EXPECT_NE(msg.find("usage: kesu"), std::string::npos);
  }
}

class TempDrive : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep concurrent runs apart, and remove_all clears anything left
    // by an earlier crash.
    dir_ = fs::temp_directory_path() / ("kesu_drive_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    saved_ = g_settings.driveD;
    g_settings.driveD = dir_.string();
  }
  void TearDown() override {
    g_settings.driveD = saved_;
    fs::remove_all(dir_);
  }
  fs::path dir_;
  std::string saved_;
};

TEST_F(TempDrive, HostPathMapsDriveAndIsCaseBlind) {
  EXPECT_EQ(hostPath("d:\\应答信号.txt"), dir_.string() + "/" + reinterpret_cast<const char*>(u8"应答信号.txt"));
  EXPECT_EQ(hostPath("voice.vbs"), "voice.vbs");
  std::ofstream(dir_ / "0.jpg") << "x";
  // Existing entries are matched ignoring case and returned with their spelling on disk,
  // directories included; a component that does not exist keeps the spelling it was given.
  EXPECT_EQ(hostPath("d:\\0.JPG"), (dir_ / "0.jpg").string());
  fs::create_directories(dir_ / "Sub");
  std::ofstream(dir_ / "Sub" / "A.txt") << "x";
  EXPECT_EQ(hostPath("d:\\sub\\a.TXT"), (dir_ / "Sub" / "A.txt").string());
  EXPECT_EQ(hostPath("d:\\missing\\a.txt"), dir_.string() + "/missing/a.txt");
}

TEST_F(TempDrive, FileObjectReadsWritesAndLocks) {
  SharedFile w;
  ASSERT_TRUE(w.open("d:\\应答信号.txt", kModeCreate | kModeWrite | kShareDenyWrite));
  ASSERT_TRUE(w.write("2\n"));
  // While a writer denies writers, a reader that denies writers cannot get in.
  SharedFile r;
  // The share rules refuse a reader that denies writers while a writer that denies writers holds
  // the file.
  EXPECT_FALSE(r.open("d:\\应答信号.txt", kModeRead | kShareDenyWrite));
  w.close();
  ASSERT_TRUE(r.open("d:\\应答信号.txt", kModeRead | kShareDenyWrite));
  // A reader that denies writers keeps a creating writer out, and the file is not truncated.
  SharedFile w2;
  // A creating writer is refused while a reader denies writers, and the refused open leaves the
  // content intact, as the "2\n" read below shows.
  EXPECT_FALSE(w2.open("d:\\应答信号.txt", kModeCreate | kModeWrite | kShareDenyWrite));
  EXPECT_EQ(r.readUpTo(100), "2\n");
  r.close();
  // Once the reader has closed, the creating open truncates, so the file then holds only "0": one
  // byte is read, then 0 at the end.
  ASSERT_TRUE(w2.open("d:\\应答信号.txt", kModeCreate | kModeWrite | kShareDenyWrite));
  ASSERT_TRUE(w2.write("0"));
  w2.close();
  ASSERT_TRUE(r.open("d:\\应答信号.txt", kModeRead));
  char buf[10] = {};
  EXPECT_EQ(r.read(buf, 1), 1u);
  EXPECT_EQ(buf[0], '0');
  EXPECT_EQ(r.read(buf, 10), 0u);
  SharedFile missing;
  // Opening a missing file for reading fails, and readUpTo on the unopened object returns an empty
  // string.
  EXPECT_FALSE(missing.open("d:\\标注0.txt", kModeRead));
  EXPECT_EQ(missing.readUpTo(10), "");
}

TEST(SharedObjects, StartState) {
  SharedObjects o;
  EXPECT_EQ(o.objectPositionPath, "d:\\图形宾位置.txt");
  EXPECT_EQ(o.subjectPositionPath, "d:\\图形主位置.txt");
  EXPECT_EQ(o.speechSyncPath, "d:\\语音同步.txt");
  EXPECT_FALSE(o.sceneFile.isOpen());
  EXPECT_TRUE(o.annotatedText.empty());
  EXPECT_TRUE(o.parameterText.empty());
}

}  // namespace
}  // namespace kesu
