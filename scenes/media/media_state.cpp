#include "scenes/media/media_state.h"

namespace kesu {

MediaSceneState g_mediaScenes;

}  // namespace kesu
