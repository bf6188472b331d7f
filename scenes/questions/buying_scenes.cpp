// The buying problem on screen. Clause 1, the price statement, is one row at height 600: the
// items (apples or pears), then one violet stroke per yuan and the glyph 元. Clause 2, the
// question, is a row of 元 glyphs for the sum, a row of items, and the result line: a double
// bar, a bent stick for 几, one item and, when the worked-out answer is 6, a six.
// The six scenes are one routine and a table.
#include <algorithm>
#include <array>

#include "scenes/blackboard.h"
#include "scenes/glyphs.h"
#include "scenes/questions/buying_quantities.h"
#include "scenes/questions/questions_entries.h"
#include "scenes/questions/questions_state.h"
#include "scenes/scene_step.h"
#include "state/collocation_state.h"
#include "state/lexicon_state.h"

namespace kesu {

// Clamps the range to the slots that exist, so a negative first starts at slot 0 and a last past
// the end stops at the final slot; an empty range gives absent. Example: with first 3, the key at
// slot 3 gives positionZero, at slot 5 gives 0, and in no slot gives absent.
std::int32_t lookUpSlotQuantity(std::string_view key, const SlotTexts& slots, int first, int last,
                                std::int32_t positionZero, std::int32_t absent) {
  first = std::max(first, 0);
  last = std::min(last, static_cast<int>(slots.size()) - 1);
  for (int s = first; s <= last; ++s)
    if (slots[static_cast<std::size_t>(s)] == key) return s == first ? positionZero : 0;
  return absent;
}

namespace {

// One row of the caller table: the key text searched for, the token array of g_sentence that holds
// the slots, and the last slot searched.
struct QuantityCaller {
  std::string_view key;
  SlotTexts SentenceAnalysis::*slots;
  bool clause2;  // searches from the first clause-2 slot (the clause-1 word count) to 7
  int last;
};

// Indexed by the SlotQuantityCaller value, so the rows must stay in the enum's order.
const std::array<QuantityCaller, 4> kQuantityCallers = {{
    {"苹果_ss11000410n", &SentenceAnalysis::subjectToken, false, 4},
    {"钱_ss13000410n", &SentenceAnalysis::objectToken, false, 4},
    {"钱_ss11000520n", &SentenceAnalysis::subjectToken, true, 7},
    {"苹果_ss13000520n", &SentenceAnalysis::objectToken, true, 7},
}};

}  // namespace

std::int32_t slotQuantityFor(SlotQuantityCaller caller) {
  const QuantityCaller& c = kQuantityCallers.at(static_cast<std::size_t>(caller));
  QuestionSceneState& q = g_questionScenes;
  std::int32_t positionZero = 0, absent = 0;
  // The clause-1 apple caller gives 1 when its word is absent. The clause-1 money caller gives its
  // previous count, so a missing word repeats the last strokes. Both clause-2 callers give 0.
  switch (caller) {
    case SlotQuantityCaller::Apple11000410: positionZero = g_lexicon.quantityB, absent = 1; break;
    case SlotQuantityCaller::Money13000410: positionZero = g_lexicon.quantityA, absent = q.money13000410Count; break;
    case SlotQuantityCaller::Money11000520: positionZero = g_lexicon.quantityC; break;
    case SlotQuantityCaller::Apple13000520: positionZero = q.quantityAnswer; break;
  }
  int first = 0;
  // Example: a clause 1 with 3 subject words makes Money11000520 search subject slots 3 to 7. The
  // key at slot 3 gives quantityC and at slot 6 gives 0. A word count of 0 or 6 returns 1 without
  // searching.
  if (c.clause2) {
    first = caller == SlotQuantityCaller::Money11000520 ? g_collocationRun.clause1SubjectCount()
                                                       : g_collocationRun.clause1ObjectCount();
    if (first < 1 || first > 5) return 1;
  }
  // Reads the slot array through the row's member pointer.
  return lookUpSlotQuantity(c.key, g_sentence.*c.slots, first, c.last, positionZero, absent);
}

std::int32_t appleAnswerOr(std::int32_t previous) {
  const LexiconState& l = g_lexicon;
  // The division comes before the multiply, so the quotient is truncated: quantityB 7, quantityA 2
  // and quantityC 3 give 3 * 3 = 9. The multiply is done in 64 bits and narrowed back.
  if (l.quantityA <= 0) return previous;
  return static_cast<std::int32_t>(static_cast<std::int64_t>(l.quantityB / l.quantityA) * l.quantityC);
}

std::int32_t pearAnswerOr(std::int32_t previous) {
  const LexiconState& l = g_lexicon;
  // A price of 0 or below keeps previous. Otherwise the product is formed in 64 bits, narrowed to
  // 32 bits, then divided: itemCount 2, moneyAmount 6 and itemPrice 2 give 12 / 2 = 6.
  if (l.itemPrice <= 0) return previous;
  const std::int64_t product = static_cast<std::int64_t>(static_cast<std::int32_t>(
      static_cast<std::int64_t>(l.itemCount) * l.moneyAmount));
  return static_cast<std::int32_t>(product / l.itemPrice);
}

namespace {

enum class Fruit { None, Apple, Pear };
enum class BuyingRole { StatementItem, StatementMoney, QuestionMoney, QuestionItem };

// The role picks the branch of buyingAct, the fruit picks the item drawn, and the row place is
// written to the blackboard by the presets.
struct BuyingScene {
  SceneId id;
  BuyingRole role;
  Fruit fruit;
  int rowX, rowY, rowSpacing;
};

// Each row's index is the one its entry point passes to runBuying. The row place is the first item
// and its spacing; for example, the statement rows put item i at x = 260 + 40 * i, y = 600.
const BuyingScene kBuyingScenes[] = {
    {SceneId::sceneApple11000410, BuyingRole::StatementItem, Fruit::Apple, 260, 600, 40},
    {SceneId::scenePear11000410, BuyingRole::StatementItem, Fruit::Pear, 260, 600, 40},
    {SceneId::sceneMoney13000410, BuyingRole::StatementMoney, Fruit::None, 330, 600, 40},
    {SceneId::sceneMoney11000520, BuyingRole::QuestionMoney, Fruit::None, 130, 700, 60},
    {SceneId::sceneApple13000520, BuyingRole::QuestionItem, Fruit::Apple, 160, 760, 40},
    {SceneId::scenePear13000520, BuyingRole::QuestionItem, Fruit::Pear, 160, 760, 40},
};

// The codes each role's scene accepts. buyingAct acts only on 0, 1, 18, 30 and 40 among them, and
// each role uses only some of those; the other accepted codes do nothing there.
bool buyingHandles(BuyingRole role, std::int32_t code) {
  switch (role) {
    case BuyingRole::StatementItem:
    case BuyingRole::StatementMoney:
      return (code >= 0 && code <= 10) || (code >= 17 && code <= 19) || (code >= 30 && code <= 33);
    case BuyingRole::QuestionMoney:
      return (code >= 0 && code <= 13) || (code >= 30 && code <= 33) || (code >= 40 && code <= 43);
    case BuyingRole::QuestionItem:
      return (code >= 0 && code <= 10) || (code >= 30 && code <= 32) || (code >= 40 && code <= 43);
  }
  return false;
}

// An apple for Fruit::Apple, a pear for any other value.
void drawFruit(SceneCall& call, Fruit fruit, int x, int y) {
  if (fruit == Fruit::Apple) drawApple(call.window(), call.dc(), call.pen(), kSceneRop, 6, x, y, 0, 1.57f);
  else drawPear(call.window(), call.dc(), call.pen(), kSceneRop, 6, x, y, 0, 1.57f);
}

// Items i = 0 ... count - 1 of the fruit row.
void drawFruitRow(SceneCall& call, Fruit fruit, std::int32_t count) {
  const SceneBlackboard& b = g_blackboard;
  // A count of 0 or below draws nothing.
  for (std::int32_t i = 0; i < count; ++i) drawFruit(call, fruit, b.fruitRowX + i * b.fruitRowSpacing, b.fruitRowY);
}

void buyingAct(const BuyingScene& m, SceneCall& call) {
  SceneBlackboard& b = g_blackboard;
  QuestionSceneState& q = g_questionScenes;
  const WindowHandle w = call.window();
  const DcHandle dc = call.dc();
  const Pen& pen = call.pen();
  const int code = call.code();
  switch (m.role) {
    case BuyingRole::StatementItem:
      if (code == 18) {
        if (m.fruit == Fruit::Apple) {
          const std::int32_t count = slotQuantityFor(SlotQuantityCaller::Apple11000410);
          drawFruitRow(call, m.fruit, count);
          // Storing the clause-1 apple count lets the question's six test use it when
          // appleAnswerOr keeps the previous value.
          q.appleAnswer = count;
        } else {
          drawFruitRow(call, m.fruit, g_lexicon.itemCount);
        }
      } else if (code == 30) {
        // The dotted bar goes 100 px right of the recorded left held point.
        drawDottedBar(w, dc, pen, kSceneRop, 2.0f, b.fruitLeftX + 100, b.fruitLeftY);
      }
      break;
    case BuyingRole::StatementMoney:
      if (code == 18) {
        // The count is stored before drawing, so a later call whose word is in no slot draws the
        // same number of strokes.
        q.money13000410Count = slotQuantityFor(SlotQuantityCaller::Money13000410);
        for (std::int32_t i = 0; i < q.money13000410Count; ++i)
          drawVioletBar(w, dc, pen, kSceneRop, 2.0f, b.fruitRowX + i * b.fruitRowSpacing, b.fruitRowY);
        // The 元 glyph sits a fixed 40 px past the row start, wherever the last stroke ends.
        drawYuanGlyph(w, dc, pen, kSceneRop, 1.0f, b.fruitRowX + 40, b.fruitRowY);
      }
      break;
    case BuyingRole::QuestionMoney:
      // Code 0 clears numeralValue, which the pear question row draws as its count, and raises
      // stepSync.
      if (code == 0) {
        b.partnerRedrawMode = 0;
        g_lexicon.numeralValue = 0;
        b.stepSync = 1;
      } else if (code == 40) {
        const std::int32_t n = slotQuantityFor(SlotQuantityCaller::Money11000520);
        for (std::int32_t i = 0; i < n; ++i)
          drawYuanGlyph(w, dc, pen, kSceneRop, 1.0f, b.fruitRowX + i * b.fruitRowSpacing, b.fruitRowY);
      }
      break;
    case BuyingRole::QuestionItem:
      if (code == 1) {
        if (m.fruit == Fruit::Apple) {
          drawFruitRow(call, m.fruit, slotQuantityFor(SlotQuantityCaller::Apple13000520));
          // After the row is drawn, the apple answer is recomputed from the lexicon quantities.
          // With quantityA at 0 or below, the stored count stays.
          q.appleAnswer = appleAnswerOr(q.appleAnswer);
        } else {
          drawFruitRow(call, m.fruit, g_lexicon.numeralValue);
        }
      } else if (code == 30) {
        drawBentStick(w, dc, pen, kSceneRop, 1.57f, b.object2X + 30, b.object2Y, 0.8f, 1.9f);
      } else if (code == 40) {
        // The result line is placed relative to object2: the double bar 200 px left, the 几 stick
        // 60 px left only when howManyPronounAsked is 1, and the item at object2 itself.
        drawDoubleBar(w, dc, pen, kSceneRop, 0.6f, b.object2X - 200, b.object2Y);
        if (g_lexicon.howManyPronounAsked == 1)
          drawBentStick(w, dc, pen, kSceneRop, 1.57f, b.object2X - 60, b.object2Y, 0.8f, 1.9f);
        drawFruit(call, m.fruit, b.object2X, b.object2Y);
        std::int32_t answer = q.appleAnswer;
        if (m.fruit == Fruit::Pear) {
          // The pear answer is recomputed only when predicate slot 1 holds the 买 key and attribute
          // slot 3 holds the 几 key. Otherwise the last pear answer is the one tested.
          if (g_sentence.predicateToken[1] == "买_ss12000521v" && g_sentence.attributeToken[3] == "几_ss14000520ry")
            q.pearAnswer = pearAnswerOr(q.pearAnswer);
          answer = q.pearAnswer;
        }
        // The six is drawn at a fixed point, apart from the object2 place.
        if (answer == 6) drawSixGlyph(w, dc, pen, kSceneRop, 1.0f, 670, 700);
      }
      break;
  }
}

// The lambdas hold a reference to a row of kBuyingScenes, which lives for the whole program. The
// presets write that row's place to the blackboard, where drawFruitRow and the stroke and glyph
// loops read it.
SceneCases buyingCases(const BuyingScene& m) {
  return {
      .handles = [&m](std::int32_t code) { return buyingHandles(m.role, code); },
      .act = [&m](SceneCall& call) { buyingAct(m, call); },
      .budgetRule = BudgetRule::Guarded,
      .earlyPresets = {},
      .presets =
          [&m](SceneCall&) {
            g_blackboard.fruitRowX = m.rowX;
            g_blackboard.fruitRowY = m.rowY;
            g_blackboard.fruitRowSpacing = m.rowSpacing;
          },
      .stillPicture = {},
  };
}

// The index is a row of kBuyingScenes.
void runBuying(int index) { runMemberStep<kBuyingScenes, buyingCases>(static_cast<std::size_t>(index)); }

}  // namespace

// Each entry point passes the index of its own row in kBuyingScenes.
void sceneApple11000410() { runBuying(0); }
void scenePear11000410() { runBuying(1); }
void sceneMoney13000410() { runBuying(2); }
void sceneMoney11000520() { runBuying(3); }
void sceneApple13000520() { runBuying(4); }
void scenePear13000520() { runBuying(5); }

}  // namespace kesu
