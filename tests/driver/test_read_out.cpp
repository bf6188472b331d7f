// The read-out: the choice, the cut of the plain sentence, the label, the speech script, the
// pauses, and the whole stage through the pipeline, up to the scene of 所见 played by the
// dispatch rounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../common/speech_test_support.h"
#include "../scenes/scene_test_support.h"
#include "common/console.h"
#include "common/gbk.h"
#include "driver/passage_preparation.h"
#include "driver/read_out.h"
#include "driver/sentence_loop.h"
#include "driver/slot_dispatch.h"
#include "lexicon/tag_maps.h"
#include "platform/timing.h"
#include "scenes/scene_ids.h"
#include "state/sentence_state.h"

namespace kesu {
namespace {

// Colours are packed as 0x00 plus three colour bytes. The read-out label leaves magenta in its
// box, and erasing it leaves white at (305, 110).
constexpr std::uint32_t kMagenta = 0x00FF00FFu;
constexpr std::uint32_t kWhite = 0x00FFFFFFu;

// The table's outcomes show the precedence. Dialogue kind 2 or mood 8 gives rule 4 even when a
// marker is present. A marker gives rule 1 whatever the error count. Errors only decide, as rule
// 4, when a subject is present and no mood or marker rule applies.
TEST(ReadOutChoice, FirstRuleThatHoldsDecides) {
  struct Case {
    const char* adverbial0;
    const char* subject0;
    int kind, mood, errors;
    int rule;
  };
  const Case cases[] = {
      {"把_ss00500000pba", "我_ss00100000rr", 0, 0, 2, 1},   // a marker reads aloud whatever the errors
      {"叫_ss00200100pba", "我_ss00100000rr", 1, 1, 0, 1},   // compared as written
      {"让_ss00500300v", "", 0, 3, 0, 1},
      {"把_ss00500400pba", "我_ss00100000rr", 0, 0, 0, 5},   // mood digit 4: no marker
      {"叫_ss00200100v", "我_ss00100000rr", 0, 0, 0, 5},     // no marker either
      {"", "", 0, 0, 3, 2},                                  // subjectless outside dialogue
      {"", "", 1, 3, 0, 2},
      {"", "", 0, 5, 0, 3},                                  // subjectless question
      {"", "", 1, 7, 1, 3},
      {"", "我_ss00100000rr", 0, 0, 1, 4},                   // a grammar error
      {"", "我_ss00100000rr", 2, 0, 0, 4},                   // dialogue kind 2
      {"", "", 2, 0, 0, 4},
      {"把_ss00500000pba", "", 2, 0, 0, 4},
      {"", "我_ss00100000rr", 0, 8, 0, 4},                   // mood 8
      {"", "", 0, 8, 0, 4},
      {"", "我_ss00100000rr", 0, 0, 0, 5},
      {"", "我_ss00100000rr", 1, 7, 0, 5},
  };
  for (const Case& c : cases) {
    // Tokens are GBK bytes, so they are converted to UTF-8 only to keep the failure trace
    // readable.
    SCOPED_TRACE(testing::Message() << gbkToUtf8(c.adverbial0) << " / " << gbkToUtf8(c.subject0) << " kind " << c.kind
                                    << " mood " << c.mood << " errors " << c.errors);
    g_sentence.reset();
    g_sentence.adverbialToken[0] = c.adverbial0;
    g_sentence.subjectToken[0] = c.subject0;
    g_sentence.carriedDialogueKind = c.kind;
    g_sentence.carriedMood = c.mood;
    g_sentence.grammarErrorTotal = c.errors;
    const ReadOutChoice choice = chooseReadOut();
    EXPECT_EQ(choice.rule, c.rule);
    // Rule 5 is the only rule that also dispatches, rule 4 does nothing, and rules 1 to 3 only
    // read aloud.
    EXPECT_EQ(choice.outcome, c.rule == 5   ? ReadOutOutcome::kReadAloudAndDispatch
                              : c.rule == 4 ? ReadOutOutcome::kNeither
                                            : ReadOutOutcome::kReadAloud);
  }
  g_sentence.reset();
}

// A prepared passage on the headless screen, speech recorded in a fresh working directory.
class ReadOut : public scene_test::SceneTest {
 protected:
  // Each test gets its own speech recording, so spoken texts and scripts from one test never
  // appear in another.
  void SetUp() override {
    SceneTest::SetUp();
    g_sentence.reset();
    speech_.emplace();
  }
  // The speech recording is dropped before the rest of the reset. The handler map is reset so that
  // entries added by pipeline tests do not leak into later tests.
  void TearDown() override {
    speech_.reset();
    g_rrHandlerMap.resetForTest();
    g_sentence.reset();
    SceneTest::TearDown();
  }

