// The hand points of a figure: where the object scenes draw the thing a figure holds. A hand
// point is the end of an arm chain that hangs from the shoulder of an upright figure (100 px
// above the hip, along the angle -1.57, whatever trunk angle the drawn pose has): an upper arm
// and a forearm of 40 px and a hand stroke of 20 px, each along its own angle. The point is
// then moved by the glyph offset, so that the stalk of a fruit drawn there meets the hand.
//
// Everything is computed in double precision with the terms added from the hip outward, and
// each coordinate is truncated toward zero to an int through toInt.
#pragma once

#include <cmath>
#include <cstdint>

namespace kesu {

struct HandPoint {
  std::int32_t x = 0, y = 0;
  friend bool operator==(const HandPoint&, const HandPoint&) = default;
};

// One arm chain. `side` +1 is the arm that drawStickFigure draws with its R angles: each
// segment adds length * (cos a, sin a). `side` -1 is the mirrored arm drawn with the L angles:
// each segment takes away length * (cos(-a), sin(-a)). The angles are the segments' own
// directions as the figure is drawn: for the hand stroke of the R arm that is the pose's hand
// angle + 1.57, for the L arm its hand angle - 1.57 (callers pass the sums as the scene forms
// them, e.g. 1.57 + 0.11).
struct ArmChain {
  int side = 1;
  double upperArm = 0;
  double forearm = 0;
  double hand = 0;
  // The hand angle used for y alone, where a scene takes a different one; NaN: `hand`.
  double handForY = std::nan("");
};

// The offset of the published point from the chain's end: x - offset.x, y + offset.y.
struct HandOffset {
  double x = 0, y = 0;
};

// The glyph offset every scene uses: (8 + 10 cos(-1.57), 18 - 10 sin(-1.57)), about (8.008, 28.000).
HandOffset handGlyphOffset();

// The published point of `chain` for a figure whose hip stands at (baseX, baseY):
//   x = baseX + 100 cos(-1.57) + side*40 cos(side*upperArm) + side*40 cos(side*forearm)
//       + side*20 cos(side*hand) - offset.x
//   y = baseY + 100 sin(-1.57) + side*40 sin(side*upperArm) + side*40 sin(side*forearm)
//       + side*20 sin(side*handForY) + offset.y + extraY
// each truncated toward zero. The right-hand points of the scenes take extraY 6.
HandPoint handPoint(double baseX, double baseY, const ArmChain& chain, double extraY = 0,
                    const HandOffset& offset = handGlyphOffset());

// The two hand points of a standing figure whose hip stands at (baseX, baseY), arms hanging
// a little forward: the left chain (-1; 0.3, 1.0, 1.57 - 1.54) and the right chain (+1; 1.53,
// 1.4, 1.57 + 0.11) with 6 added to its y.
struct HandPair {
  HandPoint left, right;
};
HandPair standingFigureHandPoints(double baseX, double baseY);

}  // namespace kesu
