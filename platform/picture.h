// Picture files (JPEG, PNG, ...) decoded to three components per pixel.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kesu {

struct Picture {
  bool ok = false;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // red, green, blue; rows top first; width * height * 3 bytes
  std::string error;              // why loading failed (UTF-8)
};

// Decodes a picture file named by a system path (GBK, "d:\..." or relative). A missing or
// broken file gives ok == false and a message, never a crash.
Picture loadPicture(std::string_view systemPath);
// Decodes a picture file by its host (UTF-8) name.
Picture loadPictureHost(const std::string& hostFileName);

// The picture as a bitmap of rows stored from the bottom row up, each row padded to a
// multiple of 4 bytes, each pixel blue, green, red (the layout texture uploads expect with
// the default unpack alignment).
std::vector<std::uint8_t> bottomUpBgrRows(const Picture& picture);

}  // namespace kesu
