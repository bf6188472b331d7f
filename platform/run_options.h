// What the layer needs of the program's settings, handed down to it: the run options it
// reads (headless, pacing speed, speech, frames directory) and how a system path (GBK,
// "d:\..." or relative) becomes a file name on this machine. The program's settings record
// extends RunOptions and binds itself here when the program starts, so the layer reads the
// settings in force without including anything of the program.
#pragma once

#include <string>
#include <string_view>

namespace kesu {

enum class SpeechMode { Espeak, Off };

struct RunOptions {
  bool headless = false;                   // never open a window, even when a display exists
  double speed = 1.0;                      // pacing factor; 0 = no waiting
  SpeechMode speech = SpeechMode::Espeak;  // Off: nothing is spoken
  std::string framesDir;                   // when set, a PNG of the screen after every scene step
};

// Turns a system path into a host file name (UTF-8).
using HostPathResolver = std::string (*)(std::string_view systemPath);

// Hands the layer the run options to read and the path resolver. Until bound, the layer
// reads default options and takes a system path as the file name, GBK converted and
// backslashes turned into '/'.
void bindRunOptions(const RunOptions* options, HostPathResolver resolver);
// The run options in force.
const RunOptions& runOptions();
// The host file name of a system path, through the bound resolver.
std::string hostFileName(std::string_view systemPath);

}  // namespace kesu
