// The values of the subject scenes that no other family reads (what families share is on the
// blackboard, blackboard.h). The scene test fixture and the sentence end reach this record
// through the list of family records (scenes/family_state.h).
#pragma once

#include <cstdint>

namespace kesu {

struct SubjectSceneState {
  // The subject scenes keep nothing of their own between calls: the thinking scenes' walk
  // (ThinkWalk, subject_geometry.h) lives as long as one call.

  // Back to the state at program start.
  void reset() { *this = SubjectSceneState{}; }
  // At every sentence end, after the driver's own reset (afterFirstSentence: the sentence that
  // ended was not the passage's first). Clears what lasts one sentence; keeps the rest.
  void endSentence(bool afterFirstSentence) { (void)afterFirstSentence; }
};

extern SubjectSceneState g_subjectScenes;

}  // namespace kesu
