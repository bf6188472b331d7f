// Entry points of the object and nature scenes: one per scene, each playing one step of its scene per call.
#pragma once

namespace kesu {

// Object and nature scenes, and the body-part pose setters.
void sceneApple00300000();
void sceneApple00300002();
void sceneApple00320000();
void sceneOrange00320000();
void sceneApple00330000();
void sceneApple00330002();
void sceneApple00330700();
void sceneOrange00330000();
void sceneOrange00330001();
void sceneOrange00330501();
void scenePear00330000();
void scenePear00330001();
void sceneOrange00300000();
void sceneOrange00300002();
void scenePear00300000();
void sceneApple00300500();
void sceneApple00300600();
void sceneApple00300700();
void sceneApple00100400();
void sceneApple00100500();
void sceneApple00110500();
void sceneApple00310000();
void sceneApple00100000();
void sceneApple00300400();
void sceneApple00300100();
void sceneApple00300200();
void sceneApple00300300();
void sceneApple90100000();
void scenePear00100300();
void sceneAutumn00510000();
void sceneAutumn00100000();
void sceneElephant00100000();
void sceneAntNest00300000();
void sceneElephant00100500();
void sceneAntNest00300500();
void sceneStone00300500();
void sceneTree00100500();
void sceneTree00300000();
void sceneAppleTree00100000();
void sceneElders00300500();
void setPoseLeftHand();
void setPoseRightHand();
void setPoseBothHands();
void setPoseLeftLeg();
void setPoseRightLeg();
void setPoseWaist();
void sceneRectangle00100000();
void sceneBall00100000();
void sceneCenter00300000();
void sceneKeyboard00100000();
void sceneRobot00300000();
void sceneBall00100300();
void sceneRectangle00100300();
void sceneDeformableBody00100300();

}  // namespace kesu
