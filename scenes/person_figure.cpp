/*
 * Implements the shared take, carry and guard steps of the person figure. playTakeStep picks the
 * code's waits from the figure's table and builds two helpers: one that, on the object scene's
 * turn, redraws the pose the previous step left, and one that draws the step's own pose between
 * its waits. Because drawing uses the XOR operation, redrawing a pose at the same place erases it,
 * so each turn calls arrive before the redraw. The cases then publish hand points through setHand,
 * and passGuard tests and lowers the blackboard flags.
 */
#include "scenes/person_figure.h"

#include "common/shared_objects.h"
#include "scenes/blackboard.h"
#include "scenes/pacing.h"
#include "scenes/scene_step.h"
#include "scenes/stick_poses.h"
#include "scenes/walk.h"

namespace kesu {
namespace {

// Works on a copy, so the figure's face factors override the pose's without touching the shared
// pose constants.
void drawAtPlace(const TakeFigure& f, const StickPose& pose) {
  StickPose p = pose;
  if (f.face) p.eyeScale = f.face->first, p.mouthScale = f.face->second;
  drawFigure(f.drawer, p, f.place.getX(), f.place.getY());
}

// Side +1 writes the left hand point with offset 0; any other side writes the right hand point,
// computed with offset 6.
void setHand(const TakeFigure& f, const ArmChain& chain) {
  const bool left = chain.side > 0;
  const HandPoint p = handPoint(f.place.getX(), f.place.getY(), chain, left ? 0 : 6);
  (left ? g_blackboard.leftHandX : g_blackboard.rightHandX) = p.x;
  (left ? g_blackboard.leftHandY : g_blackboard.rightHandY) = p.y;
}

// The left arm of the reach (upper arm reachUpperArm, forearm 1.57) and of the lift and the
// clear (liftUpperArm, forearm 1.57 or 1.4), the hand holding.
ArmChain leftChain(double upperArm, double forearm) { return ArmChain{1, upperArm, forearm, kHoldHandAngle}; }

}  // namespace

// poseAt moves the pose to (x, y). All three drawers then use the newest scene window, the shared
// scene DC and the scene pen with kSceneRop.
void drawFigure(FigureDrawer drawer, const StickPose& pose, int x, int y) {
  const StickPose p = poseAt(pose, x, y);
  const WindowHandle w = g_blackboard.sceneWindow;
  const DcHandle dc = g_shared.sceneDc;
  const Pen& pen = g_blackboard.scenePen;
  switch (drawer) {
    case FigureDrawer::Profile: drawStickFigure(w, dc, pen, kSceneRop, p); break;
    case FigureDrawer::InPen: drawStickFigureInPen(w, dc, pen, kSceneRop, p); break;
    case FigureDrawer::Yellow: drawYellowStickFigure(w, dc, pen, kSceneRop, p); break;
  }
}

bool playTakeStep(std::int32_t code, const TakeFigure& f) {
  // Out-of-range codes return before the waits are indexed, so code - 3 always lies in 0 to 5
  // (code 5 uses waits[2]).
  if (code < 3 || code > 8) return false;
  const CodeWaits& w = f.waits[static_cast<std::size_t>(code - 3)];
  // The pose the step before left, erased on the turn after the place is put back.
  const auto onTurnErase = [&](const StickPose& previous) {
    // When the turn is not granted, nothing is waited on or drawn. The false result is what keeps
    // lift and clear from resetting or publishing hands.
    if (!takeStepSync()) return false;
    waitCounts(w.syncBefore);
    // The place must be restored before the redraw, so the previous pose is drawn where it was
    // drawn and cancels under XOR.
    if (f.arrive) f.arrive();
    drawAtPlace(f, previous);
    waitCounts(w.syncAfter);
    return true;
  };
  // The step's own pose between its waits.
  const auto draw = [&](const StickPose& pose) {
    waitCounts(w.before);
    drawAtPlace(f, pose);
    waitCounts(w.after);
  };
  switch (code) {
    case 3:  // reach
      // Reach and grasp ignore whether the erase ran, so their pose and hand points are drawn and
      // published at every call.
      onTurnErase(kPoseStoop);
      draw(kPoseStoopReach);
      setHand(f, leftChain(f.reachUpperArm, 1.57));
      setHand(f, kChainR1);
      break;
    case 4:  // grasp
      onTurnErase(kPoseStoopReach);
      draw(kPoseStoopGrasp);
      setHand(f, kChainR1);
      countActionPhase();
      break;
    case 5:  // lift
      if (onTurnErase(kPoseStoopGrasp)) {
        // With liftsOnTurnOnly the hold pose is drawn only inside the turn; otherwise it is drawn
        // below at every call.
        if (f.liftsOnTurnOnly) draw(kPoseUprightHold);
        resetObjectSync(f.keepSyncFloat);
        setHand(f, leftChain(f.liftUpperArm, 1.57));
        setHand(f, kChainR2);
      }
      if (!f.liftsOnTurnOnly) draw(kPoseUprightHold);
      countActionPhase();
      break;
    case 6:  // clear: the lift pose goes (or, lifted on the turn only, stays)
      if (onTurnErase(kPoseUprightHold)) {
        // Erased by onTurnErase and drawn again at once, so for liftsOnTurnOnly the raised figure
        // stays on screen.
        if (f.liftsOnTurnOnly) draw(kPoseUprightHold);
        resetObjectSync(f.keepSyncFloat);
        setHand(f, leftChain(f.liftUpperArm, 1.4));
        setHand(f, kChainR3);
      }
      countActionPhase();
      break;
    case 7:  // the stand pose blinks
      if (takeStepSync()) {
        if (f.arrive) f.arrive();
        resetObjectSync(f.keepSyncFloat);
        waitCounts(w.before);
        // The second identical draw at the same place cancels the first under XOR, so the window
        // ends as it was.
        drawAtPlace(f, kPoseStand);
        drawAtPlace(f, kPoseStand);
      }
      break;
    case 8:  // put down: the stand pose stays
      if (takeStepSync()) {
        if (f.arrive) f.arrive();
        drawAtPlace(f, kPoseStand);
        // The put-down point is recorded only on the turn and only for figures with recordsPutDown
        // set.
        if (f.recordsPutDown) kPutDownPair.set(f.place.getX(), f.place.getY());
      }
      break;
  }
  return true;
}

void standFromLift(const TakeFigure& f) {
  // Index 3 is code 6's entry (6 - 3), since this step replaces the sprite's clear.
  const CodeWaits& w = f.waits[3];
  if (takeStepSync()) {
    waitCounts(w.syncBefore);
    if (f.arrive) f.arrive();
    drawAtPlace(f, kPoseUprightHold);
    waitCounts(w.syncAfter);
  }
  // Unlike the turn part, the stand pose and the action-phase count happen at every call.
  waitCounts(w.before);
  drawAtPlace(f, kPoseStand);
  waitCounts(w.after);
  countActionPhase();
}

void handOffCarry(const TakeFigure& f, std::int32_t stride) {
  // Without the turn this step does nothing, not even the carry publication.
  if (!takeStepSync()) return;
  drawAtPlace(f, kPoseStand);
  resetObjectSync(f.keepSyncFloat);
  publishCarryWalk(stride);
}

void carryToSecondFigure(const TakeFigure& f, const BoardPair& target, const BoardPair& arrivalBase,
                         std::int32_t stride) {
  if (!takeStepSync()) return;
  publishCarryWalk(stride);
  resetObjectSync(f.keepSyncFloat);
  WalkRequest q;
  q.startX = f.place.getX(), q.startY = f.place.getY();
  q.targetX = target.getX(), q.targetY = target.getY();
  q.stride = stride;
  walkToTarget(q, [&f](int x, int y, int i, int leg) { drawFigure(f.drawer, walkingPose(x, y, i, leg), x, y); });
  SceneBlackboard& b = g_blackboard;
  b.subjectX = arrivalX(arrivalBase.getX(), stride);
  b.subjectY = target.getY();
  // The hands are those of a figure 4 strides short of the target: target x 500 with stride 10
  // gives x 460.
  placeStandingHands(target.getX() - 4 * stride, target.getY(), /*alsoHandOverPoints=*/true);
}

bool passGuard(FlagGuard guard) {
  SceneBlackboard& b = g_blackboard;
  // A flag counts only when it is exactly 1; any other nonzero value does not make a guard hold.
  const bool fruit = b.fruitReady == 1, partner = b.partnerReady == 1, receiver = b.receiverReady == 1,
             step = b.stepSync == 1;
  bool holds = false, lowersFruit = true, lowersPartner = true;
  switch (guard) {
    case FlagGuard::A: holds = partner || receiver || step, lowersFruit = false; break;
    case FlagGuard::B: holds = (fruit && partner) || receiver || step; break;
    case FlagGuard::C: holds = fruit || partner || receiver || step; break;
    case FlagGuard::D: holds = fruit || receiver || step, lowersPartner = false; break;
  }
  // A failing guard returns before lowering anything, so its flags stay for a later guard.
  if (!holds) return false;
  if (lowersFruit) b.fruitReady = 0;
  if (lowersPartner) b.partnerReady = 0;
  // Every guard that holds lowers receiverReady and stepSync; only fruitReady and partnerReady
  // depend on the guard.
  b.receiverReady = 0;
  b.stepSync = 0;
  resetObjectSync(/*keepFloat=*/true);
  return true;
}

}  // namespace kesu
