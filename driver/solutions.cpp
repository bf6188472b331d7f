/*
 * Runs the solutions stage for one sentence. After the dispatch rounds it sums the subject-script
 * cursors into plus0, then cuts the passage up to the last token's '$' into sentenceText and
 * records that text's length for the sentence. Only for a virtual-dialogue sentence with plus0
 * below 5, it walks the six-stage cascade: the first stage whose gate holds prints its heading,
 * runs its cases and sets the exit. The gates read g_sentence only. The replay countdowns in
 * g_solutions only count down until reset, so each loop gets at most 20 rounds per pipeline copy.
 */
#include "driver/solutions.h"

#include <algorithm>

#include "common/console.h"
#include "driver/read_out.h"
#include "lexicon/category_maps.h"
#include "state/lexicon_state.h"
#include "state/script_board.h"
#include "state/sentence_state.h"

namespace kesu {

// Shared by the stage, the cases and the replay loops; reset() returns it to its start-up state.
SolutionRunState g_solutions;

const std::array<std::string_view, 20> kDialogueBaBeiMarkers = {
    "把_ss00500400pba", "被_ss00500400pbei", "让_ss00500400v", "叫_ss00500400v", "叫_ss00200400v",
    "把_ss00500500pba", "被_ss00500500pbei", "让_ss00500500v", "叫_ss00500500v", "叫_ss00200500pba",
    "把_ss00500600pba", "被_ss00500600pbei", "让_ss00500600v", "叫_ss00500600v", "叫_ss00200600v",
    "把_ss00500700pba", "被_ss00500700pbei", "让_ss00500700v", "叫_ss00500700v", "叫_ss00200700v",
};

namespace {

// A stage of the cascade: its heading in the two pipeline copies, its own gate and its exit.
struct SolutionStage {
  SolutionKind kind;
  std::string_view headingFirst, headingLater;
  // A plain function with no arguments, so each gate reads g_sentence directly.
  bool (*gate)();
  SolutionExit exit;
};

bool lastTokenIsMainClause() {
  const SentenceAnalysis& s = g_sentence;
  return s.clauseComponentDigit == 0 && s.embeddedComponentDigit == 0;
}

// Counts components whose slot 0 is non-empty. For example, with only the predicate filled among
// the six slots, the count is 1.
int filledSlotZeroCount(std::initializer_list<const SlotTexts*> components) {
  return static_cast<int>(
      std::count_if(components.begin(), components.end(), [](const SlotTexts* c) { return !(*c)[0].empty(); }));
}

bool baBeiGate() { return isBaBeiMarker(g_sentence.adverbialToken[0]); }

bool oneWordGate() {
  const SentenceAnalysis& s = g_sentence;
  return s.carriedClauseKind == kStandalone && lastTokenIsMainClause() && s.carriedMood < kStatement &&
         filledSlotZeroCount({&s.subjectToken, &s.predicateToken, &s.objectToken, &s.attributeToken,
                              &s.adverbialToken, &s.complementToken}) == 1;
}

// Sits after oneWordGate in the cascade, so a standalone sentence with only a predicate goes to
// the one-word stage first.
bool subjectlessGate() {
  const SentenceAnalysis& s = g_sentence;
  return lastTokenIsMainClause() && s.carriedMood < kStatement && s.subjectToken[0].empty() &&
         !s.predicateToken[0].empty();
}

// The predicate is not tested here. With a non-empty predicate, these same conditions already pass
// subjectlessGate, so this stage only ever sees an empty predicate.
bool independentPhraseGate() {
  const SentenceAnalysis& s = g_sentence;
  return s.carriedClauseKind == kSingleClause && lastTokenIsMainClause() && s.carriedMood < kStatement &&
         s.subjectToken[0].empty() && s.objectToken[0].empty() &&
         filledSlotZeroCount({&s.attributeToken, &s.adverbialToken, &s.complementToken}) == 1;
}

// Moods above 3 are the dialogue moods 4 to 7.
bool dialogueBaBeiGate() {
  return g_sentence.carriedMood > 3 && isDialogueBaBeiMarker(g_sentence.adverbialToken[0]);
}

bool dialogueSubjectlessGate() {
  const SentenceAnalysis& s = g_sentence;
  return s.carriedMood > 3 && s.subjectToken[0].empty() && !s.predicateToken[0].empty();
}

// Order matters: rebuildSentence stops at the first gate that holds, so an earlier stage shadows
// any later one that would also match.
const SolutionStage kCascade[] = {
    {SolutionKind::kBaBei, "-----把--被语句标注重构-------------------", "-----把--被语句标注重构-------------------",
     baBeiGate, SolutionExit::kEndSentence},
    {SolutionKind::kOneWord, "-----独词句重构显示-------------------", "-----独词句重构显示-------------------",
     oneWordGate, SolutionExit::kEndSentence},
    {SolutionKind::kSubjectless, "----基于非对话--无主句--句型---解决方案--------",
     "----基于非对话--无主句--句型---解决方案------------------", subjectlessGate, SolutionExit::kEndSentence},
    {SolutionKind::kIndependentPhrase, "-----独立词组句重构显示-------------------",
     "-----独立词组句重构显示-------------------", independentPhraseGate, SolutionExit::kEndSentence},
    {SolutionKind::kDialogueBaBei, "----基于对话的-把--被语句标注重构-------------------",
     "----基于对话的-把--被语句标注重构-------", dialogueBaBeiGate, SolutionExit::kBaBeiLibrary},
    {SolutionKind::kDialogueSubjectless, "----基于---对话--无主句--句型---解决方案------------------",
     "----基于---对话--无主句--句型---解决方案----------", dialogueSubjectlessGate, SolutionExit::kSubjectlessLibrary},
};

// The last token's '$' position, within the passage; 0 when there is none.
int lastDollarPosition() {
  const RunState& run = g_run;
  // An index outside dollarPositions gives 0, so sentenceText becomes empty.
  if (run.lastTokenIndex < 0 || run.lastTokenIndex >= static_cast<int>(run.dollarPositions.size())) return 0;
  const int position = run.dollarPositions[static_cast<std::size_t>(run.lastTokenIndex)];
  // The clamp keeps substr in range. For example, a position of 120 on a 100-byte passage gives
  // 100.
  return std::clamp(position, 0, static_cast<int>(run.str000.size()));
}

}  // namespace

// Returns a reference so that runReplayLoop decrements the stored countdown in place.
int& SolutionRunState::countdown(ReplayLoop loop, bool firstSentence) {
  ReplayCountdowns& loopCountdowns = countdowns[static_cast<std::size_t>(loop)];
  return firstSentence ? loopCountdowns.firstSentence : loopCountdowns.laterSentences;
}

void SolutionRunState::reset() { *this = SolutionRunState{}; }

bool isDialogueBaBeiMarker(std::string_view token) {
  return std::find(kDialogueBaBeiMarkers.begin(), kDialogueBaBeiMarkers.end(), token) != kDialogueBaBeiMarkers.end();
}

std::string annotationTag(std::string_view annotation) {
  // An annotation of 10 characters or fewer leaves nothing, so the tag is empty.
  std::string tag(annotation.substr(std::min<std::size_t>(annotation.size(), 10)));
  tag.erase(std::remove(tag.begin(), tag.end(), '0'), tag.end());
  return tag;
}

std::string spriteOfMood(int mood) {
  if (mood < 0 || mood > 7) return {};
  return "精灵_ss00100" + std::to_string(mood) + "00n";
}

std::string placeholderPredicateOfMood(int mood) {
  if (mood < 0 || mood > 3) return {};
  return "谓语00_ss00200" + std::to_string(mood) + "00v";
}

// Each record call overwrites its slot. In the full form, object 0 and subject 0 are looked up
// first, and the loops below then overwrite index 0 again whenever the counts are at least 1.
void recordPersonIndices(bool fullForm) {
  SolutionRunState& run = g_solutions;
  const SentenceAnalysis& s = g_sentence;
  auto record = [](const std::string& word, int& index) {
    const std::string copy = word;  // the lookup may change the sentence record
    dispatchNamedPersonAction(copy);
    index = g_lexicon.namedPersonIndex;
  };
  if (fullForm) {
    record(s.objectWord[0], run.objectPersonIndex[0]);
    record(s.subjectWord[0], run.subjectPersonIndex[0]);
  }
  const int subjects = s.mainComponentLists[kSubject].count;
  if (subjects >= 1 && subjects <= 4)
    for (int i = 0; i < subjects; ++i)
      record(s.subjectWord[static_cast<std::size_t>(i)], run.subjectPersonIndex[static_cast<std::size_t>(i)]);
  const int objects = s.mainComponentLists[kObject].count;
  if (objects >= 1 && objects <= 4)
    for (int i = 0; i < objects; ++i)
      record(s.objectWord[static_cast<std::size_t>(i)], run.objectPersonIndex[static_cast<std::size_t>(i)]);
}

// The countdown is shared across passes. With a 30-byte text and a countdown of 20, the first pass
// runs all 20 rounds, and the other 29 passes only call pass().
void runReplayLoop(int& countdown, const std::function<void()>& pass, const std::function<void()>& round,
                   bool withPasses) {
  auto rounds = [&] {
    while (countdown > 0) {
      round();
      --countdown;
    }
  };
  if (!withPasses) {
    rounds();
    return;
  }
  // The text's length is taken anew before every pass.
  for (std::size_t i = 0; i < g_solutions.sentenceText.size(); ++i) {
    pass();
    rounds();
  }
}

SolutionExit rebuildSentence() {
  SentenceAnalysis& s = g_sentence;
  RunState& run = g_run;
  SolutionRunState& solutions = g_solutions;
  const bool first = run.firstSentence;

  // The step sum, only after the dispatch rounds.
  if (s.readOut.dispatches()) {
    // Without dispatches, plus0 keeps the value it already had.
    s.plus0 = g_scripts.subjectCursorSum();
    consolePrintf("-------plus0-------%d", s.plus0);
  }

  // The sentence text: the passage up to the '$' of the sentence's last token.
  run.textPos = lastDollarPosition();
  solutions.sentenceText = run.str000.substr(0, static_cast<std::size_t>(run.textPos));
  // A negative i036 is stored at index 0, and the vector grows with zeros up to the needed index.
  const auto i036 = static_cast<std::size_t>(std::max(run.i036, 0));
  if (solutions.sentenceLengths.size() <= i036) solutions.sentenceLengths.resize(i036 + 1, 0);
  solutions.sentenceLengths[i036] = static_cast<int>(solutions.sentenceText.size());
  consoleWrite(solutions.sentenceText);

  // The cascade.
  solutions.exit = SolutionExit::kDialogueHandling;
  // When plus0 is 5 or more, or the sentence is not virtual dialogue, no solution is tried.
  if (s.plus0 < 5 && s.carriedDialogueKind == kVirtualDialogue) {
    for (const SolutionStage& stage : kCascade) {
      if (!stage.gate()) continue;
      consoleWrite(first ? stage.headingFirst : stage.headingLater);
      runSolutionCases(stage.kind);
      // The stage's exit is taken even if none of its cases applied.
      solutions.exit = stage.exit;
      break;
    }
  }
  return solutions.exit;
}

StageOutcome solutionsStage() {
  // Only kEndSentence stops the sentence; both library exits and the dialogue handling continue as
  // kNext.
  return rebuildSentence() == SolutionExit::kEndSentence ? StageOutcome::kEndSentence : StageOutcome::kNext;
}

}  // namespace kesu
