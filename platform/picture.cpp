/*
 * Turns picture files into pixels: decodePicture reads the header size before decoding with
 * stb_image, and loadPictureHost and loadPicture read a file whole and then decode it.
 * pictureBitmap opens the file, looks in a small cache in g_platform keyed by host name and file
 * identity, and decodes only on a miss. Any failure is said once per host name on stderr and gives
 * the blank scratch bitmap. bottomUpBgrRows turns the top-down RGB rows into padded bottom-up BGR
 * rows.
 */
#include "platform/picture.h"

#include <stb/stb_image.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/run_options.h"
#include "platform/state.h"

namespace kesu {

namespace {

Picture failedPicture(const std::string& name, const std::string& why) {
  Picture p;
  p.error = "cannot load picture " + name + ": " + why;
  return p;
}

// A picture file that could not be opened or read, by errno (openRegularFile refuses what is not
// a regular file with EINVAL).
Picture unreadablePicture(const std::string& name) {
  // errno is read here, so this must be called right after the failing open or read.
  return failedPicture(name, errno == EINVAL ? "not a regular file" : std::strerror(errno));
}

// Says on stderr why a picture could not be loaded, once per picture and run: the scenes that
// load it show only the system's failure line, which names nothing.
void tellUnloadable(const std::string& host, const Picture& failed) {
  // insert(...).second is true only the first time a host name goes into the set.
  if (g_platform.unloadablePicturesTold.insert(host).second) std::fprintf(stderr, "kesu: %s\n", failed.error.c_str());
}

// Decoded pictures kept at most.
constexpr std::size_t kCachedPictures = 4;

}  // namespace

Picture decodePicture(const std::string& bytes, const std::string& name) {
  // stb_image takes an int length, so this check makes the cast below exact.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return failedPicture(name, "file too large");
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, n = 0;
  // The size first: a picture too large to hold is refused before it is decoded.
  if (stbi_info_from_memory(data, length, &w, &h, &n) &&
      static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h) * 3 > kLargestPictureBytes)
    return failedPicture(name, "picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels is too large");
  // When stbi_info fails the size check is skipped and this call decides; the 3 asks for three
  // components whatever the file holds.
  stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &n, 3);
  if (pixels == nullptr) {
    const char* why = stbi_failure_reason();
    return failedPicture(name, why ? why : "unknown error");
  }
  Picture p;
  p.ok = true;
  p.width = w;
  p.height = h;
  p.rgb.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 3);
  stbi_image_free(pixels);
  return p;
}

Picture loadPictureHost(const std::string& hostFileName) {
  std::string bytes;
  if (!readRegularFile(hostFileName, bytes)) return unreadablePicture(hostFileName);
  return decodePicture(bytes, hostFileName);
}

Picture loadPicture(std::string_view systemPath) { return loadPictureHost(hostFileName(systemPath)); }

const PictureBitmap& pictureBitmap(std::string_view systemPath, PictureBitmap& scratch) {
  const std::string host = hostFileName(systemPath);
  // Reset first, so every failure return gives width 0.
  scratch = PictureBitmap{};
  const int fd = openRegularFile(host, O_RDONLY);
  if (fd < 0) {
    tellUnloadable(host, unreadablePicture(host));
    return scratch;
  }
  FileIdentity identity;
  const bool identified = identifyFile(fd, identity);
  std::vector<CachedPicture>& cache = g_platform.pictureCache;
  // A file whose identity cannot be read is decoded on every call and never cached.
  if (identified)
    for (const CachedPicture& kept : cache)
      if (kept.host == host && kept.identity == identity) {
        ::close(fd);
        return kept.bitmap;
      }
  std::string bytes;
  if (!readToEnd(fd, bytes)) {
    tellUnloadable(host, unreadablePicture(host));
    ::close(fd);
    return scratch;
  }
  ::close(fd);
  const Picture picture = decodePicture(bytes, host);  // always three components a pixel
  if (!picture.ok) {
    tellUnloadable(host, picture);
    return scratch;
  }
  scratch = PictureBitmap{picture.width, picture.height, bottomUpBgrRows(picture)};
  if (!identified) return scratch;
  // A changed file replaces its old entry, so each host has at most one.
  std::erase_if(cache, [&](const CachedPicture& kept) { return kept.host == host; });
  // The oldest entry (front) goes when full, so at most kCachedPictures stay; the returned
  // reference is only good until the next push.
  if (cache.size() >= kCachedPictures) cache.erase(cache.begin());
  cache.push_back(CachedPicture{host, identity, std::move(scratch)});
  return cache.back().bitmap;
}

std::vector<std::uint8_t> bottomUpBgrRows(const Picture& picture) {
  if (!picture.ok) return {};
  // Rounds up to 4: width 5 gives 15, then 18 & ~3 = 16; padding bytes stay 0.
  std::size_t stride = (static_cast<std::size_t>(picture.width) * 3 + 3) & ~static_cast<std::size_t>(3);
  std::vector<std::uint8_t> out(stride * picture.height, 0);
  for (int y = 0; y < picture.height; ++y) {
    // Output row 0 takes the picture's bottom row.
    const std::uint8_t* src = picture.rgb.data() + static_cast<std::size_t>(picture.height - 1 - y) * picture.width * 3;
    std::uint8_t* dst = out.data() + static_cast<std::size_t>(y) * stride;
    for (int x = 0; x < picture.width; ++x) {
      // Red and blue swap places; green stays.
      dst[x * 3] = src[x * 3 + 2];
      dst[x * 3 + 1] = src[x * 3 + 1];
      dst[x * 3 + 2] = src[x * 3];
    }
  }
  return out;
}

}  // namespace kesu
