// The partner scenes: 她 as the person to whom something is given (给她), standing ready as a
// second figure, keeping the point of the given thing and signalling the giver (partnerReady,
// or stepSync for her second occurrence); and 她 as the subject of clause 1, who receives, bites
// and marks in the turns that stepSync and the redraw mode leave her.
#include <array>

#include "scenes/clause_actor/clause_actor.h"
#include "scenes/clause_actor/clause_actor_entries.h"
#include "scenes/glyphs.h"

namespace kesu {
namespace {

using namespace clause;

// --- the recipient partners of 给 ---

struct PartnerMember {
  SceneId id;
  BoardPair figure;
  bool presetWalker;     // walker := (1000, 700) at every call, before the file is read
  bool signalsWithSync;  // the second occurrence: stepSync is her ready flag
  bool handlesCode30;
};

constexpr std::array kPartners = {
    PartnerMember{SceneId::sceneShe00300000, kObjectPair, true, false, false},
    PartnerMember{SceneId::sceneShe00300500, kObjectPair, false, false, true},
    PartnerMember{SceneId::sceneShe00300001, kObject2Pair, false, true, false},
};

void keepFruitSync() {
  g_blackboard.fruitSyncValue = g_blackboard.fruitSyncBase * g_blackboard.objectSyncFactor;
}

void keepReceivedObject() {
  g_blackboard.receivedObjectX = g_blackboard.leftHandX;
  g_blackboard.receivedObjectY = g_blackboard.leftHandY;
}

// The codes of the partners that signal with partnerReady.
void partnerReadyCode(const SceneCall& call, const PartnerMember& m) {
  SceneBlackboard& b = g_blackboard;
  const int x = m.figure.bx(), y = m.figure.by();
  switch (call.code()) {
    case 0: case 3: case 10: case 13: case 14: b.partnerReady = 1; return;
    case 11:
      if (b.partnerReady != 0) return;
      drawFrontPose(call, kPoseFrontStand, x, y);
      keepReceivedObject();
      keepFruitSync();
      b.partnerReady = 1;
      return;
    case 12:
      if (b.partnerReady != 0) return;
      drawFrontPose(call, kPoseFrontStand, x, y);
      drawFrontPose(call, kPoseFrontReceive, x, y);
      keepFruitSync();
      b.partnerReady = 1;
      return;
    case 30:
      // Two marks beside the giver's right hand.
      if (b.partnerReady != 0) return;
      b.partnerReady = 1;
      drawDottedBar(call.window(), call.dc(), call.pen(), kSceneRop, 0.5f, b.rightHandX + 100, b.rightHandY);
      drawBentStick(call.window(), call.dc(), call.pen(), kSceneRop, 0.5f, b.rightHandX + 120, b.rightHandY, 0, 1.57f);
      return;
    default: return;  // 1, 2, 4 to 9
  }
}

// The codes of the second 她, who takes part in the stepSync handshake.
void stepSyncCode(const SceneCall& call, const PartnerMember& m) {
  SceneBlackboard& b = g_blackboard;
  const int x = m.figure.bx(), y = m.figure.by();
  switch (call.code()) {
    case 0: case 3: b.stepSync = 1; return;
    case 9:
    case 10:
      if (b.stepSync != 0) return;
      b.stepSync = 1;
      drawActorPose(call, kPoseStand, x, y);  // the hold pose
      return;
    case 11:
      if (b.stepSync != 1) return;
      drawFrontPose(call, kPoseFrontStand, x, y);
      keepReceivedObject();
      keepFruitSync();
      b.stepSync = 0;
      return;
    case 12:
      if (b.stepSync != 1) return;
      drawFrontPose(call, kPoseFrontStand, x, y);
      drawFrontPose(call, kPoseFrontReceive, x, y);
      keepFruitSync();
      b.stepSync = 0;
      return;
    case 13:
    case 14:
      drawFrontPose(call, kPoseFrontStand, x, y);
      if (b.stepSync != 1) return;
      for (int i = call.code() == 13 ? 2 : 1; i > 0; --i) drawFrontPose(call, kPoseFrontStand, x, y);
      b.stepSync = 0;
      return;
    default: return;  // 1, 2, 4 to 8
  }
}

void playPartner(SceneId id) {
  const PartnerMember* found = &kPartners[0];
  for (const PartnerMember& p : kPartners)
    if (p.id == id) found = &p;
  const PartnerMember& m = *found;
  SceneCases cases;
  cases.handles = [&m](std::int32_t c) { return (c >= 0 && c <= 14) || (c == 30 && m.handlesCode30); };
  cases.act = [&m](SceneCall& call) { m.signalsWithSync ? stepSyncCode(call, m) : partnerReadyCode(call, m); };
  cases.budgetRule = BudgetRule::Guarded;
  if (m.presetWalker)
    cases.earlyPresets = [](SceneCall&) {
      g_blackboard.walkerX = 1000;
      g_blackboard.walkerY = 700;
    };
  runSceneStep(id, cases);
}

// --- 她 as the subject of clause 1 ---

// The redraw-mode rule: stepSync := 1 in redraw mode 0, := 0 in mode 1, else unchanged.
void applyRedrawMode() {
  SceneBlackboard& b = g_blackboard;
  if (b.partnerRedrawMode == 0) b.stepSync = 1;
  else if (b.partnerRedrawMode == 1) b.stepSync = 0;
}

// An apple of width scale 2 at a fixed place, flat.
void fixedApple(const SceneCall& call, int x, int y) {
  drawApple(call.window(), call.dc(), call.pen(), kSceneRop, 2, x, y, 0, 0);
}

void clause1PartnerCode(const SceneCall& call) {
  SceneBlackboard& b = g_blackboard;
  const int x = b.subjectX, y = b.subjectY;
  const auto pose = [&](const StickPose& p) { drawFrontPose(call, p, x, y); };
  const int code = call.code();
  if (b.stepSync == 0) {
    switch (code) {
      case 11:
        pose(kPoseFrontStand);
        pose(kPoseFrontStand);
        b.receiverReady = 1;
        break;
      case 12: pose(kPoseFrontReceive); applyRedrawMode(); break;
      case 13:
        drawApple(call.window(), call.dc(), call.pen(), kSceneRop, 6, b.rightHandX, b.rightHandY, 0, 1.57f);
        pose(kPoseFrontReceive);
        applyRedrawMode();
        break;
      case 14: case 19: applyRedrawMode(); break;
      case 15: pose(kPoseFrontHandToMouth); applyRedrawMode(); break;
      case 16: fixedApple(call, 220, 338); pose(kPoseFrontBite); applyRedrawMode(); break;
      case 17: pose(kPoseFrontHandLowered); applyRedrawMode(); break;
      case 18: fixedApple(call, 280, 538); pose(kPoseFrontBite); applyRedrawMode(); break;
      case 20: fixedApple(call, 170, 638); applyRedrawMode(); break;
      case 30:
        drawDottedBar(call.window(), call.dc(), call.pen(), kSceneRop, 2.0f, b.fruitLeftX + 100, b.fruitLeftY);
        applyRedrawMode();
        break;
      default: break;  // 0, 1, 2
    }
  }
  // Codes 11 and 12 make sure she stands ready, whatever stepSync was.
  if (code == 11 && b.receiverReady != 1) {
    pose(kPoseFrontStand);
    pose(kPoseFrontStand);
    applyRedrawMode();
    b.receiverReady = 1;
  } else if (code == 12 && b.receiverReady != 1) {
    pose(kPoseFrontReceive);
    b.receiverReady = 1;
  }
}

}  // namespace

void sceneShe00300000() { playPartner(SceneId::sceneShe00300000); }
void sceneShe00300500() { playPartner(SceneId::sceneShe00300500); }
void sceneShe00300001() { playPartner(SceneId::sceneShe00300001); }

void sceneShe11000010() {
  SceneCases cases;
  cases.handles = [](std::int32_t c) { return (c >= 0 && c <= 2) || (c >= 11 && c <= 20) || c == 30; };
  cases.act = [](SceneCall& call) { clause1PartnerCode(call); };
  cases.budgetRule = BudgetRule::Guarded;
  runSceneStep(SceneId::sceneShe11000010, cases);
}

}  // namespace kesu
