// Entry points of the subject scenes: one per scene, each playing one step of its scene per call.
#pragma once

namespace kesu {

// Subject scenes: pronoun subjects of the main clause.
void sceneMe00100000();
void sceneHe00100000();
void sceneShe00100000();
void sceneShe00100500();
void sceneHe00100500();
void sceneHe00100100();
void sceneHe00100700();
void sceneYou00100600();
void sceneMe00100400();
void sceneMe00100600();
void sceneHe00100400();
void sceneHe00100300();
void sceneYou00100000();
void sceneYou00100200();
void sceneGrandpa00100500();
void sceneFather00100500();
void sceneMe00100700();

}  // namespace kesu
