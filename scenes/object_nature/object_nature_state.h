// The values of the object and nature scenes that no other family reads (what families share is on the
// blackboard, blackboard.h). The scene test fixture and the sentence end reach this record
// through the list of family records (scenes/family_state.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scenes/walk.h"

namespace kesu {

// What the volume comparisons leave in the sentence's logicVerdict when the subject is the
// larger: a marker other than the 1 of a logic error, so the answer stays the unknown one.
inline constexpr std::int32_t kVolumeVerdictMarker = 10000002;

struct ObjectNatureSceneState {
  // The magnitudes that the comparison scenes publish and weigh: the elephant's and the ant
  // nest's volumes, the apple's and the stone's densities and masses. Kept for the whole run (a
  // value published in one sentence still counts in later ones); 0 until a scene publishes it.
  std::int32_t subjectVolume = 0, objectVolume = 0;
  std::int32_t elephantVolume = 0, antNestVolume = 0;
  std::int32_t subjectDensity = 0, subjectMass = 0;
  std::int32_t objectDensity = 0, objectMass = 0;
  std::int32_t appleDensity = 0, appleMass = 0;
  std::int32_t stoneDensity = 0, stoneMass = 0;

  // The word of the quantity-question label of the apple scenes ("=", the word, "->", "?",
  // "--"). Nothing in the system names a word for it, so the label shows its fixed pieces.
  std::string queryWordText;

  // The points of the moving pictures of the last step that moved one (a carried fruit, a
  // falling apple, a walking figure or tree, a sliding piece): each frame is drawn and erased
  // again, so nothing of it stays on the screen; the list says where the frames stood. A step
  // that moves something starts the list afresh.
  std::vector<WalkPoint> frames;

  // Back to the state at program start.
  void reset() { *this = ObjectNatureSceneState{}; }
  // At every sentence end, after the driver's own reset (afterFirstSentence: the sentence that
  // ended was not the passage's first). Nothing of these scenes lasts only one sentence.
  void endSentence(bool afterFirstSentence) { (void)afterFirstSentence; }
};

extern ObjectNatureSceneState g_objectNatureScenes;

}  // namespace kesu
