// The paper-tube man as the subject of the main clause (纸筒人): the computations of his scene
// steps as pure functions (the walk toward the object point, the standing point after it, the
// arm point of the right arm, the arm-length test and the 2-D walk values of the carry walks).
// The scene itself is scenePaperTubeMan00100000 (three_d_entries.h).
#pragma once

#include <cstdint>
#include <string>

#include "scenes/three_d/paper_tube_man.h"
#include "scenes/three_d/three_d_state.h"

namespace kesu {

// What a 3-D walk from `origin` toward `object` works out. The steps keep the last walk's
// values (stepsChanged false) when all three directions are 0.
struct TubeWalkPlan {
  float sl = 0;   // straight distance
  float ssl = 0;  // horizontal distance
  std::int32_t fm = 0;  // rounds: ssl / 0.03, 0 unless ssl is finite
  std::int32_t k0x = 0, k0y = 0, k0z = 0;
  bool stepsChanged = false;
  float cx = 0, cy = 0, cz = 0;
};
TubeWalkPlan planTubeWalk(const Point3& origin, const Point3& object, const TubeWalkState& last);

// Where the figure stands after the walk `walk`, from the subject origin `origin`: each
// coordinate plus step * direction * bl (single precision), summed in double precision.
Point3 tubeStandingPoint(const Point3& origin, const TubeWalkState& walk);

// The end of the right-arm chain of `pose` from `base`: the upper trunk, the right upper arm
// and the right forearm (the wrist), with `withFinger` also the right straight finger.
Point3 tubeArmPoint(const PaperTubeManPose& pose, const Point3& base, bool withFinger);

// The arm-length test of the reach: solves the right upper arm's tilt and turn back from the
// target (x and y only) for the chain angles of `pose`, standing at `standing`.
struct ArmLengthTest {
  float vd10 = 0, d10 = 0, vd11 = 0, d11 = 0;
  std::string message;  // the console message of a quotient outside -1..1 (empty: none)
};
ArmLengthTest armLengthTest(const Point3& target, const Point3& standing, const PaperTubeManPose& pose);

// The 2-D walk values of a carry walk from (fromX, fromY) toward (toX, toY) with step length
// `stepLength`: slope, directions, step total and the rounds counted (2 (n/2 - n/4) + 1).
struct PlaneWalk {
  float slope = 0;
  std::int32_t dirX = 0, dirY = 0;
  std::int32_t stepTotal = 0;
  std::int32_t stepsDone = 0;
};
PlaneWalk planeWalk(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY,
                    std::int32_t stepLength);

}  // namespace kesu
