// OpenGL in the scene windows: the pixel format and the set-up routines, the read-back of a
// scene's point into the 3-D scene, and the small drawing routines that the OpenGL scenes
// share. Every drawing routine draws one whole frame in immediate mode into the context that
// is current and hands it on by swapping the buffers of the newest scene window's context.
// Angles are degrees where they go to a rotation and radians where they go to sine and cosine.
#pragma once

#include "platform/opengl.h"

namespace kesu {

// The pixel format of the scene windows: RGBA, 32 colour bits, 16 depth bits, double
// buffered, drawn to the window.
extern const PixelFormatRequest g_pixelFormat;

// Gives the context's window the scenes' pixel format (the first format set on a window stays).
void setScenePixelFormat(DcHandle dc);
// Viewport (0, 0, width, height) and a perspective of 50 degrees, aspect width / height
// (single precision), near 0.1, far 100; leaves the model-view matrix current and reset. A
// width or height below 1 is taken as 1.
void resizeGlViewport(int width, int height);
// A flat view of -50 to 50 in x and y: magenta clear colour, white current colour, flat
// shading; leaves the projection matrix current. The arguments are not read.
void initOrtho2d(int width, int height);
// Smooth shading, clear colour (0.5, 1.5, 0, 0), clear depth 2.0, depth test with less-or-
// equal, nicest perspective correction. Returns 1.
int initGlState();
// The frame set-up of the OpenGL scenes: resizeGlViewport(width, height), then initGlState.
// The 3-D, media and clock scenes draw a 1200 x 700 view.
void setUpGlFrame(int width = 1200, int height = 700);

// Makes a rendering context for the scene window of `dc` current (after giving the window the
// scenes' pixel format). The context lives as long as its window can be drawn into.
GlContextHandle openSceneGlContext(DcHandle dc);
// The end of a scene's OpenGL: makes no context current, deletes `context` and releases the
// drawing context `dc` (of its window). Every OpenGL scene ends its context this way.
void releaseSceneGlContext(GlContextHandle context, DcHandle dc);
// Reads the matrices and the viewport into the blackboard, then the depth at the window
// point of the object pair (or of the subject pair) and un-projects that point: posXb, posYb,
// posZb (or posX0, posY0, posZ0). A point outside the viewport reads depth 0.
void readBackScenePoint(bool subject);

// A sphere turning by 0.8 degrees per frame while rotation is not stopped. Returns 1.
int drawSpinningSphere();
// A small sphere at (x, y, z), turned by `angle` about the axis (a zero axis turns nothing).
void drawSphereAt(float angle, float x, float y, float z, float axisX, float axisY, float axisZ);
// A white rectangle turning by 2 degrees per frame about z.
void drawSpinningSquare();
// A figure of ten cylinders and three axes, `frames` frames back to back, each set up with
// resizeGlViewport(width, height) and initGlState. With `release` not 0 the current context
// and the scene's drawing context are released afterwards (releaseSceneGlContext).
void drawCylinderFigure(int frames, int width, int height, float angleStep, float x, float y, float z,
                        float extraHeight, float slant, int release);
// The idle callback of the picture scenes: turns the picture wall by 1.8 degrees (back to 0
// at 360) and draws it through the wall drawer the picture scenes registered on the
// blackboard. Returns the drawer's result (1 when none is registered).
int onIdleRotatePicture();

}  // namespace kesu
