// The OpenGL scenes' shared set-up and ending: viewport sizes and the release of a scene's
// context.
#include <cmath>

#include "common/shared_objects.h"
#include "platform/opengl.h"
#include "platform/window.h"
#include "scenes/gl_scene.h"
#include "scenes/scene_step.h"
#include "tests/scenes/scene_test_support.h"

namespace kesu::scene_test {
namespace {

class GlSceneFrames : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    openSceneWindow();
    context = openSceneGlContext(g_shared.sceneDc);
  }
  GlContextHandle context = GlContextHandle::Null;
};

TEST_F(GlSceneFrames, ViewportSizesBelowOneAreTakenAsOne) {
  struct Case {
    int width, height;
    int viewWidth, viewHeight;
  };
  const Case cases[] = {
      {1200, 700, 1200, 700}, {1200, 0, 1200, 1}, {0, 700, 1, 700},     {0, 0, 1, 1},
      {-5, 700, 1, 700},      {1200, -3, 1200, 1}, {-1, -1, 1, 1},       {1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    while (glGetError() != GL_NO_ERROR) {
    }
    resizeGlViewport(c.width, c.height);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    GLint view[4] = {};
    glGetIntegerv(GL_VIEWPORT, view);
    EXPECT_EQ(view[0], 0);
    EXPECT_EQ(view[1], 0);
    EXPECT_EQ(view[2], c.viewWidth);
    EXPECT_EQ(view[3], c.viewHeight);
    GLdouble projection[16] = {};
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    // f / aspect, with f = 1 / tan(25 degrees) and aspect = width / height as used.
    const double aspect = static_cast<double>(static_cast<float>(c.viewWidth) / static_cast<float>(c.viewHeight));
    EXPECT_NEAR(projection[0], 1.0 / std::tan(25.0 * M_PI / 180.0) / aspect, 1e-4 * projection[0]);
    EXPECT_TRUE(std::isfinite(projection[5]));
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
  }
}

TEST_F(GlSceneFrames, ReleaseEndsContextAndDrawingContext) {
  const DcHandle dc = g_shared.sceneDc;
  ASSERT_TRUE(isDc(dc));
  ASSERT_EQ(currentGlContext(), context);
  releaseSceneGlContext(context, dc);
  EXPECT_EQ(currentGlContext(), GlContextHandle::Null);
  EXPECT_EQ(currentGlDc(), DcHandle::Null);
  EXPECT_FALSE(isDc(dc));
  EXPECT_FALSE(deleteGlContext(context)) << "already deleted";
  EXPECT_EQ(liveGlContextCount(), 0);

  // The cylinder figure ends the same way when asked to release.
  const WindowHandle window = openSceneWindow();
  const GlContextHandle second = openSceneGlContext(g_shared.sceneDc);
  drawCylinderFigure(1, 1200, 500, 1, 10, 0, 0, 0, 0, 1);
  EXPECT_EQ(currentGlContext(), GlContextHandle::Null);
  EXPECT_FALSE(isDc(g_shared.sceneDc));
  EXPECT_FALSE(makeGlCurrent(getDc(window), second)) << "deleted";
  EXPECT_NE(readScreenPixel(3, kScreenHeight - 3), 0u) << "the last frame reached the screen";
}

}  // namespace
}  // namespace kesu::scene_test
