// The fruit eaten or handed over in an embedded clause (苹果/橘子/梨子 _ss0033…n, the object of
// 让她吃… or 叫他拿…) and the orange as object of the main clause (橘子_ss00300000n), which
// eats at fixed points: the fruit follows the giver's hands and the eater's eat frames, one
// step per call. One step routine serves the nine members; the table says where they differ.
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

// The kinds of member: the apple that eats at the eat frames (and its carrying and table-taking
// variants), the oranges and pears that eat at their own eat points, the orange of the main
// clause that eats at fixed points.
enum class Kind { Apple, Apple002, Apple700, Orange, Pear, MainOrange };

// A point relative to the object point, the second or third object point, or fixed.
enum class Base { Fixed, Object, Object2, Object3 };
struct Point {
  Base base = Base::Fixed;
  int dx = 0, dy = 0;
  WalkPoint at() const {
    const SceneBlackboard& b = g_blackboard;
    switch (base) {
      case Base::Object: return {b.objectX + dx, b.objectY + dy};
      case Base::Object2: return {b.object2X + dx, b.object2Y + dy};
      case Base::Object3: return {b.object3X + dx, b.object3Y + dy};
      case Base::Fixed: break;
    }
    return {dx, dy};
  }
};

// Where a member puts the object point and the fruit row before the step.
enum class Placing {
  RowAtFixedBeforeFile,  // object point and row (500, 760) before the file; the file then sets the object point
  RowAtObject,           // row at the object point as it stands after the file
  ForcedAndRow,          // object point and row (500, 760) whatever the file says
};

struct EmbeddedMember {
  SceneId id;
  FruitGlyph glyph;
  Kind kind;
  Placing placing;
  std::uint64_t wait;           // the busy count of the eat steps
  bool extraWaits;              // the oranges of 00330000 and 00330001 wait once more in 15-17
  bool questionForm;            // codes 61-64 (让_ss00200500v)
  Point handOverEnd;            // the apple's last fruit of code 13
  Point eatSmall;               // the width-2 fruit of the apple's code 16 (and 18: `eatSmallLast`)
  Point eatSmallLast;
  Point eatA, eatB;             // the oranges' and pears' eat points
};

constexpr Point P(int x, int y) { return {Base::Fixed, x, y}; }

const std::array<EmbeddedMember, 9> kMembers = {{
    {SceneId::sceneApple00330000, drawApple, Kind::Apple, Placing::RowAtFixedBeforeFile, 600, false, false,
     {Base::Object, -10, 30}, {Base::Object, 0, 0}, {Base::Object, 10, 20}, {}, {}},
    {SceneId::sceneApple00330002, drawApple, Kind::Apple002, Placing::RowAtObject, 600, false, false,
     {Base::Object2, 0, 0}, {Base::Object3, -10, -62}, {Base::Object3, -10, -62}, {}, {}},
    {SceneId::sceneApple00330700, drawApple, Kind::Apple700, Placing::ForcedAndRow, 100, false, false,
     P(160, 680), {}, {}, {}, {}},
    {SceneId::sceneOrange00330000, drawOrange, Kind::Orange, Placing::RowAtObject, 100, true, false, {}, {}, {},
     P(170, 638), P(170, 658)},
    {SceneId::sceneOrange00330001, drawOrange, Kind::Orange, Placing::RowAtObject, 100, true, false, {}, {}, {},
     {Base::Object2, 30, -38}, {Base::Object2, 30, -38}},
    {SceneId::sceneOrange00330501, drawOrange, Kind::Orange, Placing::RowAtFixedBeforeFile, 100, false, true, {},
     {}, {}, {Base::Object2, 0, 0}, {Base::Object2, 0, -48}},
    {SceneId::scenePear00330000, drawPear, Kind::Pear, Placing::RowAtObject, 100, false, false, {}, {}, {},
     P(170, 638), {}},
    {SceneId::scenePear00330001, drawPear, Kind::Pear, Placing::RowAtObject, 100, false, false, {}, {}, {},
     {Base::Object2, 0, -62}, {}},
    {SceneId::sceneOrange00300000, drawOrange, Kind::MainOrange, Placing::ForcedAndRow, 0, false, false, {}, {},
     {}, {}, {}},
}};

