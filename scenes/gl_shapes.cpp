/*
 * Draws the stick, the truncated cone and the textured wall as whole pictures through
 * drawWholeGlPicture, loads picture files as textures and draws a plain textured square. Each
 * whole-picture callback clears only when `paint` is true, resets and places the model-view, and
 * draws only when painting; otherwise it just sets the last colour or texture coordinate the
 * drawing would have left. The two tube shapes walk their rings with sweepRing inside one quad
 * strip. loadTexture returns the texture name that drawTexturedWall and drawTexturedQuad take, and
 * needs a context current first.
 */
#include "scenes/gl_shapes.h"

#include <string>
#include <vector>

#include "common/console.h"
#include "platform/run_options.h"
#include "platform/opengl.h"
#include "platform/picture.h"

namespace kesu {

namespace {
constexpr GLbitfield kColourAndDepth = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
}  // namespace

void drawStick(WindowHandle, DcHandle dc, GlContextHandle, float angle, float, float x, float y, float z) {
  drawWholeGlPicture(dc, kColourAndDepth, [=](bool paint) {
    if (paint) glClear(kColourAndDepth);
    glLoadIdentity();
    glTranslatef(x, y, z);
    glRotatef(angle, 1, 0, 0);
    glScalef(0.5f, 0.5f, 0.5f);
    if (!paint) {
      glColor3f(0, 0, 1);  // the colour the tube ends with
      return;
    }
    glBegin(GL_QUAD_STRIP);
    // Both rings share each step's angle, so every step adds one side of the tube; both colours
    // are blue, which is why the non-painting path sets blue.
    sweepRing([](float cosA, float sinA, float) {
      glColor3f(0, 0, 1);
      glVertex3f(0.05f * cosA, 0.7f, 0.05f * sinA);
      glColor3f(0, 0, 1);
      glVertex3f(0.05f * cosA, 2.8f, 0.05f * sinA);
    });
    glEnd();
  });
}

void drawTruncatedCone(WindowHandle, DcHandle dc, GlContextHandle, float angle, float x, float y, float z,
                       float axisX, float axisY, float axisZ, float scaleX, float scaleY, float scaleZ,
                       float halfHeight, float topRadius) {
  drawWholeGlPicture(dc, kColourAndDepth, [=](bool paint) {
    if (paint) glClear(kColourAndDepth);
    glLoadIdentity();
    glTranslatef(x, y, z);
    // A turn about the zero axis is undefined in GL: it turns nothing.
    if (axisX != 0 || axisY != 0 || axisZ != 0) glRotatef(angle, axisX, axisY, axisZ);
    glScalef(scaleX, scaleY, scaleZ);
    // The bottom rim's blue is c + 3, so it depends on the step through c.
    const auto bottomColour = [&](float c) { glColor3f(2.5f, scaleY, c + 3); };
    if (!paint) {
      // The last step of sweepRing is t = 362, giving c = 2 / 364.
      bottomColour(2 / (362.0f + 2));  // the colour of the ring's last step
      return;
    }
    glBegin(GL_QUAD_STRIP);
    sweepRing([&](float cosA, float sinA, float c) {
      glColor3f(scaleX, c + 1, scaleZ);
      glVertex3f(topRadius * cosA, halfHeight, topRadius * sinA);
      bottomColour(c);
      glVertex3f(cosA, -halfHeight, sinA);
    });
    glEnd();
  });
}

int loadTexture(std::string_view systemPath) {
  PictureBitmap scratch;
  const PictureBitmap& picture = pictureBitmap(systemPath, scratch);
  // A width of 0 marks a picture that could not be decoded; that case alone prints.
  if (picture.width == 0) {
    consoleWrite("xxxxxxxxxxxxxxx");
    return 0;
  }
  const std::vector<std::uint8_t>& bits = picture.bits;
  if (bits.empty() || currentGlContext() == GlContextHandle::Null) return 0;
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  // Larger pictures are refused rather than scaled; any size within the limit is uploaded as it
  // is.
  if (picture.width > largest || picture.height > largest) return 0;  // no texture can hold it
  GLuint name = 0;
  glGenTextures(1, &name);
  // A name of 0 means no texture was made, and 0 is also the failure result.
  if (name == 0) return 0;
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  // Governs reading pixels back; the upload keeps the unpack alignment 4, which fits the
  // bitmap's rows padded to a multiple of 4 bytes.
  glPixelStoref(GL_PACK_ALIGNMENT, 1);
  // Three components from BGR bytes, level 0 only; the texture stays bound after the return.
  glTexImage2D(GL_TEXTURE_2D, 0, 3, picture.width, picture.height, 0, GL_BGR, GL_UNSIGNED_BYTE, bits.data());
  return static_cast<int>(name);
}

int drawTexturedWall(WindowHandle, DcHandle dc, GlContextHandle, int texture, int, float) {
  drawWholeGlPicture(dc, kColourAndDepth, [texture](bool paint) {
    // The model-view is reset before the clear, and the projection is replaced on every call,
    // overriding the one resizeGlViewport set.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (paint) glClear(kColourAndDepth);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(75.0, 1.0, 1.0, 21.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Eye at (4, 7, 7) looking at the origin with z as the up direction.
    gluLookAt(4, 7, 7, 0, 0, 0, 0, 0, 1);
    glRotatef(30, 0, 0, 1);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    if (!paint) {
      glTexCoord2f(2, 0);  // the texture coordinate the quad ends with
      return;
    }
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex3f(-6, -3, 0);
    glTexCoord2f(0, 1);
    glVertex3f(-6, -3, 5);
    glTexCoord2f(2, 1);
    glVertex3f(6, -3, 5);
    glTexCoord2f(2, 0);
    glVertex3f(6, -3, 0);
    glEnd();
  });
  return 1;
}

void drawTexturedQuad(int texture) {
  // Texture coordinates 0 to 1 put the whole texture once over the square, corners in the order
  // (-1, -1), (1, -1), (1, 1), (-1, 1).
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
  glBegin(GL_QUADS);
  glTexCoord2d(0, 0);
  glVertex3d(-1, -1, 0);
  glTexCoord2d(1, 0);
  glVertex3d(1, -1, 0);
  glTexCoord2d(1, 1);
  glVertex3d(1, 1, 0);
  glTexCoord2d(0, 1);
  glVertex3d(-1, 1, 0);
  glEnd();
}

}  // namespace kesu
