// The scene of the paper-tube man as the subject of the main clause: one step of the subject
// script per call, each picture one whole drawing of the figure.
#include "scenes/three_d/paper_tube_man_scene.h"

#include <cmath>
#include <initializer_list>
#include <span>

#include "common/console.h"
#include "lexicon/lexicon_state.h"
#include "platform/timing.h"
#include "scenes/blackboard.h"
#include "scenes/gl_scene.h"
#include "scenes/hand_points.h"
#include "scenes/scene_step.h"
#include "scenes/three_d/origin_trace.h"
#include "scenes/three_d/three_d_entries.h"

namespace kesu {
namespace {

constexpr float kTubeStep = 0.03f;

std::int32_t direction(double from, double to) { return from > to ? -1 : (from < to ? 1 : 0); }

}  // namespace

// --- pure computations ---

TubeWalkPlan planTubeWalk(const Point3& origin, const Point3& object, const TubeWalkState& last) {
  TubeWalkPlan p;
  const float dx = static_cast<float>(origin.x - object.x);
  const float dy = static_cast<float>(origin.y - object.y);
  const float dz = static_cast<float>(origin.z - object.z);
  p.sl = std::sqrt(std::fabs(dx * dx) + std::fabs(dy * dy) + std::fabs(dz * dz));
  const float radicand = p.sl * p.sl - std::fabs(dy) * std::fabs(dy);
  p.ssl = std::sqrt(radicand > 0 ? radicand : 0.0f);
  // A degenerate read-back can give a distance that is not finite: no round then.
  const float rounds = p.ssl / kTubeStep;
  p.fm = std::isfinite(rounds) && rounds < 2147483647.0f ? static_cast<std::int32_t>(rounds) : 0;
  p.k0x = direction(origin.x, object.x);
  p.k0y = direction(origin.y, object.y);
  p.k0z = direction(origin.z, object.z);
  const float side = std::sqrt(kTubeStep * kTubeStep - 0.01f * 0.01f);  // 0.0282843
  const bool x = p.k0x != 0, y = p.k0y != 0, z = p.k0z != 0;
  p.stepsChanged = x || y || z;
  p.cx = last.cx, p.cy = last.cy, p.cz = last.cz;
  if (x && y && z) {
    p.cx = p.cy = side / 2, p.cz = 0.01f;
  } else if (x && y) {
    p.cx = p.cy = kTubeStep / 2, p.cz = 0;
  } else if (x && z) {
    p.cx = side, p.cy = 0, p.cz = 0.01f;
  } else if (y && z) {
    p.cx = 0, p.cy = side, p.cz = 0.01f;
  } else if (x || y || z) {
    p.cx = x ? kTubeStep : 0, p.cy = y ? kTubeStep : 0, p.cz = z ? kTubeStep : 0;
  }
  return p;
}

Point3 tubeStandingPoint(const Point3& o, const TubeWalkState& w) {
  const float bl = static_cast<float>(w.bl);
  return {o.x + static_cast<double>(w.cx * static_cast<float>(w.k0x) * bl),
          o.y + static_cast<double>(w.cy * static_cast<float>(w.k0y) * bl),
          o.z + static_cast<double>(w.cz * static_cast<float>(w.k0z) * bl)};
}

Point3 tubeArmPoint(const PaperTubeManPose& pose, const Point3& base, bool withFinger) {
  Point3 p = base;
  for (TubeSegment s : {TubeSegment::Trunk, TubeSegment::RightUpperArm, TubeSegment::RightForearm})
    p = p + segmentVector(pose, s, 0.3);
  if (withFinger) p = p + segmentVector(pose, TubeSegment::RightFinger, 0.1);
  return p;
}

ArmLengthTest armLengthTest(const Point3& target, const Point3& s, const PaperTubeManPose& pose) {
  ArmLengthTest t;
  const double j21 = pose.joint(21), j22 = pose.joint(22), j47 = pose.joint(47), j48 = pose.joint(48);
  t.vd10 = static_cast<float>((target.y - s.y - 0.3 * std::sin(j21 + 1.5708) - 0.3 * std::sin(j47 - 1.5708)) / 0.3);
  // Outside -1..1 the arc sine has no value: the sine is taken as its nearest bound.
  if (t.vd10 > 1) t.vd10 = 1;
  if (t.vd10 < -1) t.vd10 = -1;
  t.d10 = static_cast<float>(static_cast<double>(std::asin(t.vd10)) + 2.0211);
  const double divisor = 0.3 * std::cos(static_cast<double>(t.d10) - 2.0211);
  const double reach = target.x - s.x - 0.3 * std::cos(j21 + 1.5708) * std::cos(j22) -
                       0.3 * std::cos(j47 - 1.5708) * std::cos(j48);
  t.vd11 = static_cast<float>(reach / divisor);
  if (divisor == 0 || t.vd11 < -1) {  // a zero divisor counts as out of reach
    t.vd11 = -1;
    t.message = "手臂长度小于物体间距，即够不到物体";
  }
  if (t.vd11 > 1) {
    t.vd11 = 0;
    t.message = "手臂长度大于物体间距，即物体可能在人体后方或与人体重叠。";
  }
  t.d11 = std::acos(t.vd11);
  return t;
}

PlaneWalk planeWalk(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY,
                    std::int32_t stepLength) {
  PlaneWalk w;
  const float dx = static_cast<float>(toX - fromX + 4 * stepLength);
  const float dy = static_cast<float>(toY - fromY - stepLength);
  const float dist = std::sqrt(std::fabs(dx * dx) + std::fabs(dy * dy));
  if (dx == 0 && dy == 0) {
    w.slope = 0;  // 0/0: no slope and no step
    w.stepTotal = 0;
  } else {
    w.slope = std::fabs(dy / dx);
    const float n = dist / (static_cast<float>(stepLength) * std::sqrt(1 + w.slope));
    w.stepTotal = std::isfinite(n) && n < 2147483647.0f ? static_cast<std::int32_t>(n) : 0;
  }
  w.dirY = toY < fromY ? -1 : (toY > fromY ? 1 : 0);
  w.dirX = toX < fromX ? -1 : (toX > fromX ? 1 : 0);
  const std::int32_t n = w.stepTotal;
  w.stepsDone = n >= 0 ? 2 * (n / 2 - n / 4) + 1 : 0;
  return w;
}

namespace {

// --- pictures ---

struct JointValue {
  int joint;
  float value;
};
using Picture = std::span<const JointValue>;

constexpr JointValue kWalkA[] = {{27, 1.0f}};
constexpr JointValue kWalkB[] = {{25, -0.5f}, {27, 0.5f}, {33, 0.2f}, {41, 0.5f}, {43, 0.5f}, {45, -0.6f}};
constexpr JointValue kWalkC[] = {{25, 1.0f}, {27, 1.0f}, {33, 0.5f}, {41, -0.2f}, {43, -0.2f}};
// Picture D of the walk, the first picture of the reach.
constexpr JointValue kStanding[] = {{21, 1.0f}, {25, 1.0f}, {27, 1.0f}, {33, 0.5f}, {41, -0.2f}, {43, -0.2f}};
constexpr JointValue kReaching[] = {{21, 0.5233f}, {25, 1.0f},     {27, 1.0f},   {33, 0.5f},   {41, -0.2f},
                                    {43, -0.2f},   {45, 0.9006f},  {46, 3.14159f}, {47, 0.5233f}};
constexpr JointValue kHoldingA[] = {{21, 0.5233f}, {25, 1.0f}, {27, 1.0f}, {33, 0.5f},  {41, -0.2f}, {43, -0.2f},
                                    {45, 4.0f},    {47, 4.0f}, {53, 0.57f}, {54, 0.5f}, {55, 0.1f},  {56, 0.2f}};
constexpr JointValue kHoldingB[] = {{21, 0.5233f}, {25, 1.0f}, {27, 1.0f}, {33, 0.5f}, {41, -0.2f}, {43, -0.2f},
                                    {45, 4.0f},    {47, 4.0f}, {53, 1.0f}, {54, 0.0f}, {55, 1.0f},  {56, 0.0f}};

// The usual placement with every joint 0 but those of the picture.
PaperTubeManPose pictureAt(Picture picture, const Point3& base) {
  PaperTubeManPose p = paperTubeManRestPose();
  p.joints = {};
  for (const JointValue& j : picture) p.joint(j.joint) = j.value;
  p.baseX = static_cast<float>(base.x);
  p.baseY = static_cast<float>(base.y);
  p.baseZ = static_cast<float>(base.z);
  return p;
}

// One call of the scene as its steps see it.
struct TubeCall {
  SceneCall& call;

