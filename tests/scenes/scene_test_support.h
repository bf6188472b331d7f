// Shared set-up of the scene tests: a fresh directory that stands for drive d:, the platform
// and every state record the scenes touch back at start-up, a black screen, and helpers to
// look at the screen's pixels.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/settings.h"
#include "common/shared_objects.h"
#include "platform/gdi.h"
#include "platform/opengl.h"
#include "platform/screen.h"
#include "scenes/blackboard.h"
#include "scenes/drawing_plan.h"
#include "scenes/family_state.h"
#include "state/collocation_state.h"
#include "state/lexicon_state.h"
#include "state/script_board.h"
#include "state/sentence_state.h"

namespace kesu::scene_test {

namespace fs = std::filesystem;

inline std::string utf8(std::u8string_view text) { return std::string(text.begin(), text.end()); }

inline const std::string kSubjectFile = utf8(u8"图形主位置.txt");
inline const std::string kObjectFile = utf8(u8"图形宾位置.txt");
inline const std::string kSpeechSyncFile = utf8(u8"语音同步.txt");

// The whole screen, 0x00RRGGBB per pixel.
inline std::vector<std::uint32_t> snapshot() {
  const std::uint32_t* p = screenPixels();
  return std::vector<std::uint32_t>(p, p + static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
}

// The pixels of a part of the screen (left and top inclusive, right and bottom exclusive).
inline std::vector<std::uint32_t> snapshot(int left, int top, int right, int bottom) {
  const std::uint32_t* p = screenPixels();
  std::vector<std::uint32_t> out;
  out.reserve(static_cast<std::size_t>(right - left) * static_cast<std::size_t>(bottom - top));
  for (int y = top; y < bottom; ++y)
    out.insert(out.end(), p + static_cast<std::size_t>(y) * kScreenWidth + left, p + static_cast<std::size_t>(y) * kScreenWidth + right);
  return out;
}

inline std::size_t differingPixels(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  if (a == b) return 0;
  std::size_t n = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
  return n;
}

// A 2 x 2 texture of four colours (red, green, blue, yellow), made and bound in the current
// GL context with nearest filtering; returns its name.
inline int makeSmallTexture() {
  const std::uint8_t texels[] = {255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0, 255, 255, 0, 0};
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 2, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, texels);
  return static_cast<int>(name);
}

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("kesu_scenes_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    savedDrive_ = g_settings.driveD;
    savedFrames_ = g_settings.framesDir;
    g_settings.driveD = dir_.string();
    resetPlatform();
    g_shared.reset();
    g_blackboard.reset();
    g_scripts.reset();
    g_lexicon.reset();
    g_run.reset();
    g_sentence.reset();
    g_collocationRun.reset();
    resetSceneFamilies();
    clearScreen(0);
  }
  void TearDown() override {
    g_settings.driveD = savedDrive_;
    g_settings.framesDir = savedFrames_;
    g_shared.reset();
    g_blackboard.reset();
    g_scripts.reset();
    g_lexicon.reset();
    g_run.reset();
    g_sentence.reset();
    g_collocationRun.reset();
    resetSceneFamilies();
    resetPlatform();
    fs::remove_all(dir_);
  }

  fs::path path(const std::string& name) const { return dir_ / name; }
  void write(const std::string& name, std::string_view bytes) const {
    std::ofstream out(path(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // A scene window covering the screen, its context the scene context.
  DcHandle sceneWindowDc();

  fs::path dir_;
  std::string savedDrive_;
  std::string savedFrames_;
};

}  // namespace kesu::scene_test
