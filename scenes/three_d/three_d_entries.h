// Entry points of the 3-D scenes: one per scene, each playing one step of its scene per call.
#pragma once

namespace kesu {

// 3-D scenes.
void sceneSomersault00300000();
void sceneDance00300000();
void sceneIntroduction00300000();
void scenePaperTubeMan00100000();
void sceneSmallBall00300000();
void sceneDisc00300000();
void sceneDisc00600000();
void sceneStick00300000();
void sceneBothArms00300000();
void sceneMouth00300000();

}  // namespace kesu
