#include "platform/process.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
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

// What the end of the run needs, readable from a signal handler. A handler may interrupt any
// code (an update of g_platform's vectors, malloc) and may run on any thread (OSMesa's
// rasterizer threads too), so this lives outside g_platform: lock-free atomics in fixed
// arrays and a path prepared as a plain C string before any handler is installed. Only the
// main thread lists groups and notes the script; a handler only reads and clears.
// resetPlatform() leaves it alone: the groups it lists are processes until they are ended.
struct RunEndCleanup {
  static constexpr int kGroupSlots = 32;
  // Process groups of speech engines that may still have members (an engine being waited
  // for, or children an engine left behind); 0 marks a free slot.
  std::atomic<pid_t> groups[kGroupSlots]{};
  int nextEvicted = 0;  // the slot given up when every one holds a live group (main thread only)
  // Set while an engine is started and its group not yet listed. The starting thread blocks
  // the ending signals meanwhile; a handler running on another thread waits for the listing.
  std::atomic<bool> starting{false};
  // The speech script's absolute host path, and whether this run has written it and not yet
  // removed it.
  char scriptPath[PATH_MAX] = {};
  std::atomic<bool> scriptPathSet{false};
  std::atomic<bool> scriptOnDisk{false};
  bool installed = false;  // main thread only
};
static_assert(std::atomic<pid_t>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);
RunEndCleanup g_runEnd;

// The signals that end the program and that the end of the run handles.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

sigset_t endingSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : kEndingSignals) sigaddset(&set, s);
  return set;
}

// Ends every listed engine group. SIGKILL: nothing of an engine is wanted once the run ends,
// and a wrapper's child that ignores SIGTERM must not survive. Async-signal-safe.
void killEngineGroups() {
  for (std::atomic<pid_t>& slot : g_runEnd.groups) {
    const pid_t group = slot.exchange(0);
    if (group > 0) ::killpg(group, SIGKILL);
  }
}

// Removes the speech script when this run wrote it and has not removed it. Async-signal-safe.
void removeWrittenScript() {
  if (g_runEnd.scriptPathSet.load() && g_runEnd.scriptOnDisk.exchange(false)) ::unlink(g_runEnd.scriptPath);
}

extern "C" void endRunOnSignal(int signal) {
  // An engine being started on another thread is listed within moments.
  for (int i = 0; i < 200 && g_runEnd.starting.load(); ++i) {
    const timespec millisecond{0, 1000000};
    ::nanosleep(&millisecond, nullptr);
  }
  killEngineGroups();
  removeWrittenScript();
  // The signal then ends the program by its default action: it is blocked while this
  // handler runs, so the raised one is delivered as the handler returns.
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  ::sigaction(signal, &byDefault, nullptr);
  ::raise(signal);
}

// Lists an engine's process group (its leader's pid). A slot is free when it holds 0 or a
// group without members; when all hold live groups, one is ended early to make room.
void listEngineGroup(pid_t group) {
  for (std::atomic<pid_t>& slot : g_runEnd.groups) {
    pid_t old = slot.load();
    if (old > 0 && ::killpg(old, 0) == 0) continue;
    if (slot.compare_exchange_strong(old, group)) return;
  }
  std::atomic<pid_t>& slot = g_runEnd.groups[g_runEnd.nextEvicted];
  g_runEnd.nextEvicted = (g_runEnd.nextEvicted + 1) % RunEndCleanup::kGroupSlots;
  const pid_t evicted = slot.exchange(group);
  if (evicted > 0) ::killpg(evicted, SIGKILL);
}

// After its leader is reaped, a group stays listed while members (children the engine left
// behind) remain, so that the end of the run ends them.
void unlistEngineGroupIfEmpty(pid_t group) {
  if (::killpg(group, 0) == 0) return;
  for (std::atomic<pid_t>& slot : g_runEnd.groups) {
    pid_t expected = group;
    slot.compare_exchange_strong(expected, 0);
  }
}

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

