/*
 * Defines the two global collocation objects. Each reset replaces its object with a
 * default-constructed one, and clear empties every word and category text.
 */
#include "state/collocation_state.h"

namespace kesu {

CollocationAnalysis g_collocation;
CollocationRunState g_collocationRun;

void OrderedWordSlots::clear() {
  for (auto& row : words) row.fill(std::string());
  for (auto& row : categories) row.fill(std::string());
}

void CollocationAnalysis::reset() { *this = CollocationAnalysis(); }

void CollocationRunState::reset() { *this = CollocationRunState(); }

}  // namespace kesu
