// The walk to a target: the one walk that every walking scene performs, with its handful of
// parameters. It works out an aim vector, a slope and a step count, then runs two legs of
// paces; at every pace it draws the mover with the XOR raster operation, optionally waits, and
// draws it again, which erases it. Nothing of the walk stays on the screen: the scene draws
// the arrival picture itself. The walk leaves its numbers in one of three sets on the
// blackboard, where later phases find the arrival point.
#pragma once

#include <cstdint>
#include <functional>

#include "scenes/stick_figures.h"

namespace kesu {

// How the aim vector is formed from the start (sx, sy) and the target (tx, ty); s is the
// blackboard's stepLength.
enum class WalkAim {
  Standard,  // (tx - sx + 4s, ty - sy - s): stops in front of the target
  Short,     // (tx - sx + 2s, ty - sy - s)
  Long,      // (tx - sx + 8s, ty - sy)
  Exact,     // (tx - sx, ty - sy)
  Back,      // (sx + 1200 - tx - 2s, sy + 800 - ty + s), with the back sense
};

enum class WalkSense { Toward, Back };  // the per-pace offset is added to or taken from the start

// Which numbers the walk overwrites: the figure set (walkSlope, walkDirX/Y, walkStepTotal),
// the carried-thing set (carrySlope, carryDirX/Y, walkStepTotal) or the receiver set
// (receiverWalkSlope, receiverWalkDirX/Y, receiverWalkStepTotal).
enum class WalkSet { Figure, CarriedThing, Receiver };

struct WalkRequest {
  int startX = 0, startY = 0;
  int targetX = 0, targetY = 0;
  WalkAim aim = WalkAim::Standard;
  WalkSense sense = WalkSense::Toward;
  WalkSet set = WalkSet::Figure;
  bool recordPacesDone = true;  // leg 2 writes walkStepsDone (the sets and scenes that keep it)
  std::uint64_t wait = 0;       // pace counts between drawing and erasing the mover
};

// Draws the mover at a pace's point; `i` is the pace's loop index and `leg` 1 or 2. It is
// called twice per pace with the same arguments (draw, then erase).
using WalkMover = std::function<void(int x, int y, int i, int leg)>;

// What a walk worked out; the same numbers go to the chosen set on the blackboard.
struct WalkResult {
  float slope = 0;
  std::int32_t dirX = 0, dirY = 0;
  std::int32_t stepTotal = 0;  // n
  std::int32_t paces = 0;      // paces made
  bool walked = false;         // false: the no-walk path (zero distance, zero step, vertical aim)
};

// Runs the walk. A walk whose aim is vertical (slope not finite), whose distance is zero or
// whose step length is zero takes no paces: n and the slope are stored as 0, the directions as
// computed, and (when recorded) walkStepsDone as 0, so a later arrival stays at the start.
WalkResult walkToTarget(const WalkRequest& request, const WalkMover& mover);

// The pose of a walking person figure at pace `i` of leg 1 or 2: upper arms and thighs at
// 0.1 i, the right forearm with them in leg 1 and hanging in leg 2, the rest standing.
StickPose walkingPose(int x, int y, int i, int leg);

}  // namespace kesu
