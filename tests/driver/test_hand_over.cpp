#include <gtest/gtest.h>

#include <climits>
#include <future>
#include <string>
#include <thread>

#include "common/console.h"
#include "common/shared_objects.h"
#include "driver/hand_over.h"
#include "driver/sentence_state.h"
#include "driver_test_support.h"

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

TEST_F(HandOverFiles, MissingFilesArePrintedAndTheRunGoesOn) {
  write(kParameterName, "3,");
  ConsoleCapture console;
  readPassage();
  EXPECT_EQ(console.take(), "创建文件失败！");
  EXPECT_EQ(g_shared.annotatedText, "");
  EXPECT_EQ(g_shared.parameterText, "3,");
  EXPECT_EQ(read(kSignalName), "0") << "the acknowledgement is written even so";

  std::filesystem::remove_all(dir_);  // nothing can be opened or created
  readPassage();
  EXPECT_EQ(console.take(), "创建文件失败！创建文件失败！创建文件失败！");
}

}  // namespace
}  // namespace kesu