bool handles(const EmbeddedMember& m, std::int32_t code) {
  if (code == 0 || (code >= 11 && code <= 18)) return true;
  switch (m.kind) {
    case Kind::Apple700: return code >= 1 && code <= 8;
    case Kind::Pear: return code == 19 || code == 20;
    case Kind::Orange: return m.questionForm && code >= 61 && code <= 64;
    default: return false;
  }
}

void drawAt(FruitGlyph g, const Point& p) {
  const WalkPoint w = p.at();
  drawFruit(g, w.x, w.y);
}

void drawSmallAt(FruitGlyph g, int widthEntry, const Point& p) {
  const WalkPoint w = p.at();
  drawEatGlyphAt(g, widthEntry, 2, w.x, w.y);
}

// The apples' codes (the apple of the eat frames, its carrying twin and its table twin).
void actApple(const EmbeddedMember& m, std::int32_t code) {
  SceneBlackboard& b = g_blackboard;
  const FruitGlyph g = m.glyph;
  std::int32_t& numeral = g_lexicon.numeralValue;
  const bool ready = b.stepSync == 0;
  switch (code) {
    case 0: numeral = 0; break;
    case 1:
      if (numeral == 0) numeral = 2;
      drawFruitRow(g, numeral, b.fruitRowSpacing);
      b.stepSync = 1;
      break;
    case 2: case 3: case 4: case 8:
      if (ready) b.stepSync = 1;
      break;
    case 5:
      if (ready) {
        if (numeral == 0) numeral = 2;
        takeFruit(g, numeral, b.fruitRowSpacing);
        b.stepSync = 1;
      }
      break;
    case 6:
      if (ready) {
        liftFruit(g);
        b.stepSync = 1;
      }
      break;
    case 7:
      eraseHeldFruit(g);
      if (ready) {
        holdFruitAtHands(g);
        b.stepSync = 1;
      }
      break;
    case 11:
      if (m.kind != Kind::Apple002) {
        b.stepSync = 1;
      } else if (ready) {  // the carry walk
        b.stepSync = 1;
        eraseHeldFruit(g);
        carryLine(g);
        flashFruit(g, b.object2X, b.object2Y);
      }
      break;
    case 12: case 14:
      if (ready) b.stepSync = 1;
      break;
    case 13:
      if (ready) {
        eraseHeldFruit(g);
        recordHandPoints();
        drawAt(g, m.handOverEnd);
        b.stepSync = 1;
      }
      break;
    case 15:
      if (!eatTurnOpen()) break;
      if (m.kind == Kind::Apple700) {
        eatFirstBite(g);
      } else {
        drawFruit(g, b.leftHandX, b.leftHandY);
        fillEatTables();
        drawEatGlyph(g, 0, 0, 1);
      }
      closeEatTurn();
      break;
    case 16:
      if (!eatTurnOpen()) break;
      if (m.kind == Kind::Apple700) {
        eatSecondBite(g, m.wait, m.wait);
      } else {
        drawEatGlyph(g, 0, 1, 2);
        pace(m.wait);
        drawSmallAt(g, 2, m.eatSmall);
      }
      closeEatTurn();
      break;
    case 17:
      if (!eatTurnOpen()) break;
      if (m.kind != Kind::Apple700) {
        drawFruit(g, b.leftHandX, b.leftHandY);
        pace(m.wait);
        drawEatGlyph(g, 1, 2, 2);
      }
      closeEatTurn();
      break;
    case 18:
      if (!eatTurnOpen()) break;
      if (m.kind != Kind::Apple700) drawSmallAt(g, 2, m.eatSmallLast);
      closeEatTurn();
      break;
  }
}

