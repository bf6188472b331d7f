/*
 * Sets up and ends the OpenGL contexts of the scene windows and draws the small immediate-mode
 * pictures the scenes share. A scene opens its context with openSceneGlContext (pixel format
 * first, then a context made current), prepares each frame with setUpGlFrame, draws through
 * drawWholeGlPicture and ends with releaseSceneGlContext. Every picture callback draws only when
 * `paint` is true; with it false it leaves the current colour as the drawing would have left it.
 * The routines share the scene blackboard: spin angles carried from frame to frame, and the
 * matrices, viewport, window points and un-projected points that readBackScenePoint writes.
 */
#include "scenes/gl_scene.h"

#include <algorithm>
#include <cmath>

#include "platform/window.h"
#include "common/shared_objects.h"
#include "scenes/blackboard.h"
#include "scenes/scene_numeric.h"

namespace kesu {

// Filled once during static initialisation, so setScenePixelFormat hands the same request to both
// choosing and setting the format.
const PixelFormatRequest g_pixelFormat = [] {
  PixelFormatRequest p;
  p.size = 40;
  p.version = 1;
  p.flags = kPixelFormatDrawToWindow | kPixelFormatSupportOpenGl | kPixelFormatDoubleBuffer;
  p.pixelType = kPixelTypeRgba;
  p.colourBits = 32;
  p.depthBits = 16;
  return p;
}();

void setScenePixelFormat(DcHandle dc) {
  // The chosen format's index goes back to setPixelFormat together with the same request it was
  // chosen for.
  const int format = choosePixelFormat(dc, g_pixelFormat);
  setPixelFormat(dc, format, g_pixelFormat);
}

void resizeGlViewport(int width, int height) {
  // A size below 1 would reach glViewport as an error (negative) or gluPerspective as a
  // division by zero (height) or a degenerate projection (width).
  width = std::max(width, 1);
  height = std::max(height, 1);
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // The aspect is worked out in single precision and only then widened; a 1200 x 700 view gives
  // 1.7142857 as a float.
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  // The near plane is the float 0.1 widened to double, not the double 0.1.
  gluPerspective(50.0, static_cast<double>(aspect), static_cast<double>(0.1f), 100.0);
  // Ending on a reset model-view lets the drawing routines that follow start from the identity.
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void initOrtho2d(int, int) {
  glClearColor(1, 0, 1, 0);
  glColor3f(1, 1, 1);
  glShadeModel(GL_FLAT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Orthographic box of -50 to 50 in x and y and -1 to 1 in depth.
  glOrtho(-50, 50, -50, 50, -1, 1);
}

int initGlState() {
  glShadeModel(GL_SMOOTH);
  glClearColor(0.5f, 1.5f, 0.0f, 0.0f);
  glClearDepth(2.0);
  glEnable(GL_DEPTH_TEST);
  // With less-or-equal, a fragment at the same depth as one already drawn still passes.
  glDepthFunc(GL_LEQUAL);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  return 1;
}

void setUpGlFrame(int width, int height) {
  resizeGlViewport(width, height);
  // The viewport comes first; initGlState only sets state and does not touch the matrices that
  // resizeGlViewport left.
  initGlState();
}

GlContextHandle openSceneGlContext(DcHandle dc) {
  // The window must have its pixel format before a context is created for it, because the context
  // takes the window's format.
  setScenePixelFormat(dc);
  const GlContextHandle context = createGlContext(dc);
  makeGlCurrent(dc, context);
  return context;
}

void readBackScenePoint(bool subject) {
  SceneBlackboard& b = g_blackboard;
  if (currentGlContext() == GlContextHandle::Null) return;  // no context: nothing to read
  // The matrices are whatever the last drawing left current, so the un-projection follows the last
  // model-view loaded.
  glGetDoublev(GL_MODELVIEW_MATRIX, b.glModelviewMatrix.data());
  glGetDoublev(GL_PROJECTION_MATRIX, b.glProjectionMatrix.data());
  glGetIntegerv(GL_VIEWPORT, b.glViewport.data());
  const int px = subject ? b.subjectX : b.objectX;
  const int py = subject ? b.subjectY : b.objectY;
  const float winX = static_cast<float>(px);
  // Scene y counts from the top and GL window y from the bottom: with a viewport 700 high, py 200
  // becomes winY 500.
  const float winY = static_cast<float>(b.glViewport[3]) - static_cast<float>(py);
  const int readY = toInt(winY);
  float depth = 0;
  const auto& v = b.glViewport;
  // The depth is read only for a pixel inside the viewport; outside it stays 0, which un-projects
  // onto the near plane.
  if (px >= v[0] && px < v[0] + v[2] && readY >= v[1] && readY < v[1] + v[3]) {
    settleGlPictures();  // the depth of the pictures handed over so far
    glReadPixels(px, readY, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
  }
  // Three out-pointers are picked once so the single gluUnProject call fills either the subject's
  // or the object's position.
  double* out[3] = {subject ? &b.posX0 : &b.posXb, subject ? &b.posY0 : &b.posYb, subject ? &b.posZ0 : &b.posZb};
  if (subject) {
    b.subjectWinX = winX;
    b.subjectWinY = winY;
    b.subjectWinZ = depth;
  } else {
    b.objectWinX = winX;
    b.objectWinY = winY;
    b.objectDepth = depth;
  }
  gluUnProject(winX, winY, depth, b.glModelviewMatrix.data(), b.glProjectionMatrix.data(), b.glViewport.data(), out[0],
               out[1], out[2]);
}

void releaseSceneGlContext(GlContextHandle context, DcHandle dc) {
  // The context is made not current before it is deleted; the drawing context is then released
  // through its own window.
  makeGlCurrent(DcHandle::Null, GlContextHandle::Null);
  deleteGlContext(context);
  releaseDc(dcWindow(dc), dc);
}

namespace {

constexpr GLbitfield kColourAndDepth = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;

// One quad strip of 20 bands of 363 steps. The longitude carries over from step to step
// and from band to band: each step uses the angle that the step before it set. Without
// `paint` only the colour it ends with is set.
void sphereStrip(const float (&first)[3], const float (&second)[3], bool paint) {
  if (!paint) {
    glColor3f(second[0], second[1], second[2]);
    return;
  }
  float theta = 0;
  glBegin(GL_QUAD_STRIP);
  for (int i = 0; i < 20; ++i) {
    // Band i runs from latitude p down to q in steps of 0.15708: band 0 starts at 1.5708 and band
    // 19 ends at 1.5708 - 20 x 0.15708 = -1.5708, pole to pole.
    const float p = 1.5708f - 0.15708f * static_cast<float>(i);
    const float q = 1.5708f - 0.15708f * static_cast<float>(i + 1);
    for (int j = 0; j <= 362; ++j) {
      glColor3f(first[0], first[1], first[2]);
      glVertex3f(std::cos(p) * std::cos(theta), std::sin(p), -std::cos(p) * std::sin(theta));
      glColor3f(second[0], second[1], second[2]);
      glVertex3f(std::cos(q) * std::cos(theta), std::sin(q), -std::cos(q) * std::sin(theta));
      // The angle is set after the two vertices: steps 0 and 1 of band 0 both use 0, step 2 uses 1
      // degree, step 362 uses 361, and band 1 then starts at 362 degrees.
      theta = static_cast<float>(j) * 0.017453333f;
    }
  }
  glEnd();
}

// One cylinder of the figure: 363 steps, a colour and a vertex at each end.
template <typename Vertex1, typename Vertex2>
void cylinder(Vertex1 first, Vertex2 second) {
  // Runs s = 0 to 362, 363 steps; the caller opens and closes the quad strip around it.
  for (float s = 0; s <= 362.0f; s += 1.0f) {
    const float a = static_cast<float>(s * 3.1416 / 180);
    // g falls from 1 at s = 0 to 2 / 364 at the last step.
    const float g = 2 / (s + 2);
    glColor3f(1, g + 1, 2.5f);
    first(a);
    glColor3f(0.5f, 0, g);
    second(a);
  }
}

// A ring of radius r round (cx, cz) at height h1 joined to one at h2; `slant` shifts the upper
// ring in x so the cylinder leans.
void verticalCylinder(float cx, float cz, float r, float h1, float h2, float slant = 0) {
  cylinder([=](float a) { glVertex3f(cx + r * std::cos(a), h1, cz + r * std::sin(a)); },
           [=](float a) { glVertex3f(cx + r * std::cos(a) + slant, h2, cz + r * std::sin(a)); });
}

// The sphere routines' model-view: translated, turned about the axis (none for a zero axis), scaled.
void placeSphere(float x, float y, float z, float angle, float axisX, float axisY, float axisZ, float scale) {
  // Starting from the identity keeps each sphere's placement from adding onto the one before.
  glLoadIdentity();
  glTranslatef(x, y, z);
  if (axisX != 0 || axisY != 0 || axisZ != 0) glRotatef(angle, axisX, axisY, axisZ);
  glScalef(scale, scale, scale);
}

}  // namespace

int drawSpinningSphere() {
  SceneBlackboard& b = g_blackboard;
  // The angle keeps growing; unlike the square's it is never wrapped.
  if (b.rotationStopped == 0) b.modelSpinAngle += 0.8f;
  const float angle = b.modelSpinAngle;
  // The angle is captured by value, so the callback sees this frame's angle.
  drawWholeGlPicture(g_shared.sceneDc, kColourAndDepth, [angle](bool paint) {
    if (paint) glClear(kColourAndDepth);
    placeSphere(0, 2, -10, angle, 1, 0, 1, 1.5f);
    sphereStrip({0, 1, 0.5f}, {1, 0, 0}, paint);
  });
  return 1;
}

void drawSphereAt(float angle, float x, float y, float z, float axisX, float axisY, float axisZ) {
  drawWholeGlPicture(g_shared.sceneDc, kColourAndDepth, [=](bool paint) {
    if (paint) glClear(kColourAndDepth);
    placeSphere(x, y, z, angle, axisX, axisY, axisZ, 0.3f);
    sphereStrip({1, 0, 1.5f}, {1, 0, 0.3f}, paint);
  });
}

void drawSpinningSquare() {
  SceneBlackboard& b = g_blackboard;
  // Wraps by subtracting 360: 359 becomes 361 and then 1.
  b.squareAngle += 2;
  if (b.squareAngle > 360) b.squareAngle -= 360;
  const float angle = b.squareAngle;
  drawWholeGlPicture(g_shared.sceneDc, GL_COLOR_BUFFER_BIT, [angle](bool paint) {
    if (paint) glClear(GL_COLOR_BUFFER_BIT);
    glPushMatrix();
    glRotatef(angle, 0, 0, 1);
    // Without `paint` only the push, turn and pop run, which leave the matrix as it was.
    if (paint) glRectf(-25.9f, -25, 25, 25);
    glPopMatrix();
  });
}

void drawCylinderFigure(int frames, int width, int height, float angleStep, float x, float y, float z,
                        float extraHeight, float slant, int release) {
  SceneBlackboard& b = g_blackboard;
  const float e = extraHeight;
  for (int frame = 0; frame < frames; ++frame) {
    // Projection and GL state are set afresh before every frame.
    setUpGlFrame(width, height);
    // The figure uses the angle before the step and the axes the angle after it: from 10 with a
    // step of 5, the figure turns 10 and the axes 15, and the next frame's figure 15.
    const float figureAngle = b.modelSpinAngle;
    b.modelSpinAngle += angleStep;
    const float axesAngle = b.modelSpinAngle;
    drawWholeGlPicture(g_shared.sceneDc, kColourAndDepth, [=](bool paint) {
      if (paint) glClear(kColourAndDepth);
      glLoadIdentity();
      glTranslatef(-5, -1, -30);
      glRotatef(figureAngle, 0.2f, 1.2f, 0);
      glScalef(1.1f, 0.6f, 1.1f);
      if (paint) {
        glBegin(GL_QUAD_STRIP);
        verticalCylinder(x, z, 0.5f, y + 1.3f + e, y + 2.9f + e);
        verticalCylinder(x, z, 0.5f, y + 0.7f, y - 1.3f);
        verticalCylinder(x, z, 0.5f, y - 1.3f, y - 2.3f);
        verticalCylinder(x, z, 0.5f, y + 0.7f, y + 1.3f + e);
        const float armY = y + 0.7f + e;
        // The two horizontal cylinders sit at fixed x (10.5 to 11 and 9.5 to 9) and follow only y
        // and extraHeight, not the x and z arguments.
        cylinder([=](float a) { glVertex3f(10.5f, armY + 0.5f * std::cos(a), 0.5f * std::sin(a)); },
                 [=](float a) { glVertex3f(11.0f, armY + 0.5f * std::cos(a), 0.5f * std::sin(a)); });
        cylinder([=](float a) { glVertex3f(9.5f, armY + 0.5f * std::sin(a), 0.5f * std::cos(a)); },
                 [=](float a) { glVertex3f(9.0f, armY + 0.5f * std::sin(a), 0.5f * std::cos(a)); });
        verticalCylinder(x - 0.8f, z, 0.2f, y + 0.7f, y - 0.7f + e);
        verticalCylinder(x + 0.8f, z, 0.2f, y + 0.7f, y - 0.7f + e);
        verticalCylinder(x + 0.8f, z, 0.2f, y - 2.3f, y - 4.6f);
        // Only this cylinder receives `slant`.
        verticalCylinder(x - 0.6f, z, 0.3f, y - 2.3f, y - 4.6f, slant);
        glEnd();
      }
      glLoadIdentity();
      glTranslatef(-5, 1, -30);
      glRotatef(axesAngle, 1, 0.2f, 0);
      // Scaled by 5, the red axis reaches 150 units and the green and blue ones 15.
      glScalef(5, 5, 5);
      if (paint) {
        glBegin(GL_LINES);
        glColor3f(1, 0, 0);
        glVertex3f(0, 0, 0);
        glVertex3f(30, 0, 0);
        glColor3f(0, 1, 0);
        glVertex3f(0, 0, 0);
        glVertex3f(0, 3, 0);
        glColor3f(0, 0, 1);
        glVertex3f(0, 0, 0);
        glVertex3f(0, 0, 3);
        glEnd();
      } else {
        glColor3f(0, 0, 1);  // the colour the axes end with
      }
    });
  }
  // The context released is whichever is current once the frames are done.
  if (release != 0) releaseSceneGlContext(currentGlContext(), g_shared.sceneDc);
}

int onIdleRotatePicture() {
  SceneBlackboard& b = g_blackboard;
  // Steps of 1.8 degrees; the >= test resets to 0 even when the float sum passes 360 without
  // hitting it exactly.
  b.pictureAngle += 1.8f;
  if (b.pictureAngle >= 360) b.pictureAngle = 0;
  // Without a registered wall drawer the angle still advances, and the call reports 1.
  if (b.texturedWall == nullptr) return 1;
  return b.texturedWall(g_shared.consoleWindow, g_shared.sceneDc, b.glContext, b.pictureTexture, b.secondTexture, b.pictureAngle);
}

}  // namespace kesu
