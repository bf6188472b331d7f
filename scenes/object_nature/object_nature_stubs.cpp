// Entry points of the object and nature scenes whose scenes are not built yet: a call plays nothing.
// A scene that is built defines its entry point in its own file and is removed here.
#include "scenes/object_nature/object_nature_entries.h"

namespace kesu {

void sceneElders00300500() {}

}  // namespace kesu
