// The paper-tube man: a 3-D stick figure of twenty straight segments, each drawn as a tube of
// rings, and the one call that draws him in a pose.
//
// A pose (PaperTubeManPose) is everything one picture of the figure needs: the window and
// contexts the picture goes to, how the whole model is placed (translation, an optional turn,
// scale), the unit of length, the mouth's opening, the waist point and one tilt and one turn
// (radians) for each of the twenty segments. The segments hang from each other (a forearm
// starts where its upper arm ends), but every direction is absolute: a segment's direction
// depends only on its own tilt and turn, so swinging a whole arm takes the same change on the
// upper arm and the forearm.
//
// A segment of length L with elevation E and azimuth A adds L * (cos E cos A, sin E,
// cos E sin A) to its start point. For the chain segments E = tilt + the segment's offset and
// A = turn or -turn; for the foot plates E = tilt and A = turn + the plate's offset. At tilt 0
// an offset of +1.5708 points straight up and -1.5708 straight down; a positive azimuth swings
// a segment from +x toward +z. The figure faces +z, so +x is his left.
//
// The named points (waist, shoulder, neck top, head top, hip, elbows, wrists, knees, ankles,
// ...) are pure functions of a pose; the paper-tube man scene publishes the right wrist as the
// hand point of the objects held in the hand.
#pragma once

#include <array>
#include <cstdint>

#include "platform/types.h"

namespace kesu {

// The twenty segments, in the order of their tilt and turn fields.
enum class TubeSegment : int {
  Trunk,          // waist -> shoulder point
  LowerTrunk,     // waist -> hip point
  LeftThigh,      // hip -> left knee
  LeftShin,       // left knee -> left ankle
  LeftFoot1,      // left ankle -> toes (first foot plate)
  LeftFoot2,      // left ankle -> toes (second foot plate)
  RightThigh,     // hip -> right knee
  RightShin,      // right knee -> right ankle
  RightFoot1,
  RightFoot2,
  LeftUpperArm,   // shoulder -> left elbow
  LeftForearm,    // left elbow -> left wrist
  RightUpperArm,  // shoulder -> right elbow
  RightForearm,   // right elbow -> right wrist (the hand point)
  LeftFinger,     // left wrist -> finger tip
  LeftThumb,
  RightFinger,
  RightThumb,
  Neck,           // shoulder -> neck top
  Head,           // neck top -> head top
};
inline constexpr int kTubeSegmentCount = 20;

// One tilt and one turn of a segment, radians.
struct SegmentAngles {
  float tilt = 0;
  float turn = 0;
};

// The 60 values of one picture of the paper-tube man, in the order of the drawing's
// arguments (the joint angles are fields 21 to 60: the tilt and the turn of each segment).
struct PaperTubeManPose {
  WindowHandle window = WindowHandle::Null;        // 1: carried, not read by the drawing
  DcHandle dc = DcHandle::Null;                    // 2: its buffers are swapped at the end
  GlContextHandle glContext = GlContextHandle::Null;  // 3: carried, not read
  float angle = 0;                                 // 4: turn of the whole model, degrees
  std::int32_t rotateFlag = 0;                     // 5: only 1 applies the turn
  std::int32_t size = 1;                           // 6: unit of every length and radius
  std::int32_t partRadius = 0;                     // 7: mouth: 0 closed, 1 and 2 open
  float angleStep = 0;                             // 8: carried; no effect on the picture
  float baseX = 0, baseY = 0, baseZ = 0;           // 9-11: the waist point
  float axisX = 0, axisY = 0, axisZ = 0;           // 12-14: axis of the turn
  float translateX = 0, translateY = 0, translateZ = 0;  // 15-17
  float scaleX = 1, scaleY = 1, scaleZ = 1;        // 18-20
  std::array<SegmentAngles, kTubeSegmentCount> joints{};  // 21-60

  SegmentAngles& operator[](TubeSegment s) { return joints[static_cast<std::size_t>(s)]; }
  const SegmentAngles& operator[](TubeSegment s) const { return joints[static_cast<std::size_t>(s)]; }
  // Joint field by its argument position, 21 (the trunk's tilt) to 60 (the head's turn).
  float& joint(int position);
  float joint(int position) const;
};

// The standing figure in the usual placement: the joint angles of the rest pose (all 0 but
// nine tiny or unit tilts), angle 0, rotateFlag 1, size 1, mouth closed, angleStep 1, axis
// (0, 1, 0), translation (-2.5, 1, -6), scale 2, waist point (0, 0, 0), no window or contexts.
PaperTubeManPose paperTubeManRestPose();

struct Point3 {
  double x = 0, y = 0, z = 0;
  friend Point3 operator+(Point3 a, Point3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend bool operator==(const Point3&, const Point3&) = default;
};

// The points of the figure: the waist point, the end of every segment, and two points on the
// head segment. Segment ends are named after the joints they reach.
enum class FigurePoint : int {
  Waist,
  Shoulder, Hip, LeftKnee, LeftAnkle, LeftFoot1Tip, LeftFoot2Tip, RightKnee, RightAnkle, RightFoot1Tip,
  RightFoot2Tip, LeftElbow, LeftWrist, RightElbow, RightWrist, LeftFingerTip, LeftThumbTip, RightFingerTip,
  RightThumbTip, NeckTop, HeadTop,
  HeadMiddle,  // neck top + the head segment at length 0.1
  MouthPoint,  // neck top + the head segment at length 0.04
};
inline constexpr int kFigurePointCount = 23;

// The point where a segment ends.
constexpr FigurePoint segmentEnd(TubeSegment s) { return static_cast<FigurePoint>(static_cast<int>(s) + 1); }

// The vector a segment adds to its start point, at `lengthFactor` times size (the segment's
// own length when negative). Chain segments take the trig of the elevation in double and of
// the turn in single precision; the foot plates the other way round.
Point3 segmentVector(const PaperTubeManPose& pose, TubeSegment segment, double lengthFactor = -1);
// Where the segment starts.
FigurePoint segmentStart(TubeSegment segment);

// Every point of the figure at once (summed in double precision).
using FigurePoints = std::array<Point3, kFigurePointCount>;
FigurePoints paperTubeManPoints(const PaperTubeManPose& pose);
// One point of the figure.
Point3 paperTubeManPoint(const PaperTubeManPose& pose, FigurePoint point);

// Draws one whole picture of the figure into the current OpenGL context: clears the colour
// and depth buffers, loads the identity, translates, turns by `angle` about the axis when
// rotateFlag is 1 (a zero axis turns nothing), scales, draws the crown and 26 tubes, and
// swaps the buffers of pose.dc. The caller has made a context current on pose.dc and set the
// viewport, projection and GL defaults (resizeGlViewport, initGlState).
void drawPaperTubeMan(const PaperTubeManPose& pose);

}  // namespace kesu
