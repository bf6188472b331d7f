// OpenGL off-screen: contexts, pixel formats, lazy swaps onto the screen, GLU.
#include <cmath>

#include "tests/platform/platform_fixture.h"

namespace kesu::test {
namespace {

class OpenGl : public PlatformTest {
 protected:
  // Sets a double-buffered OpenGL pixel format with 32 colour and 16 depth bits on the fixture's
  // context and makes a new context current; EXPECT is used since gtest's ASSERT works only in
  // functions returning void.
  GlContextHandle makeCurrentContext() {
    PixelFormatRequest want;
    want.flags = kPixelFormatDrawToWindow | kPixelFormatSupportOpenGl | kPixelFormatDoubleBuffer;
    want.colourBits = 32;
    want.depthBits = 16;
    EXPECT_TRUE(setPixelFormat(dc, choosePixelFormat(dc, want), want));
    GlContextHandle gl = createGlContext(dc);
    EXPECT_TRUE(makeGlCurrent(dc, gl));
    return gl;
  }
};

TEST_F(OpenGl, ClearAndSwapShowsTheColourOnTheScreen) {
  // The screen starts grey so an unchanged pixel shows that nothing was copied yet.
  clearScreen(rgb(9, 9, 9));
  makeCurrentContext();
  glClearColor(0.5f, 1.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // GL draws into an off-screen buffer; only swapBuffers copies it to the screen.
  EXPECT_EQ(readScreenPixel(10, 10), rgb(9, 9, 9)) << "nothing shows before the swap";
  ASSERT_TRUE(swapBuffers(dc));
  Colour c = readScreenPixel(10, 10);
  // Red 0.5 scales to 127.5, which may round to 127 or 128, hence the tolerance of 1.
  EXPECT_NEAR(static_cast<int>(colourRed(c)), 128, 1);
  EXPECT_EQ(colourGreen(c), 255u);
  EXPECT_EQ(colourBlue(c), 0u);
  // The bottom-right corner matching shows the frame covers the whole screen.
  EXPECT_EQ(readScreenPixel(kScreenWidth - 1, kScreenHeight - 1), c) << "the whole window";
  // Window rows are top first: a scissored clear of GL's bottom rows lands at the window's bottom.
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 10, 10);
  glClearColor(1, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  swapBuffers(dc);
  // GL row 0 is the bottom, so GL rows 0 to 9 land at screen rows kScreenHeight - 10 to
  // kScreenHeight - 1.
  EXPECT_EQ(readScreenPixel(5, kScreenHeight - 5), rgb(255, 0, 0));
  EXPECT_NE(readScreenPixel(5, 5), rgb(255, 0, 0));
}

TEST_F(OpenGl, FreshContextHasDefaultStateViewportAndZeroDepth) {
  makeCurrentContext();
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  // The viewport starts at the window's full size.
  EXPECT_EQ(viewport[2], kScreenWidth);
  EXPECT_EQ(viewport[3], kScreenHeight);
  GLfloat depth = -1;
  glReadPixels(700, 300, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
  // A fresh depth buffer reads 0, although the default depth clear value is 1, so the buffer
  // starts zeroed rather than cleared.
  EXPECT_EQ(depth, 0.0f);
  GLfloat clearDepth = 0;
  glGetFloatv(GL_DEPTH_CLEAR_VALUE, &clearDepth);
  EXPECT_EQ(clearDepth, 1.0f) << "default state";
  GLint matrixMode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
  EXPECT_EQ(matrixMode, GL_MODELVIEW);
  // Draw something; a second fresh context again starts with depth 0 and default state.
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // A second context on the same device context must not inherit the first one's clear colour or
  // depth contents.
  GlContextHandle second = createGlContext(dc);
  ASSERT_TRUE(makeGlCurrent(dc, second));
  depth = -1;
  glReadPixels(700, 300, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
  EXPECT_EQ(depth, 0.0f);
  GLfloat clear[4] = {9, 9, 9, 9};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  EXPECT_EQ(clear[0], 0.0f);
}

TEST_F(OpenGl, GluUnProjectOfAKnownPoint) {
  makeCurrentContext();
  glViewport(0, 0, 1200, 700);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Vertical field of 50 degrees, the window's aspect, near plane 0.1 and far plane 100.
  gluPerspective(50.0, 1200.0 / 700.0, 0.1, 100.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  GLdouble model[16], proj[16];
  GLint view[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, model);
  glGetDoublev(GL_PROJECTION_MATRIX, proj);
  glGetIntegerv(GL_VIEWPORT, view);
  EXPECT_EQ(view[2], 1200);
  // The centre of the viewport at depth 0 lies on the near plane, straight ahead.
  GLdouble x = 1, y = 1, z = 1;
  ASSERT_EQ(gluUnProject(600, 350, 0.0, model, proj, view, &x, &y, &z), GL_TRUE);
  EXPECT_NEAR(x, 0.0, 1e-6);
  EXPECT_NEAR(y, 0.0, 1e-6);
  // The camera looks down negative z, so the near plane is at z = -0.1.
  EXPECT_NEAR(z, -0.1, 1e-6);
  // And a projected point comes back where it was.
  GLdouble wx, wy, wz;
  gluProject(1.5, -0.5, -10.0, model, proj, view, &wx, &wy, &wz);
  gluUnProject(wx, wy, wz, model, proj, view, &x, &y, &z);
  EXPECT_NEAR(x, 1.5, 1e-4);
  EXPECT_NEAR(y, -0.5, 1e-4);
  // Depth is looser because window depth changes little between distant points, so small errors in
  // wz grow in z.
  EXPECT_NEAR(z, -10.0, 1e-3);
}

TEST_F(OpenGl, FirstPixelFormatWinsAndContextsNeedOne) {
  // Context creation fails until the device context has a pixel format.
  EXPECT_EQ(createGlContext(dc), GlContextHandle::Null) << "no pixel format yet";
  PixelFormatRequest first = describeOfferedPixelFormat();
  EXPECT_TRUE(setPixelFormat(dc, choosePixelFormat(dc, first), first));
  PixelFormatRequest second = first;
  second.colourBits = 24;
  second.depthBits = 32;
  // A second setPixelFormat on the same window is refused.
  EXPECT_FALSE(setPixelFormat(dc, choosePixelFormat(dc, second), second));
  // A fresh device context of the same window reports format 1, so the format belongs to the
  // window rather than the device context.
  EXPECT_EQ(pixelFormatOf(getDc(window)), 1) << "the window keeps the first format";
  EXPECT_NE(createGlContext(dc), GlContextHandle::Null);
}

TEST_F(OpenGl, SwapsAreLazyAndOlderContextsAreReleased) {
  GlContextHandle first = makeCurrentContext();
  for (int i = 0; i < 50; ++i) {
    glClearColor(0, 0, i / 49.0f, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    swapBuffers(dc);
  }
  // The last clear uses blue 49 / 49 = 1.0, which is 255.
  EXPECT_EQ(readScreenPixel(1, 1), rgb(0, 0, 255)) << "the newest frame";
  // A scene step after another: new windows and contexts; only a few keep buffers.
  for (int i = 0; i < 5; ++i) {
    WindowHandle w = createWindow(0, "RenderWindow", "Quelbo", kStyleOverlappedWindow, 0, 0, kScreenWidth, kScreenHeight);
    showWindow(w, ShowCommand::Show);
    DcHandle d = getDc(w);
    PixelFormatRequest pf = describeOfferedPixelFormat();
    setPixelFormat(d, choosePixelFormat(d, pf), pf);
    ASSERT_TRUE(makeGlCurrent(d, createGlContext(d)));
    glClearColor(0, i / 4.0f, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    swapBuffers(d);
  }
  // Each new window takes its own context, and older contexts are released, leaving at most 2
  // alive.
  EXPECT_LE(liveGlContextCount(), 2);
  EXPECT_FALSE(makeGlCurrent(dc, first)) << "released with its old window";
  // The last window's clear was green 4 / 4 = 1.0, shown as 255.
  EXPECT_EQ(readScreenPixel(1, 1), rgb(0, 255, 0));
  // Passing two null handles unbinds the current context and succeeds.
  EXPECT_TRUE(makeGlCurrent(DcHandle::Null, GlContextHandle::Null));
  EXPECT_EQ(currentGlContext(), GlContextHandle::Null);
}

TEST_F(OpenGl, DrawingAfterASwapLandsOverTheFrame) {
  makeCurrentContext();
  glClearColor(0, 0, 1, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  swapBuffers(dc);
  selectPen(dc, createPen(PenStyle::Solid, 1, rgb(255, 0, 0)));
  setRasterOp(dc, kRopXorPen);
  moveTo(dc, 0, 20);
  lineTo(dc, 10, 20);
  // Red XOR blue is magenta, which proves the line was drawn onto the swapped frame's pixels.
  EXPECT_EQ(readScreenPixel(5, 20), rgb(255, 0, 255)) << "XOR over the frame, not under it";
  const GlIdleCallback idle = [] {};
  registerGlIdleCallback(idle);
  // A capture-free lambda converts to a function pointer, so the stored callback compares equal to
  // it.
  EXPECT_EQ(registeredGlIdleCallback(), idle) << "recorded; the toolkit is never initialised";
}

}  // namespace
}  // namespace kesu::test
