// The program's entry: parses the run options and runs one passage.
#pragma once

namespace kesu {

int kesuMain(int argc, const char* const* argv);

}  // namespace kesu
