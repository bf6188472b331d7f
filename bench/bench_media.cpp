// Picture steps of the media scenes through their scene calls: the picture wall (four loads,
// three walls) and the mural's picture show (four loads, three walls), with small pictures
// and with 1920 x 1080 pictures; and a numbered menu (16,000 text draws and the wait, which
// ends at once without a presentation).
//
// Goals: a picture step with small pictures under 60 ms; with 1920 x 1080 pictures under 150 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/main_window.h"
#include "common/settings.h"
#include "common/shared_objects.h"
#include "driver/start_up.h"
#include "platform/platform.h"
#include "platform/process.h"
#include "scenes/blackboard.h"
#include "scenes/family_state.h"
#include "scenes/media/media_entries.h"
#include "state/script_board.h"

namespace {

using namespace kesu;

// An uncompressed 24-bit picture of `width` x `height` with a colour ramp.
void writePicture(const std::filesystem::path& path, int width, int height) {
  const int row = (width * 3 + 3) / 4 * 4;
  std::string bmp(static_cast<std::size_t>(54 + row * height), '\0');
  auto put32 = [&](int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bmp[static_cast<std::size_t>(at + i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  bmp[0] = 'B', bmp[1] = 'M';
  put32(2, static_cast<std::uint32_t>(bmp.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  bmp[26] = 1;
  bmp[28] = 24;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::size_t at = static_cast<std::size_t>(54 + y * row + x * 3);
      bmp[at] = static_cast<char>(x & 0xFF);
      bmp[at + 1] = static_cast<char>(y & 0xFF);
      bmp[at + 2] = static_cast<char>((x + y) & 0xFF);
    }
  std::ofstream(path, std::ios::binary) << bmp;
}

// A drive d: with the wall's and the mural's pictures at the given size, and a fresh platform.
struct MediaBench {
  std::filesystem::path dir;
  explicit MediaBench(int width = 0, int height = 0) {
    dir = std::filesystem::temp_directory_path() / ("kesu_bench_media_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / std::u8string(u8"图形主位置.txt"), std::ios::binary) << "0,0,";
    std::ofstream(dir / std::u8string(u8"图形宾位置.txt"), std::ios::binary) << "0,0,";
    if (width > 0)
      for (const char8_t* name : {u8"0.JPG", u8"88.JPG", u8"林遥.JPG"}) writePicture(dir / std::u8string(name), width, height);
    g_settings.driveD = dir.string();
    resetPlatform();
    g_processSink.recording = true;
    g_shared.reset();
    g_blackboard.reset();
    g_scripts.reset();
    g_mainInput.reset();
    resetSceneFamilies();
  }
  ~MediaBench() {
    resetPlatform();
    std::filesystem::remove_all(dir);
  }
};

void wallStep(benchmark::State& state, int width, int height) {
  MediaBench bench(width, height);
  for (auto _ : state) {
    g_scripts.adverbialScript.store(0, 84);
    g_scripts.adverbialCursor = 0;
    g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneWall00500000)] = 20;
    sceneWall00500000();
  }
}
void muralStep(benchmark::State& state, int width, int height) {
  MediaBench bench(width, height);
  for (auto _ : state) {
    g_scripts.objectScript.store(0, 51);
    g_scripts.objectCursor = 0;
    g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneMural00300000)] = 20;
    sceneMural00300000();
  }
}
void BM_WallPictureStepSmall(benchmark::State& state) { wallStep(state, 16, 12); }
void BM_WallPictureStep1080p(benchmark::State& state) { wallStep(state, 1920, 1080); }
void BM_MuralShowSmall(benchmark::State& state) { muralStep(state, 16, 12); }
void BM_MuralShow1080p(benchmark::State& state) { muralStep(state, 1920, 1080); }
BENCHMARK(BM_WallPictureStepSmall)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WallPictureStep1080p)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MuralShowSmall)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MuralShow1080p)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FileMenuStep(benchmark::State& state) {
  MediaBench bench;
  setUpWindows();
  for (auto _ : state) {
    g_scripts.objectScript.store(0, 50);
    g_scripts.objectCursor = 0;
    g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneFile00300000)] = 20;
    sceneFile00300000();
  }
}
BENCHMARK(BM_FileMenuStep)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
