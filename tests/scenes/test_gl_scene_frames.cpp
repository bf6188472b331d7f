// The OpenGL scenes' shared set-up and ending (viewport sizes, the release of a scene's
// context), and whole pictures kept as recipes: what is seen and the GL state left behind
// are those of drawing every picture at once.
#include <cmath>
#include <functional>

#include "common/shared_objects.h"
#include "platform/opengl.h"
#include "platform/window.h"
#include "platform/picture.h"
#include "scenes/blackboard.h"
#include "scenes/gl_scene.h"
#include "scenes/gl_shapes.h"
#include "scenes/scene_step.h"
#include "scenes/three_d/paper_tube_man.h"
#include "tests/scenes/scene_test_support.h"

namespace kesu::scene_test {
namespace {

// Before every test this fixture opens a scene window and its GL context and keeps the handle, so
// tests can compare it with currentGlContext().
class GlSceneFrames : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    openSceneWindow();
    // The returned context is current afterwards; ReleaseEndsContextAndDrawingContext asserts this
    // before releasing it.
    context = openSceneGlContext(g_shared.sceneDc);
  }
  GlContextHandle context = GlContextHandle::Null;
};

TEST_F(GlSceneFrames, ViewportSizesBelowOneAreTakenAsOne) {
  struct Case {
    int width, height;
    int viewWidth, viewHeight;
  };
  // Any width or height of zero or below becomes 1 in the viewport; sizes of 1 and above are kept
  // as they are.
  const Case cases[] = {
      {1200, 700, 1200, 700}, {1200, 0, 1200, 1}, {0, 700, 1, 700},     {0, 0, 1, 1},
      {-5, 700, 1, 700},      {1200, -3, 1200, 1}, {-1, -1, 1, 1},       {1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    // Draining pending GL errors first means the check after the resize sees only errors raised by
    // that call.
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
    // Aspect is computed in float and then widened, to follow float rounding. For 1200 × 700, f ≈
    // 2.1445 and aspect ≈ 1.7143, so projection[0] ≈ 1.2510; the tolerance is relative.
    EXPECT_NEAR(projection[0], 1.0 / std::tan(25.0 * M_PI / 180.0) / aspect, 1e-4 * projection[0]);
    // With a 1-pixel height this checks that the y scale stays finite.
    EXPECT_TRUE(std::isfinite(projection[5]));
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    // The resize must leave the matrix mode at modelview for the drawing calls that follow.
    EXPECT_EQ(mode, GL_MODELVIEW);
  }
}

TEST_F(GlSceneFrames, ReleaseEndsContextAndDrawingContext) {
  const DcHandle dc = g_shared.sceneDc;
  ASSERT_TRUE(isDc(dc));
  ASSERT_EQ(currentGlContext(), context);
  // Release deletes the context and also ends the drawing context, so afterwards nothing is
  // current and dc is no longer valid.
  releaseSceneGlContext(context, dc);
  EXPECT_EQ(currentGlContext(), GlContextHandle::Null);
  EXPECT_EQ(currentGlDc(), DcHandle::Null);
  EXPECT_FALSE(isDc(dc));
  // Deleting an already deleted handle returns false, which shows the release really deleted it.
  EXPECT_FALSE(deleteGlContext(context)) << "already deleted";
  EXPECT_EQ(liveGlContextCount(), 0);

  // The cylinder figure ends the same way when asked to release.
  const WindowHandle window = openSceneWindow();
  const GlContextHandle second = openSceneGlContext(g_shared.sceneDc);
  // The last argument 1 asks the figure to release its context when done; the other calls pass 0
  // and keep it.
  drawCylinderFigure(1, 1200, 500, 1, 10, 0, 0, 0, 0, 1);
  EXPECT_EQ(currentGlContext(), GlContextHandle::Null);
  EXPECT_FALSE(isDc(g_shared.sceneDc));
  EXPECT_FALSE(makeGlCurrent(getDc(window), second)) << "deleted";
  EXPECT_NE(readScreenPixel(3, kScreenHeight - 3), 0u) << "the last frame reached the screen";
}

// --- whole pictures kept as recipes ---

// What a scenario leaves: the screen, the GL state a later call could read, the values it
// read itself, and how many pictures the layer rasterized.
struct Outcome {
  // The full screen snapshot taken after the scenario.
  std::vector<std::uint32_t> screen;
  // GL state as collected by glStateValues; empty when no context is current.
  std::vector<double> state;
  // Values the scenario itself pushed, such as depth read-backs or screen pixels.
  std::vector<double> read;
  // The number of pictures rasterized by the recipe layer since the last restart.
  std::uint64_t rasterized = 0;
};

// Each query reads up to 16 doubles but keeps only n, so the vector always has 4+4+16+16+1+4+1+4+1
// = 51 entries when a context is current.
std::vector<double> glStateValues() {
  std::vector<double> v;
  // With no current context the vector is empty, so two outcomes without a context compare equal.
  if (currentGlContext() == GlContextHandle::Null) return v;
  auto add = [&](GLenum what, int n) {
    double d[16] = {};
    glGetDoublev(what, d);
    v.insert(v.end(), d, d + n);
  };
  add(GL_CURRENT_COLOR, 4);
  add(GL_CURRENT_TEXTURE_COORDS, 4);
  add(GL_MODELVIEW_MATRIX, 16);
  add(GL_PROJECTION_MATRIX, 16);
  add(GL_MATRIX_MODE, 1);
  add(GL_VIEWPORT, 4);
  add(GL_TEXTURE_BINDING_2D, 1);
  add(GL_COLOR_CLEAR_VALUE, 4);
  add(GL_DEPTH_TEST, 1);
  return v;
}

class GlPictureRecipes : public SceneTest {
 protected:
  using Scenario = std::function<void(std::vector<double>& read)>;

  // A fresh scene window with a current context, set up as the 3-D scenes do.
  void restart(bool deferred) {
    // Platform, shared objects and blackboard are reset so that the at-once run and the deferred
    // run start from identical state.
    resetPlatform();
    g_shared.reset();
    g_blackboard.reset();
    clearScreen(0);
    window = openSceneWindow();
    context = openSceneGlContext(g_shared.sceneDc);
    // The deferred mode is chosen after the context opens and before the viewport and GL state are
    // set up.
    setGlPicturesDeferred(deferred);
    resizeGlViewport(1200, 700);
    initGlState();
  }
  Outcome run(bool deferred, const Scenario& scenario) {
    restart(deferred);
    Outcome o;
    scenario(o.read);
    o.state = glStateValues();
    o.screen = snapshot();
    // Read after the snapshot, so the count includes any rasterization that the snapshot itself
    // forced.
    o.rasterized = glPicturesRasterized();
    return o;
  }
  // Runs the scenario drawing every picture at once, then with recipes; both must leave the
  // same screen, state and read values. Returns the outcome with recipes.
  Outcome expectSameAsDrawnAtOnce(const Scenario& scenario) {
    const Outcome atOnce = run(false, scenario);
    // Drawing at once never goes through recipes, so its count must be 0.
    EXPECT_EQ(atOnce.rasterized, 0u);
    Outcome deferred = run(true, scenario);
    EXPECT_EQ(differingPixels(deferred.screen, atOnce.screen), 0u);
    EXPECT_EQ(deferred.state, atOnce.state);
    EXPECT_EQ(deferred.read, atOnce.read);
    return deferred;
  }
  WindowHandle window = WindowHandle::Null;
  GlContextHandle context = GlContextHandle::Null;
};

TEST_F(GlPictureRecipes, EveryRoutineLeavesWhatDrawingAtOnceLeaves) {
  struct Case {
    const char* name;
    Scenario scenario;
  };
  // A reference rather than a copy, so the lambdas see the drawing context that each restart
  // opens, not the value at this line.
  const DcHandle& dc = g_shared.sceneDc;
  const Case cases[] = {
      {"spinning sphere", [](auto&) { for (int i = 0; i < 3; ++i) drawSpinningSphere(); }},
      {"sphere at", [](auto&) {
         drawSphereAt(30, 0, 0, -5, 0, 1, 0);
         drawSphereAt(70, 1, 0, -6, 1, 1, 0);
       }},
      {"spinning square", [](auto&) {
         initOrtho2d(0, 0);
         glDisable(GL_DEPTH_TEST);
         for (int i = 0; i < 3; ++i) drawSpinningSquare();
       }},
      {"squares over the depth of a sphere", [](auto&) {
         drawSphereAt(0, 0, 0, -1.5f, 0, 1, 0);
         for (int i = 0; i < 4; ++i) drawSpinningSquare();  // depth-tested against the sphere
       }},
      {"cylinder figure", [](auto&) { drawCylinderFigure(5, 1200, 500, 7, 10, 0, 0, 0.5f, 0.3f, 0); }},
      {"stick and cone", [&](auto&) {
         drawStick(WindowHandle::Null, dc, GlContextHandle::Null, 30, 0, 0, 0, -5);
         drawTruncatedCone(WindowHandle::Null, dc, GlContextHandle::Null, 20, 0, -1, -5, 0, 1, 0, 1.6f, 1.6f, 1.6f,
                           0.5f, 0.5f);
       }},
      {"textured wall", [&](auto&) {
         glEnable(GL_TEXTURE_2D);
         const int texture = makeSmallTexture();
         drawTexturedWall(WindowHandle::Null, dc, GlContextHandle::Null, texture, 0, 0);
         drawTexturedWall(WindowHandle::Null, dc, GlContextHandle::Null, texture, 0, 10);
       }},
      {"paper-tube man", [&](auto&) {
         PaperTubeManPose pose = paperTubeManRestPose();
         pose.dc = dc;
         pose.partRadius = 2;
         for (float angle : {0.0f, 35.0f, 80.0f}) {
           pose.angle = angle;
           drawPaperTubeMan(pose);
         }
       }},
      {"lighting on: drawn at once", [](auto&) {
         glEnable(GL_LIGHTING);
         glEnable(GL_LIGHT0);
         drawSphereAt(30, 0, 0, -5, 0, 1, 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectSameAsDrawnAtOnce(c.scenario);
    // No GL error may remain after the deferred run.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  }
}

TEST_F(GlPictureRecipes, ManyPicturesThenAScreenReadCostOneRasterization) {
  restart(true);
  // 100 sphere pictures are drawn in deferred mode; none is rasterized until something reads the
  // screen.
  for (int i = 0; i < 100; ++i) drawSphereAt(static_cast<float>(i * 3), 0, 0, -5, 0, 1, 1);
  EXPECT_EQ(glPicturesRasterized(), 0u) << "nothing has looked at the screen yet";
  const auto screen = snapshot();
  // One snapshot costs exactly one rasterization for all 100 pictures.
  EXPECT_EQ(glPicturesRasterized(), 1u);
  for (int i = 0; i < 100; ++i) drawSpinningSphere();
  // Ending a step also rasterizes the pending pictures, which brings the count to 2.
  markStepEnd();
  EXPECT_EQ(glPicturesRasterized(), 2u);

  // In at-once mode, drawing only the last sphere (angle 99 × 3 = 297) reproduces the deferred
  // snapshot, so the earlier pictures were replaced by the last one.
  restart(false);
  drawSphereAt(99 * 3, 0, 0, -5, 0, 1, 1);  // the last picture drawn alone
  EXPECT_EQ(differingPixels(snapshot(), screen), 0u);
}

TEST_F(GlPictureRecipes, WhatLooksAtThePixelsRasterizesFirst) {
  g_blackboard.objectX = 600;
  g_blackboard.objectY = 300;
  struct Case {
    const char* name;
    std::function<void(std::vector<double>&)> between;
  };
  const Case cases[] = {
      {"XOR line onto the screen", [](auto&) {
         selectPen(g_shared.sceneDc, createPen(PenStyle::Solid, 10, rgb(255, 0, 0)));
         setRasterOp(g_shared.sceneDc, kRopXorPen);
         moveTo(g_shared.sceneDc, 0, 1500);
         lineTo(g_shared.sceneDc, 1200, 1700);
       }},
      {"depth read-back", [](auto& read) {
         // Set again inside the scenario because restart resets the blackboard.
         g_blackboard.objectX = 600;
         g_blackboard.objectY = 300;
         // The read-back fills objectDepth and posZb, which are recorded so both runs must read
         // the same values.
         readBackScenePoint(false);
         read.push_back(g_blackboard.objectDepth);
         read.push_back(g_blackboard.posZb);
       }},
      {"screen read", [](auto& read) { read.push_back(readScreenPixel(600, kScreenHeight - 300)); }},
      {"no context, then this one again", [this](auto&) {
         // Unbinding and rebinding the same context counts as looking at the pixels.
         makeGlCurrent(DcHandle::Null, GlContextHandle::Null);
         makeGlCurrent(g_shared.sceneDc, context);
       }},
      {"another context", [](auto&) {
         // A second window and context take over g_shared.sceneDc; the viewport and GL state are
         // set up for them as for the first.
         const WindowHandle second = openSceneWindow();
         openSceneGlContext(g_shared.sceneDc);
         (void)second;
         resizeGlViewport(600, 350);
         initGlState();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome o = expectSameAsDrawnAtOnce([&](std::vector<double>& read) {
      drawSphereAt(0, 0, 0, -3, 0, 1, 0);
      drawSphereAt(20, 0.5f, 0, -3, 0, 1, 0);
      c.between(read);
      drawSphereAt(40, -0.5f, 0.2f, -4, 1, 0, 0);
    });
    // One rasterization is forced by the step in between, for the picture drawn before it, and one
    // by the final snapshot.
    EXPECT_EQ(o.rasterized, 2u) << "the picture before, then the last one";
  }
}

TEST_F(GlPictureRecipes, AFrameDrawnDirectlyReplacesPendingPictures) {
  expectSameAsDrawnAtOnce([](auto&) {
    drawSphereAt(0, 0, 0, -3, 0, 1, 0);
    glClearColor(1, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    swapBuffers(g_shared.sceneDc);
  });
  // The frame drawn directly with clear and swap makes the pending sphere picture obsolete, so
  // nothing is rasterized.
  EXPECT_EQ(glPicturesRasterized(), 0u);
  EXPECT_EQ(readScreenPixel(5, 5), rgb(255, 0, 0));
}

TEST_F(GlPictureRecipes, FramesOfAFixedRunAreUnchanged) {
  const auto runWithFrames = [&](bool deferred) {
    // Each mode writes to its own directory, so the second run cannot overwrite the first run's
    // frames.
    const fs::path frames = path(deferred ? "deferred" : "at-once");
    // A non-empty framesDir makes each step end write a frame, numbered from 1; clearing it at the
    // end stops further frames.
    g_settings.framesDir = frames.string();
    restart(deferred);
    for (int i = 0; i < 30; ++i) drawSpinningSphere();
    markStepEnd();
    drawCylinderFigure(6, 1200, 500, 5, 10, 0, 0, 0, 0, 0);
    selectPen(g_shared.sceneDc, createPen(PenStyle::Solid, 3, rgb(0, 0, 255)));
    moveTo(g_shared.sceneDc, 10, 1400);
    lineTo(g_shared.sceneDc, 1100, 1800);
    drawSpinningSphere();
    markStepEnd();
    // This step end still writes frame 3, which must equal frame 2.
    markStepEnd();  // nothing changed
    initOrtho2d(0, 0);
    for (int i = 0; i < 5; ++i) drawSpinningSquare();
    markStepEnd();
    g_settings.framesDir.clear();
    std::vector<Picture> pictures;
    for (int n = 1; n <= 4; ++n) {
      char name[32];
      // Frame names are zero-padded to six digits, for example frame-000001.png.
      std::snprintf(name, sizeof name, "frame-%06d.png", n);
      pictures.push_back(loadPictureHost((frames / name).string()));
      EXPECT_TRUE(pictures.back().ok) << name;
    }
    return pictures;
  };
  const auto atOnce = runWithFrames(false);
  const auto deferred = runWithFrames(true);
  ASSERT_EQ(atOnce.size(), deferred.size());
  for (std::size_t i = 0; i < atOnce.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(deferred[i].width, kScreenWidth);
    EXPECT_TRUE(deferred[i].rgb == atOnce[i].rgb);
  }
  // Frames 1 and 2 differ; frames 2 and 3 are the same.
  EXPECT_FALSE(atOnce[0].rgb == atOnce[1].rgb);
  EXPECT_TRUE(atOnce[1].rgb == atOnce[2].rgb);
}

}  // namespace
}  // namespace kesu::scene_test
