// The two step templates of the clause actors: the clause carry scene (他 as actor of clause
// 3, 1 or 2: approach, take, put down, carry, pick up in place, walk away) and the clause give
// scene (我 as actor of clause 1, 2 or 3: approach, take, put down, carry, hand over, call,
// wait). Each template is one function over the step code; the member table below is the only
// place where the members differ.
//
// Budget: a handled code acts only while the member's budget is above 0 and then takes exactly
// 1 from it; the cursor moves on after every handled code. A few counting and label steps run
// also with the budget spent, so every case takes the budget itself.
//
// Handshake: the clause's object scene raises stepSync when it has acted; a phase that finds it
// at 1 runs "under sync": it first takes away the figure its previous phase left, then draws
// its next pose and lowers the flag. The take steps (3 to 8) and the give template's carry
// (9, 10) are the person figure's shared steps (person_figure.h).
#include <array>
#include <optional>

#include "scenes/clause_actor/clause_actor.h"
#include "scenes/clause_actor/clause_actor_entries.h"
#include "scenes/labels.h"
#include "scenes/person_figure.h"
#include "state/lexicon_state.h"

namespace kesu {
namespace {

using namespace clause;

enum class Template { Carry, Give };
// What code 0 of a carry member labels: the relation mark of clause 2 or of clause 3.
enum class RelationMark { None, Clause2, Clause3 };
// What code 17 does.
enum class Code17 { WalkAway, Wait, WaitThenWalkAway };

constexpr int kFallbackX = 600, kFallbackY = 700;

struct Member {
  SceneId id;
  Template kind;
  BoardPair actor;        // the position pair the frame fills (start of every walk but the carry)
  int approachCode;       // the walk phase; code 1 with an arrival at 2, or code 2 after a counting code 1
  BoardPair target;       // the thing approached; its y is the y of the stand point
  // The approach toward an empty target pair (0, 0): no fallback (the pair itself is the
  // target), or the fallback point with this aim (and the end pose).
  std::optional<WalkAim> approachFallback;
  BoardPair standPoint;   // where the actor stands after the approach
  bool restoresStandPoint;
  bool standPointAtWalkEnd;  // the walk phase itself publishes the stand point
  std::optional<int> ownStride;  // a stride of its own, walkStride left alone
  BoardPair carryTarget;
  bool carryFallsBack;    // the carry walks away from the fallback point when the target is (0, 0)
  BoardPair carrySubjectX;  // give members: the x that code 10 moves subjectX from
  BoardPair handOverPlace;  // give members, code 13
  BoardPair markTarget;     // give members, code 14
  BoardPair awayTarget;     // code 17
  WalkAim awayFallbackAim;  // code 17 toward an empty target pair
  RelationMark mark;
  Code17 code17;
  bool code8PutDown;      // code 8 records the put-down point
};

constexpr std::array kMembers = {
    Member{.id = SceneId::sceneHe11000030, .kind = Template::Carry, .actor = kClause3SubjectPair, .approachCode = 2,
           .target = kObject3Pair, .approachFallback = std::nullopt, .standPoint = kClause3WalkerPair,
           .restoresStandPoint = true, .standPointAtWalkEnd = false, .ownStride = std::nullopt,
           .carryTarget = kCarryTargetPair, .carryFallsBack = true, .carrySubjectX = {}, .handOverPlace = {},
           .markTarget = {}, .awayTarget = kObject3Pair, .awayFallbackAim = WalkAim::Back,
           .mark = RelationMark::Clause3, .code17 = Code17::WalkAway, .code8PutDown = false},
    Member{.id = SceneId::sceneHe11000010, .kind = Template::Carry, .actor = kSubjectPair, .approachCode = 1,
           .target = kObjectPair, .approachFallback = WalkAim::Short, .standPoint = kWalkerPair,
           .restoresStandPoint = false, .standPointAtWalkEnd = false, .ownStride = std::nullopt,
           .carryTarget = kObject2Pair, .carryFallsBack = true, .carrySubjectX = {}, .handOverPlace = {},
           .markTarget = {}, .awayTarget = kObjectPair, .awayFallbackAim = WalkAim::Short,
           .mark = RelationMark::Clause2, .code17 = Code17::WalkAway, .code8PutDown = false},
    Member{.id = SceneId::sceneHe11000020, .kind = Template::Carry, .actor = kClause2SubjectPair, .approachCode = 2,
           .target = kObject2Pair, .approachFallback = WalkAim::Back, .standPoint = kPutDownPair,
           .restoresStandPoint = false, .standPointAtWalkEnd = true, .ownStride = 20,
           .carryTarget = kObject3Pair, .carryFallsBack = true, .carrySubjectX = {}, .handOverPlace = {},
           .markTarget = {}, .awayTarget = kObject2Pair, .awayFallbackAim = WalkAim::Back,
           .mark = RelationMark::Clause2, .code17 = Code17::WalkAway, .code8PutDown = false},
    Member{.id = SceneId::sceneMe11000010, .kind = Template::Give, .actor = kSubjectPair, .approachCode = 1,
           .target = kObjectPair, .approachFallback = WalkAim::Standard, .standPoint = kWalkerPair,
           .restoresStandPoint = true, .standPointAtWalkEnd = false, .ownStride = std::nullopt,
           .carryTarget = kObject2Pair, .carryFallsBack = false, .carrySubjectX = kWalkerPair,
           .handOverPlace = kObject2Pair, .markTarget = kObjectPair, .awayTarget = kObjectPair,
           .awayFallbackAim = WalkAim::Back, .mark = RelationMark::None, .code17 = Code17::Wait,
           .code8PutDown = true},
    Member{.id = SceneId::sceneMe11000030, .kind = Template::Give, .actor = kClause3SubjectPair, .approachCode = 1,
           .target = kObject3Pair, .approachFallback = WalkAim::Standard, .standPoint = kClause3WalkerPair,
           .restoresStandPoint = true, .standPointAtWalkEnd = false, .ownStride = std::nullopt,
           .carryTarget = kObject3Pair, .carryFallsBack = false, .carrySubjectX = kClause3WalkerPair,
           .handOverPlace = kObject3Pair, .markTarget = kObject3Pair, .awayTarget = kObject3Pair,
           .awayFallbackAim = WalkAim::Back, .mark = RelationMark::None, .code17 = Code17::WaitThenWalkAway,
           .code8PutDown = false},
    Member{.id = SceneId::sceneMe11000020, .kind = Template::Give, .actor = kClause2SubjectPair, .approachCode = 1,
           .target = kObject2Pair, .approachFallback = WalkAim::Standard, .standPoint = kPutDownPair,
           .restoresStandPoint = true, .standPointAtWalkEnd = false, .ownStride = std::nullopt,
           .carryTarget = kObject2Pair, .carryFallsBack = false, .carrySubjectX = kWalkerPair,
           .handOverPlace = kObject2Pair, .markTarget = kObject2Pair, .awayTarget = kObject2Pair,
           .awayFallbackAim = WalkAim::Back, .mark = RelationMark::None, .code17 = Code17::WaitThenWalkAway,
           .code8PutDown = false},
};

const Member& member(SceneId id) {
  for (const Member& m : kMembers)
    if (m.id == id) return m;
  return kMembers[0];
}

// The stride the member walks with.
int strideOf(const Member& m) { return m.ownStride.value_or(g_blackboard.walkStride); }

int standX(const Member& m) { return m.standPoint.bx(); }
int standY(const Member& m) { return m.standPoint.by(); }
int actorX(const Member& m) { return m.actor.bx(); }
int actorY(const Member& m) { return m.actor.by(); }

// The arrival point of the member's approach: the actor's x moved by the paces of the last
// walk, the y of the thing approached.
void restoreStandPoint(const Member& m) {
  m.standPoint.bx() = arrivalX(actorX(m), g_blackboard.walkStride);
  m.standPoint.by() = m.target.by();
}

void restoreIfMember(const Member& m) {
  if (m.restoresStandPoint) restoreStandPoint(m);
}

// --- codes 0 to 2: relation label, approach, arrival ---

void relationLabel(const SceneCall& call, const Member& m) {
  const auto& lex = g_lexicon;
  if (m.mark == RelationMark::Clause3 && lex.clause3MarkLevel > 0)
    drawLevelLabel(call.window(), call.dc(), call.pen(), lex.clause3Mark, lex.clause3MarkLevel, lex.clause3MarkClause,
                   80, 600);
  if (m.mark == RelationMark::Clause2 && lex.clause2MarkClause > 0)
    drawLevelLabel(call.window(), call.dc(), call.pen(), lex.clause2Mark, lex.clause2MarkLevel, lex.clause2MarkClause,
                   80, 600);
}

void approachWalk(const SceneCall& call, const Member& m) {
  takeStepSync();
  countActionPhase();
  startActionClock();
  ActorWalk w{.startX = actorX(m), .startY = actorY(m), .targetX = m.target.bx(), .targetY = m.target.by(),
              .stride = strideOf(m)};
  if (m.approachFallback && m.target.isZero()) {
    g_blackboard.fallbackTargetX = kFallbackX;
    g_blackboard.fallbackTargetY = kFallbackY;
    w.targetX = kFallbackX;
    w.targetY = kFallbackY;
    w.aim = *m.approachFallback;
    w.endPose = true;
  }
  walkActor(call, w);
  if (m.standPointAtWalkEnd) {
    m.standPoint.bx() = arrivalX(actorX(m), strideOf(m));
    m.standPoint.by() = m.target.by();
  }
}

void arrival(const SceneCall& call, const Member& m) {
  takeStepSync();
  restoreStandPoint(m);
  drawActorPose(call, kPoseStoop, standX(m), standY(m));
  countActionPhase();
}

// --- codes 3 to 10: take, stand, put down, carry ---

// The member's figure in the take steps: at its stand point, put back at every turn where the
// approach ended (for the members that restore it).
TakeFigure takeFigure(const Member& m) {
  return {.place = m.standPoint,
          .arrive = [&m] { restoreIfMember(m); },
          .drawer = FigureDrawer::Profile,
          .face = std::nullopt,
          .reachUpperArm = 0.1 * 20,
          .liftUpperArm = 0.1 * 15,
          .keepSyncFloat = true,
          .liftsOnTurnOnly = m.kind == Template::Carry && m.restoresStandPoint,
          .recordsPutDown = m.code8PutDown};
}

void takeCode(SceneCall& call, const Member& m) {
  const int code = call.code();
  const bool carry = m.kind == Template::Carry;
  const bool acts = call.takeBudget();
  if (code == 9) {
    // The carry actor's stand pose stays without a turn; the giver hands the carry over.
    if (acts && carry) drawActorPose(call, kPoseStand, standX(m), standY(m));
    if (acts && !carry) handOffCarry(takeFigure(m), strideOf(m));
    return;
  }
  if (acts) playTakeStep(code, takeFigure(m));
  // Reaching counts, and the blink labels (carry) or counts and stamps (give), also with the
  // budget spent.
  if (code == 3) countActionPhase();
  if (code == 7 && carry) {
    showActionCount();
    showElapsedTime();
  } else if (code == 7) {
    countActionPhase();
    stampActionClock();
  }
}

// Code 10: the giver carries the thing to the second figure; the carry actor walks off with it
// (away from the fallback point when its target is empty) and publishes no hand points.
void carryWalk(SceneCall& call, const Member& m) {
  if (!call.takeBudget()) return;
  if (m.kind == Template::Give) {
    carryToSecondFigure(takeFigure(m), m.carryTarget, m.carrySubjectX, strideOf(m));
    return;
  }
  if (takeStepSync()) {
    publishCarryWalk(strideOf(m));
    resetObjectSync(/*keepFloat=*/true);
    ActorWalk w{.startX = standX(m), .startY = standY(m), .targetX = m.carryTarget.bx(),
                .targetY = m.carryTarget.by(), .stride = strideOf(m)};
    if (m.carryFallsBack && m.carryTarget.isZero()) {
      g_blackboard.fallbackTargetX = kFallbackX;
      g_blackboard.fallbackTargetY = kFallbackY;
      w.targetX = kFallbackX;
      w.targetY = kFallbackY;
      w.sense = WalkSense::Back;  // away from the fallback point
    }
    walkActor(call, w);
  }
  countActionPhase();
}

// --- codes 11 to 14 of the carry scene: pick-up poses in place ---

void pickUpInPlace(SceneCall& call, const Member& m) {
  const int x = actorX(m), y = actorY(m);
  const auto pose = [&](const StickPose& p) { drawActorPose(call, p, x, y); };
  const bool acts = call.takeBudget();
  switch (call.code()) {
    case 11:
      if (acts) {
        pose(kPoseStoop);
        pose(kPoseStoopReach);
        placeLeftHand(x, y, 0.1 * 20, 1.57, 0.11);
        placeRightHand(x, y, 3.43, 2.0, 2.6);
      }
      break;
    case 12:
      if (!acts) return;
      pose(kPoseStoopReach);
      placeRightHand(x, y, 3.43, 2.0, 2.6);
      break;
    case 13:
      if (!acts) return;
      pose(kPoseStoopGrasp);
      resetObjectSync(/*keepFloat=*/true);
      placeLeftHand(x, y, 0.1 * 15, 1.57, 0.11);
      placeRightHand(260, 700, 2.43, 2.0, 2.0);  // a figure at a fixed point, whatever the actor pair
      pose(kPoseStoopGrasp);
      pose(kPoseUprightHold);
      break;
    case 14:
      if (!acts) return;
      for (const StickPose& p : {kPoseUprightHold, kPoseStoopGrasp, kPoseStoopGrasp, kPoseStand, kPoseStand}) pose(p);
      break;
  }
  countActionPhase();
}

// --- codes 11 to 14 (and 61 to 64) of the give scene: the hand-over, each on its flag guard
// (passGuard: A for 11 and 14, B for 12, C for 13) ---

void handOver(SceneCall& call, const Member& m, int code) {
  if (!call.takeBudget()) return;
  const int x = actorX(m), y = actorY(m);
  switch (code) {
    case 11: passGuard(FlagGuard::A); return;
    case 12:
      if (passGuard(FlagGuard::B)) drawActorPose(call, kPoseOfferOut, x, y);
      return;
    case 13:
      if (passGuard(FlagGuard::C)) placeStandingHands(m.handOverPlace.bx(), m.handOverPlace.by());
      return;
    case 14:
      // A row of dotted marks runs toward the object figure, then the arm is lowered.
      walkActor(call, ActorWalk{.startX = x, .startY = y, .targetX = m.markTarget.bx(), .targetY = m.markTarget.by(),
                                .stride = 20, .mover = WalkMoverKind::Mark});
      if (passGuard(FlagGuard::A)) {
        drawActorPose(call, kPoseOfferOut, x, y);
        for (int i = 0; i < 3; ++i) drawActorPose(call, kPoseOfferLow, x, y);
      }
      return;
  }
}

// --- code 17: the walk away ---

void walkAway(const SceneCall& call, const Member& m) {
  ActorWalk w{.startX = actorX(m), .startY = actorY(m), .targetX = m.awayTarget.bx(), .targetY = m.awayTarget.by(),
              .sense = WalkSense::Back, .stride = strideOf(m), .endPose = true};
  if (m.awayTarget.isZero()) {
    g_blackboard.fallbackTargetX = kFallbackX;
    g_blackboard.fallbackTargetY = kFallbackY;
    w.targetX = kFallbackX;
    w.targetY = kFallbackY;
    w.aim = m.awayFallbackAim;
  }
  walkActor(call, w);
}

// --- the two templates ---

void playCarry(SceneCall& call, const Member& m) {
  const int code = call.code();
  if (code >= 3 && code <= 9) return takeCode(call, m);
  if (code >= 11 && code <= 14) return pickUpInPlace(call, m);
  switch (code) {
    case 0:
      if (call.takeBudget()) relationLabel(call, m);
      return;
    case 1:
    case 2:
      if (!call.takeBudget()) return;
      if (code == m.approachCode) {
        approachWalk(call, m);
      } else if (code == 2) {
        arrival(call, m);
      } else {  // a counting phase before the walk
        takeStepSync();
        countActionPhase();
      }
      return;
    case 10: return carryWalk(call, m);
    case 15:
    case 23:
      call.takeBudget();
      showActionCount();
      showElapsedTime();
      return;
    case 17:
      if (!call.takeBudget()) return;
      countActionPhase();
      startActionClock();
      walkAway(call, m);
      return;
    case 18:
    case 20:
    case 21:
    case 22:
      if (call.takeBudget()) countActionPhase();
      return;
    case 19:
      call.takeBudget();
      countActionPhase();
      return;
    default:  // 16, 24, 36, 37, 38: nothing but the budget
      call.takeBudget();
      return;
  }
}

void playGive(SceneCall& call, const Member& m) {
  const int code = call.code();
  if (code >= 3 && code <= 9) return takeCode(call, m);
  if (code >= 11 && code <= 14) return handOver(call, m, code);
  if (code >= 61 && code <= 64) return handOver(call, m, code - 50);  // the calling codes
  SceneBlackboard& b = g_blackboard;
  switch (code) {
    case 1:
      if (call.takeBudget()) approachWalk(call, m);
      return;
    case 2:
      if (call.takeBudget()) arrival(call, m);
      return;
    case 10:
      carryWalk(call, m);
      return;
    case 15:
      if (call.takeBudget() && takeStepSync()) b.receiverReady = b.partnerReady = 0;
      return;
    case 17:
      if (!call.takeBudget()) return;
      if (takeStepSync()) b.receiverReady = 0;
      if (m.code17 == Code17::WaitThenWalkAway) walkAway(call, m);
      return;
    case 16:
      if (call.takeBudget() && takeStepSync()) b.receiverReady = 0;
      return;
    case 18:
    case 19:
    case 20:
      if (call.takeBudget()) takeStepSync();
      return;
    default:  // 0: nothing but the budget
      call.takeBudget();
      return;
  }
}

bool carryHandles(std::int32_t c) { return (c >= 0 && c <= 24) || (c >= 36 && c <= 38); }
bool giveHandles(std::int32_t c) { return (c >= 0 && c <= 20) || (c >= 61 && c <= 64); }

void playClauseActor(SceneId id) {
  const Member& m = member(id);
  const bool carry = m.kind == Template::Carry;
  SceneCases cases;
  cases.handles = carry ? carryHandles : giveHandles;
  cases.act = [&m, carry](SceneCall& call) { carry ? playCarry(call, m) : playGive(call, m); };
  cases.budgetRule = BudgetRule::SceneManaged;
  cases.presets = [&m](SceneCall&) {
    g_blackboard.stepLength = 20;
    if (!m.ownStride) g_blackboard.walkStride = g_blackboard.stepLength;
  };
  if (!carry)
    cases.stillPicture = [](SceneCall& call) { drawActorPose(call, kPoseOfferOut, 300, 700); };
  runSceneStep(id, cases);
}

}  // namespace

void sceneHe11000030() { playClauseActor(SceneId::sceneHe11000030); }
void sceneHe11000010() { playClauseActor(SceneId::sceneHe11000010); }
void sceneHe11000020() { playClauseActor(SceneId::sceneHe11000020); }
void sceneMe11000010() { playClauseActor(SceneId::sceneMe11000010); }
void sceneMe11000030() { playClauseActor(SceneId::sceneMe11000030); }
void sceneMe11000020() { playClauseActor(SceneId::sceneMe11000020); }

}  // namespace kesu
