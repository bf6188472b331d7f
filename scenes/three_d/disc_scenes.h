// The disc (圆盘) as the object of the main clause and as the complement: a flat disc that
// spins at the object point or in the paper-tube man's hand, or stands at a point taken from
// his position. One step routine serves both scenes; they differ in the codes they play, the
// script and cursor they play them from and whether they read the object position file.
#pragma once

#include <cstdint>

namespace kesu {

// Where a disc is drawn.
enum class DiscPlace : std::uint8_t {
  Object,  // (posXb + 0.3, posYb, posZb), radius 0.6
  Hand,    // (handX + 0.3 - 2.5, handY - 1, handZ - 6), radius 1.6
  Figure,  // (posX0 + 0.3 - 2, posY0 - 1.5, posZ0 - 10), radius 1.6
  Far,     // (8.3, 8.5, 0), radius 1.6: outside the view
};

struct DiscCentre {
  float x, y, z;
  float scale;
};

// The centre and scale of the disc at `place`, from the current blackboard values.
DiscCentre discCentre(DiscPlace place);

}  // namespace kesu
