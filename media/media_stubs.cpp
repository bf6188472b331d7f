// Entry points of the media, menu and song scenes whose scenes are not built yet: a call plays nothing.
// A scene that is built defines its entry point in its own file and is removed here.
#include "media/media_entries.h"

namespace kesu {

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
