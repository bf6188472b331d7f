// Entry points of the clause-actor and object scenes: one per scene, each playing one step of its scene per call.
#pragma once

namespace kesu {

// Clause-actor and object scenes: pronoun actors of clauses, pivots, objects and receivers.
void sceneShe00310000();
void sceneShe00310001();
void sceneShe00310600();
void sceneShe00310500();
void sceneShe00310400();
void sceneIt00310000();
void sceneMe11000010();
void sceneMe11000030();
void sceneMe11000020();
void sceneHe11000030();
void sceneHe11000020();
void sceneHe11000010();
void sceneShe00300000();
void sceneShe00300001();
void sceneShe00300500();
void sceneShe11000010();
void sceneMe00310000();
void sceneHe00310000();
void sceneHe00310700();

}  // namespace kesu
