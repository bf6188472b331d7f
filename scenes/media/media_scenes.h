// The media, menu and song scenes: one step routine for all eleven and a table of members.
// Each call is one scene step (scene_step.h) with an OpenGL context; the code at the scene's
// cursor opens a file with the desktop's opener, shows a numbered menu, speaks a song or
// shows pictures on a textured wall.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/settings.h"

namespace kesu {

// Hands a file or program (a system path such as "d:\Kalimba.Mp3") to the desktop's opener:
// not waited for, outcome not examined.
void openWithShell(std::string_view systemPath);

// One entry of a numbered menu: the number typed and the settings path it opens.
struct MenuEntry {
  std::int32_t number;
  std::string PathTable::*path;
};

// A numbered menu: its code and follow-up code, its catalogue line, whether both codes
// reset the OpenGL view, and its entries.
struct NumberedMenu {
  std::int32_t menuCode;
  std::int32_t followUpCode;
  std::string_view line;
  bool glReset;
  std::span<const MenuEntry> entries;
};

// The menus of the music, game, video, file and picture scenes.
extern const NumberedMenu kMusicMenu, kGameMenu, kVideoMenu, kFileMenu, kPictureMenu;

// The path the typed text chooses in the menu (its leading number, as atoi reads it but
// saturating), or null when no entry carries that number.
const std::string* chosenMenuEntry(const NumberedMenu& menu, const char* typed);

// The line said on stderr while the menu waits in a window (UTF-8): the catalogue, its words
// one space apart, and what to do.
std::string menuNotice(const NumberedMenu& menu);

// The prompt drawn with every menu.
extern const std::string_view kMenuPrompt;

// Draws the menu 8000 times (prompt at (30, 160), line at (30, 130)) into the scene context,
// waits until the main window has been closed (the typed characters reach the typed text
// meanwhile), reads the choice from the typed text and opens its entry, if any.
void runNumberedMenu(const NumberedMenu& menu);

// The fixed texts of the media scenes.
extern const std::string_view kMusicNotice;
extern const std::string_view kPictureNotice;
extern const std::string_view kOpenFailedTrace;
extern const std::string_view kDuckSongText;
extern const std::string_view kMountainSongText;

}  // namespace kesu
