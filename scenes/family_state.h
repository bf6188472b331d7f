// The list of the scene families' state records. Each family keeps the values that only its
// scenes use in one record of its own (`<family>_state.h` in its folder) with
//   void reset();                            // back to the state at program start
//   void endSentence(bool afterFirstSentence); // what lasts one sentence is cleared
// and has one line in the list (family_state.cpp). The scene test fixture resets every record
// through resetSceneFamilies(), the sentence end reaches them through endSentenceOfSceneFamilies(),
// so neither needs to know the families.
#pragma once

#include <span>

namespace kesu {

struct SceneFamilyState {
  const char* family;  // the family's folder name
  void (*reset)();
  void (*endSentence)(bool afterFirstSentence);
};

// Every family's record, one entry each.
std::span<const SceneFamilyState> sceneFamilyStates();

// Resets the records in `families` (by default every family's) to their state at program start.
void resetSceneFamilies(std::span<const SceneFamilyState> families = sceneFamilyStates());

// Hands the sentence end to the records in `families` (by default every family's).
void endSentenceOfSceneFamilies(bool afterFirstSentence,
                                std::span<const SceneFamilyState> families = sceneFamilyStates());

// The list entry of a record `record` (a global with reset() and endSentence(bool)).
template <auto& record>
constexpr SceneFamilyState familyStateOf(const char* family) {
  return {family, [] { record.reset(); }, [](bool afterFirstSentence) { record.endSentence(afterFirstSentence); }};
}

}  // namespace kesu
