// OpenGL shapes of the 3-D scenes: the stick, the truncated cone (the spinning disc), and
// pictures as textures on a wall. Like the routines of gl_scene.h, each whole-picture routine
// draws one complete frame in immediate mode into the context that is current and hands it
// on by swapping the buffers of the given device context; the callers have made a context
// current on that context's window and set it up (resizeGlViewport, initGlState). The first
// three arguments of the whole-picture routines (window, device context, rendering context)
// follow the other 3-D drawings; only the device context is read.
#pragma once

#include <cmath>
#include <string_view>

#include "platform/types.h"

namespace kesu {

// The ring sweep of the tube drawings: a single-precision counter t runs from 0 while t < 363,
// so the last three steps repeat the angles of the first three and every ring closes with an
// overlap. The angle of step t is t * 3.1416 / 180 worked out in double precision and narrowed;
// `step` receives its cosine and sine (single precision) and c = 2 / (t + 2).
template <typename Step>
void sweepRing(Step step) {
  for (float t = 0; t < 363; t += 1) {
    const float a = static_cast<float>(t * 3.1416 / 180);
    step(std::cos(a), std::sin(a), 2 / (t + 2));
  }
}

// A thin blue tube of radius 0.025 from 0.35 to 1.4 along the y axis turned by `angle` degrees
// about x, moved to (x, y, z). `angleStep` has no effect on the picture.
void drawStick(WindowHandle window, DcHandle dc, GlContextHandle context, float angle, float angleStep, float x,
               float y, float z);

// The side of a truncated cone: the unit circle at y = -halfHeight and a circle of `topRadius`
// at y = +halfHeight, scaled, turned by `angle` degrees about the axis (a zero axis turns
// nothing) and moved to (x, y, z). The top rim is coloured (scaleX, 1, scaleZ), the bottom
// rim (1, scaleY, 1), each capped to 0..1. With a tiny height and top radius it is a flat disc.
void drawTruncatedCone(WindowHandle window, DcHandle dc, GlContextHandle context, float angle, float x, float y,
                       float z, float axisX, float axisY, float axisZ, float scaleX, float scaleY, float scaleZ,
                       float halfHeight, float topRadius);

// Decodes a picture file (a system path such as "d:\0.JPG") into a new texture of the current
// context and leaves it bound: level 0 at the picture's own size, linear filters, clamped in
// s and t, pack alignment 1. Returns the texture name, or 0 when nothing was made: a picture
// that cannot be loaded prints "xxxxxxxxxxxxxxx" (no line end; stderr says why, once per
// picture and run); no current context, no name, or a picture larger than the GL's largest
// texture make nothing, silently. Every call makes a new texture, also for a file loaded
// before.
int loadTexture(std::string_view systemPath);

// One whole picture of a textured wall: clears, sets a perspective of 75 degrees (aspect 1,
// near 1, far 21), looks from (4, 7, 7) at the origin with z up, turns 30 degrees about z, and
// draws the quad x -6..6, y = -3, z 0..5 with `texture` (s running to 2, so the picture fills
// the left half and its right edge is drawn out over the right half); swaps the buffers of
// `dc`. The matrix mode stays the model-view matrix. The view is fixed: `secondTexture` and
// `angle` are not used. Returns 1. Draws in the current colour, textured when the caller has
// enabled texturing.
int drawTexturedWall(WindowHandle window, DcHandle dc, GlContextHandle context, int texture, int secondTexture,
                     float angle);

// A square of side 2 at z = 0 with `texture` in the current matrices and draw buffer: nothing
// cleared, no swap.
void drawTexturedQuad(int texture);

}  // namespace kesu
