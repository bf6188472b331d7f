// Helpers of the figure and sprite scene tests: pixels of the screen, script set-up and runs.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "../scene_test_support.h"
#include "platform/screen.h"
#include "scenes/blackboard.h"
#include "state/script_board.h"

namespace kesu::scene_test {

inline constexpr std::uint32_t kBlack = 0x000000, kRedPixel = 0xFF0000, kYellowPixel = 0xFFFF00,
                               kMagentaPixel = 0xFF00FF;

inline std::uint32_t pixel(int x, int y) {
  return screenPixels()[static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x)];
}

// Writes `codes` into `script` from index `from`.
inline void writeScript(ActionScript& script, std::initializer_list<int> codes, int from = 0) {
  int i = from;
  for (int c : codes) script.store(i++, c);
}

// The fixture of the figure and question scene tests: both position files hold "0,0,", so the
// scenes start from their default points.
class FigureSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    write(kSubjectFile, "0,0,");
    write(kObjectFile, "0,0,");
  }
  std::int32_t& budget(SceneId id) { return g_blackboard.budgets[static_cast<std::size_t>(id)]; }
  // Whether the screen region (l, t)-(r, bt) is black.
  bool regionBlank(int l, int t, int r, int bt) {
    return differingPixels(snapshot(l, t, r, bt),
                           std::vector<std::uint32_t>(static_cast<std::size_t>((r - l) * (bt - t)), 0)) == 0;
  }
};

// Calls `scene` `times` times.
template <typename F>
void repeat(F scene, int times) {
  for (int i = 0; i < times; ++i) scene();
}

}  // namespace kesu::scene_test
