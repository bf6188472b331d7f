/*
 * Spawns the built program with stdin from /dev/null and stdout and stderr sent to files in a
 * fresh temporary directory, then tracks it until it ends. The constructor stores the pid only
 * when the spawn succeeds. waitEnd polls waitpid and caches the status that exitStatus and
 * endSignal decode, and console and errors reread the files at any time. The destructor kills a
 * child that still runs, reaps it and deletes the directory.
 */
#include "tests/driver/program_run.h"

#include <signal.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

namespace kesu::test_support {

namespace fs = std::filesystem;

namespace {

std::string readWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The pointers stay valid only while `texts` lives unresized, so the vectors must outlive the
// spawn call.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& t : texts) pointers.push_back(t.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ProgramProcess::ProgramProcess(const fs::path& workDir, const std::vector<std::string>& arguments,
                               const std::vector<std::string>& environment) {
  std::string pattern = (fs::temp_directory_path() / "kesu_program_XXXXXX").string();
  // When mkdtemp fails, nothing is spawned: pid_ stays -1 and outputDir_ stays empty, so started()
  // is false and the destructor removes nothing.
  if (::mkdtemp(pattern.data()) == nullptr) return;
  outputDir_ = pattern;
  std::vector<std::string> args = {KESU_PROGRAM};
  args.insert(args.end(), arguments.begin(), arguments.end());
  std::vector<std::string> env = programEnvironment(environment);
  std::vector<char*> argv = pointersTo(args);
  std::vector<char*> envp = pointersTo(env);
  const std::string out = (outputDir_ / "stdout").string();
  const std::string err = (outputDir_ / "stderr").string();
  const std::string dir = workDir.string();

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  // The child starts with the default action for every signal, as from an interactive shell.
  posix_spawnattr_t attributes;
  startsAsFromAShell(attributes);
  pid_t pid = -1;
  // pid_ is set only on success, so a failed spawn leaves started() false.
  if (posix_spawn(&pid, KESU_PROGRAM, &actions, &attributes, argv.data(), envp.data()) == 0) pid_ = pid;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
}

ProgramProcess::~ProgramProcess() {
  if (started() && !ended()) {
    ::kill(pid_, SIGKILL);
    // Reaping after SIGKILL lets exitStatus and endSignal read the final status.
    waitEnd(10000);
  }
  if (!outputDir_.empty()) {
    std::error_code ignored;
    fs::remove_all(outputDir_, ignored);
  }
}

bool ProgramProcess::waitEnd(int timeoutMs) {
  if (!started()) return true;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!ended_) {
    int status = 0;
    // WNOHANG returns 0 while the child runs, so the loop polls every 5 ms until the deadline; a
    // timeout of 0 checks once.
    const pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      ended_ = true;
      status_ = status;
      break;
    }
    // A waitpid error ends the wait with ended_ still false.
    if (r < 0) break;
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return ended_;
}

// Gives -1 both before the end and after a signal ends the child.
int ProgramProcess::exitStatus() const { return ended_ && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1; }

int ProgramProcess::endSignal() const { return ended_ && WIFSIGNALED(status_) ? WTERMSIG(status_) : 0; }

void ProgramProcess::sendSignal(int signal) const {
  if (started() && !ended_) ::kill(pid_, signal);
}

std::string ProgramProcess::console() const { return readWhole(outputDir_ / "stdout"); }

std::string ProgramProcess::errors() const { return readWhole(outputDir_ / "stderr"); }

}  // namespace kesu::test_support
