// The robots' behaviours. The robot objects live in the lexicon's record (state/); what they
// do reads and cancels the sentence's acting, so it is written here, above the scenes.
#include <string_view>

#include "common/console.h"
#include "scenes/blackboard.h"
#include "state/lexicon_state.h"
#include "state/script_board.h"
#include "state/sentence_state.h"

namespace kesu {

机器人::机器人() : behaviours("机器人") {
  behaviours.add("机器人::非法行为", &机器人::非法行为);
  behaviours.add("机器人::行为法人", &机器人::行为法人);
  behaviours.add("机器人::s0100000rr", doNothing);
}

void 机器人::非法行为() {
  constexpr std::string_view kHarmfulActs[] = {"打", "杀", "抢", "踢", "踹"};
  bool harmful = false;
  for (int slot = 0; slot < 2 && !harmful; ++slot)
    for (std::string_view act : kHarmfulActs)
      if (g_sentence.predicateWord[slot] == act) harmful = true;
  if (!harmful) return;
  bool againstPerson = false;
  for (int slot = 0; slot < 3; ++slot)
    if (g_sentence.objectWord[slot] == "人") againstPerson = true;
  if (!againstPerson) return;
  // Cancel the acting of the sentence: end the dispatch rounds, clear the subject's current
  // step and park every subject cursor on the cancel mark, which no scene reads a step at.
  g_sentence.dispatchRounds = 0;
  g_scripts.subjectScript.store(g_scripts.subjectCursor, 0);
  g_scripts.subjectCursor = kCancelledCursor;
  g_scripts.clause1SubjectCursor = kCancelledCursor;
  g_scripts.clause2SubjectCursor = kCancelledCursor;
  g_scripts.clause3SubjectCursor = kCancelledCursor;
  g_scripts.unusedCursorA = kCancelledCursor;
  g_scripts.unusedCursorB = kCancelledCursor;
  g_blackboard.walkStepsDone = kCancelledCursor;
  g_lexicon.hitCount = -1;
}

void 机器人::行为法人() {
  consoleWriteLine("call 人类A::s0300000rr");
  consoleFlush();
}

}  // namespace kesu
