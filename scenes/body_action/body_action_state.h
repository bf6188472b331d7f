// The values of the body-action scene that no other family reads (what families share is on the
// blackboard, blackboard.h). The scene test fixture and the sentence end reach this record
// through the list of family records (scenes/family_state.h).
#pragma once

#include <cstdint>
#include <vector>

#include "scenes/articulated_figure.h"
#include "scenes/walk.h"

namespace kesu {

// One drawing of a pose code: the figure with these values, either drawn, held `hold` counts
// and drawn again (erased), or drawn once and left standing (held).
struct PoseDraw {
  ArticulatedPose pose;
  bool erased = true;
  std::uint64_t hold = 0;
};

struct BodyActionSceneState {
  // The drawings of the last pose code that drew, in order.
  std::vector<PoseDraw> draws;
  // The hip points of the paces of the last walk (each drawn and erased at once).
  std::vector<WalkPoint> walkFrames;

  // Back to the state at program start.
  void reset() { *this = BodyActionSceneState{}; }
  // At every sentence end, after the driver's own reset. Nothing of the scene lasts one sentence.
  void endSentence(bool afterFirstSentence) { (void)afterFirstSentence; }
};

extern BodyActionSceneState g_bodyActionScenes;

}  // namespace kesu
