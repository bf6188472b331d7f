// Shared set-up of the 3-D drawing tests: a scene window with a current rendering context,
// set up as the 3-D scenes do (1200 x 700 viewport, GL defaults), and pixels read in the
// GL's window coordinates (origin at the lower left of the scene window).
#pragma once

#include "platform/opengl.h"
#include "platform/screen.h"
#include "scenes/gl_scene.h"
#include "scenes/scene_step.h"
#include "tests/scenes/scene_test_support.h"

namespace kesu::scene_test {

class GlDrawingTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    window = openSceneWindow();
    context = openSceneGlContext(g_shared.sceneDc);
    resizeGlViewport(1200, 700);
    initGlState();
  }
  // The screen pixel at GL window coordinates (x, y) of the full-screen scene window.
  static Colour glPixel(int x, int y) { return readScreenPixel(x, kScreenHeight - 1 - y); }

  WindowHandle window = WindowHandle::Null;
  GlContextHandle context = GlContextHandle::Null;
};

// The clear colour of the 3-D scenes, (0.5, 1, 0).
inline constexpr Colour kGlClearColour = rgb(128, 255, 0);

}  // namespace kesu::scene_test