  // The ASSERT stops the test at once if the passage is refused. The capture keeps the preparation
  // traces off the real console.
  void prepare(const std::string& passage, const std::string& counts) {
    g_shared.annotatedText = passage;
    g_shared.parameterText = counts;
    ConsoleCapture quiet;
    ASSERT_TRUE(preparePassage());
  }
  // The loop's position at sentence `i`, as the sentence loop sets it.
  static void atSentence(int i) {
    // This mirrors the sentence loop. The last token index is -1 plus the counts up to sentence i.
    // For example, with counts "2,3," and i = 1 it is -1 + 2 + 3 = 4, the fifth token. i must be
    // below the number of counts, because p001 is indexed without a check.
    RunState& run = g_run;
    run.i036 = i;
    run.firstSentence = i == 0;
    int last = -1;
    for (int j = 0; j <= i; ++j) last += run.p001[static_cast<std::size_t>(j)];
    run.lastTokenIndex = run.lastAnnotationIndex = last;
  }
  // Counts magenta pixels in the label's box. Above 20 means a drawn label, and 0 means it was
  // erased.
  static std::size_t magentaInLabelBox() {
    const auto box = scene_test::snapshot(290, 90, 560, 135);
    return static_cast<std::size_t>(std::count(box.begin(), box.end(), kMagenta));
  }
  // The screen is stored row by row, so pixel (x, y) is at y * kScreenWidth + x.
  static std::uint32_t pixel(int x, int y) { return screenPixels()[static_cast<std::size_t>(y) * kScreenWidth + x]; }

