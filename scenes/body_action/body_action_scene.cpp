// The body-action scene of 芮戈 as subject (芮戈_ss00100000n). Codes 1-7 walk a stick figure to
// the object, draw its arrival postures, publish the walker and hand points for the object
// scenes and show the triangle, the action count and the elapsed time. The pose codes 21, 22,
// 25, 27, 29, 32, 34 and 35 pose the articulated figure where the walk ended, as the pose
// signature asks; every other code only keeps the books.
//
// Each pose code builds the list of its drawings from a fresh rest pose (values per position,
// held or erased, hold) and one routine plays the list.
#include <array>
#include <functional>
#include <initializer_list>

#include "platform/timing.h"
#include "scenes/blackboard.h"
#include "scenes/body_action/body_action_entries.h"
#include "scenes/body_action/body_action_state.h"
#include "scenes/glyphs.h"
#include "scenes/hand_points.h"
#include "scenes/pose_signature.h"
#include "scenes/scene_numeric.h"
#include "scenes/scene_step.h"
#include "scenes/stick_poses.h"
#include "scenes/walk.h"
#include "state/collocation_state.h"

namespace kesu {
namespace {

constexpr std::uint64_t kHold = 100;
constexpr int kStride = 20;  // the scene's own walk stride

using Draws = std::vector<PoseDraw>;

// ---------------------------------------------------------------- poses and their drawings

// The step's pose: the rest pose at the pose anchor, the walker point, or (800, 400) while the
// walker stands at (0, 0).
ArticulatedPose anchoredRestPose() {
  ArticulatedPose pose = restArticulatedPose();
  const SceneBlackboard& b = g_blackboard;
  if (b.walkerX != 0 || b.walkerY != 0) {
    pose.set(kApAnchorX, b.walkerX);
    pose.set(kApAnchorY, b.walkerY);
  }
  return pose;
}

// value + offset, worked out in double precision and stored in single precision.
float offsetOf(const ArticulatedPose& pose, int position, double offset) {
  return static_cast<float>(static_cast<double>(pose.f(position)) + offset);
}

void setRange(ArticulatedPose& pose, int first, int last, float value) {
  for (int p = first; p <= last; ++p) pose.set(p, value);
}

// A sweep: one erased drawing per value of t, from `from` by `step` while `more(t)` holds; `at`
// sets the moved positions of a copy of `base` for t.
void sweep(Draws& draws, const ArticulatedPose& base, float from, float step, const std::function<bool(float)>& more,
           std::uint64_t hold, const std::function<void(ArticulatedPose&, float)>& at) {
  for (float t = from; more(t); t += step) {
    ArticulatedPose p = base;
    at(p, t);
    draws.push_back({p, true, hold});
  }
}
bool downToMinus4(float t) { return t > -4.0f; }
bool upTo4(float t) { return t < 4.0f; }

void held(Draws& draws, const ArticulatedPose& pose) { draws.push_back({pose, false, 0}); }
void flash(Draws& draws, const ArticulatedPose& pose) { draws.push_back({pose, true, 0}); }

// Code 21, the arm swing: the requested forearm(s) up from hanging and down again.
Draws armSwing(const ArticulatedPose& base) {
  struct Variant {
    PoseRequest request;
    std::initializer_list<int> positions;
    std::uint64_t hold;
  };
  static const std::array<Variant, 3> variants = {{{PoseRequest::RightHand, {32}, 0},
                                                   {PoseRequest::LeftHand, {30}, kHold},
                                                   {PoseRequest::BothHands, {30, 32}, kHold}}};
  Draws draws;
  for (const Variant& v : variants) {
    if (!poseSignatureMatches(v.request)) continue;
    sweep(draws, base, 0, -1, downToMinus4, v.hold, [&](ArticulatedPose& p, float t) {
      for (int pos : v.positions) p.set(pos, base.f(pos) + t);
    });
    sweep(draws, base, 0, 1, upTo4, v.hold, [&](ArticulatedPose& p, float t) {
      for (int pos : v.positions) p.set(pos, -1.43f + t);
    });
    break;
  }
  return draws;
}

// Code 25, the arm raise: the requested arm(s) up from hanging, left raised.
Draws armRaise(const ArticulatedPose& base) {
  struct Variant {
    PoseRequest request;
    std::initializer_list<int> positions;
  };
  static const std::array<Variant, 3> variants = {{{PoseRequest::RightHandSecond, {31, 32}},
                                                   {PoseRequest::LeftHandSecond, {29, 30}},
                                                   {PoseRequest::BothHandsSecond, {29, 30, 31, 32}}}};
  Draws draws;
  for (const Variant& v : variants) {
    if (!poseSignatureMatches(v.request)) continue;
    sweep(draws, base, 0, -1, downToMinus4, kHold, [&](ArticulatedPose& p, float t) {
      for (int pos : v.positions) p.set(pos, base.f(pos) + t);
    });
    ArticulatedPose raised = base;
    for (int pos : v.positions) raised.set(pos, base.f(pos) - 3.0f);
    held(draws, raised);
    break;
  }
  return draws;
}

// Code 27, the salute: the right arm up beside the head, whatever the signature.
Draws salute(const ArticulatedPose& base) {
  Draws draws;
  sweep(draws, base, 0, -1, [](float t) { return t > -3.0f; }, kHold, [&](ArticulatedPose& p, float t) {
    p.set(kApRightUpperArmAngle, base.f(kApRightUpperArmAngle) - t);
    p.set(kApRightForearmAngle, offsetOf(base, kApRightForearmAngle, -2.2 * t));
  });
  ArticulatedPose h = base;
  h.set(kApRightUpperArmAngle, base.f(kApRightUpperArmAngle) + 2.0f);
  h.set(kApRightForearmAngle, base.f(kApRightForearmAngle) - 2.0f);
  held(draws, h);
  return draws;
}

// Code 29, the stride: the requested leg out sideways, then standing with the legs apart; every
// drawing dumps its joints.
Draws stride(const ArticulatedPose& restAtAnchor) {
  Draws draws;
  ArticulatedPose base = restAtAnchor;
  base.set(kApDumpSelector, 20);
  const bool left = poseSignatureMatches(PoseRequest::LeftLeg);
  if (!left && !poseSignatureMatches(PoseRequest::RightLeg)) return draws;
  // The left-leg request names 88 and 89; 88 moves nothing, so the thigh of that leg is 87.
  const int thigh = left ? kApRightThighOffsetAngle : kApLeftThighAngle;
  const int shin = left ? kApRightShinAngle : kApLeftShinAngle;
  sweep(draws, base, 0, -1, [](float t) { return static_cast<double>(t) > -1.2; }, kHold,
        [&](ArticulatedPose& p, float t) {
          p.set(thigh, left ? base.f(thigh) - t : base.f(thigh) + t);
          p.set(shin, left ? base.f(shin) - t : base.f(shin) + t);
        });
  ArticulatedPose h = base;
  const double shift = left ? -15.6 : 15.6;
  h.set(kApAnchorX, toInt(base.value[kApAnchorX] + shift));
  h.set(kApAnchorY, base.n(kApAnchorY) + 9);
  const double leftLeg = left ? -0.1 : -0.25, rightLeg = left ? 0.25 : 0.1;
  for (int pos : {kApLeftThighAngle, kApLeftShinAngle}) h.set(pos, offsetOf(base, pos, leftLeg));
  for (int pos : {kApRightThighOffsetAngle, kApRightShinAngle}) h.set(pos, offsetOf(base, pos, rightLeg));
  held(draws, h);
  return draws;
}

// A pose of a routine: values stored in the step's record (they hold for the later poses) and
// offsets from the record for this drawing alone.
struct Store {
  int first, last;
  float value;
};
struct Offset {
  int first, last;
  double offset;
};
struct RoutinePose {
  std::initializer_list<Store> stores;
  std::initializer_list<Offset> offsets;
};

// Plays a routine on the record: every pose but the last flashes, the last is held.
void routine(Draws& draws, ArticulatedPose& record, std::initializer_list<RoutinePose> poses) {
  std::size_t i = 0;
  for (const RoutinePose& r : poses) {
    for (const Store& s : r.stores) setRange(record, s.first, s.last, s.value);
    ArticulatedPose p = record;
    for (const Offset& o : r.offsets)
      for (int pos = o.first; pos <= o.last; ++pos) p.set(pos, offsetOf(record, pos, o.offset));
    if (++i == poses.size()) held(draws, p);
    else flash(draws, p);
  }
}

// Code 34, the bow: five trunk poses flash, the rest pose stays.
Draws bow(const ArticulatedPose& base) {
  Draws draws;
  if (!poseSignatureMatches(PoseRequest::Bow)) return draws;
  ArticulatedPose record = base;
  routine(draws, record,
          {
              {{}, {}},
              {{{15, 19, -1.47f}}, {}},
              {{{15, 19, 1.54f}, {33, 33, -1.47f}}, {}},
              {{{15, 19, -1.47f}, {20, 23, -1.53f}}, {}},
              {{{15, 19, -1.5f}, {20, 23, -1.54f}, {33, 33, -1.53f}}, {}},
              {{{15, 23, -1.57f}, {33, 33, -1.57f}}, {}},
          });
  return draws;
}

// The arms rising sideways: the left arm at 1.57 + t, the right at 1.57 - t (mirrored: the
// other way round); with `rightLeg` the right leg swings along.
void armsSideways(Draws& draws, const ArticulatedPose& base, bool mirrored, bool rightLeg) {
  const float s = mirrored ? -1.0f : 1.0f;
  sweep(draws, base, 0, -1, downToMinus4, kHold, [&](ArticulatedPose& p, float t) {
    for (int pos : {29, 30}) p.set(pos, base.f(pos) + s * t);
    for (int pos : {31, 32}) p.set(pos, base.f(pos) - s * t);
    if (rightLeg) {
      p.set(87, base.f(87) + s * t);
      p.set(89, base.f(89) + s * t);
    }
  });
}

// Code 32, the somersault.
Draws somersault(const ArticulatedPose& base) {
  Draws draws;
  if (!poseArmSwingRequested()) return draws;
  armsSideways(draws, base, false, false);
  if (!poseSignatureMatches(PoseRequest::WholeBodyRoutine)) return draws;
  ArticulatedPose record = base;
  routine(draws, record,
          {
              {{{15, 19, 1.57f}}, {{29, 32, 3}}},
              {{{20, 23, 1.57f}, {29, 32, 1.57f}}, {}},
              {{{82, 82, -0.57f}, {86, 86, -3.0f}, {84, 85, -1.57f}, {87, 87, 3.0f}, {89, 89, -1.57f}}, {}},
              {{{82, 82, 0.97f}, {86, 86, 2.0f}, {84, 85, 1.57f}, {87, 87, -0.082f}, {89, 89, 1.57f}, {33, 33, 1.57f}},
               {}},
              {{{15, 19, 1.54f}, {20, 23, -1.5f}, {33, 33, 1.37f}}, {}},
              {{{15, 19, 1.5f}, {20, 23, -1.53f}, {33, 33, -1.07f}}, {{29, 30, 3.3}, {31, 32, 2.9}}},
              {{{15, 19, -1.5f}, {20, 23, -1.54f}, {33, 33, -1.27f}}, {{29, 30, 0.02}, {31, 32, 0.3}}},
              {{{15, 23, -1.57f}, {33, 33, -1.57f}}, {{29, 30, 0.01}, {31, 32, 0.03}}},
          });
  return draws;
}

// Code 35, the whole-body routine.
Draws wholeBodyRoutine(const ArticulatedPose& base) {
  Draws draws;
  if (poseArmSwingRequested()) {
    armsSideways(draws, base, false, true);
    armsSideways(draws, base, true, true);
  }
  // The return from the end of the mirrored sweep, whatever the signature.
  for (double k : {2.0, 1.0}) {
    ArticulatedPose p = base;
    for (int pos : {29, 30, 87, 89}) p.set(pos, offsetOf(base, pos, k));
    for (int pos : {31, 32}) p.set(pos, offsetOf(base, pos, -k));
    flash(draws, p);
  }
  if (!poseSignatureMatches(PoseRequest::WholeBodyRoutine)) return draws;
  ArticulatedPose record = base;
  routine(draws, record,
          {
              {{{15, 19, -1.27f}, {20, 23, -1.34f}},
               {{29, 29, 3}, {30, 30, -2}, {31, 31, 3}, {32, 32, -2}, {86, 87, 1}}},
              {{}, {{29, 29, 2}, {30, 30, -2}, {31, 31, 2}, {32, 32, -2}, {86, 87, 0.5}}},
              {{{15, 23, -1.37f}, {29, 32, -0.57f}}, {}},
              {{{82, 82, -0.57f}, {86, 86, 2.0f}, {84, 84, -0.57f}, {85, 85, 0.57f}, {87, 87, 0.63f}, {89, 89, 0.57f}},
               {}},
              {{{82, 82, 0.97f}, {86, 86, 2.0f}, {84, 85, 1.57f}, {87, 87, -0.082f}, {89, 89, 1.57f}, {33, 33, -1.37f},
                {29, 32, 0.57f}},
               {}},
              {{{15, 19, 1.54f}, {20, 23, 1.5f}, {33, 33, -1.37f}}, {}},
              {{{15, 19, -1.47f}, {20, 23, -1.53f}, {33, 33, -1.47f}}, {{29, 30, 3.3}, {31, 32, 2.9}}},
              {{{15, 19, -1.5f}, {20, 23, -1.54f}, {33, 33, -1.27f}}, {{29, 30, 0.02}, {31, 32, 0.3}}},
              {{{15, 23, -1.57f}, {33, 33, -1.57f}, {29, 32, 1.57f}}, {}},
          });
  return draws;
}

// Plays a list of drawings and keeps it for inspection.
void play(SceneCall& call, Draws draws) {
  for (const PoseDraw& d : draws) {
    drawArticulatedFigure(call.window(), call.dc(), call.pen(), d.pose);
    if (!d.erased) continue;
    if (d.hold != 0) pace(d.hold);
    drawArticulatedFigure(call.window(), call.dc(), call.pen(), d.pose);
  }
  g_bodyActionScenes.draws = std::move(draws);
}

// ---------------------------------------------------------------- walk and arrival

void drawStick(SceneCall& call, const StickPose& pose) { drawStickFigure(call.window(), call.dc(), call.pen(), kSceneRop, pose); }

// Code 1: the walk to the object, or short of (600, 700) when no object stands anywhere.
void walkToObject(SceneCall& call) {
  SceneBlackboard& b = g_blackboard;
  WalkRequest q;
  q.startX = b.subjectX, q.startY = b.subjectY;
  q.set = WalkSet::Figure;
  q.stride = kStride;
  const bool fallback = b.objectX == 0 && b.objectY == 0;
  if (fallback) {
    b.fallbackTargetX = 600, b.fallbackTargetY = 700;
    q.targetX = 600, q.targetY = 700, q.aim = WalkAim::Short;
  } else {
    q.targetX = b.objectX, q.targetY = b.objectY, q.aim = WalkAim::Standard;
  }
  g_bodyActionScenes.walkFrames.clear();
  int calls = 0;
  const WalkResult r = walkToTarget(q, [&](int x, int y, int i, int leg) {
    if (calls++ % 2 == 0) g_bodyActionScenes.walkFrames.push_back({x, y});
    drawStick(call, walkingPose(x, y, i, leg));
  });
  if (fallback) {
    const WalkPoint end = walkPoint(q, r, b.walkStepsDone);
    drawStick(call, walkingPose(end.x, end.y, 0, 2));
  }
}

// Code 2: the walker point, the pace of the blackboard's last walk from this subject point.
void takeWalkerPoint() {
  SceneBlackboard& b = g_blackboard;
  WalkRequest q;
  q.startX = b.subjectX, q.startY = b.subjectY;
  WalkResult r;
  r.slope = b.walkSlope, r.dirX = b.walkDirX, r.dirY = b.walkDirY, r.stride = kStride;
  const WalkPoint p = walkPoint(q, r, b.walkStepsDone);
  b.walkerX = p.x, b.walkerY = p.y;
}

void publishRightHand() {
  SceneBlackboard& b = g_blackboard;
  const HandPoint right = handPoint(b.walkerX, b.walkerY, ArmChain{.side = -1, .upperArm = 3.43, .forearm = 2.0, .hand = 1.03}, 6);
  b.rightHandX = right.x, b.rightHandY = right.y;
}

void publishLeftHand() {
  SceneBlackboard& b = g_blackboard;
  const HandPoint left = handPoint(b.walkerX, b.walkerY, ArmChain{.side = 1, .upperArm = 2.0, .forearm = 1.57, .hand = 1.57 + 0.11});
  b.leftHandX = left.x, b.leftHandY = left.y;
}

void arrival(SceneCall& call, const StickPose& pose) {
  drawStick(call, poseAt(pose, g_blackboard.walkerX, g_blackboard.walkerY));
}

// ---------------------------------------------------------------- the step

void act(SceneCall& call) {
  const std::int32_t code = call.code();
  if (code == 3) {  // the count of code 3 comes at every step
    if (call.takeBudget()) {
      pace(kHold);
      arrival(call, kPoseStoopReach);
      publishLeftHand();
      publishRightHand();
    }
    countActionPhase();
    return;
  }
  if (code == 7) {  // the labels come at every step
    if (call.takeBudget()) {
      pace(kHold);
      if (g_collocationRun.mainObjectActionCode[0] == 103)
        drawTriangleUp(call.window(), call.dc(), call.pen(), kSceneRop, 2.0f, 400, 700);
      pace(kHold);
    }
    showActionCount(50, 500);
    showElapsedTime(50, 550);
    return;
  }
  if (code == 23) {
    if (call.takeBudget()) pace(kHold);
    countActionPhase();
    return;
  }
  if (code == 27) {
    if (call.takeBudget()) play(call, salute(anchoredRestPose()));
    showActionCount(50, 500);
    return;
  }
  if (!call.takeBudget()) return;
  switch (code) {
    case 1:
      countActionPhase();
      startActionClock();
      walkToObject(call);
      break;
    case 2:
      takeWalkerPoint();
      arrival(call, kPoseStoop);
      countActionPhase();
      break;
    case 4:
      pace(kHold);
      arrival(call, kPoseStoopGrasp);
      publishRightHand();
      countActionPhase();
      break;
    case 5:
      pace(kHold);
      arrival(call, kPoseUprightHold);
      countActionPhase();
      break;
    case 6:
      arrival(call, kPoseStand);
      countActionPhase();
      break;
    case 21:
      countActionPhase();
      play(call, armSwing(anchoredRestPose()));
      break;
    case 22: {
      Draws draws;
      held(draws, anchoredRestPose());
      play(call, std::move(draws));
      pace(kHold);
      countActionPhase();
      break;
    }
    case 25:
      play(call, armRaise(anchoredRestPose()));
      countActionPhase();
      break;
    case 29: play(call, stride(anchoredRestPose())); break;
    case 32:
      play(call, somersault(anchoredRestPose()));
      countActionPhase();
      break;
    case 34:
      play(call, bow(anchoredRestPose()));
      countActionPhase();
      break;
    case 35:
      play(call, wholeBodyRoutine(anchoredRestPose()));
      countActionPhase();
      break;
    case 24: case 26: case 30: case 31: case 33: case 36: countActionPhase(); break;
    default: break;  // 0, 8-20, 28: the budget only
  }
}

const SceneCases kCases = {
    .handles = [](std::int32_t code) { return code >= 0 && code <= 36; },
    .act = act,
    .budgetRule = BudgetRule::SceneManaged,
    .earlyPresets = {},
    .presets = {},
    .stillPicture = {},
};

}  // namespace

void sceneRuige00100000() { runSceneStep(SceneId::sceneRuige00100000, kCases); }

}  // namespace kesu
