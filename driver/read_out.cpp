#include "driver/read_out.h"

#include <algorithm>
#include <cstdint>

#include "common/console.h"
#include "common/gbk.h"
#include "common/shared_objects.h"
#include "common/speech.h"
#include "platform/timing.h"
#include "scenes/blackboard.h"
#include "scenes/labels.h"

namespace kesu {

const std::array<std::string_view, 20> kBaBeiMarkers = {
    "把_ss00500000pba", "被_ss00500000pbei", "让_ss00500000v", "叫_ss00500000v", "叫_ss00200000v",
    "把_ss00500100pba", "被_ss00500100pbei", "让_ss00500100v", "叫_ss00500100v", "叫_ss00200100pba",
    "把_ss00500200pba", "被_ss00500200pbei", "让_ss00500200v", "叫_ss00500200v", "叫_ss00200200v",
    "把_ss00500300pba", "被_ss00500300pbei", "让_ss00500300v", "叫_ss00500300v", "叫_ss00200300v",
};

namespace {

// Where the read-out label is drawn.
constexpr int kLabelX = 300;
constexpr int kLabelY = 100;

// What a read-out does besides cutting, drawing and speaking, by rule and by sentence.
struct ReadOutForm {
  bool traceCut;        // print the text after the copy and after each deletion
  std::uint64_t pause;  // counts of the pause after speaking; 0 = no pause
  bool erase;           // erase the label afterwards
  bool keepScript;      // leave the speech script in the working directory
};

struct RuleForms {
  int rule;
  ReadOutForm first;  // the passage's first sentence
  ReadOutForm later;  // every later sentence
};

constexpr RuleForms kRuleForms[] = {
    {1, {false, 4000, false, false}, {false, 4000, true, false}},
    {2, {true, 4000, false, false}, {false, 4000, true, false}},
    {3, {false, 400, false, false}, {false, 4000, true, true}},
    {5, {false, 0, true, false}, {false, 4000, true, false}},
};

bool isDialogueKindKnown(int kind) { return kind == kVirtualDialogue || kind == kRealDialogue; }

// The '$' position of token `index`, within the masked text; 0 for an index outside the
// recorded tokens.
std::size_t dollarPositionOf(int index) {
  const RunState& run = g_run;
  if (index < 0 || index >= static_cast<int>(run.dollarPositionsCopy.size())) return 0;
  const int position = run.dollarPositionsCopy[static_cast<std::size_t>(index)];
  return std::min(static_cast<std::size_t>(std::max(position, 0)), run.maskedText.size());
}

// Deletes every single-byte character `c`, stepping over two-byte characters so that a trail
// byte equal to `c` (0x40 is a GBK trail byte) is never taken for it.
void eraseCharacter(std::string& text, char c) {
  for (std::size_t at = gbkFindByte(text, c); at != std::string::npos; at = gbkFindByte(text, c, at))
    text.erase(at, 1);
}

}  // namespace

bool isBaBeiMarker(std::string_view token) {
  return std::find(kBaBeiMarkers.begin(), kBaBeiMarkers.end(), token) != kBaBeiMarkers.end();
}

ReadOutChoice chooseReadOut() {
  const SentenceAnalysis& s = g_sentence;
  const bool knownKind = isDialogueKindKnown(s.carriedDialogueKind);
  const bool outsideDialogue = s.carriedMood >= 0 && s.carriedMood <= 3;
  const bool inDialogue = s.carriedMood >= kStatement && s.carriedMood <= kExclamation;
  const bool noSubject = s.subjectToken[0].empty();
  if (knownKind && isBaBeiMarker(s.adverbialToken[0])) return {1, ReadOutOutcome::kReadAloud};
  if (knownKind && outsideDialogue && noSubject) return {2, ReadOutOutcome::kReadAloud};
  if (knownKind && inDialogue && noSubject) return {3, ReadOutOutcome::kReadAloud};
  if (s.grammarErrorTotal != 0 || !knownKind || !(outsideDialogue || inDialogue)) return {4, ReadOutOutcome::kNeither};
  return {5, ReadOutOutcome::kReadAloudAndDispatch};
}

std::string cutSpokenSentence(bool trace) {
  const RunState& run = g_run;
  std::string text = run.maskedText.substr(0, dollarPositionOf(run.lastTokenIndex));
  auto traced = [&] {
    if (trace) consoleWrite(text);
  };
  if (run.firstSentence) {
    traced();
    eraseCharacter(text, '@');
    traced();
    eraseCharacter(text, '$');
    traced();
    return text;
  }
  // The earlier sentences end at the '$' of the previous sentence's last token: the sentence
  // is cut from there, so a '0' among its own words stays (blanking the earlier text with '0'
  // and deleting every '0' would take those too).
  const std::size_t i036 = static_cast<std::size_t>(run.i036);
  const int previousCount = i036 < run.p001.size() ? run.p001[i036] : 0;
  const std::size_t earlier = std::min(dollarPositionOf(run.lastTokenIndex - previousCount), text.size());
  text.erase(0, earlier);
  for (char c : {'@', '$'}) eraseCharacter(text, c);
  return text;
}

void readSentenceAloud(int rule) {
  const auto forms = std::find_if(std::begin(kRuleForms), std::end(kRuleForms),
                                  [rule](const RuleForms& f) { return f.rule == rule; });
  if (forms == std::end(kRuleForms)) return;
  const ReadOutForm& form = g_run.firstSentence ? forms->first : forms->later;
  RunState& run = g_run;
  const SceneBlackboard& board = g_blackboard;

  run.spokenSentence = cutSpokenSentence(form.traceCut);
  drawWordLabel(board.sceneWindow, g_shared.sceneDc, board.scenePen, run.spokenSentence, kLabelX, kLabelY);
  speakText(run.spokenSentence, form.keepScript);
  if (form.pause != 0) pace(form.pause);
  if (form.erase) eraseWordLabel(board.sceneWindow, g_shared.sceneDc, board.scenePen, run.spokenSentence, kLabelX, kLabelY);
}

StageOutcome readOutStage() {
  SentenceAnalysis& s = g_sentence;
  s.readOut = chooseReadOut();
  if (s.readOut.readsAloud()) readSentenceAloud(s.readOut.rule);
  return StageOutcome::kNext;
}

}  // namespace kesu
