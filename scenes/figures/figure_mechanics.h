// The mechanics that the person-figure and sprite scenes share: the walk toward a point
// (walkFigureTo), the course walks over fixed frames, placing a walker into its standing pair,
// handing the erase of a standing figure on to a partner, the object hand-over reset and the
// named arm chains whose ends the object scenes read as hand points. Drawing a figure and the
// take-and-put-down steps are the person figure's (person_figure.h, included here).
//
// Everything is drawn with the XOR raster operation of the scene step: drawing the same pose at
// the same point twice restores the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "scenes/blackboard.h"
#include "scenes/board_pair.h"
#include "scenes/hand_points.h"
#include "scenes/pacing.h"
#include "scenes/person_figure.h"
#include "scenes/stick_figures.h"
#include "scenes/walk.h"

namespace kesu {


// A walk of a figure from its start toward (or, in the back sense, away from) a reference
// point. The figure is drawn in the walking pose at every pace and erased at once; a final
// pose, when asked for, is the second-half walking pose with swing 0 at the last pace's point
// and stays. The walk keeps the previous direction when both compared coordinates are 0,
// leaves walkStepsDone as it was when it takes no pace (a step length of 0 or a zero span),
// and counts one pace that is not drawn when the aim is vertical.
struct FigureWalk {
  int startX = 0, startY = 0;
  int targetX = 0, targetY = 0;
  WalkAim aim = WalkAim::Standard;
  WalkSense sense = WalkSense::Toward;
  FigureDrawer drawer = FigureDrawer::Profile;
  bool finalPose = false;
  // false: a direction whose two compared coordinates are both 0 becomes 0 (the approach walk
  // of the sprite and question scenes).
  bool keepDirectionAtZero = true;
};
WalkResult walkFigureTo(const FigureWalk& walk);
// The request that walkFigureTo hands to walkToTarget (for walks that draw something else at
// the paces, such as marks).
WalkRequest figureWalkRequest(const FigureWalk& walk);

// A walk over fixed frames instead of toward a target: frame k (1, 2, ...) stands at
// (startX + stepX * k, y), the out leg over the leg values first ... last - 1, the back leg over
// last ... first (walkCourse). Each frame waits `before`, draws, waits `between`, draws again
// (erasing) and waits `after`, per leg. No walk value is written. Returns the frames drawn.
struct CourseWalk {
  int startX = 0, stepX = 20, y = 700;
  int first = 8, last = 26;  // 37 frames: i 8-25 out, 26-8 back
  FigureDrawer drawer = FigureDrawer::Profile;
  std::uint64_t before[2] = {0, 0}, between[2] = {0, 0}, after[2] = {0, 0};
};
int walkFigureCourse(const CourseWalk& course);

// Stores (baseX + 2 * walkStride * walkStepsDone * walkDirX, targetY) into `pair`: the x of the
// last pace of the last walk of any scene and the reference point's y.
void placeWalker(int baseX, int targetY, const BoardPair& pair);

// The counters after a step code of the sprite and partner scenes: code 3 counts an acted
// phase, code 7 shows the action count at (50, 500) and the elapsed time at (50, 550).
void showStepCounters(std::int32_t code);

// The hand-over taken (codes 11 and 64 of the calling and question scenes): the partner and
// receiver flags cleared, the object hand-over reset, the step flag cleared.
void takeHandOver();

// The partner rule: stepSync := 1 when partnerRedrawMode is 0, := 0 when it is 1, else unchanged.
void handEraseOn();

// --- arm chains (the chains of the take are in person_figure.h) ---
// The hands at the second target of a carry: T (the mirrored arm held out, stored on the left,
// no extra y) and H (the forward arm, stored on the right with 6 more in y).
inline const ArmChain kChainTarget{-1, 0.3, 1.0, 1.03 - 1.0};
inline const ArmChain kChainHeld{1, 1.53, 1.4, kHoldHandAngle};

// The left and right hand points of a figure whose hip stands at (x, y).
void setLeftHand(int x, int y, const ArmChain& chain);
void setRightHand(int x, int y, const ArmChain& chain);

// The tag of an annotation ("_ss", eight code digits, the part-of-speech tag): its first ten
// bytes and then every '0' taken out, so "_ss00400000m" gives "m" and a last code digit other
// than 0 stays in front of the tag ("3m"). An annotation of more than 19 bytes gives no tag.
std::optional<std::string> extractAnnotationTag(std::string_view annotation);

}  // namespace kesu
