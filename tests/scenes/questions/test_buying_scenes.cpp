// The buying problem: the slot-quantity lookup, the answers, and the six money and fruit scenes
// in the order of the word loop and the dispatch rounds; the buying example end to end.
#include <gtest/gtest.h>

#include "../figures/figures_test_support.h"
#include "common/console.h"
#include "driver/hand_over.h"
#include "driver/passage_preparation.h"
#include "driver/sentence_loop.h"
#include "scenes/questions/buying_quantities.h"
#include "scenes/questions/questions_entries.h"
#include "scenes/questions/questions_state.h"
#include "state/collocation_state.h"
#include "state/lexicon_state.h"
#include "state/sentence_state.h"

namespace kesu::scene_test {
namespace {

class BuyingScenes : public FigureSceneTest {
 protected:
  // The words and quantities of 一个苹果是一元钱，六元钱买几个苹果？ as the word loop and the
  // checks leave them.
  void buyingSentence() {
    SentenceAnalysis& s = g_sentence;
    s.subjectToken[0] = "苹果_ss11000410n";
    s.subjectToken[1] = "钱_ss11000520n";
    s.objectToken[0] = "钱_ss13000410n";
    s.objectToken[1] = "苹果_ss13000520n";
    LexiconState& l = g_lexicon;
    l.quantityA = 1, l.quantityB = 1, l.quantityC = 6;
    l.itemCount = 1, l.itemPrice = 1, l.moneyAmount = 6;
    l.howManyPronounAsked = 1;
    g_collocationRun.clauseComponentCounts[1][1] = 1;
    g_collocationRun.clauseComponentCounts[1][3] = 1;
  }
};

TEST_F(BuyingScenes, SlotQuantityLookup) {
  SlotTexts slots{};
  slots[2] = "苹果_ss11000410n";
  EXPECT_EQ(lookUpSlotQuantity("苹果_ss11000410n", slots, 0, 4, 5, 1), 0);  // a later position
  EXPECT_EQ(lookUpSlotQuantity("苹果_ss11000410n", slots, 2, 7, 5, 1), 5);  // the first slot searched
  EXPECT_EQ(lookUpSlotQuantity("苹果_ss11000410n", slots, 3, 7, 5, 1), 1);  // earlier slots are not seen
  EXPECT_EQ(lookUpSlotQuantity("苹果", slots, 0, 7, 5, -3), -3);           // whole texts only

  buyingSentence();
  g_questionScenes.quantityAnswer = 6;
  EXPECT_EQ(slotQuantityFor(SlotQuantityCaller::Apple11000410), 1);
  EXPECT_EQ(slotQuantityFor(SlotQuantityCaller::Money13000410), 1);
  EXPECT_EQ(slotQuantityFor(SlotQuantityCaller::Money11000520), 6);
  EXPECT_EQ(slotQuantityFor(SlotQuantityCaller::Apple13000520), 6);
  g_sentence.subjectToken[0] = "";
  EXPECT_EQ(slotQuantityFor(SlotQuantityCaller::Apple11000410), 1);  // absent: 1
  g_sentence.objectToken[0] = "";
  g_questionScenes.money13000410Count = 4;
  EXPECT_EQ(slotQuantityFor(SlotQuantityCaller::Money13000410), 4);  // absent: the previous count
  for (int c : {0, 6}) {  // clause-1 counts outside 1-5: 1, unsearched
    g_collocationRun.clauseComponentCounts[1][1] = c;
    EXPECT_EQ(slotQuantityFor(SlotQuantityCaller::Money11000520), 1) << c;
  }
  g_collocationRun.clauseComponentCounts[1][3] = 2;  // the key before the clause's first slot
  EXPECT_EQ(slotQuantityFor(SlotQuantityCaller::Apple13000520), 0);

  // The answers keep their order of operations and skip a zero divisor.
  g_lexicon.quantityA = 2;
  EXPECT_EQ(appleAnswerOr(9), 0);  // (1 / 2) * 6
  g_lexicon.quantityA = 0;
  EXPECT_EQ(appleAnswerOr(9), 9);
  g_lexicon.itemPrice = 4;
  EXPECT_EQ(pearAnswerOr(9), 1);  // (1 * 6) / 4
  g_lexicon.itemPrice = 0;
  EXPECT_EQ(pearAnswerOr(9), 9);
}

TEST_F(BuyingScenes, StatementAndQuestionInTheRounds) {
  buyingSentence();
  // The scripts of 是 and 买 as their verbs write them (是 behind the step the clause-1 subject
  // played in the word loop).
  writeScript(g_scripts.clause1SubjectScript, {0, 0, 1, 18});
  writeScript(g_scripts.clause1ObjectScript, {0, 1, 18});
  writeScript(g_scripts.clause2SubjectScript, {0, 1, 40, 41, 30});
  writeScript(g_scripts.clause2ObjectScript, {0, 1, 40, 41, 30});
  sceneMoney11000520();  // the word loop's call: code 0
  EXPECT_EQ(g_blackboard.partnerRedrawMode, 0);
  EXPECT_EQ(g_lexicon.numeralValue, 0);
  EXPECT_EQ(g_blackboard.stepSync, 1);
  g_scripts.clause2SubjectCursor = 0;
  auto round = [] {
    sceneApple11000410();
    sceneMoney11000520();
    sceneMoney13000410();
    sceneApple13000520();
  };
  for (int k = 0; k < 3; ++k) round();
  // Six 元 glyphs at y 700.
  for (int x = 130; x <= 430; x += 60) EXPECT_FALSE(regionBlank(x - 20, 660, x + 20, 720)) << x;
  EXPECT_TRUE(regionBlank(470, 660, 480, 720));
  // The answer 6 and the six glyph at (670, 700).
  EXPECT_EQ(g_questionScenes.appleAnswer, 6);
  EXPECT_FALSE(regionBlank(660, 670, 690, 730));
  round();
  // The statement at height 600: an apple, one violet stroke, the 元 glyph.
  EXPECT_FALSE(regionBlank(240, 560, 290, 620));
  EXPECT_NE(pixel(330, 620), kBlack);
  EXPECT_NE(pixel(385, 600), kBlack);
  EXPECT_EQ(g_questionScenes.appleAnswer, 1);
  EXPECT_EQ(g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneMoney11000520)], 12 - 5);  // the word loop and four rounds
}

