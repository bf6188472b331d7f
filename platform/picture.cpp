#include "platform/picture.h"

#include <stb/stb_image.h>

#include <cstring>

#include "platform/run_options.h"

namespace kesu {

Picture loadPictureHost(const std::string& hostFileName) {
  Picture p;
  int w = 0, h = 0, n = 0;
  stbi_uc* data = stbi_load(hostFileName.c_str(), &w, &h, &n, 3);
  if (data == nullptr) {
    const char* why = stbi_failure_reason();
    p.error = "cannot load picture " + hostFileName + ": " + (why ? why : "unknown error");
    return p;
  }
  p.ok = true;
  p.width = w;
  p.height = h;
  p.rgb.assign(data, data + static_cast<std::size_t>(w) * h * 3);
  stbi_image_free(data);
  return p;
}

Picture loadPicture(std::string_view systemPath) { return loadPictureHost(hostFileName(systemPath)); }

std::vector<std::uint8_t> bottomUpBgrRows(const Picture& picture) {
  if (!picture.ok) return {};
  std::size_t stride = (static_cast<std::size_t>(picture.width) * 3 + 3) & ~static_cast<std::size_t>(3);
  std::vector<std::uint8_t> out(stride * picture.height, 0);
  for (int y = 0; y < picture.height; ++y) {
    const std::uint8_t* src = picture.rgb.data() + static_cast<std::size_t>(picture.height - 1 - y) * picture.width * 3;
    std::uint8_t* dst = out.data() + static_cast<std::size_t>(y) * stride;
    for (int x = 0; x < picture.width; ++x) {
      dst[x * 3] = src[x * 3 + 2];
      dst[x * 3 + 1] = src[x * 3 + 1];
      dst[x * 3 + 2] = src[x * 3];
    }
  }
  return out;
}

}  // namespace kesu
