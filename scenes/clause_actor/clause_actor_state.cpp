/*
 * Defines the single program-wide instance of the clause-actor scenes' state.
 */
#include "scenes/clause_actor/clause_actor_state.h"

namespace kesu {

// It has static storage duration, so it lasts for the whole program run.
ClauseActorSceneState g_clauseActorScenes;

}  // namespace kesu
