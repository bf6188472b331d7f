// Word texts and categories for the structure tests: modifier k is "M<k>" with category
// "m<k>", head k is "H<k>" with category "h<k>".
#pragma once

#include <string>

#include "structure/slots.h"

namespace kesu::test {

inline TextSlots numberedTexts(const std::string& prefix) {
  TextSlots t;
  for (int k = 0; k < kSlotCount; ++k) t[static_cast<std::size_t>(k)] = prefix + std::to_string(k);
  return t;
}

struct TestWords {
  TextSlots modifierTexts = numberedTexts("M");
  TextSlots modifierCategories = numberedTexts("m");
  TextSlots headTexts = numberedTexts("H");
  TextSlots headCategories = numberedTexts("h");
};

}  // namespace kesu::test
