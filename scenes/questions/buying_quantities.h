// The quantities of the buying problem (one apple is one yuan; how many apples do six yuan
// buy?) as the money and fruit scenes find them: the count a scene draws for its own word,
// looked up in the token slots of its clause, and the answers the scenes work out.
#pragma once

#include <cstdint>
#include <string_view>

#include "state/sentence_state.h"

namespace kesu {

// The count for `key` among slots first ... last of `slots`: the first slot that holds the key
// as a whole text gives `positionZero` when it is the first slot searched and 0 when it is a
// later one; no such slot gives `absent`.
std::int32_t lookUpSlotQuantity(std::string_view key, const SlotTexts& slots, int first, int last,
                                std::int32_t positionZero, std::int32_t absent);

// The four scenes that look their count up.
enum class SlotQuantityCaller { Apple11000410, Money13000410, Money11000520, Apple13000520 };

// The count of one caller: its key, its component's slots, its clause's first slot and its
// quantities. A clause-2 caller searches only when clause 1 has 1 to 5 words of that
// component; otherwise its count is 1. The clause-1 money scene keeps what it found last.
std::int32_t slotQuantityFor(SlotQuantityCaller caller);

// (quantityB / quantityA) * quantityC when quantityA is above 0, else `previous`.
std::int32_t appleAnswerOr(std::int32_t previous);
// (itemCount * moneyAmount) / itemPrice when itemPrice is above 0, else `previous`.
std::int32_t pearAnswerOr(std::int32_t previous);

}  // namespace kesu
