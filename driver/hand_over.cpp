#include "driver/hand_over.h"

#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdint>
#include <string>

#include "common/console.h"
#include "common/settings.h"
#include "common/shared_objects.h"
#include "platform/screen.h"
#include "state/sentence_state.h"

namespace kesu {

HandOverWatchState g_handOverWatch;

void HandOverWatchState::close() {
  if (inotifyFd >= 0) ::close(inotifyFd);
  *this = HandOverWatchState{};
}

namespace {

constexpr const char* kOpenFailed = "创建文件失败！";

// The open-failure message of a hand-over file: the system's text, then the file's name, and
// "不是普通文件" when something other than a regular file stands in its place.
void reportOpenFailure(const std::string& systemPath) {
  struct stat info {};
  const bool notRegular = ::stat(hostPath(systemPath).c_str(), &info) == 0 && !S_ISREG(info.st_mode);
  consoleWriteLine(std::string(kOpenFailed) + systemPath + (notRegular ? "不是普通文件" : ""));
}

// Watches the directory that holds the signal file with inotify, so the wait wakes as soon as
// a file there is written, created, moved in or changed. While that directory does not
// exist, the nearest directory above it that does is watched for its creation. When
// inotify cannot be used at all, the wait looks at the file every few milliseconds.
//
// The inotify instance lives in g_handOverWatch from one wait to the next: closing an
// instance waits for a kernel grace period (some 20 ms), which would delay the end of every
// wait. A wait for another drive directory moves the watch there.
class DirectoryWatch {
 public:
  DirectoryWatch(std::string directory, bool useInotify) : s_(g_handOverWatch), useInotify_(useInotify) {
    if (!useInotify_) return;
    if (s_.inotifyFd < 0 && !s_.unusable) {
      s_.inotifyFd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
      s_.unusable = s_.inotifyFd < 0;
    }
    if (s_.inotifyFd < 0) return;
    drain();  // what the last wait left: a watch that went away is looked for again
    if (s_.target != directory) {
      if (s_.watch >= 0) ::inotify_rm_watch(s_.inotifyFd, s_.watch);
      s_.watch = -1;
      s_.onTarget = false;
      s_.target = std::move(directory);
    }
    if (!s_.onTarget || s_.watch < 0) watchNearest();
  }
  DirectoryWatch(const DirectoryWatch&) = delete;
  DirectoryWatch& operator=(const DirectoryWatch&) = delete;

  // Sleeps until something changes in the watched directory or the interval passes. Returns
  // at once when the drive directory has just become watchable, so that the caller looks at
  // the file before any change in it could go unreported.
  void waitForChange() {
    const int fd = useInotify_ ? s_.inotifyFd : -1;
    if (fd >= 0 && !s_.onTarget) {
      watchNearest();
      if (s_.onTarget) return;
    }
    if (fd < 0 || s_.watch < 0) {
      ::poll(nullptr, 0, kSignalFallbackPollMs);
      return;
    }
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, presentationOpen() ? kSignalShownLookMs : kSignalSafetyLookMs) > 0) drain();
  }

 private:
  static constexpr std::uint32_t kTargetEvents =
      IN_CLOSE_WRITE | IN_MODIFY | IN_CREATE | IN_MOVED_TO | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;
  static constexpr std::uint32_t kAncestorEvents = IN_CREATE | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;

  // Watches the drive directory, or the nearest existing directory above it.
  void watchNearest() {
    if (s_.inotifyFd < 0) return;
    std::string dir = s_.target;
    for (;;) {
      const bool isTarget = dir == s_.target;
      int wd = ::inotify_add_watch(s_.inotifyFd, dir.c_str(), isTarget ? kTargetEvents : kAncestorEvents);
      if (wd >= 0) {
        if (s_.watch >= 0 && s_.watch != wd) ::inotify_rm_watch(s_.inotifyFd, s_.watch);
        s_.watch = wd;
        s_.onTarget = isTarget;
        return;
      }
      if ((errno != ENOENT && errno != ENOTDIR) || dir == "." || dir == "/") return;  // keep what we have
      std::size_t slash = dir.rfind('/');
      dir = slash == std::string::npos ? "." : slash == 0 ? "/" : dir.substr(0, slash);
    }
  }

