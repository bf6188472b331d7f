// The fruit as the object of the main clause (苹果_ss00300000n, 苹果_ss00300002n,
// 橘子_ss00300002n, 梨子_ss00300000n): the fruit lies in a row on the table, goes into the
// actor's hands, is carried, handed over and eaten, one step per call, following the actor
// and eater scenes of the same round through the turn flag, the hand points and the eat
// frames. One step routine serves the four members; the table says where they differ.
#include <array>

#include "platform/timing.h"
#include "scenes/blackboard.h"
#include "scenes/glyphs.h"
#include "scenes/object_nature/fruit_steps.h"
#include "scenes/object_nature/object_nature_entries.h"
#include "scenes/scene_step.h"
#include "scenes/walk.h"
#include "state/lexicon_state.h"

namespace kesu {
namespace {

// Where a member draws a fruit that is not held: the object point, the third object point,
// the second object point or a fixed point.
enum class Place { Object, Object3, Object2, Fixed };

struct PlacePoint {
  Place place = Place::Object;
  int x = 0, y = 0;  // the fixed point
};

WalkPoint pointOf(const PlacePoint& p) {
  const SceneBlackboard& b = g_blackboard;
  switch (p.place) {
    case Place::Object: return {b.objectX, b.objectY};
    case Place::Object3: return {b.object3X, b.object3Y};
    case Place::Object2: return {b.object2X, b.object2Y};
    case Place::Fixed: break;
  }
  return {p.x, p.y};
}

struct MainFruitMember {
  SceneId id;
  FruitGlyph glyph;
  bool pear;                // the pear's own codes (row of two, carried walk, hand-on)
  bool publishesSpacing;    // fruitRowSpacing := 40 in the presets
  bool drawsOnReceive;      // codes 12 and 14 draw a fruit at the object point
  // Code 11: the telling member ends its carry line with a flash at the object point, inside
  // the turn test; the others end it with a flash at `carryEnd` whatever the test gave.
  bool carryEndInsideTurn;
  PlacePoint carryEnd;
  PlacePoint handOverEnd;   // the last fruit of code 13
  PlacePoint markPoint;     // the fruit of codes 30-33
};

const std::array<MainFruitMember, 4> kMembers = {{
    {SceneId::sceneApple00300000, drawApple, false, false, true, true, {Place::Object}, {Place::Object},
     {Place::Object}},
    {SceneId::sceneApple00300002, drawApple, false, true, false, false, {Place::Object3},
     {Place::Fixed, 160, 680}, {Place::Object3}},
    {SceneId::sceneOrange00300002, drawOrange, false, true, false, false, {Place::Object2},
     {Place::Fixed, 160, 680}, {Place::Fixed, 268, 700}},
    {SceneId::scenePear00300000, drawPear, true, true, false, false, {Place::Object}, {Place::Object},
     {Place::Object}},
}};

constexpr int kRowSpacing = 40;

// The pear's carried walk: a wait before and after the pair of each outward pass.
constexpr CarryWaits kPearCarryWaits{.out = {.beforeLeft = 100, .afterRight = 100}, .back = {}, .beforeFinal = 0};

bool ready() { return g_blackboard.stepSync == 0; }

// Codes 0 to 9: the row laid out, the fruit taken, lifted and held.
void layOutAndTake(const MainFruitMember& m, std::int32_t code) {
  SceneBlackboard& b = g_blackboard;
  const FruitGlyph g = m.glyph;
  std::int32_t& numeral = g_lexicon.numeralValue;
  const int spacing = m.publishesSpacing ? b.fruitRowSpacing : kRowSpacing;
  switch (code) {
    case 0:
      if (m.pear) numeral = 0;
      b.stepSync = 1;
      break;
    case 1:
      if (m.pear) numeral = 2;
      drawFruitRow(g, numeral, spacing);
      if (m.pear) numeral = 0;
      b.stepSync = 1;
      break;
    case 5:
      if (ready()) {
        if (m.pear) numeral = 2;
        takeFruit(g, numeral, spacing);
        b.stepSync = 1;
      }
      break;
    case 6:
      if (ready()) {
        liftFruit(g);
        b.stepSync = 1;
      }
      break;
    case 7:
      eraseHeldFruit(g);
      if (ready()) {
        holdFruitAtHands(g);
        b.stepSync = 1;
      }
      break;
    case 9:
      if (m.pear || ready()) b.stepSync = 1;
      break;
    default:  // 2, 3, 4, 8
      b.stepSync = 1;
      break;
  }
}

// Code 11 of the fruits other than the pear: the carry line from the walker to the second
// target, ended with a flash at the member's carry end.
void carryAlongLine(const MainFruitMember& m) {
  const FruitGlyph g = m.glyph;
  if (ready()) {
    g_blackboard.stepSync = 1;
    eraseHeldFruit(g);
    carryLine(g);
    if (m.carryEndInsideTurn) {
      const WalkPoint o = pointOf(m.carryEnd);
      flashFruit(g, o.x, o.y);
    }
  }
  if (!m.carryEndInsideTurn) {
    const WalkPoint p = pointOf(m.carryEnd);
    flashFruit(g, p.x, p.y);
  }
}

// Codes 10 to 14: the fruit carried and handed over.
void carryAndHandOver(const MainFruitMember& m, std::int32_t code) {
  SceneBlackboard& b = g_blackboard;
  const FruitGlyph g = m.glyph;
  switch (code) {
    case 10:
      if (m.pear) {
        carryAlongWalk(g, ready(), kPearCarryWaits);
      } else if (ready()) {
        b.stepSync = 1;
      }
      break;
    case 11:
      if (m.pear) b.stepSync = 1;
      else carryAlongLine(m);
      break;
    case 12:
      if (ready()) {
        b.stepSync = 1;
        if (m.pear) drawFruit(g, b.leftHandX, b.leftHandY);
        if (m.drawsOnReceive) drawFruit(g, b.objectX, b.objectY);
      }
      break;
    case 13:
      if (!ready()) break;
      if (m.pear) {
        drawFruit(g, b.heldObjectX[0], b.heldObjectY[0]);
        pace(100);
        drawFruit(g, b.heldObjectX[0], b.heldObjectY[0]);
        drawFruit(g, b.heldObjectX[1], b.heldObjectY[1]);
      } else {
        eraseHeldFruit(g);
        recordHandPoints();
        const WalkPoint p = pointOf(m.handOverEnd);
        drawFruit(g, p.x, p.y);
      }
      b.stepSync = 1;
      break;
    case 14:
      if (ready()) {
        if (m.drawsOnReceive) drawFruit(g, b.objectX, b.objectY);
        b.stepSync = 1;
      }
      break;
  }
}

// Codes 15 to 18: the bites, each on the eater's turn.
void eat(const MainFruitMember& m, std::int32_t code) {
  if (!eatTurnOpen()) return;
  if (code == 15) eatFirstBite(m.glyph);
  if (code == 16) eatSecondBite(m.glyph, 100, m.pear ? 100 : 0);
  if (code == 17) pace(100);
  closeEatTurn();
}

void act(const MainFruitMember& m, SceneCall& call) {
  const std::int32_t code = call.code();
  if (code <= 9) {
    layOutAndTake(m, code);
  } else if (code <= 14) {
    carryAndHandOver(m, code);
  } else if (code <= 18) {
    eat(m, code);
  } else {  // 30-33
    const WalkPoint p = pointOf(m.markPoint);
    drawFruit(m.glyph, p.x, p.y);
  }
}

SceneCases casesOf(const MainFruitMember& m) {
  return SceneCases{
      .handles = [pear = m.pear](std::int32_t code) {
        return (code >= 0 && code <= 18) || (!pear && code >= 30 && code <= 33);
      },
      .act = [&m](SceneCall& call) { act(m, call); },
      .budgetRule = BudgetRule::Guarded,
      .earlyPresets = {},
      .presets =
          [&m](SceneCall& call) {
            SceneBlackboard& b = g_blackboard;
            b.fruitRowX = b.objectX;
            b.fruitRowY = b.objectY;
            if (m.publishesSpacing) b.fruitRowSpacing = kRowSpacing;
            if (m.pear) {
              // With 和 the pear follows the first clause's actor: it plays the entry at which
              // that actor stands and moves it on with its own cursor.
              if (g_lexicon.andConjunction == 1) g_scripts.objectCursor = g_scripts.clause1SubjectCursor;
              call.advanceAlso(&ScriptBoard::clause1SubjectCursor);
            }
          },
      .stillPicture = [&m](SceneCall&) { drawFruit(m.glyph, 300, 700); },
  };
}

void play(int member) { runMemberStep<kMembers, casesOf>(static_cast<std::size_t>(member)); }

}  // namespace

void sceneApple00300000() { play(0); }
void sceneApple00300002() { play(1); }
void sceneOrange00300002() { play(2); }
void scenePear00300000() { play(3); }

}  // namespace kesu
