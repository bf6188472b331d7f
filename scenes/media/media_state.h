// The values of the media, menu and song scenes that no other family reads (what families share is on the
// blackboard, blackboard.h). The scene test fixture and the sentence end reach this record
// through the list of family records (scenes/family_state.h).
#pragma once

namespace kesu {

struct MediaSceneState {
  // Back to the state at program start.
  void reset() { *this = MediaSceneState{}; }
  // At every sentence end, after the driver's own reset (afterFirstSentence: the sentence that
  // ended was not the passage's first). Clears what lasts one sentence; keeps the rest.
  void endSentence(bool afterFirstSentence) { (void)afterFirstSentence; }
};

extern MediaSceneState g_mediaScenes;

}  // namespace kesu