  void drain() {
    alignas(inotify_event) char buffer[4096];
    for (;;) {
      ssize_t n = ::read(s_.inotifyFd, buffer, sizeof buffer);
      if (n <= 0) break;
      for (char* p = buffer; p < buffer + n;) {
        auto* e = reinterpret_cast<inotify_event*>(p);
        // The watched directory went away or moved: look for the nearest one again.
        if (e->wd == s_.watch && (e->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF))) {
          s_.watch = -1;
          s_.onTarget = false;
        }
        p += sizeof(inotify_event) + e->len;
      }
    }
  }

  HandOverWatchState& s_;
  bool useInotify_;
};

// The directory that holds a host file name.
std::string directoryOf(const std::string& file) {
  const std::size_t slash = file.rfind('/');
  return slash == std::string::npos ? std::string(".") : file.substr(0, slash == 0 ? 1 : slash);
}

// Says once, on stderr (the console trace stays exact), where the run waits for the front
// end, so that a waiting run can be told from a stuck one.
void announceHandOverWait() {
  const std::string file = hostPath(g_settings.paths.replySignal);
  const std::string directory = directoryOf(file);
  struct stat info {};
  const bool missing = ::stat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode);
  std::fprintf(stderr, "kesu: waiting in %s for the front end's signal 2 in %s%s\n", directory.c_str(),
               file.substr(file.rfind('/') + 1).c_str(), missing ? " (the directory does not exist yet)" : "");
}

// While the wait sleeps, the thread asks the scheduler for a short time slice (kWaitSliceNs).
// On a machine whose processors are all busy, a thread that wakes otherwise often waits until
// the running task's slice is used up (some 3 ms with eight processors) before it runs:
// hand-overs took 3-6 ms from the front end's write to the passage being opened, unless the
// wake found an idle processor. A waking thread whose slice is shorter than the running
// task's takes the processor at once (kernels from 6.12 on; older ones ignore the request).
// 1 ms is well above what the wait does once awake (under 0.1 ms), so it is not cut off
// midway. The share of processor time a thread gets does not depend on its slice, and the run
// goes on with the slice it had: policy, nice value and slice are put back when the wait ends.
class ShortSliceWhileWaiting {
 public:
  ShortSliceWhileWaiting() {
    if (::syscall(SYS_sched_getattr, 0, &saved_, sizeof saved_, 0) != 0 || saved_.policy != kPolicyOther) return;
    ThreadScheduling shortSlice = saved_;
    shortSlice.flags &= kFlagResetOnFork;
    shortSlice.runtimeNs = kWaitSliceNs;
    active_ = ::syscall(SYS_sched_setattr, 0, &shortSlice, 0) == 0;
  }
  ~ShortSliceWhileWaiting() {
    if (!active_) return;
    saved_.flags &= kFlagResetOnFork;
    ::syscall(SYS_sched_setattr, 0, &saved_, 0);
  }
  ShortSliceWhileWaiting(const ShortSliceWhileWaiting&) = delete;
  ShortSliceWhileWaiting& operator=(const ShortSliceWhileWaiting&) = delete;

 private:
  static constexpr std::uint32_t kPolicyOther = 0;
  static constexpr std::uint64_t kFlagResetOnFork = 0x01;

  ThreadScheduling saved_;
  bool active_ = false;
};

long long monotonicMs() {
  timespec t{};
  ::clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// What a stat of the signal file tells about it: enough to see that it was written, replaced,
// created or removed, for a fraction of what opening and reading it costs.
struct FileStamp {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  long long modifiedNs = 0;
  long long changedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const std::string& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return {};
  auto ns = [](const timespec& t) { return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec; };
  return {true, info.st_dev, info.st_ino, info.st_size, ns(info.st_mtim), ns(info.st_ctim)};
}

}  // namespace

