// The walk to a target: the one walk that every walking scene performs, with its handful of
// parameters. It works out an aim vector, a slope and a step count, then runs two legs of
// paces; at every pace it draws the mover with the XOR raster operation, optionally waits, and
// draws it again, which erases it. Nothing of the walk stays on the screen: the scene draws
// the arrival picture itself. The walk leaves its numbers in one of three sets on the
// blackboard, where later phases find the arrival point.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "scenes/stick_figures.h"

namespace kesu {

// How the aim vector is formed from the aim origin (sx, sy) (the start unless the request
// gives another) and the target (tx, ty); s is the blackboard's stepLength.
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

// A point of the scene window.
struct WalkPoint {
  int x = 0, y = 0;
  friend bool operator==(const WalkPoint&, const WalkPoint&) = default;
};

struct WalkRequest {
  int startX = 0, startY = 0;  // where the paces start
  int targetX = 0, targetY = 0;
  WalkAim aim = WalkAim::Standard;
  WalkSense sense = WalkSense::Toward;
  WalkSet set = WalkSet::Figure;
  bool recordPacesDone = true;  // leg 2 writes walkStepsDone (the sets and scenes that keep it)
  std::uint64_t wait = 0;       // pace counts between drawing and erasing the mover
  // The stride of one pace; without a value the blackboard's walkStride at the walk's start.
  // Scenes that walk with stepLength or a private stride pass it here and leave walkStride alone.
  std::optional<int> stride;
  // Where the aim and the directions are measured from, when not from the start: a thing
  // carried from a put-down point along its carrier's path aims from the carrier.
  std::optional<WalkPoint> aimOrigin;

  // Literal variants that some walks keep (each off by default):
  // A direction whose two compared coordinates are both 0 keeps the value that the walk's set
  // holds from the previous walk (instead of becoming 0).
  bool keepDirectionAtZero = false;
  // The no-walk path leaves walkStepsDone as it is (instead of storing 0).
  bool keepPacesDoneOnNoWalk = false;
  // A vertical aim (dx = 0, dy not 0) counts one pace that is not drawn (the mover is not
  // called), n and the stored slope 0; with recordPacesDone walkStepsDone becomes 1. Without
  // this flag a vertical aim takes the no-walk path.
  bool verticalAimOnePace = false;
};

// Draws the mover at a pace's point; `i` is the pace's loop index and `leg` 1 or 2. It is
// called twice per pace with the same arguments (draw, then erase).
using WalkMover = std::function<void(int x, int y, int i, int leg)>;

// What a walk worked out; the same numbers (but the stride) go to the chosen set on the
// blackboard.
struct WalkResult {
  float slope = 0;
  std::int32_t dirX = 0, dirY = 0;
  std::int32_t stepTotal = 0;  // n
  std::int32_t paces = 0;      // paces counted (the undrawn pace of a vertical aim included)
  std::int32_t stride = 0;     // the stride the paces took
  bool walked = false;         // false: the no-walk path (zero distance, zero step, vertical aim)
};

// Runs the walk. A walk whose aim is vertical (slope not finite), whose distance is zero or
// whose step length is zero takes no paces: n and the slope are stored as 0, the directions as
// computed, and (when recorded, unless keepPacesDoneOnNoWalk) walkStepsDone as 0, so a later
// arrival stays at the start. verticalAimOnePace changes the vertical case (see WalkRequest).
WalkResult walkToTarget(const WalkRequest& request, const WalkMover& mover);

// The point of pace `c` (1 for the first pace) of a walk made with `request` that gave
// `result`: x = sx + 2 * stride * c * dirX, y = sy + 2 * stride * c * slope * dirY (in single
// precision, truncated toward zero), both offsets taken away in the back sense. The paces of
// the walk stand there; a scene draws its end pose at walkPoint(request, result, result.paces).
WalkPoint walkPoint(const WalkRequest& request, const WalkResult& result, int c);

// Where a figure that walked from x `startX` stands after the last walk of the figure set:
// startX + 2 * stride * walkStepsDone * walkDirX (from the blackboard, whichever scene walked).
std::int32_t arrivalX(std::int32_t startX, std::int32_t stride);

// One pass of a course: `i` the leg value, `count` the passes so far (1 for the first) and
// `leg` 1 (out) or 2 (back).
using CoursePass = std::function<void(int i, int count, int leg)>;

// A course over a range of leg values instead of toward a target: the out leg over i = first
// ... last - 1, then (unless outOnly) the back leg over i = last down to first, calling `pass`
// once per value. Nothing runs when first > last; first == last makes one back pass. Returns
// the number of passes.
int walkCourse(int first, int last, const CoursePass& pass, bool outOnly = false);

// The pose of a walking person figure at pace `i` of leg 1 or 2: upper arms and thighs at
// 0.1 i, the right forearm with them in leg 1 and hanging in leg 2, the rest standing.
StickPose walkingPose(int x, int y, int i, int leg);

}  // namespace kesu
