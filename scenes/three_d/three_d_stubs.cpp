// Entry points of the 3-D scenes whose scenes are not built yet: a call plays nothing.
// A scene that is built defines its entry point in its own file and is removed here.
#include "scenes/three_d/three_d_entries.h"

namespace kesu {}  // namespace kesu