int parseLeadingInt(std::string_view text) {
  std::size_t nul = text.find('\0');
  if (nul != std::string_view::npos) text = text.substr(0, nul);
  std::size_t i = 0;
  auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
  while (i < text.size() && isBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

bool readSignalValue(int& value) {
  RunState& run = g_run;
  if (run.signalPath.empty()) run.signalPath = g_settings.paths.replySignal;
  if (!run.signalFile.open(run.signalPath, kModeRead | kShareDenyWrite)) return false;
  std::string text = run.signalFile.readUpTo(static_cast<std::size_t>(g_settings.numbers.signalReadLimit));
  run.signalFile.close();
  value = parseLeadingInt(text);
  return true;
}

void waitForPassage() {
  announceHandOverWait();
  waitForSignal(true);
}

void waitForSignal(bool watchDirectory) {
  RunState& run = g_run;
  run.signalPath = g_settings.paths.replySignal;
  const std::string file = hostPath(run.signalPath);
  DirectoryWatch watch(directoryOf(file), watchDirectory);
  const ShortSliceWhileWaiting shortSlice;
  int signal = 0;
  bool reported = false;
  // Without the watch the file is looked at every few milliseconds: a stat tells whether it
  // changed, and only then is it opened and read. A write that leaves size and time stamps as
  // they were (two writes within one tick of the file clock) is still seen by the full look
  // every kSignalFallbackFullLookMs.
  FileStamp seen;
  long long nextFullLook = 0;
  for (;;) {
    if (!watchDirectory) {
      const FileStamp now = stampOf(file);
      const long long at = monotonicMs();
      const bool changed = !(now == seen) || at >= nextFullLook;
      seen = now;
      if (!changed) {
        watch.waitForChange();
        keepPresentationAlive();
        continue;
      }
      nextFullLook = at + kSignalFallbackFullLookMs;
    }
    int value = 0;
    if (readSignalValue(value)) {
      signal = value;
      reported = false;
    } else if (struct stat info {}; !reported && ::stat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
      // Something that is no regular file (a FIFO, a directory) stands in the signal file's
      // place: say so once, and go on waiting for the front end to write the real file.
      reportOpenFailure(run.signalPath);
      reported = true;
    }
    if (signal == 2) return;  // a failed open keeps the last value
    watch.waitForChange();
    keepPresentationAlive();  // a shown screen stays responsive while the front end works
  }
}

void readPassage() {
  RunState& run = g_run;
  const Settings& settings = g_settings;
  run.annotationPath = settings.paths.annotation;
  run.parameterPath = settings.paths.parameters;
  if (run.signalPath.empty()) run.signalPath = settings.paths.replySignal;

  auto readText = [](SharedFile& file, const std::string& path, int limit, std::string& into) {
    if (!file.open(path, kModeRead)) {
      reportOpenFailure(path);
      return;
    }
    std::string text = file.readUpTo(static_cast<std::size_t>(limit));
    file.close();
    std::size_t nul = text.find('\0');
    if (nul != std::string::npos) text.resize(nul);
    into = std::move(text);
  };
  readText(run.annotationFile, run.annotationPath, settings.numbers.annotationReadLimit, g_shared.annotatedText);
  readText(run.parameterFile, run.parameterPath, settings.numbers.parameterReadLimit, g_shared.parameterText);

  writeAcknowledgement(kAcknowledgeRetryMs);
}

bool writeAcknowledgement(int retryMs) {
  RunState& run = g_run;
  if (run.signalPath.empty()) run.signalPath = g_settings.paths.replySignal;
  const long long giveUp = monotonicMs() + std::max(retryMs, 0);
  // The front end may hold its lock on the signal file at this moment: try again until it
  // lets go or the time is up. Any other failure (no directory, not a regular file) is final.
  while (!run.signalFile.open(run.signalPath, kModeCreate | kModeWrite | kShareDenyWrite)) {
    if (errno != EWOULDBLOCK || monotonicMs() >= giveUp) {
      reportOpenFailure(run.signalPath);
      return false;
    }
    ::poll(nullptr, 0, kAcknowledgeRetryStepMs);
  }
  const bool written = run.signalFile.write("0");
  run.signalFile.close();
  if (!written) reportOpenFailure(run.signalPath);
  return written;
}

}  // namespace kesu
