// The fixed stick poses that the person scenes draw: one constant per distinct set of angles.
// The code calls each set by its name here (a family's own list of poses, such as SubjectPose,
// uses the same names). The scripts of several families know a set under another name; each
// constant lists those names, so a reader finds the pose from either name.
//
// The 21 values are in the order of StickPose: trunk, head (neck), face (head), eye and mouth
// factors, upper arms R and L, forearms R and L, the two strokes of hand R and of hand L,
// thighs R and L, shins R and L, the two strokes of foot R and of foot L. Every value is the
// single-precision constant of its decimal (1.57 is 1.57, not pi/2). The hip point is (0, 0)
// and the width scale 0.5; poseAt places a pose.
//
// The walking poses, whose angles depend on the pace, are walkingPose (walk.h).
#pragma once

#include "scenes/stick_figures.h"

namespace kesu {

// A pose from its 21 values in StickPose order.
constexpr StickPose poseFromAngles(const float (&a)[21]) {
  StickPose p;
  p.trunkAngle = a[0];
  p.headAngle = a[1];
  p.faceAngle = a[2];
  p.eyeScale = a[3];
  p.mouthScale = a[4];
  p.rightUpperArmAngle = a[5];
  p.leftUpperArmAngle = a[6];
  p.rightForearmAngle = a[7];
  p.leftForearmAngle = a[8];
  p.rightHandAngle1 = a[9];
  p.rightHandAngle2 = a[10];
  p.leftHandAngle1 = a[11];
  p.leftHandAngle2 = a[12];
  p.rightThighAngle = a[13];
  p.leftThighAngle = a[14];
  p.rightShinAngle = a[15];
  p.leftShinAngle = a[16];
  p.rightFootAngle1 = a[17];
  p.rightFootAngle2 = a[18];
  p.leftFootAngle1 = a[19];
  p.leftFootAngle2 = a[20];
  return p;
}

// `pose` with its hip at (x, y).
constexpr StickPose poseAt(StickPose pose, int x, int y) {
  pose.hipX = x;
  pose.hipY = y;
  return pose;
}

// --- profile poses (drawStickFigure, or drawYellowStickFigure for the sprite) ---

// Upright, the thing held low in both hands. Also: the hold pose of the subject scenes'
// giving templates (SubjectPose::Stand), the clause actors' `standPose`, the fetch scenes' `kPosePutDown`, the
// sprite's `kLiftPose2`, the elders' figure; the StickPose defaults.
inline constexpr StickPose kPoseStand = poseFromAngles(
    {1.57f, 1.13f, 0.75f, 1, 1, 1.53f, 2.43f, 1.4f, 2, 0.11f, 0.005f, 2.6f, 3.9f, 2.5f, 2.5f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f});

// Stooping, both hands turned down. Also: the clause actors' `stoopGraspPose`, the fetch
// scenes' `kPoseBendArrive`, the sprite's `kReachPose1`.
inline constexpr StickPose kPoseStoop = poseFromAngles(
    {2.45f, 1.13f, 0.75f, 1, 1, 2.03f, 3.43f, 1.4f, 2, 2, 1.21f, 2, 1.21f, 2.5f, 2.5f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f});

// Stooping, the right hand reaching. Also: the reach pose of the subject scenes, the clause
// actors' `stoopReachPose`, the fetch scenes' `kPoseBendReach`, the sprite's `kReachPose2`.
inline constexpr StickPose kPoseStoopReach = poseFromAngles(
    {2.45f, 1.13f, 0.75f, 1, 1, 2.03f, 3.43f, 1.4f, 2, 0.11f, 0.005f, 2, 1.21f, 2.5f, 2.5f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f});

// Stooping, both arms forward grasping. Also: the grasp pose of the subject scenes, the
// clause actors' `stoopPose`, the fetch scenes' `kPoseBendGrasp`, the sprite's `kReachPose3`.
inline constexpr StickPose kPoseStoopGrasp = poseFromAngles(
    {2.45f, 1.13f, 0.75f, 1, 1, 2.03f, 2.03f, 1.4f, 2, 0.11f, 0.005f, 2.6f, 3.9f, 2.5f, 2.5f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f});

// Upright, the thing lifted in front. Also: the lift pose of the subject scenes, the clause
// actors' `uprightReachPose`, the fetch scenes' `kPoseUprightHold`, the sprite's `kLiftPose1`.
inline constexpr StickPose kPoseUprightHold = poseFromAngles(
    {1.57f, 1.13f, 0.75f, 1, 1, 2.03f, 3.43f, 1.4f, 2, 0.11f, 0.005f, 2.6f, 3.9f, 2.5f, 2.5f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f});

// Upright, the left arm held out toward -x, mouth factor 0.41. Also: the standing pose and
// still picture of the subject scenes (SubjectPose::OfferOut), the clause actors' `offerOutPose`, the calling scene's
// `kPoseCall`.
inline constexpr StickPose kPoseOfferOut = poseFromAngles(
    {1.57f, 1.13f, 0.75f, 1, 0.41f, 1.53f, 0.3f, 1.4f, 1, 0.11f, 0.005f, 1.6f, 0.9f, 2.5f, 2.5f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f});

// Upright, the left arm lowered from the offer. Also: the arm-out pose of the subject
// scenes, the clause actors' `offerLowPose`, the calling scene's `kPoseBeckon`.
inline constexpr StickPose kPoseOfferLow = poseFromAngles(
    {1.57f, 1.13f, 0.75f, 1, 0.41f, 1.53f, 1.3f, 1.4f, 2, 0.11f, 0.005f, 2.6f, 3.9f, 2.5f, 2.5f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f});

// Upright, the thing held high with the left arm, mouth factor 2.41. Also: the hold pose of
// the thinking subject scenes (`HoldPose`) and the opening pose of 他 as the one who wants.
inline constexpr StickPose kPoseHoldRaised = poseFromAngles(
    {1.57f, 1.13f, 0.75f, 1, 2.41f, 1.53f, 3, 1.4f, 2, 0.11f, 0.005f, 2.6f, 3.9f, 2.5f, 2.5f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f});

// The stance of the striking scene and of the struck persons (`kPoseStrikeStance`).
inline constexpr StickPose kPoseStrikeStance = poseFromAngles(
    {1.57f, 1.13f, 0.75f, 1, 1, 1.25f, 1.25f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f, 1.25f, 1.25f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f});

// The swing of the striking scene (`kPoseStrikeSwing`): the right upper arm and forearm at
// `swing`, the left upper arm at 0.1, the thighs spread to 1.25.
constexpr StickPose strikeSwingPose(float swing) {
  return poseFromAngles({1.57f, 1.13f, 0.75f, 1, 1, swing, 0.1f, swing, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f, 1.25f, 1.25f,
                         1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f});
}

// The carrying walk of the who-question figure (`kWhoPoseCarryOut`, `kWhoPoseCarryBack`): upper
// arms and thighs at `swing`, the right forearm with them on the way out and at 1.4 on the way
// back, the thing held in both hands.
constexpr StickPose whoCarryPose(float swing, bool out) {
  return poseFromAngles({1.57f, 1.13f, 0.75f, 1, 1, swing, swing, out ? swing : 1.4f, 2, 0.11f, 0.005f, 2.6f, 3.9f,
                         swing, swing, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f});
}
// The end of that walk (`kWhoPoseCarryEnd`): upright, the left arm raised to 3.0, mouth 2.41.
inline constexpr StickPose kPoseWhoCarryEnd = poseFromAngles(
    {1.57f, 1.13f, 0.75f, 1, 2.41f, 1.53f, 3.0f, 1.4f, 2, 0.11f, 0.005f, 2.6f, 3.9f, 2.5f, 2.5f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f});

// --- front poses (drawStickFigureInPen: values 2 to 5 are the head rhombus angle and the
// factors of the +x eye, the -x eye and the mouth) ---

// Standing, arms hanging. Also: the fetch scenes' `kPoseCornerFigure`, the standing pose of
// the partner and receiver figures.
inline constexpr StickPose kPoseFrontStand = poseFromAngles(
    {1.57f, 0.78f, 1, 1, 1, 0.78f, 0.78f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f, 0.78f, 0.78f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f});

// The robot's blow (`kPoseRobotStrike`): as kPoseFrontStand with both upper arms and the right
// forearm at 0.1, straight out to screen-right.
inline constexpr StickPose kPoseRobotStrike = poseFromAngles(
    {1.57f, 0.78f, 1, 1, 1, 0.1f, 0.1f, 0.1f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f, 0.78f, 0.78f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f});

// Hands turned in to receive. Also: the partner's `kPoseReceive`, the receivers' receiving pose.
inline constexpr StickPose kPoseFrontReceive = poseFromAngles(
    {1.57f, 0.78f, 1, 1, 1, 0.78f, 0.78f, 1.57f, 1.57f, 2.37f, 2.27f, 2.37f, 2.27f, 0.78f, 0.78f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f});

// A hand raised to the mouth. Also: the partner's `kPoseHandToMouth`, the receivers'
// hand-to-mouth pose.
inline constexpr StickPose kPoseFrontHandToMouth = poseFromAngles(
    {1.57f, 0.78f, 1, 1, 1, 0.41f, 0.78f, 3.1f, 1.57f, 4.07f, 4.53f, 2.37f, 2.27f, 0.78f, 0.78f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f});

// The hand at the mouth, the mouth wide (biting). Also: the partner's `kPoseHandToMouthWide`,
// the receivers' biting pose.
inline constexpr StickPose kPoseFrontBite = poseFromAngles(
    {1.57f, 0.78f, 1, 1, 2.2f, 0.41f, 0.78f, 3.1f, 1.57f, 4.07f, 4.53f, 2.37f, 2.27f, 0.78f, 0.78f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f});

// The hand lowered to the chest. Also: the partner's `kPoseHandLowered`, the receivers'
// hand-lowered pose.
inline constexpr StickPose kPoseFrontHandLowered = poseFromAngles(
    {1.57f, 0.78f, 1, 1, 1, 0.41f, 0.78f, 2.1f, 1.57f, 4.07f, 4.53f, 2.37f, 2.27f, 0.78f, 0.78f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f});

}  // namespace kesu
