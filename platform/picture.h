// Picture files (JPEG, PNG, ...) decoded to three components per pixel.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace kesu {

// The largest picture decoded: 64 MB of three-component pixels. A file whose header tells a
// larger picture is refused before anything is decoded (a small compressed file can stand for
// gigabytes of pixels).
inline constexpr std::uint64_t kLargestPictureBytes = 64u << 20;

struct Picture {
  bool ok = false;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // red, green, blue; rows top first; width * height * 3 bytes
  std::string error;              // why loading failed (UTF-8)
};

// Decodes a picture file named by a system path (GBK, "d:\..." or relative). A missing or
// broken file, anything but a regular file, and a picture larger than kLargestPictureBytes give
// ok == false and a message, never a crash or a wait. The file is read whole, then decoded from
// memory.
Picture loadPicture(std::string_view systemPath);
// Decodes a picture file by its host (UTF-8) name.
Picture loadPictureHost(const std::string& hostFileName);
// Decodes a picture held in memory; `name` only goes into the message.
Picture decodePicture(const std::string& bytes, const std::string& name);

// The picture as a bitmap of rows stored from the bottom row up, each row padded to a
// multiple of 4 bytes, each pixel blue, green, red (the layout texture uploads expect with
// the default unpack alignment).
std::vector<std::uint8_t> bottomUpBgrRows(const Picture& picture);

// A decoded picture as bottom-up BGR rows (bottomUpBgrRows); width 0 when it cannot be loaded.
struct PictureBitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bits;
};

// A picture kept decoded: its host file name and the file's identity when it was read.
struct CachedPicture {
  std::string host;
  FileIdentity identity;
  PictureBitmap bitmap;
};

// The bitmap of a picture file named by a system path. The last few pictures decoded are kept
// in the platform state (reset with it) by host name and file identity, so that the picture
// steps, which load the same files several times a step, decode each file once, while a file
// replaced or rewritten (even by one of the same size within the same second) is decoded
// anew. The result is a kept entry, valid until the next call, or `scratch`. Why a picture
// could not be loaded (missing, not a regular file, damaged, too large) is said on stderr,
// once per picture and run.
const PictureBitmap& pictureBitmap(std::string_view systemPath, PictureBitmap& scratch);

}  // namespace kesu
