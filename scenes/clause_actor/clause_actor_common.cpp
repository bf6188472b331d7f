/*
 * Implements the clause actors' shared drawing, hand-point and walk helpers. The pose drawers
 * place a stick pose's hip at (x, y) and draw it in the call's window. The hand placers turn arm
 * angles into a point with handPoint and write it to the blackboard's hand pair, replacing the
 * previous value. walkActor copies an ActorWalk into a WalkRequest and draws each pace with the
 * chosen mover.
 */
#include "scenes/clause_actor/clause_actor.h"

#include "scenes/glyphs.h"
#include "scenes/hand_points.h"

namespace kesu::clause {

void drawActorPose(const SceneCall& call, const StickPose& pose, int x, int y) {
  drawStickFigure(call.window(), call.dc(), call.pen(), kSceneRop, poseAt(pose, x, y));
}

void drawFrontPose(const SceneCall& call, const StickPose& pose, int x, int y) {
  drawStickFigureInPen(call.window(), call.dc(), call.pen(), kSceneRop, poseAt(pose, x, y));
}

void placeLeftHand(double x, double y, double upperArm, double forearm, double hand) {
  const HandPoint p = handPoint(x, y, ArmChain{.side = 1, .upperArm = upperArm, .forearm = forearm, .hand = hand + 1.57});
  g_blackboard.leftHandX = p.x;
  g_blackboard.leftHandY = p.y;
}

void placeRightHand(double x, double y, double upperArm, double forearm, double hand, double handForY) {
  // The mirrored arm takes each angle negated: its hand stroke runs along -(hand - 1.57).
  ArmChain chain{.side = -1, .upperArm = upperArm, .forearm = forearm, .hand = hand - 1.57};
  // NaN, the default, means no separate y angle. A given value gets the same -1.57 shift as hand,
  // so 1.0 becomes -0.57.
  if (!std::isnan(handForY)) chain.handForY = handForY - 1.57;
  const HandPoint p = handPoint(x, y, chain, 6);
  g_blackboard.rightHandX = p.x;
  g_blackboard.rightHandY = p.y;
}

WalkResult walkActor(const SceneCall& call, const ActorWalk& w) {
  WalkRequest q;
  q.startX = w.startX;
  q.startY = w.startY;
  q.targetX = w.targetX;
  q.targetY = w.targetY;
  q.aim = w.aim;
  q.sense = w.sense;
  q.set = w.set;
  q.recordPacesDone = w.recordPacesDone;
  q.stride = w.stride;
  // One drawer serves every pace and the end pose, so the end pose is drawn by the same mover.
  const auto draw = [&](int x, int y, int i, int leg) {
    switch (w.mover) {
      case WalkMoverKind::Figure:
        drawStickFigure(call.window(), call.dc(), call.pen(), kSceneRop, walkingPose(x, y, i, leg));
        break;
      case WalkMoverKind::FrontFigure:
        drawStickFigureInPen(call.window(), call.dc(), call.pen(), kSceneRop, walkingPose(x, y, i, leg));
        break;
      case WalkMoverKind::Mark:
        drawShortDottedBar(call.window(), call.dc(), call.pen(), kSceneRop, 0.2f, x, y);
        break;
    }
  };
  const WalkResult r = walkToTarget(q, draw);
  if (w.endPose) {
    // The end point is computed from the paces the walk reports, so it sits at the last pace
    // counted; it is drawn with index 0 and leg 2.
    const WalkPoint end = walkPoint(q, r, r.paces);
    draw(end.x, end.y, 0, 2);
  }
  return r;
}

}  // namespace kesu::clause
