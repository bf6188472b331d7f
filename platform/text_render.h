// Text rendering with FreeType, faces found through fontconfig (internal to the layer).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/gdi.h"
#include "platform/types.h"

namespace kesu {

// Where a text goes: the surface, the clip rectangle and the top-left corner of its first
// cell, in surface coordinates.
struct TextPlacement {
  std::uint32_t* pixels;
  int width;
  int height;
  Rect clip;
  std::int64_t x;
  std::int64_t y;
};

// Draws GBK bytes in the font: glyph pixels in `textXrgb`, the cells filled with `fillXrgb`
// when given. False when no face could be loaded (the cells are still filled).
bool renderText(const Font& font, std::string_view gbk, const TextPlacement& place, std::uint32_t textXrgb,
                std::optional<std::uint32_t> fillXrgb);
// The size of the cells the text fills.
Size measureText(const Font& font, std::string_view gbk);
// The file name and face index a font resolves to (UTF-8; empty when none).
std::string resolvedFontFile(const Font& font, int* faceIndex = nullptr);

}  // namespace kesu
