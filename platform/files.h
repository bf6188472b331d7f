// Files by their host (UTF-8) names: every file the program reads is opened and read here, so
// that nothing in a file's place can stop the run. A directory, FIFO or device counts as a file
// that cannot be opened, and opening never waits (a FIFO without a writer would hold an open or
// a read for ever). Files the program writes afresh are created without following links.
#pragma once

#include <cstdint>
#include <string>

namespace kesu {

// What tells one state of a file from another: its device and inode (a file put in its place
// is another file, even of the same size and time), its size and its modification time to the
// nanosecond.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modifiedNs = 0;
  bool operator==(const FileIdentity&) const = default;
};

// Opens a file with the open(2) access flags given (O_RDONLY, O_WRONLY or O_RDWR, possibly with
// O_CREAT or O_APPEND; O_CLOEXEC is added) without blocking, and keeps it only when it is a
// regular file; the descriptor blocks again once kept. Returns the descriptor, or -1 with errno
// set (EINVAL for a directory, FIFO, device or socket).
int openRegularFile(const std::string& hostName, int flags, unsigned createMode = 0644);

// The identity of an open file; false when it cannot be had.
bool identifyFile(int fd, FileIdentity& identity);

// Reads from the descriptor to the end of the file, appending to `bytes`; false on a read error.
bool readToEnd(int fd, std::string& bytes);

// Reads a whole regular file into `bytes` (replacing what they held). False with errno set when
// the file cannot be opened (missing, not a regular file, unreadable, a loop of links) or a
// read fails; `bytes` is then empty.
bool readRegularFile(const std::string& hostName, std::string& bytes);

// Creates the file anew for writing: whatever stands under the name (a file, a link, a FIFO) is
// removed first, and the file is then made with O_EXCL, which follows no link, so only a fresh
// regular file of this program is written, never the target of a link or a file linked
// elsewhere. Returns the descriptor, or -1 with errno set (a directory in the place stays and
// the creation fails).
int createFreshFile(const std::string& hostName, unsigned createMode = 0644);

// Writes all of `bytes` to the descriptor; false when not everything could be written.
bool writeToEnd(int fd, const void* bytes, std::size_t size);

}  // namespace kesu
