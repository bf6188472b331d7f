// The built program run in a window, as a person watches it: under a virtual X display,
// driven from outside through the display (typing, closing the window, signals).
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop_client.h"
#include "tests/driver/driver_test_support.h"
#include "tests/driver/program_run.h"
#include "tests/platform/virtual_display.h"

namespace kesu::test {
namespace {

using namespace test_support;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A drive directory with one bundled example's hand-over files, and a stand-in for the
// desktop's opener (xdg-open) that writes down what it was asked to open.
class WindowedRun : public DriveTest {
 protected:
  void useExample(const std::string& name) {
    fs::copy(fs::path(KESU_SOURCE_DIR) / "examples" / name, dir_, fs::copy_options::recursive);
    fs::create_directories(dir_ / "bin");
    writeFile(dir_ / "bin" / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/opened\"\n");
    fs::permissions(dir_ / "bin" / "xdg-open", fs::perms::owner_all);
  }
  // Starts kesu in a window on the example (no --headless; no speech).
  std::unique_ptr<ProgramProcess> start(const std::string& speed, bool exitWhenDone,
                                        std::vector<std::string> environment = {},
                                        const std::vector<std::string>& options = {}) {
    std::vector<std::string> args = {"--drive-d", dir_.string(), "--speed", speed, "--speech", "off"};
    if (exitWhenDone) args.push_back("--exit-when-done");
    args.insert(args.end(), options.begin(), options.end());
    environment.push_back("PATH=" + (dir_ / "bin").string() + ":" + std::getenv("PATH"));
    return std::make_unique<ProgramProcess>(dir_, args, environment);
  }
  // What the opener was asked to open, one path a line.
  std::string opened() const { return readFile(dir_ / "bin" / "opened"); }

  // Waits until the program has shown its window; 0 when it has not within the time.
  unsigned long waitForWindow(DesktopClient& desktop, ProgramProcess& program) {
    const auto deadline = Clock::now() + 60s;
    while (Clock::now() < deadline && !program.ended()) {
      if (unsigned long w = desktop.findWindowOf(program.pid())) return w;
      std::this_thread::sleep_for(20ms);
    }
    return 0;
  }

