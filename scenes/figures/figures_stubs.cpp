// Entry points of the figure and sprite scenes whose scenes are not built yet: a call plays nothing.
// A scene that is built defines its entry point in its own file and is removed here.
#include "scenes/figures/figures_entries.h"

namespace kesu {

void sceneApu11000010() {}
void sceneApu11000020() {}
void sceneApu11000410() {}
void sceneAling11000020() {}
void sceneApu00100000() {}
void sceneRuige00100500() {}
void sceneSprite00100000() {}
void sceneSprite00100100() {}
void sceneSprite00100700() {}
void sceneSprite00100400() {}
void sceneSprite00100500() {}
void sceneSprite00100600() {}
void sceneSprite00310000() {}
void sceneSprite00100200() {}
void sceneSprite00100300() {}
void sceneArui13000410() {}
void sceneApu13000520() {}
void sceneArui11000520() {}
void sceneMouth13000520() {}

}  // namespace kesu
