// Process-wide objects that exist for the whole run and are shared by the driver and every
// scene handler: the hand-over and position texts, the one scene file object and the scene
// file paths. Built before the driver starts; the texts start empty and the file object
// holds no open file.
#pragma once

#include <string>

#include "common/file_object.h"
#include "platform/types.h"

namespace kesu {

struct SharedObjects {
  std::string objectPositionField;   // one comma-separated field of the object position text
  std::string subjectPositionField;  // the same for the subject position text
  std::string annotatedText;         // the passage read from the annotation file (<= 1000 bytes)
  std::string parameterText;         // the parameter text read from the parameter file (<= 200 bytes)
  std::string subjectPositionText;   // what a scene step read from the subject position file
  std::string objectPositionText;    // the same for the object position file
  SharedFile sceneFile;              // the one file object of all scene handlers
  std::string objectPositionPath;    // "d:\图形宾位置.txt"
  std::string subjectPositionPath;   // "d:\图形主位置.txt"
  std::string speechSyncPath;        // "d:\语音同步.txt"
  WindowHandle consoleWindow;        // the console window (never released)
  DcHandle sceneDc;                  // the context all drawing uses: first the console window's,
                                     // then each scene step's own window's

  SharedObjects();
  // Back to the state at start (texts empty, no file open, paths from the settings table).
  void reset();
};

extern SharedObjects g_shared;

}  // namespace kesu
