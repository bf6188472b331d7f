// The speech engine as the built program runs it: stand-in engines (shell scripts named
// espeak-ng, first on the PATH of the program) that write sound-card errors, never end, or
// leave a child of their own behind. The program's stdout and stderr are read through pipes,
// as a reader of `kesu | ...` sees them.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/process.h"
#include "tests/driver/driver_test_support.h"
#include "tests/driver/program_run.h"
#include "tests/platform/virtual_display.h"

namespace kesu::test {
namespace {

using namespace test_support;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// How long the program may take to end after a signal, and its output to reach end-of-file
// after it has ended. The kernel ends the process at once; a sanitized build on a busy
// machine takes longer to tear down.
#ifdef __SANITIZE_ADDRESS__
constexpr auto kEndBound = 5s;
#else
constexpr auto kEndBound = 1s;
#endif

// What a sound-less machine's espeak-ng writes (shortened), and the line of it that tells
// what went wrong.
constexpr const char* kAlsaEngine = R"(echo "engine output on stdout"
cat >&2 <<'EOF'
ALSA lib confmisc.c:855:(parse_card) cannot find card '0'
ALSA lib conf.c:5180:(_snd_config_evaluate) function snd_func_card_inum returned error: No such file or directory
ALSA lib pcm.c:2666:(snd_pcm_open_noupdate) Unknown PCM default
error: No such file or directory
EOF
exit 0)";
constexpr const char* kAlsaTellingLine = "ALSA lib pcm.c:2666:(snd_pcm_open_noupdate) Unknown PCM default";

// An engine that leaves a sleeping child of its own behind and ends; the child holds
// whatever the engine was given as stdout and stderr.
constexpr const char* kEngineLeavingAChild = R"(d=$(dirname "$0")
sleep 1000 &
echo $! >> "$d/pids"
echo $$ >> "$d/pids"
echo $$ >> "$d/started"
exit 0)";

// An engine that never ends, with a sleeping child of its own.
constexpr const char* kEngineNeverEnding = R"(d=$(dirname "$0")
sleep 1000 &
echo $! >> "$d/pids"
echo $$ >> "$d/pids"
echo $$ >> "$d/started"
exec sleep 1000)";

struct EngineCase {
  const char* name;
  const char* engine;   // the stand-in's shell script
  const char* example;  // the bundled example run (its sentences spoken)
  int signal;           // sent once the engine has started; 0: the run ends by itself
  const char* told;     // the one speech line expected on stderr; null: none
  bool windowed = false;  // shown in a window (the window's libraries started before the engine)
};

void PrintTo(const EngineCase& c, std::ostream* out) { *out << c.name; }

const EngineCase kCases[] = {
    // Three sentences are spoken; the failure is told once, by its telling line.
    {"sound_card_errors_told_once", kAlsaEngine, "17-statement", 0, kAlsaTellingLine},
    {"child_left_at_a_normal_end", kEngineLeavingAChild, "04-seen", 0, nullptr},
    {"terminated_while_speaking", kEngineNeverEnding, "04-seen", SIGTERM, nullptr},
    {"interrupted_while_speaking", kEngineNeverEnding, "04-seen", SIGINT, nullptr},
    {"hung_up_while_speaking", kEngineNeverEnding, "04-seen", SIGHUP, nullptr},
    {"terminated_while_speaking_in_a_window", kEngineNeverEnding, "04-seen", SIGTERM, nullptr, true},
};

// A run of the program whose stdout and stderr are pipes read here.
struct PipedRun {
  bool ended = false;           // the program ended (by itself or by the signal) in time
  int status = 0;               // its wait status
  Clock::duration signalToEnd{};  // from the signal to its end
  bool outputClosed = false;    // stdout and stderr reached end-of-file soon after its end
  std::string out;
  std::string err;
};

