// The values of the 3-D scenes that no other family reads (what families share is on the
// blackboard, blackboard.h). The scene test fixture and the sentence end reach this record
// through the list of family records (scenes/family_state.h).
#pragma once

#include <cstdint>
#include <functional>

namespace kesu {

struct PaperTubeManPose;

// The last 3-D walk of the paper-tube man: the direction (-1, 0, +1) and the step along each
// axis, and the index of the walk's last round (-1 after a walk of no round). The figure
// stands at the subject origin plus bl steps. Kept from call to call and sentence to sentence.
struct TubeWalkState {
  std::int32_t k0x = 0, k0y = 0, k0z = 0;
  float cx = 0, cy = 0, cz = 0;
  std::int32_t bl = 0;
};

struct ThreeDSceneState {
  TubeWalkState walk;
  // Called with every pose the paper-tube man scene draws, before it is drawn (tests read the
  // pictures of a step through it). Empty in runs.
  std::function<void(const PaperTubeManPose&)> poseRecorder;
  // With a recorder: whether the recorded poses are drawn too (tests of long steps read the
  // poses alone).
  bool drawRecordedPoses = true;

  // Back to the state at program start.
  void reset() { *this = ThreeDSceneState{}; }
  // At every sentence end, after the driver's own reset (afterFirstSentence: the sentence that
  // ended was not the passage's first). Nothing of this record lasts only one sentence.
  void endSentence(bool afterFirstSentence) { (void)afterFirstSentence; }
};

extern ThreeDSceneState g_threeDScenes;

}  // namespace kesu
