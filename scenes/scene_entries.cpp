#include "scenes/scene_entries.h"

namespace kesu {

// Does nothing until its scene is built on the scene framework.
void sceneSeen00100000() {}

}  // namespace kesu