// The oranges: they take both turns at the first hand-over steps, follow the hands without
// drawing the orange there (the held fruit is removed with the apple glyph) and eat at their
// eat points.
void actOrange(const EmbeddedMember& m, std::int32_t code) {
  SceneBlackboard& b = g_blackboard;
  const FruitGlyph g = m.glyph;
  if (code == 61 || code == 62) code -= 50;  // the question form's first two steps are 11 and 12
  switch (code) {
    case 0:
      g_lexicon.numeralValue = 0;
      b.stepSync = 1;
      break;
    case 11: case 12:
      if (b.stepSync == 0 || b.eatFrameDrawn == 0) b.stepSync = 1, b.eatFrameDrawn = 1;
      break;
    case 13:
      if (b.stepSync == 0) {
        drawFruit(drawApple, b.fruitLeftX, b.fruitLeftY);
        recordHandPoints();
      }
      b.stepSync = 1;
      break;
    case 14:
      drawFruit(drawApple, b.fruitLeftX, b.fruitLeftY);
      drawFruit(drawApple, b.fruitRightX, b.fruitRightY);
      if (b.stepSync == 0) {
        recordHandPoints();
        b.stepSync = 1;
      }
      break;
    case 15:
      if (!eatTurnOpen()) break;
      if (m.questionForm) drawFruit(g, b.object2X, b.object2Y);
      drawFruit(g, b.leftHandX, b.leftHandY);
      fillEatTables();
      if (m.extraWaits) pace(100);
      drawEatGlyph(g, 0, 0, 1);
      closeEatTurn();
      break;
    case 16:
      if (!eatTurnOpen()) break;
      drawEatGlyph(g, 0, 1, 2);
      pace(100);
      drawSmallAt(g, 2, m.eatA);
      if (m.extraWaits) pace(100);
      closeEatTurn();
      break;
    case 17:
      if (!eatTurnOpen()) break;
      drawFruit(g, b.leftHandX, b.leftHandY);
      drawEatGlyph(g, 1, 2, 2);
      if (m.extraWaits) pace(100);
      closeEatTurn();
      break;
    case 18:
      if (!eatTurnOpen()) break;
      drawSmallAt(g, 2, m.eatB);
      closeEatTurn();
      break;
  }
}

// The question-form hand-over of 让_ss00200500v (63, 64), which differs from 13 and 14 in
// when the turn flag and the records change.
void actOrangeQuestionHandOver(std::int32_t code) {
  SceneBlackboard& b = g_blackboard;
  if (code == 63) {
    if (b.stepSync == 0) {
      drawFruit(drawApple, b.fruitLeftX, b.fruitLeftY);
      recordHandPoints();
      b.stepSync = 1;
    }
  } else {  // 64
    drawFruit(drawApple, b.fruitLeftX, b.fruitLeftY);
    drawFruit(drawApple, b.fruitRightX, b.fruitRightY);
    if (b.stepSync == 0) b.stepSync = 1;
    recordHandPoints();
  }
}

// The pears: they follow the hands without drawing and eat at their eat point.
void actPear(const EmbeddedMember& m, std::int32_t code) {
  SceneBlackboard& b = g_blackboard;
  const FruitGlyph g = m.glyph;
  switch (code) {
    case 0:
      g_lexicon.numeralValue = 0;
      b.stepSync = 1;
      break;
    case 11: case 12: b.stepSync = 1; break;
    case 13:
      if (b.stepSync == 0) recordHandPoints();
      b.stepSync = 1;
      break;
    case 14:
      if (b.stepSync == 0) {
        recordHandPoints();
        b.stepSync = 1;
      }
      break;
    case 15:
      if (!eatTurnOpen()) break;
      fillEatTables();
      drawSmallAt(g, 2, m.eatA);
      closeEatTurn();
      break;
    case 16:
      if (!eatTurnOpen()) break;
      drawFruit(g, b.leftHandX, b.leftHandY);
      pace(100);
      drawEatGlyph(g, 1, 2, 2);
      drawFruit(g, b.leftHandX, b.leftHandY);
      closeEatTurn();
      break;
    case 17:
      if (!eatTurnOpen()) break;
      drawEatGlyph(g, 1, 2, 2);
      drawSmallAt(g, 2, m.eatA);
      closeEatTurn();
      break;
    default:  // 18-20
      if (eatTurnOpen()) closeEatTurn();
      break;
  }
}

