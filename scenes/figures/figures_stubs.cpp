// Entry points of the figure and sprite scenes whose scenes are not built yet: a call plays nothing.
// A scene that is built defines its entry point in its own file and is removed here.
#include "scenes/figures/figures_entries.h"

namespace kesu {

void sceneSprite00100700() {}
void sceneSprite00100400() {}
void sceneSprite00100500() {}
void sceneSprite00100600() {}
void sceneSprite00310000() {}

}  // namespace kesu
