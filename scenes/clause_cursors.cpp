/*
 * followSubjectSlotOf records in andConjunction and alsoStepClause2 which clause's subject slot
 * holds the key, and points subjectCursor at that clause's cursor. After a step,
 * stepChosenClauseCursor reads the two flags to advance that clause cursor as well.
 */
#include "scenes/clause_cursors.h"

#include "scenes/blackboard.h"
#include "state/lexicon_state.h"
#include "state/script_board.h"
#include "state/sentence_state.h"

namespace kesu {

void followSubjectSlotOf(std::string_view key) {
  ScriptBoard& s = g_scripts;
  const auto& tokens = g_sentence.subjectToken;
  // Slot 1 is tested first and slot 2 second, so a key matching several slots takes the first
  // match.
  if (key == tokens[1]) {
    s.subjectCursor = s.clause1SubjectCursor;
    g_blackboard.alsoStepClause2 = 0;
    g_lexicon.andConjunction = 1;
  } else if (key == tokens[2]) {
    s.subjectCursor = s.clause2SubjectCursor;
    g_lexicon.andConjunction = 0;
    g_blackboard.alsoStepClause2 = 1;
  } else if (key == tokens[0]) {
    g_lexicon.andConjunction = 0;
    g_blackboard.alsoStepClause2 = 0;
  }
}

void stepChosenClauseCursor(SceneCall& call) {
  if (g_lexicon.andConjunction == 1) call.advanceAlso(&ScriptBoard::clause1SubjectCursor);
  if (g_blackboard.alsoStepClause2 == 1) call.advanceAlso(&ScriptBoard::clause2SubjectCursor);
}

}  // namespace kesu
