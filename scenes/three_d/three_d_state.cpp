/*
 * Defines the one shared 3-D scene record, which starts at its default values.
 */
#include "scenes/three_d/three_d_state.h"

namespace kesu {

ThreeDSceneState g_threeDScenes;

}  // namespace kesu
