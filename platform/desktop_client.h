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
  // The window that process `pid` has mapped (by its _NET_WM_PID): a top-level window, or
  // the client window inside a window manager's frame; 0 when there is none yet.
  unsigned long findWindowOf(pid_t pid);
  // The window's pixels as the display shows them; empty when it cannot be read.
  PresentedImage grab(unsigned long window);
  // Types printable ASCII text into the window: a key press and release for each character.
  bool typeText(unsigned long window, const std::string& text);
  // Asks the window to close, as a window manager does when its close button is pressed
  // (WM_DELETE_WINDOW).
  bool requestClose(unsigned long window);
  // Asks the window manager to close the window, as Alt+F4 does (_NET_CLOSE_WINDOW); the
  // manager then sends the window its WM_DELETE_WINDOW.
  bool requestCloseThroughWindowManager(unsigned long window);
  // Whether a window manager runs on the display (it names itself on the root window).
  bool windowManagerRunning();

 private:
  void* display_ = nullptr;
  void* previousErrorHandler_ = nullptr;
};

// Makes the presentation's own display connection send a request about a window that no
// longer exists, and waits for the server's answer: the X error that follows must not end
// the program. False when no presentation is open on an X display.
bool provokePresentationXError();

}  // namespace kesu