  Point3 origin() const {
    const SceneBlackboard& b = g_blackboard;
    return {b.posX0, b.posY0, b.posZ0};
  }
  Point3 standing() const { return tubeStandingPoint(origin(), g_threeDScenes.walk); }

  void draw(PaperTubeManPose pose) const {
    pose.window = call.window();
    pose.dc = call.dc();
    pose.glContext = call.glContext();
    if (g_threeDScenes.poseRecorder) g_threeDScenes.poseRecorder(pose);
    drawPaperTubeMan(pose);
  }
  void draw(Picture picture, const Point3& base, std::uint64_t wait = 0) const {
    draw(pictureAt(picture, base));
    pace(wait);
  }
};

void setUp(int height = 700) {
  resizeGlViewport(1200, height);
  initGlState();
}

// --- the walk ---

void printWalkEnd() {
  const SceneBlackboard& b = g_blackboard;
  consolePrintf("====posX0 1======%g=====posY0 1=====%g=====posZ0 1=====%g=====bl 1=====%d", b.posX0, b.posY0, b.posZ0,
                g_threeDScenes.walk.bl);
}

// Steps 1 and 57: the walk toward the object point, three pictures a round. With a threshold
// (57) an object within two steps is not walked to.
void walk(const TubeCall& t, bool threshold) {
  SceneBlackboard& b = g_blackboard;
  TubeWalkState& w = g_threeDScenes.walk;
  countActionPhase();
  startActionClock();
  const Point3 object{b.posXb, b.posYb, b.posZb};
  const TubeWalkPlan plan = planTubeWalk(t.origin(), object, w);
  consolePrintf("====SL=====%g====ssl=====%g", static_cast<double>(plan.sl), static_cast<double>(plan.ssl));
  if (threshold && !(plan.ssl > 2 * kTubeStep)) {
    t.draw(kStanding, t.origin());
    printWalkEnd();
    return;
  }
  consolePrintf("====fm=====%d", plan.fm);
  w.k0x = plan.k0x, w.k0y = plan.k0y, w.k0z = plan.k0z;
  w.cx = plan.cx, w.cy = plan.cy, w.cz = plan.cz;
  consolePrintf("====cx=====%g", static_cast<double>(w.cx));
  setUp(500);
  for (std::int32_t round = 0; round < plan.fm; ++round) {
    t.draw(kWalkA, t.origin(), 100000000);
    t.draw(kWalkB, t.origin(), 100000000);
    t.draw(kWalkC, t.origin());
    b.posX0 += static_cast<double>(w.cx * static_cast<float>(w.k0x));
    b.posY0 += static_cast<double>(w.cy * static_cast<float>(w.k0y));
    b.posZ0 += static_cast<double>(w.cz * static_cast<float>(w.k0z));
  }
  w.bl = plan.fm - 1;
  pace(100000000);
  t.draw(kStanding, t.origin());
  printWalkEnd();
}

// --- the reach ---

// Steps 2 and 58: the figure reaches for the object with the right arm; 58 then holds the
// arm up at the standing point and publishes the hand point.
void reach(const TubeCall& t, bool publishHand) {
  SceneBlackboard& b = g_blackboard;
  const Point3 s = t.standing();
  t.draw(kStanding, s, 180000000);
  PaperTubeManPose start = pictureAt({}, s);  // the working angles, all 0 at every call
  start.joint(21) = 0.5233f;
  start.joint(47) = 0.5233f;
  const Point3 target = tubeArmPoint(start, s, false);
  b.posXb = target.x, b.posYb = target.y, b.posZb = target.z;
  const ArmLengthTest test = armLengthTest(target, s, start);
  consoleWrite(test.message);
  consolePrintf("=======66 d10=======%g=======66 d11=======%g=======66 vd11=======%g=======66 vd10=======%g",
                static_cast<double>(test.d10), static_cast<double>(test.d11), static_cast<double>(test.vd11),
                static_cast<double>(test.vd10));
  consolePrintf("=======66 acos(vd11)=======%g=======66 acos(vd11)=======%g=======nn=======", std::acos(-1.0),
                static_cast<double>(std::acos(test.vd11)));
  t.draw(kReaching, s, 100000000);
  if (publishHand) {
    b.posX0 = s.x, b.posY0 = s.y, b.posZ0 = s.z;
    t.draw(kReaching, s, 800000000);
    PaperTubeManPose hold = pictureAt({}, s);
    hold.joint(21) = 0.52330023f;
    hold.joint(45) = 4.0f;
    hold.joint(47) = 4.0f;
    hold.joint(53) = 0.57f;
    hold.joint(54) = 0.5f;
    const Point3 tip = tubeArmPoint(hold, s, true);
    b.paperManHandX = static_cast<float>(tip.x + -2.5);
    b.paperManHandY = static_cast<float>(tip.y + 1.0);
    b.paperManHandZ = static_cast<float>(tip.z + -6.0);
  }
  countActionPhase();
}

// Steps 59 and 60: ten rounds holding the right arm up, mouth open; 59 turns the figure by
// the spin angle the step found.
void holdUp(const TubeCall& t, bool turned) {
  const float angle = turned ? g_blackboard.modelSpinAngle : 0.0f;
  for (int round = 0; round < 10; ++round) {
    for (Picture picture : {Picture(kHoldingA), Picture(kHoldingB)}) {
      PaperTubeManPose p = pictureAt(picture, t.origin());
      p.partRadius = 1;
      p.angle = angle;
      t.draw(p);
      pace(100000000);
    }
  }
}

// --- the hand-over answers ---

void resetObjectSyncValue(bool alsoFloat) {
  SceneBlackboard& b = g_blackboard;
  b.objectSync = b.objectSyncBase * b.objectSyncFactor;
  if (alsoFloat) b.objectSyncFloat = 0;
}

void publishCarryWalk() {
  SceneBlackboard& b = g_blackboard;
  b.carryWalkFrom = 8;
  b.carryWalkTo = b.walkStepTotal;
  b.carryWalkStride = static_cast<float>(b.walkStride);
}

// The 2-D hand points of a standing figure whose hip is at (x, y): left and right hand.
void standingHandPoints(std::int32_t x, std::int32_t y, bool alsoSlots) {
  SceneBlackboard& b = g_blackboard;
  const HandPair hands = standingFigureHandPoints(x, y);
  b.leftHandX = hands.left.x, b.leftHandY = hands.left.y;
  b.rightHandX = hands.right.x, b.rightHandY = hands.right.y;
  if (alsoSlots) {
    b.targetHandX[0] = hands.left.x, b.targetHandY[0] = hands.left.y;
    for (int i = 0; i < 2; ++i) b.heldObjectX[i] = hands.right.x, b.heldObjectY[i] = hands.right.y;
  }
}

void storePlaneWalk(const PlaneWalk& w) {
  SceneBlackboard& b = g_blackboard;
  b.walkSlope = w.slope;
  b.walkDirX = w.dirX, b.walkDirY = w.dirY;
  b.walkStepTotal = w.stepTotal;
  b.walkStepsDone = w.stepsDone;
}

// Step 10: the carry walk of a 2-D figure from the walker to the second target.
void carryWalk() {
  SceneBlackboard& b = g_blackboard;
  if (b.stepSync != 1) return;
  publishCarryWalk();
  resetObjectSyncValue(true);
  b.stepSync = 0;
  storePlaneWalk(planeWalk(b.walkerX, b.walkerY, b.object2X, b.object2Y, b.stepLength));
  b.subjectX = b.walkerX + 2 * b.walkStride * b.walkStepsDone * b.walkDirX;
  b.subjectY = b.object2Y;
  standingHandPoints(b.object2X - 4 * b.walkStride, b.object2Y, true);
}

// The handshakes: a condition over the hand-over flags, the flags then lowered, the reset of
// the hand-over value and what a step does besides.
enum class Condition : std::uint8_t {
  Always,
  Sync,                  // the step flag is up
  PartnerReceiverSync,   // any of partner, receiver, step flag
  FruitPairReceiverSync, // fruit and partner both, or receiver, or the step flag
  AnyOfFour,             // any of fruit, receiver, step flag, partner
};
enum Flag : std::uint8_t { kSync = 1, kPartner = 2, kReceiver = 4, kFruit = 8 };
enum class SyncReset : std::uint8_t { None, Value, ValueAndFloat };
enum class Extra : std::uint8_t { None, CarryWalk, HandPoints, PlaneWalkFirst };

struct Handshake {
  std::int32_t code;
  Condition condition;
  std::uint8_t lowered;
  SyncReset reset;
  Extra extra;
};

constexpr Handshake kHandshakes[] = {
    {8, Condition::Sync, kSync, SyncReset::None, Extra::None},
    {9, Condition::Sync, kSync, SyncReset::Value, Extra::CarryWalk},
    {11, Condition::PartnerReceiverSync, kSync | kPartner | kReceiver, SyncReset::Value, Extra::None},
    {12, Condition::FruitPairReceiverSync, kSync | kPartner | kReceiver | kFruit, SyncReset::Value, Extra::None},
    {13, Condition::AnyOfFour, kSync | kPartner | kReceiver | kFruit, SyncReset::ValueAndFloat, Extra::HandPoints},
    {14, Condition::PartnerReceiverSync, kSync | kPartner | kReceiver, SyncReset::Value, Extra::None},
    {19, Condition::Sync, kSync, SyncReset::None, Extra::None},
    {20, Condition::Sync, kSync, SyncReset::None, Extra::None},
    {30, Condition::Always, kSync, SyncReset::None, Extra::None},
    {31, Condition::Sync, kSync, SyncReset::None, Extra::None},
    {37, Condition::Sync, kSync, SyncReset::None, Extra::None},
    {61, Condition::PartnerReceiverSync, kSync | kPartner | kReceiver, SyncReset::Value, Extra::None},
    {62, Condition::FruitPairReceiverSync, kSync | kPartner | kReceiver | kFruit, SyncReset::Value, Extra::None},
    {63, Condition::AnyOfFour, kSync | kPartner | kReceiver | kFruit, SyncReset::Value, Extra::HandPoints},
    {64, Condition::PartnerReceiverSync, kSync | kPartner | kReceiver, SyncReset::Value, Extra::PlaneWalkFirst},
};

bool holds(Condition c) {
  const SceneBlackboard& b = g_blackboard;
  switch (c) {
    case Condition::Always: return true;
    case Condition::Sync: return b.stepSync == 1;
    case Condition::PartnerReceiverSync: return b.partnerReady == 1 || b.receiverReady == 1 || b.stepSync == 1;
    case Condition::FruitPairReceiverSync:
      return (b.fruitReady == 1 && b.partnerReady == 1) || b.receiverReady == 1 || b.stepSync == 1;
    case Condition::AnyOfFour:
      return b.fruitReady == 1 || b.receiverReady == 1 || b.stepSync == 1 || b.partnerReady == 1;
  }
  return false;
}

void handshake(const Handshake& h) {
  SceneBlackboard& b = g_blackboard;
  if (h.extra == Extra::PlaneWalkFirst) {
    storePlaneWalk(planeWalk(b.subjectX, b.subjectY, b.objectX, b.objectY, b.stepLength));
    b.walkStride = 20;
  }
  if (!holds(h.condition)) return;
  if (h.extra == Extra::CarryWalk) publishCarryWalk();
  if (h.lowered & kSync) b.stepSync = 0;
  if (h.lowered & kPartner) b.partnerReady = 0;
  if (h.lowered & kReceiver) b.receiverReady = 0;
  if (h.lowered & kFruit) b.fruitReady = 0;
  if (h.reset != SyncReset::None) resetObjectSyncValue(h.reset == SyncReset::ValueAndFloat);
  if (h.extra == Extra::HandPoints) standingHandPoints(b.object2X, b.object2Y, false);
}

// --- the code table ---

// How a step meets the step flag: B lowers it when up and acts whatever it was; a step
// without a form does not look at it.
enum class Form : std::uint8_t { None, B };

struct TubeStep {
  std::int32_t code;
  Form form;
  bool setUp;  // resizeGlViewport(1200, 700) and initGlState after the flag test
  void (*body)(const TubeCall&);
};

void nothing(const TubeCall&) {}

constexpr TubeStep kTubeSteps[] = {
    {0, Form::None, false, nothing},
    {1, Form::B, true, [](const TubeCall& t) { walk(t, false); }},
    {2, Form::B, true, [](const TubeCall& t) { reach(t, false); }},
    {10, Form::None, false, [](const TubeCall&) { carryWalk(); }},
    {33, Form::None, false, nothing},
    {34, Form::B, true, nothing},
    {36, Form::B, true, nothing},
    {39, Form::B, true, nothing},
    {57, Form::B, true, [](const TubeCall& t) { walk(t, true); }},
    {58, Form::B, true, [](const TubeCall& t) { reach(t, true); }},
    {59, Form::B, true, [](const TubeCall& t) { holdUp(t, true); }},
    {60, Form::B, true, [](const TubeCall& t) { holdUp(t, false); }},
};

const TubeStep* findStep(std::int32_t code) {
  for (const TubeStep& s : kTubeSteps)
    if (s.code == code) return &s;
  return nullptr;
}

const Handshake* findHandshake(std::int32_t code) {
  for (const Handshake& h : kHandshakes)
    if (h.code == code) return &h;
  return nullptr;
}

void playTubeStep(SceneCall& call) {
  if (!call.takeBudget()) return;
  if (const Handshake* h = findHandshake(call.code())) {
    handshake(*h);
    return;
  }
  const TubeStep& step = *findStep(call.code());
  SceneBlackboard& b = g_blackboard;
  if (step.form == Form::B && b.stepSync == 1) b.stepSync = 0;
  if (step.setUp) setUp();
  step.body(TubeCall{call});
}

const SceneCases kTubeCases = {
    .handles = [](std::int32_t code) { return findStep(code) != nullptr || findHandshake(code) != nullptr; },
    .act = playTubeStep,
    .budgetRule = BudgetRule::SceneManaged,
    .earlyPresets = {},
    .presets =
        [](SceneCall&) {
          printOriginTrace(OriginTrace::Subject);
          g_blackboard.stepLength = 20;
          g_blackboard.walkStride = g_blackboard.stepLength;
        },
    .stillPicture = [](SceneCall&) {},
};

}  // namespace

void scenePaperTubeMan00100000() { runSceneStep(SceneId::scenePaperTubeMan00100000, kTubeCases); }

}  // namespace kesu
