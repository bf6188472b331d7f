// The program's entry: parses the run options and runs one passage.
#pragma once

namespace kesu {

// The whole run after the options: start-up, hand-over, preparation, the sentences, and
// the wait for the main window to close. Returns the program's exit status.
int runPassage();

int kesuMain(int argc, const char* const* argv);

}  // namespace kesu
