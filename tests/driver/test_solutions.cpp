// The sentence-type solutions: the step sum, the sentence text, the cascade and its exits,
// re-annotation, the replay loop and its countdowns, and the cases of the six solutions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/shared_objects.h"
#include "common/text_utils.h"
#include "driver/passage_preparation.h"
#include "driver/sentence_loop.h"
#include "solutions_test_support.h"
#include "state/lexicon_state.h"
#include "state/script_board.h"

namespace kesu {
namespace {

using namespace solutions_test;

class Solutions : public SolutionsTest {};

TEST_F(Solutions, CascadeHeadingsAndExits) {
  struct Case {
    std::vector<std::string> tokens;
    std::string headingFirst, headingLater;
    SolutionExit exit;
  };
  const Case cases[] = {
      {{"苹果_ss00100000n", "被_ss00500000pbei"},
       "-----把--被语句标注重构-------------------",
       "-----把--被语句标注重构-------------------",
       SolutionExit::kEndSentence},
      {{"起_ss20200000v"}, "-----独词句重构显示-------------------", "-----独词句重构显示-------------------",
       SolutionExit::kEndSentence},
      {{"吃_ss00200000v"}, "----基于非对话--无主句--句型---解决方案--------",
       "----基于非对话--无主句--句型---解决方案------------------", SolutionExit::kEndSentence},
      {{"红_ss00400000adj"}, "-----独立词组句重构显示-------------------",
       "-----独立词组句重构显示-------------------", SolutionExit::kEndSentence},
      {{"他_ss00100400rr", "把_ss00500400pba"},
       "----基于对话的-把--被语句标注重构-------------------",
       "----基于对话的-把--被语句标注重构-------",
       SolutionExit::kBaBeiLibrary},
      {{"吃_ss00200600v"}, "----基于---对话--无主句--句型---解决方案------------------",
       "----基于---对话--无主句--句型---解决方案----------", SolutionExit::kSubjectlessLibrary},
      {{"我_ss00100000rr", "吃_ss00200000v"}, "", "", SolutionExit::kDialogueHandling},
  };
  for (const Case& c : cases) {
    for (bool first : {true, false}) {
      SCOPED_TRACE(checks_test::readable(c.tokens[0]) + (first ? " first" : " later"));
      g_solutions.reset();
      sentence(c.tokens, first);
      SolutionExit exit{};
      const std::string out = rebuild(&exit);
      const std::string text = g_run.str000.substr(0, g_run.str000.size() - 1);
      ASSERT_EQ(out.substr(0, text.size()), text) << "no plus0 line without a dispatch";
      const std::string& heading = first ? c.headingFirst : c.headingLater;
      EXPECT_EQ(out.substr(text.size(), heading.size()), heading);
      EXPECT_EQ(exit, c.exit);
      EXPECT_EQ(g_solutions.exit, c.exit);
      EXPECT_EQ(g_run.textPos, static_cast<int>(text.size()));
      EXPECT_EQ(g_solutions.sentenceText, text);
    }
  }
}

TEST_F(Solutions, StepSumGatesTheSolutions) {
  struct Case {
    int cursor, kind;
    SolutionExit exit;
  };
  for (const Case& c : {Case{4, 0, SolutionExit::kEndSentence}, Case{5, 0, SolutionExit::kDialogueHandling},
                        Case{0, 1, SolutionExit::kDialogueHandling}}) {
    SCOPED_TRACE(testing::Message() << "cursor " << c.cursor << " kind " << c.kind);
    g_solutions.reset();
    sentence({"吃_ss00200000v"});
    g_sentence.carriedDialogueKind = c.kind;
    g_sentence.readOut = {5, ReadOutOutcome::kReadAloudAndDispatch};
    g_scripts.reset();
    g_scripts.subjectCursor = c.cursor;
    SolutionExit exit{};
    const std::string out = rebuild(&exit);
    EXPECT_EQ(out.substr(0, 34), "-------plus0-------" + std::to_string(c.cursor) + "吃_ss00200000v");
    EXPECT_EQ(g_sentence.plus0, c.cursor);
    EXPECT_EQ(exit, c.exit);
  }
  // All six cursors of the sum.
  g_scripts.reset();
  g_scripts.clause1SubjectCursor = g_scripts.clause2SubjectCursor = g_scripts.clause3SubjectCursor = 1;
  g_scripts.unusedCursorA = g_scripts.unusedCursorB = 1;
  g_scripts.subjectCursor = 0;
  sentence({"吃_ss00200000v"});
  g_sentence.readOut = {5, ReadOutOutcome::kReadAloudAndDispatch};
  EXPECT_EQ(rebuild().substr(0, 20), "-------plus0-------5");
}

TEST_F(Solutions, ReAnnotationAndTags) {
  struct Digits {
    const char* token;
    int skip;
    char a, b;
    const char* result;
  };
  for (const Digits& c : {Digits{"苹果_ss00100000n", 4, '0', '3', "苹果_ss00300000n"},
                          Digits{"他_ss00500000rr", 4, '0', '1', "他_ss00100000rr"},
                          Digits{"起_ss20200000v", 3, '0', '0', "起_ss00200000v"},
                          Digits{"他_ss00100700rr", 5, '3', '1', "他_ss00310700rr"},
                          Digits{"是_ss00200600vshi", 3, '0', '0', "是_ss00200600vshi"}})
    EXPECT_EQ(rewriteTokenCodeDigits(c.token, "_s", c.skip, c.a, c.b), c.result) << checks_test::readable(c.token);
  struct Literal {
    std::string token, pattern, replacement, result;
  };
  for (Literal c : {Literal{"苹果_ss20100000n", "s201", "s001", "苹果_ss00100000n"},
                    Literal{"过来_ss00200001vf", "s0020", "s0032", "过来_ss00320001vf"},
                    Literal{"苹果_ss00100000n", "s0010", "s0031", "苹果_ss00310000n"},
                    Literal{"橘子_ss00500000n", "s005", "s003", "橘子_ss00300000n"}})
    EXPECT_EQ(replaceAllInPlace(c.token, c.pattern, c.replacement), c.result);
  EXPECT_EQ(annotationTag("_ss00200001vf"), "1vf");
  EXPECT_EQ(annotationTag("_ss00300000n"), "n");
  EXPECT_EQ(annotationTag("_ss00200000vshi"), "vshi");
  EXPECT_EQ(annotationTag(""), "");
  EXPECT_EQ(spriteOfMood(6), "精灵_ss00100600n");
  EXPECT_EQ(spriteOfMood(8), "");
  EXPECT_EQ(placeholderPredicateOfMood(2), "谓语00_ss00200200v");
  EXPECT_EQ(placeholderPredicateOfMood(4), "");
}

TEST_F(Solutions, CountdownsArePerCopyAndNeverRestored) {
  // B1 three times: sentence 0, then two later sentences.
  const std::string s1 = "苹果_ss00300000n";
  record("n", s1);
  record("n", "精灵_ss00100000n");
  const std::vector<std::string> tokens = {"苹果_ss00100000n", "被_ss00500000pbei"};
  const std::string round = call("n", s1) + call("n", "精灵_ss00100000n");
  sentence(tokens, true);
  std::string out = rebuild();
  EXPECT_NE(out.find(times(round, 20)), std::string::npos);
  EXPECT_EQ(out.find(times(round, 21)), std::string::npos);
  EXPECT_EQ(g_solutions.countdown(ReplayLoop::kB1, true), 0);
  const std::string earlier = g_run.str000;
  sentence(tokens, false, earlier);
  out = rebuild();
  EXPECT_NE(out.find(times(round, 20)), std::string::npos) << "the other copy's loop";
  EXPECT_EQ(g_solutions.sentenceText.size(), earlier.size() + 34u) << "both sentences";
  EXPECT_EQ(g_solutions.sentenceLengths[1], static_cast<int>(g_solutions.sentenceText.size()));
  sentence(tokens, false, earlier + earlier);
  EXPECT_EQ(rebuild().find(round), std::string::npos) << "a third sentence gets no rounds";
}

TEST_F(Solutions, PassesFollowTheTextLengthAndRoundsFollowTheFirstPass) {
  // T3 after 我: 47 bytes of text, the object in every pass, the rounds after the first.
  const std::string object = "苹果_ss00300400n", sprite = "精灵_ss00100400n";
  record("n", object);
  record("n", sprite);
  sentence({"吃_ss00200400v", object}, false, "我_ss00100000rr$");
  const std::string out = rebuild();
  const std::string heading = "----基于---对话--无主句--句型---解决方案----------";
  const std::string text = "我_ss00100000rr$吃_ss00200400v$苹果_ss00300400n";
  ASSERT_EQ(text.size(), 47u);
  EXPECT_EQ(out, text + heading + call("n", object) + times(call("n", sprite) + call("n", object), 20) +
                     times(call("n", object), 46));
}

TEST_F(Solutions, BaBeiCases) {
  struct Case {
    std::vector<std::string> tokens;
    std::vector<std::pair<const char*, const char*>> recorded;
    std::string loop;  // the dispatches of a round or a pass, "" for none
    int rounds;
  };
  const Case cases[] = {
      // B2: the patient becomes the object, the agent the subject.
      {{"苹果_ss00100000n", "被_ss00500000pbei", "他_ss00500000rr"},
       {{"n", "苹果_ss00300000n"}, {"rr", "他_ss00100000rr"}},
       call("n", "苹果_ss00300000n") + call("rr", "他_ss00100000rr"),
       20},
      // B1: no agent, the sprite acts.
      {{"苹果_ss00100000n", "被_ss00500000pbei"},
       {{"n", "苹果_ss00300000n"}, {"n", "精灵_ss00100000n"}},
       call("n", "苹果_ss00300000n") + call("n", "精灵_ss00100000n"),
       20},
      // B6 with a filled object: no case.
      {{"他_ss00100000rr", "把_ss00500000pba", "橘子_ss00500000n", "苹果_ss00300000n"}, {}, "", 0},
      // B6: the 把 object becomes the object.
      {{"他_ss00100000rr", "把_ss00500000pba", "橘子_ss00500000n", "吃_ss00200000v"},
       {{"rr", "他_ss00100000rr"}, {"n", "橘子_ss00300000n"}},
       call("rr", "他_ss00100000rr") + call("n", "橘子_ss00300000n"),
       20},
      // A noun agent after 被: no case.
      {{"苹果_ss00100000n", "被_ss00500000pbei", "狗_ss00500000n"}, {}, "", 0},
      // 把 in mood 1: heading only.
      {{"他_ss00100100rr", "把_ss00500100pba", "橘子_ss00500100n"}, {}, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(checks_test::readable(c.tokens.back()));
    resetMaps();
    g_solutions.reset();
    for (const auto& [map, token] : c.recorded) record(map, token);
    sentence(c.tokens);
    const std::string out = rebuild();
    const std::string text = g_solutions.sentenceText + "-----把--被语句标注重构-------------------";
    EXPECT_EQ(out, text + times(c.loop, c.rounds)) << checks_test::readable(out);
  }
}

TEST_F(Solutions, BeiCalledOverReplaysTheVfPredicateInEveryPass) {
  record("vf", "过来_ss00320001vf");
  record("v", "叫_ss00200000v");
  record("n", "精灵_ss00100000n");
  record("rr", "他_ss00310000rr");
  sentence({"他_ss00100000rr", "被_ss00500000pbei", "叫_ss00500000v", "过来_ss00200001vf"});
  const std::string out = rebuild();
  const std::string pass = call("vf", "过来_ss00320001vf") + call("v", "叫_ss00200000v");
  const std::string round = call("n", "精灵_ss00100000n") + call("rr", "他_ss00310000rr");
  const int passes = static_cast<int>(g_solutions.sentenceText.size());
  EXPECT_EQ(out.substr(g_solutions.sentenceText.size()), "-----把--被语句标注重构-------------------" + pass + times(round, 20) +
                     times(pass, passes - 1));
}

TEST_F(Solutions, OneWordCases) {
  const std::string heading = "-----独词句重构显示-------------------";
  // A standalone subject: the placeholder predicate in every pass, the subject in the rounds.
  record("v", "谓语00_ss00200000v");
  record("n", "苹果_ss00100000n");
  sentence({"苹果_ss20100000n"});
  EXPECT_EQ(rebuild(), "苹果_ss20100000n" + heading + call("v", "谓语00_ss00200000v") +
                           times(call("n", "苹果_ss00100000n"), 20) + times(call("v", "谓语00_ss00200000v"), 15));

  struct Case {
    std::string token;
    std::vector<std::pair<const char*, const char*>> recorded;
    std::string pass, round;
  };
  const Case cases[] = {
      // A lone "vshi" predicate matches neither v nor vf: the sprite alone.
      {"是_ss20200000vshi", {{"n", "精灵_ss00100000n"}}, "", call("n", "精灵_ss00100000n")},
      // Mood 2: its sprite and its placeholder predicate.
      {"起_ss20200200v",
       {{"v", "起_ss00200200v"}, {"n", "精灵_ss00100200n"}},
       call("v", "起_ss00200200v"),
       call("n", "精灵_ss00100200n")},
      {"苹果_ss20300200n",
       {{"v", "谓语00_ss00200200v"}, {"n", "苹果_ss00300200n"}},
       "",
       call("v", "谓语00_ss00200200v") + call("n", "苹果_ss00300200n")},
      // A numeral attribute is sent nowhere in the passes; the sprite plays.
      {"三_ss20400000m", {{"n", "精灵_ss00100000n"}}, "", call("n", "精灵_ss00100000n")},
      {"红_ss20400000adj",
       {{"adj", "红_ss00200000adj"}, {"n", "精灵_ss00100000n"}},
       call("adj", "红_ss00200000adj"),
       call("n", "精灵_ss00100000n")},
      {"慢_ss20500000adj",
       {{"adj", "慢_ss00200000adj"}, {"n", "精灵_ss00100000n"}},
       call("adj", "慢_ss00200000adj"),
       call("n", "精灵_ss00100000n")},
      // A lone complement: the heading alone.
      {"完_ss20600000v", {}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(checks_test::readable(c.token));
    resetMaps();
    g_solutions.reset();
    for (const auto& [map, token] : c.recorded) record(map, token);
    sentence({c.token});
    const int passes = static_cast<int>(c.token.size());
    EXPECT_EQ(rebuild(), c.token + heading + c.pass + times(c.round, 20) + times(c.pass, passes - 1));
  }
  // Two filled slots fail the gate.
  sentence({"苹果_ss20100000n", "吃_ss20200000v"});
  EXPECT_EQ(rebuild().find(heading), std::string::npos);
}

TEST_F(Solutions, SubjectlessAndIndependentPhraseCases) {
  const std::string subjectless = "----基于非对话--无主句--句型---解决方案--------";
  const std::string phrase = "-----独立词组句重构显示-------------------";
  struct Case {
    std::vector<std::string> tokens;
    std::vector<std::pair<const char*, const char*>> recorded;
    std::string heading, out;  // after the heading
  };
  const std::string sprite0 = call("n", "精灵_ss00100000n"), sprite2 = call("n", "精灵_ss00100200n");
  const Case cases[] = {
      // S2 alone: the mood-0 sprite also in mood 2, and the noun object.
      {{"吃_ss00200200v", "苹果_ss00300200n"},
       {{"n", "精灵_ss00100000n"}, {"n", "苹果_ss00300200n"}},
       subjectless,
       times(sprite0 + call("n", "苹果_ss00300200n"), 20)},
      // Serial predicates: S1 with the sprite of the mood, then S2 with the mood-0 sprite and the
      // empty object token.
      {{"走_ss00200200v", "看_ss00200200v"},
       {{"n", "精灵_ss00100000n"}, {"n", "精灵_ss00100200n"}},
       subjectless,
       times(sprite2, 20) + times(sprite0, 20)},
      // An object of tag "vn" is sent nowhere.
      {{"做_ss00200000v", "工作_ss00300000vn"}, {{"n", "精灵_ss00100000n"}}, subjectless, times(sprite0, 20)},
      // P1: 三 and 个 give the placeholder in the passes and the sprite in the rounds.
      {{"三_ss00400000m", "个_ss00400000q"},
       {{"v", "谓语00_ss00200000v"}, {"n", "精灵_ss00100000n"}},
       phrase,
       call("v", "谓语00_ss00200000v") + times(sprite0, 20) + times(call("v", "谓语00_ss00200000v"), 28)},
      // One attribute only: the heading alone.
      {{"红_ss00400000adj"}, {}, phrase, ""},
      // P3: the placeholder once, then 20 rounds of the sprite.
      {{"很_ss00600000d", "多_ss00600000ad"},
       {{"v", "谓语00_ss00200000v"}, {"n", "精灵_ss00100000n"}},
       phrase,
       call("v", "谓语00_ss00200000v") + times(sprite0, 20)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(checks_test::readable(c.tokens.back()));
    resetMaps();
    g_solutions.reset();
    for (const auto& [map, token] : c.recorded) record(map, token);
    sentence(c.tokens);
    EXPECT_EQ(rebuildTail(), c.heading + c.out);
  }
  // P3 in a later sentence: only "多_ss00600000adj" gives the placeholder.
  record("v", "谓语00_ss00200000v");
  record("n", "精灵_ss00100000n");
  sentence({"很_ss00600000d", "多_ss00600000ad"}, false);
  EXPECT_EQ(rebuildTail(), phrase + times(sprite0, 20));
  sentence({"很_ss00600000d", "多_ss00600000adj"}, false);
  EXPECT_EQ(rebuildTail(), phrase + call("v", "谓语00_ss00200000v"));
}

TEST_F(Solutions, DialogueBaBeiCasesAndPersonIndices) {
  const std::string heading = "----基于对话的-把--被语句标注重构-------------------";
  // D1a: 他被叫过来！ with an improper adverbial-predicate verdict only.
  record("v", "叫_ss00200700v");
  record("v", "过来_ss00320701v");
  record("n", "精灵_ss00100700n");
  record("rr", "他_ss00310700rr");
  sentence({"他_ss00100700rr", "被_ss00500700pbei", "叫_ss00200700v", "过来_ss00200701v"});
  g_sentence.collocationErrorCounts[0][2] = 1;
  std::string out = rebuild();
  const std::string pass = call("v", "叫_ss00200700v") + call("v", "过来_ss00320701v");
  const std::string round = call("n", "精灵_ss00100700n") + call("rr", "他_ss00310700rr");
  const int passes = static_cast<int>(g_solutions.sentenceText.size());
  EXPECT_EQ(out.substr(g_solutions.sentenceText.size()), heading + miss("") + pass + times(round, 20) + times(pass, passes - 1))
      << "the full form looks up the empty object word first";
  EXPECT_EQ(g_solutions.subjectPersonIndex[0], 2);

  // With a proper adverbial-predicate verdict no case runs and nothing is recorded.
  g_solutions.reset();
  sentence({"他_ss00100700rr", "被_ss00500700pbei", "叫_ss00200700v", "过来_ss00200701v"});
  EXPECT_EQ(rebuildTail(), heading);
  EXPECT_EQ(g_solutions.subjectPersonIndex[0], 0);

  // D2 with a subject the person map lacks: the index keeps the previous hit; the label follows.
  record("n", "精灵_ss00100400n");
  sentence({"小明_ss00100400n", "被_ss00500400pbei", "打_ss00200400v", "哭_ss00200400v"});
  g_lexicon.namedPersonIndex = 1;
  g_sentence.collocationErrorCounts[0][2] = 1;
  g_sentence.collocationErrorCounts[0][0] = 1;
  out = rebuild();
  EXPECT_EQ(out.substr(g_solutions.sentenceText.size()), heading + miss("小明") + "----------wdj12[]--23------------------" +
                     times(call("n", "精灵_ss00100400n") + miss("小明_ss00300400n"), 20));
  EXPECT_EQ(g_solutions.subjectPersonIndex[0], 1);

  // D5b: no subject; the sprite of mood 6 and the 把 object as main object.
  resetMaps();
  g_solutions.reset();
  record("pba", "把_ss00500600pba");
  record("n", "精灵_ss00100600n");
  record("n", "苹果_ss00300600n");
  sentence({"把_ss00500600pba", "苹果_ss00500600n", "拿_ss00200600v"});
  EXPECT_EQ(rebuildTail(), heading + call("pba", "把_ss00500600pba") +
                           times(call("n", "精灵_ss00100600n") + call("n", "苹果_ss00300600n"), 20));

  // 把 in mood 4: heading only.
  sentence({"他_ss00100400rr", "把_ss00500400pba", "苹果_ss00500400n"});
  EXPECT_EQ(rebuildTail(), heading);
}

TEST_F(Solutions, RecordPersonIndicesShortAndFullForm) {
  sentence({"他_ss00100000rr", "芮戈_ss00100000n", "小明_ss00300000n"});
  g_lexicon.namedPersonIndex = 7;
  ConsoleCapture console;
  recordPersonIndices(false);
  EXPECT_EQ(console.take(), miss("小明"));
  EXPECT_EQ(g_solutions.subjectPersonIndex, (std::array<int, 4>{2, 1, 0, 0}));
  EXPECT_EQ(g_solutions.objectPersonIndex, (std::array<int, 4>{1, 0, 0, 0})) << "a miss keeps the last hit";
  // Five subjects: the short form records none, the full form subject word 0 only.
  g_solutions.reset();
  sentence({"他_ss00100000rr", "他_ss00100000rr", "他_ss00100000rr", "他_ss00100000rr", "他_ss00100000rr"});
  recordPersonIndices(false);
  EXPECT_EQ(g_solutions.subjectPersonIndex[0], 0);
  recordPersonIndices(true);
  EXPECT_EQ(console.take(), miss(""));
  EXPECT_EQ(g_solutions.subjectPersonIndex[0], 2);
}

TEST_F(Solutions, DialogueSubjectlessCases) {
  const std::string heading = "----基于---对话--无主句--句型---解决方案------------------";
  const std::string sprite = call("n", "精灵_ss00100600n");
  // T1 instead of T3: an attribute sends object and attribute once, the attribute again, then
  // the rounds send the sprite, the attribute and the object.
  record("n", "精灵_ss00100600n");
  record("n", "苹果_ss00300600n");
  record("ad", "红_ss00400600adj");
  sentence({"吃_ss00200600v", "红_ss00400600adj", "苹果_ss00300600n"});
  const std::string apple = call("n", "苹果_ss00300600n"), red = call("ad", "红_ss00400600adj");
  EXPECT_EQ(rebuildTail(), heading + apple + red + red +
                           times(sprite + red + apple, 20));
  // An improper predicate-object verdict: no case.
  sentence({"吃_ss00200600v", "苹果_ss00300600n"});
  g_sentence.collocationErrorCounts[0][1] = 1;
  EXPECT_EQ(rebuildTail(), heading);
  // T5: a "vshi" predicate is sent nowhere, only the sprite plays.
  sentence({"是_ss00200600vshi", "好_ss00600600a"});
  EXPECT_EQ(rebuildTail(), heading + times(sprite, 20));
  // T5 with a "v" predicate: digits d1 d2 set to 0 in every pass.
  resetMaps();
  g_solutions.reset();
  record("n", "精灵_ss00100600n");
  record("v", "跑_ss00200600v");
  sentence({"跑_ss10200600v", "快_ss00600600a"});
  const int passes = static_cast<int>(g_run.str000.size()) - 1;
  EXPECT_EQ(rebuildTail(), heading + call("v", "跑_ss00200600v") + times(sprite, 20) +
                           times(call("v", "跑_ss00200600v"), passes - 1));
  // A predicate alone matches no selector.
  sentence({"跑_ss00200600v"});
  EXPECT_EQ(rebuildTail(), heading);
}

TEST_F(Solutions, ThePipelineRunsTheStageAndEndsTheSentence) {
  // Through the loop: a standalone predicate is read aloud only and rebuilt by the one-word case.
  record("v", "起_ss00200000v");
  record("n", "精灵_ss00100000n");
  g_shared.annotatedText = "起_ss20200000v$";
  g_shared.parameterText = "1,";
  {
    ConsoleCapture quiet;
    ASSERT_TRUE(preparePassage());
  }
  ConsoleCapture console;
  runSentenceLoop();
  const std::string out = console.take();
  const std::string expected = "起_ss20200000v-----独词句重构显示-------------------" + call("v", "起_ss00200000v") +
                               times(call("n", "精灵_ss00100000n"), 20) + times(call("v", "起_ss00200000v"), 13) +
                               "---------i036 0------------------0------------";
  ASSERT_GE(out.size(), expected.size());
  EXPECT_EQ(out.substr(out.size() - expected.size()), expected) << checks_test::readable(out);
  EXPECT_EQ(g_run.textPos, 14);
}

}  // namespace
}  // namespace kesu
