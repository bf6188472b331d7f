// Entry points of the subject scenes whose scenes are not built yet: a call plays nothing.
// A scene that is built defines its entry point in its own file and is removed here.
#include "scenes/subject/subject_entries.h"

namespace kesu {

void sceneHe00100100() {}
void sceneHe00100700() {}
void sceneYou00100600() {}
void sceneMe00100400() {}
void sceneMe00100600() {}
void sceneHe00100400() {}
void sceneHe00100300() {}
void sceneGrandpa00100500() {}
void sceneFather00100500() {}
void sceneMe00100700() {}

}  // namespace kesu
