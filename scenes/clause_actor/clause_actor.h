// The clause actors and their object-position partners: what the scenes of this folder share.
//
// The pronoun actors of the clauses of a multi-clause sentence (他 and 我 as clause 1, 2 or 3
// actor) are two step templates, the clause carry scene and the clause give scene, each one
// function driven by one table of members (clause_templates.cpp). Every call plays one step
// code of the clause's subject script. The actor walks to the thing of its clause, stoops,
// takes it, stands, carries it off, hands it over or walks away; the clause's object scene
// plays the same codes from the object script, and the two take turns through stepSync.
//
// This header holds the pieces that the templates, the receivers and the other pronoun object
// scenes use alike (namespace kesu::clause): the outstretched-arm pose, the pairs of the
// blackboard a member reads, the hand points and the one parametrised walk.
#pragma once

#include <cstdint>
#include <limits>

#include "scenes/blackboard.h"
#include "scenes/board_pair.h"
#include "scenes/scene_step.h"
#include "scenes/stick_poses.h"
#include "scenes/walk.h"

namespace kesu::clause {

// --- poses: the fixed poses are the shared table's (stick_poses.h: kPoseStoop, kPoseStoopReach,
// kPoseStoopGrasp, kPoseUprightHold, kPoseStand, kPoseOfferOut, kPoseOfferLow and the front
// poses kPoseFront...); the clause actors add one of their own ---

// The hand-to-mouth pose with the right arm stretched out toward +x.
inline constexpr StickPose outstretchedArmPose = [] {
  StickPose p = kPoseFrontHandToMouth;
  p.rightUpperArmAngle = 0.02f;
  p.rightForearmAngle = 0.03f;
  p.rightHandAngle1 = 0.07f;
  p.rightHandAngle2 = 0.03f;
  return p;
}();

// Draws a profile pose with its hip at (x, y) into the call's window, XOR, width scale 0.5.
void drawActorPose(const SceneCall& call, const StickPose& pose, int x, int y);
// The same for a front pose, its trunk in the call's pen.
void drawFrontPose(const SceneCall& call, const StickPose& pose, int x, int y);

// --- pairs of the blackboard ---

// The pairs (a position, a stand point) are the blackboard pairs of scenes/board_pair.h.
using kesu::BoardPair;
using kesu::kCarryTargetPair;
using kesu::kClause2SubjectPair;
using kesu::kClause3SubjectPair;
using kesu::kClause3WalkerPair;
using kesu::kObject2Pair;
using kesu::kObject3Pair;
using kesu::kObjectPair;
using kesu::kPutDownPair;
using kesu::kSubjectPair;
using kesu::kWalkerPair;

// --- shared computations ---

// The left hand point of an upright figure standing at (x, y) whose R arm has the given
// angles (the hand stroke along hand + 1.57).
void placeLeftHand(double x, double y, double upperArm, double forearm, double hand);
// The right hand point: the mirrored L arm (the hand stroke along 1.57 - hand), 6 px lower.
// `handForY` is the hand angle of the y coordinate where a scene takes another one.
void placeRightHand(double x, double y, double upperArm, double forearm, double hand,
                    double handForY = std::numeric_limits<double>::quiet_NaN());

// --- the walk ---

// What draws a pace: the profile walking figure, the front walking figure (in the call's pen)
// or a short dotted mark (width scale 0.2).
enum class WalkMoverKind { Figure, FrontFigure, Mark };

struct ActorWalk {
  int startX = 0, startY = 0;
  int targetX = 0, targetY = 0;
  WalkAim aim = WalkAim::Standard;
  WalkSense sense = WalkSense::Toward;
  WalkSet set = WalkSet::Figure;
  int stride = 20;
  WalkMoverKind mover = WalkMoverKind::Figure;
  bool recordPacesDone = true;  // the last pace counted goes to walkStepsDone
  bool endPose = false;  // walkingPose(0, leg 2) stays at the point of the last pace counted
};

// Walks with walkToTarget and draws the end pose when asked. A zero horizontal aim, a zero
// distance or a zero step takes the no-walk path: no pace, and the end pose (and every arrival
// computed from the walk values) at the start point. (The figure scenes' walkFigureTo looks
// alike but keeps other literal variants on purpose: there a vertical aim counts one undrawn
// pace and the no-walk path leaves walkStepsDone as it was.)
WalkResult walkActor(const SceneCall& call, const ActorWalk& walk);

// --- the receive scenes ---

// What code 15 of a receiver does before or instead of the first bite.
enum class FirstBite {
  AtFigure,         // eat frames at the figure point, the hand-to-mouth pose
  WalkToThing,      // walk from the second pair to the thing (object3), the figure point becomes it; no pose
  ComeOverStay,     // walk to the second target; the object point moves to the walk's end; eat there
  ComeOverReceive,  // walk to the second target; eat at the received-object point (the target)
  ComeOverReach,    // as ComeOverReceive, with the receiving and outstretched-arm poses before the bite
};
// The last drawings of code 18.
enum class Code18 {
  LoweredAgain,      // hand-lowered (erasing code 17's), biting twice, hand-lowered
  ReceiveAtEnd,      // the same, ending in the receiving pose
  LoweredTwiceMore,  // the same, then the hand-lowered pose twice more whatever the flag
  AsCode17,          // biting, hand-lowered
};

// One receiver: the person told to act (让, 叫) or given something to eat, who takes the
// receiving pose, raises receiverReady and eats in turn with the fruit through eatFrameDrawn.
struct ReceiverMember {
  SceneId id;
  BoardPair figure;          // where the person stands (the pair its position file fills)
  bool presetStride;         // walkStride := 20 at every call
  bool presetWalker;         // walker := (1000, 700) at every call, before the file is read
  bool eitherFlagReady;      // ready when receiverReady or stepSync is 0, then both raised
  bool eatAdvancesEmbedded;  // codes 15 to 18 move embeddedSubjectCursor instead of objectCursor
  bool code15HoldsCursor;    // code 15 moves no cursor
  FirstBite firstBite;
  bool eatAtReceived;        // codes 16 to 18 eat at the received-object point (else at the figure)
  bool appleAtCode16;        // code 16 draws the fruit at the mouth frame
  bool code12StandsFirst;    // code 12 draws the standing pose before the receiving pose
  bool callingDraws;         // codes 62 and 63 draw as 12 and 13 (else they only raise the flag)
  bool code17WaitsForSync;   // code 17 acts only while stepSync is 0
  Code18 code18;
  bool recordsPaces;         // the come-over walk writes walkStepsDone
  bool handlesCode2, handlesClosing, handlesCode30, handlesCalling;  // 2; 19 and 20; 30; 61 to 64
};

// Whether the member has a case for `code`.
bool receiverHandles(const ReceiverMember& m, std::int32_t code);
// Plays the code of the call (the frame's budget rule: SceneManaged).
void playReceiver(SceneCall& call, const ReceiverMember& m);

}  // namespace kesu::clause
