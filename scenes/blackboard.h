// The scene blackboard: the process-wide scene values that the scenes share.
#pragma once

#include <cstdint>

namespace kesu {

struct SceneBlackboard {
  std::int32_t objectX = 0;  // place of the main-clause object figure
  std::int32_t objectY = 0;
  std::int32_t leftHandX = 0;  // left hand point of the figure, where a held object is drawn
  std::int32_t leftHandY = 0;
  std::int32_t walkStepsDone = 0;  // walk steps done by the current walk

  void reset();
};

extern SceneBlackboard g_blackboard;

}  // namespace kesu
