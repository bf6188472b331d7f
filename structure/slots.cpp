/*
 * Builds the slot codes that name a word's clause group, component and index, and empties or joins
 * the pair, phrase and triple slot rows.
 */
#include "structure/slots.h"

namespace kesu {

std::string slotCode(ClauseGroup group, int componentDigit, int index) {
  // Each digit becomes one character by adding it to '0', so a component digit or index from 0 to
  // 9 gives one digit character.
  const char c = static_cast<char>('0' + componentDigit);
  const char k = static_cast<char>('0' + index);
  std::string code;
  switch (group) {
    case kMainClause:
      code = {'d', c, '0', k};
      break;
    case kEmbeddedGroup0:
      code = {'d', '_', c, '0', k};
      break;
    case kEmbeddedGroup1:
      code = {'d', '_', c, '_', '0', k};
      break;
    case kEmbeddedGroup2:
      code = {'d', '_', c, '_', '0', '_', k};
      break;
    case kClause1:
      code = {'f', c, '0', k};
      break;
    case kClause2:
    case kClause3:
    case kClause4:
    case kClause5:
    case kClause6:
      // Clause 2 gives 'a' (offset 0) and clause 6 gives 'e' (offset 4), e.g. "fc300" for clause
      // 4.
      code = {'f', static_cast<char>('a' + (group - kClause2)), c, '0', k};
      break;
  }
  return code;
}

SlotCodeTable slotCodeTable(ClauseGroup group, int componentDigit) {
  SlotCodeTable table;
  for (int k = 0; k < kSlotCount; ++k) table[k] = slotCode(group, componentDigit, k);
  return table;
}

void PairSlots::clear() {
  for (auto* row : {&texts, &markedTexts, &categories})
    for (auto& s : *row) s.clear();
}

void PairSlots::joinPairs() {
  for (auto* row : {&texts, &markedTexts, &categories})
    for (int j = 0; j < 4; ++j) (*row)[2 * j] += (*row)[2 * j + 1];
}

void PhraseSlots::clear() {
  // The accumulators are shared by the unmarked and marked joins, so they are emptied with the
  // rows.
  textAccumulator.clear();
  categoryAccumulator.clear();
  for (auto* row : {&texts, &markedTexts, &categories})
    for (auto& s : *row) s.clear();
}

void TripleSlots::clear() {
  for (auto& s : texts) s.clear();
  for (auto& s : categories) s.clear();
}

}  // namespace kesu
