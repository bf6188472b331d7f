// The platform layer is the ground floor: it includes nothing of the program, and what it
// needs of the program's settings is handed down to it.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/settings.h"
#include "platform/process.h"
#include "platform/run_options.h"
#include "platform/state.h"
#include "tests/platform/platform_fixture.h"

namespace kesu::test {
namespace {

TEST(Layering, PlatformIncludesOnlyItself) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(KESU_SOURCE_DIR) + "/platform")) {
    std::ifstream in(entry.path());
    std::string line;
    ++files;
    while (std::getline(in, line)) {
      // #include "name": a header of this program (system headers use <>).
      const std::size_t hash = line.find_first_not_of(" \t");
      if (hash == std::string::npos || line[hash] != '#' || line.find("include", hash) == std::string::npos) continue;
      const std::size_t open = line.find('"');
      if (open == std::string::npos) continue;
      EXPECT_EQ(line.compare(open + 1, 9, "platform/"), 0) << entry.path().filename() << ": " << line;
    }
  }
  EXPECT_GT(files, 10);
}

TEST(Layering, TheLayerReadsTheSettingsInForce) {
  const Settings saved = g_settings;
  EXPECT_EQ(&runOptions(), static_cast<const RunOptions*>(&g_settings));
  g_settings.speed = 3.5;
  g_settings.framesDir = "/tmp/x";
  EXPECT_EQ(runOptions().speed, 3.5);
  EXPECT_EQ(runOptions().framesDir, "/tmp/x");
  g_settings.driveD = "/some/drive";
  EXPECT_EQ(hostFileName("d:\\a\\b.txt"), "/some/drive/a/b.txt");
  g_settings = saved;
}

TEST(Layering, SpeechUnavailableIsSaidOncePerRun) {
  resetPlatform();
  const Settings saved = g_settings;
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  g_settings.speech = SpeechMode::Espeak;
  ::setenv("PATH", "/nonexistent-kesu-dir", 1);
  EXPECT_FALSE(g_platform.speechUnavailableTold);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(speakWithEngine("a"));
  EXPECT_FALSE(speakWithEngine("b"));
  const std::string said = ::testing::internal::GetCapturedStderr();
  ::setenv("PATH", path.c_str(), 1);
  g_settings = saved;
  EXPECT_TRUE(g_platform.speechUnavailableTold);
  EXPECT_EQ(said, "kesu: espeak-ng could not be started; sentences are not spoken\n");
  resetPlatform();
  EXPECT_FALSE(g_platform.speechUnavailableTold) << "a reset starts a new run";
}

}  // namespace
}  // namespace kesu::test
