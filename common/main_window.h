// The main input window's procedure and the text typed into it. Characters typed into the
// main window are collected in `typedInput` and shown in the window's top-left corner; the
// numbered menus read a number from it once the window has been closed, and closing the
// window ends the message loop that is running.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/types.h"

namespace kesu {

struct MainInput {
  static constexpr std::size_t kCapacity = 1024;
  // The typed bytes as a NUL-terminated text of at most 1023 bytes. Only grows: a
  // backspace blanks the last byte instead of removing it.
  char typedInput[kCapacity] = {};
  void reset();
};

extern MainInput g_mainInput;
// The same buffer under its usual name.
extern char (&g_typedInput)[MainInput::kCapacity];

// The window procedure of the main window's class:
// - destroy: posts the quit message (exit code 0);
// - paint: draws the typed text at (0, 0) in the fixed-pitch stock font, default colours;
// - character: backspace (8) turns the last byte into a blank, any other byte is appended
//   (a byte beyond the 1023rd is ignored, a backspace on empty text does nothing); then
//   the whole window is invalidated with erasing;
// - anything else: the default procedure.
std::intptr_t mainWindowProc(WindowHandle window, std::uint32_t message, std::uintptr_t wparam,
                             std::intptr_t lparam);

}  // namespace kesu
