// The shared file object: open with the original open modes, read up to N bytes, write,
// close. Sharing modes become advisory locks (flock): "deny write" takes a shared lock that
// a writer's exclusive lock cannot get while the file is open, and a writer that denies
// writers takes an exclusive lock. A lock that cannot be had makes the open fail, as a
// sharing violation did (errno EWOULDBLOCK). Only regular files open: a directory, FIFO or
// device fails at once (errno EINVAL), without blocking.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kesu {

enum FileMode : unsigned {
  kModeRead = 0x0000,
  kModeWrite = 0x0001,
  kModeReadWrite = 0x0002,
  kShareCompat = 0x0000,
  kShareExclusive = 0x0010,
  kShareDenyWrite = 0x0020,
  kShareDenyRead = 0x0030,
  kShareDenyNone = 0x0040,
  kModeCreate = 0x1000,
};

class SharedFile {
 public:
  SharedFile() = default;
  ~SharedFile();
  SharedFile(const SharedFile&) = delete;
  SharedFile& operator=(const SharedFile&) = delete;

  // Opens the file named by a system path (GBK, "d:\..." or relative). False on failure.
  bool open(std::string_view systemPath, unsigned mode);
  // Opens a file by its host (UTF-8) name.
  bool openHost(const std::string& hostName, unsigned mode);
  // Reads up to `n` bytes into `buffer`; returns the count read (0 on error or end).
  std::size_t read(void* buffer, std::size_t n);
  // Reads up to `n` bytes and returns them.
  std::string readUpTo(std::size_t n);
  // Writes all of `data`; false when not everything could be written.
  bool write(std::string_view data);
  void close();
  bool isOpen() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace kesu