  // This is held in an optional so a case loop can destroy it and start a fresh recording.
  std::optional<speech_test::SpeechRecording> speech_;
};

// The cases show that a later sentence starts after the previous sentence's '$'. Masked '@' runs
// are dropped, but a digit "0" in a word and a GBK trail byte equal to '@' both survive.
TEST_F(ReadOut, CutsThePlainSentenceOutOfTheMaskedPassage) {
  struct Case {
    std::string passage, counts;
    int sentence;
    std::string text;
  };
  const std::string twoSentences = "我_ss00100000rr$走_ss00200000v$";
  const Case cases[] = {
      {"我_ss00100000rr$吃_ss00200000v$苹果_ss00300000n$。_ss00000000w$", "4,", 0, "我吃苹果。"},
      {twoSentences + "他_ss00100000rr$拿_ss00200000v$苹果_ss00300000n$", "2,3,", 1, "他拿苹果"},
      {"他_ss00100000rr$有_ss00200000v$10_ss00300000m$", "3,", 0, "他有10"},
      // A later sentence is cut from the previous sentence's '$': its own "0" stays, and an
      // earlier "0" is not part of it.
      {twoSentences + "他_ss00100000rr$有_ss00200000v$10_ss00300000m$", "2,3,", 1, "他有10"},
      {"他_ss00100000rr$走_ss00200000v$他_ss00100000rr$走_ss00200000v$10_ss00300000m$", "2,3,", 1, "他走10"},
      {"他_ss00100000rr$走_ss00200000v$10_ss00300000m$他_ss00100000rr$走_ss00200000v$", "3,2,", 1, "他走"},
      {twoSentences + "100_ss00100000m$", "2,1,", 1, "100"},
      {twoSentences + "他_ss00100000rr$说_ss00200000v$\"好\"_ss00300000n$", "2,3,", 1, "他说\"好\""},
      // 丂 is 0x81 0x40: its trail byte is an '@' that must stay.
      {"丂_ss00100000n$走_ss00200000v$", "2,", 0, "丂走"},
      {twoSentences + "丂_ss00100000n$来_ss00200000v$", "2,2,", 1, "丂来"},
  };
  // This guards that the source is read as GBK. Otherwise the 丂 cases would not contain the '@'
  // trail byte they exist to test.
  ASSERT_EQ(std::string("丂"), "\x81\x40");
  for (const Case& c : cases) {
    SCOPED_TRACE(gbkToUtf8(c.text));
    g_run.reset();
    prepare(c.passage, c.counts);
    atSentence(c.sentence);
    EXPECT_EQ(cutSpokenSentence(), c.text);
  }
}

// paced counts 101 per label draw or erase, plus the pause. For a first sentence, rules 1 and 2
// draw and pause 4000, and rule 3 pauses 400, with no erase. Rule 5 draws and erases with no
// pause, giving 202. A later sentence always draws, erases and pauses 4000, giving 4202. Only rule
// 3 on a later sentence keeps its script file.
TEST_F(ReadOut, EachRuleSpeaksPausesAndErasesAsItsFormSays) {
  struct Case {
    int rule;
    bool first;
    bool sceneWindow;
    std::uint64_t paced;  // counts of the labels (101 each) and the pause
    bool erased;
    bool scriptKept;
  };
  const Case cases[] = {
      {1, true, true, 101 + 4000, false, false}, {2, true, true, 101 + 4000, false, false},
      {3, true, true, 101 + 400, false, false},  {5, true, true, 101 + 101, true, false},
      {1, false, true, 4202, true, false},       {2, false, true, 4202, true, false},
      {3, false, true, 4202, true, true},        {5, false, true, 4202, true, false},
      {5, true, false, 202, true, false},        // on the console surface, where the label is clipped
  };
  const std::string first = "我", later = "他\"走\"";
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rule " << c.rule << (c.first ? ", first" : ", later")
                                    << (c.sceneWindow ? "" : ", no scene window"));
    // Speech is recreated after the platform reset so the recording starts after the fresh
    // platform state.
    speech_.reset();
    resetPlatform();
    g_shared.reset();
    g_run.reset();
    clearScreen(0);
    speech_.emplace();
    // The second sentence contains double quotes, which tests their escaping in the kept script.
    prepare("我_ss00100000rr$" + std::string("他_ss00100000rr$\"走\"_ss00200000v$"), "1,2,");
    atSentence(c.first ? 0 : 1);
    if (c.sceneWindow) sceneWindowDc();
    const auto screenBefore = scene_test::snapshot();

    ConsoleCapture console;
    readSentenceAloud(c.rule);
    const std::string& text = c.first ? first : later;
    EXPECT_EQ(g_run.spokenSentence, text);
    // Only rule 2 on the first sentence writes to the console: the masked first token, then the
    // word twice.
    EXPECT_EQ(console.take(), c.rule == 2 && c.first ? "我" + std::string(13, '@') + "我" + "我" : "");
    EXPECT_EQ(paceRecord().totalCount, c.paced);
    EXPECT_EQ(speech_->spoken(), std::vector<std::string>{gbkToUtf8(text)});
    ASSERT_EQ(speech_->scriptExists(), c.scriptKept);
    if (c.scriptKept) {
      // Each '"' in the text is doubled inside the Speak string literal.
      EXPECT_EQ(speech_->script(), "CreateObject(\"SAPI.SpVoice\").Speak(\"他\"\"走\"\"\")");
    }
    // Without a scene window the label is clipped, so no pixel may change at all.
    if (!c.sceneWindow) {
      EXPECT_EQ(scene_test::differingPixels(screenBefore, scene_test::snapshot()), 0u);
    } else if (c.erased) {
      EXPECT_EQ(magentaInLabelBox(), 0u);
      EXPECT_EQ(pixel(305, 110), kWhite);
    } else {
      EXPECT_GT(magentaInLabelBox(), 20u);
    }
  }
}

