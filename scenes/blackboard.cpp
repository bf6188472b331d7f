#include "scenes/blackboard.h"

#include "scenes/scene_settings.h"

namespace kesu {

SceneBlackboard g_blackboard;

SceneBlackboard::SceneBlackboard() {
  for (const SceneSettings& s : allSceneSettings()) budgets[static_cast<std::size_t>(s.id)] = initialBudget(s.budget);
}

void SceneBlackboard::reset() { *this = SceneBlackboard{}; }

}  // namespace kesu
