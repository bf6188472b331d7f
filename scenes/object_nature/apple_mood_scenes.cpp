// The apple as the object of the main clause, one scene per mood of the sentence
// (苹果_ss00300100n … 苹果_ss00300700n): two apples lie on the table, go into the hands of the
// person who walked to them, are carried along the walk that person published, handed over and
// eaten; a 几 question shows its quantity label beside an apple; the moods outside dialogue mark
// the end codes 30-33. One step routine serves the seven members; the tables give their
// positions, waits and differences.
#include <array>

#include "common/console.h"
#include "platform/timing.h"
#include "scenes/blackboard.h"
#include "scenes/glyphs.h"
#include "scenes/labels.h"
#include "scenes/object_nature/fruit_steps.h"
#include "scenes/object_nature/object_nature_entries.h"
#include "scenes/object_nature/object_nature_state.h"
#include "scenes/scene_step.h"
#include "state/lexicon_state.h"

namespace kesu {
namespace {

// Where a member places the fruit row: from the object point before the position file is read
// (one step behind the file), after the position is settled, or not at all.
enum class RowRule { BeforeFile, AfterPosition, None };

// The marks of codes 30-33 (moods 1-3): nothing handled, budget only, the bent stick with the
// apple at the mark point or 40 px below it, the dotted bar.
enum class Mark { Unhandled, BudgetOnly, StickAppleAt, StickAppleBelow, DottedBar };

// The waits of a member, in counts (0: none).
struct AppleWaits {
  std::uint64_t takeSteps;      // codes 3 and 4
  std::uint64_t afterRow;       // code 5, between the row erase and the hands
  std::uint64_t handOn;         // code 13, between the draw at held point 0 and its erase
  std::uint64_t beforeBite;     // code 15, between the tables and the first draw
  std::uint64_t biteFirst, biteLast;  // code 16
  std::uint64_t chew;           // code 17
  CarryWaits carry;             // code 10
};

struct AppleMember {
  SceneId id;
  RowRule row;
  bool forcedPoint;            // the object point is (500, 760) whatever the file says
  bool eatsOnEitherFlag;       // codes 15-18 act on either flag down and raise both
  bool printsLeftHand;         // code 5 prints leftHandX
  bool holdEqualsLift;         // code 7 erases only on the hand-over test
  AppleWaits waits;
  std::array<Mark, 4> marks;   // codes 30, 31, 32, 33
};

constexpr std::array<Mark, 4> kNoMarks = {Mark::Unhandled, Mark::Unhandled, Mark::Unhandled, Mark::Unhandled};

const std::array<AppleMember, 7> kMembers = {{
    {SceneId::sceneApple00300500, RowRule::BeforeFile, false, true, false, false,
     {100000, 100, 100, 0, 100, 100, 100000, {{100000, 100, 100, 0}, {0, 100, 100, 0}, 100}}, kNoMarks},
    {SceneId::sceneApple00300600, RowRule::AfterPosition, false, false, true, false,
     {100, 100, 100, 100, 100, 0, 100, {{100, 100, 0, 100}, {0, 100, 0, 0}, 0}}, kNoMarks},
    {SceneId::sceneApple00300700, RowRule::None, false, false, false, false,
     {100, 0, 0, 0, 100, 0, 100, {{100, 100, 100, 100}, {0, 100, 100, 0}, 0}}, kNoMarks},
    {SceneId::sceneApple00300400, RowRule::AfterPosition, false, false, false, false,
     {0, 0, 100, 100, 0, 100, 0, {{0, 0, 100, 0}, {0, 100, 0, 0}, 0}}, kNoMarks},
    {SceneId::sceneApple00300100, RowRule::AfterPosition, true, false, false, false,
     {100, 100, 100, 100, 100, 100, 100, {{100, 100, 100, 100}, {0, 100, 100, 0}, 0}},
     {Mark::StickAppleAt, Mark::BudgetOnly, Mark::StickAppleBelow, Mark::Unhandled}},
    {SceneId::sceneApple00300200, RowRule::AfterPosition, false, false, false, true,
     {0, 0, 0, 0, 0, 0, 0, {{0, 0, 0, 0}, {0, 0, 0, 0}, 0}},
     {Mark::BudgetOnly, Mark::BudgetOnly, Mark::StickAppleBelow, Mark::StickAppleBelow}},
    {SceneId::sceneApple00300300, RowRule::AfterPosition, true, false, false, false,
     {0, 1000, 100, 0, 100, 100, 0, {{100, 100, 100, 0}, {0, 0, 100, 0}, 0}},
     {Mark::DottedBar, Mark::BudgetOnly, Mark::DottedBar, Mark::DottedBar}},
}};

constexpr FruitGlyph kApple = drawApple;

bool handles(const AppleMember& m, std::int32_t code) {
  if (code >= 0 && code <= 18) return true;
  return code >= 30 && code <= 33 && m.marks[static_cast<std::size_t>(code - 30)] != Mark::Unhandled;
}

void drawMark(Mark mark, SceneCall& call) {
  constexpr int kX = 180, kY = 620;
  switch (mark) {
    case Mark::StickAppleAt:
    case Mark::StickAppleBelow:
      drawBentStick(call.window(), call.dc(), call.pen(), kSceneRop, 6.0f, kX, kY, 0.0f, 0.1f);
      drawFruit(kApple, kX, mark == Mark::StickAppleAt ? kY : kY + 40);
      break;
    case Mark::DottedBar: drawDottedBar(call.window(), call.dc(), call.pen(), kSceneRop, 6.0f, kX, kY); break;
    default: break;
  }
}

void act(const AppleMember& m, SceneCall& call) {
  SceneBlackboard& b = g_blackboard;
  std::int32_t& numeral = g_lexicon.numeralValue;
  const AppleWaits& w = m.waits;
  const std::int32_t code = call.code();
  if (code >= 30) {
    drawMark(m.marks[static_cast<std::size_t>(code - 30)], call);
    return;
  }
  switch (code) {
    case 0:
      numeral = 0;
      b.stepSync = 1;
      break;
    case 1:
      numeral = 2;
      drawFruitRow(kApple, numeral, b.fruitRowSpacing);
      numeral = 0;
      b.stepSync = 1;
      break;
    case 2: case 9: case 11: case 14:
      b.stepSync = 1;
      break;
    case 3: case 4:
      b.stepSync = 1;
      waitCounts(w.takeSteps);
      break;
    case 5:
      if (!handOverPasses()) break;
      numeral = 2;
      takeFruit(kApple, numeral, b.fruitRowSpacing, w.afterRow);
      if (m.printsLeftHand) consolePrintf("%d", b.leftHandX);
      b.stepSync = 1;
      break;
    case 6:
      if (handOverPasses()) {
        liftFruit(kApple);
        b.stepSync = 1;
      }
      break;
    case 7:
      if (!m.holdEqualsLift) eraseHeldFruit(kApple);
      if (handOverPasses()) {
        if (m.holdEqualsLift) eraseHeldFruit(kApple);
        holdFruitAtHands(kApple);
        b.stepSync = 1;
      }
      break;
    case 8:
      if (g_lexicon.showQuantityQuestion == 1) {
        drawFruit(kApple, 60, 520);
        drawWordQueryLabel(call.window(), call.dc(), call.pen(), g_objectNatureScenes.queryWordText, 80, 500);
      }
      b.stepSync = 1;
      break;
    case 10: carryAlongWalk(kApple, handOverPasses(), w.carry); break;
    case 12:
      if (handOverPasses()) {
        drawFruit(kApple, b.leftHandX, b.leftHandY);
        b.stepSync = 1;
      }
      break;
    case 13:
      if (handOverPasses()) {
        drawFruit(kApple, b.heldObjectX[0], b.heldObjectY[0]);
        waitCounts(w.handOn);
        drawFruit(kApple, b.heldObjectX[0], b.heldObjectY[0]);
        drawFruit(kApple, b.heldObjectX[1], b.heldObjectY[1]);
        b.stepSync = 1;
      }
      break;
    default: {  // 15-18: the eat steps
      const bool open = eatTurnOpen() || (m.eatsOnEitherFlag && b.stepSync == 0);
      if (!open) break;
      if (code == 15) eatFirstBite(kApple, w.beforeBite);
      if (code == 16) eatSecondBite(kApple, w.biteFirst, w.biteLast);
      if (code == 17) waitCounts(w.chew);
      closeEatTurn();
      if (m.eatsOnEitherFlag) b.stepSync = 1;
      break;
    }
  }
}

void placeRow() { placeFruitRow(g_blackboard.objectX, g_blackboard.objectY); }

SceneCases casesOf(const AppleMember& m) {
  return SceneCases{
      .handles = [&m](std::int32_t code) { return handles(m, code); },
      .act = [&m](SceneCall& call) { act(m, call); },
      .budgetRule = BudgetRule::Guarded,
      .earlyPresets =
          [&m](SceneCall&) {
            if (m.row == RowRule::BeforeFile) placeRow();
          },
      .presets =
          [&m](SceneCall&) {
            if (m.forcedPoint) g_blackboard.objectX = 500, g_blackboard.objectY = 760;
            if (m.row == RowRule::AfterPosition) placeRow();
          },
      .stillPicture = {},
  };
}

void play(std::size_t member) { runMemberStep<kMembers, casesOf>(member); }

}  // namespace

void sceneApple00300500() { play(0); }
void sceneApple00300600() { play(1); }
void sceneApple00300700() { play(2); }
void sceneApple00300400() { play(3); }
void sceneApple00300100() { play(4); }
void sceneApple00300200() { play(5); }
void sceneApple00300300() { play(6); }

}  // namespace kesu
