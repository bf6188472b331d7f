// Runs the built program as a user would, in a directory that serves as drive d: and as the
// working directory, and collects its console's raw GBK bytes.
#pragma once

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace kesu::test_support {

struct ProgramRun {
  int status = -1;  // exit status, or -1 when the program did not end by itself in time
  std::string console;
};

// The environment of a run of the program: this process's without its KESU_ variables, with
// KESU_CONSOLE=gbk (the console in raw GBK bytes), then `changes` applied in order:
// "NAME=value" replaces the variable NAME, a bare "NAME" removes it.
inline std::vector<std::string> programEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e)
    if (std::strncmp(*e, "KESU_", 5) != 0) env.emplace_back(*e);
  env.emplace_back("KESU_CONSOLE=gbk");
  for (const std::string& change : changes) {
    const std::string prefix = change.substr(0, change.find('=')) + "=";
    std::erase_if(env, [&](const std::string& e) { return e.compare(0, prefix.size(), prefix) == 0; });
    if (change.size() >= prefix.size()) env.push_back(change);
  }
  return env;
}

// Spawn attributes of a child that starts as from an interactive shell: the default action
// for every signal, none blocked. The caller destroys them.
inline void startsAsFromAShell(posix_spawnattr_t& attributes) {
  posix_spawnattr_init(&attributes);
  sigset_t all, none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
}

// What a run may change besides the options.
struct RunConditions {
  std::vector<std::string> environment;  // changes of the environment, as programEnvironment takes them
  long long fileSizeLimit = -1;          // RLIMIT_FSIZE of the program in bytes, when not negative
};

// Runs kesu in `workDir` with drive d: at `workDir`, the console in GBK, no pacing, no
// speech, no window, ending after the last sentence, and the further options. Kills it once it
// has written nothing for `timeoutMs`.
inline ProgramRun runKesu(const std::filesystem::path& workDir, int timeoutMs = 30000,
                          const std::vector<std::string>& options = {}, const RunConditions& conditions = {}) {
  ProgramRun result;
  std::vector<std::string> env = programEnvironment(conditions.environment);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string drive = workDir.string();
  std::vector<std::string> args = {KESU_PROGRAM, "--drive-d", drive, "--speed", "0", "--speech", "off",
                                   "--headless", "--exit-when-done"};
  args.insert(args.end(), options.begin(), options.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  int out[2];
  if (::pipe(out) != 0) return result;
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec.
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    if (::chdir(drive.c_str()) != 0) ::_exit(127);
    if (conditions.fileSizeLimit >= 0) {
      rlimit limit{};
      ::getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = static_cast<rlim_t>(conditions.fileSizeLimit);
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(127);
    }
    ::execve(KESU_PROGRAM, argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(out[1]);
  if (pid < 0) {
    ::close(out[0]);
    return result;
  }
  bool timedOut = false;
  char buffer[4096];
  for (;;) {
    pollfd p{out[0], POLLIN, 0};
    int ready = ::poll(&p, 1, timeoutMs);
    if (ready <= 0) {
      timedOut = true;
      ::kill(pid, SIGKILL);
      break;
    }
    ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    result.console.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!timedOut && WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

// The built program run as a child process, the way a person starts it from a shell: its
// working directory, arguments and environment given, its console (stdout) and stderr kept
// in files of its own, its end awaited with a time limit. The caller sees it while it runs.
class ProgramProcess {
 public:
  // Starts kesu in `workDir` with the arguments and programEnvironment(environment).
  ProgramProcess(const std::filesystem::path& workDir, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment = {});
  // Kills the program if it still runs, and removes the output files.
  ~ProgramProcess();
  ProgramProcess(const ProgramProcess&) = delete;
  ProgramProcess& operator=(const ProgramProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // Waits up to `timeoutMs` for the program to end; true when it has ended.
  bool waitEnd(int timeoutMs);
  // Whether it has ended (without waiting).
  bool ended() { return waitEnd(0); }
  // Its exit status once it has exited by itself; -1 otherwise.
  int exitStatus() const;
  // The signal that ended it; 0 when none did (or it has not ended).
  int endSignal() const;
  // Sends it a signal while it runs.
  void sendSignal(int signal) const;
  // What it has written so far to stdout (the console) and to stderr.
  std::string console() const;
  std::string errors() const;

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
  int status_ = 0;
  std::filesystem::path outputDir_;
};

}  // namespace kesu::test_support
