// A client of the X display that does to another program's window what a person at the
// desktop does: finds it, looks at it, types into it and closes it. Tests drive a running
// kesu with it.
#pragma once

#include <string>
#include <sys/types.h>

#include "platform/screen.h"

namespace kesu {

class DesktopClient {
 public:
  // Connects to the display that DISPLAY names. While the client exists, X errors (a window
  // that went away) fail the request instead of ending the process.
  DesktopClient();
  ~DesktopClient();
  DesktopClient(const DesktopClient&) = delete;
  DesktopClient& operator=(const DesktopClient&) = delete;

  bool connected() const { return display_ != nullptr; }
  // The top-level window that process `pid` has mapped (by its _NET_WM_PID); 0 when there
  // is none yet.
  unsigned long findWindowOf(pid_t pid);
  // The window's pixels as the display shows them; empty when it cannot be read.
  PresentedImage grab(unsigned long window);
  // Types printable ASCII text into the window: a key press and release for each character.
  bool typeText(unsigned long window, const std::string& text);
  // Asks the window to close, as a window manager does when its close button is pressed
  // (WM_DELETE_WINDOW).
  bool requestClose(unsigned long window);

 private:
  void* display_ = nullptr;
  void* previousErrorHandler_ = nullptr;
};

}  // namespace kesu
