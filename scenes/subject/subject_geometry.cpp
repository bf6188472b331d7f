/*
 * Builds and draws the subject figure's poses: a pose either places its shared table entry or, for
 * the walk and carry-stride poses, is made by walkingPose and then given the holding arms. Every
 * pose gets its face factors written last. The walk helpers hand walkToTarget a drawing callback
 * for each pace, and the remaining functions derive walker places and hand points from blackboard
 * values and arm angles.
 */
#include "scenes/subject/subject_geometry.h"

#include "common/shared_objects.h"
#include "scenes/blackboard.h"
#include "scenes/glyphs.h"
#include "scenes/scene_step.h"
#include "scenes/stick_poses.h"

namespace kesu {
namespace {

// The fixed poses of the table (the walk poses come from walkingPose).
const StickPose* fixedPose(SubjectPose pose) {
  switch (pose) {
    case SubjectPose::Stoop: return &kPoseStoop;
    case SubjectPose::StoopReach: return &kPoseStoopReach;
    case SubjectPose::StoopGrasp: return &kPoseStoopGrasp;
    case SubjectPose::UprightHold: return &kPoseUprightHold;
    case SubjectPose::Stand: return &kPoseStand;
    case SubjectPose::OfferOut: return &kPoseOfferOut;
    case SubjectPose::OfferLow: return &kPoseOfferLow;
    case SubjectPose::HoldRaised: return &kPoseHoldRaised;
    // The walk and carry-stride poses have no table entry, and their null makes subjectPose build
    // them with walkingPose instead.
    case SubjectPose::Walk1:
    case SubjectPose::Walk2:
    case SubjectPose::CarryStride1:
    case SubjectPose::CarryStride2: break;
  }
  return nullptr;
}

}  // namespace

FaceFactors tableFaceFactors(SubjectPose pose) {
  const StickPose* p = fixedPose(pose);
  return p == nullptr ? FaceFactors{} : FaceFactors{p->eyeScale, p->mouthScale};
}

StickPose subjectPose(SubjectPose pose, int x, int y, int swing) {
  // Without face factors from the scene, a pose takes its table entry's eye and mouth scales.
  return subjectPose(pose, x, y, tableFaceFactors(pose), swing);
}

StickPose subjectPose(SubjectPose pose, int x, int y, FaceFactors face, int swing) {
  const StickPose* fixed = fixedPose(pose);
  // Walk1 and CarryStride1 walk on leg 1 and the rest on leg 2; fixed poses never read swing.
  const bool firstLeg = pose == SubjectPose::Walk1 || pose == SubjectPose::CarryStride1;
  StickPose p = fixed != nullptr ? poseAt(*fixed, x, y) : walkingPose(x, y, swing, firstLeg ? 1 : 2);
  if (pose == SubjectPose::CarryStride1 || pose == SubjectPose::CarryStride2) {
    // The first carry leg keeps walkingPose's swinging right forearm; only the second leg pins it
    // at 1.4.
    if (!firstLeg) p.rightForearmAngle = 1.4f;
    p.leftForearmAngle = 2;
    p.rightHandAngle1 = 0.11f, p.rightHandAngle2 = 0.005f;
    p.leftHandAngle1 = 2.6f, p.leftHandAngle2 = 3.9f;
  }
  p.eyeScale = face.first;
  p.mouthScale = face.second;
  return p;
}

void drawSubjectPose(const StickPose& pose) {
  drawStickFigure(g_blackboard.sceneWindow, g_shared.sceneDc, g_blackboard.scenePen, kSceneRop, pose);
}

void drawSubjectPose(SubjectPose pose, int x, int y) { drawSubjectPose(subjectPose(pose, x, y)); }

WalkResult walkFigure(int sx, int sy, int tx, int ty, int stride) {
  WalkRequest q;
  q.startX = sx, q.startY = sy, q.targetX = tx, q.targetY = ty;
  q.stride = stride;
  return walkToTarget(q, [](int x, int y, int i, int leg) {
    drawSubjectPose(subjectPose(leg == 1 ? SubjectPose::Walk1 : SubjectPose::Walk2, x, y, i));
  });
}

WalkResult walkMarks(int sx, int sy, int tx, int ty, int stride, float firstLegWidth, float secondLegWidth) {
  WalkRequest q;
  q.startX = sx, q.startY = sy, q.targetX = tx, q.targetY = ty;
  q.stride = stride;
  // The loop index is unused here, so the bar never swings.
  return walkToTarget(q, [=](int x, int y, int, int leg) {
    drawShortDottedBar(g_blackboard.sceneWindow, g_shared.sceneDc, g_blackboard.scenePen, kSceneRop,
                       leg == 1 ? firstLegWidth : secondLegWidth, x, y);
  });
}

void setArrivalPlace(int stride) {
  g_blackboard.walkerX = arrivalX(g_blackboard.subjectX, stride);
  // walkerY takes the object's row, so the walker ends level with the object.
  g_blackboard.walkerY = g_blackboard.objectY;
}

ThinkWalk thinkWalk(std::int32_t subjectX, std::int32_t objectX, std::int32_t stepLength) {
  ThinkWalk w;
  // A zero step length gives legHalf 0 instead of a division by zero. Example: subjectX 1000,
  // objectX 160 and stepLength 20 give 840 / 20 / 2 = 21, with stepStride -20.
  w.legHalf = stepLength == 0
                  ? 0
                  : static_cast<std::int32_t>((static_cast<std::int64_t>(subjectX) - objectX) / stepLength / 2);
  w.stepStride = -stepLength;
  return w;
}

HandPoint computeHandPoint(double baseX, double baseY, int side, double upper, double fore, double handX,
                           double handY, double extraY) {
  // handPoint turns the mirrored arm's angles itself: it takes the angles of M(a, b, c).
  const double s = side < 0 ? -1.0 : 1.0;
  return handPoint(baseX, baseY, ArmChain{side < 0 ? -1 : 1, s * upper, s * fore, s * handX, s * handY}, extraY);
}

HandPoint forwardChain(double baseX, double baseY, double a, double b, double c, double extraY) {
  return computeHandPoint(baseX, baseY, 1, a, b, c, c, extraY);
}

HandPoint mirroredChain(double baseX, double baseY, double a, double b, double c, double extraY) {
  // The angles are negated here and again by s, so M(0.3, 1, 0.03) reaches handPoint as side -1
  // with angles 0.3, 1 and 0.03.
  return computeHandPoint(baseX, baseY, -1, -a, -b, -c, -c, extraY);
}

}  // namespace kesu
