// Entry points of the body-action scene whose scenes are not built yet: a call plays nothing.
// A scene that is built defines its entry point in its own file and is removed here.
#include "scenes/body_action/body_action_entries.h"

namespace kesu {

void sceneRuige00100000() {}

}  // namespace kesu
