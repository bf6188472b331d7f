#include "scenes/blackboard.h"

#include "scenes/gl_shapes.h"
#include "scenes/scene_settings.h"

namespace kesu {

SceneBlackboard g_blackboard;

SceneBlackboard::SceneBlackboard() : texturedWall(drawTexturedWall) {
  for (const SceneSettings& s : allSceneSettings()) budgets[static_cast<std::size_t>(s.id)] = initialBudget(s.budget);
}

void SceneBlackboard::reset() { *this = SceneBlackboard{}; }

void resetObjectSync(bool keepFloat) {
  if (!keepFloat) g_blackboard.objectSyncFloat = 0;
  g_blackboard.objectSync = static_cast<std::int32_t>(static_cast<std::int64_t>(g_blackboard.objectSyncBase) *
                                                      g_blackboard.objectSyncFactor);
}

void startWalkerAtSubject() {
  g_blackboard.stepLength = 20;
  g_blackboard.walkerX = g_blackboard.subjectX;
  g_blackboard.walkerY = g_blackboard.subjectY;
}

void placeFruitRow(std::int32_t x, std::int32_t y) {
  g_blackboard.fruitRowX = x;
  g_blackboard.fruitRowY = y;
  g_blackboard.fruitRowSpacing = 40;
}

}  // namespace kesu
