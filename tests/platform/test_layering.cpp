// The platform layer is the ground floor: it includes nothing of the program, and what it
// needs of the program's settings is handed down to it.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/settings.h"
#include "platform/process.h"
#include "platform/run_options.h"
#include "platform/state.h"
#include "tests/platform/platform_fixture.h"

namespace kesu::test {
namespace {

// The program's folders from the ground up; a folder may include only itself and those
// below it.
constexpr std::string_view kLayers[] = {"platform", "common", "structure", "state", "scenes", "lexicon", "driver"};

// The folder each program header included by a file names ("#include "folder/...""; system
// headers use <>).
std::vector<std::string> includedFolders(const std::filesystem::path& file) {
  // Collects one entry per quoted include, in file order; an empty string stands for a quoted
  // header with no folder, which the layer test then rejects as belonging to no layer.
  std::vector<std::string> folders;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    // Leading blanks and tabs are skipped so indented directives inside #if blocks are read too.
    const std::size_t hash = line.find_first_not_of(" \t");
    // Any line whose first visible character is '#' and that holds "include" after it counts;
    // other directives and blank lines are passed over.
    if (hash == std::string::npos || line[hash] != '#' || line.find("include", hash) == std::string::npos) continue;
    // Only quoted headers name program folders; angle-bracket includes have no quote and are
    // skipped here.
    const std::size_t open = line.find('"');
    if (open == std::string::npos) continue;
    const std::size_t slash = line.find('/', open);
    // The folder is the text between the opening quote and the first slash after it: for #include
    // "platform/state.h" the quote is at index 9 and the slash at 18, so substr(10, 8) gives
    // "platform".
    folders.push_back(slash == std::string::npos ? std::string() : line.substr(open + 1, slash - open - 1));
  }
  return folders;
}

TEST(Layering, EachFolderIncludesOnlyItselfAndTheFoldersBelow) {
  std::map<std::string, int> level;
  // Gives each layer its rank, from platform at 0 to driver at 6; a file may include a folder
  // whose rank is not greater than its own.
  for (int i = 0; i < static_cast<int>(std::size(kLayers)); ++i) level[std::string(kLayers[i])] = i;
  // Distinct (including layer, included layer) pairs, used after the scan to find folders that
  // include each other.
  std::set<std::pair<std::string, std::string>> edges;
  for (std::string_view layer : kLayers) {
    int files = 0;
    const std::filesystem::path root = std::filesystem::path(KESU_SOURCE_DIR) / layer;
    // Walks every subfolder of the layer, so nested files are held to the same rule.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".h" && ext != ".cpp" && ext != ".c") continue;
      ++files;
      for (const std::string& folder : includedFolders(entry.path())) {
        // ASSERT ends the test at the first include whose folder is no known layer, since the rank
        // lookup below would otherwise add it to the map with rank 0.
        ASSERT_TRUE(level.contains(folder)) << entry.path() << " includes a header of no layer: " << folder;
        // For example, a file in state (rank 3) including scenes/ (rank 4) fails here.
        EXPECT_LE(level[folder], level[std::string(layer)])
            << std::filesystem::relative(entry.path(), KESU_SOURCE_DIR) << " (" << layer << ") includes " << folder
            << "/, a layer above its own";
        // A layer including itself is no edge between layers and is left out.
        if (folder != layer) edges.insert({std::string(layer), folder});
      }
    }
    // Each layer folder must hold at least one .h, .cpp or .c file to be scanned.
    EXPECT_GT(files, 0) << layer;
  }
  // Reports both folder names for any pair with includes in each direction.
  for (const auto& [from, to] : edges) EXPECT_FALSE(edges.contains({to, from})) << from << " and " << to << " include each other";
  // The scan must find this known cross-layer include, so a parser that found no includes at all
  // could not pass.
  EXPECT_TRUE(edges.contains({"scenes", "state"}));
}

TEST(Layering, PlatformIncludesOnlyItself) {
  int files = 0;
  // Only the top level of platform/ is read here, and every entry is counted, not just sources.
  for (const auto& entry : std::filesystem::directory_iterator(std::string(KESU_SOURCE_DIR) + "/platform")) {
    ++files;
    for (const std::string& folder : includedFolders(entry.path())) EXPECT_EQ(folder, "platform") << entry.path().filename();
  }
  // Requires more than 10 entries, so an empty or wrongly located folder fails.
  EXPECT_GT(files, 10);
}

TEST(Layering, TheLayerReadsTheSettingsInForce) {
  // The settings are saved and put back at the end so later tests see them unchanged.
  const Settings saved = g_settings;
  // The static_cast from &g_settings to const RunOptions* compiles only if Settings derives from
  // RunOptions; equal addresses mean runOptions() reads the live global rather than a copy.
  EXPECT_EQ(&runOptions(), static_cast<const RunOptions*>(&g_settings));
  g_settings.speed = 3.5;
  g_settings.framesDir = "/tmp/x";
  EXPECT_EQ(runOptions().speed, 3.5);
  EXPECT_EQ(runOptions().framesDir, "/tmp/x");
  g_settings.driveD = "/some/drive";
  // With driveD set, the "d:" prefix becomes that folder and backslashes become slashes.
  EXPECT_EQ(hostFileName("d:\\a\\b.txt"), "/some/drive/a/b.txt");
  g_settings = saved;
}

TEST(Layering, SpeechUnavailableIsSaidOncePerRun) {
  // Reset first so the told flag starts false whatever earlier tests did.
  resetPlatform();
  const Settings saved = g_settings;
  // getenv can return null; an unset PATH is saved as empty.
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  g_settings.speech = SpeechMode::Espeak;
  ::setenv("PATH", "/nonexistent-kesu-dir", 1);
  EXPECT_FALSE(g_platform.speechUnavailableTold);
  ::testing::internal::CaptureStderr();
  // Both calls fail, but the captured stderr must hold the notice only once.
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
