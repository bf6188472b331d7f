#include "scenes/blackboard.h"

namespace kesu {

SceneBlackboard g_blackboard;

void SceneBlackboard::reset() { *this = SceneBlackboard{}; }

}  // namespace kesu
