/*
 * Works out where a figure's held object is drawn by adding an arm chain's segment vectors to the
 * hip point, shifting the end by the glyph offset and truncating both coordinates.
 * standingFigureHandPoints feeds two fixed chains through handPoint and adds 6 to the right hand's
 * y.
 */
#include "scenes/hand_points.h"

#include "scenes/scene_numeric.h"

namespace kesu {
namespace {

constexpr double kShoulderLength = 100, kShoulderAngle = -1.57;
constexpr double kUpperArmLength = 40, kForearmLength = 40, kHandLength = 20;

}  // namespace

HandOffset handGlyphOffset() { return {8 + 10 * std::cos(-1.57), 18 - 10 * std::sin(-1.57)}; }

HandPoint handPoint(double baseX, double baseY, const ArmChain& c, double extraY, const HandOffset& offset) {
  // Any negative side counts as the mirrored arm; zero or any positive value is treated as +1.
  const double s = c.side < 0 ? -1.0 : 1.0;
  const double handForY = std::isnan(c.handForY) ? c.hand : c.handForY;
  // The shoulder term ignores side: 100 cos(-1.57) is about 0.08 and 100 sin(-1.57) about -100, so
  // the chain starts roughly 100 px above the hip.
  double x = baseX + kShoulderLength * std::cos(kShoulderAngle);
  x = x + s * kUpperArmLength * std::cos(s * c.upperArm);
  x = x + s * kForearmLength * std::cos(s * c.forearm);
  x = x + s * kHandLength * std::cos(s * c.hand);
  x = x - offset.x;
  double y = baseY + kShoulderLength * std::sin(kShoulderAngle);
  y = y + s * kUpperArmLength * std::sin(s * c.upperArm);
  y = y + s * kForearmLength * std::sin(s * c.forearm);
  y = y + s * kHandLength * std::sin(s * handForY);
  y = y + offset.y;
  y = y + extraY;
  return {toInt(x), toInt(y)};
}

HandPair standingFigureHandPoints(double baseX, double baseY) {
  const ArmChain left{-1, 0.3, 1.0, 1.57 - 1.54};
  const ArmChain right{1, 1.53, 1.4, 1.57 + 0.11};
  return {handPoint(baseX, baseY, left), handPoint(baseX, baseY, right, 6)};
}

}  // namespace kesu
