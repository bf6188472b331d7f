/*
 * Defines the one program-wide record of the object and nature scenes.
 */
#include "scenes/object_nature/object_nature_state.h"

namespace kesu {

ObjectNatureSceneState g_objectNatureScenes;

}  // namespace kesu