// What a sentence ends with, kept by a stage behind the pipeline.
struct Kept {
  ReadOutChoice readOut;
  // -1 stays only if keepStage never ran, because runPassage resets kept first.
  int dispatchRounds = -1;
  int subjectCursor = -1;
};

// The whole pipeline over a passage, with recording stand-ins for scenes put into the real
// maps by the tests.
class ReadOutPipeline : public ReadOut {
 protected:
  // keepStage is a plain stage function with no captures, so what it sees must go to static
  // storage.
  static inline Kept kept;
  static StageOutcome keepStage() {
    // This is taken right after the dispatch, before later stages change the sentence state.
    kept = Kept{g_sentence.readOut, g_sentence.dispatchRounds, g_scripts.subjectCursor};
    return StageOutcome::kNext;
  }
  std::string runPassage(const std::string& passage, const std::string& counts) {
    prepare(passage, counts);
    kept = {};
    // The keeping stage right behind the dispatch, before the solutions end the sentence.
    std::vector<SentenceStage> stages(sentenceStages().begin(), sentenceStages().end());
    stages.insert(std::find(stages.begin(), stages.end(), slotDispatchStage) + 1, keepStage);
    ConsoleCapture console;
    runSentenceLoop(stages);
    return console.take();
  }
};

TEST_F(ReadOutPipeline, APronounSubjectIsSpokenAndDispatchedTwentyOneTimes) {
  int calls = 0;
  g_rrHandlerMap.ensureFilled();
  g_rrHandlerMap.add("我_ss00100000rr", [&calls] { ++calls; });
  // The word loop calls the added handler once, and the dispatch rounds call it 20 more times.
  const std::string console = runPassage("我_ss00100000rr$", "1,");
  EXPECT_EQ(calls, 21) << "once from the word loop, 20 times from the rounds";
  EXPECT_EQ(console.find("no function0:"), std::string::npos) << "no other lookup";
  EXPECT_EQ(kept.readOut.rule, 5);
  EXPECT_TRUE(kept.readOut.dispatches());
  EXPECT_EQ(kept.dispatchRounds, 0);
  // 202 is the label drawn and erased at 101 each, with no pause, matching rule 5 in the table
  // above.
  EXPECT_EQ(paceRecord().totalCount, 202u) << "label drawn and erased, no pause";
  // Erasing leaves the label text as 25 spaces.
  EXPECT_EQ(g_blackboard.wordLabelText, std::string(25, ' ')) << "the label was erased";
  EXPECT_EQ(speech_->spoken(), std::vector<std::string>{gbkToUtf8("我")});
  EXPECT_FALSE(speech_->scriptExists());
}

// The code's sixth digit is 8, the mood that the choice sends to rule 4, so the dispatch rounds
// never call the handler.
TEST_F(ReadOutPipeline, ASentenceOfMoodEightIsNeitherSpokenNorDispatched) {
  int calls = 0;
  g_rrHandlerMap.ensureFilled();
  g_rrHandlerMap.add("我_ss00100800rr", [&calls] { ++calls; });
  runPassage("我_ss00100800rr$", "1,");
  EXPECT_EQ(calls, 1) << "the word loop only";
  EXPECT_EQ(kept.readOut.rule, 4);
  EXPECT_TRUE(speech_->spoken().empty());
}

// The subject cursor takes one step per play, so 21 plays move it to 21 and use up the scene's
// budget to 0.
TEST_F(ReadOutPipeline, TheSceneOfSeenPlaysTwentyOneTimesAndSpendsItsBudget) {
  runPassage("所见_ss00100000vn$", "1,");
  EXPECT_EQ(kept.readOut.rule, 5);
  EXPECT_EQ(kept.subjectCursor, 21) << "one step from the word loop, 20 from the rounds";
  EXPECT_EQ(g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneSeen00100000)], 0);
  EXPECT_EQ(pixel(305, 110), kWhite) << "the erased read-out label under the scene windows";
  EXPECT_EQ(speech_->spoken(), std::vector<std::string>{gbkToUtf8("所见")});
}

}  // namespace
}  // namespace kesu
