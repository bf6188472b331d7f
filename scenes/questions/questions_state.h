// The values of the question-word, quantity and money scenes that no other family reads (what families share is on the
// blackboard, blackboard.h). The scene test fixture and the sentence end reach this record
// through the list of family records (scenes/family_state.h).
#pragma once

#include <cstdint>

namespace kesu {

struct QuestionSceneState {
  // The answer of the how-many question of a buying problem (g_quantityAnswer); the question
  // answering (driver/answers.cpp) writes it after the scenes of the sentence, so the clause-2
  // apple scene of a later buying question reads it as its count. It lasts the whole run.
  std::int32_t quantityAnswer = 0;
  // The apples and pears the sum buys, as the scenes work them out (the six-glyph test).
  std::int32_t appleAnswer = 0;
  std::int32_t pearAnswer = 0;
  // The count the clause-1 money scene found last (kept when its word is in no slot).
  std::int32_t money13000410Count = 0;

  // Back to the state at program start.
  void reset() { *this = QuestionSceneState{}; }
  // At every sentence end, after the driver's own reset (afterFirstSentence: the sentence that
  // ended was not the passage's first). Every value here lasts the whole run.
  void endSentence(bool afterFirstSentence) { (void)afterFirstSentence; }
};

extern QuestionSceneState g_questionScenes;

}  // namespace kesu
