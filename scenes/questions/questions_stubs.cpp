// Entry points of the question-word, quantity and money scenes whose scenes are not built yet: a call plays nothing.
// A scene that is built defines its entry point in its own file and is removed here.
#include "scenes/questions/questions_entries.h"

namespace kesu {

void sceneWhat00300500() {}
void sceneWhatColloquial00300500() {}
void sceneWho00100500() {}
void sceneHowMany14000520() {}
void sceneTenMinutes00500000() {}
void sceneSprite00300300() {}
void sceneApple13000030() {}
void sceneApple13000020() {}
void sceneApple13000010() {}
void sceneReason00300500() {}

}  // namespace kesu
