// OpenGL in scene windows, rendered off-screen.
//
// A window gets one pixel format (the first one set wins): 32-bit colour, 16-bit depth,
// double buffered. A rendering context draws into a buffer of its window's size; a fresh
// context has the default GL state, a viewport and scissor box equal to the window and a
// depth buffer that reads 0.0 until something is drawn (its attribute stacks hold one entry:
// the layer keeps the fresh state there). swapBuffers hands the finished frame to the screen
// lazily: it is copied onto the screen when something else draws, the screen is presented
// or a step ends, so many swaps in a row cost no screen copies. Contexts of older windows
// are released when newer ones are made (making a released context current fails); the
// next context takes over a released one's buffers and compiled drawing code and starts
// exactly as a fresh one (one that made texture objects or display lists is replaced).
//
// Whole pictures (clear, draw, swap) are handed over with drawWholeGlPicture and kept as
// recipes: the routine and the GL state it reads, captured at the call. The layer rasterizes
// them only when their pixels are needed: a copy to the screen (step end, --frames, a
// presentation refresh), drawing onto the screen, a read of the screen, another context made
// current (or none), this context released or deleted, or settleGlPictures (which code that
// reads the GL buffers, or draws into them without clearing them first, calls before). A
// newer whole picture of the same context replaces a pending one, so a step of a thousand
// pictures costs about one. Nothing that is seen changes.
//
// OpenGL and GLU are called directly by the program; this header brings their declarations.
#pragma once

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdint>
#include <functional>

#include "platform/types.h"

namespace kesu {

// Pixel format flags.
constexpr std::uint32_t kPixelFormatDoubleBuffer = 0x01u;
constexpr std::uint32_t kPixelFormatDrawToWindow = 0x04u;
constexpr std::uint32_t kPixelFormatSupportOpenGl = 0x20u;
constexpr std::uint8_t kPixelTypeRgba = 0;

// A pixel format request (and description).
struct PixelFormatRequest {
  std::uint16_t size = 40;
  std::uint16_t version = 1;
  std::uint32_t flags = 0;
  std::uint8_t pixelType = kPixelTypeRgba;
  std::uint8_t colourBits = 0;
  std::uint8_t alphaBits = 0;
  std::uint8_t accumBits = 0;
  std::uint8_t depthBits = 0;
  std::uint8_t stencilBits = 0;
  std::uint8_t auxBuffers = 0;
};

// The index of the closest format the context's window offers (1: 32-bit colour, 16-bit
// depth, double buffered); 0 for an unknown context.
int choosePixelFormat(DcHandle dc, const PixelFormatRequest& request);
// Gives the context's window the format. False when the window already has one (the first
// one set stays) or the index is not offered.
bool setPixelFormat(DcHandle dc, int format, const PixelFormatRequest& request);
// The format index of the context's window; 0 when none is set.
int pixelFormatOf(DcHandle dc);
// What format 1 is.
PixelFormatRequest describeOfferedPixelFormat();

// A rendering context for the context's window, which must have a pixel format.
GlContextHandle createGlContext(DcHandle dc);
// Makes the context current, drawing into the window of `dc`. (None, None) makes no context
// current. False when the context was deleted or released.
bool makeGlCurrent(DcHandle dc, GlContextHandle context);
GlContextHandle currentGlContext();
DcHandle currentGlDc();
bool deleteGlContext(GlContextHandle context);
// Ends the frame of the context current on the window of `dc` and hands it to the screen. A
// frame drawn directly is a newer picture than the pending whole pictures of the context:
// they are dropped.
bool swapBuffers(DcHandle dc);
// One whole picture of the context current on the window of `dc`. `picture(true)` clears
// the buffers in `clearMask` first and draws the picture in full; `picture(false)` makes only
// the picture's changes of GL state (matrices, bindings, and the current colour and texture
// coordinate it ends with) and draws nothing. The layer calls picture(false) at once and
// picture(true) when the pixels are needed, with the GL state of the call restored around it;
// then the frame is swapped to the screen as swapBuffers(dc) would. GL state the layer does
// not capture (lighting, fog, stencil, alpha test, clip planes, ...) being enabled, or no
// context current on the window of `dc`, draws the picture at once. Returns whether the
// frame was handed to the screen (false as swapBuffers).
bool drawWholeGlPicture(DcHandle dc, GLbitfield clearMask, std::function<void(bool paint)> picture);
// Rasterizes the pending whole pictures of the current context into its buffers now.
void settleGlPictures();
// How many whole pictures the layer has rasterized (since the start or the last reset).
std::uint64_t glPicturesRasterized();
// With false, every whole picture is drawn at once (as without recipes); for comparisons in
// tests and benchmarks. Back to true at a reset.
void setGlPicturesDeferred(bool deferred);

// How many rendering contexts hold buffers right now.
int liveGlContextCount();

// The idle callback of the OpenGL toolkit. Registering it only records it: no toolkit event
// loop runs, so nothing calls it. The toolkit itself is never initialised, with or without a
// display: on X it would load a GLX driver beside the off-screen renderer, and two Mesa
// drivers in one process crash.
using GlIdleCallback = void (*)();
void registerGlIdleCallback(GlIdleCallback callback);
// The callback registered last; null before any registration and after a reset.
GlIdleCallback registeredGlIdleCallback();

}  // namespace kesu
