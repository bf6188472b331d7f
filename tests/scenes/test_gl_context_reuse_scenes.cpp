// The 3-D routines draw the same pixels and leave the same GL state in a context taken over
// from a released one as in a fresh context, whatever routine used it before.
#include <functional>
#include <string>
#include <vector>

#include "common/shared_objects.h"
#include "platform/opengl.h"
#include "platform/state.h"
#include "scenes/blackboard.h"
#include "scenes/gl_scene.h"
#include "scenes/gl_shapes.h"
#include "scenes/scene_step.h"
#include "scenes/three_d/paper_tube_man.h"
#include "tests/scenes/scene_test_support.h"

namespace kesu::scene_test {
namespace {

struct Drawn {
  std::vector<std::uint32_t> screen;
  std::vector<double> state;
};

class GlContextReuseScenes : public SceneTest {
 protected:
  struct Routine {
    std::string name;
    std::function<void()> draw;
  };
  // The routines, each drawing a few whole pictures as a scene step does.
  std::vector<Routine> routines() {
    return {
        {"spinning sphere", [] { for (int i = 0; i < 3; ++i) drawSpinningSphere(); }},
        {"sphere at", [] { drawSphereAt(30, 0, 0, -5, 0, 1, 0); }},
        {"spinning square",
         [] {
           initOrtho2d(0, 0);
           glDisable(GL_DEPTH_TEST);
           for (int i = 0; i < 3; ++i) drawSpinningSquare();
         }},
        {"squares over a sphere",
         [] {
           drawSphereAt(0, 0, 0, -1.5f, 0, 1, 0);
           for (int i = 0; i < 4; ++i) drawSpinningSquare();
         }},
        {"cylinder figure", [] { drawCylinderFigure(2, 1200, 500, 7, 10, 0, 0, 0.5f, 0.3f, 0); }},
        {"stick and cone",
         [] {
           const DcHandle dc = g_shared.sceneDc;
           drawStick(WindowHandle::Null, dc, GlContextHandle::Null, 30, 0, 0, 0, -5);
           drawTruncatedCone(WindowHandle::Null, dc, GlContextHandle::Null, 20, 0, -1, -5, 0, 1, 0, 1.6f, 1.6f, 1.6f,
                             0.5f, 0.5f);
         }},
        {"textured wall",
         [] {
           glEnable(GL_TEXTURE_2D);
           drawTexturedWall(WindowHandle::Null, g_shared.sceneDc, GlContextHandle::Null, makeSmallTexture(), 0, 10);
         }},
        {"paper-tube man",
         [] {
           PaperTubeManPose pose = paperTubeManRestPose();
           pose.dc = g_shared.sceneDc;
           for (float angle : {0.0f, 80.0f}) {
             pose.angle = angle;
             drawPaperTubeMan(pose);
           }
         }},
        {"lighting on",
         [] {
           glEnable(GL_LIGHTING);
           glEnable(GL_LIGHT0);
           drawSphereAt(30, 0, 0, -5, 0, 1, 0);
         }},
    };
  }

  // A scene window whose context is set up as the 3-D scenes do, the routine, and what it
  // left: the screen and the GL state.
  static Drawn draw(const Routine& routine) {
    resetPlatform();
    g_shared.reset();
    g_blackboard.reset();
    clearScreen(0);
    openSceneWindow();
    openSceneGlContext(g_shared.sceneDc);
    resizeGlViewport(1200, 700);
    initGlState();
    routine.draw();
    Drawn d;
    for (GLenum what : {GL_CURRENT_COLOR, GL_CURRENT_TEXTURE_COORDS, GL_MODELVIEW_MATRIX, GL_PROJECTION_MATRIX,
                        GL_COLOR_CLEAR_VALUE, GL_TEXTURE_BINDING_2D}) {
      double v[16] = {};
      glGetDoublev(what, v);
      d.state.insert(d.state.end(), v, v + 16);
    }
    d.screen = snapshot();
    return d;
  }
};

TEST_F(GlContextReuseScenes, EveryRoutineDrawsInAReusedContextAsInAFreshOne) {
  const std::vector<Routine> all = routines();
  std::vector<Drawn> fresh;
  for (const Routine& r : all) {
    destroySpareGlContexts();
    fresh.push_back(draw(r));
  }
  // Each routine after each other one: the context the earlier one released is taken over
  // (or, when it made textures, replaced).
  for (std::size_t later = 0; later < all.size(); ++later)
    for (std::size_t earlier = 0; earlier < all.size(); ++earlier) {
      SCOPED_TRACE(all[earlier].name + ", then " + all[later].name);
      destroySpareGlContexts();
      draw(all[earlier]);
      const std::uint64_t taken = g_platform.glContextsReused + g_platform.glContextsReplaced;
      const Drawn again = draw(all[later]);
      EXPECT_EQ(g_platform.glContextsReused + g_platform.glContextsReplaced, taken + 1);
      EXPECT_EQ(differingPixels(again.screen, fresh[later].screen), 0u);
      EXPECT_EQ(again.state, fresh[later].state);
    }
}

}  // namespace
}  // namespace kesu::scene_test
