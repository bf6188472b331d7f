/*
 * Defines the single record that g_bodyActionScenes names everywhere.
 */
#include "scenes/body_action/body_action_state.h"

namespace kesu {

BodyActionSceneState g_bodyActionScenes;

}  // namespace kesu
