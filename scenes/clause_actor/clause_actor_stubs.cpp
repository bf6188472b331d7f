// Entry points of the clause-actor and object scenes whose scenes are not built yet: a call plays nothing.
// A scene that is built defines its entry point in its own file and is removed here.
#include "scenes/clause_actor/clause_actor_entries.h"

namespace kesu {


}  // namespace kesu
