// The geometry of the giving figures of the subject scenes, shared by their templates and open
// to the later families that draw the same figure: the nine poses, the walk of the figure (or
// of a mark) toward a target, the arrival place after a walk and the hand point of an arm
// chain. The take-and-put-down steps the subject scenes share with the other person scenes
// are in person_figure.h.
//
// Everything draws into the newest scene window (g_blackboard.sceneWindow, g_shared.sceneDc,
// g_blackboard.scenePen) with kSceneRop (XOR) and works on the blackboard.
#pragma once

#include <cstdint>

#include "scenes/hand_points.h"
#include "scenes/person_figure.h"
#include "scenes/stick_figures.h"
#include "scenes/walk.h"

namespace kesu {

// The poses of the subject figure: the nine of the giving figure and three of the thinking
// figure. The fixed ones carry the names of the shared pose table (stick_poses.h): the giving
// figure stoops (Stoop), reaches (StoopReach), grasps (StoopGrasp), lifts the thing in front
// (UprightHold), holds it low (Stand), offers it with the arm held out (OfferOut) and lowers
// that arm (OfferLow). The two walk poses are walkingPose of the walk's leg (Walk1 swings the
// right forearm, Walk2 lets it hang). The carry-stride poses are the walk poses with the arms
// of the holding poses (left forearm 2, hands 0.11/0.005 and 2.6/3.9), the right forearm
// swinging in the first leg and at 1.4 in the second. HoldRaised holds the thing high
// (kPoseHoldRaised, mouth factor 2.41).
enum class SubjectPose : std::uint8_t {
  Walk1, Walk2, Stoop, StoopReach, StoopGrasp, UprightHold, Stand, OfferOut, OfferLow,  // giving
  CarryStride1, CarryStride2, HoldRaised,                                               // thinking
};

// The face factors a pose has in the pose table (1, 1; 1, 0.41 for OfferOut and OfferLow; 1,
// 2.41 for HoldRaised).
FaceFactors tableFaceFactors(SubjectPose pose);

// `pose` with its hip at (x, y), width scale 0.5; `swing` is the walk loop index of the walk
// poses (swing angle 0.1 * swing) and is not read by the others.
StickPose subjectPose(SubjectPose pose, int x, int y, int swing = 0);
// The same with the face factors given by the scene.
StickPose subjectPose(SubjectPose pose, int x, int y, FaceFactors face, int swing = 0);

// Draws a pose (drawStickFigure) in the newest scene window.
void drawSubjectPose(const StickPose& pose);
void drawSubjectPose(SubjectPose pose, int x, int y);

// The walk of the figure from (sx, sy) toward (tx, ty) with the given stride: every pace draws
// walk pose 1 (first leg) or walk pose 2 (second leg) and erases it at once. Writes the
// figure walk set and walkStepsDone; a degenerate aim (dx = 0) takes the no-walk path.
WalkResult walkFigure(int sx, int sy, int tx, int ty, int stride);

// The same walk with a short dotted bar in place of the figure, widthScale `firstLegWidth` in
// the first leg and `secondLegWidth` in the second.
WalkResult walkMarks(int sx, int sy, int tx, int ty, int stride, float firstLegWidth, float secondLegWidth);

// The arrival place: walkerX = the x where the last walk from the subject's place ended
// (subjectX + 2 * stride * walkStepsDone * walkDirX), walkerY = objectY.
void setArrivalPlace(int stride);

// The hand point of an arm chain of a figure whose hip is at (baseX, baseY), in double
// precision:
//   x = baseX + 100 cos(-1.57) + side 40 cos(upper) + side 40 cos(fore) + side 20 cos(handX)
//       - (8 + 10 cos(-1.57))
//   y = baseY + 100 sin(-1.57) + side 40 sin(upper) + side 40 sin(fore) + side 20 sin(handY)
//       + (18 - 10 sin(-1.57)) + extraY
// each truncated toward zero. Side +1 is the forward chain F(a, b, c) = (a, b, c); side -1 the
// mirrored chain M(a, b, c), whose angles enter negated: (-a, -b, -c).
HandPoint computeHandPoint(double baseX, double baseY, int side, double upper, double fore, double handX,
                           double handY, double extraY);
// F(a, b, c) and M(a, b, c) with one hand angle for both coordinates.
HandPoint forwardChain(double baseX, double baseY, double a, double b, double c, double extraY = 0);
HandPoint mirroredChain(double baseX, double baseY, double a, double b, double c, double extraY = 0);

// The horizontal walk of the thinking figures toward the object: the first leg runs over the
// leg values legStart ... legHalf - 1, the second over legHalf down to legStart, each pace
// 2 * stepStride further along x. Worked out at every call of a thinking scene and kept for
// that call only.
struct ThinkWalk {
  std::int32_t legStart = 8;
  std::int32_t legHalf = 0;
  std::int32_t stepStride = 0;
};
// The walk from the subject's x toward the object's x with `stepLength`: legStart 8, legHalf =
// (subjectX - objectX) / stepLength / 2 (0 without a step length), stepStride -stepLength.
ThinkWalk thinkWalk(std::int32_t subjectX, std::int32_t objectX, std::int32_t stepLength);

// The hand points of a standing figure (the offer pose) are standingFigureHandPoints
// (hand_points.h): the left point of the mirrored arm M(0.3, 1, 0.03) and the right point of
// the forward arm F(1.53, 1.4, 1.68) with 6 more in y. The object-sync reset that also lowers
// stepSync is resetObjectSyncAndTurn (blackboard.h); the flag guards of the give steps are
// passGuard (person_figure.h).

}  // namespace kesu
