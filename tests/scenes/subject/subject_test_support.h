// Helpers of the subject scene tests: scripts, the subject position, and a look at which
// figures the screen holds.
#pragma once

#include <initializer_list>
#include <vector>

#include "common/console.h"
#include "scenes/scene_step.h"
#include "scenes/stick_figures.h"
#include "scenes/subject/subject_entries.h"
#include "scenes/subject/subject_geometry.h"
#include "tests/scenes/scene_test_support.h"

namespace kesu::scene_test {

constexpr Colour kRed = 0x000000FFu, kMagenta = 0x00FF00FFu, kYellow = 0x0000FFFFu;

// A figure the screen should hold: a profile figure (drawStickFigure) or a front figure in the
// red 10-px pen (drawStickFigureInPen).
struct Figure {
  StickPose pose;
  bool front = false;
};

inline Figure profile(SubjectPose pose, int x, int y) { return {subjectPose(pose, x, y), false}; }
inline Figure front(const StickPose& pose) { return {pose, true}; }

class SubjectSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    write(kSubjectFile, "1000,700,");
  }

  // Writes `codes` into `script` from index 0.
  static void script(ActionScript& s, std::initializer_list<int> codes) {
    int i = 0;
    for (int c : codes) s.store(i++, c);
  }

  static std::int32_t& budget(SceneId id) { return g_blackboard.budgets[static_cast<std::size_t>(id)]; }

  // Whether the box holds exactly `figures` on black: they are drawn over the screen with XOR,
  // the box must turn black, and they are drawn again, which leaves the screen as it was.
  bool holdsOnly(std::initializer_list<Figure> figures, int left = 0, int top = 300, int right = 1500,
                 int bottom = 900) {
    const DcHandle dc = g_shared.sceneDc;
    const Pen red = createPen(PenStyle::Solid, 10, 0x000000FF);
    auto drawAll = [&] {
      for (const Figure& f : figures) {
        if (f.front)
          drawStickFigureInPen(WindowHandle::Null, dc, red, kSceneRop, f.pose);
        else
          drawStickFigure(WindowHandle::Null, dc, red, kSceneRop, f.pose);
      }
    };
    drawAll();
    const auto region = snapshot(left, top, right, bottom);
    const std::size_t lit = differingPixels(region, std::vector<std::uint32_t>(region.size(), 0));
    drawAll();
    return lit == 0;
  }

  ConsoleCapture console_;
};

}  // namespace kesu::scene_test
