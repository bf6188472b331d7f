#include "tests/platform/virtual_display.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace kesu::test {

namespace {

constexpr const char* kInsideVariable = "KESU_IN_XVFB";

// Whether display number n looks taken: an X server leaves a lock file and a socket.
bool displayNumberTaken(int n) {
  const std::string number = std::to_string(n);
  return ::access(("/tmp/.X" + number + "-lock").c_str(), F_OK) == 0 ||
         ::access(("/tmp/.X11-unix/X" + number).c_str(), F_OK) == 0;
}

}  // namespace

bool insideVirtualDisplay() { return std::getenv(kInsideVariable) != nullptr; }

bool programOnPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::string p = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= p.size()) {
    std::size_t end = p.find(':', start);
    std::string dir = p.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

void rerunUnderVirtualDisplay() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
  const std::string self = "/proc/" + std::to_string(::getpid()) + "/exe";
  // Tests run side by side: each starts its search for a free display number at a place of
  // its own, so that two xvfb-run do not pick the same number at the same moment.
  const std::string firstNumber = std::to_string(200 + (::getpid() % 400) * 10);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::setenv(kInsideVariable, "1", 1);
    const char* argv[] = {"xvfb-run", "-a",           "-n",         firstNumber.c_str(), "-s", "-screen 0 1920x1080x24",
                          self.c_str(), filter.c_str(), nullptr};
    ::execvp("xvfb-run", const_cast<char* const*>(argv));
    ::_exit(127);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the check under xvfb-run failed (its output is above)";
}

std::string displayWithoutServer() {
  int n = 7000 + ::getpid() % 1000;
  while (displayNumberTaken(n)) ++n;
  return ":" + std::to_string(n);
}

}  // namespace kesu::test
