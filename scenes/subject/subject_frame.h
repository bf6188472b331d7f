// What the subject scenes add to the scene step: the sets of codes they handle and the walk
// units they set before the still test.
#pragma once

#include <array>
#include <cstdint>

namespace kesu {

// A set of handled codes as a few closed ranges (an unused range has first > last).
struct CodeRange {
  std::int32_t first = 1, last = 0;
};
struct HandledCodes {
  std::array<CodeRange, 4> ranges{};
  constexpr bool has(std::int32_t code) const {
    for (const CodeRange& r : ranges)
      if (code >= r.first && code <= r.last) return true;
    return false;
  }
};

// The walk units a subject scene sets at every call, before its still test.
enum class WalkUnits : std::uint8_t {
  None,            // neither is written
  StepLengthOnly,  // stepLength = 20; walkStride is left alone
  Both,            // stepLength = 20, then walkStride = stepLength
};
void setWalkUnits(WalkUnits units);

}  // namespace kesu
