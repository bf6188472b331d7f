// The values of the figure and sprite scenes that no other family reads (what families share is on the
// blackboard, blackboard.h). The scene test fixture and the sentence end reach this record
// through the list of family records (scenes/family_state.h).
#pragma once

namespace kesu {

struct FigureSceneState {
  // Back to the state at program start.
  void reset() { *this = FigureSceneState{}; }
  // At every sentence end, after the driver's own reset (afterFirstSentence: the sentence that
  // ended was not the passage's first). Clears what lasts one sentence; keeps the rest.
  void endSentence(bool afterFirstSentence) { (void)afterFirstSentence; }
};

extern FigureSceneState g_figureScenes;

}  // namespace kesu
