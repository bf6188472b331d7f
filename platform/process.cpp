#include "platform/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "platform/gbk_codec.h"
#include "platform/run_options.h"
#include "platform/screen.h"
#include "platform/state.h"

extern char** environ;

namespace kesu {

ProcessSink g_processSink;

namespace {

pid_t startProgram(const std::vector<std::string>& argv) {
  if (argv.empty()) return -1;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
  return pid;
}

// Ends a child that was waited for too long: asked to end, then, if it has not ended in a
// moment, killed; then reaped.
void endProgram(pid_t pid) {
  ::kill(pid, SIGTERM);
  for (int i = 0; i < 40; ++i) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) != 0) return;
    ::usleep(5000);
  }
  ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

// The characters of a UTF-8 text.
std::int64_t characterCount(std::string_view utf8) {
  return std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// Says once per run, on stderr, that something the layer starts is not working.
void tellOnce(bool& told, const char* line) {
  if (!told) std::fputs(line, stderr);
  told = true;
}

}  // namespace

int spawnProgram(const std::vector<std::string>& argv, bool wait, std::int64_t limitMs) {
  pid_t pid = startProgram(argv);
  if (pid < 0) return -1;
  if (!wait) {
    g_platform.children.push_back(pid);
    return 0;
  }
  // Wait for the child while keeping the presentation alive.
  const std::int64_t endNs = limitMs < 0 ? -1 : monotonicNs() + limitMs * 1000000;
  for (;;) {
    int status = 0;
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (r < 0 && errno != EINTR) return -1;
    if (endNs >= 0 && monotonicNs() >= endNs) {
      endProgram(pid);
      return kSpawnTimedOut;
    }
    keepPresentationAlive();
    ::usleep(5000);
  }
}

void reapChildren() {
  auto& kids = g_platform.children;
  if (kids.empty()) return;
  kids.erase(std::remove_if(kids.begin(), kids.end(),
                            [](int pid) {
                              int status = 0;
                              pid_t r = ::waitpid(pid, &status, WNOHANG);
                              return r == pid || (r < 0 && errno == ECHILD);
                            }),
             kids.end());
}

bool speakWithEngine(std::string_view gbkText) {
  std::vector<std::string> argv{"espeak-ng", "-v", "cmn", "--", gbkToUtf8(gbkText)};
  if (g_processSink.recording) {
    g_processSink.speech.push_back(std::move(argv));
    return true;
  }
  if (runOptions().speech == SpeechMode::Off) return true;
  // An engine that has not ended long after the text could have been spoken hangs: it is
  // ended, and the run goes on.
  PlatformState& platform = g_platform;
  const std::int64_t limitMs =
      platform.speechWaitBaseMs + platform.speechWaitPerCharacterMs * characterCount(argv.back());
  const int status = spawnProgram(argv, true, limitMs);
  if (status == kSpawnTimedOut) {
    tellOnce(platform.speechStoppedTold, "kesu: espeak-ng did not finish speaking and was stopped\n");
    return false;
  }
  if (status < 0) {
    // Said once per run: every later sentence would fail the same way.
    tellOnce(platform.speechUnavailableTold, "kesu: espeak-ng could not be started; sentences are not spoken\n");
    return false;
  }
  return true;
}

bool speechTextOfScript(std::string_view line, std::string& gbkText) {
  static constexpr std::string_view kOpen = "Speak(\"";
  std::size_t start = line.find(kOpen);
  std::size_t end = line.rfind("\")");
  if (start == std::string_view::npos || end == std::string_view::npos || end < start + kOpen.size()) return false;
  std::string_view quoted = line.substr(start + kOpen.size(), end - start - kOpen.size());
  gbkText.clear();
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    gbkText += quoted[i];
    if (quoted[i] == '"' && i + 1 < quoted.size() && quoted[i + 1] == '"') ++i;  // "" is one quote
  }
  return true;
}

bool runSpeechScript(std::string_view systemPath) {
  std::string content;
  if (!readRegularFile(hostFileName(systemPath), content)) return false;
  std::string text;
  if (!speechTextOfScript(content, text)) return false;
  return speakWithEngine(text);
}

bool shellOpen(std::string_view systemPath) {
  std::string path = hostFileName(systemPath);
  if (!path.empty() && path[0] == '-') path = "./" + path;  // never taken for an option
  std::vector<std::string> argv{"xdg-open", path};
  if (g_processSink.recording) {
    g_processSink.shell.push_back(std::move(argv));
    return true;
  }
  if (spawnProgram(argv, false) == 0) return true;
  tellOnce(g_platform.shellUnavailableTold, "kesu: xdg-open could not be started; files are not opened\n");
  return false;
}

}  // namespace kesu
