#include "platform/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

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

}  // namespace

int spawnProgram(const std::vector<std::string>& argv, bool wait) {
  pid_t pid = startProgram(argv);
  if (pid < 0) return -1;
  if (!wait) {
    g_platform.children.push_back(pid);
    return 0;
  }
  // Wait for the child while keeping the presentation alive.
  for (;;) {
    int status = 0;
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (r < 0 && errno != EINTR) return -1;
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
  if (spawnProgram(argv, true) < 0) {
    // Said once per run: every later sentence would fail the same way.
    if (!g_platform.speechUnavailableTold)
      std::fputs("kesu: espeak-ng could not be started; sentences are not spoken\n", stderr);
    g_platform.speechUnavailableTold = true;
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
  std::ifstream in(hostFileName(systemPath), std::ios::binary);
  if (!in) return false;
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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
  return spawnProgram(argv, false) == 0;
}

}  // namespace kesu
