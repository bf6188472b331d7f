#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <atomic>
#include <climits>
#include <cstdint>
#include <future>
#include <string>
#include <thread>

#include "common/console.h"
#include "common/settings.h"
#include "common/shared_objects.h"
#include "driver/hand_over.h"
#include "driver_test_support.h"
#include "state/sentence_state.h"
#include "tests/driver/program_run.h"

namespace kesu {
namespace {

using namespace test_support;
using namespace std::chrono_literals;

TEST(HandOver, LeadingNumberReadsLikeAtoiAndSaturates) {
  const struct {
    std::string text;
    int value;
  } cases[] = {
      {"2", 2},   {"2\n", 2},   {"02", 2},   {"1", 1},   {"abc", 0},   {"", 0},          {" \t+2x", 2},
      {"-2", -2}, {"- 2", 0},   {"2,5,", 2}, {std::string("2\0" "5", 3), 2},  {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(parseLeadingInt(c.text), c.value) << "'" << c.text << "'";
}

class HandOverFiles : public DriveTest {};

TEST_F(HandOverFiles, SignalValues) {
  int value = -1;
  EXPECT_FALSE(readSignalValue(value)) << "a missing signal file cannot be read";
  const struct {
    const char* text;
    int value;
  } cases[] = {{"2\n", 2}, {"02", 2}, {"1", 1}, {"ready", 0}, {"0", 0}};
  for (const auto& c : cases) {
    write(kSignalName, c.text);
    ASSERT_TRUE(readSignalValue(value)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  // Only the first 100 bytes are read: a number that starts later is not seen.
  write(kSignalName, std::string(100, ' ') + "2");
  ASSERT_TRUE(readSignalValue(value));
  EXPECT_EQ(value, 0);
}

TEST_F(HandOverFiles, WaitEndsOnlyWhenTheSignalReadsTwo) {
  write(kSignalName, "1");
  auto waiter = std::async(std::launch::async, [] { waitForPassage(); });
  EXPECT_EQ(waiter.wait_for(100ms), std::future_status::timeout) << "\"1\" keeps the system waiting";
  write(kSignalName, "not a number");
  EXPECT_EQ(waiter.wait_for(50ms), std::future_status::timeout);
  std::filesystem::remove(path(kSignalName));
  EXPECT_EQ(waiter.wait_for(50ms), std::future_status::timeout) << "a missing file keeps it waiting";
  write(kSignalName, "02");
  EXPECT_EQ(waiter.wait_for(5s), std::future_status::ready);
}

TEST_F(HandOverFiles, WaitNoticesADriveDirectoryThatAppearsLater) {
  // The drive is two levels below the nearest existing directory.
  std::filesystem::remove_all(dir_);
  const std::string savedDrive = g_settings.driveD;
  g_settings.driveD = (dir_ / "drive").string();
  auto waiter = std::async(std::launch::async, [] { waitForPassage(); });
  EXPECT_EQ(waiter.wait_for(50ms), std::future_status::timeout);
  std::filesystem::create_directories(dir_ / "drive");
  EXPECT_EQ(waiter.wait_for(50ms), std::future_status::timeout);
  writeFile(dir_ / "drive" / kSignalName, "2\n");
  EXPECT_EQ(waiter.wait_for(5s), std::future_status::ready);
  g_settings.driveD = savedDrive;
}

TEST_F(HandOverFiles, WaitWithoutWatchingLooksAgainAndAgain) {
  write(kSignalName, "1");
  auto waiter = std::async(std::launch::async, [] { waitForSignal(false); });
  EXPECT_EQ(waiter.wait_for(50ms), std::future_status::timeout);
  write(kSignalName, "2");
  EXPECT_EQ(waiter.wait_for(5s), std::future_status::ready);
}

ThreadScheduling schedulingOf(pid_t thread) {
  ThreadScheduling a;
  EXPECT_EQ(::syscall(SYS_sched_getattr, thread, &a, sizeof a, 0), 0);
  return a;
}

// The waiting thread asks for a short time slice (where the kernel has slices to ask for, it
// reports the thread's slice) and has its nice value, policy and slice back when the wait ends.
TEST_F(HandOverFiles, WaitAsksForAShortSliceAndPutsTheThreadsSchedulingBack) {
  write(kSignalName, "1");
  std::atomic<pid_t> thread{0};
  ThreadScheduling before, after;
  std::thread waiter([&] {
    ::setpriority(PRIO_PROCESS, 0, 3);  // this thread only: a nice value the wait must keep
    before = schedulingOf(0);
    thread = static_cast<pid_t>(::syscall(SYS_gettid));
    waitForPassage();
    after = schedulingOf(0);
  });
  while (thread == 0) std::this_thread::sleep_for(1ms);
  std::this_thread::sleep_for(50ms);
  const ThreadScheduling waiting = schedulingOf(thread);
  write(kSignalName, "2");
  waiter.join();
  EXPECT_EQ(before.nice, 3);
  EXPECT_EQ(waiting.nice, 3);
  if (before.runtimeNs != 0) {
    EXPECT_EQ(waiting.runtimeNs, kWaitSliceNs);
  }
  EXPECT_EQ(after.policy, before.policy);
  EXPECT_EQ(after.nice, before.nice);
  EXPECT_EQ(after.runtimeNs, before.runtimeNs);
}

TEST_F(HandOverFiles, ReadPassageCutsTextsAndAcknowledges) {
  std::string passage;
  while (passage.size() < 1500) passage += "我_ss00100000rr$";
  std::string parameters;
  while (parameters.size() < 300) parameters += "1,";
  write(kAnnotationName, passage);
  write(kParameterName, parameters);
  write(kSignalName, "2\n");
  ConsoleCapture console;
  readPassage();
  EXPECT_EQ(console.bytes(), "");
  EXPECT_EQ(g_shared.annotatedText, passage.substr(0, 1000));
  EXPECT_EQ(g_shared.parameterText, parameters.substr(0, 200));
  EXPECT_EQ(read(kSignalName), "0");
}

TEST_F(HandOverFiles, ReadPassageStopsAtANulByte) {
  write(kAnnotationName, std::string("我_ss00100000rr$\0吃", 19));
  write(kParameterName, std::string("1,\0" "9,", 5));
  readPassage();
  EXPECT_EQ(g_shared.annotatedText, "我_ss00100000rr$");
  EXPECT_EQ(g_shared.parameterText, "1,");
}

// The open-failure message of a hand-over file, naming it.
std::string openFailed(const std::string& systemPath, const char* why = "") {
  return "创建文件失败！" + systemPath + why + "\n";
}

TEST_F(HandOverFiles, MissingFilesArePrintedAndTheRunGoesOn) {
  write(kParameterName, "3,");
  ConsoleCapture console;
  readPassage();
  EXPECT_EQ(console.take(), openFailed(g_settings.paths.annotation));
  EXPECT_EQ(g_shared.annotatedText, "");
  EXPECT_EQ(g_shared.parameterText, "3,");
  EXPECT_EQ(read(kSignalName), "0") << "the acknowledgement is written even so";

  std::filesystem::remove_all(dir_);  // nothing can be opened or created: no retrying
  readPassage();
  EXPECT_EQ(console.take(), openFailed(g_settings.paths.annotation) + openFailed(g_settings.paths.parameters) +
                                openFailed(g_settings.paths.replySignal));
}

// A FIFO (or a directory) in place of a hand-over file would block the open for ever or read
// as nothing: each is refused at once with a message naming it.
TEST_F(HandOverFiles, NonRegularFilesAreRefusedWithoutBlocking) {
  const std::string names[] = {kAnnotationName, kParameterName, kSignalName};
  const std::string* systemPaths[] = {&g_settings.paths.annotation, &g_settings.paths.parameters,
                                      &g_settings.paths.replySignal};
  for (int i = 0; i < 3; ++i) {
    for (const bool fifo : {true, false}) {
      write(kAnnotationName, "我_ss00100000rr$");
      write(kParameterName, "1,");
      write(kSignalName, "2");
      std::filesystem::remove(path(names[i]));
      if (fifo) {
        ASSERT_EQ(::mkfifo(path(names[i]).c_str(), 0644), 0);
      } else {
        std::filesystem::create_directory(path(names[i]));
      }
      ConsoleCapture console;
      auto reader = std::async(std::launch::async, [] { readPassage(); });
      ASSERT_EQ(reader.wait_for(5s), std::future_status::ready) << names[i] << (fifo ? " FIFO" : " directory");
      EXPECT_EQ(console.take(), openFailed(*systemPaths[i], "不是普通文件")) << names[i];
      std::filesystem::remove_all(path(names[i]));
    }
  }
}

TEST_F(HandOverFiles, WaitReportsAFifoInPlaceOfTheSignalOnceAndGoesOnWaiting) {
  ASSERT_EQ(::mkfifo(path(kSignalName).c_str(), 0644), 0);
  ConsoleCapture console;
  auto waiter = std::async(std::launch::async, [] { waitForPassage(); });
  EXPECT_EQ(waiter.wait_for(100ms), std::future_status::timeout);
  std::filesystem::remove(path(kSignalName));
  write(kSignalName, "2");
  ASSERT_EQ(waiter.wait_for(5s), std::future_status::ready);
  EXPECT_EQ(console.take(), openFailed(g_settings.paths.replySignal, "不是普通文件"));
}

// Holds an exclusive lock on `file` in a child process, as the front end does while it works
// on the signal file; returns once the lock is held. The child lets go after `holdMs`.
pid_t holdLockInChild(const std::string& file, int holdMs) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT, 0644);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
    const char c = 1;
    if (::write(ready[1], &c, 1) != 1) ::_exit(1);
    ::poll(nullptr, 0, holdMs);
    ::_exit(0);
  }
  ::close(ready[1]);
  char c = 0;
  const bool held = ::read(ready[0], &c, 1) == 1;
  ::close(ready[0]);
  return held ? pid : -1;
}

TEST_F(HandOverFiles, AcknowledgementWaitsForTheFrontEndsLock) {
  write(kSignalName, "2");
  // Held for 300 ms: the acknowledgement is tried again until the lock is free.
  pid_t child = holdLockInChild(path(kSignalName).string(), 300);
  ASSERT_GT(child, 0);
  ConsoleCapture console;
  EXPECT_TRUE(writeAcknowledgement(kAcknowledgeRetryMs));
  EXPECT_EQ(console.take(), "");
  EXPECT_EQ(read(kSignalName), "0");
  ::waitpid(child, nullptr, 0);

  // Held past the bound: the message names the file and the signal is left alone.
  write(kSignalName, "2");
  child = holdLockInChild(path(kSignalName).string(), 2000);
  ASSERT_GT(child, 0);
  EXPECT_FALSE(writeAcknowledgement(100));
  EXPECT_EQ(console.take(), openFailed(g_settings.paths.replySignal));
  EXPECT_EQ(read(kSignalName), "2");
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
}

// A run whose drive directory does not exist says once, on stderr, where it waits, and
// nothing on the console; it keeps waiting, and goes on when the front end creates the
// directory and raises the signal.
TEST_F(HandOverFiles, StartUpLineNamesAMissingDriveDirectoryOnce) {
  const fs::path drive = dir_ / "drive";
  ProgramProcess program(dir_, {"--drive-d", drive.string(), "--headless", "--speed", "0", "--speech", "off",
                                "--exit-when-done"});
  ASSERT_TRUE(program.started());
  const std::string line =
      "kesu: waiting in " + drive.string() + " for the front end's signal 2 in " + kSignalName +
      " (the directory does not exist yet)\n";
  for (auto deadline = std::chrono::steady_clock::now() + 10s;
       program.errors().empty() && std::chrono::steady_clock::now() < deadline;)
    std::this_thread::sleep_for(10ms);
  std::this_thread::sleep_for(600ms);  // a few looks at the signal file later
  EXPECT_EQ(program.errors(), line);
  EXPECT_EQ(program.console(), "");
  EXPECT_FALSE(program.ended()) << "it keeps waiting";

  fs::create_directories(drive);
  const fs::path example = fs::path(KESU_SOURCE_DIR) / "examples/01-apple";
  for (const std::string& name : {kAnnotationName, kParameterName, kSignalName})  // the signal last
    fs::copy_file(example / name, drive / name);
  ASSERT_TRUE(program.waitEnd(60000));
  EXPECT_EQ(program.exitStatus(), 0);
  EXPECT_EQ(program.errors(), line) << "nothing more on stderr";
}

}  // namespace
}  // namespace kesu