// Ends a child that was waited for too long (with its whole process group when `group`):
// asked to end, then, if it has not ended in a moment, killed; then reaped.
void endProgram(pid_t pid, bool group) {
  const auto send = [&](int signal) { group ? ::killpg(pid, signal) : ::kill(pid, signal); };
  send(SIGTERM);
  for (int i = 0; i < 40; ++i) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) != 0) return;
    ::usleep(5000);
  }
  send(SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

// The characters of a UTF-8 text.
std::int64_t characterCount(std::string_view utf8) {
  return std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// Says once per run, on stderr, that something the layer starts is not working.
void tellOnce(bool& told, const std::string& line) {
  if (!told) std::fputs(line.c_str(), stderr);
  told = true;
}

// One run of the speech engine.
struct EngineRun {
  bool started = false;
  bool timedOut = false;
  int status = -1;          // exit status; -1 when it was ended by a signal
  bool wroteErrors = false;  // wrote anything to stderr
  std::string errors;       // its stderr, the first PlatformState::kEngineErrorsKept bytes
};

// Reads what the engine's stderr pipe holds now, at most `budget` bytes, without waiting;
// closes the pipe (fd becomes -1) at its end.
void readEngineErrors(int& fd, EngineRun& run, std::size_t budget) {
  char buffer[4096];
  while (fd >= 0 && budget > 0) {
    const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, budget));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return;  // nothing more for now
    if (n == 0) {
      ::close(fd);
      fd = -1;
      return;
    }
    run.wroteErrors = true;
    const std::size_t room = PlatformState::kEngineErrorsKept - std::min(run.errors.size(), PlatformState::kEngineErrorsKept);
    run.errors.append(buffer, std::min(static_cast<std::size_t>(n), room));
    budget -= static_cast<std::size_t>(n);
  }
}

// Runs the speech engine in a process group of its own: stdin and stdout on /dev/null, stderr
// into a pipe read here, no other descriptor of the program, the default action for SIGXFSZ
// (which the program ignores for its own writes). Waits at most `limitMs`, keeping the
// presentation alive; an engine still running then is ended with its group.
EngineRun runEngine(const std::vector<std::string>& argv, std::int64_t limitMs) {
  EngineRun run;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  int errorPipe[2];
  if (::pipe2(errorPipe, O_CLOEXEC) != 0) return run;
  ::fcntl(errorPipe[0], F_SETFL, O_NONBLOCK);  // only the read end: the engine's writes block as usual

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, errorPipe[1], STDERR_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setpgroup(&attributes, 0);
  sigset_t none, byDefault;
  sigemptyset(&none);
  sigemptyset(&byDefault);
  sigaddset(&byDefault, SIGXFSZ);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &byDefault);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  // Until its group is listed, the ending signals wait in this thread (and a handler on
  // another thread waits for the listing), so the end of the run always finds the engine.
  const sigset_t ending = endingSignalSet();
  sigset_t saved;
  ::pthread_sigmask(SIG_BLOCK, &ending, &saved);
  g_runEnd.starting.store(true);
  pid_t pid = -1;
  run.started = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ) == 0;
  if (run.started) listEngineGroup(pid);
  g_runEnd.starting.store(false);
  ::pthread_sigmask(SIG_SETMASK, &saved, nullptr);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(errorPipe[1]);
  int errors = errorPipe[0];
  if (!run.started) {
    ::close(errors);
    return run;
  }

  const std::int64_t endNs = monotonicNs() + limitMs * 1000000;
  for (;;) {
    readEngineErrors(errors, run, PlatformState::kEngineErrorsKept);
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) {
      run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      break;
    }
    if (r < 0 && errno != EINTR) break;
    if (monotonicNs() >= endNs) {
      endProgram(pid, true);  // the engine with its group
      run.timedOut = true;
      break;
    }
    keepPresentationAlive();
    if (errors >= 0) {
      pollfd readable{errors, POLLIN, 0};
      ::poll(&readable, 1, 5);
    } else {
      ::usleep(5000);
    }
  }
  // A child the engine left behind may hold the pipe open for ever: what is there now is
  // taken, its end is not waited for.
  readEngineErrors(errors, run, PlatformState::kEngineErrorsKept);
  if (errors >= 0) ::close(errors);
  unlistEngineGroupIfEmpty(pid);
  return run;
}