  // Waits until the window shows a menu: dark text in the band of the screen's (30, 130) to
  // (330, 176), where the catalogue and the prompt are drawn, scaled to the window.
  bool waitForMenuPrompt(DesktopClient& desktop, ProgramProcess& program, unsigned long window) {
    const auto deadline = Clock::now() + 120s;
    while (Clock::now() < deadline && !program.ended()) {
      const PresentedImage shown = desktop.grab(window);
      int dark = 0;
      for (int y = 130 * shown.height / 1858; y < 176 * shown.height / 1858; ++y)
        for (int x = 30 * shown.width / 3280; x < 330 * shown.width / 3280; ++x) {
          const std::uint8_t* p = &shown.rgb[(static_cast<std::size_t>(y) * shown.width + x) * 3];
          dark += p[0] + p[1] + p[2] < 300;
        }
      if (dark >= 20) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }
};

// The examples whose sentences have OpenGL scenes run to their end in a window.
class OpenGlExampleInAWindow : public WindowedRun, public ::testing::WithParamInterface<const char*> {};

TEST_P(OpenGlExampleInAWindow, EndsWithStatusZero) {
  KESU_RUN_UNDER_VIRTUAL_DISPLAY();
  useExample(GetParam());
  auto program = start("0", true);
  ASSERT_TRUE(program->started());
  ASSERT_TRUE(program->waitEnd(240000)) << "still running after 240 s";
  EXPECT_EQ(program->endSignal(), 0) << "ended by a signal";
  EXPECT_EQ(program->exitStatus(), 0) << program->errors();
}

INSTANTIATE_TEST_SUITE_P(Examples, OpenGlExampleInAWindow, ::testing::Values("13-disc", "14-paper-tube-man"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return "example_" + name;
                         });

// The file menu shows its prompt in the window while it waits, and says its line on stderr;
// 3 typed and the window closed open d:\朔弥.doc through the opener, and the run ends with
// status 0.
TEST_F(WindowedRun, FileMenuIsAnsweredInTheWindow) {
  KESU_RUN_UNDER_VIRTUAL_DISPLAY();
  useExample("15-file-menu");
  auto program = start("0", false);
  ASSERT_TRUE(program->started());
  DesktopClient desktop;
  ASSERT_TRUE(desktop.connected());
  const unsigned long window = waitForWindow(desktop, *program);
  ASSERT_NE(window, 0u) << "no window: " << program->errors();
  ASSERT_TRUE(waitForMenuPrompt(desktop, *program, window)) << "the menu's prompt is not in the window";
  // While it waits, stderr says once what the menu offers and what to do.
  const std::string notice =
      utf8(u8"kesu: menu — 文件目录：1.简介 2.规则 3.朔弥 — type the number into the window, then close it\n");
  for (auto deadline = Clock::now() + 120s; program->errors().find(notice) == std::string::npos;) {
    ASSERT_LT(Clock::now(), deadline) << "no menu line on stderr: " << program->errors();
    ASSERT_FALSE(program->ended()) << program->errors();
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_TRUE(desktop.typeText(window, "3"));
  std::this_thread::sleep_for(200ms);  // the characters reach the main window before the close
  ASSERT_TRUE(desktop.requestClose(window));
  // The sentence's remaining scenes still play after the menu (slowly under the sanitizers).
  ASSERT_TRUE(program->waitEnd(240000)) << "the run did not end after the window was closed";
  EXPECT_EQ(program->exitStatus(), 0) << program->errors();
  const std::string errors = program->errors();
  EXPECT_EQ(errors.find(notice, errors.find(notice) + 1), std::string::npos) << "said more than once: " << errors;
  const std::string expected = (dir_ / utf8(u8"朔弥.doc")).string() + "\n";
  for (auto deadline = Clock::now() + 10s; opened() != expected && Clock::now() < deadline;)
    std::this_thread::sleep_for(20ms);
  EXPECT_EQ(opened(), expected);
}

// SIGINT and SIGTERM end a windowed run within a second, in the middle of a long pace or of
// a menu's wait, by their default action (a shell shows 130 and 143).
//
// The kernel ends the process at once; the time it takes is the tearing down of the process,
// which a sanitized build (its shadow memory) on a busy machine can stretch past a second.
#ifdef __SANITIZE_ADDRESS__
constexpr auto kSignalEndBound = 5s;
#else
constexpr auto kSignalEndBound = 1s;
#endif

struct SignalCase {
  const char* name;
  int signal;
  const char* example;
  bool menu;  // sent while the menu waits; otherwise while the scenes are paced at speed 1
};

void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }

class SignalToAWindowedRun : public WindowedRun, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(SignalToAWindowedRun, EndsItWithinASecond) {
  KESU_RUN_UNDER_VIRTUAL_DISPLAY();
  const SignalCase& c = GetParam();
  useExample(c.example);
  auto program = start(c.menu ? "0" : "1", false);
  ASSERT_TRUE(program->started());
  DesktopClient desktop;
  ASSERT_TRUE(desktop.connected());
  const unsigned long window = waitForWindow(desktop, *program);
  ASSERT_NE(window, 0u) << "no window: " << program->errors();
  if (c.menu)
    ASSERT_TRUE(waitForMenuPrompt(desktop, *program, window));
  else
    std::this_thread::sleep_for(1500ms);  // the first scenes are being paced
  ASSERT_FALSE(program->ended()) << "the run ended before the signal";
  const auto sent = Clock::now();
  program->sendSignal(c.signal);
  ASSERT_TRUE(program->waitEnd(static_cast<int>(std::chrono::milliseconds(kSignalEndBound).count())))
      << "still running " << std::chrono::milliseconds(kSignalEndBound).count() << " ms after the signal";
  EXPECT_LT(Clock::now() - sent, kSignalEndBound);
  EXPECT_EQ(program->endSignal(), c.signal);
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalToAWindowedRun,
                         ::testing::Values(SignalCase{"interrupt_while_paced", SIGINT, "13-disc", false},
                                           SignalCase{"terminate_while_the_menu_waits", SIGTERM, "15-file-menu", true}),
                         [](const ::testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.name); });

// Under a window manager: openbox on the virtual display while the object lives, when it is
// installed.
class WindowManager {
 public:
  WindowManager() {
    if (!programOnPath("openbox")) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, STDOUT_FILENO);
      ::dup2(null, STDERR_FILENO);
      ::execlp("openbox", "openbox", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    DesktopClient desktop;
    for (auto deadline = Clock::now() + 20s; pid_ > 0 && Clock::now() < deadline && !running_;) {
      running_ = desktop.windowManagerRunning();
      if (!running_) std::this_thread::sleep_for(20ms);
    }
  }
  ~WindowManager() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;
  bool running() const { return running_; }

