// Number conversions of the scenes. Every float-to-int conversion of the scene code goes
// through toInt, so that a non-finite or far-off value has one defined result instead of
// undefined behaviour; numbers read from outside files saturate instead of overflowing.
#pragma once

#include <cstdint>
#include <string_view>

namespace kesu {

// Truncates toward zero (255.7 gives 255, -4.99 gives -4). NaN gives 0; values beyond the
// int32 range give INT32_MIN or INT32_MAX.
std::int32_t toInt(double value);

// Reads a decimal integer the way the C library's atoi does (leading white space, one
// optional sign, then digits up to the first other byte; no digits gives 0), but saturates
// at the int32 bounds instead of overflowing.
std::int32_t parseIntSaturating(std::string_view text);

// The largest magnitude a position-file number may have once it becomes a coordinate.
inline constexpr std::int32_t kCoordinateLimit = 32767;

// Clamps a number to [-kCoordinateLimit, kCoordinateLimit].
constexpr std::int32_t clampCoordinate(std::int32_t v) {
  return v < -kCoordinateLimit ? -kCoordinateLimit : (v > kCoordinateLimit ? kCoordinateLimit : v);
}

}  // namespace kesu
