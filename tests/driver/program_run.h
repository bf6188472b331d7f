// Runs the built program as a user would, in a directory that serves as drive d: and as the
// working directory, and collects its console's raw GBK bytes.
#pragma once

#include <poll.h>
#include <signal.h>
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

// What a run may change besides the options.
struct RunConditions {
  std::vector<std::string> environment;  // "NAME=value" entries that replace the inherited ones
  long long fileSizeLimit = -1;          // RLIMIT_FSIZE of the program in bytes, when not negative
};

// Runs kesu in `workDir` with drive d: at `workDir`, the console in GBK, no pacing, no
// speech, no window, ending after the last sentence, and the further options. Kills it once it
// has written nothing for `timeoutMs`.
inline ProgramRun runKesu(const std::filesystem::path& workDir, int timeoutMs = 30000,
                          const std::vector<std::string>& options = {}, const RunConditions& conditions = {}) {
  ProgramRun result;
  std::vector<std::string> env = {"KESU_CONSOLE=gbk"};
  auto replaced = [&](const char* entry) {
    if (std::strncmp(entry, "KESU_", 5) == 0) return true;
    const char* eq = std::strchr(entry, '=');
    const std::size_t nameLength = eq ? static_cast<std::size_t>(eq - entry) + 1 : std::strlen(entry);
    for (const std::string& e : conditions.environment)
      if (e.compare(0, nameLength, entry, nameLength) == 0) return true;
    return false;
  };
  for (char** e = environ; *e != nullptr; ++e)
    if (!replaced(*e)) env.emplace_back(*e);
  env.insert(env.end(), conditions.environment.begin(), conditions.environment.end());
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

}  // namespace kesu::test_support
