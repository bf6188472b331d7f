/*
 * Defines the global lexicon state. reset zeroes every number, empties the three marks and clears
 * both robots' data and robotB.mark, leaving their behaviour maps as built.
 */
#include "state/lexicon_state.h"

namespace kesu {

LexiconState g_lexicon;

void LexiconState::reset() {
  numeralValue = showQuantityQuestion = itemPrice = moneyAmount = itemCount = 0;
  howManyPronounAsked = 0;
  countActions = timeActions = slowFrameCount = andConjunction = 0;
  clause1Mark.clear();
  clause2Mark.clear();
  clause3Mark.clear();
  clause1MarkLevel = clause2MarkLevel = clause3MarkLevel = 0;
  clause1MarkClause = clause2MarkClause = clause3MarkClause = 0;
  predicateObjectActionCode = predicateComplementActionCode = adverbialPredicateActionCode = 0;
  quantityA = quantityB = quantityC = 0;
  hitCount = complementVerdict = namedPersonIndex = 0;
  // Only the data arrays are filled with 0; the behaviour maps are not touched.
  robotA.data.fill(0);
  robotB.data.fill(0);
  robotB.mark = 0;
}

}  // namespace kesu
