// Entry points of the clause-actor and object scenes whose scenes are not built yet: a call plays nothing.
// A scene that is built defines its entry point in its own file and is removed here.
#include "scenes/clause_actor/clause_actor_entries.h"

namespace kesu {

void sceneShe00310000() {}
void sceneShe00310001() {}
void sceneShe00310600() {}
void sceneShe00310500() {}
void sceneShe00310400() {}
void sceneIt00310000() {}
void sceneMe11000020() {}
void sceneShe00300000() {}
void sceneShe00300001() {}
void sceneShe00300500() {}
void sceneShe11000010() {}
void sceneMe00310000() {}
void sceneHe00310000() {}
void sceneHe00310700() {}

}  // namespace kesu
