#include "common/shared_objects.h"

#include "common/settings.h"
#include "platform/window.h"

namespace kesu {

SharedObjects g_shared;

SharedObjects::SharedObjects() { reset(); }

void SharedObjects::reset() {
  objectPositionField.clear();
  subjectPositionField.clear();
  annotatedText.clear();
  parameterText.clear();
  subjectPositionText.clear();
  objectPositionText.clear();
  sceneFile.close();
  PathTable paths;  // the fixed paths; a default table does not depend on start-up order
  objectPositionPath = paths.objectPosition;
  subjectPositionPath = paths.subjectPosition;
  speechSyncPath = paths.speechSync;
  consoleWindow = kesu::consoleWindow();
  sceneDc = consoleFirstDc();
}

}  // namespace kesu
