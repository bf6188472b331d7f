#include "driver/kesu_main.h"

#include <csignal>
#include <cstdio>
#include <string>

#include "common/console.h"
#include "common/settings.h"
#include "driver/hand_over.h"
#include "driver/passage_preparation.h"
#include "driver/sentence_loop.h"
#include "driver/start_up.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "state/sentence_state.h"

namespace kesu {

int runPassage() {
  setUpWindows();
  waitForPassage();
  readPassage();
  preparePassage();
  runSentenceLoop();
  // What was drawn after the last scene step (an answer, a verdict) is in the last frame.
  writeFinalFrame();
  if (g_run.runEnded) return g_run.exitStatus;
  return pumpUntilQuit();
}

int kesuMain(int argc, const char* const* argv) {
  std::string message;
  switch (parseCommandLine(argc, argv, g_settings, message)) {
    case CommandLineResult::Help:
      std::fputs(message.c_str(), stdout);
      return 0;
    case CommandLineResult::Error:
      std::fputs(message.c_str(), stderr);
      return 2;
    case CommandLineResult::Run:
      break;
  }
  // A frames directory that cannot be used is refused before the run waits for the front end.
  if (std::string reason; !g_settings.framesDir.empty() && !prepareFramesDir(g_settings.framesDir, reason)) {
    std::fprintf(stderr, "kesu: cannot write frames into %s: %s\n", g_settings.framesDir.c_str(), reason.c_str());
    return 2;
  }
  consoleConfigureFromEnvironment();
  // A write beyond the file-size limit fails (EFBIG) instead of killing the run, so that the
  // library store can cut a torn record off and report the file.
  std::signal(SIGXFSZ, SIG_IGN);
  // At the end of the run, normal or by a signal, the speech engine and the speech script
  // are not left behind.
  installRunEndCleanup(hostPath(g_settings.paths.speechScript));
  int status = runPassage();
  consoleFlush();
  return status;
}

}  // namespace kesu
