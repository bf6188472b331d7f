// The values of the subject scenes that no other family reads (what families share is on the
// blackboard, blackboard.h). The scene test fixture and the sentence end reach this record
// through the list of family records (scenes/family_state.h).
#pragma once

#include <cstdint>

namespace kesu {

struct SubjectSceneState {
  // The horizontal walk of the thinking figures, worked out at every call before the step:
  // the walk runs its first leg over legStart ... legHalf - 1 and its second over legHalf down
  // to legStart, each pace stepStride * 2 further along x.
  std::int32_t legStart = 0;
  std::int32_t legHalf = 0;
  std::int32_t stepStride = 0;

  // Back to the state at program start.
  void reset() { *this = SubjectSceneState{}; }
  // At every sentence end, after the driver's own reset (afterFirstSentence: the sentence that
  // ended was not the passage's first). Clears what lasts one sentence; keeps the rest.
  void endSentence(bool afterFirstSentence) { (void)afterFirstSentence; }
};

extern SubjectSceneState g_subjectScenes;

}  // namespace kesu
