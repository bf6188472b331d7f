/*
 * Opens the scene window on demand and returns the shared scene device context.
 */
#include "scene_test_support.h"

#include "scenes/scene_step.h"

namespace kesu::scene_test {

DcHandle SceneTest::sceneWindowDc() {
  openSceneWindow();
  return g_shared.sceneDc;
}

}  // namespace kesu::scene_test
