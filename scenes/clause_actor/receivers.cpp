// The receive scenes: a person who is the object of the main clause and the actor of the clause
// embedded in it (她 or 我 whom somebody lets eat, calls or tells to come). In the receiving
// codes 11 to 14 (and the come-here codes 61 to 64) the person takes the receiving pose and
// raises receiverReady for the giving or calling scene; code 15 (after walking over, for some)
// takes the first bite, codes 16 to 18 chew in turn with the fruit scene through eatFrameDrawn,
// codes 19, 20 and 30 close the eating. One function plays every member; the member table is
// the only place where they differ.
#include <array>

#include "scenes/clause_actor/clause_actor.h"
#include "scenes/clause_actor/clause_actor_entries.h"
#include "scenes/glyphs.h"
#include "scenes/hand_points.h"

namespace kesu {
namespace clause {

// playReceiverScene looks up the member for a scene id and hands runSceneStep a case set whose
// handles test is receiverHandles and whose act is playReceiver, with the walker point or stride
// preset when the member asks for it. playReceiver makes its cursor calls, spends the step budget
// and then routes by code: the ready codes to readyCode, 15 to firstBite, 16 to 18 to chew, and
// 19, 20 and 30 to a bare eat turn. Every exchange with the other scenes goes through
// g_blackboard. receiverReady and stepSync are raised here for the giver. eatFrameDrawn is lowered
// from 1 to 0 each time the fruit scene has drawn its frame. receiverHandles accepts 1 and 11 to
// 18 for every member, accepts 2, 19, 20, 30 and 61 to 64 only where the member's flags allow, and
// refuses every other code.
bool receiverHandles(const ReceiverMember& m, std::int32_t c) {
  if (c == 1 || (c >= 11 && c <= 18)) return true;
  if (c == 2) return m.handlesCode2;
  if (c == 19 || c == 20) return m.handlesClosing;
  if (c == 30) return m.handlesCode30;
  if (c >= 61 && c <= 64) return m.handlesCalling;
  return false;
}

namespace {

// Raises the ready flag when the member's rule lets it and says whether it did.
bool raiseReady(const ReceiverMember& m) {
  SceneBlackboard& b = g_blackboard;
  // With eitherFlagReady the raise is refused only when receiverReady and stepSync are both
  // already set. If either is 0, both are set to 1.
  if (m.eitherFlagReady) {
    if (b.receiverReady != 0 && b.stepSync != 0) return false;
    b.receiverReady = b.stepSync = 1;
    return true;
  }
  // Otherwise only receiverReady counts. A second call before the giver lowers the flag returns
  // false, so the pose is drawn once per raise.
  if (b.receiverReady != 0) return false;
  b.receiverReady = 1;
  return true;
}

// Plays the ready codes at the member's figure point. A calling code is any code above 60, and
// subtracting 50 maps it onto a receiving code: 62 becomes 12, and 64 becomes 14.
void readyCode(const SceneCall& call, const ReceiverMember& m, int code) {
  const int x = m.figure.bx(), y = m.figure.by();
  const bool calling = code > 60;
  const int base = calling ? code - 50 : code;
  // When the flag is already up nothing is drawn, so repeated steps before the giver answers leave
  // the picture as it is.
  if (!raiseReady(m)) return;
  // Members with callingDraws false still raise the flag for 62 and 63 but draw no pose.
  if (calling && !m.callingDraws && (base == 12 || base == 13)) return;
  switch (base) {
    case 11:
      drawFrontPose(call, kPoseFrontStand, x, y);
      drawFrontPose(call, kPoseFrontStand, x, y);
      break;
    case 12:
      if (m.code12StandsFirst) drawFrontPose(call, kPoseFrontStand, x, y);
      drawFrontPose(call, kPoseFrontReceive, x, y);
      break;
    case 13: drawFrontPose(call, kPoseFrontReceive, x, y); break;
    default: break;  // 14: the flag only
  }
}

// Takes the fruit's turn: true when the fruit scene has drawn it (eatFrameDrawn is 1), which
// the eater then lowers.
bool takeEatTurn() {
  // Only an exact 1 is taken. Any other value leaves the flag untouched and returns false.
  if (g_blackboard.eatFrameDrawn != 1) return false;
  g_blackboard.eatFrameDrawn = 0;
  return true;
}

// Plays code 15 according to the member's FirstBite kind. The walks run on every call. The eat
// frames and the eating poses appear only on the call where takeEatTurn succeeds.
void firstBite(const SceneCall& call, const ReceiverMember& m) {
  SceneBlackboard& b = g_blackboard;
  const auto walkTo = [&](int sx, int sy, int tx, int ty) {
    // The stride of 20 is written to the blackboard as well as passed in the request, so the
    // blackboard and the walk agree on it.
    b.walkStride = 20;
    return walkActor(call, ActorWalk{.startX = sx, .startY = sy, .targetX = tx, .targetY = ty,
                                     .set = WalkSet::Receiver, .stride = 20, .mover = WalkMoverKind::FrontFigure,
                                     .recordPacesDone = m.recordsPaces});
  };
  int px = m.figure.bx(), py = m.figure.by();  // the eating point
  switch (m.firstBite) {
    case FirstBite::AtFigure:
      if (takeEatTurn()) {
        placeEatFrames(px, py);
        drawFrontPose(call, kPoseFrontHandToMouth, px, py);
      }
      return;
    case FirstBite::WalkToThing:
      // The walk, and the move of the figure pair, happen only when the object-3 pair is not zero.
      // Otherwise the eat frames are placed at the figure's current point.
      if (!kObject3Pair.isZero()) {
        walkTo(m.figure.bx(), m.figure.by(), b.object3X, b.object3Y);
        // Moving the figure pair makes the later chewing codes draw at the object, since this
        // member reads its eating point from the figure.
        m.figure.bx() = b.object3X;
        m.figure.by() = b.object3Y;
      }
      if (takeEatTurn()) placeEatFrames(m.figure.bx(), m.figure.by());
      return;
    case FirstBite::ComeOverStay:
    case FirstBite::ComeOverReceive:
    case FirstBite::ComeOverReach: {
      const int sx = px, sy = py;
      // target is false when the object-2 pair is zero. Then no walk is made and the eating point
      // stays at the starting figure point.
      const bool target = !kObject2Pair.isZero();
      if (target) {
        const WalkResult r = walkTo(sx, sy, b.object2X, b.object2Y);
        if (m.firstBite == FirstBite::ComeOverStay) {
          // The person stays where the last round stood (at the start when nothing was walked).
          WalkRequest q;
          q.startX = sx;
          q.startY = sy;
          const WalkPoint end = walkPoint(q, r, r.paces);
          m.figure.bx() = end.x;
          m.figure.by() = end.y;
        }
      }
      if (m.firstBite == FirstBite::ComeOverStay) {
        px = m.figure.bx();
        py = m.figure.by();
      } else {
        // The other come-over kinds publish the eating point as receivedObject, which chew reads
        // for members with eatAtReceived. It is the object-2 point after a walk, and the starting
        // figure point when there was no walk.
        b.receivedObjectX = target ? b.object2X : sx;
        b.receivedObjectY = target ? b.object2Y : sy;
        px = b.receivedObjectX;
        py = b.receivedObjectY;
      }
      if (takeEatTurn()) {
        // Only ComeOverReach shows the receive and outstretched-arm poses before the hand goes to
        // the mouth.
        if (m.firstBite == FirstBite::ComeOverReach) {
          drawFrontPose(call, kPoseFrontReceive, px, py);
          drawFrontPose(call, outstretchedArmPose, px, py);
        }
        placeEatFrames(px, py);
        drawFrontPose(call, kPoseFrontHandToMouth, px, py);
      }
      return;
    }
  }
}

// Plays codes 16 to 18. Each drawn step waits for a taken eat turn, so chewing alternates with the
// fruit scene's frames. The point is receivedObject for members with eatAtReceived, and the figure
// pair otherwise.
void chew(const SceneCall& call, const ReceiverMember& m, int code) {
  const SceneBlackboard& b = g_blackboard;
  const int x = m.eatAtReceived ? b.receivedObjectX : m.figure.bx();
  const int y = m.eatAtReceived ? b.receivedObjectY : m.figure.by();
  const auto pose = [&](const StickPose& p) { drawFrontPose(call, p, x, y); };
  switch (code) {
    case 16:
      if (!takeEatTurn()) return;
      pose(kPoseFrontHandToMouth);
      pose(kPoseFrontBite);
      // The apple's size, place and angles are read from the blackboard's eat-frame entries.
      if (m.appleAtCode16)
        drawApple(call.window(), call.dc(), call.pen(), kSceneRop, static_cast<float>(b.eatFrameWidth[1]), b.eatFrameX[0],
                  b.eatFrameY[0], static_cast<float>(b.eatFrameAngle[2]), static_cast<float>(b.eatFrameStalkAngle[2]));
      return;
    case 17:
      // The flag is tested before it is taken. With code17WaitsForSync a nonzero stepSync holds
      // the turn back and leaves eatFrameDrawn at 1 for a later step.
      if (b.eatFrameDrawn != 1 || (m.code17WaitsForSync && b.stepSync != 0)) return;
      // The test above already proved the turn is there, so this call only lowers the flag.
      takeEatTurn();
      pose(kPoseFrontBite);
      pose(kPoseFrontHandLowered);
      return;
    case 18:
      if (m.code18 == Code18::AsCode17) {
        if (!takeEatTurn()) return;
        pose(kPoseFrontBite);
        pose(kPoseFrontHandLowered);
        return;
      }
      // For the other Code18 kinds a taken turn draws three poses and then a last one. The last
      // pose is the receive pose for ReceiveAtEnd and the lowered hand for the rest.
      if (takeEatTurn()) {
        for (const StickPose& p : {kPoseFrontHandLowered, kPoseFrontBite, kPoseFrontBite})
          pose(p);
        pose(m.code18 == Code18::ReceiveAtEnd ? kPoseFrontReceive : kPoseFrontHandLowered);
      }
      // These two poses are drawn on every call of code 18, whether or not the turn was taken.
      if (m.code18 == Code18::LoweredTwiceMore) {
        pose(kPoseFrontHandLowered);
        pose(kPoseFrontHandLowered);
      }
      return;
  }
}

}  // namespace

// The cursor calls come before takeBudget, so they are made on every call, including those whose
// budget is spent.
void playReceiver(SceneCall& call, const ReceiverMember& m) {
  const int code = call.code();
  const bool eating = code >= 15 && code <= 18;
  if (eating && m.eatAdvancesEmbedded) call.advanceInstead(&ScriptBoard::embeddedSubjectCursor);
  if (code == 15 && m.code15HoldsCursor) call.holdCursor();
  if (!call.takeBudget()) return;
  // Above 30 receiverHandles admits only 61 to 64, so readyCode receives 11 to 14 or 61 to 64.
  if ((code >= 11 && code <= 14) || code >= 61) return readyCode(call, m, code);
  if (code == 15) return firstBite(call, m);
  if (eating) return chew(call, m, code);
  // Codes 19 and 20 only lower eatFrameDrawn when it is 1. Code 30 draws the bar 100 px right of
  // the fruit's left point, and only on a taken turn. Codes 1 and 2 spend the budget and do
  // nothing more.
  if (code == 19 || code == 20) {
    takeEatTurn();
  } else if (code == 30 && takeEatTurn()) {
    drawDottedBar(call.window(), call.dc(), call.pen(), kSceneRop, 2.0f, g_blackboard.fruitLeftX + 100,
                  g_blackboard.fruitLeftY);
  }
}

}  // namespace clause

namespace {

using namespace clause;

// The receivers: 她 let eat (0031 0000, its second occurrence 0031 0001, the statement 0031
// 0400) and the come-here receivers 她 (0031 0500, 0031 0600) and 我 (0031 0000).
constexpr std::array kReceivers = {
    ReceiverMember{.id = SceneId::sceneShe00310000, .figure = kObjectPair, .presetStride = true,
                   .presetWalker = false, .eitherFlagReady = false, .eatAdvancesEmbedded = true,
                   .code15HoldsCursor = false, .firstBite = FirstBite::AtFigure, .eatAtReceived = false,
                   .appleAtCode16 = true, .code12StandsFirst = false, .callingDraws = true,
                   .code17WaitsForSync = true, .code18 = Code18::LoweredAgain, .recordsPaces = false,
                   .handlesCode2 = true, .handlesClosing = true, .handlesCode30 = false, .handlesCalling = false},
    ReceiverMember{.id = SceneId::sceneShe00310001, .figure = kObject2Pair, .presetStride = true,
                   .presetWalker = false, .eitherFlagReady = false, .eatAdvancesEmbedded = true,
                   .code15HoldsCursor = false, .firstBite = FirstBite::WalkToThing, .eatAtReceived = false,
                   .appleAtCode16 = false, .code12StandsFirst = false, .callingDraws = true,
                   .code17WaitsForSync = true, .code18 = Code18::LoweredAgain, .recordsPaces = false,
                   .handlesCode2 = true, .handlesClosing = true, .handlesCode30 = false, .handlesCalling = false},
    ReceiverMember{.id = SceneId::sceneShe00310400, .figure = kObjectPair, .presetStride = false,
                   .presetWalker = true, .eitherFlagReady = false, .eatAdvancesEmbedded = true,
                   .code15HoldsCursor = false, .firstBite = FirstBite::AtFigure, .eatAtReceived = false,
                   .appleAtCode16 = false, .code12StandsFirst = false, .callingDraws = true,
                   .code17WaitsForSync = true, .code18 = Code18::ReceiveAtEnd, .recordsPaces = false,
                   .handlesCode2 = true, .handlesClosing = true, .handlesCode30 = true, .handlesCalling = false},
    ReceiverMember{.id = SceneId::sceneShe00310500, .figure = kObjectPair, .presetStride = true,
                   .presetWalker = false, .eitherFlagReady = false, .eatAdvancesEmbedded = false,
                   .code15HoldsCursor = true, .firstBite = FirstBite::ComeOverStay, .eatAtReceived = false,
                   .appleAtCode16 = false, .code12StandsFirst = true, .callingDraws = true,
                   .code17WaitsForSync = true, .code18 = Code18::LoweredTwiceMore, .recordsPaces = true,
                   .handlesCode2 = true, .handlesClosing = true, .handlesCode30 = false, .handlesCalling = true},
    ReceiverMember{.id = SceneId::sceneShe00310600, .figure = kObjectPair, .presetStride = false,
                   .presetWalker = false, .eitherFlagReady = false, .eatAdvancesEmbedded = false,
                   .code15HoldsCursor = false, .firstBite = FirstBite::ComeOverReceive, .eatAtReceived = true,
                   .appleAtCode16 = false, .code12StandsFirst = false, .callingDraws = true,
                   .code17WaitsForSync = true, .code18 = Code18::LoweredAgain, .recordsPaces = true,
                   .handlesCode2 = true, .handlesClosing = true, .handlesCode30 = true, .handlesCalling = true},
    ReceiverMember{.id = SceneId::sceneMe00310000, .figure = kObjectPair, .presetStride = true,
                   .presetWalker = false, .eitherFlagReady = true, .eatAdvancesEmbedded = false,
                   .code15HoldsCursor = false, .firstBite = FirstBite::ComeOverReach, .eatAtReceived = true,
                   .appleAtCode16 = false, .code12StandsFirst = false, .callingDraws = false,
                   .code17WaitsForSync = false, .code18 = Code18::AsCode17, .recordsPaces = false,
                   .handlesCode2 = false, .handlesClosing = false, .handlesCode30 = false, .handlesCalling = true},
};

// Finds the member by id. The loop keeps the last match, and an id absent from the table plays the
// first member. The lambdas capture m by reference into the namespace-scope table, which outlives
// the step.
void playReceiverScene(SceneId id) {
  const ReceiverMember* found = &kReceivers[0];
  for (const ReceiverMember& r : kReceivers)
    if (r.id == id) found = &r;
  const ReceiverMember& m = *found;
  SceneCases cases;
  cases.handles = [&m](std::int32_t code) { return receiverHandles(m, code); };
  cases.act = [&m](SceneCall& call) { playReceiver(call, m); };
  // playReceiver calls takeBudget itself under this rule.
  cases.budgetRule = BudgetRule::SceneManaged;
  // earlyPresets and presets stay empty unless the member's flags ask for them.
  if (m.presetWalker)
    cases.earlyPresets = [](SceneCall&) {
      g_blackboard.walkerX = 1000;
      g_blackboard.walkerY = 700;
    };
  if (m.presetStride) cases.presets = [](SceneCall&) { g_blackboard.walkStride = 20; };
  runSceneStep(id, cases);
}

}  // namespace

void sceneShe00310000() { playReceiverScene(SceneId::sceneShe00310000); }
void sceneShe00310001() { playReceiverScene(SceneId::sceneShe00310001); }
void sceneShe00310400() { playReceiverScene(SceneId::sceneShe00310400); }
void sceneShe00310500() { playReceiverScene(SceneId::sceneShe00310500); }
void sceneShe00310600() { playReceiverScene(SceneId::sceneShe00310600); }
void sceneMe00310000() { playReceiverScene(SceneId::sceneMe00310000); }

}  // namespace kesu