TEST_F(BuyingScenes, ApplesOfAnEarlierAnswerAndPears) {
  buyingSentence();
  // Before the first answer the apple code 1 draws none; after an answer of 6, six.
  writeScript(g_scripts.clause2ObjectScript, {1, 1});
  sceneApple13000520();
  EXPECT_TRUE(regionBlank(0, 500, 1200, 900));
  g_questionScenes.quantityAnswer = 6;
  sceneApple13000520();
  for (int x = 160; x <= 360; x += 40) EXPECT_FALSE(regionBlank(x - 15, 730, x + 15, 780)) << x;
  EXPECT_TRUE(regionBlank(385, 730, 420, 790));

  // The pear answer only for the occurrence key of 买 and 几 in attribute slot 3.
  clearScreen(0);
  g_scripts.clause2ObjectCursor = 0;
  writeScript(g_scripts.clause2ObjectScript, {40, 40});
  scenePear13000520();
  EXPECT_EQ(g_questionScenes.pearAnswer, 0);
  EXPECT_TRUE(regionBlank(655, 660, 685, 740));
  g_sentence.predicateToken[1] = "买_ss12000521v";
  g_sentence.attributeToken[3] = "几_ss14000520ry";
  scenePear13000520();
  EXPECT_EQ(g_questionScenes.pearAnswer, 6);
  // A code outside the table holds the cursor; the thirteenth acted call draws nothing.
  g_scripts.clause2ObjectCursor = 0;
  g_scripts.clause2ObjectScript.store(0, 11);
  sceneApple13000520();
  EXPECT_EQ(g_scripts.clause2ObjectCursor, 0);
  g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneApple13000520)] = 0;
  g_scripts.clause2ObjectScript.store(0, 40);
  clearScreen(0);
  sceneApple13000520();
  EXPECT_EQ(g_scripts.clause2ObjectCursor, 1);
  EXPECT_TRUE(regionBlank(0, 500, 1200, 900));
}

TEST_F(BuyingScenes, ExampleEndToEnd) {
  fs::copy(fs::path(KESU_SOURCE_DIR) / "examples/10-buying", dir_,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  ConsoleCapture capture;
  readPassage();
  ASSERT_TRUE(preparePassage());
  runSentenceLoop();
  EXPECT_NE(pixel(385, 600), kBlack) << "the 元 glyph of the statement";
  EXPECT_FALSE(regionBlank(655, 670, 685, 730)) << "the six";
}

}  // namespace
}  // namespace kesu::scene_test