 private:
  pid_t pid_ = -1;
  bool running_ = false;
};

// A close of the window at each moment of a run does what a close does then: before the
// first scene and mid-scene the run plays on without the window; as a menu starts or while
// it waits the menu ends; after the last sentence the run ends. Every time, the run ends with
// status 0 and no X error. Each moment is tried several times, straight to the window as
// the tests' client sends it, and through a window manager as Alt+F4 does.
enum class Moment { BeforeTheFirstScene, MidScene, AsTheMenuStarts, WhileTheMenuWaits, AfterTheLastSentence };

struct CloseCase {
  const char* name;
  Moment moment;
  bool throughWindowManager;
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

#ifdef __SANITIZE_ADDRESS__
constexpr int kCloseRepeats = 2;
#else
constexpr int kCloseRepeats = 5;
#endif

class CloseAtAMoment : public WindowedRun, public ::testing::WithParamInterface<CloseCase> {
 protected:
  // Starts the run and waits for the moment; false (with the reason) when it was not reached.
  ::testing::AssertionResult reach(Moment moment, DesktopClient& desktop, std::unique_ptr<ProgramProcess>& program,
                                   unsigned long& window) {
    const bool menu = moment == Moment::AsTheMenuStarts || moment == Moment::WhileTheMenuWaits;
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    useExample(menu ? "15-file-menu" : moment == Moment::MidScene ? "13-disc" : "01-apple");
    // Before the first scene the front end has not given its signal yet: the window is
    // shown while the run waits for it.
    if (moment == Moment::BeforeTheFirstScene) writeFile(dir_ / utf8(u8"应答信号.txt"), "0");
    std::vector<std::string> extra;
    if (moment == Moment::MidScene) extra = {"--frames", (dir_ / "frames").string()};
    program = start("0", false, {}, extra);
    if (!program->started()) return ::testing::AssertionFailure() << "not started";
    window = waitForWindow(desktop, *program);
    if (window == 0) return ::testing::AssertionFailure() << "no window: " << program->errors();
    switch (moment) {
      case Moment::BeforeTheFirstScene:
        break;
      case Moment::MidScene:
        // A few scene steps have been drawn, many are to come.
        for (auto deadline = Clock::now() + 60s; !fs::exists(dir_ / "frames" / "frame-000003.png");) {
          if (Clock::now() > deadline || program->ended()) return ::testing::AssertionFailure() << "no third step";
          std::this_thread::sleep_for(2ms);
        }
        break;
      case Moment::AsTheMenuStarts:
        if (!waitForMenuPrompt(desktop, *program, window)) return ::testing::AssertionFailure() << "no menu";
        break;
      case Moment::WhileTheMenuWaits:
        for (auto deadline = Clock::now() + 120s; program->errors().find("kesu: menu") == std::string::npos;) {
          if (Clock::now() > deadline || program->ended()) return ::testing::AssertionFailure() << "no waiting menu";
          std::this_thread::sleep_for(10ms);
        }
        std::this_thread::sleep_for(300ms);
        break;
      case Moment::AfterTheLastSentence:
        for (auto deadline = Clock::now() + 120s; program->console().find("结束") == std::string::npos;) {
          if (Clock::now() > deadline || program->ended()) return ::testing::AssertionFailure() << "no sentence end";
          std::this_thread::sleep_for(10ms);
        }
        break;
    }
    if (program->ended()) return ::testing::AssertionFailure() << "the run ended before the close";
    return ::testing::AssertionSuccess();
  }
};

TEST_P(CloseAtAMoment, EndsTheRunAsACloseShould) {
  KESU_RUN_UNDER_VIRTUAL_DISPLAY();
  const CloseCase& c = GetParam();
  std::unique_ptr<WindowManager> manager;
  if (c.throughWindowManager) {
    manager = std::make_unique<WindowManager>();
    if (!manager->running()) GTEST_SKIP() << "no window manager (openbox) to run: not checked";
  }
  DesktopClient desktop;
  ASSERT_TRUE(desktop.connected());
  for (int repeat = 0; repeat < kCloseRepeats; ++repeat) {
    SCOPED_TRACE("repeat " + std::to_string(repeat + 1));
    std::unique_ptr<ProgramProcess> program;
    unsigned long window = 0;
    ASSERT_TRUE(reach(c.moment, desktop, program, window));
    ASSERT_TRUE(c.throughWindowManager ? desktop.requestCloseThroughWindowManager(window)
                                       : desktop.requestClose(window));
    if (c.moment == Moment::BeforeTheFirstScene) writeFile(dir_ / utf8(u8"应答信号.txt"), "2");
    ASSERT_TRUE(program->waitEnd(240000)) << "the run did not end after the close";
    EXPECT_EQ(program->endSignal(), 0);
    EXPECT_EQ(program->exitStatus(), 0) << program->errors();
    EXPECT_EQ(program->errors().find("X Error"), std::string::npos) << program->errors();
    EXPECT_EQ(program->errors().find("X server refused"), std::string::npos) << program->errors();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Closes, CloseAtAMoment,
    ::testing::Values(CloseCase{"before_the_first_scene", Moment::BeforeTheFirstScene, false},
                      CloseCase{"mid_scene", Moment::MidScene, false},
                      CloseCase{"as_the_menu_starts", Moment::AsTheMenuStarts, false},
                      CloseCase{"while_the_menu_waits", Moment::WhileTheMenuWaits, false},
                      CloseCase{"after_the_last_sentence", Moment::AfterTheLastSentence, false},
                      CloseCase{"before_the_first_scene_by_the_manager", Moment::BeforeTheFirstScene, true},
                      CloseCase{"mid_scene_by_the_manager", Moment::MidScene, true},
                      CloseCase{"as_the_menu_starts_by_the_manager", Moment::AsTheMenuStarts, true},
                      CloseCase{"while_the_menu_waits_by_the_manager", Moment::WhileTheMenuWaits, true},
                      CloseCase{"after_the_last_sentence_by_the_manager", Moment::AfterTheLastSentence, true}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

// DISPLAY names no X server and --headless is not given: the run sees no display (SDL's
// invisible fallback drivers count as none), so a menu does not wait for a close that
// cannot come, and with --exit-when-done the run ends.
TEST_F(WindowedRun, MenuEndsWhenTheDisplayCannotBeOpened) {
  useExample("15-file-menu");
  auto program = start("0", true, {"DISPLAY=" + displayWithoutServer(), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
  ASSERT_TRUE(program->started());
  // The whole sentence plays after the menu; under the sanitizers that takes minutes.
  ASSERT_TRUE(program->waitEnd(280000)) << "still waiting after 280 s";
  EXPECT_EQ(program->exitStatus(), 0) << program->errors();
}

}  // namespace
}  // namespace kesu::test
