/*
 * Sets the blackboard's walk units: stepLength 20 unless None, and walkStride to it for Both.
 */
#include "scenes/subject/subject_frame.h"

#include "scenes/blackboard.h"

namespace kesu {

void setWalkUnits(WalkUnits units) {
  if (units == WalkUnits::None) return;
  g_blackboard.stepLength = 20;
  if (units == WalkUnits::Both) g_blackboard.walkStride = g_blackboard.stepLength;
}

}  // namespace kesu
