// Shared set-up of the solution, library and answer tests: the headless screen and a fresh
// working directory (scene tests), speech recorded, the word maps back at start-up, and a
// sentence filed as the word loop files it, with its passage in the run record.
//
// Dispatches are recorded on the console: a key put into a real map with `record` writes
// "[map:token]" when it is called, and a key that no map holds prints its miss line, so one
// console text shows every dispatch in order.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../common/speech_test_support.h"
#include "../scenes/scene_test_support.h"
#include "checks_test_support.h"
#include "common/console.h"
#include "common/gbk.h"
#include "driver/solutions.h"
#include "lexicon/category_maps.h"
#include "lexicon/tag_maps.h"
#include "state/collocation_state.h"
#include "state/sentence_state.h"

namespace kesu::solutions_test {

inline std::string miss(std::string_view token) { return "no function0:" + std::string(token) + "\n"; }
inline std::string call(std::string_view map, std::string_view token) {
  return "[" + std::string(map) + ":" + std::string(token) + "]";
}
inline std::string times(const std::string& text, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

class SolutionsTest : public scene_test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    resetMaps();
    g_collocation.reset();
    g_solutions.reset();
    speech_.emplace();
  }
  void TearDown() override {
    speech_.reset();
    resetMaps();
    g_collocation.reset();
    g_solutions.reset();
    SceneTest::TearDown();
  }
  static void resetMaps() {
    for (const TagMapEntry& entry : tagMapTable()) entry.map->resetForTest();
    g_namedPersonActionMap.resetForTest();
  }
  // Puts a handler into the real map of `map` that writes "[map:token]" when called.
  static void record(std::string_view map, const std::string& token) {
    HandlerMap* handlers = handlerMapForTag(map);
    ASSERT_NE(handlers, nullptr) << map;
    handlers->ensureFilled();
    const std::string text = call(map, token);
    handlers->add(token, [text] { consoleWrite(text); });
  }
  // Files the GBK tokens of one sentence as the word loop does, carrying the last non-zero
  // clause kind, dialogue kind and mood, and puts `earlier` and the sentence into the passage
  // with the sentence's last token as the current one.
  static void sentence(const std::vector<std::string>& tokens, bool first = true, const std::string& earlier = "") {
    checks_test::startSentence(first);
    SentenceAnalysis& s = g_sentence;
    RunState& run = g_run;
    run.str000 = earlier;
    run.dollarPositions.clear();
    for (std::size_t i = 0; i < earlier.size(); ++i)
      if (earlier[i] == '$') run.dollarPositions.push_back(static_cast<int>(i));
    for (const std::string& token : tokens) {
      checks_test::fileToken(token);
      if (s.clauseKindDigit != 0) s.carriedClauseKind = s.clauseKindDigit;
      if (s.dialogueDigit != 0) s.carriedDialogueKind = s.dialogueDigit;
      if (s.moodDigit != 0) s.carriedMood = s.moodDigit;
      run.str000 += token;
      run.dollarPositions.push_back(static_cast<int>(run.str000.size()));
      run.str000 += "$";
    }
    run.lastTokenIndex = run.lastAnnotationIndex = static_cast<int>(run.dollarPositions.size()) - 1;
    run.i036 = first ? 0 : 1;
  }
  // Runs the solutions stage and returns its console text.
  static std::string rebuild(SolutionExit* exit = nullptr) {
    ConsoleCapture console;
    const SolutionExit taken = rebuildSentence();
    if (exit != nullptr) *exit = taken;
    return console.take();
  }

  // Runs the solutions stage and returns its console text behind the sentence text.
  static std::string rebuildTail() {
    const std::string out = rebuild();
    const std::string& text = g_solutions.sentenceText;
    EXPECT_EQ(out.substr(0, text.size()), text);
    return out.substr(std::min(text.size(), out.size()));
  }

  std::optional<speech_test::SpeechRecording> speech_;
};

}  // namespace kesu::solutions_test