// Whether a process is gone: no longer there, or a zombie waiting for its reaper.
bool processGone(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  const std::size_t close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

std::vector<pid_t> pidsIn(const fs::path& file) {
  std::ifstream in(file);
  std::vector<pid_t> pids;
  for (pid_t pid; in >> pid;) pids.push_back(pid);
  return pids;
}

class SpeechEngineRun : public DriveTest, public ::testing::WithParamInterface<EngineCase> {
 protected:
  void TearDown() override {
    // Nothing a failed case left behind outlives the test.
    for (pid_t pid : pidsIn(bin() / "pids"))
      if (!processGone(pid)) ::kill(pid, SIGKILL);
    DriveTest::TearDown();
  }
  fs::path bin() const { return dir_ / "bin"; }

  void prepare(const EngineCase& c) {
    fs::copy(fs::path(KESU_SOURCE_DIR) / "examples" / c.example, dir_, fs::copy_options::recursive);
    fs::create_directories(bin());
    writeFile(bin() / "espeak-ng", std::string("#!/bin/sh\n") + c.engine + "\n");
    fs::permissions(bin() / "espeak-ng", fs::perms::owner_all);
  }

  // Runs kesu unpaced, with speech, ending after the last sentence, headless unless the case
  // is windowed; sends the case's signal once the engine has started.
  PipedRun run(const EngineCase& c) {
    PipedRun result;
    int out[2], err[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return result;
    if (::pipe2(err, O_CLOEXEC) != 0) return result;
    std::vector<std::string> args = {KESU_PROGRAM, "--drive-d", dir_.string(), "--speed", "0",
                                     "--exit-when-done"};
    if (!c.windowed) args.push_back("--headless");
    std::vector<std::string> env = programEnvironment({"PATH=" + bin().string() + ":" + std::getenv("PATH")});
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string dir = dir_.string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawnattr_t attributes;
    startsAsFromAShell(attributes);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, KESU_PROGRAM, &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    if (spawned != 0) {
      ::close(out[0]);
      ::close(err[0]);
      return result;
    }

    // Sanitized builds run the whole passage slowly.
    const auto deadline = Clock::now() + 240s;
    Clock::time_point sent{}, ended{};
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* texts[2] = {&result.out, &result.err};
    int open = 2;
    while (open > 0) {
      const auto now = Clock::now();
      if (result.ended && now - ended > kEndBound) break;  // something still holds the output
      if (now > deadline) break;
      if (::poll(fds, 2, 20) > 0)
        for (int i = 0; i < 2; ++i) {
          if (fds[i].fd < 0 || fds[i].revents == 0) continue;
          char buffer[4096];
          const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
          if (n > 0) {
            texts[i]->append(buffer, static_cast<std::size_t>(n));
          } else {
            ::close(fds[i].fd);
            fds[i].fd = -1;
            --open;
          }
        }
      if (c.signal != 0 && sent == Clock::time_point{} && !pidsIn(bin() / "started").empty()) {
        ::kill(pid, c.signal);
        sent = Clock::now();
      }
      if (!result.ended && ::waitpid(pid, &result.status, WNOHANG) == pid) {
        result.ended = true;
        ended = Clock::now();
        result.signalToEnd = ended - sent;
      }
    }
    result.outputClosed = open == 0;
    for (pollfd& f : fds)
      if (f.fd >= 0) ::close(f.fd);
    // The output closes as the program exits, a moment before it can be reaped.
    for (const auto until = Clock::now() + 10s; !result.ended && Clock::now() < until;) {
      if (::waitpid(pid, &result.status, WNOHANG) == pid) {
        result.ended = true;
        result.signalToEnd = Clock::now() - sent;
      } else {
        std::this_thread::sleep_for(5ms);
      }
    }
    if (!result.ended) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &result.status, 0);
    }
    return result;
  }
};

// The lines of a text.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_P(SpeechEngineRun, HoldsNothingOfTheProgramAndEndsWithIt) {
  const EngineCase& c = GetParam();
  if (c.windowed) KESU_RUN_UNDER_VIRTUAL_DISPLAY();
  prepare(c);
  const PipedRun run = this->run(c);
  ASSERT_TRUE(run.ended) << "the program did not end\nstderr:\n" << run.err;
  if (c.signal != 0) {
    ASSERT_FALSE(pidsIn(bin() / "started").empty()) << "the engine never started";
    EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == c.signal) << "wait status " << run.status;
    EXPECT_LT(run.signalToEnd, kEndBound);
  } else {
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << "wait status " << run.status;
  }
  EXPECT_TRUE(run.outputClosed) << "stdout or stderr still open after the program ended";

  // Nothing the engine writes reaches the program's output; a failure is told once.
  EXPECT_EQ(run.out.find("engine output"), std::string::npos);
  std::vector<std::string> speechLines;
  for (const std::string& line : linesOf(run.err)) {
    EXPECT_EQ(line.rfind("kesu: ", 0), 0u) << "not the program's own line: " << line;
    if (line.rfind("kesu: waiting in ", 0) != 0) speechLines.push_back(line);
  }
  if (c.told != nullptr) {
    ASSERT_EQ(speechLines.size(), 1u) << run.err;
    EXPECT_NE(speechLines[0].find("speech could not be played"), std::string::npos) << speechLines[0];
    EXPECT_NE(speechLines[0].find(c.told), std::string::npos) << speechLines[0];
  } else {
    EXPECT_TRUE(speechLines.empty()) << run.err;
  }

  // The engine and its child are ended with the program, and the speech script is removed.
  for (pid_t pid : pidsIn(bin() / "pids")) {
    for (auto until = Clock::now() + kEndBound; !processGone(pid) && Clock::now() < until;)
      std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(processGone(pid)) << "process " << pid << " outlived the program";
  }
  EXPECT_FALSE(fs::exists(dir_ / "voice.vbs"));
}

// The line told of an engine's stderr: the most specific word wins over later, vaguer lines.
TEST(EngineTellingLine, IsTheMostSpecificLine) {
  const struct {
    const char* errors;
    const char* line;
  } cases[] = {
      {"ALSA lib confmisc.c:855:(parse_card) cannot find card '0'\n"
       "ALSA lib pcm.c:2666:(snd_pcm_open_noupdate) Unknown PCM default\n"
       "error: No such file or directory\n",
       kAlsaTellingLine},
      {"connecting...\nFailed to connect: Connection refused\r\nerror: no sound\n",
       "Failed to connect: Connection refused"},
      {"\n   \n  just a warning\t\nand more\n", "just a warning"},
      {"\x1b[2Jbad \x07" "bell\n", "\\x1b[2Jbad \\x07bell"},
      {" \n\n", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(engineTellingLine(c.errors), c.line) << c.errors;
}

INSTANTIATE_TEST_SUITE_P(Engines, SpeechEngineRun, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EngineCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kesu::test