bool lineIsBlank(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

bool containsCaseBlind(std::string_view line, std::string_view word) {
  return std::search(line.begin(), line.end(), word.begin(), word.end(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         }) != line.end();
}

}  // namespace

// Sound libraries write a chain of lines when they cannot play (ALSA without a sound card
// writes eighteen: where it looked for a card, "Unknown PCM default", then espeak-ng's own
// "error: No such file or directory"), and the most specific says the most. So words are
// looked for from the most to the least specific, case-blind; the last line holding the first
// word found is taken. A stderr holding none of them gives its first non-blank line. The line
// is trimmed, cut to 240 bytes (at a UTF-8 character's start) and its control bytes written as
// \xNN, so that it cannot move the terminal's cursor or clear it.
std::string engineTellingLine(std::string_view engineErrors) {
  static constexpr std::string_view kWords[] = {"unknown", "cannot", "can't", "could not", "not found",
                                                "refused", "failed", "error"};
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < engineErrors.size();) {
    std::size_t end = engineErrors.find('\n', start);
    if (end == std::string_view::npos) end = engineErrors.size();
    const std::string_view line = engineErrors.substr(start, end - start);
    if (!lineIsBlank(line)) lines.push_back(line);
    start = end + 1;
  }
  if (lines.empty()) return "";
  std::string_view chosen = lines.front();
  for (std::string_view word : kWords) {
    const auto last = std::find_if(lines.rbegin(), lines.rend(), [&](std::string_view l) { return containsCaseBlind(l, word); });
    if (last != lines.rend()) {
      chosen = *last;
      break;
    }
  }
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!chosen.empty() && isSpace(chosen.front())) chosen.remove_prefix(1);
  while (!chosen.empty() && isSpace(chosen.back())) chosen.remove_suffix(1);
  constexpr std::size_t kMostBytes = 240;
  if (chosen.size() > kMostBytes) {
    std::size_t cut = kMostBytes;
    while (cut > 0 && (static_cast<unsigned char>(chosen[cut]) & 0xC0) == 0x80) --cut;
    chosen = chosen.substr(0, cut);
  }
  std::string line;
  for (char c : chosen) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      line += escape;
    } else {
      line += c;
    }
  }
  return line;
}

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
      endProgram(pid, false);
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
  const EngineRun run = runEngine(argv, limitMs);
  if (run.wroteErrors) {
    // An engine that cannot play says so on stderr and still exits 0; every later sentence
    // would fail the same way.
    const std::string line = engineTellingLine(run.errors);
    tellOnce(platform.speechNotPlayedTold, line.empty() ? "kesu: speech could not be played\n"
                                                        : "kesu: speech could not be played; espeak-ng said: " + line + "\n");
  }
  if (run.timedOut) {
    tellOnce(platform.speechStoppedTold, "kesu: espeak-ng did not finish speaking and was stopped\n");
    return false;
  }
  if (!run.started || run.status < 0) {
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

void installRunEndCleanup(const std::string& speechScriptHostName) {
  RunEndCleanup& end = g_runEnd;
  if (end.installed) return;
  end.installed = true;
  // The path is made absolute now, so that it names the same file whatever happens later.
  std::string path = speechScriptHostName;
  if (!path.empty() && path[0] != '/') {
    char cwd[PATH_MAX];
    if (::getcwd(cwd, sizeof cwd) != nullptr) path = std::string(cwd) + "/" + path;
  }
  if (!path.empty() && path.size() < sizeof end.scriptPath) {
    std::memcpy(end.scriptPath, path.c_str(), path.size() + 1);
    end.scriptPathSet.store(true);
  }
  std::atexit(endRunLeftovers);
  for (int signal : kEndingSignals) {
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = endRunOnSignal;
    action.sa_mask = endingSignalSet();  // one ending at a time
    ::sigaction(signal, &action, nullptr);
  }
}

void endRunLeftovers() {
  killEngineGroups();
  removeWrittenScript();
}

void noteSpeechScriptOnDisk(bool onDisk) { g_runEnd.scriptOnDisk.store(onDisk); }

}  // namespace kesu
