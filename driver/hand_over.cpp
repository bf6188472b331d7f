#include "driver/hand_over.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <string>

#include "common/console.h"
#include "common/settings.h"
#include "common/shared_objects.h"
#include "driver/sentence_state.h"

namespace kesu {

namespace {

constexpr const char* kOpenFailed = "创建文件失败！";

// Watches the directory that holds the signal file, so the wait wakes when a file there is
// written, created, moved in or changed. When the directory cannot be watched (it does not
// exist yet, or inotify is unavailable) the wait falls back to looking every few
// milliseconds, and tries to set up the watch again.
class DirectoryWatch {
 public:
  explicit DirectoryWatch(std::string directory) : directory_(std::move(directory)) {
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    addWatch();
  }
  ~DirectoryWatch() {
    if (fd_ >= 0) ::close(fd_);
  }
  DirectoryWatch(const DirectoryWatch&) = delete;
  DirectoryWatch& operator=(const DirectoryWatch&) = delete;

  // Sleeps until the directory changes or `timeoutMs` passes.
  void waitForChange(int timeoutMs) {
    if (fd_ < 0) {
      ::poll(nullptr, 0, timeoutMs);
      return;
    }
    if (watch_ < 0) addWatch();
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) > 0) drain();
  }

 private:
  void addWatch() {
    if (fd_ < 0) return;
    watch_ = ::inotify_add_watch(fd_, directory_.c_str(),
                                 IN_CLOSE_WRITE | IN_MODIFY | IN_CREATE | IN_MOVED_TO | IN_ATTRIB | IN_DELETE_SELF |
                                     IN_MOVE_SELF);
  }
  void drain() {
    alignas(inotify_event) char buffer[4096];
    for (;;) {
      ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n <= 0) break;
      for (char* p = buffer; p < buffer + n;) {
        auto* e = reinterpret_cast<inotify_event*>(p);
        // The directory itself went away or moved: watch it again once it is back.
        if (e->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) {
          if (watch_ >= 0) ::inotify_rm_watch(fd_, watch_);
          watch_ = -1;
        }
        p += sizeof(inotify_event) + e->len;
      }
    }
  }

  std::string directory_;
  int fd_ = -1;
  int watch_ = -1;
};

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
  RunState& run = g_run;
  run.signalPath = g_settings.paths.replySignal;
  std::string directory = std::filesystem::path(hostPath(run.signalPath)).parent_path().string();
  if (directory.empty()) directory = ".";
  DirectoryWatch watch(directory);
  int signal = 0;
  for (;;) {
    int value = 0;
    if (readSignalValue(value)) signal = value;  // a failed open keeps the last value
    if (signal == 2) return;
    watch.waitForChange(kSignalFallbackPollMs);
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
      consoleWrite(kOpenFailed);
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

  if (!run.signalFile.open(run.signalPath, kModeCreate | kModeWrite | kShareDenyWrite)) {
    consoleWrite(kOpenFailed);
    return;
  }
  if (!run.signalFile.write("0")) consoleWrite(kOpenFailed);
  run.signalFile.close();
}

}  // namespace kesu
