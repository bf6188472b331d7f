// Entry points of the media, menu and song scenes: one per scene, each playing one step of its scene per call.
#pragma once

namespace kesu {

// Media, menus and song read-out.
void sceneDuckSong00300000();
void sceneMountainSong00300000();
void sceneVideoFile00300000();
void scenePicture00300000();
void sceneMusic00100000();
void sceneVideo00300000();
void sceneMusic00300000();
void sceneFile00300000();
void sceneGame00300000();
void sceneMural00300000();
void sceneWall00500000();

}  // namespace kesu
