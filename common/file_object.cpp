#include "common/file_object.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/settings.h"

namespace kesu {

SharedFile::~SharedFile() { close(); }

bool SharedFile::open(std::string_view systemPath, unsigned mode) {
  return openHost(hostPath(systemPath), mode);
}

bool SharedFile::openHost(const std::string& hostName, unsigned mode) {
  close();
  int flags = O_CLOEXEC;
  unsigned access = mode & 0x3;
  if (access == kModeWrite) flags |= O_WRONLY;
  else if (access == kModeReadWrite) flags |= O_RDWR;
  else flags |= O_RDONLY;
  if (mode & kModeCreate) flags |= O_CREAT;  // truncated below, once the lock is held
  // Opened without blocking, so that a FIFO or device in place of the file cannot hold the
  // open for ever; only regular files are kept (a directory or FIFO fails with EINVAL).
  int fd = ::open(hostName.c_str(), flags | O_NONBLOCK, 0644);
  if (fd < 0) return false;
  auto fail = [fd](int error) {
    ::close(fd);
    errno = error;  // the caller may tell a held lock (EWOULDBLOCK) from other failures
    return false;
  };
  struct stat info {};
  if (::fstat(fd, &info) != 0) return fail(errno);
  if (!S_ISREG(info.st_mode)) return fail(EINVAL);
  if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) return fail(errno);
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
  if (fd_ < 0) return false;
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t w = ::write(fd_, data.data() + done, data.size() - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    done += static_cast<std::size_t>(w);
  }
  return true;
}

void SharedFile::close() {
  if (fd_ >= 0) {
    ::close(fd_);  // closing the descriptor drops its flock
    fd_ = -1;
  }
}

}  // namespace kesu
