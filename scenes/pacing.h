// The optional wait of the scene tables: a member row gives a wait of 0 where its scene does
// not wait at that point, and such a point makes no pace call at all (a pace of 0 would still
// be one call in the pace record and keep the presentation alive).
#pragma once

#include <cstdint>

#include "platform/timing.h"

namespace kesu {

// A wait of `count` counts (pace); none at all for 0.
inline void waitCounts(std::uint64_t count) {
  if (count > 0) pace(count);
}

}  // namespace kesu
