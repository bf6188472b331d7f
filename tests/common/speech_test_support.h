// Speech in tests: a fresh working directory (where the speech script is written) and the
// platform's recording sink instead of the speech engine, both for the lifetime of the object.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/process.h"

namespace kesu::speech_test {

class SpeechRecording {
 public:
  SpeechRecording() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("kesu_speech_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    saved_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    g_processSink.reset();
    g_processSink.recording = true;
  }
  ~SpeechRecording() {
    g_processSink.reset();
    std::filesystem::current_path(saved_);
    std::filesystem::remove_all(dir_);
  }
  SpeechRecording(const SpeechRecording&) = delete;
  SpeechRecording& operator=(const SpeechRecording&) = delete;

  // The texts handed to the speech engine so far (UTF-8, the last argument of each call).
  static std::vector<std::string> spoken() {
    std::vector<std::string> texts;
    for (const auto& argv : g_processSink.speech) texts.push_back(argv.empty() ? "" : argv.back());
    return texts;
  }
  // The speech script in the working directory: whether it exists, and its bytes.
  bool scriptExists() const { return std::filesystem::exists(dir_ / "voice.vbs"); }
  std::string script() const {
    std::ifstream in(dir_ / "voice.vbs", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::filesystem::path saved_;
};

}  // namespace kesu::speech_test
