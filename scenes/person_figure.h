// The profile person figure of the giving, thinking, clause-actor and fetch scenes: the steps
// those scenes play alike, written once. The figure takes a thing and puts it down in six
// steps (codes 3 to 8 of their subject scripts): reach, grasp, lift, clear, the stand pose that
// blinks, put down; a giver then hands the carry over to the object scenes (code 9) and carries
// the thing to the second figure (code 10). The give steps after that wait on the flags of the
// receiver, partner and fruit scenes through the flag guards below.
//
// Every step acts on the object scene's turn (stepSync 1, raised when the object scene has
// drawn the thing): on the turn it takes the turn (stepSync := 0), puts the figure's place back
// where the last walk ended, erases the pose the step before left there and publishes the hand
// points where the object scene draws the thing next; then it draws its own pose. Everything
// is drawn into the newest scene window with the XOR raster operation of the scene step, so the
// same pose drawn twice at the same place leaves nothing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "scenes/board_pair.h"
#include "scenes/hand_points.h"
#include "scenes/stick_figures.h"

namespace kesu {

// Which drawer a figure is drawn with: the profile figure, the front figure whose trunk takes
// the scene pen, or the yellow sprite.
enum class FigureDrawer { Profile, InPen, Yellow };

// Draws `pose` once with its hip at (x, y) into the newest scene window.
void drawFigure(FigureDrawer drawer, const StickPose& pose, int x, int y);

// --- arm chains of the take ---
// The left hand point is the end of the arm drawn with the pose's R angles (side +1), the
// right hand point that of the mirrored arm (side -1), 6 px lower. L1, L2, L3 are the left arm
// of the reach (code 3), the lift (5) and the clear (6), R1, R2, R3 the right arm of the reach
// and the grasp (3, 4), the lift (5) and the clear (6); the clear's right hand takes 1.03 for x
// and 2.33 for y.
inline constexpr double kHoldHandAngle = 1.57 + 0.11;
inline const ArmChain kChainL1{1, 0.1 * 20, 1.57, kHoldHandAngle};
inline const ArmChain kChainL2{1, 0.1 * 15, 1.57, kHoldHandAngle};
inline const ArmChain kChainL3{1, 0.1 * 15, 1.4, kHoldHandAngle};
inline const ArmChain kChainR1{-1, 3.43, 2.0, 1.03};
inline const ArmChain kChainR2{-1, 2.43, 2.0, 2.0 - 1.57};
inline const ArmChain kChainR3{-1, 2.43, 2.0, 1.03, 2.33};
// The left chains of the figures whose left upper arm starts at 2.03 and 1.53 (the sprite, 他
// as the main-clause subject).
inline const ArmChain kChainSL1{1, 2.03, 1.57, kHoldHandAngle};
inline const ArmChain kChainSL2{1, 1.53, 1.57, kHoldHandAngle};
inline const ArmChain kChainSL3{1, 1.53, 1.4, kHoldHandAngle};

// The two face-width factors of a pose (StickPose eyeScale and mouthScale).
struct FaceFactors {
  float first = 1;
  float second = 1;
};

// The waits of one take step, in pace counts (0: no wait there): on the turn before and after
// the erase of the pose the step before left, and before and after the step's own pose (for
// the blink, before its two poses).
struct CodeWaits {
  std::uint64_t syncBefore = 0, syncAfter = 0, before = 0, after = 0;
};

// One figure that takes and puts down: where it stands and how its scene draws it.
struct TakeFigure {
  BoardPair place;               // the figure's hip
  std::function<void()> arrive;  // on the turn: puts `place` where the last walk ended
  FigureDrawer drawer = FigureDrawer::Profile;
  std::optional<FaceFactors> face;  // the face factors of every pose; none: the pose's own
  double reachUpperArm = 2.0;       // the left upper arm of the reach (code 3)
  double liftUpperArm = 1.5;        // ... of the lift and the clear (codes 5 and 6)
  bool keepSyncFloat = true;        // the object-sync resets leave objectSyncFloat
  // The lift pose is drawn on the turn only, and the clear draws it once more, so the raised
  // figure stays (the clause-3 carry actor); else the lift pose is drawn at every lift and the
  // clear erases it.
  bool liftsOnTurnOnly = false;
  bool recordsPutDown = false;  // the put-down records the place as the put-down point
  std::array<CodeWaits, 6> waits{};  // of codes 3 to 8
};

// Plays take step `code` (3 to 8) of `figure`, with the figure's waits of that code; the
// caller has taken the step's budget and counts or labels what runs also without it. Codes 4,
// 5 and 6 count an action phase. Says whether `code` is a take step (another code does
// nothing).
//   3 reach: on the turn the stoop pose goes; the stoop-reach pose, hands L1 (reachUpperArm), R1.
//   4 grasp: on the turn the stoop-reach pose goes; the stoop-grasp pose, right hand R1.
//   5 lift: on the turn the stoop-grasp pose goes, the object sync is reset, hands L2
//     (liftUpperArm), R2; the upright-hold pose.
//   6 clear: on the turn the upright-hold pose goes, the object sync is reset, hands L3, R3.
//   7 blink: on the turn the object sync is reset and the stand pose drawn twice.
//   8 put down: on the turn the stand pose stays (and the put-down point is recorded).
bool playTakeStep(std::int32_t code, const TakeFigure& figure);

// Code 6 of the sprites, in place of the clear: on the turn the upright-hold pose goes, then
// the stand pose is drawn (the sprite puts the thing down at once; no reset, no hand points).
// Uses the waits of code 6.
void standFromLift(const TakeFigure& figure);

// Code 9 of the givers: on the turn the stand pose goes, the object sync is reset and the carry
// walk is handed to the object scenes (publishCarryWalk with `stride`).
void handOffCarry(const TakeFigure& figure, std::int32_t stride);

// Code 10 of the givers: on the turn the carry walk is handed over again and the object sync
// reset, the figure walks from its place toward `target` (walk poses, `stride`), the subject
// stands where the walk ended (the x counted from `arrivalBase`'s x, the target's y) and the
// hands of a standing figure 4 strides before the target are published with the hand-over
// points, where the receiver takes the thing.
void carryToSecondFigure(const TakeFigure& figure, const BoardPair& target, const BoardPair& arrivalBase,
                         std::int32_t stride);

// The flag guards of the give and call steps. A guard that holds lowers its flags and resets
// the object sync (keeping objectSyncFloat); one that fails changes nothing.
//   A: partnerReady, receiverReady or stepSync is 1; lowers those three (fruitReady stays).
//   B: (fruitReady and partnerReady are 1) or receiverReady or stepSync is 1; lowers all four.
//   C: any of the four is 1; lowers all four.
//   D: fruitReady, receiverReady or stepSync is 1; lowers those three (partnerReady stays).
enum class FlagGuard : std::uint8_t { A, B, C, D };
bool passGuard(FlagGuard guard);

}  // namespace kesu
