// The person scenes whose word may stand in the subject slot of any clause of the sentence (谁,
// 爷爷, 父亲) play the subject script at the cursor of the clause whose slot holds their word
// and keep that clause's cursor in step with their own.
#pragma once

#include <string_view>

#include "scenes/scene_step.h"

namespace kesu {

// Chooses the clause by the slot that holds `key` (the word with its annotation): slot 1 (the
// first clause) reads the step at clause1SubjectCursor and sets andConjunction 1 and
// alsoStepClause2 0; slot 2 reads it at clause2SubjectCursor and sets andConjunction 0 and
// alsoStepClause2 1; slot 0 (the main clause) keeps the subject cursor and sets both to 0. A
// key in no slot changes nothing.
void followSubjectSlotOf(std::string_view key);

// After a step of such a scene: the cursor of the clause chosen moves on with the scene's own
// (andConjunction 1: clause 1's; alsoStepClause2 1: clause 2's).
void stepChosenClauseCursor(SceneCall& call);

}  // namespace kesu
