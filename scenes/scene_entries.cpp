// Scene entry points whose scenes are not built yet: a call plays nothing. A scene family
// that is built defines its entry points in its own files and removes them here.
#include "scenes/scene_entries.h"

namespace kesu {

// Subject scenes: pronoun subjects of the main clause.
void sceneMe00100000() {}
void sceneHe00100000() {}
void sceneShe00100000() {}
void sceneShe00100500() {}
void sceneHe00100500() {}
void sceneHe00100100() {}
void sceneHe00100700() {}
void sceneYou00100600() {}
void sceneMe00100400() {}
void sceneMe00100600() {}
void sceneHe00100400() {}
void sceneHe00100300() {}
void sceneYou00100000() {}
void sceneYou00100200() {}
void sceneGrandpa00100500() {}
void sceneFather00100500() {}
void sceneMe00100700() {}

// Clause-actor and object scenes: pronoun actors of clauses, pivots, objects and receivers.
void sceneShe00310000() {}
void sceneShe00310001() {}
void sceneShe00310600() {}
void sceneShe00310500() {}
void sceneShe00310400() {}
void sceneIt00310000() {}
void sceneMe11000010() {}
void sceneMe11000030() {}
void sceneMe11000020() {}
void sceneHe11000030() {}
void sceneHe11000020() {}
void sceneHe11000010() {}
void sceneShe00300000() {}
void sceneShe00300001() {}
void sceneShe00300500() {}
void sceneShe11000010() {}
void sceneMe00310000() {}
void sceneHe00310000() {}
void sceneHe00310700() {}

// Figure and sprite scenes: persons, the sprite and the robot.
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

// Question-word, quantity and money scenes.
void sceneWhat00300500() {}
void sceneWhatColloquial00300500() {}
void sceneWho00100500() {}
void sceneHowMany14000520() {}
void sceneTenMinutes00500000() {}
void sceneSprite00300300() {}
void sceneApple13000030() {}
void sceneApple13000020() {}
void sceneApple13000520() {}
void sceneApple13000010() {}
void sceneApple11000410() {}
void scenePear11000410() {}
void scenePear13000520() {}
void sceneMoney13000410() {}
void sceneMoney11000520() {}
void sceneReason00300500() {}

// Object and nature scenes, and the body-part pose setters.
void sceneApple00300000() {}
void sceneApple00300002() {}
void sceneApple00320000() {}
void sceneOrange00320000() {}
void sceneApple00330000() {}
void sceneApple00330002() {}
void sceneApple00330700() {}
void sceneOrange00330000() {}
void sceneOrange00330001() {}
void sceneOrange00330501() {}
void scenePear00330000() {}
void scenePear00330001() {}
void sceneOrange00300000() {}
void sceneOrange00300002() {}
void scenePear00300000() {}
void sceneApple00300500() {}
void sceneApple00300600() {}
void sceneApple00300700() {}
void sceneApple00100400() {}
void sceneApple00100500() {}
void sceneApple00110500() {}
void sceneApple00310000() {}
void sceneApple00100000() {}
void sceneApple00300400() {}
void sceneApple00300100() {}
void sceneApple00300200() {}
void sceneApple00300300() {}
void sceneApple90100000() {}
void scenePear00100300() {}
void sceneAutumn00510000() {}
void sceneAutumn00100000() {}
void sceneElephant00100000() {}
void sceneAntNest00300000() {}
void sceneElephant00100500() {}
void sceneAntNest00300500() {}
void sceneStone00300500() {}
void sceneTree00100500() {}
void sceneTree00300000() {}
void sceneAppleTree00100000() {}
void sceneElders00300500() {}
void setPoseLeftHand() {}
void setPoseRightHand() {}
void setPoseBothHands() {}
void setPoseLeftLeg() {}
void setPoseRightLeg() {}
void setPoseWaist() {}
void sceneRectangle00100000() {}
void sceneBall00100000() {}
void sceneCenter00300000() {}
void sceneKeyboard00100000() {}
void sceneRobot00300000() {}
void sceneBall00100300() {}
void sceneRectangle00100300() {}
void sceneDeformableBody00100300() {}

// Body-action scene.
void sceneRuige00100000() {}

// 3-D scenes.
void sceneSomersault00300000() {}
void sceneDance00300000() {}
void sceneIntroduction00300000() {}
void scenePaperTubeMan00100000() {}
void sceneSmallBall00300000() {}
void sceneDisc00300000() {}
void sceneDisc00600000() {}
void sceneStick00300000() {}
void sceneBothArms00300000() {}
void sceneMouth00300000() {}

// Media, menus and song read-out.
void sceneDuckSong00300000() {}
void sceneMountainSong00300000() {}
void sceneVideoFile00300000() {}
void scenePicture00300000() {}
void sceneMusic00100000() {}
void sceneVideo00300000() {}
void sceneMusic00300000() {}
void sceneFile00300000() {}
void sceneGame00300000() {}
void sceneMural00300000() {}
void sceneWall00500000() {}

}  // namespace kesu
