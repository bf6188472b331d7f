// The one screen, its presentation and the frames written for --frames.
//
// The screen is a 3280 × 1858 surface shared by all windows. When a display can be opened
// and the run is not headless, one window shows it scaled to fit the desktop (SDL's
// invisible offscreen and dummy drivers count as no display); it is refreshed from inside
// drawing, pacing and message calls, at most about 60 times a second. Keys typed into it
// reach the main window as characters (GBK bytes); closing it sends the main window its
// close message, behind those characters. SDL installs no signal handlers: SIGINT and
// SIGTERM end a windowed run as they end a headless one. An X protocol error is said once on
// stderr and does not end the run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

namespace kesu {

constexpr int kScreenWidth = 3280;
constexpr int kScreenHeight = 1858;
constexpr int kConsoleSurfaceWidth = 800;
constexpr int kConsoleSurfaceHeight = 30;

// The colour of a screen pixel (pending OpenGL frames are copied first); kInvalidColour
// outside the screen.
Colour readScreenPixel(int x, int y);
// The colour of a pixel of the console window's surface.
Colour readConsolePixel(int x, int y);
// The screen's pixels, 0x00RRGGBB each, row by row (pending OpenGL frames copied first).
const std::uint32_t* screenPixels();
// Fills the whole screen with one colour (tests and benchmarks start from a known screen).
void clearScreen(Colour colour);

// Ends a scene step: pending OpenGL frames go onto the screen, the presentation is
// refreshed, and with --frames DIR the screen is written as DIR/frame-NNNNNN.png.
void markStepEnd();
// Number of frames written so far. A frame that cannot be written is said once on stderr.
int framesWritten();
// At the end of the run: with --frames DIR, the screen is written as one more frame when it
// differs from the last frame written (what was drawn after the last scene step).
void writeFinalFrame();
// Makes the frames directory (and its parents) and checks that it takes new files; false,
// with the reason, when it cannot be used.
bool prepareFramesDir(const std::string& dir, std::string& reason);

// Refreshes the presentation now when it is due (at most about 60 times a second) and
// handles its input. Cheap when there is no presentation.
void keepPresentationAlive();
// Refreshes the presentation now.
void presentNow();
// Whether a presentation window is open.
bool presentationOpen();

// The image shown in the presentation window, read back from the display (RGB, 3 bytes a
// pixel, rows top first). Empty when there is no presentation.
struct PresentedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};
PresentedImage readPresentedImage();

// Writes the screen as a PNG file (host file name). False on failure.
bool writeScreenPng(const std::string& hostFileName);

// Back to the state at start: every window but the console destroyed, queues, contexts and
// sinks emptied, surfaces black. For tests.
void resetPlatform();

}  // namespace kesu
