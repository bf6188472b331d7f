// Basic value types of the platform layer: handles, colours, points and rectangles.
// The rest of the program sees only these types and the functions of the other platform
// headers, never a backend library.
#pragma once

#include <cstdint>

namespace kesu {

// A window: a small record kept by the layer. Value 0 is "no window".
enum class WindowHandle : std::uint32_t { Null = 0 };
// A device context: the drawing state (pen, brush, font, colours, raster operation, current
// point) of one window. Value 0 is "no context".
enum class DcHandle : std::uint32_t { Null = 0 };
// An OpenGL rendering context. Value 0 is "no context".
enum class GlContextHandle : std::uint32_t { Null = 0 };

// A colour value 0x00BBGGRR: red in the lowest byte.
using Colour = std::uint32_t;
constexpr Colour rgb(unsigned r, unsigned g, unsigned b) {
  return (r & 0xFFu) | ((g & 0xFFu) << 8) | ((b & 0xFFu) << 16);
}
constexpr unsigned colourRed(Colour c) { return c & 0xFFu; }
constexpr unsigned colourGreen(Colour c) { return (c >> 8) & 0xFFu; }
constexpr unsigned colourBlue(Colour c) { return (c >> 16) & 0xFFu; }
// Returned by pixel reads outside every surface.
constexpr Colour kInvalidColour = 0xFFFFFFFFu;

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// Left and top inclusive, right and bottom exclusive.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace kesu
