// The built program run as a child process, the way a person starts it from a shell: its
// working directory, arguments and environment given, its console (stdout) and stderr kept
// in files of its own, its end awaited with a time limit.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kesu::test_support {

class ProgramProcess {
 public:
  // Starts kesu in `workDir`. The environment is this process's without its KESU_ variables,
  // with KESU_CONSOLE=gbk (the console in raw GBK bytes), then `environment` applied in
  // order: "NAME=VALUE" sets a variable, a bare "NAME" removes it.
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
