// Device contexts and drawing.
//
// Pens, brushes and fonts are plain values: creating one allocates nothing and nothing needs
// deleting. A device context belongs to a window and draws onto the screen at the window's
// position, clipped to the window and the screen (the console window's contexts draw onto its
// own 800 × 30 surface).
//
// Every primitive first computes the set of pixels it touches, then applies the raster
// operation once per pixel: drawing the same thing twice with kRopXorPen restores the screen
// exactly, and two separate strokes that overlap cancel where they overlap. 1-pixel lines
// leave out their last pixel; wider pens have round caps and joins. Coordinates may lie
// anywhere in the int range; clipping is done in 64-bit arithmetic.
//
// Text is drawn from GBK bytes with an explicit byte count. The background mode is opaque by
// default: the text's cells are filled with the background colour. Raster operations do not
// apply to text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace kesu {

struct Picture;

enum class PenStyle : std::uint8_t { Solid = 0, Dash = 1, Dot = 2, Null = 5 };

// A pen. Width 0 and 1 draw 1-pixel lines; wider pens draw round-capped strokes of that
// width (up to 60 and beyond).
struct Pen {
  PenStyle style = PenStyle::Solid;
  int width = 1;
  Colour colour = 0;
  friend bool operator==(const Pen&, const Pen&) = default;
};
Pen createPen(PenStyle style, int width, Colour colour);

// A brush: a solid colour, or none (nothing is filled).
struct Brush {
  bool null = false;
  Colour colour = 0x00FFFFFFu;
  friend bool operator==(const Brush&, const Brush&) = default;
};
Brush createSolidBrush(Colour colour);

// The weight that makes a font bold.
constexpr int kFontWeightNormal = 400;
constexpr int kFontWeightBold = 700;

// A font request, as the program asks for it. `height` > 0 is the cell height in pixels
// (ascent + descent), < 0 the character height, 0 a default; `width` is the average
// character width, 0 for the face's own aspect. The face name is GBK; "微软雅黑" and any name
// that is not installed resolve to an installed CJK sans-serif face.
struct Font {
  int height = 0;
  int width = 0;
  int escapement = 0;
  int orientation = 0;
  int weight = kFontWeightNormal;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  std::uint8_t charSet = 0;
  std::uint8_t outPrecision = 0;
  std::uint8_t clipPrecision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitchAndFamily = 0;
  bool fixedPitch = false;  // ask for a fixed-pitch face (the stock fixed font)
  std::string face;         // GBK
  friend bool operator==(const Font&, const Font&) = default;
};
Font createFont(int height, int width, int escapement, int orientation, int weight, bool italic, bool underline,
                bool strikeOut, std::uint8_t charSet, std::uint8_t outPrecision, std::uint8_t clipPrecision,
                std::uint8_t quality, std::uint8_t pitchAndFamily, std::string_view face);

enum class StockPen { Black, White, Null };
enum class StockBrush { White, LightGrey, Grey, DarkGrey, Black, Null };
enum class StockFont { System, SystemFixed, DefaultGui };
Pen stockPen(StockPen which);
Brush stockBrush(StockBrush which);
Font stockFont(StockFont which);

// Raster operations: how the pen or brush colour P combines with the screen colour S.
enum RasterOp : int {
  kRopBlack = 1,        // 0
  kRopNotMergePen = 2,  // ~(P | S)
  kRopMaskNotPen = 3,   // ~P & S
  kRopNotCopyPen = 4,   // ~P
  kRopMaskPenNot = 5,   // P & ~S
  kRopNot = 6,          // ~S
  kRopXorPen = 7,       // P ^ S
  kRopNotMaskPen = 8,   // ~(P & S)
  kRopMaskPen = 9,      // P & S
  kRopNotXorPen = 10,   // ~(P ^ S)
  kRopNop = 11,         // S
  kRopMergeNotPen = 12, // ~P | S
  kRopCopyPen = 13,     // P (the default)
  kRopMergePenNot = 14, // P | ~S
  kRopMergePen = 15,    // P | S
  kRopWhite = 16,       // white
};

enum class BackgroundMode { Transparent = 1, Opaque = 2 };

// --- contexts ---

// A new context of the window with default state: black 1-pixel pen, white brush, the system
// font, black text on a white background, opaque, copy, current point (0, 0).
DcHandle getDc(WindowHandle window);
// Releases a context; later calls on it do nothing.
bool releaseDc(WindowHandle window, DcHandle dc);
bool isDc(DcHandle dc);
WindowHandle dcWindow(DcHandle dc);

// Selecting returns what was selected before.
Pen selectPen(DcHandle dc, const Pen& pen);
Brush selectBrush(DcHandle dc, const Brush& brush);
Font selectFont(DcHandle dc, const Font& font);
Pen currentPen(DcHandle dc);
Brush currentBrush(DcHandle dc);
Font currentFont(DcHandle dc);
// Setters return the previous value (0 for an unknown context).
int setRasterOp(DcHandle dc, int rop);
int rasterOp(DcHandle dc);
Colour setTextColour(DcHandle dc, Colour colour);
Colour setBackgroundColour(DcHandle dc, Colour colour);
BackgroundMode setBackgroundMode(DcHandle dc, BackgroundMode mode);
Colour textColour(DcHandle dc);
Colour backgroundColour(DcHandle dc);
BackgroundMode backgroundMode(DcHandle dc);

// --- drawing ---

// Sets the current point; `previous` receives the old one.
bool moveTo(DcHandle dc, int x, int y, Point* previous = nullptr);
Point currentPosition(DcHandle dc);
// A stroke from the current point to (x, y) with the pen; (x, y) becomes the current point.
bool lineTo(DcHandle dc, int x, int y);
// Connected strokes through the points, as one primitive (each pixel once).
bool polyline(DcHandle dc, const Point* points, int count);
// A closed outline with the pen, filled with the brush (alternate rule), as one primitive.
bool polygon(DcHandle dc, const Point* points, int count);
// Outline with the pen and fill with the brush; right and bottom are exclusive.
bool rectangle(DcHandle dc, int left, int top, int right, int bottom);
// The ellipse inside the rectangle, outlined with the pen and filled with the brush.
bool ellipse(DcHandle dc, int left, int top, int right, int bottom);
// Fills with the brush, raster operation copy, no outline.
bool fillRect(DcHandle dc, const Rect& rect, const Brush& brush);
// Sets one pixel to the colour (no raster operation); returns the colour set, or
// kInvalidColour outside the window.
Colour setPixel(DcHandle dc, int x, int y, Colour colour);
// The colour on the surface at a window point; kInvalidColour outside.
Colour getPixel(DcHandle dc, int x, int y);

// Draws `count` GBK bytes of `text` with the top-left corner of the first cell at (x, y),
// in the selected font and the text colour, the cells filled with the background colour in
// opaque mode. A lead byte without its trail byte at the end is not drawn.
bool textOut(DcHandle dc, int x, int y, const char* text, int count);
inline bool textOut(DcHandle dc, int x, int y, std::string_view text) {
  return textOut(dc, x, y, text.data(), static_cast<int>(text.size()));
}
// Width and height of the cells textOut would fill.
Size textExtent(DcHandle dc, const char* text, int count);

// Copies a picture with its top-left corner at (x, y), through the raster operation (copy
// or XOR).
bool drawPicture(DcHandle dc, int x, int y, const Picture& picture);

}  // namespace kesu
