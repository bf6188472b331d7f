/*
 * Wraps POSIX open, fstat, read and write for the file helpers declared alongside. Reading goes
 * through openRegularFile, which rejects anything but a regular file, and then readToEnd. Writing
 * uses createFreshFile followed by writeToEnd. Failures return false or -1, with errno kept from
 * the call that failed.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kesu {

int openRegularFile(const std::string& hostName, int flags, unsigned createMode) {
  // Opened without blocking, so that a FIFO or device in place of the file cannot hold the
  // open for ever; only regular files are kept.
  const int fd = ::open(hostName.c_str(), flags | O_CLOEXEC | O_NONBLOCK, static_cast<mode_t>(createMode));
  if (fd < 0) return -1;
  // Closing may change errno, so the error to report is passed in and set again after close.
  auto fail = [fd](int error) {
    ::close(fd);
    errno = error;
    return -1;
  };
  struct stat info {};
  if (::fstat(fd, &info) != 0) return fail(errno);
  if (!S_ISREG(info.st_mode)) return fail(EINVAL);
  // O_NONBLOCK is cleared once the file is known to be regular, so later reads and writes block
  // normally.
  if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) return fail(errno);
  return fd;
}

bool identifyFile(int fd, FileIdentity& identity) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return false;
  identity.device = static_cast<std::uint64_t>(info.st_dev);
  identity.inode = static_cast<std::uint64_t>(info.st_ino);
  identity.size = static_cast<std::uint64_t>(info.st_size);
  // Seconds and nanoseconds become one count: 2 s and 5 ns give 2000000005.
  identity.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  return true;
}

bool readToEnd(int fd, std::string& bytes) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A read interrupted by a signal is retried; a read of zero bytes means end of file.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

bool readRegularFile(const std::string& hostName, std::string& bytes) {
  bytes.clear();
  const int fd = openRegularFile(hostName, O_RDONLY);
  if (fd < 0) return false;
  const bool read = readToEnd(fd, bytes);
  // errno is saved here because close could overwrite it.
  const int error = errno;
  ::close(fd);
  if (read) return true;
  bytes.clear();
  errno = error;
  return false;
}

int createFreshFile(const std::string& hostName, unsigned createMode) {
  // Whatever could not be removed (a directory) makes the exclusive creation fail.
  ::unlink(hostName.c_str());
  return ::open(hostName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(createMode));
}

bool writeToEnd(int fd, const void* bytes, std::size_t size) {
  const char* at = static_cast<const char*>(bytes);
  while (size > 0) {
    const ssize_t n = ::write(fd, at, size);
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as failure, so the loop cannot spin without progress.
    if (n <= 0) return false;
    at += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace kesu
