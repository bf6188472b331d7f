#include "common/file_object.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "common/settings.h"
#include "platform/files.h"

namespace kesu {

SharedFile::~SharedFile() { close(); }

bool SharedFile::open(std::string_view systemPath, unsigned mode) {
  return openHost(hostPath(systemPath), mode);
}

bool SharedFile::openHost(const std::string& hostName, unsigned mode) {
  close();
  int flags = 0;
  unsigned access = mode & 0x3;
  if (access == kModeWrite) flags |= O_WRONLY;
  else if (access == kModeReadWrite) flags |= O_RDWR;
  else flags |= O_RDONLY;
  if (mode & kModeCreate) flags |= O_CREAT;  // truncated below, once the lock is held
  // Only a regular file is kept, and the open never waits (a directory or FIFO fails with
  // EINVAL).
  const int fd = openRegularFile(hostName, flags);
  if (fd < 0) return false;
  auto fail = [fd](int error) {
    ::close(fd);
    errno = error;  // the caller may tell a held lock (EWOULDBLOCK) from other failures
    return false;
  };
  unsigned share = mode & 0x70;
  int lock = 0;
  if (share == kShareDenyWrite) lock = (access == kModeRead) ? LOCK_SH : LOCK_EX;
  else if (share == kShareExclusive || share == kShareDenyRead) lock = LOCK_EX;
  if (lock != 0 && ::flock(fd, lock | LOCK_NB) != 0) return fail(errno);
  if ((mode & kModeCreate) && ::ftruncate(fd, 0) != 0) return fail(errno);
  fd_ = fd;
  return true;
}

std::size_t SharedFile::read(void* buffer, std::size_t n) {
  if (fd_ < 0) return 0;
  std::size_t done = 0;
  char* out = static_cast<char*>(buffer);
  while (done < n) {
    ssize_t r = ::read(fd_, out + done, n - done);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    done += static_cast<std::size_t>(r);
  }
  return done;
}

std::string SharedFile::readUpTo(std::size_t n) {
  std::string s(n, '\0');
  s.resize(read(s.data(), n));
  return s;
}

bool SharedFile::write(std::string_view data) {
  return fd_ >= 0 && writeToEnd(fd_, data.data(), data.size());
}

void SharedFile::close() {
  if (fd_ >= 0) {
    ::close(fd_);  // closing the descriptor drops its flock
    fd_ = -1;
  }
}

}  // namespace kesu
