// Shared set-up of the object and nature scene tests: the screen compared with pictures drawn
// alone on black, pixels read at a point, and the real order of a sentence's scene calls.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "../scene_test_support.h"
#include "lexicon/tag_maps.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "scenes/object_nature/fruit_steps.h"
#include "scenes/object_nature/object_nature_state.h"
#include "scenes/glyphs.h"
#include "scenes/scene_step.h"

namespace kesu::scene_test {

// The pace calls and the pace total made since the delta was taken.
struct PaceDelta {
  PaceRecord before = paceRecord();
  std::uint64_t calls() const { return paceRecord().calls - before.calls; }
  std::uint64_t total() const { return paceRecord().totalCount - before.totalCount; }
};

class ObjectNatureTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    write(kSubjectFile, "0,0,");
    write(kObjectFile, "0,0,");
  }

  // The pixel at (x, y), 0x00RRGGBB.
  static std::uint32_t pixel(int x, int y) { return screenPixels()[static_cast<std::size_t>(y) * kScreenWidth + x]; }

  // Whether the screen equals what `draw` draws alone on a black screen (the screen is black
  // afterwards but for that picture).
  ::testing::AssertionResult screenEqualsAlone(const std::function<void()>& draw) {
    const std::vector<std::uint32_t> actual = snapshot();
    clearScreen(0);
    sceneWindowDc();
    draw();
    const std::size_t diff = differingPixels(actual, snapshot());
    if (diff == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << diff << " pixels differ";
  }

  // Fruits (width 6, angles 0 and 1.57) at the points, with the glyph.
  static std::function<void()> fruits(FruitGlyph glyph, std::vector<WalkPoint> points) {
    return [glyph, points] {
      for (const WalkPoint& p : points) drawFruit(glyph, p.x, p.y);
    };
  }

  // Parse-time calls: each token to the map of its tag, in sentence order.
  static void parse(std::initializer_list<std::pair<std::string_view, std::string_view>> tokens) {
    for (const auto& [tag, token] : tokens) dispatchWordByTag(tag, token);
  }

  static const std::vector<WalkPoint>& frames() { return g_objectNatureScenes.frames; }
};

}  // namespace kesu::scene_test