// The orange of the main clause: laid out, handed over and eaten at fixed points.
void actMainOrange(const EmbeddedMember& m, std::int32_t code) {
  SceneBlackboard& b = g_blackboard;
  const FruitGlyph g = m.glyph;
  switch (code) {
    case 0: b.stepSync = 1; break;
    case 11:
      if (b.stepSync == 0) {
        drawFruit(g, 160, 680);
        b.stepSync = 1;
      }
      break;
    case 12: case 14:
      if (b.stepSync == 0) b.stepSync = 1;
      break;
    case 13:
      drawFruit(g, 160, 680);
      if (b.stepSync == 0) {
        eraseHeldFruit(drawApple);
        recordHandPoints();
        drawFruit(g, 160, 680);
        b.stepSync = 1;
      }
      break;
    case 15:
      if (eatTurnOpen()) {
        drawFruit(g, 100, 600);
        drawFruit(g, 100, 650);
        closeEatTurn();
      }
      break;
    case 16:
      drawFruit(g, 20, 700);
      if (eatTurnOpen()) {
        drawFruit(g, 100, 750);
        closeEatTurn();
      }
      break;
    case 17:
      drawFruit(g, 20, 500);
      if (eatTurnOpen()) {
        drawFruit(g, 100, 700);
        closeEatTurn();
      }
      break;
    default: break;  // 18: budget and cursor only
  }
}

void act(const EmbeddedMember& m, std::int32_t code) {
  switch (m.kind) {
    case Kind::Apple: case Kind::Apple002: case Kind::Apple700: actApple(m, code); break;
    case Kind::Orange:
      if (code == 63 || code == 64) actOrangeQuestionHandOver(code);
      else actOrange(m, code);
      break;
    case Kind::Pear: actPear(m, code); break;
    case Kind::MainOrange: actMainOrange(m, code); break;
  }
}

SceneCases casesOf(const EmbeddedMember& m) {
  return SceneCases{
      .handles = [&m](std::int32_t code) { return handles(m, code); },
      .act = [&m](SceneCall& call) { act(m, call.code()); },
      .budgetRule = BudgetRule::Guarded,
      .earlyPresets =
          [&m](SceneCall&) {
            if (m.placing != Placing::RowAtFixedBeforeFile) return;
            g_blackboard.objectX = 500, g_blackboard.objectY = 760;
            placeFruitRow(500, 760);
          },
      .presets =
          [&m](SceneCall&) {
            SceneBlackboard& b = g_blackboard;
            if (m.placing == Placing::ForcedAndRow) {
              b.objectX = 500, b.objectY = 760;
              placeFruitRow(500, 760);
            } else if (m.placing == Placing::RowAtObject) {
              placeFruitRow(b.objectX, b.objectY);
            }
          },
      .stillPicture = {},
  };
}

void play(std::size_t member) { runMemberStep<kMembers, casesOf>(member); }

}  // namespace

void sceneApple00330000() { play(0); }
void sceneApple00330002() { play(1); }
void sceneApple00330700() { play(2); }
void sceneOrange00330000() { play(3); }
void sceneOrange00330001() { play(4); }
void sceneOrange00330501() { play(5); }
void scenePear00330000() { play(6); }
void scenePear00330001() { play(7); }
void sceneOrange00300000() { play(8); }

}  // namespace kesu
