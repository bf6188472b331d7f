// Set-up shared by the clause-actor tests: the subject and object position files, scripts,
// budgets, and a look at the screen that compares it with figures drawn alone.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "../scene_test_support.h"
#include "scenes/clause_actor/clause_actor.h"
#include "scenes/clause_actor/clause_actor_entries.h"
#include "scenes/scene_step.h"

namespace kesu::scene_test {

using namespace kesu::clause;

// A figure expected on the screen: a pose at a hip point, profile or front.
struct Figure {
  StickPose pose;
  int x = 0, y = 0;
  bool front = false;
};

class ClauseActorTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    subjectAt(0, 0);
    objectFileAt(0, 0);
  }

  void subjectAt(int x, int y) { write(kSubjectFile, std::to_string(x) + "," + std::to_string(y) + ","); }
  void objectFileAt(int x, int y) { write(kObjectFile, std::to_string(x) + "," + std::to_string(y) + ","); }
  // Writes the codes into a script from `from` on.
  static void script(ActionScript ScriptBoard::*s, std::initializer_list<int> codes, int from = 0) {
    for (int c : codes) (g_scripts.*s).store(from++, c);
  }
  static std::int32_t& budget(SceneId id) { return g_blackboard.budgets[static_cast<std::size_t>(id)]; }

  // Draws the figures with the scene's XOR raster operation on the screen.
  void drawFigures(const std::vector<Figure>& figures) {
    const DcHandle dc = sceneWindowDc();
    for (const Figure& f : figures) {
      if (f.front)
        drawStickFigureInPen(WindowHandle::Null, dc, g_blackboard.scenePen, kSceneRop, poseAt(f.pose, f.x, f.y));
      else
        drawStickFigure(WindowHandle::Null, dc, g_blackboard.scenePen, kSceneRop, poseAt(f.pose, f.x, f.y));
    }
  }
  static bool screenBlack() {
    const std::uint32_t* p = screenPixels();
    const std::size_t n = static_cast<std::size_t>(kScreenWidth) * kScreenHeight;
    for (std::size_t i = 0; i < n; ++i)
      if ((p[i] & 0x00FFFFFFu) != 0) return false;
    return true;
  }
  // Whether the screen (black before the scenes drew) shows exactly `figures`: XOR-ing them in
  // again must leave it black. The screen is left as it was.
  ::testing::AssertionResult showsExactly(const std::vector<Figure>& figures) {
    drawFigures(figures);
    const bool black = screenBlack();
    drawFigures(figures);
    if (black) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the screen differs from the " << figures.size() << " figure(s) expected";
  }
  static std::uint32_t pixel(int x, int y) {
    return screenPixels()[static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x)] & 0x00FFFFFFu;
  }
};

}  // namespace kesu::scene_test
