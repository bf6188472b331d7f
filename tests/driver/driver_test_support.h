// Shared set-up of the driver tests: a fresh directory that stands for drive d:, files
// written into it by their UTF-8 names, and the driver's state records back at start-up.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "common/settings.h"
#include "common/shared_objects.h"
#include "state/sentence_state.h"

namespace kesu::test_support {

namespace fs = std::filesystem;

// A UTF-8 literal as a std::string (file names on disk are UTF-8).
inline std::string utf8(std::u8string_view text) { return std::string(text.begin(), text.end()); }

// The hand-over file names on disk.
inline const std::string kSignalName = utf8(u8"应答信号.txt");
inline const std::string kAnnotationName = utf8(u8"标注0.txt");
inline const std::string kParameterName = utf8(u8"标注参数0.txt");

inline void writeFile(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Drive d: in a fresh temporary directory; the driver's records start clean.
class DriveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Parameterised tests have a '/' in their names: the directory stays one level deep.
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    dir_ = fs::temp_directory_path() / ("kesu_driver_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    savedDrive_ = g_settings.driveD;
    g_settings.driveD = dir_.string();
    g_run.reset();
    g_sentence.reset();
    g_shared.reset();
  }
  void TearDown() override {
    g_settings.driveD = savedDrive_;
    g_run.reset();
    g_sentence.reset();
    g_shared.reset();
    fs::remove_all(dir_);
  }
  fs::path path(const std::string& name) const { return dir_ / name; }
  void write(const std::string& name, std::string_view bytes) const { writeFile(path(name), bytes); }
  std::string read(const std::string& name) const { return readFile(path(name)); }

  fs::path dir_;
  std::string savedDrive_;
};

}  // namespace kesu::test_support
