// Entry points of the body-action scene: one per scene, each playing one step of its scene per call.
#pragma once

namespace kesu {

// Body-action scene.
void sceneRuige00100000();

}  // namespace kesu
