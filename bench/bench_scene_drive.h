// A drive d: for scene benchmarks: a fresh directory whose position files give the scenes'
// default points, and the platform and scene state back at start. Removed at the end.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/settings.h"
#include "common/shared_objects.h"
#include "platform/platform.h"
#include "scenes/blackboard.h"
#include "scenes/family_state.h"
#include "state/script_board.h"

namespace kesu::bench {

struct SceneDrive {
  std::filesystem::path dir;
  explicit SceneDrive(const std::string& name) {
    dir = std::filesystem::temp_directory_path() / ("kesu_bench_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / std::u8string(u8"图形主位置.txt"), std::ios::binary) << "0,0,";
    std::ofstream(dir / std::u8string(u8"图形宾位置.txt"), std::ios::binary) << "0,0,";
    g_settings.driveD = dir.string();
    resetPlatform();
    g_shared.reset();
    g_blackboard.reset();
    g_scripts.reset();
    resetSceneFamilies();
  }
  ~SceneDrive() {
    resetPlatform();
    std::filesystem::remove_all(dir);
  }
  SceneDrive(const SceneDrive&) = delete;
  SceneDrive& operator=(const SceneDrive&) = delete;
};

}  // namespace kesu::bench
