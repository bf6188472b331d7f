/*
 * Runs the word loop over sentences built from annotated tokens of the form word, "_ss", eight
 * digits, tag. The prepare helper joins the tokens with '$' into one passage and runs
 * preparePassage. cutToken splits one token into word, annotation, tag, tag class and digits, and
 * fileWordInSlot files that cut token by its digits. runWordLoop adds word numbers, component
 * lists and dispatch by tag. Every step reads and writes the global states, so each test starts
 * from reset g_run, g_sentence, g_shared, g_lexicon and g_scripts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/console.h"
#include "common/shared_objects.h"
#include "driver/passage_preparation.h"
#include "driver/word_loop.h"
#include "lexicon/category_maps.h"
#include "state/lexicon_state.h"
#include "state/script_board.h"
#include "state/sentence_state.h"

namespace kesu {
namespace {

class WordLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    g_run.reset();
    g_sentence.reset();
    g_shared.reset();
    g_lexicon.reset();
    g_scripts.reset();
  }
  // Resetting again after the test keeps its global state out of the next test.
  void TearDown() override { SetUp(); }

  // Prepares a passage of the given tokens (each without its '$') as one sentence.
  void prepare(const std::vector<std::string>& tokens) {
    std::string passage;
    for (const std::string& t : tokens) passage += t + "$";
    g_shared.annotatedText = passage;
    // The parameter text is the token count and a comma, so the whole passage forms a single
    // sentence.
    g_shared.parameterText = std::to_string(tokens.size()) + ",";
    // Only swallows what preparation prints, so it does not show up in a test's captured output.
    ConsoleCapture quiet;
    ASSERT_TRUE(preparePassage());
    // Both stopping indexes are set one below p001[0] as preparePassage left it, so the loop stays
    // within the prepared sentence.
    g_run.lastTokenIndex = g_run.lastAnnotationIndex = g_run.p001[0] - 1;
  }
  // Runs the word loop over the prepared sentence; returns what it printed.
  std::string runLoop() {
    ConsoleCapture console;
    runWordLoop();
    return console.take();
  }
  // Cuts and files every token (no lists, no dispatch).
  void fileAll() {
    ConsoleCapture quiet;
    // fileWordInSlot files the token that cutToken just cut, so the two always run as a pair,
    // token by token.
    for (int t = 0; t < g_run.tokenCount(); ++t) {
      cutToken(t);
      fileWordInSlot();
    }
  }
};

TEST_F(WordLoop, TokenCuttingAndCodeDigits) {
  // The last case checks that a word of two raw bytes is cut out whole, ahead of its annotation.
  prepare({"我_ss00100000rr", "吃_ss00200000v", "苹果_ss10205671vshi", "\x81\x5F_ss00300000n"});
  const SentenceAnalysis& s = g_sentence;
  const struct {
    int token;
    const char *text, *word, *annotation, *tag, *tagClass, *codeText;
    std::vector<int> digits;
  } cases[] = {
      {1, "吃_ss00200000v", "吃", "_ss00200000v", "v", "v", "s00200000", {0, 0, 2, 0, 0, 0, 0, 0}},
      {2, "苹果_ss10205671vshi", "苹果", "_ss10205671vshi", "vshi", "v", "s10205671", {1, 0, 2, 0, 5, 6, 7, 1}},
      {3, "\x81\x5F_ss00300000n", "\x81\x5F", "_ss00300000n", "n", "n", "s00300000", {0, 0, 3, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    cutToken(c.token);
    EXPECT_EQ(s.tokenText, c.text);
    EXPECT_EQ(s.tokenScratch, c.text);
    EXPECT_EQ(s.tokenWord, c.word);
    EXPECT_EQ(s.tokenAnnotation, c.annotation);
    EXPECT_EQ(s.tokenTag, c.tag);
    EXPECT_EQ(s.tokenTagClass, c.tagClass);
    // The code text is the annotation without its leading "_s" and trailing tag, so "_ss00200000v"
    // gives "s00200000".
    EXPECT_EQ(s.tokenCodeText, c.codeText);
    // The eight digits land in these fields in order d1 to d8; for s10205671 that is 1, 0, 2, 0,
    // 5, 6, 7, 1.
    std::vector<int> digits = {s.clauseKindDigit, s.clauseComponentDigit, s.mainComponentDigit,
                               s.embeddedComponentDigit, s.dialogueDigit, s.moodDigit,
                               s.clauseNumberDigit, s.occurrenceDigit};
    EXPECT_EQ(digits, c.digits) << c.text;
  }
}

TEST_F(WordLoop, CarriedDigitsOfFirstAndLaterSentences) {
  const struct {
    std::vector<std::string> tokens;
    bool firstSentence;
    int mood, dialogue, clauseKind;
  } cases[] = {
      {{"我_ss00100000rr", "他_ss00100500rr", "她_ss00100000rr"}, false, 5, 0, 0},
      {{"我_ss00100400rr", "他_ss00100500rr"}, false, 5, 0, 0},
      {{"我_ss10101500rr", "他_ss00100000rr"}, true, 5, 1, 1},
      // In the first sentence a predicate word sets dialogue kind and mood again, zeros too.
      {{"我_ss00101500rr", "吃_ss00200000v"}, true, 0, 0, 0},
      {{"我_ss00101500rr", "吃_ss00200000v", "他_ss00300600rr"}, true, 6, 0, 0},
      {{"我_ss00101500rr", "吃_ss00200000v"}, false, 5, 1, 0},
      {{"他_ss00300500rr", "吃_ss01000000v"}, true, 5, 0, 0},  // a predicate only by d2
  };
  // A non-zero mood or dialogue digit is carried, and a later zero keeps it (first case) while a
  // later non-zero replaces it (second). In the first sentence a word with d3 = 2 sets both again,
  // even to zero (fourth). A word that is a predicate only by d2 does not (last), and outside the
  // first sentence no predicate resets them (sixth).
  for (const auto& c : cases) {
    SetUp();
    prepare(c.tokens);
    // Set after prepare, so this value is the one the filing sees.
    g_run.firstSentence = c.firstSentence;
    fileAll();
    EXPECT_EQ(g_sentence.carriedMood, c.mood) << c.tokens.back();
    EXPECT_EQ(g_sentence.carriedDialogueKind, c.dialogue) << c.tokens.back();
    EXPECT_EQ(g_sentence.carriedClauseKind, c.clauseKind) << c.tokens.back();
  }
}

TEST_F(WordLoop, SlotFilingAndCategories) {
  prepare({"苹果_ss00300000n", "好_ss00600000a", "他_ss00310000rr", "我_ss01100000rr", "吃_ss00200000v",
           "走_ss00200000v", "跑_ss00200000v"});
  g_run.firstSentence = false;
  fileAll();
  const SentenceAnalysis& s = g_sentence;
  EXPECT_EQ(s.objectWord[0], "苹果");
  EXPECT_EQ(s.objectToken[0], "苹果_ss00300000n");
  EXPECT_EQ(s.objectAnnotation[0], "_ss00300000n");
  // Each filed word also gets a category from the map for its component and tag class, here the
  // object-noun map.
  EXPECT_EQ(s.mainCategorySlots[kObject][0], categoryOfObjectNoun("苹果"));
  EXPECT_NE(s.mainCategorySlots[kObject][0], "NULL");
  EXPECT_EQ(s.complementWord[0], "好");
  EXPECT_EQ(s.mainCategorySlots[kComplement][0], categoryOfComplementVerbAdjective("好"));
  // d3 = 3 and d4 = 1: an embedded subject inside the main-clause object.
  EXPECT_EQ(s.objectWord[1], "他");
  EXPECT_EQ(s.embeddedSubjectWord[0], "他");
  EXPECT_EQ(s.subjectWord[0], "");
  EXPECT_EQ(s.embeddedCategorySlots[kSubject][0], categoryOfSubjectPronoun("他"));
  // d3 = 1 and d2 = 1 fill one subject slot.
  EXPECT_EQ(s.subjectSlotCount, 2);
  EXPECT_EQ(s.subjectWord[1], "我");
  EXPECT_EQ(s.subjectToken[1], "我_ss01100000rr");
  EXPECT_EQ(s.subjectAnnotation[0], "_ss00310000rr");
  EXPECT_EQ(s.subjectAnnotation[1], "") << "the subject keeps the annotation of slot 0 only";
  EXPECT_EQ(s.predicateAnnotation[0], "_ss00200000v");
  // Predicate slots 0 and 1 both keep their annotation, unlike subject slot 1.
  EXPECT_EQ(s.predicateAnnotation[1], "_ss00200000v");
  // The three v words with d3 = 2 (吃, 走, 跑) give three predicate slots.
  EXPECT_EQ(s.predicateSlotCount, 3);
  EXPECT_EQ(s.predicateWord[2], "跑");
  // Each filed word also adds an entry with its tag and tag class to its component's tag list.
  EXPECT_EQ(s.slotTagLists[kComplement][0].tag, "a");
  EXPECT_EQ(s.slotTagLists[kSubject][0].tag, "rr");
  EXPECT_EQ(s.slotTagLists[kSubject][0].tagClass, "r");
}

TEST_F(WordLoop, SlotsAndTagListsStayWithinTheirRoom) {
  std::vector<std::string> tokens;
  for (int i = 0; i < 25; ++i) tokens.push_back(std::string(1, static_cast<char>('a' + i)) + "_ss00100000n");
  prepare(tokens);
  fileAll();
  const SentenceAnalysis& s = g_sentence;
  // The slot count keeps rising past the room of the word arrays: all 25 subject words are
  // counted.
  EXPECT_EQ(s.subjectSlotCount, 25);
  EXPECT_EQ(s.subjectWord[7], "h");
  EXPECT_EQ(s.subjectToken[7], "h_ss00100000n");
  EXPECT_EQ(s.slotTagLists[kSubject][8].tag, "n") << "the ninth word is only in the tag list";
  // The test passes only if kTagListCapacity is at most 25, since its last entry must be filled.
  EXPECT_EQ(s.slotTagLists[kSubject][kTagListCapacity - 1].tag, "n");
}

TEST_F(WordLoop, FirstSubjectWordIsLookedUpTwice) {
  prepare({"白菜_ss00100000n", "白菜_ss00100000n"});
  ConsoleCapture console;
  for (int t = 0; t < 2; ++t) {
    cutToken(t);
    fileWordInSlot();
  }
  // 白菜 prints its class on every lookup. The first subject word is looked up twice and the second
  // once, which gives three lines.
  EXPECT_EQ(console.take(), "蔬菜类\n蔬菜类\n蔬菜类\n");
}

TEST_F(WordLoop, WordNumbersListsAndPerWordArrays) {
  prepare({"我_ss00100000rr", "吃_ss00200000v", "苹果_ss00300000n"});
  runLoop();
  const SentenceAnalysis& s = g_sentence;
  EXPECT_EQ(s.wordNumber, 3);
  EXPECT_EQ(s.mainComponentLists[kSubject].count, 1);
  EXPECT_EQ(s.mainComponentLists[kSubject].entries[0], 0);
  EXPECT_EQ(s.mainComponentLists[kPredicate].entries[0], 1);
  EXPECT_EQ(s.mainComponentLists[kObject].entries[0], 2);
  EXPECT_EQ(s.mainWordCount, 3);
  // mainComponentOfWord holds each word's d3, indexed by word number: 1, 2, 3.
  EXPECT_EQ(s.mainComponentOfWord[0], 1);
  EXPECT_EQ(s.mainComponentOfWord[1], 2);
  EXPECT_EQ(s.mainComponentOfWord[2], 3);
  // tokenIndex ends one past the last of the three tokens.
  EXPECT_EQ(g_run.tokenIndex, 3);

  // All globals are cleared, so the second sentence is numbered from 0 again.
  SetUp();
  // Digits d1 d2 d3 d4 d5 d6 d7 d8 after "_ss".
  prepare({"他_ss00120000rr",     // word 0: predicate of an embedded clause that is the subject
           "是_ss20000000vshi",   // standalone: no word number
           "吃_ss00000000v",      // word 1: no component
           "我_ss10000000rr",     // word 2: complex-clause word without component
           "你_ss13000020rr",     // word 3: object of clause 2
           "好_ss11040030a",      // word 4: attribute of an embedded clause inside clause 3
           "他_ss11000010rr",     // word 5: subject of clause 1
           "吗_ss20000000y", "x_ss13100000n"});  // no word numbers
  runLoop();
  EXPECT_EQ(s.embeddedComponentLists[kPredicate].count, 1);
  EXPECT_EQ(s.embeddedComponentLists[kPredicate].entries[0], 0);
  EXPECT_EQ(s.embeddedComponentOfWord[0], 2);
  EXPECT_EQ(s.embeddedWordCount, 1);
  // Word 0 lies in an embedded clause, and no numbered word has a plain main-clause component, so
  // the main count stays 0.
  EXPECT_EQ(s.mainWordCount, 0);
  EXPECT_EQ(s.mainComponentLists[kSubject].count, 1);
  // Complex-clause words with a d2 join the main component lists: 他 (word 5, d2 = 1) is the
  // subject and 你 (word 3, d2 = 3) the object.
  EXPECT_EQ(s.mainComponentLists[kSubject].entries[0], 5);
  EXPECT_EQ(s.mainComponentLists[kPredicate].count, 0);
  EXPECT_EQ(s.mainComponentLists[kObject].entries[0], 3);
  EXPECT_EQ(s.clauseComponentOfWord[2], 0);
  EXPECT_EQ(s.clauseComponentOfWord[3], 3);
  EXPECT_EQ(s.clauseEmbeddedComponentOfWord[4], 4);
  EXPECT_EQ(s.embeddedComponentLists[kAttribute].entries[0], 4);
  EXPECT_EQ(s.clauseWordCount, 2);
  EXPECT_EQ(s.clauseEmbeddedWordCount, 1);
  // The count is indexed by the clause number d7: 他 has d7 = 1, 你 has 2 and 好 has 3, one word
  // each.
  EXPECT_EQ(s.clauseWordCountOf, (std::array<int, 7>{0, 1, 1, 1, 0, 0, 0}));
  // Six of the nine tokens got numbers 0 to 5, so the next number is 6.
  EXPECT_EQ(s.wordNumber, 6);
}

TEST_F(WordLoop, DispatchByTag) {
  const struct {
    const char* token;
    const char* printed;
  } cases[] = {
      {"甲乙_ss00300000n", "no function0:甲乙_ss00300000n\n"},
      {"甲乙_ss00300000nq", ""},      // class n, but no tag nq
      {"甲乙_ss00300000URL", ""},     // class U opens no class
      {"甲乙_ss00300000g", ""},       // no class g
      {"是_ss00200500vshi", ""},      // a key of the vshi map, not of the v map
      {"甲乙_ss00200500vshi", "no function0:甲乙_ss00200500vshi\n"},
  };
  for (const auto& c : cases) {
    SetUp();
    prepare({c.token});
    // The output is "no function0:" plus the whole token only when the tag is listed under its
    // class but the word is no key of that tag's map. A hit runs quietly, and a tag with no
    // dispatch prints nothing.
    std::string printed = runLoop();
    EXPECT_EQ(printed, c.printed) << c.token;
  }
}

TEST_F(WordLoop, NumeralIsTwoAfterEveryMqWord) {
  prepare({"一元_ss14000410mq", "三_ss00400000m"});
  g_lexicon.numeralValue = 7;
  ConsoleCapture quiet;
  cutToken(0);
  dispatchTokenByTag();
  // itemPrice set to 1 shows that the mq map's handler for 一元 ran.
  EXPECT_EQ(g_lexicon.itemPrice, 1) << "the word's handler ran";
  // After the handler, the numeral value is 2 whatever it held before, here 7.
  EXPECT_EQ(g_lexicon.numeralValue, 2);
  g_lexicon.numeralValue = 7;
  SetUp();
  prepare({"甲乙_ss00400000mq"});
  g_lexicon.numeralValue = 7;
  runLoop();
  EXPECT_EQ(g_lexicon.numeralValue, 2) << "a word missing from the mq map too";
}

}  // namespace
}  // namespace kesu
